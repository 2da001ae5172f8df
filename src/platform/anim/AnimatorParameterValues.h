#pragma once
// The current values of an animator's parameters, in the order its controller declares them.
// Reflected as the animator's "parameters" field: the state dump shows every parameter by name
// (numbers for float and int, true/false for bool and trigger); content cannot set it and a copy
// made by Instantiate starts from the controller's defaults.
#include <string_view>
#include <vector>

#include "platform/core/Reflection.h"

namespace nr {

class AnimatorController;

struct AnimatorParameterValue {
  float f = 0;     // float parameters
  int i = 0;       // int parameters
  bool b = false;  // bool and trigger parameters
};

class AnimatorParameterValues {
 public:
  // Sets every parameter to its default (null: no parameters).
  void Reset(const AnimatorController* controller);
  const AnimatorController* controller() const { return controller_; }
  int Find(std::string_view name) const;  // index, or -1
  AnimatorParameterValue& operator[](int i) { return values_[static_cast<size_t>(i)]; }
  const AnimatorParameterValue& operator[](int i) const { return values_[static_cast<size_t>(i)]; }
  Json ToJson() const;

 private:
  const AnimatorController* controller_ = nullptr;
  std::vector<AnimatorParameterValue> values_;
};

template <>
struct FieldCodec<AnimatorParameterValues> {
  static Json Write(const AnimatorParameterValues& v) { return v.ToJson(); }
  static void Read(const Json&, AnimatorParameterValues&, FieldReadContext& ctx) {
    ctx.Problem("the animator sets this at run time; content cannot give it");
  }
  static void Copy(const AnimatorParameterValues&, AnimatorParameterValues&, FieldCopyContext&) {}
};

}  // namespace nr
