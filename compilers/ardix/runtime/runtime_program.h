// The run-time library's sources translated in-process together with a
// test program's main, lowered with the code-generation harness and run in
// gpsim: the routines' own code, checked without the linker.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace runtime_test {

// The text of a file of the library's sources (compilers/ardix/runtime) or
// headers (compilers/ardix/include), without its preprocessor lines: the
// in-process translation reads no includes.
std::string LibraryText(const std::string& path);

// Where the placeholders of the heap functions point in a run.
struct HeapRun {
  uint16_t first = 0;
  uint16_t last = 0;
};

struct ProgramResult {
  bool ok = false;
  std::string error;
  std::map<std::string, uint64_t> values;  // the asked globals
};

// Translates `source` (the library's declarations are put ahead of it),
// lowers main with every other function of the unit as a subroutine, runs it
// in gpsim for `cycles` and reads the globals `names`. With `heap`, the
// heap functions' placeholders become its addresses. With `bank_callees`
// the variables of the functions main calls are placed outside the access
// bank, from 0x100 up.
ProgramResult RunProgram(const std::string& source, const std::vector<std::string>& names,
                         unsigned long cycles, const std::string& folder_stem,
                         const HeapRun* heap = nullptr, bool bank_callees = false);

}  // namespace runtime_test
}  // namespace ardix
}  // namespace tarvix
