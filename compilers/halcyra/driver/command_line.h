// Reading the command line into the settings of the run.
#pragma once

#include <string>
#include <vector>

namespace tarvix {
namespace halcyra {

// args[0] is the program path. Sets the settings and the echoed-options
// text, queues the usage text and the command line's messages, and returns
// the input files in command-line order.
std::vector<std::string> parse_command_line(const std::vector<std::string>& args, bool* show_usage);

}  // namespace halcyra
}  // namespace tarvix
