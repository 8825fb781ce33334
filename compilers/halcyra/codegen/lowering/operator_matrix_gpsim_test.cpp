// The two-operand operators of the system header over every pair of the
// integer types and a spread of values, compiled by halcyra_pic18 for the
// PIC18F452 and by halcyra_pic16 for the PIC16F877A (results in banks 2 and
// 3) and the PIC16F1823 (eight results a program, in its bank 1), linked by
// lintrel_picmicro and run in gpsim. The expected bytes come from a host
// model of the arithmetic rule the header implements: + - * & | ^ << keep
// the low bits of the result type; / % >> and the comparisons work in the
// wider of the result type and C's common type of the promoted operands
// (int is 16 bits), with that common type's signedness. A quotient and a
// remainder, + - * & | ^ without a 24-bit operand, and & | ^ of a constant
// and a variable of the other signedness, are host C's values at these
// widths: their result types hold them, and the constants are written in
// decimal, as C types them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

// A family's compiler, device and data placement. The programs are written
// with the PIC18 addresses; `place` moves one to the family's own.
struct STarget {
  const char* name;
  const char* compiler;
  const char* device;
  const char* processor;  // gpsim's name
  std::function<unsigned(unsigned)> place;
  std::vector<std::string> flags;  // the compiler's, before the target
  const char* prelude;             // the first lines of every program
  size_t results = 24;             // four-byte slots the results' bank holds
};

const STarget kPic18{"PIC18", "halcyra_pic18", "PIC18F452", "p18f452",
                     [](unsigned address) { return address; }, {}, ""};

// The results (0x300 on) fill bank 2, the other data bank 3 (0x340 on, and
// 0x240 on after them) or bank 1 (0x200 on), `done` the end of bank 3:
// pointers switch IRP on and off.
const STarget kPic16{"PIC16", "halcyra_pic16", "PIC16F877A", "p16f877a",
                     [](unsigned address) -> unsigned {
                       if (address >= 0x5F0) return 0x1EF;
                       if (address >= 0x340) return 0x190 + (address - 0x340);
                       if (address >= 0x300) return 0x110 + (address - 0x300);
                       if (address >= 0x240) return 0x1C0 + (address - 0x240);
                       return 0xA0 + (address - 0x200);
                     },
                     {},
                     ""};

// The enhanced core's 128 bytes: the results in bank 1, the arrays and the
// pointer targets in the upper half of bank 0, `done` in the common bytes. The
// watchdog would reset the program before it ends.
const STarget kPic16x{"PIC16x", "halcyra_pic16", "PIC16F1823", "p16f1823",
                      [](unsigned address) -> unsigned {
                        if (address >= 0x5F0) return 0x7F;
                        if (address >= 0x350) return 0x50 + (address - 0x350);
                        if (address >= 0x340) return 0x40 + (address - 0x340);
                        if (address >= 0x300) return 0xA0 + (address - 0x300);
                        if (address >= 0x240) return 0x68 + (address - 0x240);
                        return 0x38 + (address - 0x200);
                      },
                      {"-16x"},
                      "#pragma config WDTE = OFF\n",
                      8};

struct SType {
  const char* name;
  int bits;
  bool is_signed;
};

const SType kTypes[] = {
    {"char", 8, false},          {"signed char", 8, true}, {"int", 16, true},
    {"unsigned int", 16, false}, {"long", 32, true},       {"unsigned long", 32, false},
    {"int24", 24, true},         {"unsigned int24", 24, false},
};

SType TypeOf(int bits, bool is_signed) {
  for (const SType& type : kTypes)
    if (type.bits == bits && type.is_signed == is_signed) return type;
  return kTypes[0];
}

// The value a variable of the type holds after the constant is assigned.
int64_t Held(int64_t value, int bits, bool is_signed) {
  const uint64_t mask = bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
  uint64_t cut = uint64_t(value) & mask;
  if (is_signed && bits < 64 && (cut >> (bits - 1)) != 0) cut |= ~mask;
  return int64_t(cut);
}

enum class EFamily { kLowBits, kShiftLeft, kShiftRight, kDivide, kCompare, kLogical };

struct SOperator {
  const char* text;
  EFamily family;
  const char* name;
};

const SOperator kOperators[] = {
    {"+", EFamily::kLowBits, "Add"},          {"-", EFamily::kLowBits, "Sub"},
    {"*", EFamily::kLowBits, "Mul"},          {"&", EFamily::kLowBits, "And"},
    {"|", EFamily::kLowBits, "Or"},           {"^", EFamily::kLowBits, "Xor"},
    {"<<", EFamily::kShiftLeft, "Shl"},       {">>", EFamily::kShiftRight, "Shr"},
    {"/", EFamily::kDivide, "Div"},           {"%", EFamily::kDivide, "Rem"},
    {"==", EFamily::kCompare, "Equ"},         {"!=", EFamily::kCompare, "Nequ"},
    {"<", EFamily::kCompare, "Less"},         {"<=", EFamily::kCompare, "LessEqu"},
    {">", EFamily::kCompare, "More"},         {">=", EFamily::kCompare, "MoreEqu"},
    {"&&", EFamily::kLogical, "LogicalAnd"},  {"||", EFamily::kLogical, "LogicalOr"},
};

