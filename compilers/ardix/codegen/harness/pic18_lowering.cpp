#include "codegen/harness/pic18_lowering.h"

#include <cstdio>
#include <set>

#include "codegen/harness/arithmetic_routines.h"
#include "codegen/instr_codes.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint32_t kAccessRamEnd = 0x60;
constexpr uint32_t kStatusAddress = 0xFD8;
constexpr uint32_t kWregAddress = 0xFE8;
// Labels of the skip guards; far above the object ids of a test unit.
constexpr uint32_t kFirstGuardLabel = 0x7F000000;

struct RegisterAddress {
  uint32_t id;
  uint32_t address;
};
const RegisterAddress kRegisterAddresses[] = {
    {kRegSTATUS, 0xFD8},   {kRegINDF0, 0xFEF},    {kRegFSR0L, 0xFE9},    {kRegPRODL, 0xFF3},
    {kRegPRODH, 0xFF4},    {kRegPOSTINC0, 0xFEE}, {kRegPOSTDEC0, 0xFED}, {kRegINDF1, 0xFE7},
    {kRegFSR1L, 0xFE1},    {kRegPOSTINC1, 0xFE6}, {kRegPOSTDEC1, 0xFE5}, {kRegINDF2, 0xFDF},
    {kRegFSR2L, 0xFD9},    {kRegPOSTINC2, 0xFDE}, {kRegPOSTDEC2, 0xFDD}, {kRegFSR0H, 0xFEA},
    {kRegFSR1H, 0xFE2},    {kRegFSR2H, 0xFDA},    {kRegPREINC0, 0xFEC},  {kRegPREINC1, 0xFE4},
    {kRegBSR, 0xFE0},      {kRegPCL, 0xFF9},      {kRegPCLATH, 0xFFA},   {kRegPCLATU, 0xFFB},
    {kRegTBLPTRU, 0xFF8},  {kRegTBLPTRH, 0xFF7},  {kRegTBLPTRL, 0xFF6},  {kRegTABLAT, 0xFF5},
};

// File-register codes: mnemonic and destination (0 none, 'W', 'F').
struct FileCode {
  uint32_t code;
  const char* mnemonic;
  char dest;
};
const FileCode kFileCodes[] = {
    {96, "movf", 'W'},    {97, "addwfc", 'W'},  {98, "addwfc", 'F'},  {99, "addwf", 'F'},
    {100, "subwf", 'F'},  {101, "comf", 'F'},   {102, "movwf", 0},    {103, "movf", 'F'},
    {104, "clrf", 0},     {105, "incf", 'F'},   {106, "decf", 'F'},   {109, "andwf", 'F'},
    {110, "iorwf", 'F'},  {111, "xorwf", 'F'},  {112, "rlcf", 'F'},   {113, "rrcf", 'F'},
    {121, "swapf", 'F'},  {122, "incfsz", 'F'}, {123, "decfsz", 'F'}, {124, "cpfseq", 0},
    {125, "cpfsgt", 0},   {126, "cpfslt", 0},   {127, "subwfb", 'F'}, {128, "subwfb", 'W'},
    {129, "tstfsz", 0},   {130, "setf", 0},     {131, "negf", 0},     {132, "infsnz", 'F'},
    {133, "infsnz", 'W'}, {134, "dcfsnz", 'F'}, {135, "dcfsnz", 'W'}, {136, "subfwb", 'F'},
    {137, "subfwb", 'W'}, {138, "rlncf", 'F'},  {139, "rlncf", 'W'},  {140, "rrncf", 'F'},
    {141, "rrncf", 'W'},  {160, "addwf", 'W'},  {161, "subwf", 'W'},  {163, "comf", 'W'},
    {164, "xorwf", 'W'},  {165, "iorwf", 'W'},  {166, "andwf", 'W'},  {167, "incf", 'W'},
    {168, "decf", 'W'},   {169, "rlcf", 'W'},   {170, "rrcf", 'W'},   {171, "incfsz", 'W'},
    {172, "decfsz", 'W'}, {173, "swapf", 'W'},  {176, "mulwf", 0},
};

// Value codes with a literal.
struct LiteralCode {
  uint32_t code;
  const char* mnemonic;
};
const LiteralCode kLiteralCodes[] = {
    {64, "movlw"}, {65, "retlw"}, {160, "addlw"}, {161, "sublw"}, {164, "xorlw"},
    {165, "iorlw"}, {166, "andlw"}, {176, "mullw"},
};

