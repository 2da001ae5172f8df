#pragma once
// Wires the animation module into a runtime: every scene gets an AnimationSystem and a TweenSystem,
// and animator controllers load by name from <contentDir>/animators/<name>.json, their frames
// resolved as Sprite resources of the same runtime; skeleton data loads from
// <contentDir>/skeletons/<name>.json the same way.
#include <string>

namespace nr {

class Runtime;
class TypeRegistry;

void InstallAnimation(Runtime& rt, const std::string& contentDir);
// The component types content may name: Animator, SkeletonRenderer.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace nr