struct SPromoted {
  int bits;
  bool is_signed;
};

SPromoted Promote(const SType& type) {
  return type.bits < 16 ? SPromoted{16, true} : SPromoted{type.bits, type.is_signed};
}

// C's usual conversions of two promoted types.
SPromoted Usual(const SPromoted& a, const SPromoted& b) {
  if (a.bits == b.bits) return {a.bits, a.is_signed && b.is_signed};
  return a.bits > b.bits ? a : b;
}

bool FitsSigned(int64_t value, int bits) {
  return value >= -(int64_t(1) << (bits - 1)) && value < (int64_t(1) << (bits - 1));
}

// How one operand enters the operation: its type as the compiler sees it,
// and, for a constant, C's type of the decimal number and its value.
struct SOperand {
  SType type;
  bool constant = false;
  SType c_type{};
  int64_t value = 0;
};

SOperand Variable(const SType& type) { return {type}; }

SPromoted CPromoted(const SOperand& operand) {
  if (operand.constant) return {operand.c_type.bits, operand.c_type.is_signed};
  return Promote(operand.type);
}

// The compiler's result type of the operation; bits 1 stands for bool.
SType ResultType(const std::string& op, const SOperand& left, const SOperand& right) {
  const SType& a = left.type;
  const SType& b = right.type;
  const int wide = std::max(a.bits, b.bits);
  const bool either = a.is_signed || b.is_signed;
  // Without a 24-bit operand + - * & | ^ take C's type of the operands;
  // & | ^ of two chars of one signedness, or of a signed char and a
  // constant it holds, keep their char type. The constants are written in
  // decimal: 40000 is a long.
  const bool c_widths = a.bits != 24 && b.bits != 24;
  const SPromoted common = Usual(CPromoted(left), CPromoted(right));
  // A sum or product of a 24-bit value is a long.
  if (op == "+" || op == "-" || op == "*") {
    if (c_widths) return TypeOf(common.bits, common.is_signed);
    return TypeOf(wide == 8 ? 16 : wide == 24 ? 32 : wide, either);
  }
  if (op == "&" || op == "|" || op == "^") {
    SType own = TypeOf(wide, either);
    // A constant meeting a variable of the other signedness keeps its value.
    if (left.constant != right.constant && a.is_signed != b.is_signed) {
      const SOperand& unsigned_one = a.is_signed ? right : left;
      const SType& signed_type = a.is_signed ? a : b;
      if (signed_type.bits > unsigned_one.type.bits) own = TypeOf(signed_type.bits, true);
      else if (unsigned_one.constant && FitsSigned(unsigned_one.value, wide)) own = TypeOf(wide, true);
      else if (wide >= 32) own = TypeOf(32, false);
      else own = TypeOf(wide <= 8 ? 16 : 32, true);
    }
    if (!c_widths || (own.bits == 8 && (a.is_signed == b.is_signed || left.constant ||
                                         right.constant)))
      return own;
    return TypeOf(common.bits, common.is_signed);
  }
  // A char shifts as an int.
  if (op == "<<") return TypeOf(a.bits < 16 ? 16 : a.bits, a.bits == 8 || a.is_signed);
  if (op == ">>") return a;
  if (op == "/" || op == "%") {
    // The dividend's type when it holds every quotient C gives, else C's
    // common type of the operands.
    if (!left.constant && !right.constant && a.is_signed == b.is_signed) return a;
    const SPromoted common = Usual(CPromoted(left), CPromoted(right));
    if (!left.constant && right.constant &&
        ((right.value >= 1 && (!a.is_signed || common.is_signed)) ||
         (right.value <= -2 && a.is_signed)))
      return a;
    return TypeOf(common.bits, common.is_signed);
  }
  return {"bool", 1, false};
}

