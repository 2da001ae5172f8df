/*
 * Enters the menus' concrete components in the given TypeRegistry, one Add call per class. Add is
 * instantiated with the class itself, so the full header of each one is included here instead of a
 * forward declaration. Variants that only derive from another component, such as ShopCanvas2, get
 * their own entry, because each is a separate type.
 */
#include "menus/MenuTypes.h"

#include "menus/ChoiseBtn.h"
#include "menus/FirstScene.h"
#include "menus/ItemScript.h"
#include "menus/LazyLoad.h"
#include "menus/LevelButton.h"
#include "menus/LevelChoiseCanvas.h"
#include "menus/LevelSelectButton.h"
#include "menus/MainBtn.h"
#include "menus/MainSlideLevels.h"
#include "menus/NextPageButton.h"
#include "menus/PlayButton.h"
#include "menus/Quit.h"
#include "menus/ShopCanvas.h"
#include "menus/StarTree.h"
#include "menus/bbb.h"
#include "menus/mainlv.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"  // registered components reflect Ref<SpriteRenderer> fields

namespace nr {

// A shared base such as SpriteButton or StarTree gets no entry of its own; the classes derived
// from it are added instead.
void RegisterMenuTypes(TypeRegistry& types) {
  types.Add<ChoiseBtn>();
  types.Add<ChoiseBtn2>();
  types.Add<FirstScene>();
  types.Add<ItemScript>();
  types.Add<ItemScript2>();
  types.Add<LazyLoad>();
  types.Add<LevelButton>();
  types.Add<LevelChoiseCanvas>();
  types.Add<LevelSelectButton>();
  types.Add<MainBtn>();
  types.Add<MainSlideLevels>();
  types.Add<MainSlideLevels1>();
  types.Add<NextPageButton>();
  types.Add<PlayButton>();
  types.Add<Quit>();
  types.Add<RateLater>();
  types.Add<RateNo>();
  types.Add<RateOk>();
  types.Add<ShopCanvas>();
  types.Add<ShopCanvas2>();
  types.Add<StarTreeDash>();
  types.Add<StarTreeFi>();
  types.Add<StarTreeHP>();
  types.Add<StarTreeTrans>();
  types.Add<UnlockAll>();
  types.Add<UpgrageCanvas>();
  types.Add<bbb>();
  types.Add<mainlv>();
}

}  // namespace nr
