// The server's log file: one line per report, written from any thread.
#pragma once

#include <string>

namespace tarvix {
namespace buildserver {

// Appends "error: " + the texts as one line.
void LogError(const std::string& text, const std::string& second = std::string(),
              const std::string& third = std::string());
// Appends the texts as one line.
void LogLine(const std::string& text, const std::string& second = std::string(),
             const std::string& third = std::string());
// Empties the log (at the start of a service run).
void EmptyLog();
// The log's path: the program's path with the extension ".log".
std::string LogFilePath();
// Local time as "%Y-%m-%d %H:%M:%S".
std::string FormatTimestamp();

}  // namespace buildserver
}  // namespace tarvix
