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

// A whole compiled unit, run from its entry function without our linker:
// each function's code under its id (a call names the function, a return
// goes back), every variable the code names with its size, the variables
// that must sit at an address, and the argument temporaries that share the
// storage of the callee's parameter they are marked for.
struct SGpsimUnit {
  std::map<uint32_t, InstrList> functions;
  uint32_t entry = 0;
  std::map<uint32_t, uint16_t> sizes;
  std::map<uint32_t, uint32_t> fixed;   // variable id -> data address
  std::map<uint32_t, uint32_t> shared;  // variable id -> the variable it shares
};

struct SGpsimUnitRun {
  bool ok = false;
  std::string error;
  std::string source;
  std::map<unsigned, unsigned> memory;  // the addresses asked for, after the run
};

// The gpasm source: the variables cleared, a call of the entry function,
// then every function behind its label. Variables go to the access RAM and,
// when it is full, to the banks from 0x100.
bool GpasmUnitSource(const SGpsimUnit& unit, std::string* source, std::string* error);
// Assembles in `folder`, runs `cycles` instruction cycles and reads the
// addresses.
SGpsimUnitRun RunUnitInGpsim(const std::string& folder, const SGpsimUnit& unit,
                             const std::vector<unsigned>& addresses, unsigned long cycles);

// The PIC18 source of the program; false with a reason for a record it has
// no instruction for, or for variables beyond the access RAM.
bool GpasmSource(const SGpsimProgram& program, std::string* source, std::string* error);
// Assembles in `folder` and runs the program to its end.
SGpsimRun RunInGpsim(const std::string& folder, const SGpsimProgram& program);

}  // namespace halcyra
}  // namespace tarvix
