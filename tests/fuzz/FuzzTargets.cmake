# Every fuzz target: its name (the corpus folder tests/fuzz/corpus/<name>), source and libraries.
# Included with NR_FUZZ_MAKE set to the function that builds one target: nr_fuzz_target (the fuzz
# build: fuzz_<name> with libFuzzer) or nr_fuzz_replay (the normal build: replay_<name>, which
# feeds the checked-in corpus to the same entry point as a regression test).
set(NR_FUZZ_TARGETS
  "tmx|TmxMapFuzz.cpp|nr_tiled"
  "prefs|PrefsFuzz.cpp|nr_store"
  "scene_json|SceneJsonFuzz.cpp|nr_core,nr_store"
  "input_script|InputScriptFuzz.cpp|nr_input"
  "animator|AnimatorFuzz.cpp|nr_anim,nr_store"
  "prefab|PrefabFuzz.cpp|nr_core,nr_store"
  "leaderboard_answer|LeaderboardAnswerFuzz.cpp|nr_services"
  "board_request|BoardRequestFuzz.cpp|nr_board_core")
foreach(entry IN LISTS NR_FUZZ_TARGETS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 fuzz_name)
  list(GET parts 1 fuzz_source)
  list(GET parts 2 fuzz_libs)
  string(REPLACE "," ";" fuzz_libs "${fuzz_libs}")
  cmake_language(CALL ${NR_FUZZ_MAKE} ${fuzz_name} ${fuzz_source} ${fuzz_libs})
endforeach()
