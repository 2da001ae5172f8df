// placeholder, filled in by its owner
#include "level/MainEventsLog.h"


namespace nr {

void MainEventsLog::Pause() {}
void MainEventsLog::Resume() {}
void MainEventsLog::Setting() {}
void MainEventsLog::AudioChange() {}
void MainEventsLog::MusicOnOff() {}
void MainEventsLog::Restart() {}
void MainEventsLog::RestartNoAd2() {}
void MainEventsLog::BackToMain() {}
void MainEventsLog::BackToMainNoAds() {}
void MainEventsLog::BackToMainNoAds2() {}
void MainEventsLog::NextLevel() {}
void MainEventsLog::Finish([[maybe_unused]] int i) {}
void MainEventsLog::SaveResuil() {}
void MainEventsLog::FinishBusiness() {}
void MainEventsLog::FinishBoard() {}

}  // namespace nr
