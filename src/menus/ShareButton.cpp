/*
 * Saves a picture of the scene as a 1280 by 720 PNG and reports the outcome. A tap starts the
 * SaveScreenshot coroutine, which picks the folder, builds a name from the clock, renders, and
 * sends the same notice to the log and the optional label.
 */
#include "menus/ShareButton.h"

#include <ctime>
#include <filesystem>

#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/SceneCapture.h"
#include "platform/services/UserFolders.h"
#include "platform/ui/Text.h"

namespace nr {

namespace {
// The time is formatted as UTC, to the second, so two shots within one second get the same name.
// The 30-character result fits the buffer.
std::string ShotName(int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char name[64];
  std::strftime(name, sizeof name, "NightRaven-%Y%m%d-%H%M%S.png", &parts);
  return name;
}
}  // namespace

void ShareButton::Reflect(TypeBuilder<ShareButton>& t) {
  t.Field("ClickSound", &ShareButton::ClickSound)
      .Field("folder", &ShareButton::folder)
      .Field("savedText", &ShareButton::savedText);
}

Routine ShareButton::SaveScreenshot() {
  co_await WaitForEndOfFrame();
  const std::filesystem::path dir = folder.empty() ? UserFolders::Pictures() : std::filesystem::path(folder);
  const std::string path = (dir / ShotName(runtime().clock().Now())).string();
  std::string error;
  std::string notice;
  // `lastSaved_` changes only on success; after a failure it still names the previous picture.
  if (RenderSceneToPng(scene(), path, 1280, 720, &error)) {
    lastSaved_ = path;
    notice = "Screenshot saved to " + path;
    runtime().Log(notice);
  } else {
    notice = "Screenshot not saved: " + error;
    runtime().LogError(notice);
  }
  if (Text* label = savedText.get()) label->text = notice;
}

}  // namespace nr
