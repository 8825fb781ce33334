// lintrel_oldname: left under the linker's former name so that scripts and
// project settings that still name it keep working. It says that the linker
// was renamed and forwards its command line to lintrel_picmicro beside it.
#pragma once

namespace lintrel_oldname {

// Exit status when the linker cannot be formed or started (-100 as a byte).
constexpr int kNotStartedCode = 156;

// The whole run; the result is the exit code.
int run_renamed_linker(int argc, char** argv);

}  // namespace lintrel_oldname
