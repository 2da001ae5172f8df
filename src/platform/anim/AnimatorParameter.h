#pragma once
// A parameter declared by an animator controller: its name, kind and starting value.
#include <string>

namespace nr {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

const char* AnimatorParameterTypeName(AnimatorParameterType t);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  // bool parameters; triggers always start unset
};

}  // namespace nr
