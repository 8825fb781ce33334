// Whole units through the PIC18 lowering the code generators' harnesses
// share: it encodes each instruction code as the linker does, but it is no
// part of the linker, so a unit runs in gpsim with nothing of ours between
// the records and gpasm.
#include <sstream>

#include "codegen/harness/pic18_lowering.h"
#include "ir/gpsim_program.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {

namespace {

// Gives each variable its address in three passes whose order matters. Fixed variables go first,
// before others can take their place; the free ones then fill the access RAM and after it the
// banks; the sharing ones come last, as they need the address of the variable they share. A fixed
// or sharing variable without a recorded size counts as one byte.
bool Place(const SGpsimUnit& unit, ardix::DataLayout* layout, std::string* error) {
  for (const auto& fixed : unit.fixed) {
    auto size = unit.sizes.find(fixed.first);
    if (!layout->PlaceAt(fixed.first, fixed.second, size == unit.sizes.end() ? 1 : size->second)) {
      *error = "variable " + std::to_string(fixed.first) + " cannot sit at its address";
      return false;
    }
  }
  for (const auto& variable : unit.sizes) {
    if (unit.fixed.count(variable.first) || unit.shared.count(variable.first)) continue;
    if (!layout->Place(variable.first, variable.second) &&
        !layout->PlaceBanked(variable.first, variable.second)) {
      *error = "no room for variable " + std::to_string(variable.first);
      return false;
    }
  }
  for (const auto& shared : unit.shared) {
    uint32_t address = 0;
    if (!layout->Address(shared.second, 0, &address)) {
      *error = "variable " + std::to_string(shared.first) + " shares unknown variable " +
               std::to_string(shared.second);
      return false;
    }
    auto size = unit.sizes.find(shared.first);
    layout->PlaceAt(shared.first, address, size == unit.sizes.end() ? 1 : size->second);
  }
  return true;
}

void Line(std::ostringstream& out, const ardix::PicInstr& instr) {
  out << ardix::PicInstrText(instr) << "\n";
}

}  // namespace

bool GpasmUnitSource(const SGpsimUnit& unit, std::string* source, std::string* error) {
  // Without this check the call below would name a label that is never written, and the failure
  // would surface only in gpasm.
  if (!unit.functions.count(unit.entry)) {
    *error = "the unit has no entry function " + std::to_string(unit.entry);
    return false;
  }
  ardix::DataLayout layout;
  if (!Place(unit, &layout, error)) return false;
  std::ostringstream out;
  out << "  include <p18f452.inc>\n  config WDT = OFF\n  org 0\n";
  // Static storage starts at zero, as the start-up code leaves it.
  for (const ardix::DataLayout::Block& block : layout.Blocks()) {
    // The top of the PIC18's data memory holds special function registers, where a clear would
    // change the state of the hardware. A sharing variable has no storage of its own to clear.
    if (block.address >= 0xF60 || unit.shared.count(block.id)) continue;
    for (uint16_t i = 0; i < block.bytes; ++i) {
      ardix::PicInstr clear;
      clear.mnemonic = "clrf";
      clear.form = ardix::PicForm::kFile;
      clear.file = block.address + i;
      // The bank is selected anew for each byte, as a block may cross into the next one: bytes at
      // 0x1FF and 0x200 get movlb 1 and then movlb 2.
      if (ardix::IsBankedAddress(clear.file)) {
        clear.banked = true;
        out << "  movlb " << (clear.file >> 8) << "\n";
      }
      Line(out, clear);
    }
  }
  // The functions follow in id order, so the entry need not be the first and is reached by a call.
  // Its return lands in the loop at unit_end, which keeps the processor out of the function bodies
  // below.
  out << "  call L" << unit.entry << "\nunit_end:\n  bra unit_end\n";
  for (const auto& function : unit.functions) {
    out << "L" << function.first << ":\n";
    std::vector<ardix::PicInstr> code;
    std::string why;
    if (!ardix::LowerRecords(function.second, layout, &code, &why)) {
      *error = "function " + std::to_string(function.first) + ": " + why;
      return false;
    }
    for (const ardix::PicInstr& instr : code) Line(out, instr);
    // A function whose last record is no return still goes back.
    out << "  return\n";
  }
  out << "  end\n";
  *source = out.str();
  return true;
}

// The clears and the entry call run on the same `cycles` as the unit's code, so the caller's count
// has to cover them too. Memory is read when the count is used up.
SGpsimUnitRun RunUnitInGpsim(const std::string& folder, const SGpsimUnit& unit,
                             const std::vector<unsigned>& addresses, unsigned long cycles) {
  SGpsimUnitRun run;
  if (!GpasmUnitSource(unit, &run.source, &run.error)) return run;
  oracle::ToolResult assembled = oracle::Assemble(folder, "unit", "p18f452", run.source);
  if (!assembled.ok) {
    run.error = assembled.error + "\n" + assembled.output + "\n" + run.source;
    return run;
  }
  oracle::SimulationResult simulated =
      oracle::Simulate(folder + "/unit.hex", "p18f452", cycles, addresses);
  if (!simulated.ok) {
    run.error = simulated.error;
    return run;
  }
  for (unsigned address : addresses) run.memory[address] = simulated.memory[address];
  run.ok = true;
  return run;
}

}  // namespace halcyra
}  // namespace tarvix
