/*
 * Connects a Runtime to a content folder: a loader for prefabs first, then physics, rendering,
 * animation, particles, audio and UI. BuildLevel comes later, once for each Tiled scene, and takes
 * the sprite library from the scene's runtime, so the engine has to be installed before a level is
 * built.
 */
#include "app/EngineInstall.h"

#include <filesystem>

#include "platform/anim/AnimationInstall.h"
#include "platform/audio/AudioInstall.h"
#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/fx/ParticleInstall.h"
#include "platform/levels/TiledLevelLoader.h"
#include "platform/physics/PhysicsInstall.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/render/RenderInstall.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/UIInstall.h"

namespace fs = std::filesystem;

namespace nr::app {

void InstallEngine(Runtime& rt, const std::string& contentDir) {
  const fs::path prefabs = fs::path(contentDir) / "prefabs";
  // The folder is captured by value because the loader runs long after this function has returned.
  // A leading slash is refused since joining an absolute path would discard the folder;
  // "enemies/bat" is allowed and means enemies/bat.json. A refused or missing name gives null, not
  // an exception.
  rt.resources().SetLoader(typeid(Prefab), [prefabs](const std::string& name) -> std::unique_ptr<Resource> {
    // Names stay inside the prefab folder.
    if (name.empty() || name.find("..") != std::string::npos || name[0] == '/') return nullptr;
    fs::path file = prefabs / (name + ".json");
    if (!fs::exists(file)) return nullptr;
    return std::unique_ptr<Resource>(SceneJsonLoader::LoadPrefabResource(file.string(), name));
  });

  fs::path physics = fs::path(contentDir) / "physics.json";
  // physics.json is optional; without it the default settings apply.
  InstallPhysics(rt, fs::exists(physics) ? LoadPhysicsSettings(physics.string()) : PhysicsSettings());
  RenderSettings render;
  render.contentDir = contentDir;
  render.deferPixels = true;  // runs that never draw (headless, most tests) never rasterise the art
  InstallRendering(rt, render);
  InstallAnimation(rt, contentDir);
  InstallParticles(rt);
  InstallAudio(rt, AudioSettings{contentDir, false});  // the window runner opens the device
  InstallUI(rt, UISettings{contentDir});
}

void BuildLevel(Scene& scene, const TypeRegistry& types, ResourceCache& resources, const std::string& file,
                const std::string& contentDir) {
  LevelLoadOptions opts;
  opts.contentDir = contentDir;
  opts.sprites = scene.runtime().GetService<SpriteLibrary>();
  LoadTiledLevel(scene, types, resources, file, opts);
}

}  // namespace nr::app
