#include "server_settings.h"

#include <limits.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "port_list.h"
#include "server_log.h"

namespace tarvix {
namespace buildserver {

namespace {

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::string();
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Finds the value of a key in a section; false when either is missing.
bool FindIniValue(const std::string& path, const std::string& section, const std::string& key,
                  std::string* value) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  bool in_section = false;
  while (std::getline(in, line)) {
    std::string text = Trim(line);
    if (text.empty() || text[0] == ';') continue;
    if (text[0] == '[') {
      size_t close = text.find(']');
      in_section = close != std::string::npos && SameText(Trim(text.substr(1, close - 1)), section);
      continue;
    }
    if (!in_section) continue;
    size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    if (SameText(Trim(text.substr(0, equals)), key)) {
      *value = Trim(text.substr(equals + 1));
      return true;
    }
  }
  return false;
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string item = Trim(text.substr(start, comma == std::string::npos ? std::string::npos
                                                                           : comma - start));
    if (!item.empty()) items.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

}  // namespace

ServerSettings& Settings() {
  static ServerSettings settings;
  return settings;
}

std::atomic<bool>& StopFlag() {
  static std::atomic<bool> flag{false};
  return flag;
}

std::string ProgramPath() {
  char buffer[PATH_MAX + 1];
  ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
  if (n <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(n));
}

std::string ProgramFolder() {
  std::string path = ProgramPath();
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string PathWithExtension(const std::string& path, const std::string& extension) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    return path.substr(0, dot) + extension;
  return path + extension;
}

std::string ConfigFilePath() {
  std::string program = ProgramPath();
  return program.empty() ? std::string() : PathWithExtension(program, ".ini");
}

int ReadIniInt(const std::string& path, const std::string& section, const std::string& key,
               int default_value) {
  std::string value;
  if (!FindIniValue(path, section, key, &value)) return default_value;
  return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}

std::string ReadIniString(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& default_value,
                          size_t max_length) {
  std::string value;
  if (!FindIniValue(path, section, key, &value)) return default_value;
  return value.substr(0, max_length);
}

void LoadSettings(const std::string& config_path) {
  ServerSettings& settings = Settings();
  int max_thread = ReadIniInt(config_path, "Settings", "MaxThread", 4);
  settings.max_thread = max_thread >= 1 && max_thread <= 64 ? max_thread : 4;
  settings.logging = ReadIniInt(config_path, "Settings", "Logging", 0) != 0;

  std::string output = ReadIniString(config_path, "Settings", "Output", "");
  if (output.empty()) {
    settings.output_folder = ProgramFolder();
  } else {
    if (output.back() != '/' && output.back() != '\\') output += '/';
    settings.output_folder = output;
  }

  settings.ports.clear();
  std::string ports = ReadIniString(config_path, "Settings", "Ports", "");
  if (!ports.empty() && !ParsePortList(ports, &settings.ports)) {
    LogError("failed to parse port settings");
    settings.ports.clear();
  }

  std::string listen = ReadIniString(config_path, "Settings", "Listen", "127.0.0.1", 4096);
  settings.listen_addresses = SplitList(listen);
  if (settings.listen_addresses.empty()) settings.listen_addresses = {"127.0.0.1"};

  int max_packet = ReadIniInt(config_path, "Settings", "MaxPacket", 64 * 1024 * 1024);
  if (max_packet > 0) settings.max_packet = static_cast<uint32_t>(max_packet);

  int timeout = ReadIniInt(config_path, "Settings", "BuildTimeout", kDefaultBuildTimeoutSeconds);
  settings.build_timeout_seconds = timeout >= 1 ? timeout : kDefaultBuildTimeoutSeconds;
}

}  // namespace buildserver
}  // namespace tarvix
