#include "build_execution.h"

#include <filesystem>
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
  const std::string source = entry.folder + "/" + entry.file_name;
  const std::string log_file = entry.folder + "/" + entry.log_file_name;
  const std::string canonical = CanonicalCompilerName(compiler_name);
  const bool halcyra = IsHalcyra(canonical);

  std::vector<std::string> server_arguments = {source};
  if (!halcyra) {
    server_arguments.push_back("-o");
    server_arguments.push_back(entry.object_file_name);
  }
  for (const std::string& argument : {std::string("-obj"), entry.folder, std::string("-npp"),
                                      std::string("-log"), log_file})
    server_arguments.push_back(argument);

  if (Settings().logging) {
    std::string shown = log_command + " " + Quoted(source);
    if (!halcyra) shown += " -o " + Quoted(entry.object_file_name);
    shown += " -obj " + Quoted(entry.folder) + " -npp -log " + Quoted(log_file);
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
  options.working_folder = program_folder;
  options.stdout_path = "/dev/null";
  options.stderr_to_stdout = true;
  platform::ProcessResult run = platform::RunProgram(argv, -1, options);
  if (run.outcome != platform::ProcessOutcome::Exited) {
    entry.result_code = -1;
    entry.result = false;
    LogLine("command interpreter returned -1, errno=", run.error);
    return;
  }
  entry.result_code = run.exit_code;
  entry.result = true;

  if (halcyra && run.exit_code == 0) {
    std::filesystem::rename(entry.folder + "/" + HalcyraObjectName(entry.file_name),
                            entry.folder + "/" + entry.object_file_name, ec);
  }
}

}  // namespace buildserver
}  // namespace tarvix