// The value of the operation in the result type (bool: 0 or 1).
int64_t Model(const std::string& op, EFamily family, const SType& ta, int64_t a, const SType& tb,
              int64_t b, const SType& r) {
  switch (family) {
    case EFamily::kLowBits: {
      uint64_t x = uint64_t(a), y = uint64_t(b), v = 0;
      if (op == "+") v = x + y;
      if (op == "-") v = x - y;
      if (op == "*") v = x * y;
      if (op == "&") v = x & y;
      if (op == "|") v = x | y;
      if (op == "^") v = x ^ y;
      return Held(int64_t(v), r.bits, r.is_signed);
    }
    case EFamily::kShiftLeft:
      if (b < 0 || b >= r.bits) return 0;
      return Held(int64_t(uint64_t(a) << b), r.bits, r.is_signed);
    case EFamily::kShiftRight: {
      const SPromoted k = Promote(ta);
      const int w = std::max(r.bits, k.bits);
      const int64_t x = Held(Held(a, k.bits, k.is_signed), w, k.is_signed);
      int64_t v;
      if (b < 0 || b >= w) {
        v = k.is_signed && x < 0 ? -1 : 0;
      } else if (k.is_signed) {
        v = x >> b;
      } else {
        v = int64_t(uint64_t(Held(x, w, false)) >> b);
      }
      return Held(v, r.bits, r.is_signed);
    }
    case EFamily::kLogical: {
      const bool value = op == "&&" ? (a != 0 && b != 0) : (a != 0 || b != 0);
      return value ? 1 : 0;
    }
    default:
      break;
  }
  const SPromoted k = Usual(Promote(ta), Promote(tb));
  const int w = std::max(r.bits, k.bits);
  // Into the common type, then widened by its signedness.
  const int64_t x = Held(Held(a, k.bits, k.is_signed), w, k.is_signed);
  const int64_t y = Held(Held(b, k.bits, k.is_signed), w, k.is_signed);
  if (family == EFamily::kCompare) {
    bool value;
    if (k.is_signed) {
      value = op == "==" ? x == y : op == "!=" ? x != y : op == "<" ? x < y
            : op == "<=" ? x <= y : op == ">" ? x > y : x >= y;
    } else {
      const uint64_t ux = uint64_t(Held(x, w, false)), uy = uint64_t(Held(y, w, false));
      value = op == "==" ? ux == uy : op == "!=" ? ux != uy : op == "<" ? ux < uy
            : op == "<=" ? ux <= uy : op == ">" ? ux > uy : ux >= uy;
    }
    return value ? 1 : 0;
  }
  int64_t quotient, remainder;
  if (y == 0) {
    quotient = -1;
    remainder = x;
  } else if (k.is_signed) {
    quotient = x / y;  // 64 bits: no overflow for 32-bit operands
    remainder = x % y;
  } else {
    const uint64_t ux = uint64_t(Held(x, w, false)), uy = uint64_t(Held(y, w, false));
    quotient = int64_t(ux / uy);
    remainder = int64_t(ux % uy);
  }
  return Held(op == "/" ? quotient : remainder, r.bits, r.is_signed);
}

// Where a result goes: a variable of the operation's own type, a narrower
// or a wider one, or the truth of an if.
enum class EContext { kOwn, kNarrow, kWide, kCondition };

struct SCase {
  std::string op;
  EFamily family;
  SType a, b, r;
  int64_t left, right;
  EContext context;
  int constant_side = 0;  // 1: the left operand is a constant, 2: the right one
};

const int64_t kValues[] = {0,      1,          -1,         0x7F,       0x80,      0xFF,
                           0x7FFF, 0x8000,     0xFFFF,     0x7FFFFFFF, 0x80000000, 0x2C5A9E37};

std::string TargetType(const SCase& c) {
  switch (c.context) {
    case EContext::kOwn: return c.r.bits == 1 ? "unsigned char" : c.r.name;
    case EContext::kNarrow:
    case EContext::kCondition: return "unsigned char";
    case EContext::kWide: return "long";
  }
  return "long";
}

// The bytes the target holds afterwards, low byte first.
std::vector<uint8_t> Expected(const SCase& c) {
  const int64_t value = Model(c.op, c.family, c.a, Held(c.left, c.a.bits, c.a.is_signed), c.b,
                              Held(c.right, c.b.bits, c.b.is_signed), c.r);
  int64_t stored = value;
  int bytes = c.r.bits == 1 ? 1 : c.r.bits / 8;
  if (c.context == EContext::kNarrow) bytes = 1;
  if (c.context == EContext::kWide) bytes = 4;
  if (c.context == EContext::kCondition) {
    stored = value != 0 ? 1 : 0;
    bytes = 1;
  }
  std::vector<uint8_t> out;
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(uint64_t(stored) >> (8 * i)));
  return out;
}

std::string Literal(int64_t value) {
  std::ostringstream text;
  if (value < 0) text << "-" << -value;
  else text << "0x" << std::hex << value;
  return text.str();
}

// An operand written as a constant: in decimal, which gives it the type of
// its value in C (0x9C40 would be an unsigned int, 40000 is a long).
std::string Decimal(int64_t value) { return std::to_string(value); }

struct SRun {
  std::string failure;
  std::map<unsigned, uint8_t> memory;
};

const unsigned kFirstSlot = 0x300;
const unsigned kDone = 0x5F0;

