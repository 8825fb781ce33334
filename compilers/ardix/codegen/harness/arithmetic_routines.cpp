/*
 * Writes PIC18 assembly for unsigned multiply, divide and remainder of 8, 16 and 32 bits and adds
 * it to test code that calls them. DeclareArithmeticRoutines puts the functions in the global
 * scope; AppendCalledRoutines later finds their calls in the records, gets addresses from the data
 * layout, and passes the text of ArithmeticRoutineSource through ParseGpasm. The routine's name
 * ties the steps together: ParseName reads operation and width from it wherever they are needed.
 * Work space size and the offsets used in the text are set in two functions and have to agree.
 */
#include "codegen/harness/arithmetic_routines.h"

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "model/function.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

// The routines' own labels, numbered from here in each routine.
constexpr uint32_t kRoutineLabels = 0x7D000000;
// Work space ids: one block per routine, far above the test units' ids.
constexpr uint32_t kScratchIds = 0x7C000000;

// `bytes` is the width of both operands and of the result: 1, 2 or 4.
struct Routine {
  char op;  // '*', '/', '%'
  int bytes;
};

// Both widths in the name must be the same: "__mul_16_16" gives '*' and 2 bytes, while
// "__mul_8_16" is refused. On failure `*r` is left untouched.
bool ParseName(const std::string& name, Routine* r) {
  static const struct {
    const char* prefix;
    char op;
  } kPrefixes[] = {{"__mul_", '*'}, {"__div_", '/'}, {"__rem_", '%'}};
  for (const auto& p : kPrefixes) {
    std::string prefix = p.prefix;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::string suffix = name.substr(prefix.size());
    for (int bits : {8, 16, 32}) {
      if (suffix == std::to_string(bits) + "_" + std::to_string(bits)) {
        *r = {p.op, bits / 8};
        return true;
      }
    }
  }
  return false;
}

// The 0x prefix is needed, since ParseGpasm reads numbers with the base taken from their prefix.
std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

}  // namespace

void DeclareArithmeticRoutines(CGlobalScope* global) {
  for (const char* prefix : {"__mul_", "__div_", "__rem_"}) {
    for (int bits : {8, 16, 32}) {
      CDataType* type = global->FindIntegerType(uint16_t(bits), false, false);
      if (!type) continue;
      std::string n = std::to_string(bits);
      std::string name = prefix + n + "_" + n;
      // These two unnamed parameters serve only to look up the signature. A routine already
      // declared with it is skipped, so a second call adds nothing.
      CVar a(0, "", type, 0), b(0, "", type, 0);
      std::vector<CVar*> params = {&a, &b};
      if (global->FindFunction(name, &params, nullptr, false)) continue;
      auto* f = new CFunction(AllocObjectId(), name, type, 0, nullptr);
      f->AddParam(new CVar(AllocObjectId(), "a", type, 0));
      f->AddParam(new CVar(AllocObjectId(), "b", type, 0));
      // AppendCalledRoutines looks up this variable by the name "$ret" to find where the result
      // goes.
      f->AddVar("$ret", type, 0, nullptr, nullptr);
      global->AddFunction(f);
    }
  }
}

bool IsArithmeticRoutineName(const std::string& name) {
  Routine r;
  return ParseName(name, &r);
}

int ArithmeticRoutineScratchBytes(const std::string& name) {
  Routine r;
  if (!ParseName(name, &r)) return 0;
  // '*': the pass counter; '/' and '%': the remainder, the trial
  // difference, the remainder's carry and the pass counter.
  return r.op == '*' ? 1 : 2 * r.bytes + 2;
}