// Conditional jumps: the bit test that skips the GOTO, its STATUS bit or the
// operand's bit (-1: bit 7, -2: bit 0; the harness gives each bit variable
// a byte of its own, and the jump's target fills the record's bit field).
struct JumpCode {
  uint32_t code;
  const char* test;
  int bit;
};
const JumpCode kJumpCodes[] = {
    {INSTR_GOTO_IF_Z, "btfsc", 2},        {INSTR_GOTO_IF_NOT_Z, "btfss", 2},
    {INSTR_GOTO_IF_C, "btfsc", 0},        {INSTR_GOTO_IF_NOT_C, "btfss", 0},
    {INSTR_GOTO_IF_NEG, "btfsc", -1},     {INSTR_GOTO_IF_NOT_NEG, "btfss", -1},
    {INSTR_GOTO_IF_BIT_SET, "btfsc", -2}, {INSTR_GOTO_IF_BIT_CLEAR, "btfss", -2},
};

const char* const kBranches[] = {"bc", "bn", "bnc", "bnn", "bnov", "bnz", "bov", "bra", "bz"};

template <typename Row, size_t N>
const Row* Find(const Row (&table)[N], uint32_t code) {
  for (const Row& row : table)
    if (row.code == code) return &row;
  return nullptr;
}

PicInstr Op(const char* mnemonic, PicForm form) {
  PicInstr p;
  p.mnemonic = mnemonic;
  p.form = form;
  return p;
}

PicInstr Jump(const char* mnemonic, uint32_t label) {
  PicInstr p = Op(mnemonic, PicForm::kJump);
  p.label = label;
  return p;
}

PicInstr BitOp(const char* mnemonic, uint32_t file, uint32_t bit) {
  PicInstr p = Op(mnemonic, PicForm::kFileBit);
  p.file = file;
  p.bit = bit;
  return p;
}

std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}


// A pointer register read as a 16-bit value ("$FSR" is FSR0L): byte 1 is
// the high register right above it. Other registers have one byte.
uint32_t PointerPairByte(uint32_t id, uint32_t byte) {
  return (id == kRegFSR0L || id == kRegFSR1L || id == kRegFSR2L) && byte == 1 ? 1 : 0;
}

// The access bit: 0 for the access bank, 1 through BSR.
std::string AccessBit(const PicInstr& p) { return p.banked ? "1" : "0"; }

// Ids of the blocks that hold a routine's parameters; far above the object
// ids of a test unit.
constexpr uint32_t kParameterBlocks = 0x7B000000;

CVar* RecordVariable(uint32_t id) {
  CScope* scope = CurrentScope();
  if (scope) return scope->FindVarById(id, true);
  CGlobalScope* global = GlobalScope();
  return global ? global->FindVarById(id, true) : nullptr;
}

uint16_t VariableBytes(const CVar* var) {
  return var ? uint16_t((var->GetBitSize() + 7) / 8) : 1;
}

template <typename Visit>
bool ForEachRecordVariable(const InstrList& records, Visit visit) {
  for (const SInstr& r : records) {
    if (r.kind == kRecordRegister && !IsSpecialRegister(r.operand) && !visit(r.operand))
      return false;
    if (r.code == INSTR_MEM1_TO_MEM2 && !IsSpecialRegister(r.operand2) && !visit(r.operand2))
      return false;
  }
  return true;
}

// The variable is an argument of a call of one of the arithmetic routines.
bool IsRoutineArgument(const CVar* var) {
  CGlobalScope* global = GlobalScope();
  CFunction* f = var && var->function_id && global ? global->FindFunctionById(var->function_id)
                                                   : nullptr;
  return f && IsArithmeticRoutineName(f->name);
}

// The arguments of routine calls share the storage of the parameter they
// are bound to, as the linker places them, and a routine's "$ret" sits in
// the access RAM with them: the routines reach them without a bank.
bool PlaceRoutineArguments(const InstrList& records, DataLayout* layout, std::string* error) {
  return ForEachRecordVariable(records, [&](uint32_t id) {
    if (layout->Has(id)) return true;
    CVar* var = RecordVariable(id);
    bool argument = IsRoutineArgument(var);
    if (!argument && !(var && var->name == "$ret")) return true;
    uint16_t bytes = VariableBytes(var);
    bool placed = true;
    if (argument) {
      uint32_t block = kParameterBlocks + var->function_id * 4 + var->param_number;
      uint32_t address = 0;
      placed = layout->Place(block, bytes) && layout->Address(block, 0, &address) &&
               layout->PlaceAt(id, address, bytes);
    } else {
      placed = layout->Place(id, bytes);
    }
    if (!placed) *error = "the variables do not fit in the access RAM";
    return placed;
  });
}

