// Renders the application icon (an SVG drawn by tools/art/icon.py) to PNG files in the sizes
// desktops look for, laid out as an icon theme: OUT/48x48/apps/NAME.png and so on.
// Usage: render_icons ICON.svg OUT_DIR NAME SIZE...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: render_icons ICON.svg OUT_DIR NAME SIZE...\n";
    return 2;
  }
  const std::filesystem::path out = argv[2];
  const std::string name = argv[3];
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || size > 1024) {
      std::cerr << "render_icons: bad size \"" << argv[i] << "\"\n";
      return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
      std::cerr << "render_icons: cannot read " << argv[1] << "\n";
      return 1;
    }
    SDL_Surface* image = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!image) {
      std::cerr << "render_icons: " << argv[1] << ": " << IMG_GetError() << "\n";
      return 1;
    }
    const std::filesystem::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / (name + ".png")).string();
    const int saved = IMG_SavePNG(image, file.c_str());
    SDL_FreeSurface(image);
    if (saved != 0) {
      std::cerr << "render_icons: cannot write " << file << ": " << IMG_GetError() << "\n";
      return 1;
    }
  }
  return 0;
}