SRun BuildAndRun(const STarget& target, const std::string& stem, const std::string& source,
                 std::vector<unsigned> addresses, int level);

// One program of the cases, each result in a four-byte slot.
SRun CompileLinkRun(const STarget& target, const std::string& stem,
                    const std::vector<SCase>& cases, int level) {
  std::ostringstream source;
  for (const SType& type : kTypes) {
    std::string name = type.name;
    for (char& ch : name)
      if (ch == ' ') ch = '_';
    source << type.name << " l_" << name << ", r_" << name << ";\n";
  }
  for (size_t k = 0; k < cases.size(); ++k)
    source << TargetType(cases[k]) << " t" << k << " @ " << target.place(kFirstSlot + 4 * unsigned(k))
           << ";\n";
  source << "unsigned char done @ " << target.place(kDone) << ";\nvoid main(void)\n{\n";
  auto var = [](const char* prefix, const SType& type) {
    std::string name = std::string(prefix) + type.name;
    for (char& ch : name)
      if (ch == ' ') ch = '_';
    return name;
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    const SCase& c = cases[k];
    std::string l = var("l_", c.a), r = var("r_", c.b);
    if (c.constant_side == 1) l = "(" + Decimal(c.left) + ")";
    else source << "  " << l << " = " << Literal(c.left) << ";\n";
    if (c.constant_side == 2) r = "(" + Decimal(c.right) + ")";
    else source << "  " << r << " = " << Literal(c.right) << ";\n";
    const std::string expression = l + " " + c.op + " " + r;
    if (c.context == EContext::kCondition)
      source << "  if (" << expression << ") t" << k << " = 1; else t" << k << " = 0;\n";
    else
      source << "  t" << k << " = " << expression << ";\n";
  }
  source << "  done = 1;\n  while (1) {\n  }\n}\n";
  std::vector<unsigned> addresses;
  for (size_t k = 0; k < cases.size(); ++k)
    for (unsigned i = 0; i < 4; ++i) addresses.push_back(kFirstSlot + 4 * unsigned(k) + i);
  return BuildAndRun(target, stem, source.str(), addresses, level);
}

// Compiles, links and runs the program, which sets `done` when it ends;
// the bytes at the addresses (PIC18 ones, placed for the target) afterwards.
SRun BuildAndRun(const STarget& target, const std::string& stem, const std::string& source,
                 std::vector<unsigned> addresses, int level) {
  SRun run;
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, stem);
  platform::WriteFileAtomically(folder + "/main.c", target.prelude + source);
  std::vector<std::string> compile{kBin + "/" + target.compiler};
  compile.insert(compile.end(), target.flags.begin(), target.flags.end());
  compile.insert(compile.end(), {"-t", target.device, "-O" + std::to_string(level), "main.c"});
  const oracle::ToolRun compiled = oracle::RunIn(folder, compile);
  if (compiled.code != 0) {
    run.failure = std::string(target.compiler) + " failed:\n" + compiled.output;
    return run;
  }
  const oracle::ToolRun linked = oracle::LinkProgram(kBin, folder, {"main.obj"}, target.device);
  if (linked.code != 0 || !platform::FileExists(folder + "/main.hex")) {
    run.failure = "lintrel_picmicro failed:\n" + linked.output;
    return run;
  }
  addresses.push_back(kDone);
  std::vector<unsigned> placed;
  for (unsigned address : addresses) placed.push_back(target.place(address));
  oracle::SimulationResult simulation =
      oracle::Simulate(folder + "/main.hex", target.processor, 4000000, placed);
  if (!simulation.ok) {
    run.failure = "gpsim failed: " + simulation.error;
    return run;
  }
  for (size_t i = 0; i < addresses.size(); ++i)
    run.memory[addresses[i]] = uint8_t(simulation.memory[placed[i]]);
  if (run.memory[kDone] != 1) run.failure = "the program did not finish";
  return run;
}

std::string Describe(const SCase& c) {
  static const char* const kContexts[] = {"own", "narrow", "wide", "condition"};
  std::ostringstream text;
  text << "(" << c.a.name << ")" << Literal(c.left) << " " << c.op << " (" << c.b.name << ")"
       << Literal(c.right) << " into " << kContexts[int(c.context)];
  return text.str();
}

void Check(const STarget& target, const std::string& stem, const std::vector<SCase>& cases,
           int level) {
  SRun run = CompileLinkRun(target, stem, cases, level);
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (size_t k = 0; k < cases.size(); ++k) {
    std::vector<uint8_t> expected = Expected(cases[k]);
    std::vector<uint8_t> actual;
    for (size_t i = 0; i < expected.size(); ++i)
      actual.push_back(run.memory[kFirstSlot + 4 * unsigned(k) + unsigned(i)]);
    EXPECT_EQ(actual, expected) << Describe(cases[k]) << " at -O" << level << " on "
                                << target.device;
  }
}

