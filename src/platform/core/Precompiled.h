// Headers nearly every file of the project includes, precompiled once per target to save build
// time. Nothing may depend on this file: every source still includes what it uses.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>
