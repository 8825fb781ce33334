/*
 * Carries out one compiler run: the command line fills the shared settings, the target is checked,
 * and each input goes through preprocessing, a remote or local build and the object write. Error
 * counters start at zero for each file, while failure and error_total collect the result that
 * becomes the exit code. The model is bound after the settings are filled, and once more if the
 * target itself switches on the extended core. When a file that was taken up fails in a run that
 * builds objects, whatever stands under its object name is deleted, unless that name leads to the
 * input.
 */
#include "driver/compiler_main.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/compile_file.h"
#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "driver/donation.h"
#include "driver/model_binding.h"
#include "driver/driver_environment.h"
#include "driver/object_path.h"
#include "driver/preprocessor.h"
#include "driver/target_check.h"
#include "model/global_scope.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {

namespace {

const char* const kWebAddressLine = "https://tarvix.example.org";
const char* const kAuthorshipLine = "Copyright (c) the Tarvix developers";

// Done means the client's exit code was 0. Local sends the file on to the compiler in this
// process. Failed lets the loop go on to the next input, while ClientNotStarted ends it.
enum class RemoteOutcome { Done, Failed, Local, ClientNotStarted };

// Makes both standard streams write to the -log file.
class LogRedirection {
 public:
  // With an empty path, or one that cannot be opened, the streams stay as they are and saved_out_
  // keeps -1, which tells the destructor that there is nothing to restore.
  explicit LogRedirection(const std::string& path) {
    if (path.empty()) return;
    int fd = open(platform::NormaliseSeparators(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    // Text still buffered belongs to the old target and must leave before the descriptors change.
    std::fflush(stdout);
    std::fflush(stderr);
    saved_out_ = dup(1);
    saved_err_ = dup(2);
    // Descriptors 1 and 2 now share one open file and its write position, so neither stream
    // overwrites the other's text, and fd itself is no longer needed.
    dup2(fd, 1);
    dup2(fd, 2);
    close(fd);
  }
  ~LogRedirection() {
    if (saved_out_ < 0) return;
    // The C++ and the C buffers are emptied while 1 and 2 still lead to the log; flushed later,
    // the text would land on the restored streams.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_out_, 1);
    dup2(saved_err_, 2);
    close(saved_out_);
    close(saved_err_);
  }

 private:
  int saved_out_ = -1;
  int saved_err_ = -1;
};

void PrintBanner(const BuildVariant& variant) {
  std::cout << variant.banner_start << CompilerVersionText() << variant.architecture_text << "\n"
            << kWebAddressLine << "\n"
            << kAuthorshipLine << "\n\n";
}

// A log that cannot be read prints nothing. Tabs become four spaces and carriage returns are
// dropped.
void PrintClientLog(const std::string& log) {
  std::string text;
  if (!platform::ReadWholeFile(log, &text)) return;
  std::cout << "\n";
  std::string line;
  // Runs one step past the text, so a last line without a line break is still printed, while a
  // text that ends in a break gets no extra empty line.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      if (i < text.size() || !line.empty()) std::cout << line << "\n";
      line.clear();
    } else if (text[i] == '\t') {
      line += "    ";
    } else if (text[i] != '\r') {
      line += text[i];
    }
  }
}

RemoteOutcome RemoteBuild(const std::string& pp_name, const std::string& object_path) {
  const CompilerSettings& settings = Settings();
  std::cout << "\n";
  // The client's log gets a name no user file has, and only that one is
  // removed afterwards.
  std::string log = ReserveFreeFileName(".log", "");
  if (log.empty()) log = ".log~remote";
  std::string version = CompilerVersionText();
  std::string port = std::to_string(settings.BuildServerPort);
  std::vector<std::string> argv = {CompilerFolder() + "drovex_client",
                                   version,
                                   settings.BuildServerAddress,
                                   port,
                                   pp_name,
                                   object_path,
                                   log,
                                   settings.RemoteCommandText};
  // Serves only the command line shown in dev mode. The process itself gets argv, where a name
  // with spaces is one element and needs no quotes.
  auto quoted = [](const std::string& text) {
    return text.find(' ') != std::string::npos && text[0] != '"' ? "\"" + text + "\"" : text;
  };
  std::string command = "drovex_client " + version + " " + settings.BuildServerAddress + " " +
                        port + " " + quoted(pp_name) + " " + quoted(object_path) + " " + log +
                        " \"" + settings.RemoteCommandText + "\"";
  // What was printed so far has to be out before the child starts, or its own output could come
  // first.
  std::cout.flush();
  std::cerr.flush();
  if (settings.DevMode) std::cout << command << std::endl;
  platform::ProcessResult result = platform::RunProgram(argv, Environment().child_wait_ms);
  if (result.outcome == platform::ProcessOutcome::NotStarted) {
    platform::DeleteFile(log);
    PrintError("can't start remote build client");
    return RemoteOutcome::ClientNotStarted;
  }
  // A client that outlasts the wait has no exit code; kStillRunningCode takes its place in the
  // comparisons below.
  int exit_code = result.outcome == platform::ProcessOutcome::TimedOut ? platform::kStillRunningCode
                                                                       : result.exit_code;
  PrintClientLog(log);
  platform::DeleteFile(log);
  if (exit_code == 0) return RemoteOutcome::Done;
  // Code 2 is only a warning: the run can still succeed if the local build does.
  if (exit_code == 2) {
    std::cout << "warning: remote build failed, trying local build" << std::endl;
    return RemoteOutcome::Local;
  }
  PrintError("remote build failed");
  return RemoteOutcome::Failed;
}

// The object an input of a run that refuses it would have written: one
// left from an earlier run would pass for it with make. Never the input
// itself, which an object name may lead to.
void RemoveObjectOfRefusedInput(const std::string& input, const CompilerSettings& settings) {
  // A run that only makes dependencies writes no object, so the file under that name is left
  // alone.
  if (settings.DependenciesOnly) return;
  std::string object_file = platform::NormaliseSeparators(
      ObjectFilePath(input, settings.ObjectDirectory, settings.ObjectFileName));
  if (!SameFile(object_file, input)) platform::DeleteFile(object_file);
}

// Fifty steps of 100 ms make five seconds. The digit is printed at steps 50, 40, 30, 20 and 10,
// which gives "5 4 3 2 1"; a click ends the wait at the next step.
void Countdown() {
  for (int step = 50; step > 0; --step) {
    if (PollDonationClick()) break;
    if (step % 10 == 0) std::cout << step / 10 << " " << std::flush;
    SleepMilliseconds(100);
  }
  std::cout << "\n" << std::flush;
}

}  // namespace

