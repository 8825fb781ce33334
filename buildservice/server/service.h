// The server's entry: the service run in the foreground (under a service
// manager) and the commands that install and remove its systemd unit.
#pragma once

#include <set>
#include <string>

namespace tarvix {
namespace buildserver {

int ServerMain(int argc, char** argv);

// Runs database, builders and listeners until the stop flag is set.
void RunServer(const std::set<uint16_t>& ports);

// The systemd unit text for the program at the given path.
std::string ServiceUnitText(const std::string& program_path, const std::string& user);

}  // namespace buildserver
}  // namespace tarvix