// Every operator over every pair of types, two value pairs each (chosen
// by a fixed walk over the values), the second in a changing context.
std::vector<SCase> Matrix(const SOperator& op) {
  std::vector<SCase> cases;
  unsigned walk = 7;
  const size_t count = sizeof kValues / sizeof kValues[0];
  int context = 0;
  for (const SType& a : kTypes) {
    for (const SType& b : kTypes) {
      for (int pair = 0; pair < 2; ++pair) {
        walk = walk * 1103515245u + 12345u;
        const int64_t left = kValues[(walk >> 8) % count];
        walk = walk * 1103515245u + 12345u;
        int64_t right = kValues[(walk >> 8) % count];
        // Shift counts stay near the widths.
        if (op.family == EFamily::kShiftLeft || op.family == EFamily::kShiftRight)
          right = int64_t((walk >> 12) % 40);
        EContext where = EContext::kOwn;
        if (pair == 1) where = EContext(1 + (context++ % 3));
        cases.push_back(SCase{op.text, op.family, a, b,
                              ResultType(op.text, Variable(a), Variable(b)), left, right, where});
      }
    }
  }
  return cases;
}

// The type the compiler gives a constant (the smallest unsigned type that
// holds it, a negative one long), and the type the operator functions take
// it as (int when it fits, else long).
SType CompilerConstantType(int64_t value) {
  if (value < 0) return TypeOf(32, true);
  if (value <= 0xFF) return TypeOf(8, false);
  if (value <= 0xFFFF) return TypeOf(16, false);
  return TypeOf(32, false);
}

SType HeaderConstantType(int64_t value) {
  return value >= -32768 && value <= 32767 ? TypeOf(16, true) : TypeOf(32, true);
}

SType ConstantResultType(const SOperator& op, const SType& a, const SType& b, int side,
                         int64_t constant) {
  const SOperand number{CompilerConstantType(constant), true, HeaderConstantType(constant),
                        constant};
  const SOperand left = side == 1 ? number : Variable(a);
  const SOperand right = side == 2 ? number : Variable(b);
  // Shifted by a constant up to 7 a char is an int and an unsigned int
  // stays one; the other types give 32 bits.
  if (op.family == EFamily::kShiftLeft && side == 2 && constant >= 0 && constant <= 7) {
    if (left.type.bits == 8) return TypeOf(16, true);
    if (left.type.bits == 16 && !left.type.is_signed) return left.type;
    return TypeOf(32, left.type.is_signed);
  }
  return ResultType(op.text, left, right);
}

// Each type against constants on either side.
std::vector<SCase> ConstantCases(const SOperator& op) {
  static const int64_t kConstants[] = {0, 1, 5, -1, 7, 200, 300, -300, 0x7FFF, 40000, 100000,
                                       -100000};
  static const int64_t kCounts[] = {0, 1, 3, 7, 8, 15, 16, 31, 33};
  std::vector<SCase> cases;
  unsigned walk = 11;
  const size_t values = sizeof kValues / sizeof kValues[0];
  const bool shift = op.family == EFamily::kShiftLeft || op.family == EFamily::kShiftRight;
  for (const SType& type : kTypes) {
    for (int side : {1, 2}) {
      for (int pick = 0; pick < 2; ++pick) {
        walk = walk * 1103515245u + 12345u;
        const int64_t variable = kValues[(walk >> 8) % values];
        walk = walk * 1103515245u + 12345u;
        int64_t constant = kConstants[(walk >> 8) % (sizeof kConstants / sizeof kConstants[0])];
        if (shift && side == 2) constant = kCounts[(walk >> 8) % (sizeof kCounts / sizeof kCounts[0])];
        if (shift && side == 1) constant = (walk >> 8) % 2 ? 5 : -300;
        SCase c{op.text, op.family, type, type, ConstantResultType(op, type, type, side, constant),
                variable, variable, EContext::kOwn, side};
        if (side == 1) {
          c.a = HeaderConstantType(constant);
          c.left = constant;
        } else {
          c.b = HeaderConstantType(constant);
          c.right = constant;
        }
        if (pick == 1) c.context = EContext::kWide;
        cases.push_back(c);
      }
    }
  }
  return cases;
}

struct SMatrixParam {
  const STarget* target;
  SOperator op;
};

void PrintTo(const SMatrixParam& param, std::ostream* out) {
  *out << param.target->device << " " << param.op.text;
}

std::vector<SMatrixParam> MatrixParams(const STarget& target) {
  std::vector<SMatrixParam> params;
  for (const SOperator& op : kOperators) params.push_back({&target, op});
  return params;
}

class OperatorMatrix : public ::testing::TestWithParam<SMatrixParam> {};

