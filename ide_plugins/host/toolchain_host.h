// Stands in for the IDE toward one tool-chain plug-in: binds its tool*
// exports by name (an optional export that is absent is not offered), owns
// the objects it passes, makes the project's folder current during each
// call, and runs the commands it gets back as the IDE would: macros
// replaced, " && " steps run while they succeed, each split into an
// argument vector and run without a shell under a time limit.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "tool_exports.h"

namespace plughost {

struct ToolProject {
  std::string project_file;        // full path of the project file
  std::string configuration_file;  // full path of the configuration file
  std::string configuration;       // the configuration's name
  std::string target;              // the project's target ("PIC18F452")
};

struct ToolCommand {
  bool made = false;
  std::string command;
  std::string aux;
  std::string message;
  std::vector<std::string> outputs;
  std::vector<std::string> dependencies;
  int time_limit = -1;  // seconds, as the plug-in left it; <= 0 without limit
};

struct ToolRunResult {
  bool ok = false;
  size_t steps_run = 0;
  tarvix::platform::ProcessResult last;  // the last step that ran
  std::string error;
};

class ToolchainHost {
 public:
  bool Load(const std::string& library_path, std::string* error);
  bool Offers(const std::string& export_name) const;
  const std::string& folder() const { return folder_; }  // the plug-in's folder, ending in '/'

  std::string ToolName();
  int ActionCount();
  std::string ActionName(int action);
  // toolGetToolCmdLine with the project's sources (or the previous action's
  // outputs) as inputs; `time_limit` starts at the host's default.
  ToolCommand CommandFor(int action, const ToolProject& project, const std::vector<std::string>& inputs,
                         int default_time_limit);
  // toolGetOutputFiles: what the action makes of `files`.
  std::vector<std::string> OutputFiles(int action, const ToolProject& project, const std::vector<std::string>& files);
  // toolGenMakeAttr: the make options, or false when the tool-chain has none.
  bool MakeOptions(const ToolProject& project, std::string* options);
  // toolGenMake into a makefile (written through a temporary name).
  bool GenerateMakefile(const ToolProject& project, const std::vector<std::string>& sources,
                        const std::string& makefile, std::string* message);

  std::string ExpandMacros(const std::string& text, const ToolProject& project) const;
  ToolRunResult Run(const std::string& command, const ToolProject& project, int time_limit_seconds) const;

 private:
  template <typename F>
  F Bind(const char* name) const {
    return library_.Function<F>(name);
  }

  tarvix::platform::SharedLibrary library_;
  std::string folder_;
};

// Makes a folder current for the scope's duration (build commands name
// their files relative to the project's folder).
class CurrentFolderScope {
 public:
  explicit CurrentFolderScope(const std::string& folder);
  ~CurrentFolderScope();
  CurrentFolderScope(const CurrentFolderScope&) = delete;
  CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;

 private:
  std::string previous_;
};

}  // namespace plughost
