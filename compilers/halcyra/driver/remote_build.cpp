/*
 * Compiles one file by running the drovex_client program and copying the object it leaves in a
 * reserved file to the caller's path. remote_build reserves the output and log names, runs the
 * client with the vector from remote_build_arguments, prints the log, and only then judges the
 * result. Host, port and echoed options come from the shared settings, the wait limit from the
 * driver environment. Both reserved files are deleted before it returns, whether the build worked
 * or not.
 */
#include "driver/remote_build.h"

#include <cstdio>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {

namespace {

const char kExchangeVersion[] = "7.40";

std::string quoted_input(const std::string& path) {
  // A path without a space, or one that already opens with a quote, comes back unchanged; a b.c
  // becomes "a b.c". This serves the echoed line only: the client gets the bare path in its own
  // argument.
  if (path.find(' ') == std::string::npos || (!path.empty() && path[0] == '"')) return path;
  return "\"" + path + "\"";
}

// The server's log: its lines are the messages of the compiler that ran
// there, shown at once as information.
void print_client_log(const std::string& path) {
  std::string text;
  // An unreadable log prints nothing and fails nothing: the exit code alone decides the build.
  if (!platform::ReadWholeFile(path, &text)) return;
  std::string line;
  for (char c : text) {
    if (c == '\t') {
      line += "    ";
    } else if (c == '\n') {
      print_info(line.c_str());
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) print_info(line.c_str());
}

}  // namespace

std::vector<std::string> remote_build_arguments(const std::string& path_to_compile,
                                                const std::string& output_file,
                                                const std::string& log_file) {
  const Settings& s = settings();
  // The order is positional, and remote_build's developer line picks elements 1 to 3 by index, so
  // a change here must be matched there.
  return {module_folder() + "drovex_client",
          kExchangeVersion,
          s.remote_host,
          std::to_string(s.remote_port),
          path_to_compile,
          output_file,
          log_file,
          s.echoed_options};
}

bool remote_build(const std::string& path_to_compile, const std::string& object_path) {
  const Settings& s = settings();
  std::string output = platform::ReserveFreeFileName(".obj", "");
  std::string log = platform::ReserveFreeFileName(".log", "");
  if (output.empty() || log.empty()) {
    // One name may have been reserved although the other was not.
    if (!output.empty()) platform::DeleteFile(output);
    if (!log.empty()) platform::DeleteFile(log);
    report_error("", "can't create the build client's output files in '",
                 platform::CurrentFolder().c_str(), "'");
    return false;
  }
  std::vector<std::string> argv = remote_build_arguments(path_to_compile, output, log);
  if (s.developer) {
    std::string line = "drovex_client " + argv[1] + " " + argv[2] + " " + argv[3] + " " +
                       quoted_input(path_to_compile) + "  " + output + " " + log + " \"" +
                       s.echoed_options + "\"";
    report_info(line.c_str());
  }
  // Buffered text goes out first, so that it can't turn up after what the client writes to the
  // same streams.
  std::fflush(stdout);
  std::fflush(stderr);
  platform::ProcessOptions options;
  options.own_process_group = true;
  platform::ProcessResult result = platform::RunProgram(argv, environment().child_wait_ms, options);
  bool ok = false;
  if (result.outcome == platform::ProcessOutcome::NotStarted) {
    report_error("", "can't start build client");
  } else {
    // Printed for a failed or timed-out client too, ahead of the error, since the log may hold the
    // reason.
    print_client_log(log);
    if (result.outcome == platform::ProcessOutcome::Exited && result.exit_code == 0) {
      if (s.developer) print_info("Creating obj file '", object_path.c_str(), "'...");
      std::string object;
      // The object is read whole before the target is touched: if the read fails, object_path
      // keeps what it had.
      if (platform::ReadWholeFile(output, &object) &&
          platform::WriteFileAtomically(platform::NormaliseSeparators(object_path), object)) {
        ok = true;
      } else {
        report_error("", "failed to create obj file '", object_path.c_str(), "'");
      }
    } else {
      report_error("", "remote build failed");
    }
  }
  platform::DeleteFile(output);
  platform::DeleteFile(log);
  return ok;
}

}  // namespace halcyra
}  // namespace tarvix
