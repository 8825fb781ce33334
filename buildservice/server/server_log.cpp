#include "server_log.h"

#include <time.h>

#include <cstdio>
#include <mutex>

#include "server_settings.h"

namespace tarvix {
namespace buildserver {

namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& KeptLogPath() {
  static std::string path;
  return path;
}

std::string LogPathLocked() {
  std::string& path = KeptLogPath();
  if (path.empty()) {
    std::string program = ProgramPath();
    if (!program.empty()) path = PathWithExtension(program, ".log");
  }
  return path;
}

// The file is opened for each line so that it can be read, moved or deleted
// while the server runs.
void AppendLine(const char* prefix, const std::string& a, const std::string& b,
                const std::string& c) {
  std::lock_guard<std::mutex> lock(LogMutex());
  std::string path = LogPathLocked();
  if (path.empty()) return;
  FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return;
  std::string line = prefix + a + b + c + "\n";
  std::fwrite(line.data(), 1, line.size(), file);
  std::fclose(file);
}

}  // namespace

void LogError(const std::string& text, const std::string& second, const std::string& third) {
  AppendLine("error: ", text, second, third);
}

void LogLine(const std::string& text, const std::string& second, const std::string& third) {
  AppendLine("", text, second, third);
}

void EmptyLog() {
  std::lock_guard<std::mutex> lock(LogMutex());
  std::string path = LogPathLocked();
  if (path.empty()) return;
  if (FILE* file = std::fopen(path.c_str(), "wb")) std::fclose(file);
}

std::string LogFilePath() {
  std::lock_guard<std::mutex> lock(LogMutex());
  return LogPathLocked();
}

std::string FormatTimestamp() {
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  char text[64];
  size_t n = strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text, n);
}

}  // namespace buildserver
}  // namespace tarvix