TEST_P(OperatorMatrix, EveryTypePairGivesTheHostsBytes) {
  const STarget& target = *GetParam().target;
  const SOperator op = GetParam().op;
  std::vector<SCase> cases = Matrix(op);
  std::vector<SCase> constants = ConstantCases(op);
  cases.insert(cases.end(), constants.begin(), constants.end());
  std::string stem = std::string("halcyra-matrix-") + target.name + "-";
  for (char ch : std::string(op.text)) stem += std::to_string(int(ch));
  // Programs of a size the data memory holds.
  const size_t per_program = target.results;
  for (int level : {0, 2}) {
    for (size_t first = 0; first < cases.size(); first += per_program) {
      std::vector<SCase> part(cases.begin() + first,
                              cases.begin() + std::min(cases.size(), first + per_program));
      Check(target, stem + "-O" + std::to_string(level) + "-" + std::to_string(first), part, level);
    }
  }
}

std::string OperatorName(const ::testing::TestParamInfo<SMatrixParam>& info) {
  return info.param.op.name;
}

INSTANTIATE_TEST_SUITE_P(Operators, OperatorMatrix, ::testing::ValuesIn(MatrixParams(kPic18)),
                         OperatorName);
INSTANTIATE_TEST_SUITE_P(Pic16Operators, OperatorMatrix, ::testing::ValuesIn(MatrixParams(kPic16)),
                         OperatorName);
INSTANTIATE_TEST_SUITE_P(Pic16xOperators, OperatorMatrix,
                         ::testing::ValuesIn(MatrixParams(kPic16x)), OperatorName);

// Small programs over pointers, compound assignments, increments and
// loops; each names the bytes it leaves from 0x300 on (PIC18 addresses,
// placed for the target, as a pointer result is).
struct SProgram {
  const char* name;
  const char* body;
  std::vector<uint8_t> expected;
  int pointer_at = -1;  // expected[pointer_at..+1] hold this address placed
  unsigned pointer = 0;
  bool pic18_only = false;  // addresses written as numbers in the code
};

