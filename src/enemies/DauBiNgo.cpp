/*
 * Reads the chosen disguise once, at Start, and shows one of two head objects; a later change of
 * the preference is not noticed here.
 */
#include "enemies/DauBiNgo.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/PrefStore.h"

namespace nr {

void DauBiNgo::Start() {
  const std::string shape = runtime().prefs().GetString("TransInUse");
  const bool pumpkin = shape == "bienhinh_bingo" || shape == "bienhinh_bingo2";
  if (dauBiNgo) dauBiNgo->SetActive(pumpkin);
  if (dauThuong) dauThuong->SetActive(!pumpkin);
}

}  // namespace nr
