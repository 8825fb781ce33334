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
};

// Set by Ctrl+C, never cleared during a run.
extern std::atomic<bool> abort_flag;

}  // namespace halcyra
}  // namespace tarvix
