// What the compiler-input tests share: the device each compiler builds for,
// a text repeated to a counted depth, and the error lines and count of a
// compiler's output.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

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

// `source` compiled as t.c by `compiler` (from `bin`) in a fresh folder
// named after `tag`; `written` is false when the source could not be put
// there.
struct CompiledInput {
  std::string folder;
  bool written = false;
  oracle::ToolRun run;
};

inline CompiledInput CompileInFreshFolder(const std::string& bin, const std::string& compiler,
                                          const std::string& tag, const std::string& source) {
  CompiledInput input;
  input.folder = oracle::FreshFolder(TARVIX_TEST_TMP, tag + "_" + compiler + "_" +
                                                          std::to_string(::getpid()));
  input.written = platform::WriteFileAtomically(input.folder + "/t.c", source);
  if (input.written)
    input.run = oracle::RunIn(input.folder, {bin + "/" + compiler, "-t", DeviceOf(compiler), "t.c"});
  return input;
}

// The error count of the closing line ("compilation failed (N error(s)"),
// -1 without one.
inline int CountedErrors(const std::string& output) {
  const std::string mark = "compilation failed (";
  const size_t at = output.find(mark);
  if (at == std::string::npos) return -1;
  return std::atoi(output.c_str() + at + mark.size());
}

inline std::vector<std::string> ErrorLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line))
    if (line.find("error: ") != std::string::npos) lines.push_back(line);
  return lines;
}

}  // namespace robustness
}  // namespace tarvix
