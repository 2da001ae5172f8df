#pragma once
// Plays Tiled's tile animations on the TileLayerRenderer of its object: every cell that shows an
// animated tile steps through that tile's frames on game time (a paused game stops them), keeping
// the cell's flip flags. All cells of one animated tile show the same frame, as in Tiled.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class TileLayerRenderer;

class TileAnimator : public Component {
  NR_COMPONENT(TileAnimator, Component)

 public:
  static void Reflect(TypeBuilder<TileAnimator>& b) { b.Field("playing", &TileAnimator::playing); }

  struct Frame {
    uint32_t gid = 0;       // without flip flags
    float duration = 0.1f;  // seconds
  };

  bool playing = true;

  // Animates every cell of the renderer's grid that holds `gid` (flags ignored). Frames with no
  // duration are skipped; an animation without a timed frame is ignored. Returns the cells found.
  size_t Add(TileLayerRenderer& layer, uint32_t gid, const std::vector<Frame>& frames);
  // The frame shown at `time` seconds: for tests and for the first frame.
  void ShowAt(double time);
  size_t animationCount() const { return animations_.size(); }

  void Start() override;
  void LateUpdate() override;

 private:
  struct Cell {
    int column = 0, row = 0;
    uint32_t flags = 0;
  };
  struct Animation {
    std::vector<Frame> frames;
    std::vector<Cell> cells;
    double length = 0;
    size_t shown = SIZE_MAX;
  };
  TileLayerRenderer* layer_ = nullptr;
  std::vector<Animation> animations_;
};

}  // namespace nr
