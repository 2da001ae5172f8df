/*
 * Owns a Skeleton built on waking, advances one animation on it each update and emits a quad per
 * visible slot. Until Awake has run with a data source, playing, updating and drawing do nothing.
 */
#include "platform/anim/SkeletonRenderer.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

namespace nr {

namespace {

Affine2 AttachmentMatrix(const Attachment& a) {
  const float r = a.rotation * 3.14159265358979f / 180.0f, c = std::cos(r), s = std::sin(r);
  return {c * a.scaleX, s * a.scaleX, -s * a.scaleY, c * a.scaleY, a.x, a.y};
}

}  // namespace

void SkeletonRenderer::Reflect(TypeBuilder<SkeletonRenderer>& b) {
  b.Field("skeletonDataSource", &SkeletonRenderer::skeletonDataSource)
      .Field("initialSkin", &SkeletonRenderer::initialSkin)
      .Field("animationName", &SkeletonRenderer::animationName)
      .Field("loop", &SkeletonRenderer::loop)
      .Field("timeScale", &SkeletonRenderer::timeScale)
      .Field("color", &SkeletonRenderer::color);
}

void SkeletonRenderer::Awake() {
  if (!skeletonDataSource) return;
  skeleton_ = std::make_unique<Skeleton>(*skeletonDataSource);
  if (!initialSkin.empty()) {
    // An unknown skin leaves the default in place. Posing again looks the setup attachments up
    // through the chosen skin.
    skeleton_->SetSkin(initialSkin);
    skeleton_->SetToSetupPose();
  }
  if (!animationName.empty()) SetAnimation(animationName, loop);
}

bool SkeletonRenderer::SetAnimation(const std::string& name, bool loopIt) {
  if (!skeleton_) return false;
  const SkeletonAnimation* a = skeleton_->data().FindAnimation(name);
  if (!a) return false;
  animation_ = a;
  animationName = name;
  loop = loopIt;
  time_ = 0;
  // Posed at once, so that a draw before the next Update already shows the new animation.
  skeleton_->Apply(*a, 0, loop);
  return true;
}

void SkeletonRenderer::Update() {
  if (!skeleton_ || !animation_) return;
  time_ += runtime().DeltaTime() * timeScale;
  skeleton_->Apply(*animation_, time_, loop);
}

void SkeletonRenderer::Draw(DrawList& out) const {
  if (!skeleton_) return;
  const Affine2& owner = transform().localToWorld();
  const auto& slots = skeleton_->slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const Attachment* a = slots[i].attachment;
    // Written as a negated comparison so that NaN is skipped as well as zero and negative values.
    if (!a || !a->sprite || !(a->sprite->pixelsPerUnit > 0)) continue;
    const Sprite& sprite = *a->sprite;
    const Bone& bone = skeleton_->bones()[static_cast<size_t>(skeleton_->data().slots[i].bone)];
    // Applied right to left: sprite to bone, bone to skeleton, skeleton to world.
    const Affine2 m = owner * bone.world * AttachmentMatrix(*a);
    const Rect q = sprite.LocalBounds();
    float u0, v0, u1, v1;
    sprite.UVs(u0, v0, u1, v1);
    // Corners run in the same order as in p, with v1 at the low-y edge and v0 at the high-y edge.
    const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    const Vec2 p[4] = {m.Apply({q.x, q.y}), m.Apply({q.x + q.w, q.y}), m.Apply({q.x + q.w, q.y + q.h}),
                       m.Apply({q.x, q.y + q.h})};
    if (sprite.texture) out.AddQuad(sprite.texture, p, uv, color);
    else out.AddColorQuad(p, color);
  }
}

}  // namespace nr
