// The build-mode command line.
#pragma once

#include <string>
#include <vector>

#include "include_scan.h"
#include "job_pool.h"

namespace tarvix {
namespace make {

struct MakeSettings {
  bool forced = false;        // -a
  bool combine = false;       // -c
  bool prefix_lines = false;  // -n
  bool verbose = false;       // -v, accepted without effect
  std::string makefile = "Makefile";
  std::vector<std::string> targets;
};

enum class OptionsOutcome { Build, Usage };

// Reads the arguments after the program name. Warnings go to standard error;
// definitions and include folders go to the scan, -j to the pool.
OptionsOutcome ReadOptions(const std::vector<std::string>& args, MakeSettings& settings,
                           ScanContext& scan, SJobPool& pool);

}  // namespace make
}  // namespace tarvix
