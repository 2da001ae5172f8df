#pragma once
// The level's effect and sound spawner, on the object tagged "Effect": players, enemies, traps and
// projectiles find it by that tag, keep a reference and ask it for splashes, bursts and short
// sounds at a point.
//
// It owns one particle system per effect kind. A request moves that system to the point (depth 0)
// and restarts it, so a second request while a burst is still playing cuts the first short and
// starts over at the new place; nothing is spawned per request. Sounds go through six audio
// players: `AudioS` on the spawner's own object plays the random pools, the others play fixed
// clips; a new sound on a player replaces the one it was playing.
//
// A critical hit (`Crit`) plays its cry and keeps the blood splashes (`ToeMau`, `ToeMauXanh`)
// silent for the next 0.1 s of game time, so the cry is not drowned by the hit's own splash; the
// blood still shows.
//
// Every reference comes from the scene content. An unset particle system or player skips its part
// of a request; an empty clip pool or an unset clip plays nothing.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class AudioClip;
class AudioSource;
class ParticleSystem;
class VongBaoVe;

class EffectController : public Component {
  NR_COMPONENT(EffectController, Component)

 public:
  static void Reflect(TypeBuilder<EffectController>& t);

  // How long a critical hit keeps the blood splashes quiet, in seconds of game time.
  static constexpr float kCritSilence = 0.1f;
  // How far from the muzzle the gun smoke appears, along the shot.
  static constexpr float kMuzzleOffset = 7;

  // One particle system per effect kind.
  Ref<ParticleSystem> MauFiteu;         // red blood (flesh)
  Ref<ParticleSystem> MauXanh;          // green splash (poisonous or spirit body)
  Ref<ParticleSystem> DatDa;            // earth and stone chips
  Ref<ParticleSystem> TienVang;         // coin sparkle
  Ref<ParticleSystem> DMparticle;       // diamond sparkle
  Ref<ParticleSystem> TiaLua;           // sparks (metal)
  Ref<ParticleSystem> ManhGo;           // wood chips
  Ref<ParticleSystem> ManhSu;           // porcelain shards
  Ref<ParticleSystem> KhoiTuyet;        // snow puff
  Ref<ParticleSystem> LightParticle;    // flash of light (scroll, summoning)
  Ref<ParticleSystem> HoiSinhParticle;  // rebirth glow
  Ref<ParticleSystem> FiGParticle;      // kept for content; FiG plays nothing
  Ref<ParticleSystem> AnMauParticle;    // health pick-up glow
  Ref<ParticleSystem> ManhThungGo;      // barrel splinters
  Ref<ParticleSystem> BoomNoParticle;   // bomb explosion
  Ref<ParticleSystem> BulletSmoke;      // muzzle smoke

  // Random pools, played on AudioS.
  std::vector<AudioClip*> MauFiteuClips;
  std::vector<AudioClip*> CritClips;
  std::vector<AudioClip*> MauXanhClips;
  std::vector<AudioClip*> DatDaClips;
  std::vector<AudioClip*> TiaLuaClips;
  std::vector<AudioClip*> ManhGoClips;
  std::vector<AudioClip*> ManhSuClips;
  std::vector<AudioClip*> KhoiTuyetClips;
  std::vector<AudioClip*> TienVangClips;

  // Fixed clips of single operations.
  AudioClip* HoiSinhClip = nullptr;
  AudioClip* AnMauClip = nullptr;
  AudioClip* BVClip = nullptr;
  AudioClip* DMClip = nullptr;
  AudioClip* scrollClip = nullptr;
  AudioClip* boomNoClip = nullptr;
  AudioClip* boomXiClip = nullptr;
  AudioClip* enterCpClip = nullptr;
  AudioClip* damBayGauClip = nullptr;
  AudioClip* LinhLongClip = nullptr;
  AudioClip* LongRoiClip = nullptr;

  Ref<VongBaoVe> vongBaoVe;  // the shield ring that follows the hero

  Ref<AudioSource> AudioS;         // on this object; taken at start
  Ref<AudioSource> audioSRieng;    // rebirth, health, bombs, the ring
  Ref<AudioSource> AudioSThungGo;  // barrel break, with its own clip
  Ref<AudioSource> AudioSDM;       // diamonds, scrolls, the soldier cage
  Ref<AudioSource> AudioSCP;       // checkpoints
  Ref<AudioSource> AudioSTrapGau;  // bear trap, falling cage

  float timeToPlaySound = 0;  // game time before which the blood splashes are silent

  void Start() override;

  // Splashes and bursts at a world point.
  void ToeMau(Vec2 p);
  void ToeMauXanh(Vec2 p);
  void ToeDat(Vec2 p);
  void ToeLua(Vec2 p);
  void ToeGo(Vec2 p);
  void ToeSu(Vec2 p);
  void ToeTuyet(Vec2 p);
  void ToeThungGo(Vec2 p);
  void AnTien(Vec2 p);
  void AnDM(Vec2 p);
  void AnScroll(Vec2 p);
  void AnMau(Vec2 p);
  void HoiSinh(Vec2 p);
  void BoomNo(Vec2 p);
  void SumonBat(Vec2 p);
  // Smoke 7 units in front of a gun's muzzle at `pos`: to the left when `dir` is exactly (-1, 0),
  // to the right for every other direction (the zero vector too).
  void FireInTheGun(Vec2 pos, Vec2 dir);
  void FiG(Vec2 p);

  // Sounds only.
  void Crit();
  void BoomXi();
  void EnterCP();
  void DamBayGau();
  void DamBayLong();
  void LongRoi();

  // The shield ring: shows it for `t` seconds with its sound; PlayerDie ends it at once.
  void BV(float t);
  void PlayerDie();

 private:
  static void Burst(ParticleSystem* system, Vec2 p);
  void PlayRandom(const std::vector<AudioClip*>& pool);
  static void PlayFixed(AudioClip* clip, AudioSource* player);
  bool BloodMayPlay() const;
};

}  // namespace nr
