#include "platform/render/TileAnimator.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/render/TileLayerRenderer.h"

namespace nr {

size_t TileAnimator::Add(TileLayerRenderer& layer, uint32_t gid, const std::vector<Frame>& frames) {
  layer_ = &layer;
  Animation a;
  for (const Frame& f : frames)
    if (f.duration > 0) {
      a.frames.push_back(f);
      a.length += f.duration;
    }
  if (a.frames.empty()) return 0;
  const uint32_t id = gid & TileLayerRenderer::kGidMask;
  for (int row = 0; row < layer.height; ++row)
    for (int column = 0; column < layer.width; ++column) {
      const uint32_t raw = layer.GetTile(column, row);
      if (raw != 0 && (raw & TileLayerRenderer::kGidMask) == id) a.cells.push_back({column, row, raw & ~TileLayerRenderer::kGidMask});
    }
  if (a.cells.empty()) return 0;
  const size_t found = a.cells.size();
  animations_.push_back(std::move(a));
  return found;
}

void TileAnimator::ShowAt(double time) {
  if (!layer_) return;
  for (Animation& a : animations_) {
    double t = std::fmod(std::max(time, 0.0), a.length);
    size_t frame = 0;
    while (frame + 1 < a.frames.size() && t >= a.frames[frame].duration) t -= a.frames[frame++].duration;
    if (frame == a.shown) continue;
    a.shown = frame;
    for (const Cell& c : a.cells) layer_->SetTile(c.column, c.row, c.flags | a.frames[frame].gid);
  }
}

void TileAnimator::Start() { ShowAt(runtime().Now()); }

void TileAnimator::LateUpdate() {
  if (playing) ShowAt(runtime().Now());
}

}  // namespace nr
