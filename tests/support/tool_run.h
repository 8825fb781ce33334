// Running our own programs from tests: a tool in a folder, its output
// (standard output and error together) kept in a file there.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tarvix {
namespace oracle {

struct ToolRun {
  int code = -1;       // the exit code; -1 when the tool did not exit by itself
  std::string output;  // what it printed
};

// Runs argv in `folder` with at most two minutes to finish.
ToolRun RunIn(const std::string& folder, const std::vector<std::string>& argv,
              const std::string& output_name = "tool.txt");

// Links the objects in `folder` with the lintrel_picmicro of `bin` and its
// library for the device: main.hex and main.map there. `options` go to the
// linker after the objects (-v for its messages).
ToolRun LinkProgram(const std::string& bin, const std::string& folder,
                    const std::vector<std::string>& objects, const std::string& device,
                    const std::vector<std::string>& options = {});

// Builds a host program with `build` in `folder`, runs its "host" there and
// returns the numbers it prints; `error` names a step that failed.
std::vector<unsigned> HostNumbers(const std::string& folder, const std::vector<std::string>& build,
                                  std::string* error);

// A whole file as text; empty when it cannot be read.
std::string ReadText(const std::string& path);

// The EQU lines of a linker .asm file: name -> address.
std::map<std::string, unsigned> EquAddresses(const std::string& asm_text);

}  // namespace oracle
}  // namespace tarvix
