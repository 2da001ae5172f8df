#pragma once
// A structural check of PNG bytes before they reach the decoder: signature, chunk lengths and
// checksums, IHDR first with a sane size, IDAT present, IEND last. A damaged file is then reported
// with a precise reason (and the decoder never prints its own complaints).
#include <cstddef>
#include <cstdint>
#include <string>

namespace nr {

bool IsPngSignature(const uint8_t* data, size_t size);
// True when the bytes look like a whole PNG; otherwise false with `problem` set to one line.
bool CheckPng(const uint8_t* data, size_t size, std::string& problem);

}  // namespace nr
