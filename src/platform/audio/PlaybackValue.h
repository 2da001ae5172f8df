#pragma once
// A value an audio source keeps up to date while it plays (isPlaying, time). The state dump shows
// it; content cannot give it, and a copy made by Instantiate starts from the default (stopped).
#include "platform/core/Reflection.h"

namespace nr {

template <class T>
struct PlaybackValue {
  T value{};
};

template <class T>
struct FieldCodec<PlaybackValue<T>> {
  static Json Write(const PlaybackValue<T>& v) { return FieldCodec<T>::Write(v.value); }
  static void Read(const Json&, PlaybackValue<T>&, FieldReadContext& ctx) {
    ctx.Problem("the audio source sets this while it plays; content cannot give it");
  }
  static void Copy(const PlaybackValue<T>&, PlaybackValue<T>&, FieldCopyContext&) {}
};

}  // namespace nr
