#pragma once
// The watch step the walkers share (the foot soldiers and Orochi), run after their own checks in
// each physics step: a disguised hero is not looked for (the walker patrols, unless it sees through
// the disguise); nothing more runs during an attack's pause; a hero outside the watch band (strictly
// between the outer borders, below `maxY`) is dropped and the walker patrols; a hero already seen is
// chased, and dropped when the line to him meets something else; otherwise the sight ray of
// `watchDistance` may notice him (the animator's "Follow" turns on), and the walker patrols on.
//
// The walker type needs the family's fields (PlayerScript, attacking, boderOutL, boderOutR,
// canSeePlayer, startPoint, EnemyDead, layer, watchDistance, anim) and steps (StopChase, DiTuan,
// DiXien, RayMeetsPlayer, PlayerPos); a type with private steps befriends WatchStep.
#include "enemies/EnemyKit.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

struct WatchRules {
  bool seesThroughDisguise = false;
  bool keepsLineOfSight = true;
  // Whether the line of sight passes trigger colliders (a boss's spirit in the way, say).
  QueryTriggers sightTriggers = QueryTriggers::UseSetting;
  // Whether the line is still checked in the step that started an attack.
  bool checksSightDuringAttack = true;
};

template <class Walker>
void WatchStep(Walker& w, const WatchRules& rules, float maxY) {
  if (!rules.seesThroughDisguise && w.PlayerScript && w.PlayerScript->isTransing) {
    w.StopChase();
    w.DiTuan();
    return;
  }
  if (w.attacking) return;
  const Vec2 p = w.PlayerPos();
  if (!InWatchBand(p, w.boderOutL.get(), w.boderOutR.get(), maxY)) {
    w.StopChase();
    w.DiTuan();
    return;
  }
  if (w.canSeePlayer) {
    w.DiXien();
    if (rules.keepsLineOfSight && w.startPoint && !w.EnemyDead && (rules.checksSightDuringAttack || !w.attacking)) {
      const RaycastHit2D line = Physics2D::Linecast(w.scene(), w.startPoint->transform().position().xy(), p, w.layer,
                                                    rules.sightTriggers);
      if (line && !line.collider->CompareTag("Player")) w.StopChase();
    }
    return;
  }
  if (w.RayMeetsPlayer(w.watchDistance, nullptr)) {
    w.canSeePlayer = true;
    if (w.anim) w.anim->SetBool("Follow", true);
  }
  w.DiTuan();
}

}  // namespace nr