// Returns an empty string for a name that is no routine. The text overwrites the first argument in
// both algorithms, so its old value is gone after the call; the second is only read.
std::string ArithmeticRoutineSource(const std::string& name, uint32_t entry,
                                    const RoutinePlaces& at) {
  Routine r;
  if (!ParseName(name, &r)) return std::string();
  int n = r.bytes;
  auto a0 = [&](int i) { return Hex(at.arg0 + i); };
  auto a1 = [&](int i) { return Hex(at.arg1 + i); };
  auto ret = [&](int i) { return Hex(at.ret + i); };
  std::ostringstream s;
  s << "; " << name << ": unsigned, " << 8 * n << " bits\n";
  s << "L" << entry << ":\n";
  if (r.op == '*') {
    // Shift and add from the first factor's top bit: the low bytes of the
    // product.
    std::string count = Hex(at.scratch);
    for (int i = 0; i < n; ++i) s << "  clrf " << ret(i) << ", 0\n";
    s << "  movlw " << Hex(8 * n) << "\n  movwf " << count << ", 0\n";
    // Clears the carry (bit 0 of STATUS), so a 0 enters the result from below. The result's own
    // top bit then moves on into the first factor, but would need more than the 8 * n passes to
    // come out again, so it is never tested.
    s << "mul_loop:\n  bcf 0xD8, 0, 0\n";
    for (int i = 0; i < n; ++i) s << "  rlcf " << ret(i) << ", 1, 0\n";
    for (int i = 0; i < n; ++i) s << "  rlcf " << a0(i) << ", 1, 0\n";
    s << "  bnc mul_next\n";
    // Adds the second factor when the bit shifted out was 1. `movf` leaves the carry alone, so
    // `addwfc` can chain the bytes. For 3 * 5 in 8 bits, pass 7 makes 5 and pass 8 makes 10 + 5 =
    // 15. A product that is too wide keeps its low bytes: 200 * 2 gives 144.
    for (int i = 0; i < n; ++i)
      s << "  movf " << a1(i) << ", 0, 0\n  " << (i ? "addwfc " : "addwf ") << ret(i)
        << ", 1, 0\n";
    s << "mul_next:\n  decfsz " << count << ", 1, 0\n  bra mul_loop\n  return\n";
    return s.str();
  }
  // Restoring division: the dividend shifts into the remainder a bit at a
  // time; where the divisor fits, it is taken off and the quotient bit set.
  auto rem = [&](int i) { return Hex(at.scratch + i); };
  auto trial = [&](int i) { return Hex(at.scratch + n + i); };
  std::string carry = Hex(at.scratch + 2 * n);
  std::string count = Hex(at.scratch + 2 * n + 1);
  for (int i = 0; i < n; ++i) s << "  clrf " << rem(i) << ", 0\n";
  s << "  movlw " << Hex(8 * n) << "\n  movwf " << count << ", 0\n";
  // The cleared carry puts a 0 in the dividend's lowest bit, which becomes this pass's quotient
  // bit. The dividend's top bit goes on into the remainder.
  s << "div_loop:\n  bcf 0xD8, 0, 0\n";
  for (int i = 0; i < n; ++i) s << "  rlcf " << a0(i) << ", 1, 0\n";
  for (int i = 0; i < n; ++i) s << "  rlcf " << rem(i) << ", 1, 0\n";
  // Keeps the bit pushed out of the remainder. `clrf` does not change the carry, so the rotate
  // still finds it.
  s << "  clrf " << carry << ", 0\n  rlcf " << carry << ", 1, 0\n";
  // Subtracts into the trial bytes and leaves the remainder whole, so nothing has to be added back
  // when the divisor does not fit.
  for (int i = 0; i < n; ++i)
    s << "  movf " << a1(i) << ", 0, 0\n  " << (i ? "subwfb " : "subwf ") << rem(i)
      << ", 0, 0\n  movwf " << trial(i) << ", 0\n";
  // Takes the borrow from the saved bit, and a borrow left over means the divisor did not fit.
  // With divisor 200 and a remainder grown to 300, the byte holds 44 and the saved bit 1: 44 - 200
  // borrows, the 1 pays for it, and 100 is kept.
  s << "  movlw 0x0\n  subwfb " << carry << ", 0, 0\n  bnc div_next\n";
  for (int i = 0; i < n; ++i) s << "  movff " << trial(i) << ", " << rem(i) << "\n";
  s << "  bsf " << a0(0) << ", 0, 0\n";
  s << "div_next:\n  decfsz " << count << ", 1, 0\n  bra div_loop\n";
  // After the last pass the dividend's bytes hold the quotient: 7 / 2 leaves 3 there and 1 in the
  // remainder. With a divisor of 0 the subtraction never borrows, so the quotient is all ones and
  // the remainder is the dividend.
  for (int i = 0; i < n; ++i)
    s << "  movff " << (r.op == '/' ? a0(i) : rem(i)) << ", " << ret(i) << "\n";
  s << "  return\n";
  return s.str();
}

