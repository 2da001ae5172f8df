#pragma once
// What Box2D alone spends on a game's world: a bare b2World holding a copy of every body and
// fixture, stepped beside the game for context.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace nr::bench {

// A bare world with a copy of every body and fixture of `from`. `copies`, when given, receives each
// copy in the order of from's body list; each fixture's user data is copied as it is. With
// `sleepersStatic`, sleeping dynamic bodies are copied as static ones: what Box2D would spend if
// they were taken out of its walks over contacts.
inline std::unique_ptr<b2World> CopyWorld(b2World& from, std::vector<b2Body*>* copies = nullptr,
                                          bool sleepersStatic = false) {
  auto to = std::make_unique<b2World>(from.GetGravity());
  if (copies) copies->clear();
  for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = sleepersStatic && b->GetType() == b2_dynamicBody && !b->IsAwake() ? b2_staticBody : b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.fixedRotation = b->IsFixedRotation();
    def.bullet = b->IsBullet();
    def.gravityScale = b->GetGravityScale();
    def.awake = b->IsAwake();
    def.enabled = b->IsEnabled();
    b2Body* copy = to->CreateBody(&def);
    if (copies) copies->push_back(copy);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      fd.userData = f->GetUserData();
      copy->CreateFixture(&fd);
    }
    b2MassData mass;
    b->GetMassData(&mass);
    copy->SetMassData(&mass);
  }
  return to;
}

}  // namespace nr::bench
