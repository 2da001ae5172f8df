// Entry point of the benchmark executable; the benchmarks register themselves from their own files.
#include <benchmark/benchmark.h>

#include "platform/render/SdlMemory.h"

int main(int argc, char** argv) {
  nr::UseLargePagesForSdl();  // as the game does
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