const SProgram kPrograms[] = {
    {"pointers",
     "int a @ 0x300; int b @ 0x302; unsigned char c @ 0x304; unsigned char d @ 0x305;\n"
     "int *p; unsigned char *q;\n"
     "void main(void) { a = 1234; p = &a; b = *p; *p = 77; c = 5; q = &c; d = *q + 1;\n"
     "  *q += 3; ++*p;\n",
     {0x4E, 0x00, 0xD2, 0x04, 0x08, 0x06}},
    {"compound",
     "unsigned int a @ 0x300; signed char b @ 0x302; long c @ 0x303; unsigned char d @ 0x307;\n"
     "void main(void) { a = 1000; a += 24; a -= 1; a *= 3; b = -100; b /= 7;\n"
     "  c = -70000; c >>= 3; c %= 1000; d = 0xF0; d |= 0x0F; d ^= 0x3C; d &= 0x7E; d <<= 1;\n",
     {0xFD, 0x0B, 0xF2, 0x12, 0xFD, 0xFF, 0xFF, 0x84}},
    {"steps",
     "int e @ 0x300; unsigned long f @ 0x302; int *p @ 0x306; int g @ 0x240;\n"
     "void main(void) { e = 5; ++e; --e; --e; f = 0xFFFFFFFF; ++f; p = &g; ++p; --p; ++p;\n",
     {0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x42, 0x02},
     6,
     0x242},
    {"arrays",
     "unsigned char a[10] @ 0x340; int m[3][4] @ 0x350; unsigned char i; unsigned char j;\n"
     "int *p; unsigned char r0 @ 0x300; unsigned char r1 @ 0x301; unsigned char r2 @ 0x302;\n"
     "int r3 @ 0x303; int r4 @ 0x305; int r5 @ 0x307;\n"
     "void main(void) { a[3] = 7; i = 5; a[i] = 9; a[i + 1] = a[3] + a[i]; m[1][2] = 1000;\n"
     "  m[1][3] = -5; j = 2; m[i - 3][j + 1] = 2000; p = m[1];\n"
     "  r0 = a[3]; r1 = a[5]; r2 = a[6]; r3 = m[1][2]; r4 = p[3]; r5 = m[2][3];\n",
     {0x07, 0x09, 0x10, 0xE8, 0x03, 0xFB, 0xFF, 0xD0, 0x07}},
    {"banks",
     "unsigned char lo[4] @ 0x200; unsigned char hi[4] @ 0x340; unsigned char *p; unsigned char *q;\n"
     "unsigned char r0 @ 0x300; unsigned char r1 @ 0x301; unsigned char r2 @ 0x302;\n"
     "unsigned char r3 @ 0x303; unsigned char v; unsigned char w; unsigned char i;\n"
     "void main(void) { for (i = 0; i < 4; ++i) { lo[i] = i + 1; hi[i] = i + 0x10; }\n"
     "  p = lo; q = hi; v = *q; w = p[3]; r0 = v + w; p[1] = q[2]; r1 = lo[1];\n"
     "  ++*q; r2 = hi[0]; *p += 5; r3 = lo[0];\n",
     {0x14, 0x12, 0x11, 0x06}},
    // Addresses written as constants: a pointer takes the number as it is,
    // never scaled by its element size. The numbers are PIC18 addresses.
    {"constants_into_pointers",
     "unsigned char v0 @ 0x300; short v1 @ 0x302; unsigned char v2 @ 0x304; short v3 @ 0x306;\n"
     "unsigned char v4 @ 0x308;\n"
     "void main(void) { unsigned char *p = (unsigned char*)0x300; short *q; short *h;\n"
     "  q = 0x302; h = (short*)0x306; *p = 1; *q = -2; *h = 0x1234;\n"
     "  p = 0x304; *p = 5; p = (unsigned char*)0x308; *p = 0xAB;\n",
     {0x01, 0x00, 0xFE, 0xFF, 0x05, 0x00, 0x34, 0x12, 0xAB},
     -1,
     0,
     true},
    // The 24-bit types: conversions from and into the other widths, ~ and
    // -, the steps and compound assignments.
    {"int24",
     "int24 s @ 0x300; unsigned int24 u @ 0x303; long l @ 0x306; unsigned char c @ 0x30A;\n"
     "int i @ 0x30B; int24 n @ 0x30D; long m @ 0x310; unsigned int24 v @ 0x314;\n"
     "int24 q @ 0x317; int24 k @ 0x31A; signed char d; unsigned int w;\n"
     "void main(void) { d = -5; s = d; w = 0xFFFF; u = w; ++u; l = s; c = s; i = u - 1;\n"
     "  n = ~s; m = -u; v = u; v -= 1; --v; s *= 3; q = 0x123456; q >>= 4; k = -s;\n",
     {0xF1, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0xFB, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF, 0x04, 0x00,
      0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x45, 0x23, 0x01, 0x0F, 0x00, 0x00}},
    // A numeric constant into a float stores its single-precision bits.
    {"float_constants",
     "float f @ 0x300; float g @ 0x304; float h @ 0x308;\n"
     "void main(void) { f = 1.0; g = -2; h = 3;\n",
     {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x40, 0x40}},
    {"loops",
     "unsigned int i @ 0x300; unsigned int s @ 0x302; unsigned char n @ 0x304;\n"
     "void main(void) { s = 0; for (i = 0; i < 10; ++i) { if (i == 5) continue; s += i; }\n"
     "  n = 0; while (n < 200) n = n + 7;\n",
     {0x0A, 0x00, 0x28, 0x00, 0xCB}},
};

// The text with every "@ 0x..." address placed for the target.
std::string Placed(const STarget& target, const std::string& text) {
  std::string out;
  size_t at = 0;
  for (size_t found; (found = text.find("@ 0x", at)) != std::string::npos;) {
    size_t end = found + 4;
    while (end < text.size() && isxdigit(static_cast<unsigned char>(text[end]))) ++end;
    const unsigned address = unsigned(std::stoul(text.substr(found + 4, end - found - 4), nullptr, 16));
    std::ostringstream placed;
    placed << "@ 0x" << std::hex << target.place(address);
    out += text.substr(at, found - at) + placed.str();
    at = end;
  }
  return out + text.substr(at);
}

void RunPrograms(const STarget& target) {
  for (const SProgram& program : kPrograms) {
    if (program.pic18_only && std::string(target.name) != "PIC18") continue;
    std::vector<uint8_t> expected = program.expected;
    if (program.pointer_at >= 0) {
      const unsigned pointer = target.place(program.pointer);
      expected[size_t(program.pointer_at)] = uint8_t(pointer);
      expected[size_t(program.pointer_at) + 1] = uint8_t(pointer >> 8);
    }
    for (int level : {0, 2}) {
      std::ostringstream done;
      done << "unsigned char done @ 0x" << std::hex << kDone << ";\n";
      std::string source = done.str() +
                           program.body + "  done = 1;\n  while (1) {\n  }\n}\n";
      std::vector<unsigned> addresses;
      for (unsigned i = 0; i < program.expected.size(); ++i) addresses.push_back(kFirstSlot + i);
      SRun run = BuildAndRun(target,
                             std::string("halcyra-program-") + target.name + "-" + program.name +
                                 std::to_string(level),
                             Placed(target, source), addresses, level);
      ASSERT_TRUE(run.failure.empty()) << program.name << "\n" << run.failure;
      std::vector<uint8_t> actual;
      for (unsigned address : addresses) actual.push_back(run.memory[address]);
      EXPECT_EQ(actual, expected) << program.name << " at -O" << level << " on " << target.device;
    }
  }
}

