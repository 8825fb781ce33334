#include "command_pipe.h"

#include "platform/platform.h"

namespace tarvix {
namespace make {

int RunCommandPipe(const std::vector<std::string>& argv,
                   const std::function<void(const char*, size_t)>& on_output) {
  // The output is copied in pieces of 127 bytes, as the job output prefixes
  // expect.
  platform::ProcessResult r = platform::RunProgramWithOutput(argv, on_output, {}, 127);
  return r.outcome == platform::ProcessOutcome::Exited ? r.exit_code : kPipeFailed;
}

}  // namespace make
}  // namespace tarvix