// Reads one instruction or label per line and appends it to `*code`. On an error the instructions
// before the bad line are already there, so callers that need all or nothing should pass a vector
// of their own.
bool ParseGpasm(const std::string& text, uint32_t label_base, std::vector<PicInstr>* code,
                std::string* error) {
  static const std::set<std::string> kNone = {"return", "nop", "clrwdt"};
  static const std::set<std::string> kLiteral = {"movlw", "addlw", "sublw", "andlw",
                                                 "iorlw", "xorlw", "mullw", "movlb"};
  static const std::set<std::string> kFileBit = {"bcf", "bsf", "btg", "btfsc", "btfss"};
  static const std::set<std::string> kJumps = {"goto", "call", "bra", "bc", "bnc", "bz",
                                               "bnz", "bn", "bnn", "bov", "bnov", "rcall"};
  static const std::set<std::string> kFile = {"movwf", "clrf", "setf", "mulwf", "negf",
                                              "tstfsz", "cpfseq", "cpfsgt", "cpfslt"};
  std::map<std::string, uint32_t> labels;
  auto label_id = [&](const std::string& name) {
    // "L" and digits is a label with its id written out, as in "L12" for 12; this is how the text
    // refers to function entries. Other names are numbered from `label_base` in order of first
    // use, so a jump may come before its label.
    if (name.size() > 1 && name[0] == 'L' && name.find_first_not_of("0123456789", 1) ==
                                                 std::string::npos)
      return uint32_t(std::stoul(name.substr(1)));
    auto it = labels.find(name);
    if (it == labels.end()) it = labels.emplace(name, label_base + uint32_t(labels.size())).first;
    return it->second;
  };
  // A file operand of the access bank: the special registers sit at the top.
  auto file = [](uint32_t value) { return value >= 0x60 && value < 0x100 ? 0xF00 | value : value; };
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    line = line.substr(0, line.find(';'));
    for (char& c : line)
      if (c == ',') c = ' ';
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    PicInstr p;
    // A label has its line to itself; words after it are not read.
    if (w[0].back() == ':') {
      p.form = PicForm::kLabel;
      p.label = label_id(w[0].substr(0, w[0].size() - 1));
      code->push_back(p);
      continue;
    }
    p.mnemonic = w[0];
    // A missing operand makes `at` throw and a word that is no number makes `stoul` throw; the
    // catch below turns both into the error message.
    auto number = [&](size_t i) { return uint32_t(std::stoul(w.at(i), nullptr, 0)); };
    try {
      if (kNone.count(p.mnemonic)) {
        p.form = PicForm::kNone;
      } else if (kLiteral.count(p.mnemonic)) {
        p.form = PicForm::kLiteral;
        p.literal = uint8_t(number(1));
      } else if (kJumps.count(p.mnemonic)) {
        p.form = PicForm::kJump;
        p.label = label_id(w.at(1));
      } else if (kFileBit.count(p.mnemonic)) {
        p.form = PicForm::kFileBit;
        p.file = file(number(1));
        p.bit = number(2);
      } else if (p.mnemonic == "movff") {
        p.form = PicForm::kFileFile;
        // `movff` holds full 12-bit addresses, so these skip the access bank mapping of the other
        // forms.
        p.file = number(1);
        p.file2 = number(2);
      } else if (kFile.count(p.mnemonic)) {
        p.form = PicForm::kFile;
        p.file = file(number(1));
      } else {
        // Instructions in none of the sets, such as `rlcf` or `decfsz`, are read as file register
        // and destination: 0 puts the result in W, 1 back in the register.
        p.form = PicForm::kFileDest;
        p.file = file(number(1));
        p.to_w = number(2) == 0;
      }
    } catch (const std::exception&) {
      *error = "cannot read the line \"" + line + "\"";
      return false;
    }
    code->push_back(p);
  }
  return true;
}

