// The job of one input file and the abort flag of the run.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace tarvix {
namespace halcyra {

struct In {
  std::string input_path;       // the command-line argument unchanged
  std::string path_to_compile;  // set by preprocessing: the .pp file or the input
  bool preprocess_failed = false;  // the file then fails, whatever its compile gives
  uint32_t first_object_id = 0;    // where the file's ids start; 0: the process counter
  // The process ends once this file is compiled: its scopes are left to the
  // exit instead of being freed one by one (see leave_scopes_to_exit).
  bool scopes_left_to_exit = false;
};

// Set by Ctrl+C, never cleared during a run.
extern std::atomic<bool> abort_flag;

// Thrown where a long compile looks at the abort flag, so that a stopped
// run leaves its current file at once instead of at the next function or
// file; compile_file takes it and reports nothing. Not a std::exception:
// the handlers that turn those into internal errors let it pass.
struct compile_aborted {};

// Cheap enough for every statement, unit and optimiser pass.
inline void leave_if_aborted() {
  if (abort_flag.load(std::memory_order_relaxed)) throw compile_aborted();
}

}  // namespace halcyra
}  // namespace tarvix
