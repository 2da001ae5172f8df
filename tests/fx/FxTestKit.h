#pragma once
// A runtime with particles installed and a helper that builds a configured particle system.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleInstall.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/store/PrefStore.h"

namespace nr::test {

class FxTest : public ::testing::Test {
 protected:
  explicit FxTest(uint64_t seed = 7) : rt(prefs, seed) {
    rt.SetQuietLog(true);
    InstallParticles(rt);
    scene = &rt.CreateEmptyScene();
  }

  // A system configured by `setup` before it wakes. By default: no rate, no bursts, long life.
  ParticleSystem* System(const std::function<void(ParticleSystem&)>& setup, const std::string& name = "Fx") {
    GameObject* go = scene->CreateObject(name);
    scene->BeginBatch();
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emissionRate = 0;
    ps->startLifetime = 10;
    setup(*ps);
    scene->EndBatch();
    return ps;
  }

  void Run(double seconds) { rt.RunFor(seconds); }

  PrefStore prefs;
  Runtime rt;
  Scene* scene = nullptr;
};

}  // namespace nr::test
