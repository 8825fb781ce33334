/*
 * Turns a decoded target description into the registers, pins and peripherals of a core.
 * LoadTargetDescription gets the description through the library and hands it to BuildDevice,
 * which fills the register map before it adds ports, pins and named peripherals. A later step may
 * replace what an earlier one put in a slot, so the order of the calls decides which register an
 * address ends up with. Mirrored addresses share one CRegister pointer, and the instruction-set
 * kind is kept in a variable outside any core.
 */
#include "device_setup.h"

#include <cstdio>

#include "peripherals/adc10.h"
#include "peripherals/ccp.h"
#include "peripherals/eeprom.h"
#include "peripherals/timer1.h"
#include "peripherals/timer2.h"
#include "tgx/tgx_library.h"

namespace tarvix {
namespace sim {

namespace {
int g_instruction_set_kind = 0;
}

int InstructionSetKind() { return g_instruction_set_kind; }

// The core is touched only after both loading and parsing have succeeded, so a false return leaves
// it as it was.
bool LoadTargetDescription(const std::string& path, const std::string& library_folder,
                           CTargetCore& core) {
  tgx::TgxLibrary library;
  if (!library.Load(library_folder)) {
    printf("missing or corrupted %s file\n", tgx::kTgxLibraryFileName);
    fflush(stdout);
    return false;
  }
  tgx::TargetDescription description;
  std::string error;
  if (!library.ParseTgx(path, &description, &error)) {
    printf("%s\n", error.c_str());
    fflush(stdout);
    return false;
  }
  library.Unload();
  BuildDevice(description, core);
  return true;
}

void BuildDevice(const tgx::TargetDescription& d, CTargetCore& core) {
  // The description counts kinds from 1 and the simulator from 0: instructionSet 3 is stored as 2.
  if (d.instructionSet >= 1 && d.instructionSet <= 4)
    g_instruction_set_kind = static_cast<int>(d.instructionSet) - 1;
  core.MarkProgramRange(d.programMemoryStart, d.programMemoryEnd);
  core.stack().Init(d.stackDepth.present() ? static_cast<int>(d.stackDepth.value) : 0);
  if (d.accessBankSplit.present()) core.set_access_bank_boundary(d.accessBankSplit.value);
  if (g_instruction_set_kind == 0 || g_instruction_set_kind == 1)
    core.peripherals().emplace_back(
        new CEEPROM(d.eepromSize.present() ? d.eepromSize.value : 0));
  CreateSfrRegisters(d, core);
  CreateGprBlocks(d, core);
  CreatePortsAndPins(d, core);
  CreateNamedPeripherals(d, core);
}

void CreateSfrRegisters(const tgx::TargetDescription& d, CTargetCore& core) {
  CRegisterMap& map = core.map();
  for (const tgx::SfRegisterInfo& info : d.sfRegisters) {
    if (info.addresses.empty() || info.addresses[0] >= map.size()) continue;
    CRegister* reg = new CRegister(info.name, core.changed());
    map.RemoveSlot(info.addresses[0]);
    map.Put(info.addresses[0], reg);
    // Bit names are listed from bit 7 down: j = 0 names bit 7 and j = 7 names bit 0. Entries after
    // the eighth are ignored.
    for (size_t j = 0; j < info.bitNames.size() && j < 8; ++j)
      for (const std::string& name : info.bitNames[j]) reg->SetBitName(static_cast<int>(7 - j), name);
    for (size_t i = 1; i < info.addresses.size(); ++i) {
      uint32_t m = info.addresses[i];
      // An address listed twice already holds reg. Removing it there could delete reg, if that
      // slot is its only one, and Put would then store a dead pointer.
      if (m >= map.size() || map.at(m) == reg) continue;
      map.RemoveSlot(m);
      map.Put(m, reg);
    }
  }
}

void CreateGprBlocks(const tgx::TargetDescription& d, CTargetCore& core) {
  CRegisterMap& map = core.map();
  for (const tgx::GpRegisterInfo& block : d.gpRegisters) {
    // A block without a register count names no registers.
    if (block.addresses.empty() || !block.size.present()) continue;
    uint32_t home = block.addresses[0];
    uint32_t n = block.size.value;
    for (uint32_t i = 0; i < n && home + i < map.size(); ++i) {
      map.RemoveSlot(home + i);
      map.Put(home + i, new CRegister("", core.changed()));
    }
    for (size_t k = 1; k < block.addresses.size(); ++k) {
      uint32_t m = block.addresses[k];
      for (uint32_t i = 0; i < n && m + i < map.size(); ++i) {
        // The mirror takes the register at the same offset: with home 32 and mirror 160, slot 165
        // shares the register of slot 37. An offset whose home lies past the map leaves the mirror
        // slot empty.
        CRegister* r = home + i < map.size() ? map.at(home + i) : nullptr;
        if (map.at(m + i) == r) continue;
        map.RemoveSlot(m + i);
        if (r) map.Put(m + i, r);
      }
    }
  }
}

void CreatePortsAndPins(const tgx::TargetDescription& d, CTargetCore& core) {
  static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "L"};
  for (const tgx::Port& port : d.ports) {
    bool known = false;
    for (const char* l : kLetters) known = known || port.name == l;
    if (!known) continue;
    std::unique_ptr<CPicPeripheral> peripheral = core.CreatePort(port.name);
    if (!peripheral) continue;
    core.peripherals().push_back(std::move(peripheral));
    for (const tgx::NameList& names : port.pinNames) {
      std::string joined;
      // The names RB0 and INT0 become "RB0|INT0", the form MatchPinName searches. An empty list
      // gives a nameless pin, which the name functions skip.
      for (size_t i = 0; i < names.size(); ++i) joined += (i ? "|" : "") + names[i];
      core.pins().Add(std::unique_ptr<CPin>(new CPin(joined)));
    }
  }
}

void CreateNamedPeripherals(const tgx::TargetDescription& d, CTargetCore& core) {
  auto& list = core.peripherals();
  for (const std::string& name : d.peripherals) {
    if (name == "ADC10Bit") list.emplace_back(new CADC10Bit());
    if (name == "TIMER1") list.emplace_back(new CTIMER1(core.RequiresTimer1Pin()));
    if (name == "TIMER2") list.emplace_back(new CTIMER2());
    if (name == "CCP1") list.emplace_back(new CCCPx(1));
    if (name == "CCP2") list.emplace_back(new CCCPx(2));
  }
}

}  // namespace sim
}  // namespace tarvix
