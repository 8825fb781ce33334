// The server's process-wide settings and state: its folders, the values of
// Drovex_Server.ini (section Settings) and the stop flag.
#pragma once

#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tarvix {
namespace buildserver {

constexpr const char* kServerVersion = "7.44";
constexpr uint16_t kDefaultPort = 5584;
constexpr int kDefaultBuildTimeoutSeconds = 300;

struct ServerSettings {
  int max_thread = 4;
  bool logging = false;
  std::string output_folder;  // ends with '/' unless empty
  std::set<uint16_t> ports;   // empty: the default port
  // Addresses the listeners bind to. The protocol has no authentication, so
  // the server listens on loopback unless the Listen setting names others.
  std::vector<std::string> listen_addresses{"127.0.0.1"};
  // Largest packet a client may announce; a larger one ends its session.
  uint32_t max_packet = 64u * 1024u * 1024u;
  // A compiler still running after this many seconds is stopped and its job
  // answered as a failed build (BuildTimeout; 1 or more, else the default).
  int build_timeout_seconds = kDefaultBuildTimeoutSeconds;
};

// The settings the service run reads once at its start; afterwards read-only.
ServerSettings& Settings();

// Set once on SIGTERM/SIGINT; read by the builders and the event loop.
std::atomic<bool>& StopFlag();

// Full path of the running program; empty when it cannot be had.
std::string ProgramPath();
// Folder of the running program, ending with '/'; empty when unknown.
std::string ProgramFolder();
// The path with the extension of its file name (if any) replaced.
std::string PathWithExtension(const std::string& path, const std::string& extension);
// Drovex_Server.ini next to the program.
std::string ConfigFilePath();

// Profile-file reading: section and key names without regard to case. An
// integer value that does not start with a number reads as 0.
int ReadIniInt(const std::string& path, const std::string& section, const std::string& key,
               int default_value);
std::string ReadIniString(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& default_value,
                          size_t max_length = 259);

// Reads the configuration file into Settings(); logs a Ports value that does
// not parse.
void LoadSettings(const std::string& config_path);

}  // namespace buildserver
}  // namespace tarvix