// The other variables in the access RAM while it has room (some kept for
// the routines' work space when there are calls), then in the banks.
bool PlaceOtherVariables(const InstrList& records, DataLayout* layout, std::string* error) {
  bool calls = false;
  // Access RAM kept free for the work space of the called routines.
  uint32_t reserve = 0;
  std::set<uint32_t> called;
  CGlobalScope* global = GlobalScope();
  for (const SInstr& r : records) {
    if (r.code != INSTR_CALL) continue;
    calls = true;
    CFunction* f = global ? global->FindFunctionById(r.operand) : nullptr;
    if (f && called.insert(f->id).second) reserve += ArithmeticRoutineScratchBytes(f->name);
  }
  return ForEachRecordVariable(records, [&](uint32_t id) {
    if (layout->Has(id)) return true;
    CVar* var = RecordVariable(id);
    uint16_t bytes = VariableBytes(var);
    // A variable fixed at an address (such as the temporary whose bytes are
    // FSR0L and FSR0H) lives there.
    if (var && var->fixed_address != kNoFixedAddress)
      return layout->PlaceAt(id, uint32_t(var->fixed_address), bytes);
    if (!calls && layout->Place(id, bytes)) return true;
    if (calls && layout->FreeAccessBytes() >= bytes + reserve &&
        layout->Place(id, bytes))
      return true;
    // Past the access RAM, the banks (the lowering selects them).
    if (layout->PlaceBanked(id, bytes)) return true;
    *error = "the variables do not fit in the access RAM";
    return false;
  });
}

}  // namespace

bool DataLayout::Place(uint32_t id, uint16_t bytes) {
  if (Has(id)) return true;
  if (bytes == 0) bytes = 1;
  // Past the variables placed at chosen addresses.
  for (bool moved = true; moved;) {
    moved = false;
    for (const Block& b : order_) {
      if (next_ < b.address + b.bytes && b.address < next_ + bytes) {
        next_ = b.address + b.bytes;
        moved = true;
      }
    }
  }
  if (next_ + bytes > kAccessRamEnd) return false;
  Block block{id, next_, bytes};
  blocks_[id] = block;
  order_.push_back(block);
  next_ += bytes;
  return true;
}

bool DataLayout::PlaceBanked(uint32_t id, uint16_t bytes) {
  if (Has(id)) return true;
  if (bytes == 0) bytes = 1;
  // Banked variables stay within one bank, so one movlb reaches every byte.
  if ((next_banked_ & 0xFF) + bytes > 0x100) next_banked_ = (next_banked_ | 0xFF) + 1;
  if (next_banked_ + bytes > 0x600) return false;
  Block block{id, next_banked_, bytes};
  blocks_[id] = block;
  order_.push_back(block);
  next_banked_ += bytes;
  return true;
}

bool DataLayout::PlaceAt(uint32_t id, uint32_t address, uint16_t bytes) {
  if (Has(id)) return false;
  Block block{id, address, bytes == 0 ? uint16_t(1) : bytes};
  blocks_[id] = block;
  order_.push_back(block);
  return true;
}

uint32_t DataLayout::FreeAccessBytes() const {
  return next_ < kAccessRamEnd ? kAccessRamEnd - next_ : 0;
}

bool IsBankedAddress(uint32_t address) { return address >= kAccessRamEnd && address < 0xF60; }

bool DataLayout::Address(uint32_t id, uint32_t byte, uint32_t* address) const {
  if (IsSpecialRegister(id)) {
    for (const RegisterAddress& r : kRegisterAddresses)
      if (r.id == id) return *address = r.address + PointerPairByte(id, byte), true;
    return false;
  }
  auto it = blocks_.find(id);
  if (it == blocks_.end()) return false;
  *address = it->second.address + byte;
  return true;
}

bool PlaceRecordVariables(const InstrList& records, DataLayout* layout, std::string* error) {
  return PlaceRoutineArguments(records, layout, error) &&
         PlaceOtherVariables(records, layout, error);
}

bool IsPicSkip(const std::string& m) {
  return m == "btfsc" || m == "btfss" || m == "cpfseq" || m == "cpfsgt" || m == "cpfslt" ||
         m == "tstfsz" || m == "incfsz" || m == "decfsz" || m == "infsnz" || m == "dcfsnz";
}

