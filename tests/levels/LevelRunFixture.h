#pragma once
// A level from the build list played with live keys by a scripted player: steering toward a spot,
// jumps and double jumps, wall jumps up a shaft and raft rides. Every step fails on a fall into a gap
// or any damage (spikes, the black hole), and reports where the hero ended up. A lesson that freezes
// the game on the way is read and closed with its "ok" as soon as it lets the player, keys held.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "enemies/DragonDie.h"
#include "enemies/DragonWalk.h"
#include "enemies/Flier.h"
#include "enemies/FootSoldier.h"
#include "enemies/LineShooter.h"
#include "enemies/LinhNemBom.h"
#include "enemies/OngDan.h"
#include "enemies/WaveHit.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"
#include "level/GuideTrigger.h"
#include "level/MainEventsLog.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "player/NinjaMovementScript.h"
#include "player/PlayerHealth.h"

namespace nr::test {

class LevelRunFixture : public GameFixture {
 protected:
  explicit LevelRunFixture(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  // Loads the level (again) and waits out the opening fade; the hero then stands at the start.
  void Start() {
    Hold(0);
    LoadScene(sceneName_);
    heroObject = scene().FindWithTag("Player");
    ASSERT_TRUE(heroObject);
    hero = heroObject->GetComponent<NinjaMovementScript>();
    body = heroObject->GetComponent<Rigidbody2D>();
    health = heroObject->GetComponent<PlayerHealth>();
    ASSERT_TRUE(hero && body && health);
    lessons_.clear();
    for (GameObject* go : scene().objects())
      if (auto* lesson = go->GetComponent<GuideTrigger>()) lessons_.push_back(lesson);
    lessonsRead = 0;
    for (int frames = 0; frames < (MainEventsLog::kFadeSeconds + 0.1) * 60;)
      if (!ReadLesson()) {
        Frames(1);
        ++frames;
      }
  }

  // While a lesson holds the game: a frame passes, and its "ok" is pressed once it may be. True
  // while a lesson was open.
  bool ReadLesson() {
    for (GuideTrigger* lesson : lessons_) {
      if (!lesson->running()) continue;
      if (lesson->canresume) {
        Button* ok = Get<Button>(lesson->gameObject().Path() + "/Panel/Box/Close");
        EXPECT_NE(ok, nullptr) << lesson->G;
        if (ok) ok->Click();
        ++lessonsRead;
      }
      Frames(1);
      return true;
    }
    return false;
  }

  // Loads the level from the build list, checks its build index and that it starts without a logged
  // error, and returns its hub.
  MainEventsLog* LoadCleanly(int buildIndex) {
    LoadScene(sceneName_);
    EXPECT_EQ(scene().buildIndex(), buildIndex);
    Frames(3);
    for (const auto& e : rt().events().events()) EXPECT_NE(e.value("kind", ""), "error") << e.dump();
    auto* hub = Find("MainEventLog")->GetComponent<MainEventsLog>();
    EXPECT_EQ(hub->currentLevel, sceneName_);
    return hub;
  }

  // The end of a winning run: the scrolls taken, every checkpoint listed passed, the finish gate
  // passed and the hero alive.
  void ExpectWon(std::initializer_list<const char*> checkpoints, int scrolls = 3) {
    EXPECT_EQ(Find("MainEventLog")->GetComponent<MainEventsLog>()->newScroll, scrolls);
    for (const char* mark : checkpoints) EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
    EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
    EXPECT_FALSE(hero->isDieing);
  }

  // Shoots the swarm at `path` from `standX` and waits until it is gone: a dead swarm stings until
  // it is removed.
  ::testing::AssertionResult ShootSwarm(float standX, const char* path) {
    if (auto r = ShootFrom(standX, {path}); !r) return r;
    if (Until([&] { return Find(path) == nullptr; }, [&] { Hold(0); }, 3)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " was never removed";
  }

  float X() const { return heroObject->transform().position().x; }
  float Y() const { return heroObject->transform().position().y; }
  float RaftX(const char* path) { return Find(path)->transform().position().x; }
  // Fell into a gap, or got hurt (spikes, the black hole).
  bool Failed() const { return Y() < 0.5f || hero->isDieing || health->currentHealth < health->startingHealth; }

  // -1 holds left, 1 right, 0 neither.
  void Hold(int dir) {
    if (dir == held_) return;
    // A key let go and pressed again before a frame reads them would cancel out: let a frame pass.
    if (lastHoldFrame_ == rt().time().frameCount) Frames(1);
    lastHoldFrame_ = rt().time().frameCount;
    if (held_ == 1) KeyUp("d");
    if (held_ == -1) KeyUp("a");
    if (dir == 1) KeyDown("d");
    if (dir == -1) KeyDown("a");
    held_ = dir;
  }
  void Steer(float target) { Hold(X() < target - 0.1f ? 1 : X() > target + 0.1f ? -1 : 0); }

  // Runs frames, calling `each` before every frame, until `done` holds; false on a fall or timeout.
  bool Until(const std::function<bool()>& done, const std::function<void()>& each, double seconds) {
    int frozen = 0;
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      if (Failed()) return false;
      if (ReadLesson()) {  // the frozen time is the player's, not the step's
        t -= 1.0 / 60.0;
        if (++frozen > 60 * 30) return false;
        continue;
      }
      each();
      Frames(1);
    }
    return done();
  }

  bool Landed() { return hero->IsGrounded && std::fabs(body->velocity().y) < 0.5f; }
  bool Active(const std::string& path) {
    GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }

  // Whether a fire shrine's flame jets are burning anywhere in the level.
  bool JetsBurning() {
    for (GameObject* o : scene().objects())
      if (o->name().find("FlameJetTemplate") != std::string::npos && o->activeInHierarchy()) return true;
    return false;
  }

  // Stands still until `live` has held and then stopped holding: a timed trap has just struck.
  ::testing::AssertionResult WaitOut(const std::function<bool()>& live, const char* what) {
    Hold(0);
    bool seen = false;
    if (Until([&] { return seen && !live(); }, [&] { seen = seen || live(); }, 10)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " never struck and stopped";
  }

  ::testing::AssertionResult RunTo(float x) {
    if (Until([&] { return X() >= x; }, [&] { Hold(1); }, 20)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "running to x " << x << " stopped at (" << X() << ", " << Y() << "), health "
                                         << health->currentHealth << (hero->isDieing ? ", dying" : "");
  }

  // Walks either way to `x` and stops there, for a run-up.
  ::testing::AssertionResult StepTo(float x) {
    if (Until([&] { return std::fabs(X() - x) < 0.2f && Landed(); }, [&] { Steer(x); }, 5)) {
      Hold(0);
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "stepping to x " << x << " stopped at (" << X() << ", " << Y() << "), health "
                                         << health->currentHealth << (hero->isDieing ? ", dying" : "");
  }

  // Jumps (and double-jumps at the top when `twice`) steering toward `target`, until he stands again.
  ::testing::AssertionResult Hop(const std::function<float()>& target, bool twice, const char* what) {
    Tap("Space");
    bool left = false, second = !twice;
    const bool ok = Until([&] { return left && second && Landed() && std::fabs(X() - target()) < 1.6f; },
                          [&] {
                            left = left || !hero->IsGrounded;
                            Steer(target());
                            if (left && !second && body->velocity().y < 0.5f) {
                              Tap("Space");
                              second = true;
                            }
                          },
                          4);
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": ended at (" << X() << ", " << Y() << "), health "
                                         << health->currentHealth;
  }
  ::testing::AssertionResult Hop(float target, bool twice, const char* what) {
    return Hop([target] { return target; }, twice, what);
  }

  // Stays on the raft until it reaches `end`.
  ::testing::AssertionResult Ride(const char* raft, float end) {
    if (Until([&] { return std::fabs(RaftX(raft) - end) < 0.15f; }, [&] { Steer(RaftX(raft)); }, 10))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "riding " << raft << ": at (" << X() << ", " << Y() << ")";
  }
  ::testing::AssertionResult WaitForRaft(const char* raft, float at) {
    Hold(0);
    if (Until([&] { return std::fabs(RaftX(raft) - at) < 0.15f; }, [] {}, 10)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << raft << " never came to x " << at;
  }

  // Up a shaft between a hanging wall (its right face at `wallFace`) and a cliff's face (at
  // `cliffFace`), jumping from wall to wall, then onto the cliff top (at `top`). He starts standing in
  // the shaft's foot.
  ::testing::AssertionResult ClimbTheShaft(float wallFace, float cliffFace, float top) {
    Tap("Space");
    int wallJumps = 0;
    const float middle = (wallFace + cliffFace) / 2;
    const bool ok = Until([&] { return Landed() && X() > cliffFace + 0.5f && Y() > top; },
                          [&] {
                            if (Y() > top + 0.9f) {
                              Hold(1);
                            } else if (hero->WallTouch) {
                              Hold(X() > middle ? -1 : 1);
                              Tap("Space");
                              ++wallJumps;
                            }
                          },
                          8);
    if (ok && wallJumps > 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the shaft: ended at (" << X() << ", " << Y() << ") after "
                                         << wallJumps << " wall jumps";
  }

  // Whether the enemy (a soldier, the bomb thrower, a dragon, the caster, a shooter, the swarm or a
  // flier) at `path` is dead or gone.
  bool Dead(const std::string& path) {
    GameObject* o = Find(path);
    if (!o || !o->activeInHierarchy()) return true;
    if (auto* s = o->GetComponent<FootSoldier>()) return s->EnemyDead;
    if (auto* t = o->GetComponent<LinhNemBom>()) return t->EnemyDead;
    if (auto* d = o->GetComponent<DragonWalk>()) return d->EnemyDead;
    if (auto* d = o->GetComponent<DragonDie>()) return d->EnemyDead;
    if (auto* c = o->GetComponent<WaveHit>()) return c->EnemyDead;
    if (auto* l = o->GetComponent<LineShooter>()) return !l->alive;
    if (auto* w = o->GetComponent<OngDan>()) return w->EnemyDead;
    if (auto* f = o->GetComponent<Flier>()) return f->EnemyDead;
    return true;
  }
  float XOf(const std::string& path) {
    GameObject* o = Find(path);
    return o ? o->transform().position().x : 0;
  }

  // Stands still until `ready` holds (a pacer has turned away, a fireball has come close).
  ::testing::AssertionResult WaitFor(const std::function<bool()>& ready, const char* what, double seconds = 10) {
    Hold(0);
    if (Until(ready, [] {}, seconds)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waiting for " << what << ": at (" << X() << ", " << Y() << "), health "
                                         << health->currentHealth;
  }

  // Walks toward the enemy at `path` until it is within `reach`, then dashes through it; the dash
  // kills what it passes.
  ::testing::AssertionResult DashThrough(const std::string& path, float reach = 5.5f) {
    GameObject* enemy = Find(path);
    if (!enemy) return ::testing::AssertionFailure() << "no enemy " << path;
    const Ref<GameObject> ref(enemy);
    if (!Until([&] { return !ref || ref->transform().position().x - X() < reach; }, [&] { Hold(1); }, 20))
      return ::testing::AssertionFailure() << "walking up to " << path << " stopped at (" << X() << ", " << Y() << ")";
    Hold(1);
    Tap("l");
    if (Until([&] { return Dead(path) && !hero->dashing; }, [] {}, 1.5)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "dashing through " << path << ": at (" << X() << ", " << Y()
                                         << "), health " << health->currentHealth;
  }

  // Walks up to the container at `path` and breaks it with the sword.
  ::testing::AssertionResult BreakWithSword(const std::string& path) {
    GameObject* box = Find(path);
    if (!box) return ::testing::AssertionFailure() << "no container " << path;
    const Ref<GameObject> ref(box);
    if (auto r = StepTo(box->transform().position().x - 0.95f); !r) return r;
    FaceRight();
    if (Until([&] { return !ref || !ref->activeInHierarchy(); }, [&] { if (hero->canFi2) Tap("quote"); }, 3))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " still stands; the hero is at (" << X() << ", " << Y() << ")";
  }

  void FaceRight(bool right = true) {
    if (hero->PlayerLooksRight == right) return;
    Hold(right ? 1 : -1);
    Frames(2);
    Hold(0);
    Frames(20);
  }

  // Stops at `standX`, turns toward `facingRight` and throws shurikens until every soldier listed is
  // dead.
  ::testing::AssertionResult ShootFrom(float standX, std::initializer_list<const char*> soldiers,
                                       bool facingRight = true) {
    if (auto r = StepTo(standX); !r) return r;
    FaceRight(facingRight);
    auto allDead = [&] {
      for (const char* s : soldiers)
        if (!Dead(s)) return false;
      return true;
    };
    int throws = 0;
    const bool ok = Until(allDead,
                          [&] {
                            if (hero->canFi) {
                              Tap("Return");
                              ++throws;
                            }
                          },
                          15);
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shooting from x " << standX << ": " << throws << " throws, stood at ("
                                         << X() << ", " << Y() << "), health " << health->currentHealth;
  }

  // Stops at `standX`, faces the enemy and dashes into it (the dash kills what it strikes).
  ::testing::AssertionResult DashInto(float standX, const char* enemy, bool facingRight = true) {
    if (auto r = StepTo(standX); !r) return r;
    FaceRight(facingRight);
    Tap("l");
    if (Until([&] { return Dead(enemy); }, [] {}, 1.0)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "dashing into " << enemy << " from x " << standX << ": at (" << X() << ", " << Y()
                                         << "), health " << health->currentHealth;
  }

  // Waits where he stands for the woken flier to come within `near` units, jumps and comes down on
  // it, steering over it, until it is dead.
  ::testing::AssertionResult Stomp(const char* flier, float near = 2.0f) {
    Hold(0);
    auto dx = [&] { return XOf(flier) - X(); };
    if (!Until([&] { return Dead(flier) || std::fabs(dx()) < near; }, [] {}, 10))
      return ::testing::AssertionFailure() << flier << " never came; the hero is at (" << X() << ", " << Y() << ")";
    Tap("Space");
    if (Until([&] { return Dead(flier); }, [&] { Steer(XOf(flier)); }, 3)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stomping " << flier << ": at (" << X() << ", " << Y() << "), health "
                                         << health->currentHealth;
  }

  int lessonsRead = 0;
  GameObject* heroObject = nullptr;
  NinjaMovementScript* hero = nullptr;
  Rigidbody2D* body = nullptr;
  PlayerHealth* health = nullptr;

 private:
  std::string sceneName_;
  std::vector<GuideTrigger*> lessons_;
  int held_ = 0;
  long lastHoldFrame_ = -1;
};

}  // namespace nr::test