// Adds each called routine once, behind the code already in `*code`. The instructions are gathered
// in local vectors and appended at the end, so a failure leaves `*code` as it was, though the
// layout may already have new places.
bool AppendCalledRoutines(const InstrList& records, DataLayout* layout,
                          std::vector<PicInstr>* code, std::string* error) {
  CGlobalScope* global = GlobalScope();
  CScope* scope = CurrentScope();
  if (!global) return true;
  // A routine whose own body the records hold (after its label) runs as
  // it is; only the others get the harness's routine.
  std::set<uint32_t> bodies;
  // A function's entry label carries its id, the same number a call record holds.
  for (const SInstr& r : records)
    if (r.code == INSTR_LABEL) bodies.insert(r.operand);
  std::vector<CFunction*> called;
  for (const SInstr& r : records) {
    if (r.code != INSTR_CALL) continue;
    CFunction* f = global->FindFunctionById(r.operand);
    Routine routine;
    if (!f || bodies.count(f->id) || !ParseName(f->name, &routine)) continue;
    bool seen = false;
    for (CFunction* c : called) seen |= c == f;
    if (!seen) called.push_back(f);
  }
  if (called.empty()) return true;
  // The arguments: the records' variables bound to the routine.
  std::map<std::pair<uint32_t, int>, uint32_t> args;
  // Maps function id and parameter number to the variable that carries the argument. If several
  // variables are bound to one parameter, the last in the records wins.
  for (const SInstr& r : records) {
    if (r.kind != kRecordRegister) continue;
    CVar* var = scope ? scope->FindVarById(r.operand, true) : global->FindVarById(r.operand, true);
    if (var && var->function_id) args[{var->function_id, var->param_number}] = var->id;
  }
  std::string text;
  uint32_t past = kRoutineLabels - 1;
  // The code before this point runs on into what is appended, so a jump takes it past the routines
  // to the label at the very end.
  text += "  goto L" + std::to_string(past) + "\n";
  uint32_t labels = kRoutineLabels;
  std::vector<PicInstr> all;
  for (CFunction* f : called) {
    RoutinePlaces at;
    CVar* ret = f->FindVar("$ret", nullptr, false, nullptr);
    auto arg0 = args.find({f->id, 0}), arg1 = args.find({f->id, 1});
    // Both arguments must occur in the records and have an address in the layout; without them the
    // routine would have nothing to read.
    if (!ret || arg0 == args.end() || arg1 == args.end() ||
        !layout->Address(arg0->second, 0, &at.arg0) ||
        !layout->Address(arg1->second, 0, &at.arg1)) {
      *error = "the call of " + f->name + " has no arguments in the code";
      return false;
    }
    // A result that already has an address keeps it, since the caller's code may read it there;
    // only an unplaced one gets room, its bits rounded up to bytes.
    if (!layout->Address(ret->id, 0, &at.ret) &&
        (!layout->Place(ret->id, uint16_t((ret->GetBitSize() + 7) / 8)) ||
         !layout->Address(ret->id, 0, &at.ret))) {
      *error = "no room for the result of " + f->name;
      return false;
    }
    uint32_t scratch = kScratchIds + f->id;
    if (!layout->Place(scratch, uint16_t(ArithmeticRoutineScratchBytes(f->name))) ||
        !layout->Address(scratch, 0, &at.scratch)) {
      *error = "no room for the work space of " + f->name;
      return false;
    }
    std::vector<PicInstr> body;
    // The function id is the entry label, so the existing call records reach the routine
    // unchanged.
    if (!ParseGpasm(ArithmeticRoutineSource(f->name, f->id, at), labels, &body, error))
      return false;
    // Every routine uses the same label names, so each needs its own range of ids; a routine's
    // text has two such names, well within 16.
    labels += 16;
    all.insert(all.end(), body.begin(), body.end());
  }
  std::vector<PicInstr> jump;
  if (!ParseGpasm(text, labels, &jump, error)) return false;
  PicInstr end;
  end.form = PicForm::kLabel;
  end.label = past;
  code->insert(code->end(), jump.begin(), jump.end());
  code->insert(code->end(), all.begin(), all.end());
  code->push_back(end);
  return true;
}

}  // namespace ardix
}  // namespace tarvix