bool LowerRecords(const InstrList& records, const DataLayout& layout,
                  std::vector<PicInstr>* code, std::string* error) {
  uint32_t next_guard = kFirstGuardLabel;
  for (const SInstr& r : records) {
    std::vector<PicInstr> out;
    auto fail = [&](const std::string& why) {
      *error = "record " + InstrCodeName(r.code) + " (" + std::to_string(r.code) + "): " + why;
      return false;
    };
    auto file_address = [&](uint32_t* address) {
      if (r.kind != kRecordRegister) return false;
      return layout.Address(r.operand, r.byte_index, address);
    };
    uint8_t literal = uint8_t(uint64_t(r.operand) >> (8 * (r.byte_index & 7)));
    if (r.byte_index >= 4) literal = 0;
    uint32_t address = 0;
    auto address_of = [&](uint32_t* where) {
      if (r.kind != kRecordRegister) return false;
      return layout.Address(r.operand, 0, where);
    };

    // The object writer refuses these codes, and the linker has no form for
    // them: a list that holds one never reaches a device.
    if (IsUnwritableCode(r.code)) return fail("is a template code, which no object file may hold");
    if (r.code == INSTR_LABEL) {
      PicInstr label;
      label.form = PicForm::kLabel;
      label.label = r.operand;
      out.push_back(label);
    } else if (IsPseudoCode(r.code)) {
      // markers of scopes, functions and optimisation produce no code
    } else if (r.code == INSTR_MEM1_TO_MEM2) {
      PicInstr p = Op("movff", PicForm::kFileFile);
      if (!file_address(&p.file) || !layout.Address(r.operand2, r.byte_index2, &p.file2))
        return fail("needs two placed registers");
      out.push_back(p);
    } else if (const JumpCode* jump = Find(kJumpCodes, r.code)) {
      if (jump->bit >= 0) {
        out.push_back(BitOp(jump->test, kStatusAddress, uint32_t(jump->bit)));
      } else {
        if (!file_address(&address)) return fail("needs a register");
        // The bit of a bit variable is bit 0; the bit field holds the target.
        out.push_back(BitOp(jump->test, address, jump->bit == -1 ? 7 : 0));
      }
      out.push_back(Jump("goto", r.extra));
    } else if (r.code == INSTR_GOTO) {
      out.push_back(Jump("goto", r.operand));
    } else if (r.code == INSTR_CALL) {
      out.push_back(Jump("call", r.operand));
    } else if (r.code == INSTR_ADDR_TO_W || r.code == INSTR_ADDR_HIGH_TO_W) {
      if (!address_of(&address)) return fail("needs a placed variable");
      address += r.byte_index + r.extra;
      PicInstr p = Op("movlw", PicForm::kLiteral);
      p.literal = uint8_t(r.code == INSTR_ADDR_TO_W ? address : address >> 8);
      out.push_back(p);
    } else if (r.code == INSTR_INDIRECT_BANK) {
      // As the linker builds it: the high address byte through W.
      PicInstr load = Op("movlw", PicForm::kLiteral);
      if (r.extra != 0) {
        if (!file_address(&address)) return fail("needs a placed register");
        load = Op("movf", PicForm::kFileDest);
        load.file = address;
        load.to_w = true;
      } else {
        if (!address_of(&address)) return fail("needs a placed variable");
        load.literal = uint8_t(address >> 8);
      }
      out.push_back(load);
      PicInstr store = Op("movwf", PicForm::kFile);
      store.file = 0xFEA;
      out.push_back(store);
    } else if (r.code == INSTR_LFSR) {
      if (!address_of(&address)) return fail("needs a placed variable");
      PicInstr p = Op("lfsr", PicForm::kFsrLiteral);
      p.bit = r.byte_index;
      p.file = (address + r.extra) & 0xFFF;
      out.push_back(p);
    } else if (r.code >= INSTR_BRANCH_IF_C && r.code <= INSTR_BRANCH_IF_Z) {
      out.push_back(Jump(kBranches[r.code - INSTR_BRANCH_IF_C], r.operand));
    } else if (r.code == INSTR_SET_BIT || r.code == INSTR_CLR_BIT || r.code == INSTR_TOGGLE_BIT ||
               r.code == INSTR_TEST_BIT_SKIP_IF_SET || r.code == INSTR_TEST_BIT_SKIP_IF_CLR) {
      static const char* const kBitOps[] = {"bsf", "bcf", "", "", "btg", "btfss", "btfsc"};
      if (!file_address(&address)) return fail("needs a register");
      out.push_back(BitOp(kBitOps[r.code - INSTR_SET_BIT], address, r.extra & 7));
    } else if (r.code == INSTR_INC_W) {
      PicInstr p = Op("addlw", PicForm::kLiteral);
      p.literal = 1;
      out.push_back(p);
    } else if (r.code == INSTR_NOP || r.code == INSTR_RETURN || r.code == INSTR_CLRWDT ||
               r.code == INSTR_DAW || r.code == INSTR_SLEEP) {
      static const char* const kNames[] = {"nop", "", "", "return", "", "sleep", "", "clrwdt"};
      out.push_back(Op(r.code == INSTR_DAW ? "daw" : kNames[r.code - INSTR_NOP], PicForm::kNone));
    } else if (r.code == INSTR_CLRW) {
      PicInstr p = Op("clrf", PicForm::kFile);
      p.file = kWregAddress;
      out.push_back(p);
    } else if (r.kind == kRecordConstant && (IsLiteralCode(r.code) || IsValueCode(r.code))) {
      if (const LiteralCode* lit = Find(kLiteralCodes, r.code)) {
        PicInstr p = Op(lit->mnemonic, PicForm::kLiteral);
        p.literal = literal;
        out.push_back(p);
      } else if (r.code == INSTR_COMP_VAL_TO_W || r.code == INSTR_INC_VAL_TO_W ||
                 r.code == INSTR_DEC_VAL_TO_W) {
        PicInstr p = Op("movlw", PicForm::kLiteral);
        p.literal = r.code == INSTR_COMP_VAL_TO_W  ? uint8_t(~literal)
                    : r.code == INSTR_INC_VAL_TO_W ? uint8_t(literal + 1)
                                                   : uint8_t(literal - 1);
        out.push_back(p);
      } else {
        return fail("has no literal form");
      }
    } else if (const FileCode* file = Find(kFileCodes, r.code)) {
      if (!file_address(&address)) return fail("needs a placed register");
      PicInstr p = Op(file->mnemonic, file->dest ? PicForm::kFileDest : PicForm::kFile);
      p.file = address;
      p.to_w = file->dest == 'W';
      out.push_back(p);
    } else {
      return fail("cannot be lowered");
    }

    // A variable outside the access bank: its bank first.
    for (size_t k = 0; k < out.size(); ++k) {
      PicInstr& p = out[k];
      bool file_form = p.form == PicForm::kFile || p.form == PicForm::kFileDest ||
                       p.form == PicForm::kFileBit;
      if (!file_form || !IsBankedAddress(p.file)) continue;
      p.banked = true;
      PicInstr bank = Op("movlb", PicForm::kLiteral);
      bank.literal = uint8_t(p.file >> 8);
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(k), bank);
      ++k;
    }

    // A skip passes over one instruction only: more than one after a skip
    // runs behind a guard (goto in; goto past; in: ...; past:).
    bool after_skip = !code->empty() && IsPicSkip(code->back().mnemonic);
    size_t real = 0;
    for (const PicInstr& p : out) real += p.form != PicForm::kLabel;
    if (after_skip && real > 1) {
      uint32_t past = next_guard++;
      uint32_t in = next_guard++;
      code->push_back(Jump("goto", in));
      code->push_back(Jump("goto", past));
      PicInstr in_label;
      in_label.form = PicForm::kLabel;
      in_label.label = in;
      code->push_back(in_label);
      code->insert(code->end(), out.begin(), out.end());
      PicInstr past_label;
      past_label.form = PicForm::kLabel;
      past_label.label = past;
      code->push_back(past_label);
    } else {
      code->insert(code->end(), out.begin(), out.end());
    }
  }
  return true;
}

