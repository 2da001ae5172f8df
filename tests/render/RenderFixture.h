/*
 * Gives each render test its own Runtime and scratch folder, with helpers to fill and inspect
 * them. A test writes images, calls Install to point rendering at the folder, then places cameras
 * and sprites in the scene, which is created on first use. Sprites are fetched by name from the
 * runtime's resources, which ties the files on disk to the objects in the scene. Colours are read
 * back from surfaces and compared exactly or within a tolerance.
 */
#pragma once
// A runtime with rendering installed over a scratch content folder, and helpers to write small
// images into it and to read pixels back from captures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderInstall.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace nr::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}
// The tolerance holds for each channel on its own: 51 against 54 passes and 51 against 55 fails,
// whatever the other two do.
inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// There is no bounds check, so x and y must lie inside the surface. Alpha is dropped.
inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
  Uint8 r = 0, g = 0, b = 0;
  // The pitch counts bytes and may exceed width times pixel size, so rows are stepped in bytes.
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 v = 0;
  std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return {r, g, b};
}

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() : rt(prefs, 1) {
    rt.SetQuietLog(true);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's full name keep test processes running side by side out of each
    // other's folders.
    dir = std::filesystem::temp_directory_path() /
          ("nr_render_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sprites");
  }
  ~RenderTest() override { std::filesystem::remove_all(dir); }

  SpriteLibrary& Install(int atlasPageSize = 512) {
    RenderSettings s;
    s.contentDir = dir.string();
    s.atlasPageSize = atlasPageSize;
    s.smooth = false;
    return InstallRendering(rt, s);
  }
  Scene& scene() { return rt.scene() ? *rt.scene() : rt.CreateEmptyScene("RenderTest"); }

  // Writes sprites/<name>.png, w x h pixels coloured by `color(x, y)` (0xRRGGBB, opaque).
  void WritePng(const std::string& name, int w, int h, const std::function<uint32_t(int, int)>& color) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(s);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The alpha byte is forced to opaque, so the callback supplies only 0xRRGGBB.
        const uint32_t v = 0xFF000000u | color(x, y);
        std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
      }
    const std::filesystem::path file = dir / "sprites" / (name + ".png");
    // A name may hold a folder, as in sub/leaf.
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0) << IMG_GetError();
  }
  void WriteFile(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = dir / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps image bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << text;
  }
  void WriteSolid(const std::string& name, uint32_t rgb, int w = 100, int h = 100) {
    WritePng(name, w, h, [rgb](int, int) { return rgb; });
  }

  // The size is half the view's height: 6 shows 12 units vertically and, at 16:9, about 21.33
  // across.
  Camera* MakeCamera(Vec2 at, float size = 6, const std::string& tag = "MainCamera") {
    GameObject* go = scene().CreateObject("Camera");
    go->SetTag(tag);
    go->transform().SetPosition({at.x, at.y, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
  }
  SpriteRenderer* MakeSprite(const std::string& name, Sprite* sprite, Vec3 at, int order = 0,
                             Color color = {1, 1, 1, 1}) {
    GameObject* go = scene().CreateObject(name);
    go->transform().SetPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    r->color = color;
    return r;
  }
  // Null when nothing has that name; damaged content throws a ContentError instead.
  Sprite* SpriteNamed(const std::string& name) { return rt.resources().Get<Sprite>(name); }

  // Declared before rt, which is constructed from it; members are destroyed in reverse, so the
  // store outlives the runtime.
  PrefStore prefs;
  Runtime rt;
  std::filesystem::path dir;
};

}  // namespace nr::test
