/*
 * Runs outside programs in a test's folder and turns the text they leave into values a test can
 * compare. The link and the host build both go through RunIn, which reads the captured output back
 * with ReadText.
 */
#include "support/tool_run.h"

#include <regex>
#include <sstream>

#include "platform/platform.h"

namespace tarvix {
namespace oracle {

ToolRun RunIn(const std::string& folder, const std::vector<std::string>& argv, const std::string& output_name) {
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/" + output_name;
  options.stderr_to_stdout = true;
  const platform::ProcessResult result = platform::RunProgram(argv, 120000, options);
  ToolRun run;
  // A nonzero check on code also catches a run that was stopped or never started, since exit_code
  // is used for a normal exit alone.
  run.code = result.outcome == platform::ProcessOutcome::Exited ? result.exit_code : -1;
  run.output = ReadText(options.stdout_path);
  return run;
}

ToolRun LinkProgram(const std::string& bin, const std::string& folder,
                    const std::vector<std::string>& objects, const std::string& device,
                    const std::vector<std::string>& options) {
  std::vector<std::string> argv{bin + "/lintrel_picmicro", "-ld", bin + "/lib/"};
  argv.insert(argv.end(), objects.begin(), objects.end());
  argv.insert(argv.end(), options.begin(), options.end());
  argv.insert(argv.end(), {"-t", device, "-d", folder + "/", "-p", "main"});
  return RunIn(folder, argv);
}

std::string ReadText(const std::string& path) {
  std::string text;
  platform::ReadWholeFile(path, &text);
  return text;
}

std::map<std::string, unsigned> EquAddresses(const std::string& asm_text) {
  std::map<std::string, unsigned> addresses;
  // The name must start the line and the hex digits be upper case: "foo EQU 0x2A" gives foo -> 42.
  // Other lines are skipped, and a repeated name keeps its last address.
  static const std::regex equ(R"(^(\S+)\s+EQU\s+0x([0-9A-F]+))");
  std::istringstream lines(asm_text);
  std::smatch m;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_search(line, m, equ)) addresses[m[1]] = static_cast<unsigned>(std::stoul(m[2], nullptr, 16));
  return addresses;
}

std::vector<unsigned> HostNumbers(const std::string& folder, const std::vector<std::string>& build,
                                  std::string* error) {
  std::vector<unsigned> numbers;
  const ToolRun built = RunIn(folder, build);
  // error is written on failure only, so the caller passes it in empty.
  if (built.code != 0) {
    *error = "host build failed: " + built.output;
    return numbers;
  }
  const ToolRun ran = RunIn(folder, {folder + "/host"});
  if (ran.code != 0) *error = "host program failed: " + ran.output;
  std::istringstream words(ran.output);
  // Reading stops at the first word that is not a number: "3 7 x 9" gives 3 and 7.
  for (unsigned number; words >> number;) numbers.push_back(number);
  return numbers;
}

}  // namespace oracle
}  // namespace tarvix