void PrintUsage(const BuildVariant& variant) {
  const CompilerSettings& settings = Settings();
  std::ostream& out = std::cout;
  out << "\n"
      << variant.usage_word << ": " << variant.program_name << " [options] files\n"
      << "Options:\n"
      << "  -t name         target processor (default name=" << settings.TargetName << ")\n"
      << "  -T name         configuration (.tgx) file directory\n"
      << "  -On             optimization level (default n=2)\n"
      << "    n=0           - optimization turned off\n"
      << "    n=1           - optimization turned on\n"
      << "    n=2           - global optimization turned on\n"
      << "    n=a           - aggressive optimization turned on\n"
      << "    n=p           - 32 bit long promotion turned on\n"
      << "  -Wn             warning level (default n=1)\n"
      << "    n=0           - no warnings\n"
      << "    n=1           - some warnings\n"
      << "    n=2           - all warnings\n"
      << "  -Werr           treat warnings as errors (default off)\n"
      << "  -i              debug inline code (default off)\n"
      << "  -Su             disable initialization of uninitialized static variables\n"
      << "  -d name         define 'name'\n"
      << "  -m              generate dependencies file (default off)\n";
  // Looks at the first character of the version text: "8.01" starts with '8', which is above '6',
  // so the option is listed.
  if (CompilerVersionText()[0] > '6')
    out << "  -idx n          index size in bytes (1 or 2) (default n=1)\n";
  out << "  -obj path       object file output directory\n"
      << "  -o name         specify name for generated object file\n"
      << "  -v              verbose mode turned on (default off)\n"
      << "  -I path1;path2  additional include directories\n"
      << "  -beep           issue sound at the end of compilation (default off)\n";
  if (variant.pic16)
    out << "  -16x            use PIC16 extended instructions (PIC16F193x and alike, default off)\n";
  out.flush();
}

