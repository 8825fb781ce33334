#include "lintrel_oldname.h"

#include <iostream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace lintrel_oldname {

namespace platform = tarvix::platform;

int run_renamed_linker(int argc, char** argv) {
  // On every start, before any check: a script that still names the old
  // file shows this in its log instead of waiting on a message box.
  std::cerr << "Linker executable was renamed to lintrel_picmicro\n"
               "If you see this dialog this means that you still\n"
               "try to use the old linker name."
            << std::endl;
  if (argc <= 1) return 0;

  // The folder comes back relative only when the program's own path cannot
  // be had; the linker is never looked for in the current folder.
  std::string folder = platform::ProgramFolder();
  if (folder.empty() || folder[0] != '/') return kNotStartedCode;
  std::vector<std::string> linker_argv{folder + "lintrel_picmicro"};
  for (int i = 1; i < argc; ++i) linker_argv.push_back(argv[i]);

  platform::ProcessResult run = platform::RunProgram(linker_argv, -1);
  return run.outcome == platform::ProcessOutcome::Exited ? run.exit_code : kNotStartedCode;
}

}  // namespace lintrel_oldname
