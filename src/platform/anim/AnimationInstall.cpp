/*
 * Hooks animation into a runtime in two ways: an installer that adds the animation systems to a
 * scene, and loaders that turn a resource name into a JSON file under the content directory. The
 * sprite callbacks go back through the same resource cache, so loading one controller or skeleton
 * can trigger sprite loads. Component types are registered by a separate call.
 */
#include "platform/anim/AnimationInstall.h"

#include <filesystem>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerReader.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Sprite.h"

namespace nr {

void InstallAnimation(Runtime& rt, const std::string& contentDir) {
  rt.AddSystemInstaller([](Scene& scene) {
    scene.AddSystem<TweenSystem>(scene);
    scene.AddSystem<AnimationSystem>(scene);
  });
  const std::filesystem::path dir = std::filesystem::path(contentDir) / "animators";
  ResourceCache& resources = rt.resources();
  resources.SetLoader(typeid(AnimatorController), [dir, &resources](const std::string& name) -> std::unique_ptr<Resource> {
    // Any name holding two dots in a row is refused, even inside a word, so "walk..fast" yields
    // null.
    if (name.empty() || name.find("..") != std::string::npos) return nullptr;
    const std::filesystem::path file = dir / (name + ".json");
    std::error_code ec;
    // The error_code overload reports a filesystem error as false instead of throwing, so a
    // missing file simply gives null.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    return AnimatorControllerReader::LoadFile(
        file.string(), [&resources](const std::string& sprite) { return resources.Get<Sprite>(sprite); });
  });
  const std::filesystem::path skeletons = std::filesystem::path(contentDir) / "skeletons";
  resources.SetLoader(typeid(SkeletonData), [skeletons, &resources](const std::string& name) -> std::unique_ptr<Resource> {
    if (name.empty() || name.find("..") != std::string::npos) return nullptr;
    const std::filesystem::path file = skeletons / (name + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    return LoadSkeletonDataFile(file.string(), [&resources](const std::string& sprite) { return resources.Get<Sprite>(sprite); });
  });
}

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<Animator>();
  types.Add<SkeletonRenderer>();
}

}  // namespace nr
