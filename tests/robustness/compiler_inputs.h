// What the compiler-input tests share: the device each compiler builds for
// and a text repeated to a counted depth.
#pragma once

#include <string>

namespace tarvix {
namespace robustness {

// The device each compiler's tests build for.
inline std::string DeviceOf(const std::string& compiler) {
  return compiler.find("pic16") != std::string::npos ? "PIC16F877A" : "PIC18F452";
}

inline std::string Repeat(const std::string& text, int count) {
  std::string result;
  result.reserve(text.size() * count);
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

}  // namespace robustness
}  // namespace tarvix
