/*
 * Builds one PIC18 instruction list from the records and their subroutines, then runs it on the
 * host flag model or as gpasm text in gpsim. The constructors place the variables before lowering,
 * since the lowering needs their addresses, and AddSubroutine lowers everything again. Both runs
 * start from the same layout, presets, W and STATUS and fill a MachineState in the same form, so
 * their results can be compared. An error in error_ stops either run before it starts.
 */
#include "codegen/harness/gpsim_harness.h"

#include <sstream>

#include "codegen/instr_codes.h"
#include "codegen/harness/arithmetic_routines.h"
#include "codegen/harness/pic18_flag_model.h"
#include "model/global_scope.h"
#include "model/var.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint32_t kStatusAddress = 0xFD8;
// Well past the gpsim program's own code; the watchdog is cleared in the
// final loop, so the bound only has to cover the code under test.
constexpr unsigned long kGpsimCycles = 20000;

// Labels of the harness's own frame; below the skip guards of the lowering.
constexpr uint32_t kBodyLabel = 0x7E000001;
constexpr uint32_t kEndLabel = 0x7E000002;

// Pseudo records at the end are passed over, so a RETURN followed by them still counts. An empty
// list gives false.
bool EndsInReturn(const InstrList& records) {
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (!IsPseudoCode(it->code)) return it->code == INSTR_RETURN;
  return false;
}

SInstr FrameRecord(uint32_t code, uint32_t label) {
  SInstr r;
  r.code = code;
  r.operand = label;
  return r;
}

}  // namespace

// If placement fails, nothing is lowered and lowering_error_ stays false, which marks the error as
// one that a later subroutine cannot mend.
ExecutionHarness::ExecutionHarness(const InstrList& records) : records_(records) {
  if (PlaceRecordVariables(records_, &layout_, &error_)) Lower();
}

ExecutionHarness::ExecutionHarness(const InstrList& records,
                                   const std::map<uint32_t, uint32_t>& fixed_addresses,
                                   const std::vector<uint32_t>& banked)
    : records_(records) {
  CScope* scope = CurrentScope();
  // Bits round up to whole bytes, so 9 bits take 2. An id the scope does not know, or a missing
  // scope, counts as one byte.
  auto bytes_of = [&](uint32_t id) {
    CVar* var = scope ? scope->FindVarById(id, true) : nullptr;
    return var ? uint16_t((var->GetBitSize() + 7) / 8) : uint16_t(1);
  };
  // The chosen addresses and the banked variables are settled before PlaceRecordVariables gets to
  // place the rest.
  for (const auto& fixed : fixed_addresses)
    if (!layout_.PlaceAt(fixed.first, fixed.second, bytes_of(fixed.first)))
      error_ = "a variable is placed twice";
  for (uint32_t id : banked)
    if (!layout_.PlaceBanked(id, bytes_of(id))) error_ = "the banked variables do not fit";
  if (error_.empty() && PlaceRecordVariables(records_, &layout_, &error_)) Lower();
}

// The body is stored first because lowering starts over with the whole list. Its variables need
// places before that, and they join the layout the main records already use.
void ExecutionHarness::AddSubroutine(uint32_t function_id, const InstrList& body) {
  subroutines_.emplace_back(function_id, body);
  if (lowering_error_) error_.clear();
  if (!error_.empty() || !PlaceRecordVariables(body, &layout_, &error_)) return;
  Lower();
}

bool ExecutionHarness::Lower() {
  const bool lowered = LowerAll();
  lowering_error_ = !lowered;
  return lowered;
}

// Without subroutines or a closing RETURN, the records are lowered as they stand and control runs
// off their end. Otherwise a frame is needed so that control reaches the end label without falling
// into a subroutine.
bool ExecutionHarness::LowerAll() {
  code_.clear();
  if (subroutines_.empty() && !EndsInReturn(records_))
    return LowerRecords(records_, layout_, &code_, &error_) &&
           AppendCalledRoutines(records_, &layout_, &code_, &error_);
  // call body; goto end; body: ...; the subroutines; end:
  InstrList all;
  bool body_returns = EndsInReturn(records_);
  // The call gives the final RETURN of the records an address to come back to, which is the goto
  // to the end label.
  if (body_returns) {
    all.push_back(FrameRecord(INSTR_CALL, kBodyLabel));
    all.push_back(FrameRecord(INSTR_GOTO, kEndLabel));
    all.push_back(FrameRecord(INSTR_LABEL, kBodyLabel));
  }
  all.insert(all.end(), records_.begin(), records_.end());
  // Records that do not return would otherwise run on into the first subroutine.
  if (!body_returns) all.push_back(FrameRecord(INSTR_GOTO, kEndLabel));
  for (const auto& sub : subroutines_) {
    // The function id itself serves as the label, so a CALL record that names the function finds
    // its body here.
    all.push_back(FrameRecord(INSTR_LABEL, sub.first));
    all.insert(all.end(), sub.second.begin(), sub.second.end());
  }
  all.push_back(FrameRecord(INSTR_LABEL, kEndLabel));
  return LowerRecords(all, layout_, &code_, &error_) &&
         AppendCalledRoutines(all, &layout_, &code_, &error_);
}