int CompilerMain(int argc, char** argv, const BuildVariant& variant) {
  // Comes first because later steps, such as the choice of the grammar in FrontEndParser, read the
  // current variant.
  SetCurrentVariant(variant);
  InitCompilerVersion();
  uint64_t start_time = platform::TickCount();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);

  // The log is looked up before the command line is parsed, so that the banner and the warnings
  // about options reach it too. The object lives until the return, which puts the streams back.
  LogRedirection log(FindLogFile(args));
  // Standard error is unbuffered; tied to standard output, so the two keep
  // their order in one log.
  std::cerr.tie(&std::cout);

  PrintBanner(variant);
  CompilerSettings& settings = Settings();
  // The settings outlive a call, so a second run in the same process must not inherit the options
  // of the first.
  settings = CompilerSettings();
  settings.TargetName = variant.default_target;
  // Starts the command for the build server with the bare program name; with options it reads, for
  // example, "ardix++_pic18 -v -t18f452".
  settings.RemoteCommandText = PathFileName(argc > 0 ? argv[0] : variant.program_name);
  ResetDiagnosticStates();

  std::vector<std::string> inputs = ParseCommandLine(args, variant, &settings);
  BindModelToDriver();
  if (inputs.empty()) {
    PrintUsage(variant);
    PrintDonationPrompt();
    Countdown();
    return 0;
  }
  PrintDonationPrompt();
  settings.ObjectFileName = StripObjectDirectory(settings.ObjectFileName, settings.ObjectDirectory);
  std::cout << "\n";

  bool failure = false;
  int error_total = 0;
  // The files the loop has taken up; a run that stops early names the rest.
  size_t taken = 0;
  bool enhanced_target = false;
  if (!CheckTarget(settings.TargetName, settings.TgxDirectory, variant, &enhanced_target)) {
    failure = true;
    // Counts all inputs as taken, which skips the loop and keeps the list of uncompiled files from
    // being printed.
    taken = inputs.size();
    for (const std::string& input : inputs) RemoveObjectOfRefusedInput(input, settings);
  } else if (variant.pic16 && enhanced_target) {
    // The target's core counts as -16x would.
    settings.ExtendedCore = true;
    // Bound again because ExtendedCore changed after the first binding.
    BindModelToDriver();
  }
  while (taken < inputs.size()) {
    const std::string& input = inputs[taken++];
    // A name of 255 characters passes and one of 256 ends the run. It already counts as taken, so
    // only the inputs behind it are listed as not compiled.
    if (input.size() >= 256) {
      failure = true;
      std::cerr << "Error: input file name too long '" << input << "'" << std::endl;
      RemoveObjectOfRefusedInput(input, settings);
      break;
    }
    if (settings.Preprocess) std::cout << input << std::endl;
    ErrorCount = 0;
    WarningCount = 0;
    if (settings.DevMode) std::cout << "preprocessing..." << std::flush;
    std::string pp_name = input;
    // Stays true without preprocessing; pp_name then equals the input, which also keeps the
    // cleanup below from deleting the source.
    bool preprocessed = true;
    if (settings.Preprocess)
      preprocessed = RunPreprocessor(input, settings.TargetName, &pp_name, settings.DefineList);
    if (settings.DevMode) std::cout << "done" << std::endl;

    bool end_loop = false;
    if (settings.DependenciesOnly) {
      if (!preprocessed) ++error_total;
    } else {
      std::string object_path =
          ObjectFilePath(input, settings.ObjectDirectory, settings.ObjectFileName);
      std::string object_file = platform::NormaliseSeparators(object_path);
      // An object name that leads to the source (or its pp file) would
      // destroy the user's file.
      bool clash = SameFile(object_file, input) || SameFile(object_file, pp_name);
      bool written = false;
      if (!preprocessed) {
        ++error_total;
      } else if (clash) {
        PrintError("object file '" + object_path + "' would overwrite the input file");
        ++error_total;
      } else {
        // The old object goes before the build, so a run broken off halfway leaves none that looks
        // current.
        platform::DeleteFile(object_file);
        bool build_locally = true;
        if (!settings.BuildServerAddress.empty()) {
          RemoteOutcome outcome = RemoteBuild(pp_name, object_path);
          build_locally = outcome == RemoteOutcome::Local;
          written = outcome == RemoteOutcome::Done;
          if (outcome == RemoteOutcome::Failed || outcome == RemoteOutcome::ClientNotStarted) {
            ++error_total;
            failure = true;
          }
          if (outcome == RemoteOutcome::ClientNotStarted) end_loop = true;
        }
        if (build_locally) {
          // Holds the global scope of this one file. It must exist before CompileFile, where the
          // translator works in that scope, and last until the object is written from it.
          CompilationUnit unit;
          if (!CompileFile(pp_name, input)) {
            // Does not end the loop at once. For bad.c, good.c, good2.c the run still compiles
            // good.c, then stops at the failure test below and names good2.c as left.
            failure = true;
          } else {
            // CompileFile returns true even if the translator reported errors; they are counted
            // here and no object is written.
            error_total += ErrorCount;
            if (ErrorCount == 0) {
              written = unit.global_scope()->WriteObjectFile(object_file);
              if (!written) {
                failure = true;
                std::cerr << "Error: can't write object file '" << object_path << "'"
                          << std::endl;
              }
            }
            if (failure) end_loop = true;
          }
        }
      }
      // Whatever failed (preprocessing, parse, translation, the write, the
      // build client after it wrote a part), an object under this name
      // would pass for the failed file with make.
      if (!written && !clash) platform::DeleteFile(object_file);
    }
    // Also when the run stops here: no pp file of the run stays behind.
    if (pp_name != input && !settings.DevMode)
      platform::DeleteFile(platform::NormaliseSeparators(pp_name));
    if (end_loop) break;
  }
  if (taken < inputs.size()) {
    std::string left;
    for (size_t i = taken; i < inputs.size(); ++i)
      left += (left.empty() ? "'" : ", '") + inputs[i] + "'";
    std::cerr << "Error: not compiled: " << left << std::endl;
  }

  if (error_total != 0) failure = true;
  if (settings.Verbose) {
    // Adding 500 rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2. A total of 65
    // seconds prints as 1:05.
    uint64_t seconds = (platform::TickCount() - start_time + 500) / 1000;
    uint64_t minutes = seconds / 60;
    seconds %= 60;
    std::cout << "\nCompile time: " << minutes << (seconds < 10 ? ":0" : ":") << seconds << "\n";
  }
  std::cout << "\n" << (failure ? "failure" : "success") << "\n" << std::flush;
  if (settings.BeepAtEnd && !settings.DependenciesOnly) platform::Beep();
  PollDonationClick();
  return failure ? 1 : 0;
}

}  // namespace ardix
}  // namespace tarvix
