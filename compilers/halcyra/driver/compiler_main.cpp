#include "driver/compiler_main.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

#include "codegen/unit_generator.h"
#include "object/object_writer.h"
#include "driver/command_line.h"
#include "driver/compile_file.h"
#include "grammar/function/own_header_body.h"
#include "grammar/parse_unit.h"
#include "grammar/statement/kept_arm_records.h"
#include "driver/job.h"
#include "driver/print_manager.h"
#include "driver/thread_pool.h"
#include "ir/object_id.h"
#include "ir/instr_text.h"
#include "ir/statistics.h"
#include "platform/platform.h"
#include "tgx/target_description.h"
#include "tgx/tgx_buffer.h"
#include "tgx/tgx_exports.h"

namespace tarvix {
namespace halcyra {

namespace {

const char kDonationAddress[] = "https://tarvix.example.org/donate";
const unsigned kBannerColour = 2;
const unsigned kLinkColour = 11;

void write_out(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

std::string coloured(unsigned colour, const std::string& text) {
  if (!platform::IsTerminal(platform::ConsoleStream::Out)) return text;
  return platform::AnsiSequence(colour) + text + "\x1b[0m";
}

void print_banner() {
  write_out(
      coloured(kBannerColour, std::string("Halcyra Optimizing C Compiler Version 8.01 (for ") +
                                  variant().architecture + " architecture)") +
      "\n\n");
}

void donation_prompt() {
  write_out("\nSupport the developers. Click to donate " + coloured(kLinkColour, kDonationAddress) +
            " \n\n");
}

// A click on the console cannot be seen on a Linux terminal.
bool wait_for_link_click() { return platform::ConsoleClicked(); }

void countdown() {
  for (int n = 50; n >= 1; --n) {
    if (wait_for_link_click()) break;
    if (n % 10 == 0) write_out(std::to_string(n / 10) + " ");
    sleep_milliseconds(100);
  }
  write_out("\n");
}

// The target's description tells whether the device is of this compiler's
// family (an object for the other family would only be refused by the
// linker) and, for halcyra_pic16, whether it has the enhanced core. Only
// the core test needs the description: without -16x halcyra_pic16 cannot
// do without it, while the family test is skipped where it cannot be read.
void target_description_step(bool pic16) {
  Settings& s = settings();
  const bool needs_core = pic16 && !s.enhanced_core;
  platform::SharedLibrary library;
  std::string reason;
  TgxParseTgxFunction parse = nullptr;
  TgxCleanFunction clean = nullptr;
  if (library.OpenSuiteLibrary("libtgx.so", &reason)) {
    parse = library.Function<TgxParseTgxFunction>("tgxParseTgx");
    clean = library.Function<TgxCleanFunction>("tgxClean");
    if (!parse || !clean) reason = "tgxParseTgx or tgxClean not found";
  }
  if (!parse || !clean) {
    if (!needs_core) return;
    std::string folder = platform::CurrentFolder();
    report_error("", "missing or corrupted libtgx.so file (error ", reason.c_str(),
                 ", current directory '", folder.c_str(), "')");
    return;
  }
  std::string file_name;
  std::string error;
  if (!find_target_tgx(&file_name, &error) || !error.empty()) {
    if (needs_core) report_error("", error.c_str());
    return;
  }
  std::string path = module_folder() + "config/" + file_name;
  void* buffer = nullptr;
  char error_text[TGX_ERROR_TEXT_SIZE] = {0};
  if (!parse(TGX_RESERVED_ARGUMENT, path.c_str(), &buffer, error_text)) {
    if (needs_core) report_error("", error_text);
    return;
  }
  tgx::TargetDescription description;
  const bool decoded = tgx::DecodeTgxBuffer(buffer, &description);
  clean(buffer);
  if (!decoded) {
    if (needs_core)
      report_error("", "can't read the description of target '", s.target_name.c_str(), "'");
    return;
  }
  const uint32_t set = description.instructionSet;
  if (!tgx::IsOfFamily(set, pic16)) {
    report_error("", "target '", s.target_name.c_str(), "' is no device of the ",
                 pic16 ? "PIC12/16" : "PIC18", " architecture");
    return;
  }
  if (pic16 && set == tgx::PIC16_EXT) s.enhanced_core = true;
}

void queue_summary(uint64_t start) {
  const Settings& s = settings();
  std::string elapsed = format_elapsed(static_cast<uint32_t>(now_milliseconds() - start));
  const char* status = abort_flag.load() ? "aborted" : error_count.load() ? "failed" : "succeeded";
  std::string counts = std::to_string(error_count.load()) + " error(s), " +
                       std::to_string(warning_count.load()) + " warning(s))";
  bool remote = !s.remote_host.empty();
  if (!remote) {
    if (s.developer) {
      // Empty lines ride with the line after them: the queue drops a
      // text it already holds, and every empty line is the same text.
      report_info("\nStatistics:");
      report_info("max number of operands with mutexes: ",
                  std::to_string(OperandStatistics().maximum()).c_str());
      report_info("max number of operations with mutexes: ",
                  std::to_string(OperationStatistics().maximum()).c_str());
    }
    if (s.optimisation_level != 0) {
      report_info("\nOptimisation:");
      report_info("optimised out ", std::to_string(optimised_instructions.load()).c_str(),
                  " instruction(s)");
      report_info("optimised out ", std::to_string(optimised_registers.load()).c_str(),
                  " register(s)");
    }
  }
  report_info("\n", elapsed.c_str(), remote ? " s: remote compilation " : " s: compilation ",
              status, " (", counts.c_str());
}

// One phase on a pool of its own. Workers that cannot be started (their
// large stacks) end the phase with a message, not the process. A worker
// beyond the number of files would only be started and ended: with one
// file, starting and ending the idle ones took a third of the processor
// time of a small compile.
//
// A run of one file (`here`) starts no thread at all: its jobs run on this
// thread, on a stack as large as a worker's, each with messages of its own
// as a worker's are. In a process that never had a second thread, the C++
// run-time counts shared pointers and malloc takes its blocks without
// atomic operations, a tenth of a small compile's time.
void run_phase(int workers, const CMyThreadPool::JobFunction& job, std::vector<In>* jobs,
               bool here) {
  if (here && platform::RunOnOwnStack(CMyThreadPool::kDefaultStackSize, [&job, jobs] {
        for (In& one : *jobs) {
          if (abort_flag.load()) break;
          const ThreadMessagesSetAside own_messages;
          job(&one);
        }
      }))
    return;
  workers = static_cast<int>(std::min<size_t>(static_cast<size_t>(std::max(workers, 1)), jobs->size()));
  try {
    CMyThreadPool pool(workers, job);
    pool.run(jobs->data(), jobs->data() + jobs->size());
  } catch (const std::exception& e) {
    report_internal_error("", "exception: ", e.what());
  }
}

// What a Ctrl+C (SIGINT) or SIGTERM does: the compile stops where it next
// looks at the abort flag.
void stop_work() {
  report_info("aborting...");
  abort_flag = true;
  flush_thread_messages();
}

// A run of several files takes the stop signals on a thread of its own, so
// that the stop work may lock while the workers run. A run that stays on
// one thread has a handler set the abort flag, and does the stop work once
// the phase the signal came in has returned.
class StopHandling {
 public:
  explicit StopHandling(bool one_thread) {
    if (one_thread)
      latch_ = std::make_unique<platform::StopSignalLatch>(&abort_flag);
    else
      watcher_ = std::make_unique<platform::StopSignalWatcher>([](int) { stop_work(); });
  }

  void after_phase() {
    if (!latch_ || latch_->TakeSignal() == 0) return;
    const ThreadMessagesSetAside own_messages;
    stop_work();
  }

 private:
  std::unique_ptr<platform::StopSignalWatcher> watcher_;
  std::unique_ptr<platform::StopSignalLatch> latch_;
};

// Each file takes its ids from a range of its own, in the order of the
// command line, so that they do not depend on which worker compiles what
// when. The first file starts where the process counter stands, as a run
// of one file always has.
void assign_object_id_ranges(std::vector<In>* jobs) {
  if (jobs->empty()) return;
  // Well below the ids that stand for none.
  const uint64_t ceiling = 0x7FFF0000u;
  const uint64_t first = PeekObjectId();
  const uint64_t stride = first < ceiling ? (ceiling - first) / jobs->size() : 0;
  if (stride == 0) return;
  for (size_t i = 0; i < jobs->size(); ++i)
    (*jobs)[i].first_object_id = static_cast<uint32_t>(first + i * stride);
}

}  // namespace

std::string format_elapsed(uint32_t ms) {
  std::string text;
  if (ms >= 60000) {
    text = std::to_string(ms / 60000) + ":";
    ms %= 60000;
  }
  char rest[16];
  std::snprintf(rest, sizeof rest, "%u.%03u", ms / 1000, ms % 1000);
  return text + rest;
}

int compiler_main(const ProgramVariant& program, const std::vector<std::string>& args) {
  reset_settings(program);
  print_banner();

  bool show_usage = false;
  std::vector<std::string> inputs = parse_command_line(args, &show_usage);
  flush_all_messages();
  {
    // What a file's text is read with, whatever the files are.
    std::string options;
    for (const std::string& arg : args)
      if (std::find(inputs.begin(), inputs.end(), arg) == inputs.end()) options += arg + '\0';
    set_kept_arm_records_options(options);
  }

  std::vector<In> jobs;
  for (const std::string& input : inputs) jobs.push_back(In{input, std::string()});
  const bool one_thread = jobs.size() == 1;
  StopHandling stop(one_thread);

  donation_prompt();
  if (show_usage) countdown();
  target_description_step(program.pic16);
  set_own_header_folder(module_folder() + "include/");
  CTargetSpecific::SetFamily(program.pic16 ? CTargetSpecific::Family::kPic16
                                           : CTargetSpecific::Family::kPic18);

  if (settings().object_name && jobs.size() > 1) {
    // Every worker would write the one -o path.
    report_error("", "-o names one object file, but ", std::to_string(jobs.size()).c_str(),
                 " input files were given");
    // Nothing is compiled: an object under that name from an earlier run
    // would pass for this one with make.
    for (const In& job : jobs) remove_object_of_failed_file(job);
    jobs.clear();
  }

  if (!jobs.empty()) {
    // After an error on the command line (a target the map does not hold:
    // the files are compiled for the one reverted to) the run fails, and an
    // object would pass for what was asked with make.
    const bool refused = error_count.load() != 0;
    uint64_t start = now_milliseconds();
    int workers = settings().worker_count;
    run_phase(workers, preprocess_job, &jobs, one_thread);
    stop.after_phase();
    assign_object_id_ranges(&jobs);
    if (jobs.size() == 1 && scopes_left_to_exit()) jobs.front().scopes_left_to_exit = true;
    run_phase(workers, compile_file, &jobs, one_thread);
    stop.after_phase();
    // A stop takes the pool off the files it had not begun, whose objects
    // of an earlier run would pass for this one with make.
    if (refused || abort_flag.load())
      for (const In& job : jobs) remove_object_of_failed_file(job);
    if (!settings().developer) {
      for (const In& job : jobs)
        if (!job.path_to_compile.empty() && job.path_to_compile != job.input_path)
          platform::DeleteFile(job.path_to_compile);
    }
    queue_summary(start);
  }
  flush_all_messages();
  wait_for_link_click();
  // An aborted run has not built what was asked for: make must not take
  // its old objects as up to date.
  return error_count.load() != 0 || abort_flag.load() ? 1 : 0;
}

}  // namespace halcyra
}  // namespace tarvix
