// Preparing and running the compiler of one job in its session folder.
#pragma once

#include <string>

#include "build_queue.h"

namespace tarvix {
namespace buildserver {

// Names the job's object and log files, unpacks the uploaded command text
// and checks it. False (reason logged) when the job must not run.
bool PrepareBuild(CBuildQueue::Entry& entry, std::string* compiler_name,
                  std::string* log_command);

// Runs the checked command with the server's own arguments (source, object
// and log file in the session folder), in the session folder, with an
// argument vector; sets result and result code. A compiler past the time
// limit (BuildTimeout) or running when the server stops is killed, and the
// job is a failed build whose log says why.
void RunBuild(CBuildQueue::Entry& entry, const std::string& log_command,
              const std::string& compiler_name);

// The object file a Halcyra compiler writes for a source file.
std::string HalcyraObjectName(const std::string& file_name);

}  // namespace buildserver
}  // namespace tarvix
