/*
 * Interprets lowered instructions against one 4096-byte array in which W, STATUS, the pointer
 * registers and the product pair are ordinary cells, so an operand that names such an address
 * works on the register itself. Run walks the list and handles labels, jumps and returns; other
 * instructions go to Step, which resolves operands, writes results and reports a skip through a
 * flag, leaving the program counter to Run. Arithmetic flags come from Add, while moves and logic
 * use SetZN. Memory is not reset between runs, so values set beforehand are the inputs and later
 * runs continue from what is left.
 */
#include "codegen/harness/pic18_flag_model.h"

#include <map>
#include <vector>

namespace tarvix {
namespace ardix {

namespace {

struct Fsr {
  uint32_t low, high;
  uint32_t indf, postinc, postdec, preinc;
};
// Row n belongs to FSRn, because lfsr picks its row by number.
const Fsr kFsrs[] = {
    {0xFE9, 0xFEA, 0xFEF, 0xFEE, 0xFED, 0xFEC},
    {0xFE1, 0xFE2, 0xFE7, 0xFE6, 0xFE5, 0xFE4},
    {0xFD9, 0xFDA, 0xFDF, 0xFDE, 0xFDD, 0xFDC},
};

// What the 14-bit cores lack of the PIC18's instructions.
const char* const kPic18Only[] = {"addwfc", "subwfb", "subfwb", "setf", "negf", "tstfsz",
                                  "infsnz", "dcfsnz", "cpfseq", "cpfsgt", "cpfslt", "mulwf",
                                  "mullw",  "rlncf",  "rrncf",  "movff",  "btg",    "lfsr",
                                  "bn",     "bnn",    "bov",    "bnov"};

// False, with the error, for an instruction the core lacks.
bool CoreHas(FlagCore core, const std::string& mnemonic, std::string* error) {
  if (core != FlagCore::kFourteenBit) return true;
  for (const char* lacking : kPic18Only)
    if (mnemonic == lacking) {
      *error = "the 14-bit cores have no " + mnemonic;
      return false;
    }
  return true;
}

}  // namespace

Pic18FlagModel::Pic18FlagModel(FlagCore core) : core_(core), ram_(0x1000, 0) {}

// Must be called once per operand access, because a post or pre step changes the pointer in
// memory. With FSR0 at 0x0FF, postinc names 0x0FF and leaves 0x100, while preinc names 0x100.
// Pointers wrap within 12 bits, so the result is a valid index into ram_.
uint32_t Pic18FlagModel::Resolve(uint32_t address) {
  address &= 0xFFF;
  for (const Fsr& f : kFsrs) {
    uint32_t pointer = (uint32_t(ram_[f.high] & 0x0F) << 8) | ram_[f.low];
    auto store = [&](uint32_t value) {
      ram_[f.low] = uint8_t(value);
      ram_[f.high] = uint8_t((value >> 8) & 0x0F);
    };
    if (address == f.indf) return pointer;
    if (address == f.postinc) return store((pointer + 1) & 0xFFF), pointer;
    if (address == f.postdec) return store((pointer - 1) & 0xFFF), pointer;
    if (address == f.preinc) {
      pointer = (pointer + 1) & 0xFFF;
      store(pointer);
      return pointer;
    }
  }
  return address;
}

// Leaves C, DC and OV as they were. On the 14-bit cores N is cleared and not set again.
void Pic18FlagModel::SetZN(uint8_t value) {
  uint8_t s = ram_[kStatus] & uint8_t(~(kFlagZ | kFlagN));
  if (value == 0) s |= kFlagZ;
  if ((value & 0x80) && core_ == FlagCore::kPic18) s |= kFlagN;
  ram_[kStatus] = s;
}

// Subtraction also comes through here as a + ~b + 1, so C set means no borrow: 5 - 3 is 0x05 +
// 0xFC + 1 = 0x102, giving 2 with C, while 3 - 5 gives 0xFE without it.
uint8_t Pic18FlagModel::Add(uint8_t a, uint8_t b, int carry_in) {
  unsigned sum = unsigned(a) + b + unsigned(carry_in);
  uint8_t r = uint8_t(sum);
  uint8_t s = 0;
  if (sum > 0xFF) s |= kFlagC;
  if ((a & 0x0F) + (b & 0x0F) + unsigned(carry_in) > 0x0F) s |= kFlagDC;
  if (r == 0) s |= kFlagZ;
  // Signed overflow: both operands differ in sign from the result, as in 0x7F + 0x01 = 0x80.
  if (((a ^ r) & (b ^ r) & 0x80) != 0) s |= kFlagOV;
  if (r & 0x80) s |= kFlagN;
  if (core_ == FlagCore::kFourteenBit) s &= kFlagC | kFlagDC | kFlagZ;
  ram_[kStatus] = uint8_t((ram_[kStatus] & 0xE0) | s);
  return r;
}

bool Pic18FlagModel::Step(const PicInstr& p, bool* skip, std::string* error) {
  const std::string& m = p.mnemonic;
  if (!CoreHas(core_, m, error)) return false;
  uint8_t w = ram_[kWreg];
  int c = ram_[kStatus] & kFlagC;

  if (p.form == PicForm::kLiteral) {
    uint8_t k = p.literal;
    if (m == "movlw") ram_[kWreg] = k;
    else if (m == "movlb") ram_[0xFE0] = uint8_t(k & 0x0F);
    else if (m == "addlw") ram_[kWreg] = Add(w, k, 0);
    else if (m == "sublw") ram_[kWreg] = Add(k, uint8_t(~w), 1);
    else if (m == "andlw") SetZN(ram_[kWreg] = uint8_t(w & k));
    else if (m == "iorlw") SetZN(ram_[kWreg] = uint8_t(w | k));
    else if (m == "xorlw") SetZN(ram_[kWreg] = uint8_t(w ^ k));
    else if (m == "mullw") {
      unsigned product = unsigned(w) * k;
      // Low byte first, STATUS untouched: 0xFF * 0xFF = 0xFE01 stores 0x01 here and 0xFE above it.
      ram_[0xFF3] = uint8_t(product);
      ram_[0xFF4] = uint8_t(product >> 8);
    } else {
      *error = "unknown literal instruction " + m;
      return false;
    }
    return true;
  }
  if (p.form == PicForm::kNone) {
    if (m == "nop" || m == "clrwdt") return true;
    *error = "the model does not run " + m;
    return false;
  }
  if (p.form == PicForm::kFsrLiteral) {
    const Fsr& f = kFsrs[p.bit % 3];
    ram_[f.low] = uint8_t(p.file);
    ram_[f.high] = uint8_t((p.file >> 8) & 0x0F);
    return true;
  }
  if (p.form == PicForm::kFileFile) {
    // The source is resolved and read before the destination is resolved, so with FSR0 at 0x100 a
    // move from postinc to postinc reads 0x100, writes 0x101 and leaves 0x102.
    uint8_t value = ram_[Resolve(p.file)];
    ram_[Resolve(p.file2)] = value;
    return true;
  }

  // The address is kept for both the read and the write back; resolving again would step the
  // pointer twice.
  uint32_t a = Resolve(p.file);
  uint8_t f = ram_[a];
  auto put = [&](uint8_t value) {
    if (p.form == PicForm::kFileDest && p.to_w)
      ram_[kWreg] = value;
    else
      ram_[a] = value;
  };

  if (p.form == PicForm::kFileBit) {
    uint8_t mask = uint8_t(1u << p.bit);
    if (m == "bsf") ram_[a] = uint8_t(f | mask);
    else if (m == "bcf") ram_[a] = uint8_t(f & ~mask);
    else if (m == "btg") ram_[a] = uint8_t(f ^ mask);
    else if (m == "btfsc") *skip = (f & mask) == 0;
    else if (m == "btfss") *skip = (f & mask) != 0;
    else {
      *error = "unknown bit instruction " + m;
      return false;
    }
    return true;
  }

  if (m == "movf") {
    put(f);
    SetZN(f);
  } else if (m == "movwf") {
    ram_[a] = w;
  } else if (m == "clrf") {
    ram_[a] = 0;
    // Setting Z after the store means that clearing STATUS itself still ends with Z set.
    ram_[kStatus] |= kFlagZ;
  } else if (m == "setf") {
    ram_[a] = 0xFF;
  } else if (m == "addwf") {
    put(Add(f, w, 0));
  } else if (m == "addwfc") {
    put(Add(f, w, c));
  } else if (m == "subwf") {
    put(Add(f, uint8_t(~w), 1));
  } else if (m == "subwfb") {
    // C is an inverted borrow: with C clear, 5 - 3 becomes 0x05 + 0xFC + 0 = 0x101, which leaves
    // 1.
    put(Add(f, uint8_t(~w), c));
  } else if (m == "subfwb") {
    put(Add(w, uint8_t(~f), c));
  } else if ((m == "incf" || m == "decf") && core_ == FlagCore::kFourteenBit) {
    // Bypasses Add, since these cores must keep C and DC through incf and decf.
    uint8_t r = uint8_t(m == "incf" ? f + 1 : f - 1);
    put(r);
    SetZN(r);
  } else if (m == "incf") {
    put(Add(f, 1, 0));
  } else if (m == "decf") {
    // Adding 0xFE and a carry of 1 equals adding 0xFF, so C is clear only when f was 0.
    put(Add(f, 0xFE, 1));
  } else if (m == "negf") {
    ram_[a] = Add(uint8_t(~f), 0, 1);
  } else if (m == "comf") {
    uint8_t r = uint8_t(~f);
    put(r);
    SetZN(r);
  } else if (m == "andwf" || m == "iorwf" || m == "xorwf") {
    uint8_t r = m == "andwf" ? uint8_t(f & w) : m == "iorwf" ? uint8_t(f | w) : uint8_t(f ^ w);
    put(r);
    SetZN(r);
  } else if (m == "rlcf" || m == "rrcf") {
    bool left = m == "rlcf";
    // A nine-bit rotate through C: 0x40 shifted left with C set gives 0x81, and the 0 leaving bit
    // 7 becomes the new C.
    uint8_t r = left ? uint8_t((f << 1) | c) : uint8_t((f >> 1) | (c << 7));
    int out = left ? f >> 7 : f & 1;
    put(r);
    if (core_ == FlagCore::kPic18) SetZN(r);
    ram_[kStatus] = uint8_t((ram_[kStatus] & ~kFlagC) | out);
  } else if (m == "rlncf" || m == "rrncf") {
    uint8_t r = m == "rlncf" ? uint8_t((f << 1) | (f >> 7)) : uint8_t((f >> 1) | (f << 7));
    put(r);
    SetZN(r);
  } else if (m == "swapf") {
    put(uint8_t((f << 4) | (f >> 4)));
  } else if (m == "incfsz" || m == "infsnz") {
    // The cast wraps 0xFF to 0, which is what the skip tests; STATUS is not changed.
    uint8_t r = uint8_t(f + 1);
    put(r);
    *skip = m == "incfsz" ? r == 0 : r != 0;
  } else if (m == "decfsz" || m == "dcfsnz") {
    uint8_t r = uint8_t(f - 1);
    put(r);
    *skip = m == "decfsz" ? r == 0 : r != 0;
  } else if (m == "cpfseq") {
    *skip = f == w;
  } else if (m == "cpfsgt") {
    *skip = f > w;
  } else if (m == "cpfslt") {
    *skip = f < w;
  } else if (m == "tstfsz") {
    *skip = f == 0;
  } else if (m == "mulwf") {
    unsigned product = unsigned(w) * f;
    ram_[0xFF3] = uint8_t(product);
    ram_[0xFF4] = uint8_t(product >> 8);
  } else {
    *error = "the model does not run " + m;
    return false;
  }
  return true;
}

bool Pic18FlagModel::Run(const std::vector<PicInstr>& code, std::string* error,
                         size_t step_limit) {
  // Maps each label to the index of its own record; if a number is placed twice, the later one
  // wins.
  std::map<uint32_t, size_t> labels;
  for (size_t i = 0; i < code.size(); ++i)
    if (code[i].form == PicForm::kLabel) labels[code[i].label] = i;
  size_t pc = 0;
  std::vector<size_t> returns;
  // Labels and jumps count as steps too, so even an empty goto loop reaches the limit. Code that
  // ends after exactly step_limit steps still succeeds, because the end is tested first.
  for (size_t steps = 0; pc < code.size(); ++steps) {
    if (steps == step_limit) {
      *error = "the code runs longer than " + std::to_string(step_limit) + " steps";
      return false;
    }
    const PicInstr& p = code[pc];
    if (p.form == PicForm::kLabel) {
      ++pc;
      continue;
    }
    if (p.form == PicForm::kNone && p.mnemonic == "return") {
      // A return with nothing called ends the run like the end of the code.
      if (returns.empty()) break;
      pc = returns.back();
      returns.pop_back();
      continue;
    }
    if (p.form == PicForm::kJump) {
      uint8_t s = ram_[kStatus];
      const std::string& m = p.mnemonic;
      if (m == "call" || m == "rcall") returns.push_back(pc + 1);
      bool taken = m == "goto" || m == "call" || m == "rcall" || m == "bra" || (m == "bc" && (s & kFlagC)) ||
                   (m == "bnc" && !(s & kFlagC)) || (m == "bz" && (s & kFlagZ)) ||
                   (m == "bnz" && !(s & kFlagZ)) || (m == "bn" && (s & kFlagN)) ||
                   (m == "bnn" && !(s & kFlagN)) || (m == "bov" && (s & kFlagOV)) ||
                   (m == "bnov" && !(s & kFlagOV));
      // Jumps do not pass through Step, so the core is checked here, even for a branch that is not
      // taken.
      if (!CoreHas(core_, m, error)) return false;
      if (!taken) {
        ++pc;
        continue;
      }
      // Looked up only for taken jumps, so an untaken branch may name a label that is not placed.
      auto it = labels.find(p.label);
      if (it == labels.end()) {
        *error = "jump to the label L" + std::to_string(p.label) + " that is not placed";
        return false;
      }
      pc = it->second;
      continue;
    }
    bool skip = false;
    if (!Step(p, &skip, error)) return false;
    ++pc;
    // A skip at the very end moves pc beyond code.size(), which the loop condition treats as a
    // normal end.
    if (skip) {
      // The skipped instruction is the next real one; labels are no code.
      while (pc < code.size() && code[pc].form == PicForm::kLabel) ++pc;
      ++pc;
    }
  }
  return true;
}

}  // namespace ardix
}  // namespace tarvix
