/*
 * Runs the gputils programs and gpsim as child processes and turns their printed text into values
 * a test can compare. Tool runs go through RunTool, which captures the output in a file and
 * reduces the outcome to ok or an error text. Assemble leaves a HEX file that the disassembler and
 * simulator functions take by path, so files on disk link one step to the next. The two gpsim
 * functions write a command script beside the HEX file, run it and search the log with regular
 * expressions.
 */
#include "gputils_oracle.h"

#include <cstdio>
#include <regex>
#include <sstream>

#include "platform/platform.h"

namespace tarvix {
namespace oracle {

namespace {

// Two minutes, in milliseconds; a tool still running then is reported as not finished in time.
const int kToolWaitMs = 120000;

// The capture file is named after argv[0], so that must be a bare program name found on the search
// path: gpasm run in /t writes /t/.gpasm.out. Two runs of the same tool in one folder share that
// file and must not overlap.
ToolResult RunTool(const std::vector<std::string>& argv, const std::string& folder) {
  ToolResult result;
  std::string log = folder + "/." + argv[0] + ".out";
  platform::ProcessOptions options;
  options.search_path = true;
  options.working_folder = folder;
  options.stdout_path = log;
  options.stderr_to_stdout = true;
  // A tool that reads commands from standard input meets end of file here instead of waiting at a
  // terminal.
  options.stdin_path = "/dev/null";
  platform::ProcessResult r = platform::RunProgram(argv, kToolWaitMs, options);
  // The output is read before the outcome is examined, so a failed or timed-out run still hands
  // back what it had printed.
  platform::ReadWholeFile(log, &result.output);
  platform::DeleteFile(log);
  if (r.outcome == platform::ProcessOutcome::NotStarted) {
    result.error = "cannot start " + argv[0] + ": " + r.error;
  } else if (r.outcome == platform::ProcessOutcome::TimedOut) {
    result.error = argv[0] + " did not finish in time";
  } else if (r.exit_code != 0) {
    result.error = argv[0] + " failed with exit code " + std::to_string(r.exit_code) + ":\n" +
                   result.output;
  } else {
    result.ok = true;
  }
  return result;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  // "out/a.hex" gives "out", a bare "a.hex" gives ".", and "/a.hex" keeps its slash and gives "/"
  // rather than an empty name.
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

std::string FreshFolder(const std::string& parent, const std::string& name) {
  std::string dir = parent + "/" + name;
  // rm -rf accepts a folder that does not exist yet, and mkdir -p creates missing parents as well.
  platform::RunProgram({"/bin/rm", "-rf", dir}, 30000);
  platform::RunProgram({"/bin/mkdir", "-p", dir}, 30000);
  return dir;
}

ToolResult Assemble(const std::string& folder, const std::string& stem, const std::string& device,
                    const std::string& source) {
  std::string asm_path = folder + "/" + stem + ".asm";
  if (!platform::WriteFileAtomically(asm_path, source)) {
    ToolResult r;
    r.error = "cannot write " + asm_path;
    return r;
  }
  // The file names are relative because RunTool starts gpasm inside `folder`.
  return RunTool({"gpasm", "-p", device, "-o", stem + ".hex", stem + ".asm"}, folder);
}

ToolResult Disassemble(const std::string& hex_path, const std::string& device) {
  // The tool runs in the HEX file's own folder, so a relative path must be made full first:
  // "out/a.hex" would otherwise be looked up as out/out/a.hex.
  return RunTool({"gpdasm", "-p", device, platform::FullPath(hex_path)}, FolderOf(hex_path));
}

std::map<unsigned, unsigned> DisassembledWords(const std::string& listing) {
  // Lines look like "000004:  2a20  incf    0x20, 0x1, 0x0".
  std::map<unsigned, unsigned> words;
  std::istringstream in(listing);
  std::string line;
  // Takes the address before the colon and the four-digit word after it; lines of another shape
  // are skipped. The key stays as printed and is not halved, so a PIC18 caller that wants word
  // addresses divides by two.
  static const std::regex row(R"(^\s*([0-9a-fA-F]+):\s+([0-9a-fA-F]{4})\b)");
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, row))
      words[std::stoul(m[1], nullptr, 16)] = std::stoul(m[2], nullptr, 16);
  }
  return words;
}

ToolResult DumpCoff(const std::string& coff_path) {
  return RunTool({"gpvo", platform::FullPath(coff_path)}, FolderOf(coff_path));
}

SimulationResult Simulate(const std::string& hex_path, const std::string& device,
                          unsigned long cycles, const std::vector<unsigned>& addresses,
                          const std::string& setup) {
  SimulationResult result;
  std::string folder = FolderOf(hex_path);
  std::string script_path = platform::FullPath(hex_path) + ".stc";
  std::ostringstream script;
  // The queries must follow "run", since they read the state at the cycle break. For 100 cycles
  // and address 0x20 the script is "break c 100", "run", "pc", "W", "reg(0x20)", "quit", after the
  // setup commands.
  script << setup << "break c " << cycles << "\nrun\npc\nW\n";
  for (unsigned a : addresses) {
    char buf[32];
    snprintf(buf, sizeof buf, "reg(0x%X)\n", a);
    script << buf;
  }
  script << "quit\n";
  if (!platform::WriteFileAtomically(script_path, script.str())) {
    result.error = "cannot write " + script_path;
    return result;
  }
  ToolResult run = RunTool({"gpsim", "-i", "-p", device, "-c", script_path,
                            platform::FullPath(hex_path)},
                           folder);
  platform::DeleteFile(script_path);
  // Copied before the checks below, so the log is there on failure too.
  result.log = run.output;
  if (!run.ok) {
    result.error = run.error;
    return result;
  }
  // Each answer follows a "**gpsim> " prompt, in the order asked.
  static const std::regex pc_re(R"(\bpc = 0x([0-9a-fA-F]+))");
  static const std::regex w_re(R"(\bW = 0x([0-9a-fA-F]+))");
  // Register answers come in the order asked: "name[...($20)] = $5b = 0b...".
  static const std::regex reg_re(R"(\] = \$([0-9a-fA-F]+))");
  std::smatch m;
  if (!std::regex_search(run.output, m, pc_re) ) {
    result.error = "gpsim did not stop at the cycle break:\n" + run.output;
    return result;
  }
  result.pc = std::stoul(m[1], nullptr, 16);
  if (std::regex_search(run.output, m, w_re)) result.w = std::stoul(m[1], nullptr, 16);
  std::vector<unsigned> values;
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), reg_re);
       it != std::sregex_iterator(); ++it) {
    values.push_back(std::stoul((*it)[1], nullptr, 16));
  }
  // Answers are paired with addresses by position alone, so one missing answer would shift the
  // later values onto wrong addresses. An address asked for twice counts twice here but fills one
  // map entry.
  if (values.size() != addresses.size()) {
    result.error = "gpsim answered " + std::to_string(values.size()) + " of " +
                   std::to_string(addresses.size()) + " register reads:\n" + run.output;
    return result;
  }
  for (size_t i = 0; i < addresses.size(); ++i) result.memory[addresses[i]] = values[i];
  result.ok = true;
  return result;
}

long CyclesToReach(const std::string& hex_path, const std::string& device, unsigned address) {
  // The suffix differs from the one Simulate uses, so the two scripts for one HEX file have
  // separate names.
  std::string script_path = platform::FullPath(hex_path) + ".cycles.stc";
  char script[128];
  snprintf(script, sizeof script, "break e 0x%X\nrun\ncycles\nquit\n", address);
  if (!platform::WriteFileAtomically(script_path, script)) return -1;
  ToolResult run = RunTool({"gpsim", "-i", "-p", device, "-c", script_path, platform::FullPath(hex_path)},
                           FolderOf(hex_path));
  platform::DeleteFile(script_path);
  if (!run.ok) return -1;
  // After the break the answer to "cycles" reads "N = 0x...".
  static const std::regex cycles_re(R"(\*\*gpsim> (\d+) = 0x[0-9a-fA-F]+)");
  std::smatch m;
  if (!std::regex_search(run.output, m, cycles_re)) return -1;
  return std::stol(m[1]);
}

}  // namespace oracle
}  // namespace tarvix
