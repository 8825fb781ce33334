/*
 * Gives linker tests a known link state and small helpers to fill and inspect it. ResetLinkState
 * empties the shared tables and then builds the types and registers of one core family, so it has
 * to run before a test adds variables or functions. Words, Text and Shape turn opcodes into plain
 * values that a test can compare.
 */
#include "linker/model/linker_test_support.h"

#include <map>
#include <sstream>

#include "linker/model/function_table.h"
#include "linker/model/label_registry.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/register_file.h"
#include "linker/model/rom_map.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

struct BuiltInType {
  uint32_t id;
  uint16_t bits;
};

const BuiltInType kTypes[] = {
    {0xF0000001, 8}, {0xF0000003, 8}, {0xF0000007, 16}, {0xF0000009, 16}, {0xF000000D, 1},
    {0xF0000011, 8},
};

// Owns the registered types, which are handed out as raw pointers. They live until the next
// ResetLinkState, beyond the end of a single test.
std::vector<std::unique_ptr<CObjDataType>>& Types() {
  static std::vector<std::unique_ptr<CObjDataType>> types;
  return types;
}

std::vector<uint32_t> AllBanks(uint32_t offset, int banks) {
  std::vector<uint32_t> addresses;
  // Banks lie 128 bytes apart: offset 0x03 over four banks gives 0x03, 0x83, 0x103 and 0x183.
  for (int b = 0; b < banks; ++b) addresses.push_back(offset + 128u * b);
  return addresses;
}

void SetUpRegisters(int family) {
  CRegisterFile& file = RegisterFile();
  switch (family) {
    case kPic16:
      file.AddSfr("INDF", AllBanks(0x00, 4));
      file.AddSfr("STATUS", AllBanks(0x03, 4));
      file.AddSfr("FSR", AllBanks(0x04, 4));
      file.AddSfr("PCLATH", AllBanks(0x0A, 4));
      file.AddGpr({0x20}, 0x50);
      // One range of 16 registers that can be reached at four addresses, unlike the ranges around
      // it, which have one address each.
      file.AddGpr({0x70, 0xF0, 0x170, 0x1F0}, 0x10);
      file.AddGpr({0xA0}, 0x50);
      file.AddGpr({0x110}, 0x60);
      file.AddGpr({0x190}, 0x60);
      // Set for this family only; the others keep the 0 from the fresh settings.
      Settings().ram_bank_count = 4;
      break;
    case kPic16Ext:
      file.AddSfr("INDF0", AllBanks(0x00, 32));
      file.AddSfr("INDF1", AllBanks(0x01, 32));
      file.AddSfr("STATUS", AllBanks(0x03, 32));
      file.AddSfr("FSR0L", AllBanks(0x04, 32));
      file.AddSfr("FSR0H", AllBanks(0x05, 32));
      file.AddSfr("FSR1L", AllBanks(0x06, 32));
      file.AddSfr("FSR1H", AllBanks(0x07, 32));
      file.AddSfr("BSR", AllBanks(0x08, 32));
      file.AddSfr("PCLATH", AllBanks(0x0A, 32));
      file.AddGpr({0x20}, 0x50);
      file.AddGpr(AllBanks(0x70, 32), 0x10);
      file.AddGpr({0xA0}, 0x50);
      // Apart from the shared range at 0x70, only banks 0 and 1 get general purpose registers
      // here, though the special registers repeat in all 32.
      break;
    case kPic18:
      file.set_access_bank_limit(0x7F);
      file.AddSfr("STATUS", {0xFD8});
      file.AddSfr("FSR0L", {0xFE9});
      file.AddSfr("FSR0H", {0xFEA});
      file.AddSfr("PCLATH", {0xFFA});
      file.AddSfr("PRODL", {0xFF3});
      // One range from 0x000 to 0x5FF, with no repeated addresses.
      file.AddGpr({0x000}, 0x600);
      break;
    default:
      break;
  }
  // Comes after the switch, when the registers of the family are in place.
  file.CreateRegisterVars();
}

}  // namespace

