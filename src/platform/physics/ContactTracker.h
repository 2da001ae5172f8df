#pragma once
// Turns Box2D's touching contacts into enter, stay and exit callbacks. Box2D tells the tracker (a
// contact listener) when a fixture contact starts or stops touching, so the tracker keeps the
// touching collider pairs between steps (several fixtures of one collider pair count once) and, after
// each step, looks only at the pairs whose contacts changed and at the touching pairs someone hears
// stays of: resting pairs cost nothing. A collider leaving the world (disabled, deactivated,
// destroyed) queues the exits of its pairs at once. Events hold weak references and are delivered
// outside Box2D's step, so callbacks may destroy objects, move them or change the world; events they
// cause are delivered in the same pass. Buffers are reused from step to step.
//
// The events of a step come in the order of the pairs' keys (the two colliders' ids, lower first):
// a pair that stopped touching exits, one that started enters, one still touching stays, and one
// whose trigger flag flipped while touching exits and enters again.
//
// Each side hears its events on the collider's own object and, when the collider sits on a child of
// its body, on the body's object too, with one exception: a trigger's own events (what entered a
// weapon's hit box or a sensor on a child) stay on the trigger's object. The body's object hears
// only what touches its solid shapes, so a blade's hits are never taken for its bearer's contacts.
#include <array>
#include <box2d/b2_world_callbacks.h>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactPairTable.h"

class b2Contact;
class b2Fixture;
class b2World;

namespace nr {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
class Scene;

class ContactTracker final : public b2ContactListener {
 public:
  // Both bodies of a contact whose touching changes go into `woken`: Box2D may have woken them.
  ContactTracker(Scene& scene, std::vector<Rigidbody2D*>& woken);

  // Box2D's calls, in its step and whenever it destroys a touching contact.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // After step number `step`: queues the step's events.
  void Collect(uint64_t step);
  void ColliderRemoved(const Collider2D& collider);
  // The collider's trigger flag changed: its touching pairs are looked at in the next collect.
  void TriggerChanged(const Collider2D& collider);
  void Deliver();
  void Clear();
  bool pending() const { return !events_.empty(); }

 private:
  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct Pair {
    uint64_t key = 0;  // the two colliders' ids, lower first
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;
    bool trigger = false;
    bool sensorA = false, sensorB = false;  // which side's own shape is the trigger
    uint32_t heard = 0;       // contact hooks overridden on either side (HookBits)
    Vec2 relativeVelocity{};  // b's velocity minus a's
    int count = 0;            // contact points, normals pointing from b toward a
  };
  struct Event {
    Phase phase = Phase::Stay;
    Pair pair;
    std::array<ContactPoint2D, kMaxContactPoints2D> points{};
  };
  // A collider pair with touching contacts now or at the last collect.
  struct Entry {
    uint64_t key = 0;
    Collider2D *a = nullptr, *b = nullptr;  // alive while `contacts` > 0 or `touched`
    Ref<Rigidbody2D> bodyA, bodyB;          // as of the last collect
    Vec2 endVelocity{};  // the relative velocity as of the last collect, kept when its last contact ended
    int32_t contacts = 0;                    // touching fixture contacts now
    bool touched = false;                    // touching at the last collect (it has entered)
    bool trigger = false, sensorA = false, sensorB = false;  // as of the last collect
    bool marked = false;                     // in marked_: looked at in the next collect
    bool stays = false;                      // in stayKeys_
    bool endVelocityKept = false;
  };

  static Vec2 VelocityAt(const Rigidbody2D* rb, uint64_t collectedStep);
  void Count(b2Contact& c, int delta);
  void Mark(Entry& e);
  // The pair as it touches now, from the key's touching fixture contacts in Box2D's contact order,
  // with its points (into `points`) when someone reads them.
  bool Build(const Entry& e, Pair& p, ContactPoint2D* points);
  // The pair as the last collect saw it, for its exit.
  Pair Previous(const Entry& e) const;
  // Adds the key of every touching contact of the collider's shapes to scratchKeys_.
  void KeysOfContacts(const Collider2D& collider);
  bool HearsStay(const Entry& e) const;
  void Queue(Phase phase, const Pair& pair, const ContactPoint2D* points = nullptr);
  uint32_t HooksOf(Collider2D& c) const;
  void DeliverEvent(const Event& e);
  void DeliverSide(const Event& e, Collider2D& self, Collider2D& other, Rigidbody2D* selfBody,
                   Rigidbody2D* otherBody, bool flip, bool selfIsSensor);
  template <class F>
  void Send(GameObject& go, const char* what, uint32_t hook, F&& call);

  Scene& scene_;
  std::vector<Rigidbody2D*>& woken_;
  ContactPairTable<Entry> pairs_;
  std::vector<uint64_t> marked_;     // keys whose contacts changed since the last collect
  std::vector<uint64_t> stayKeys_;   // touching keys someone hears stays of, sorted
  std::vector<uint64_t> visit_, nextStays_, scratchKeys_;
  std::array<ContactPoint2D, kMaxContactPoints2D> buildPoints_{};
  uint64_t hooksVersion_ = ~uint64_t{0};  // the scene structure stayKeys_ was found for
  uint64_t collectedStep_ = 0;
  std::vector<Event> events_;
  bool delivering_ = false;
};

}  // namespace nr