std::string PicInstrText(const PicInstr& p) {
  switch (p.form) {
    case PicForm::kLabel:
      return "L" + std::to_string(p.label) + ":";
    case PicForm::kNone:
      return "  " + p.mnemonic;
    case PicForm::kLiteral:
      return "  " + p.mnemonic + " " + Hex(p.literal);
    case PicForm::kFile:
      return "  " + p.mnemonic + " " + Hex(p.file & 0xFF) + ", " + AccessBit(p);
    case PicForm::kFileDest:
      return "  " + p.mnemonic + " " + Hex(p.file & 0xFF) + ", " + (p.to_w ? "0" : "1") + ", " +
             AccessBit(p);
    case PicForm::kFileBit:
      return "  " + p.mnemonic + " " + Hex(p.file & 0xFF) + ", " + std::to_string(p.bit) + ", " +
             AccessBit(p);
    case PicForm::kFsrLiteral:
      return "  lfsr " + std::to_string(p.bit) + ", " + Hex(p.file);
    case PicForm::kFileFile:
      return "  " + p.mnemonic + " " + Hex(p.file) + ", " + Hex(p.file2);
    case PicForm::kJump:
      return "  " + p.mnemonic + " L" + std::to_string(p.label);
  }
  return std::string();
}

}  // namespace ardix
}  // namespace tarvix