void ResetLinkState(int family) {
  // Has to come first: assigning fresh settings later would wipe the core family and pointer size
  // set below.
  Settings() = LinkerSettings();
  SetCoreFamily(family);
  Settings().pointer_size = 2;
  ResetLabelRegistry();
  ResetVarTable();
  ResetRegisterFile();
  ResetRomMap();
  ResetIdMap();
  CObjFunctionTable& functions = FunctionTable();
  // Drops the pointers to functions of an earlier test, along with its counters and notes.
  functions = CObjFunctionTable();
  Types().clear();
  for (const BuiltInType& t : kTypes) {
    std::unique_ptr<CObjDataType> type(new CObjDataType);
    type->id = t.id;
    type->bit_size = t.bits;
    // The table gets the raw pointer before the unique_ptr moves into Types(); the move does not
    // change the object's address.
    RegisterType(type.get());
    Types().push_back(std::move(type));
  }
  // Last, since it fills the register file and the settings that were reset above.
  SetUpRegisters(family);
}

void LinkTest::TearDown() {
  functions_.clear();
  vars_.reset();
  ResetLabelRegistry();
}

CObjVar* LinkTest::AddVar(const std::string& name, uint32_t address, uint32_t type_id) {
  CObjVar* var = new CObjVar(NextVarId(), name, type_id, 1, 0xFFFFFFFF, 0);
  var->address = address;
  vars_->AddVar(var);
  return var;
}

// The bit address is stored as given, without conversion to a byte address.
CObjVar* LinkTest::AddBitVar(const std::string& name, uint32_t bit_address) {
  return AddVar(name, bit_address, kBitTypeId);
}

CObjFunction* LinkTest::AddFunction(const std::string& name, uint32_t id) {
  std::unique_ptr<CObjFunction> function(new CObjFunction);
  function->id = id;
  function->name = name;
  // Both names are the same, so FindFunctionByName finds the function on its first pass, by
  // assembler name.
  function->assembler_name = name;
  FunctionTable().RegisterFunction(function.get());
  // The fixture owns the function and the table only points to it.
  functions_.push_back(std::move(function));
  return functions_.back().get();
}

std::vector<uint16_t> Words(COPCODE& op) {
  const uint8_t* code = op.GetCode();
  // size() counts address units, which are two bytes each on the PIC16 families and one byte on
  // PIC18.
  int bytes = op.size() * BytesPerAddressUnit();
  std::vector<uint16_t> words;
  // The low byte comes first: 0x34, 0x12 becomes 0x1234. An odd byte at the end is left out.
  for (int i = 0; i + 1 < bytes; i += 2) words.push_back(static_cast<uint16_t>(code[i] | code[i + 1] << 8));
  return words;
}

std::string Text(COPCODE& op, bool listing, bool markers) {
  std::ostringstream out;
  op.WriteText(out, listing, markers);
  return out.str();
}

// Writes the list as one line in which labels have letters in order of appearance, so tests need
// not know their ids. An opcode X that aims at the first label, followed by that label, reads "X>a
// a:".
std::string Shape(COpcodeList& list) {
  std::map<uint32_t, char> letters;
  // A pass of its own, because a jump forward needs its label's letter before the label is
  // reached. A repeated id keeps its first letter.
  for (COPCODE* op : list)
    if (op->kind() == kLABEL) letters.emplace(static_cast<LABEL*>(op)->GetLabelId(), static_cast<char>('a' + letters.size()));
  auto name = [&](uint32_t id) {
    auto it = letters.find(id);
    // An id with no label in this list shows as its number.
    return it == letters.end() ? std::to_string(id) : std::string(1, it->second);
  };
  std::string shape;
  for (COPCODE* op : list) {
    if (!shape.empty()) shape += ' ';
    if (op->kind() == kLABEL) {
      shape += name(static_cast<LABEL*>(op)->GetLabelId()) + ":";
    } else if (LABEL_USER* user = AsLabelUser(op)) {
      // The target is shown by id, even when the user also carries a label name.
      shape += std::string(op->GetName()) + ">" + name(user->GetLabelId());
    } else {
      shape += op->GetName();
    }
  }
  return shape;
}

}  // namespace linker
}  // namespace tarvix
