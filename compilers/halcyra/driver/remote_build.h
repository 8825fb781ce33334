// Having one file compiled by a build server through drovex_client.
#pragma once

#include <string>
#include <vector>

namespace tarvix {
namespace halcyra {

// The client's argument vector (argv[0] is the client's path).
std::vector<std::string> remote_build_arguments(const std::string& path_to_compile,
                                                const std::string& output_file,
                                                const std::string& log_file);

// Runs the client for the file and, when it succeeds, writes the object it
// returns to object_path. The client gets output and log names of this job
// alone, removed afterwards, so that files built at the same time never
// share them. True when the object was written.
bool remote_build(const std::string& path_to_compile, const std::string& object_path);

}  // namespace halcyra
}  // namespace tarvix
