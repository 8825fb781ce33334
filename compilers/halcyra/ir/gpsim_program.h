// Runs a Halcyra instruction list on the PIC18 in gpsim: the records become
// gpasm source (variables in the access RAM, preset before the code), which
// gpasm assembles and gpsim runs; the variables' bytes are read back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ir/instr_list.h"

namespace tarvix {
namespace halcyra {

struct SGpsimProgram {
  // Every variable the code names, by object id, with its bytes at the
  // start; the bytes' count is the variable's size.
  std::map<uint32_t, std::vector<uint8_t>> variables;
  InstrList code;
};

struct SGpsimRun {
  bool ok = false;
  std::string error;
  std::string source;  // the gpasm source that ran
  std::map<uint32_t, std::vector<uint8_t>> variables;  // bytes at the end
  unsigned w = 0;
};

// The PIC18 source of the program; false with a reason for a record it has
// no instruction for, or for variables beyond the access RAM.
bool GpasmSource(const SGpsimProgram& program, std::string* source, std::string* error);
// Assembles in `folder` and runs the program to its end.
SGpsimRun RunInGpsim(const std::string& folder, const SGpsimProgram& program);

}  // namespace halcyra
}  // namespace tarvix
