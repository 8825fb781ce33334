// Runs a finished record list: lowered to PIC18 code with its variables in
// the access RAM and inputs preset, either on the host flag model or as a
// gpasm program in gpsim. Needs no linker, so code generation can be checked
// on its own.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "codegen/harness/pic18_lowering.h"
#include "model/instruction.h"

namespace tarvix {
namespace ardix {

// What a run leaves behind.
struct MachineState {
  uint8_t w = 0;
  uint8_t status = 0;  // C, DC, Z, OV, N
  std::map<uint32_t, uint8_t> ram;  // every placed variable byte by address
};

class ExecutionHarness {
 public:
  // Places every variable the records name (sized by the current scope).
  explicit ExecutionHarness(const InstrList& records);
  ExecutionHarness(const ExecutionHarness&) = delete;
  ExecutionHarness& operator=(const ExecutionHarness&) = delete;

  // False (and Error() says why) when the records cannot be lowered.
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // A variable that the records do not name, placed after theirs.
  void AddVariable(uint32_t id, uint16_t bytes);
  // Where a variable lives, when it is not to sit in the access RAM: outside
  // the access bank (its bank selected before each access) or at a chosen
  // address such as a special function register. Before the constructor
  // would place it, so these take the records again.
  ExecutionHarness(const InstrList& records, const std::map<uint32_t, uint32_t>& fixed_addresses,
                   const std::vector<uint32_t>& banked);
  // A subroutine that CALL records of the code name by `function_id`; its
  // list ends in RETURN. A list that itself ends in RETURN runs as a
  // subroutine of the harness.
  void AddSubroutine(uint32_t function_id, const InstrList& body);
  // Input values, little-endian over the variable's bytes.
  void Preset(uint32_t id, uint64_t value);
  void PresetW(uint8_t w) { w_ = w; }
  void PresetStatus(uint8_t status) { status_ = status; }

  // The gpasm program: presets, the code, then a loop that clears the
  // watchdog.
  std::string AssemblySource() const;
  const std::vector<PicInstr>& Code() const { return code_; }

  bool RunOnHost(MachineState* state, std::string* error) const;
  // Assembles in `folder` and runs gpsim on the PIC18F452.
  bool RunOnGpsim(const std::string& folder, MachineState* state, std::string* error) const;

  // The data address of a placed variable's first byte.
  bool AddressOf(uint32_t id, uint32_t* address) const { return layout_.Address(id, 0, address); }
  // A variable's value after a run (its placed bytes, little-endian).
  uint64_t Value(const MachineState& state, uint32_t id) const;

 private:
  bool Lower();
  bool LowerAll();

  InstrList records_;
  std::vector<std::pair<uint32_t, InstrList>> subroutines_;
  DataLayout layout_;
  std::vector<PicInstr> code_;
  std::map<uint32_t, uint64_t> presets_;
  uint8_t w_ = 0;
  uint8_t status_ = 0;
  std::string error_;
  // The error came from lowering, not placement: a subroutine added later
  // (the body of a routine the code calls) may mend it.
  bool lowering_error_ = false;
};

}  // namespace ardix
}  // namespace tarvix
