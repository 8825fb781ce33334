#include "build_execution.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "command_line_check.h"
#include "packet/file_compression.h"
#include "platform/platform.h"
#include "server_log.h"
#include "server_settings.h"

namespace tarvix {
namespace buildserver {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The Halcyra compilers have no -o: they name the object after the source
// file (its extension replaced by ".obj") in the -obj folder.
bool IsHalcyra(const std::string& canonical_name) {
  return canonical_name.rfind("halcyra", 0) == 0;
}

// How often a builder looks at the stop flag while its compiler runs.
constexpr int kStopPollMs = 100;
// The result code of a compiler run that was stopped: a failed build (2
// would make the client's compiler try again locally).
constexpr int kStoppedBuildCode = 1;

// Waits for the compiler to end. A compiler still running at the time limit,
// or when the server is told to stop, is killed and reaped, and the text
// says why; empty when the compiler ended by itself.
std::string WaitForCompiler(platform::Process& compiler, int* code) {
  const int limit_s = Settings().build_timeout_seconds;
  const uint64_t deadline = platform::TickCount() + static_cast<uint64_t>(limit_s) * 1000u;
  for (;;) {
    if (compiler.Wait(kStopPollMs, code)) return std::string();
    if (StopFlag().load()) {
      compiler.Kill();
      return "stopped: the build server is stopping";
    }
    if (platform::TickCount() >= deadline) {
      compiler.Kill();
      return "stopped after the build time limit of " + std::to_string(limit_s) + " s";
    }
  }
}

}  // namespace

std::string HalcyraObjectName(const std::string& file_name) {
  size_t dot = file_name.rfind('.');
  return (dot == std::string::npos ? file_name : file_name.substr(0, dot)) + ".obj";
}

bool PrepareBuild(CBuildQueue::Entry& entry, std::string* compiler_name,
                  std::string* log_command) {
  entry.object_file_name = entry.file_name + ".out";
  entry.log_file_name = entry.file_name + ".log";
  std::string command_text;
  if (!packet::UnpackCommandText(entry.command_line, &command_text)) {
    LogError("Internal error: failed to uncompress incoming data");
    return false;
  }
  entry.command_line = command_text;
  CommandCheck check = CheckCommandLine(command_text);
  *compiler_name = check.compiler_name;
  *log_command = check.log_text;
  if (check.accepted) return true;
  if (Settings().logging) LogError("error parsing command line '", check.log_text, "\"");
  return false;
}

void RunBuild(CBuildQueue::Entry& entry, const std::string& log_command,
              const std::string& compiler_name) {
  // The compiler runs in the session folder, so the server's own names for
  // it must not depend on the server's working folder.
  const std::string folder = !entry.folder.empty() && entry.folder[0] == '/'
                                 ? entry.folder
                                 : platform::FullPath(entry.folder);
  const std::string source = folder + "/" + entry.file_name;
  const std::string log_file = folder + "/" + entry.log_file_name;
  const std::string canonical = CanonicalCompilerName(compiler_name);
  const bool halcyra = IsHalcyra(canonical);

  std::vector<std::string> server_arguments = {source};
  if (!halcyra) {
    server_arguments.push_back("-o");
    server_arguments.push_back(entry.object_file_name);
  }
  for (const std::string& argument : {std::string("-obj"), folder, std::string("-npp"),
                                      std::string("-log"), log_file})
    server_arguments.push_back(argument);

  if (Settings().logging) {
    std::string shown = log_command + " " + Quoted(source);
    if (!halcyra) shown += " -o " + Quoted(entry.object_file_name);
    shown += " -obj " + Quoted(folder) + " -npp -log " + Quoted(log_file);
    LogLine("\n", shown, "\n");
  }

  const std::string program_folder = ProgramFolder();
  std::error_code ec;
  if (program_folder.empty() || !std::filesystem::is_directory(program_folder, ec)) {
    LogError("failed to set current directory to ", program_folder);
    return;
  }
  const std::string compiler_path = program_folder + canonical;
  if (!platform::FileExists(compiler_path)) {
    LogError("executable file '", compiler_name, "' does not exist");
    return;
  }

  std::vector<std::string> argv = CommandArguments(entry.command_line);
  argv[0] = compiler_path;
  argv.insert(argv.end(), server_arguments.begin(), server_arguments.end());
  platform::ProcessOptions options;
  // Every name the client's options give is then a name inside the session
  // folder: the compiler is found by its full path, not through the folder.
  options.working_folder = folder;
  options.stdout_path = "/dev/null";
  options.stderr_to_stdout = true;
  platform::Process compiler;
  std::string error;
  if (!compiler.Start(argv, options, &error)) {
    entry.result_code = -1;
    entry.result = false;
    LogLine("command interpreter returned -1, errno=", error);
    return;
  }
  int code = 0;
  const std::string stopped = WaitForCompiler(compiler, &code);
  if (!stopped.empty()) {
    // Answered as a failed build, with the reason where the client sees it.
    const std::string text = "compiler '" + compiler_name + "' " + stopped;
    LogError(text);
    std::ofstream(log_file, std::ios::binary | std::ios::app) << "error: " << text << "\n";
    code = kStoppedBuildCode;
  }
  entry.result_code = code;
  entry.result = true;

  if (halcyra && code == 0) {
    std::filesystem::rename(folder + "/" + HalcyraObjectName(entry.file_name),
                            folder + "/" + entry.object_file_name, ec);
  }
}

}  // namespace buildserver
}  // namespace tarvix
