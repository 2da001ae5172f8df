#pragma once
// Folders of the player's own: where the game puts what it makes for him (screenshots).
#include <filesystem>

namespace nr {

class UserFolders {
 public:
  // The user's pictures folder: $XDG_PICTURES_DIR, the one named in the desktop's user-dirs.dirs,
  // or ~/Pictures, whichever exists first; the current folder when none does.
  static std::filesystem::path Pictures();
};

}  // namespace nr
