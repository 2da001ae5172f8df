/*
 * Turns requests from gameplay code into a particle burst, a sound, or both. Most requests pair
 * Burst, which moves and restarts a shared particle system, with PlayRandom for a clip pool on
 * AudioS or PlayFixed for one clip on a named player. The two halves are independent: a missing
 * particle system does not stop the sound, nor the reverse. The only timing state is
 * timeToPlaySound, which Start sets, Crit pushes forward and the two blood splashes consult
 * through BloodMayPlay.
 */
#include "effects/EffectController.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "player/VongBaoVe.h"

namespace nr {

void EffectController::Reflect(TypeBuilder<EffectController>& t) {
  using S = EffectController;
  t.Field("MauFiteu", &S::MauFiteu)
      .Field("MauXanh", &S::MauXanh)
      .Field("DatDa", &S::DatDa)
      .Field("TienVang", &S::TienVang)
      .Field("DMparticle", &S::DMparticle)
      .Field("TiaLua", &S::TiaLua)
      .Field("ManhGo", &S::ManhGo)
      .Field("ManhSu", &S::ManhSu)
      .Field("KhoiTuyet", &S::KhoiTuyet)
      .Field("LightParticle", &S::LightParticle)
      .Field("HoiSinhParticle", &S::HoiSinhParticle)
      .Field("FiGParticle", &S::FiGParticle)
      .Field("AnMauParticle", &S::AnMauParticle)
      .Field("ManhThungGo", &S::ManhThungGo)
      .Field("BoomNoParticle", &S::BoomNoParticle)
      .Field("BulletSmoke", &S::BulletSmoke)
      .Field("MauFiteuClips", &S::MauFiteuClips)
      .Field("CritClips", &S::CritClips)
      .Field("MauXanhClips", &S::MauXanhClips)
      .Field("DatDaClips", &S::DatDaClips)
      .Field("TiaLuaClips", &S::TiaLuaClips)
      .Field("ManhGoClips", &S::ManhGoClips)
      .Field("ManhSuClips", &S::ManhSuClips)
      .Field("KhoiTuyetClips", &S::KhoiTuyetClips)
      .Field("TienVangClips", &S::TienVangClips)
      .Field("HoiSinhClip", &S::HoiSinhClip)
      .Field("AnMauClip", &S::AnMauClip)
      .Field("BVClip", &S::BVClip)
      .Field("DMClip", &S::DMClip)
      .Field("scrollClip", &S::scrollClip)
      .Field("boomNoClip", &S::boomNoClip)
      .Field("boomXiClip", &S::boomXiClip)
      .Field("enterCpClip", &S::enterCpClip)
      .Field("damBayGauClip", &S::damBayGauClip)
      .Field("LinhLongClip", &S::LinhLongClip)
      .Field("LongRoiClip", &S::LongRoiClip)
      .Field("vongBaoVe", &S::vongBaoVe)
      .Field("AudioS", &S::AudioS)
      .Field("audioSRieng", &S::audioSRieng)
      .Field("AudioSThungGo", &S::AudioSThungGo)
      .Field("AudioSDM", &S::AudioSDM)
      .Field("AudioSCP", &S::AudioSCP)
      .Field("AudioSTrapGau", &S::AudioSTrapGau)
      .Field("timeToPlaySound", &S::timeToPlaySound)
      .Method("ToeMau", &S::ToeMau)
      .Method("ToeMauXanh", &S::ToeMauXanh)
      .Method("ToeDat", &S::ToeDat)
      .Method("ToeLua", &S::ToeLua)
      .Method("ToeGo", &S::ToeGo)
      .Method("ToeSu", &S::ToeSu)
      .Method("ToeTuyet", &S::ToeTuyet)
      .Method("ToeThungGo", &S::ToeThungGo)
      .Method("AnTien", &S::AnTien)
      .Method("AnDM", &S::AnDM)
      .Method("AnScroll", &S::AnScroll)
      .Method("AnMau", &S::AnMau)
      .Method("HoiSinh", &S::HoiSinh)
      .Method("BoomNo", &S::BoomNo)
      .Method("SumonBat", &S::SumonBat)
      .Method("FiG", &S::FiG)
      .Method("Crit", &S::Crit)
      .Method("BoomXi", &S::BoomXi)
      .Method("EnterCP", &S::EnterCP)
      .Method("DamBayGau", &S::DamBayGau)
      .Method("DamBayLong", &S::DamBayLong)
      .Method("LongRoi", &S::LongRoi)
      .Method("BV", &S::BV)
      .Method("PlayerDie", &S::PlayerDie);
}

void EffectController::Start() {
  // Replaces whatever reference the content gave AudioS with the source on this object.
  AudioS = GetComponent<AudioSource>();
  // Starting at the current time leaves the blood sounds open at once, since BloodMayPlay accepts
  // equality.
  timeToPlaySound = runtime().Now();
}

// ---- helpers ----

void EffectController::Burst(ParticleSystem* system, Vec2 p) {
  if (!system) return;
  // Moved before the restart, so that the new burst begins at p and not at the place of the
  // previous request.
  system->transform().SetPosition({p.x, p.y, 0});
  system->Restart();
}

void EffectController::PlayRandom(const std::vector<AudioClip*>& pool) {
  // Leaves before the draw, so an empty pool uses up no random number.
  if (pool.empty()) return;
  // The upper bound has to be exclusive for the index to fit: with three clips, Range(0, 3) may
  // give 0, 1 or 2. The draw comes before the player check, so the random sequence advances even
  // when AudioS is unset.
  const int i = runtime().random().Range(0, static_cast<int>(pool.size()));
  AudioSource* player = AudioS.get();
  if (!player) return;
  player->clip = pool[static_cast<size_t>(i)];
  player->Play();
}

// An unset clip returns before the player is touched, so a sound already running on it is not cut
// off.
void EffectController::PlayFixed(AudioClip* clip, AudioSource* player) {
  if (!clip || !player) return;
  player->clip = clip;
  player->Play();
}

// The end of the silence is inclusive. After a Crit at 10.0 s the limit is about 10.1 s: a splash
// at 10.05 s is silent, one at 10.2 s is heard.
bool EffectController::BloodMayPlay() const { return timeToPlaySound <= runtime().Now(); }

// ---- splashes and bursts ----

void EffectController::ToeMau(Vec2 p) {
  // The burst stays outside the time check, so blood shows even while its sound is held back.
  Burst(MauFiteu.get(), p);
  if (BloodMayPlay()) PlayRandom(MauFiteuClips);
}

void EffectController::ToeMauXanh(Vec2 p) {
  Burst(MauXanh.get(), p);
  if (BloodMayPlay()) PlayRandom(MauXanhClips);
}

// The silence after a critical hit does not cover this or the other non-blood splashes; they share
// AudioS, so their sound can replace the cry.
void EffectController::ToeDat(Vec2 p) {
  Burst(DatDa.get(), p);
  PlayRandom(DatDaClips);
}

void EffectController::ToeLua(Vec2 p) {
  Burst(TiaLua.get(), p);
  PlayRandom(TiaLuaClips);
}

void EffectController::ToeGo(Vec2 p) {
  Burst(ManhGo.get(), p);
  PlayRandom(ManhGoClips);
}

void EffectController::ToeSu(Vec2 p) {
  Burst(ManhSu.get(), p);
  PlayRandom(ManhSuClips);
}

void EffectController::ToeTuyet(Vec2 p) {
  Burst(KhoiTuyet.get(), p);
  PlayRandom(KhoiTuyetClips);
}

void EffectController::ToeThungGo(Vec2 p) {
  Burst(ManhThungGo.get(), p);
  // Plays the clip the player already holds; unlike PlayFixed, nothing is assigned here, so the
  // clip must be set on the source itself.
  if (AudioSource* player = AudioSThungGo.get()) player->Play();
}

void EffectController::AnTien(Vec2 p) {
  Burst(TienVang.get(), p);
  PlayRandom(TienVangClips);
}

void EffectController::AnDM(Vec2 p) {
  Burst(DMparticle.get(), p);
  PlayFixed(DMClip, AudioSDM.get());
}

// Shares AudioSDM with AnDM and DamBayLong, so whichever sound comes last replaces the one before.
void EffectController::AnScroll(Vec2 p) {
  Burst(LightParticle.get(), p);
  PlayFixed(scrollClip, AudioSDM.get());
}

void EffectController::AnMau(Vec2 p) {
  Burst(AnMauParticle.get(), p);
  PlayFixed(AnMauClip, audioSRieng.get());
}

void EffectController::HoiSinh(Vec2 p) {
  Burst(HoiSinhParticle.get(), p);
  PlayFixed(HoiSinhClip, audioSRieng.get());
}

void EffectController::BoomNo(Vec2 p) {
  Burst(BoomNoParticle.get(), p);
  PlayFixed(boomNoClip, audioSRieng.get());
}

// Uses the same LightParticle as AnScroll, so either request cuts the other's flash short; no
// sound is played.
void EffectController::SumonBat(Vec2 p) { Burst(LightParticle.get(), p); }

void EffectController::FireInTheGun(Vec2 pos, Vec2 dir) {
  // The comparison is exact. With pos.x at 100, a dir of (-1, 0) puts the smoke at 93, while (1,
  // 0) and a slanted (-0.8, 0.6) both put it at 107.
  const Vec2 offset{dir == Vec2{-1, 0} ? -kMuzzleOffset : kMuzzleOffset, 0};
  Burst(BulletSmoke.get(), pos + offset);
}

void EffectController::FiG(Vec2) {}

// ---- sounds ----

void EffectController::Crit() {
  // The cry goes through AudioS, the player the blood splashes use, so without the silence set
  // below a ToeMau right after it would replace the cry. The silence starts even if CritClips is
  // empty and no cry is heard.
  PlayRandom(CritClips);
  timeToPlaySound = runtime().Now() + kCritSilence;
}

void EffectController::BoomXi() { PlayFixed(boomXiClip, audioSRieng.get()); }
void EffectController::EnterCP() { PlayFixed(enterCpClip, AudioSCP.get()); }
void EffectController::DamBayGau() { PlayFixed(damBayGauClip, AudioSTrapGau.get()); }
void EffectController::DamBayLong() { PlayFixed(LinhLongClip, AudioSDM.get()); }
// Shares AudioSTrapGau with DamBayGau, so the two sounds replace each other.
void EffectController::LongRoi() { PlayFixed(LongRoiClip, AudioSTrapGau.get()); }

// ---- the shield ring ----

void EffectController::BV(float t) {
  // The ring and its sound are independent: with no ring set, BVClip still plays.
  if (VongBaoVe* ring = vongBaoVe.get()) ring->BV(t);
  PlayFixed(BVClip, audioSRieng.get());
}

// Only the ring is told; a BVClip still playing on audioSRieng is not stopped here.
void EffectController::PlayerDie() {
  if (VongBaoVe* ring = vongBaoVe.get()) ring->playerDie();
}

}  // namespace nr
