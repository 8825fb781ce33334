// The command lines of the outside assembler tool-chain: assembler, linker
// and hex converter in one command, the programmer and the simulator.
#pragma once

#include <string>
#include <vector>

namespace asmtool {

constexpr const char* kRegistryKey = "TarvixIDE\\Assembler Toolsuit";

std::string ReadProfileString(const char* section, const char* name, const std::string& default_value);
int ReadProfileInt(const char* section, const char* name, int default_value);

std::string GetDefaultAssembler(const char* project);
std::string GetDefaultProgrammer();
std::string GetDefaultSimulator();
std::string ProjectTarget(const char* project, size_t size = 48);

// "x.Debug.cfg" -> "Debug"; fewer than two dots in the path: "".
std::string GetConfigurationName(const std::string& configuration);
// The folder of the program a command line starts, ending in '/'; a bare
// file name gives "".
std::string GetExecutableFolder(const std::string& command);

struct AssembleCommand {
  std::string command;
  std::vector<std::string> outputs;
  std::string error_file;
};
AssembleCommand BuildAssembleCommand(const char* project, const char* configuration,
                                     const std::vector<std::string>& inputs);

}  // namespace asmtool
