// Starts a command's argument vector with its standard output read back
// through a pipe (standard error stays make's own).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tarvix {
namespace make {

constexpr int kPipeFailed = -2;

// Returns the command's exit code (128 + signal for a killed one), or
// kPipeFailed when it could not be started or reading its output failed.
int RunCommandPipe(const std::vector<std::string>& argv,
                   const std::function<void(const char*, size_t)>& on_output);

}  // namespace make
}  // namespace tarvix