// Main divides and multiplies in a loop while a timer interrupt (on PIC18 a
// high and a low priority one) divides too: every result stays right. The
// operators call shared routines whose operands live in fixed memory; an
// interrupt that called main's copy in the middle of main's call would
// overwrite main's operands, so each interrupt has a copy of its own.
void RunInterruptPrograms(const STarget& target) {
  const bool pic18 = std::string(target.name) == "PIC18";
  std::string registers = "volatile unsigned char intcon @ ";
  if (pic18) {
    registers +=
        "0xFF2;\nvolatile unsigned char t0con @ 0xFD5;\nvolatile unsigned char rcon @ 0xFD0;\n"
        "volatile unsigned char t1con @ 0xFCD;\nvolatile unsigned char tmr1h @ 0xFCF;\n"
        "volatile unsigned char pie1 @ 0xF9D;\nvolatile unsigned char pir1 @ 0xF9E;\n"
        "volatile unsigned char ipr1 @ 0xF9F;\n";
  } else {
    // The loop runs longer than the watchdog's period.
    registers = (std::string(target.name) == "PIC16" ? "#pragma config WDTE = OFF\n" : "") + registers +
                "0x0B;\nvolatile unsigned char option_reg @ " +
                (std::string(target.name) == "PIC16" ? "0x81" : "0x95") + ";\n";
  }
  std::string body =
      "unsigned char done @ 0x5f0;\nunsigned char errors @ 0x300; unsigned char high_errors @ 0x301;\n"
      "unsigned char low_errors @ 0x302; unsigned char enough @ 0x303;\n"
      "unsigned char high_ticks; unsigned char low_ticks;\n"
      "unsigned long n, d, q, hn, hd, hq; int a, b, c;\n"
      "void interrupt(void) {\n  intcon = intcon & 0xFB;\n  hq = hn / hd;\n"
      "  if (hq != 12345) high_errors = high_errors + 1;\n  high_ticks = high_ticks + 1;\n}\n";
  if (pic18)
    body +=
        "unsigned long ln, ld, lq;\n"
        "void interrupt_low(void) {\n  pir1 = 0;\n  tmr1h = 0xE0;\n  lq = ln % ld;\n"
        "  if (lq != 4321) low_errors = low_errors + 1;\n  low_ticks = low_ticks + 1;\n}\n";
  body +=
      "void main(void) {\n  unsigned char k;\n  n = 987654321; d = 4321; hn = 123450000; hd = 10000;\n"
      "  a = -30000; b = 7; errors = 0; high_errors = 0; low_errors = 0; high_ticks = 0;\n";
  if (pic18)
    body +=
        "  ln = 1000004321; ld = 100000; low_ticks = 11;\n"
        "  rcon = rcon | 0x80; ipr1 = 0; pie1 = 1; t1con = 1; t0con = 0xC4; intcon = 0xE0;\n";
  else
    body += "  low_ticks = 11; option_reg = 0x04; intcon = 0xA0;\n";
  body +=
      "  for (k = 0; k < 250; k++) {\n    q = n / d;\n    if (q != 228570) errors = errors + 1;\n"
      "    c = a * b;\n    if (c != -13392) errors = errors + 1;\n  }\n"
      "  intcon = 0;\n  enough = (high_ticks > 10) & (low_ticks > 10);\n"
      "  done = 1;\n  while (1) {\n  }\n}\n";
  for (int level : {0, 2}) {
    SRun run = BuildAndRun(target, std::string("halcyra-interrupts-") + target.name + std::to_string(level),
                           registers + Placed(target, body), {0x300, 0x301, 0x302, 0x303}, level);
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    const std::vector<uint8_t> actual{run.memory[0x300], run.memory[0x301], run.memory[0x302],
                                      run.memory[0x303]};
    EXPECT_EQ(actual, (std::vector<uint8_t>{0, 0, 0, 1})) << "at -O" << level << " on " << target.device;
  }
}

TEST(HalcyraPrograms, PointersCompoundsStepsAndLoopsGiveTheirBytes) { RunPrograms(kPic18); }

TEST(HalcyraPrograms, InterruptsDivideBesideMain) {
  RunInterruptPrograms(kPic18);
  RunInterruptPrograms(kPic16);
  RunInterruptPrograms(kPic16x);
}

// With the results in bank 2 and the arrays and pointer targets in bank 3.
TEST(HalcyraPrograms, OnThePic16TheyGiveTheSameBytesThroughIrp) { RunPrograms(kPic16); }

// Through FSR0 and INDF0 on the enhanced core.
TEST(HalcyraPrograms, OnTheEnhancedCoreTheyGiveTheSameBytes) { RunPrograms(kPic16x); }

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