// Nothing is lowered again, since only the layout grows: the variable is preset before a run and
// read back after it. An earlier error is kept.
void ExecutionHarness::AddVariable(uint32_t id, uint16_t bytes) {
  if (!layout_.Place(id, bytes) && error_.empty()) error_ = "the variables do not fit";
}

// The value is only looked up when a program is built or run, so it may be set after lowering; a
// second call for the same id replaces the first.
void ExecutionHarness::Preset(uint32_t id, uint64_t value) { presets_[id] = value; }

std::string ExecutionHarness::AssemblySource() const {
  std::ostringstream out;
  out << "  org 0\n";
  // Every placed byte is written, with 0 where there is no preset, so a run does not depend on
  // what the RAM held. A two-byte preset of 0x1234 stores 0x34, then 0x12. Bytes from the ninth on
  // get 0, as the value has no bits for them.
  for (const DataLayout::Block& block : layout_.Blocks()) {
    auto preset = presets_.find(block.id);
    uint64_t value = preset == presets_.end() ? 0 : preset->second;
    for (uint16_t i = 0; i < block.bytes; ++i) {
      PicInstr load;
      load.mnemonic = "movlw";
      load.form = PicForm::kLiteral;
      load.literal = uint8_t(i < 8 ? value >> (8 * i) : 0);
      PicInstr store;
      store.mnemonic = "movwf";
      store.form = PicForm::kFile;
      store.file = block.address + i;
      if (IsBankedAddress(store.file)) {
        store.banked = true;
        // The bank is the address above its low eight bits: 0x123 selects bank 1.
        out << "  movlb 0x" << std::hex << (store.file >> 8) << std::dec << "\n";
      }
      out << PicInstrText(load) << "\n" << PicInstrText(store) << "\n";
    }
  }
  // movlw and movwf leave the flags, so STATUS is set before W.
  out << "  movlw 0x" << std::hex << unsigned(status_) << "\n  movwf 0xD8, 0\n"
      << "  movlw 0x" << unsigned(w_) << std::dec << "\n";
  for (const PicInstr& p : code_) out << PicInstrText(p) << "\n";
  out << "harness_end:\n  clrwdt\n  bra harness_end\n  end\n";
  return out.str();
}

// The state is written only after the model has finished, so a failed run leaves the caller's
// state untouched.
bool ExecutionHarness::RunOnHost(MachineState* state, std::string* error) const {
  if (!Ok()) return *error = error_, false;
  Pic18FlagModel model;
  for (const DataLayout::Block& block : layout_.Blocks()) {
    auto preset = presets_.find(block.id);
    uint64_t value = preset == presets_.end() ? 0 : preset->second;
    for (uint16_t i = 0; i < block.bytes; ++i)
      model.Poke(block.address + i, uint8_t(i < 8 ? value >> (8 * i) : 0));
  }
  model.SetStatus(status_);
  model.SetW(w_);
  if (!model.Run(code_, error)) return false;
  state->w = model.W();
  state->status = model.Status();
  state->ram.clear();
  for (const DataLayout::Block& block : layout_.Blocks())
    for (uint16_t i = 0; i < block.bytes; ++i)
      state->ram[block.address + i] = model.Peek(block.address + i);
  return true;
}

bool ExecutionHarness::RunOnGpsim(const std::string& folder, MachineState* state,
                                  std::string* error) const {
  if (!Ok()) return *error = error_, false;
  oracle::ToolResult assembled = oracle::Assemble(folder, "harness", "p18f452", AssemblySource());
  if (!assembled.ok) return *error = assembled.error + assembled.output, false;
  // STATUS takes index 0, which is why the loop that fills the RAM map starts at 1.
  std::vector<unsigned> addresses{kStatusAddress};
  for (const DataLayout::Block& block : layout_.Blocks())
    for (uint16_t i = 0; i < block.bytes; ++i) addresses.push_back(block.address + i);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/harness.hex", "p18f452", kGpsimCycles, addresses);
  if (!run.ok) return *error = run.error, false;
  state->w = uint8_t(run.w);
  // The mask keeps the five flags, bits 0 to 4. The closing clrwdt and bra change neither them nor
  // W, so it does not matter where in that loop the simulation stops.
  state->status = uint8_t(run.memory[kStatusAddress] & 0x1F);
  state->ram.clear();
  for (size_t i = 1; i < addresses.size(); ++i)
    state->ram[addresses[i]] = uint8_t(run.memory[addresses[i]]);
  return true;
}

// The result is zero-extended, so a signed one-byte variable holding -1 reads as 0xFF. An id
// without a block gives 0, and bytes past the eighth are left out.
uint64_t ExecutionHarness::Value(const MachineState& state, uint32_t id) const {
  uint64_t value = 0;
  for (const DataLayout::Block& block : layout_.Blocks()) {
    if (block.id != id) continue;
    for (uint16_t i = 0; i < block.bytes && i < 8; ++i) {
      auto it = state.ram.find(block.address + i);
      if (it != state.ram.end()) value |= uint64_t(it->second) << (8 * i);
    }
  }
  return value;
}

}  // namespace ardix
}  // namespace tarvix
