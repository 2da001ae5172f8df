// placeholder, filled in by its owner
#include "level/MainEventsLog.h"


namespace nr {

void MainEventsLog::PlayerDied([[maybe_unused]] std::string s) {}
void MainEventsLog::HetMang() {}
void MainEventsLog::chuahoisinh() {}
void MainEventsLog::hoisinhroi() {}
void MainEventsLog::live3000() {}
void MainEventsLog::liveVideo() {}
void MainEventsLog::CompleteMethod([[maybe_unused]] bool completed) {}
void MainEventsLog::XemXongVideo() {}
void MainEventsLog::hoisinh() {}
void MainEventsLog::nothanks() {}
void MainEventsLog::BackToRebornBoard() {}
void MainEventsLog::ComeBackCP() {}
void MainEventsLog::FiGRelease() {}

}  // namespace nr
