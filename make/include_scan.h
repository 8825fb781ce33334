// Whether a C/C++ source or header is out of date because of what it
// includes.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "define_manager.h"

namespace tarvix {
namespace make {

struct ScanContext {
  SDefineManager defines;
  ConditionStack conditions;
  std::vector<std::string> include_dirs;  // from -i, never empty names
};

// Depth with which a target's own file is scanned.
constexpr int kScanDepth = 12;

bool ScanIncludes(ScanContext& context, const std::string& path, std::time_t time, int depth);
// Lower-cased characters after the last '.' of the last path component.
std::string FileExtension(const std::string& path);

}  // namespace make
}  // namespace tarvix
