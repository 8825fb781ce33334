// Runs a command line through the system shell with its standard output
// read back through a pipe (standard error stays make's own).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace tarvix {
namespace make {

constexpr int kPipeNotOpened = -2;
constexpr int kPipeReadFailed = -3;

// Returns the command's exit code (128 + signal for a killed one),
// kPipeNotOpened when it could not be started, kPipeReadFailed when reading
// its output failed.
int RunCommandPipe(const std::string& command_line,
                   const std::function<void(const char*, size_t)>& on_output);

}  // namespace make
}  // namespace tarvix
