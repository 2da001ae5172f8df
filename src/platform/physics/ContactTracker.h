#pragma once
// Turns Box2D's touching contacts into enter, stay and exit callbacks. After each step it gathers
// the touching pairs of colliders (several fixtures of one collider pair count once), compares
// them with the previous step's and queues the events; a collider leaving the world (disabled,
// deactivated, destroyed) queues the exits of its pairs at once. Events hold weak references and
// are delivered outside Box2D's step, so callbacks may destroy objects, move them or change the
// world; events they cause are delivered in the same pass. Buffers are reused from step to step.
//
// Each side hears its events on the collider's own object and, when the collider sits on a child of
// its body, on the body's object too, with one exception: a trigger's own events (what entered a
// weapon's hit box or a sensor on a child) stay on the trigger's object. The body's object hears
// only what touches its solid shapes, so a blade's hits are never taken for its bearer's contacts.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collision2D.h"

class b2Contact;
class b2Fixture;
class b2World;

namespace nr {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
class Scene;

class ContactTracker {
 public:
  explicit ContactTracker(Scene& scene) : scene_(scene) {}

  void Collect(b2World& world);
  void ColliderRemoved(const Collider2D& collider);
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
    int count = 0;        // contact points, normals pointing from b toward a,
    uint32_t points = 0;  // found from here on in the step's point list
  };
  struct Event {
    Phase phase = Phase::Stay;
    Pair pair;
    std::array<ContactPoint2D, kMaxContactPoints2D> points{};
  };

  // Exits carry no points; the others read theirs from `points` (the step's point list).
  void Queue(Phase phase, const Pair& pair, const ContactPoint2D* points = nullptr);
  uint32_t HooksOf(Collider2D& c) const;
  void DeliverEvent(const Event& e);
  void DeliverSide(const Event& e, Collider2D& self, Collider2D& other, Rigidbody2D* selfBody,
                   Rigidbody2D* otherBody, bool flip, bool selfIsSensor);
  template <class F>
  void Send(GameObject& go, const char* what, uint32_t hook, F&& call);

  struct SortKey {
    uint64_t key;
    uint32_t index;  // into current_, which is also the order of discovery
  };
  // A touching fixture contact as found in the last step, in the order of Box2D's contact list.
  struct Seen {
    const b2Contact* contact;
    const b2Fixture *fa, *fb;
    float placeA[4], placeB[4];  // the bodies' positions and rotations after that step
    uint8_t restingSteps;        // steps in a row after which neither body was awake (saturating)
  };

  // Builds the pair of a touching contact from scratch (with its points when someone reads them).
  void Build(b2Contact& c, Collider2D& ca, Collider2D& cb);
  // Takes a resting contact's pair and points as the last step found them.
  void Reuse(const Pair& last, const ContactPoint2D* lastPoints);

  Scene& scene_;
  std::vector<Pair> current_, previous_, merged_;
  std::vector<ContactPoint2D> rawPoints_, points_;  // by fixture contact, then by merged pair
  std::vector<SortKey> order_;
  // The last step's unmerged pairs and points and what they came from, for resting contacts:
  // Box2D leaves a contact between two sleeping (or static) bodies untouched, so its pair is the
  // same as long as nothing about its colliders changed. When the whole list repeats, so does the
  // sort of its keys.
  std::vector<Pair> found_;
  std::vector<ContactPoint2D> foundPoints_;
  std::vector<Seen> seen_, lastSeen_;
  uint64_t foundVersion_ = ~uint64_t{0};
  bool previousEdited_ = true;  // previous_ lost pairs outside Collect (a collider left)
  std::vector<Event> events_;
  bool delivering_ = false;
};

}  // namespace nr
