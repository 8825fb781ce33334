#include "codegen/template_format.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

#include "codegen/instr_codes.h"

namespace tarvix {
namespace ardix {

namespace {

struct NamedValue {
  const char* name;
  uint32_t value;
};

const NamedValue kSelectors[] = {
    {"L", kSelectLeft},    {"B", kSelectLeft},    {"OP", kSelectLeft}, {"R", kSelectRight},
    {"A", kSelectRight},   {"RES", kSelectResult}, {"Res", kSelectResult},
    {"T4", kSelectTempA},  {"T7", kSelectTempB},  {"T8", kSelectTempC},
};

bool LookupRegister(const std::string& name, uint32_t* value) {
  for (size_t i = 0; i < kPic18RegisterNameCount; ++i)
    if (name == kPic18RegisterNames[i].name) return *value = kPic18RegisterNames[i].id, true;
  return false;
}

bool Lookup(const NamedValue* table, size_t size, const std::string& name, uint32_t* value) {
  for (size_t i = 0; i < size; ++i)
    if (name == table[i].name) return *value = table[i].value, true;
  return false;
}

bool ParseNumber(const std::string& text, long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtoll(text.c_str(), &end, 0);
  return end && *end == '\0';
}

struct Operand {
  uint8_t kind;
  uint32_t operand;
  long long byte_index;
};

// X[i], #value; false with a reason.
bool ParseOperand(const std::string& token, Operand* out, std::string* why) {
  if (token[0] == '#') {
    long long value;
    if (!ParseNumber(token.substr(1), &value) || value < -0x80000000LL || value > 0xFFFFFFFFLL) {
      *why = "bad constant '" + token + "'";
      return false;
    }
    *out = {kRecordConstant, uint32_t(value), 0};
    return true;
  }
  size_t open = token.find('[');
  if (open == std::string::npos || token.back() != ']') {
    *why = "operand '" + token + "' is not X[i]";
    return false;
  }
  std::string name = token.substr(0, open);
  long long index;
  if (!ParseNumber(token.substr(open + 1, token.size() - open - 2), &index) || index < 0 ||
      index > 0x7FFF) {
    *why = "bad byte index in '" + token + "'";
    return false;
  }
  uint32_t value;
  if (Lookup(kSelectors, sizeof(kSelectors) / sizeof(kSelectors[0]), name, &value)) {
    *out = {kRecordSelector, value, index};
    return true;
  }
  if (LookupRegister(name, &value)) {
    if (index != 0) {
      *why = "register '" + name + "' has byte 0 only";
      return false;
    }
    *out = {kRecordRegister, value, 0};
    return true;
  }
  *why = "unknown operand '" + name + "'";
  return false;
}

bool IsIdentifier(const std::string& name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
    return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// One record line; false with a reason.
bool ParseRecord(const std::vector<std::string>& words, SInstr* r, std::string* why) {
  *r = SInstr();
  r->file_id = kNoFileId;
  r->line = kNoSourceLine;
  uint32_t code;
  if (!InstrCodeByName(words[0], &code)) {
    *why = "unknown instruction code '" + words[0] + "'";
    return false;
  }
  r->code = code;
  if (words.size() > 4) {
    *why = "too many fields";
    return false;
  }
  if (words.size() == 1) return true;
  if (code == INSTR_GOTO && (words[1][0] == '+' || words[1][0] == '-')) {
    long long offset;
    if (words.size() != 2 || !ParseNumber(words[1], &offset) || offset < -0x8000 ||
        offset > 0x7FFF) {
      *why = "bad relative jump";
      return false;
    }
    r->operand = 0;
    r->byte_index = uint16_t(int16_t(offset));
    return true;
  }
  Operand first;
  if (!ParseOperand(words[1], &first, why)) return false;
  r->kind = first.kind;
  r->operand = first.operand;
  r->byte_index = uint16_t(first.byte_index);
  if (words.size() < 3) return true;
  long long bit;
  if (ParseNumber(words[2], &bit)) {
    if (words.size() != 3 || bit < 0 || bit > 7) {
      *why = "bad bit number";
      return false;
    }
    r->extra = uint32_t(bit);
    return true;
  }
  Operand second;
  if (!ParseOperand(words[2], &second, why)) return false;
  if (second.kind != kRecordSelector) {
    *why = "the second operand must be a selector";
    return false;
  }
  r->operand2 = second.operand;
  r->byte_index2 = uint16_t(second.byte_index);
  if (words.size() == 4) {
    *why = "too many fields";
    return false;
  }
  return true;
}

}  // namespace

namespace {

// The part of `name` that the '*' of `pattern` stands for; false when the
// name does not fit.
bool MatchPattern(const std::string& pattern, const std::string& name, std::string* star) {
  size_t at = pattern.find('*');
  if (at == std::string::npos) {
    star->clear();
    return pattern == name;
  }
  std::string head = pattern.substr(0, at), tail = pattern.substr(at + 1);
  if (name.size() < head.size() + tail.size()) return false;
  if (name.compare(0, head.size(), head) != 0) return false;
  if (name.compare(name.size() - tail.size(), tail.size(), tail) != 0) return false;
  *star = name.substr(head.size(), name.size() - head.size() - tail.size());
  return true;
}

int RealBetween(const std::vector<SInstr>& records, size_t from, size_t to) {
  int n = 0;
  for (size_t p = from; p < to; ++p) n += IsRealInstruction(records[p].code);
  return n;
}

// A rewriting rule: at `at`, the records it replaces (0: none) and what
// replaces them.
using RewriteStep = size_t (*)(const std::vector<SInstr>& in, size_t at, std::vector<SInstr>* out);

// The carry rule of the 14-bit cores: a load of Y[i] and an add with carry
// into Z[i] become the load, the increment of Y[i] into W on a carry (its
// skip on a wrap to 0 keeps the carry for the next byte) and a plain add.
size_t CarryStep(const std::vector<SInstr>& in, size_t at, std::vector<SInstr>* out) {
  if (at + 1 >= in.size() || in[at + 1].code != INSTR_MEM_ADD_W_ADD_C_TO_MEM) return 0;
  const SInstr& load = in[at];
  if (load.code != INSTR_MEM_TO_W && load.code != INSTR_NUM_TO_W) return 0;
  SInstr on_carry = load;
  on_carry.code = INSTR_SKIP_IF_NOT_C;  // IF_C
  on_carry.kind = 0;
  on_carry.operand = 0;
  on_carry.byte_index = 0;
  SInstr increment = load;
  increment.code = INSTR_INC_MEM_TO_W_SKIP_IF_Z;
  SInstr add = in[at + 1];
  add.code = INSTR_MEM_ADD_W_TO_MEM;
  out->insert(out->end(), {load, on_carry, increment, add});
  return 2;
}

// The borrow rule of the 14-bit cores: a load of Y[i] and a subtract with
// borrow from Z[i] become the load parked in T4, its increment into W on a
// borrow (a wrap to 0 skips the subtract, which leaves Z[i] and the borrow
// as they are) and a plain subtract. T4 takes constants and variables alike.
size_t BorrowStep(const std::vector<SInstr>& in, size_t at, std::vector<SInstr>* out) {
  if (at + 1 >= in.size() || in[at + 1].code != INSTR_MEM_SUB_W_SUB_C_TO_MEM) return 0;
  const SInstr& load = in[at];
  if (load.code != INSTR_MEM_TO_W && load.code != INSTR_NUM_TO_W) return 0;
  SInstr park = load;
  park.code = INSTR_W_TO_MEM;
  park.kind = 0;
  park.operand = kSelectTempA;
  park.byte_index = 0;
  SInstr on_borrow = park;
  on_borrow.code = INSTR_SKIP_IF_C;  // IF_NOT_C
  on_borrow.operand = 0;
  SInstr increment = park;
  increment.code = INSTR_INC_MEM_TO_W_SKIP_IF_Z;
  SInstr subtract = in[at + 1];
  subtract.code = INSTR_MEM_SUB_W_TO_MEM;
  out->insert(out->end(), {load, park, on_borrow, increment, subtract});
  return 2;
}

// The sign fill without setf: clearing the bytes and setting each on a
// carry becomes 0 or 0xFF in W, chosen once by the carry, stored into each.
size_t FillStep(const std::vector<SInstr>& in, size_t at, std::vector<SInstr>* out) {
  size_t p = at;
  std::vector<SInstr> cleared;
  while (p < in.size() && in[p].code == INSTR_CLR_MEM) cleared.push_back(in[p++]);
  if (cleared.empty()) return 0;
  const uint32_t if_c = INSTR_SKIP_IF_NOT_C;  // IF_C
  for (const SInstr& c : cleared) {
    if (p + 1 >= in.size() || in[p].code != if_c || in[p + 1].code != INSTR_SET_MEM ||
        in[p + 1].operand != c.operand || in[p + 1].byte_index != c.byte_index ||
        in[p + 1].kind != c.kind)
      return 0;
    p += 2;
  }
  SInstr r = cleared[0];
  r.kind = 0;
  r.operand = 0;
  r.byte_index = 0;
  SInstr zero = r, on_carry = r, ones = r;
  zero.code = INSTR_ZERO_TO_W;
  on_carry.code = if_c;
  ones.code = INSTR_FF_TO_W;
  out->insert(out->end(), {zero, on_carry, ones});
  for (SInstr c : cleared) {
    c.code = INSTR_W_TO_MEM;
    out->push_back(c);
  }
  return p - at;
}

// Whether W still holds what it held before record `at` where a later record
// reads it: the record `at` skips and the run after it, up to the first
// record that sets W without reading it and that no skip passes over.
bool SkipsAlways(const std::vector<SInstr>& in, size_t at);
bool IsCompareCode(uint32_t code);

bool WIsReadAfter(const std::vector<SInstr>& in, size_t at) {
  for (size_t p = at + 1; p < in.size(); ++p) {
    uint32_t c = in[p].code;
    if (SkipsAlways(in, p)) continue;
    if (ReadsW(c)) return true;
    if (IsSkipCode(in[p - 1].code)) continue;  // a skip may pass over it
    if (WritesW(c) || c == INSTR_ZERO_TO_W || c == INSTR_FF_TO_W) return false;
  }
  return false;
}

SInstr Derived(const SInstr& from, uint32_t code, uint8_t kind, uint32_t operand,
               uint16_t byte_index) {
  SInstr r = from;
  r.code = code;
  r.kind = kind;
  r.operand = operand;
  r.byte_index = byte_index;
  r.operand2 = 0;
  r.byte_index2 = 0;
  r.extra = 0;
  return r;
}

// An equality test of X just after X was loaded into W: a skip without
// condition.
bool SkipsAlways(const std::vector<SInstr>& in, size_t at) {
  const SInstr& r = in[at];
  if (r.code != INSTR_MEM_SKIP_IF_EQU || at + 1 >= in.size() ||
      IsCompareCode(in[at + 1].code) || in[at + 1].code == INSTR_MEM_TEST_SKIP_IF_Z)
    return false;
  for (size_t p = at; p-- > 0;) {
    uint32_t c = in[p].code;
    if (c == INSTR_MEM_TO_W)
      return in[p].kind == r.kind && in[p].operand == r.operand &&
             in[p].byte_index == r.byte_index;
    if (WritesW(c) || IsPseudoCode(c) || c == INSTR_GOTO)
      return false;
  }
  return false;
}

// Whether a record after `at` reads Z (or C, with `carry`) before a record
// sets it: the compares of the PIC18 keep the flags, their rewriting does
// not.
bool FlagsReadAfter(const std::vector<SInstr>& in, size_t at, bool carry) {
  bool z_live = true, c_live = carry;
  for (size_t p = at + 1; p < in.size() && (z_live || c_live); ++p) {
    uint32_t c = in[p].code;
    bool reads_z = c == INSTR_SKIP_IF_NOT_Z || c == INSTR_SKIP_IF_Z || c == INSTR_GOTO_IF_Z ||
                   c == INSTR_GOTO_IF_NOT_Z;
    bool reads_c = c == INSTR_SKIP_IF_NOT_C || c == INSTR_SKIP_IF_C || c == INSTR_GOTO_IF_C ||
                   c == INSTR_GOTO_IF_NOT_C || c == INSTR_MEM_ADD_W_ADD_C_TO_W ||
                   c == INSTR_MEM_ADD_W_ADD_C_TO_MEM || c == INSTR_LSHIFT_MEM_TO_MEM ||
                   c == INSTR_RSHIFT_MEM_TO_MEM || c == INSTR_MEM_SUB_W_SUB_C_TO_MEM ||
                   c == INSTR_MEM_SUB_W_SUB_C_TO_W || c == INSTR_W_SUB_MEM_SUB_C_TO_MEM ||
                   c == INSTR_W_SUB_MEM_SUB_C_TO_W || c == INSTR_LSHIFT_VAL_TO_W ||
                   c == INSTR_RSHIFT_VAL_TO_W;
    if ((z_live && reads_z) || (c_live && reads_c)) return true;
    if (IsSkipCode(c) || IsSkipCode(in[p - 1].code)) continue;  // a skip may pass over it
    if (ChangesZeroFlag(c)) z_live = false;
    // (rlncf and rrncf keep C)
    if (c == INSTR_SUM_TO_W || c == INSTR_DIFF_TO_W || c == INSTR_MEM_ADD_W_TO_MEM ||
        c == INSTR_MEM_SUB_W_TO_MEM || c == INSTR_VAL_ADD_W_TO_W || c == INSTR_VAL_SUB_W_TO_W)
      c_live = false;
  }
  return false;
}

bool UsesTemp(const std::vector<SInstr>& in, uint32_t temp) {
  for (const SInstr& r : in)
    if ((r.kind == kRecordSelector && r.operand == temp && r.code != INSTR_GOTO) ||
        r.operand2 == temp)
      return true;
  return false;
}

// How the compare rule writes a compare for X > W: by X + ~W, which carries
// when it skips, or, where a later record needs a compare that does not
// skip to leave C set (as the compare for X < W does), by W - X through a
// temporary. The flags check below picks it for the template.
enum class MoreForm { kAddComplement, kSubtract };
// What the flags check decided for one template.
struct CompareRule {
  MoreForm more_form = MoreForm::kAddComplement;
  // Every flag a later record reads is the same after the rewriting: the
  // compares whose flags are read stay no more.
  bool flags_checked = false;
};

// `run` in place of the record at `at`; a skip before it passes over a jump
// into the run instead and reaches one past it.
void PutRun(const std::vector<SInstr>& in, size_t at, const std::vector<SInstr>& run,
            std::vector<SInstr>* out) {
  if (at > 0 && IsSkipCode(in[at - 1].code)) {
    out->push_back(Derived(in[at], INSTR_GOTO, 0, 0, 2));
    out->push_back(
        Derived(in[at], INSTR_GOTO, 0, 0, uint16_t(RealBetween(run, 0, run.size()) + 1)));
  }
  out->insert(out->end(), run.begin(), run.end());
}

// The 14-bit cores have no bit toggle: the bit's mask in W, xored into the
// byte, where neither W nor Z is read after it.
size_t ToggleStep(const CompareRule& rule, const std::vector<SInstr>& in, size_t at,
                  std::vector<SInstr>* out) {
  const SInstr& r = in[at];
  if (WIsReadAfter(in, at) || (!rule.flags_checked && FlagsReadAfter(in, at, false))) return 0;
  PutRun(in, at,
         {Derived(r, INSTR_NUM_TO_W, kRecordConstant, 1u << (r.extra & 7), 0),
          Derived(r, INSTR_MEM_XOR_W_TO_MEM, r.kind, r.operand, r.byte_index)},
         out);
  return 1;
}

// The compares of the 14-bit cores: a compare of X with W that skips becomes
// arithmetic into W and a skip on Z or C; the zero test of X a move of X onto
// itself and a skip on Z. Where W is read later, W is parked nibble-swapped
// in a temporary the template leaves alone (T4, else T7) and swapped back
// before the skip, which keeps the flags. A compare whose flags are read
// later stays, unless the flags check found them read the same.
size_t CompareStepUnder(const CompareRule& rule, const std::vector<SInstr>& in, size_t at,
                        std::vector<SInstr>* out) {
  const SInstr& r = in[at];
  const uint32_t if_c = INSTR_SKIP_IF_NOT_C, if_not_c = INSTR_SKIP_IF_C;  // IF_C, IF_NOT_C
  const uint32_t if_not_z = INSTR_SKIP_IF_Z;                              // IF_NOT_Z
  if (r.code == INSTR_TOGGLE_BIT) return ToggleStep(rule, in, at, out);
  if (r.code != INSTR_MEM_SKIP_IF_EQU && r.code != INSTR_MEM_SKIP_IF_LESS &&
      r.code != INSTR_MEM_SKIP_IF_MORE && r.code != INSTR_MEM_TEST_SKIP_IF_Z)
    return 0;
  if (SkipsAlways(in, at)) {  // a jump over the next record
    out->push_back(Derived(r, INSTR_GOTO, 0, 0, 2));
    return 1;
  }
  if (!rule.flags_checked &&
      FlagsReadAfter(in, at, r.code == INSTR_MEM_SKIP_IF_LESS || r.code == INSTR_MEM_SKIP_IF_MORE))
    return 0;
  std::vector<SInstr> run;
  uint32_t park = 0;
  bool subtract = r.code == INSTR_MEM_SKIP_IF_MORE && rule.more_form == MoreForm::kSubtract;
  bool keep_w = r.code != INSTR_MEM_TEST_SKIP_IF_Z && WIsReadAfter(in, at);
  if (keep_w || subtract) {
    if (!UsesTemp(in, kSelectTempA))
      park = kSelectTempA;
    else if (!UsesTemp(in, kSelectTempB))
      park = kSelectTempB;
    else
      return 0;
  }
  if (subtract) {  // W - X borrows when X > W; W comes back from the temporary
    run.push_back(Derived(r, INSTR_W_TO_MEM, kRecordSelector, park, 0));
    run.push_back(Derived(r, INSTR_MEM_TO_W, r.kind, r.operand, r.byte_index));
    run.push_back(Derived(r, INSTR_VAL_SUB_W_TO_W, kRecordSelector, park, 0));
    if (keep_w) {
      run.push_back(Derived(r, INSTR_MEM_SWAP_TO_MEM, kRecordSelector, park, 0));
      run.push_back(Derived(r, INSTR_MEM_SWAP_TO_W, kRecordSelector, park, 0));
    }
    run.push_back(Derived(r, if_c, 0, 0, 0));
    park = 0;
  } else if (park) {
    run.push_back(Derived(r, INSTR_W_TO_MEM, kRecordSelector, park, 0));
    run.push_back(Derived(r, INSTR_MEM_SWAP_TO_MEM, kRecordSelector, park, 0));
  }
  uint32_t skip = 0;
  switch (subtract ? 0 : r.code) {
    case 0:
      break;
    case INSTR_MEM_TEST_SKIP_IF_Z:
      run.push_back(Derived(r, INSTR_TEST_MEM, r.kind, r.operand, r.byte_index));
      skip = if_not_z;
      break;
    case INSTR_MEM_SKIP_IF_EQU:  // W ^ X is 0 when they are equal
      run.push_back(Derived(r, INSTR_VAL_XOR_W_TO_W, r.kind, r.operand, r.byte_index));
      skip = if_not_z;
      break;
    case INSTR_MEM_SKIP_IF_LESS:  // X - W borrows when X < W
      run.push_back(Derived(r, INSTR_VAL_SUB_W_TO_W, r.kind, r.operand, r.byte_index));
      skip = if_c;
      break;
    default:  // X + ~W carries when X > W
      run.push_back(Derived(r, INSTR_VAL_XOR_W_TO_W, kRecordConstant, 0xFF, 0));
      run.push_back(Derived(r, INSTR_VAL_ADD_W_TO_W, r.kind, r.operand, r.byte_index));
      skip = if_not_c;
      break;
  }
  if (park) run.push_back(Derived(r, INSTR_MEM_SWAP_TO_W, kRecordSelector, park, 0));
  if (skip) run.push_back(Derived(r, skip, 0, 0, 0));
  PutRun(in, at, run, out);
  return 1;
}

bool IsCompareCode(uint32_t code) {
  return code == INSTR_MEM_SKIP_IF_EQU || code == INSTR_MEM_SKIP_IF_LESS ||
         code == INSTR_MEM_SKIP_IF_MORE;
}

// False with a reason when the compare rule left a compare: W that cannot
// be kept, or a flag, is read after it.
bool ComparesAllRewritten(const std::vector<SInstr>& records, std::string* why) {
  for (size_t at = 0; at < records.size(); ++at)
    if (IsCompareCode(records[at].code) || records[at].code == INSTR_MEM_TEST_SKIP_IF_Z ||
        records[at].code == INSTR_TOGGLE_BIT)
      return *why = "the compare #" + std::to_string(at) +
                    " stays: W or a flag it keeps is read after it",
             false;
  return true;
}

// What the flags check knows of Z and C on one side: 0, 1 or -1 (not
// known), and whether a zero Z means a set C (after a subtraction).
struct FlagSide {
  int8_t z = -1, c = -1;
  bool z_gives_c = false;
};
// The template as it was (the PIC18 compares keep the flags) beside the
// template rewritten, on one path through both; `same_*`: the flag comes
// from the same record on both sides.
struct FlagPair {
  FlagSide was, now;
  bool same_z = true, same_c = true;
  bool AgreeZ() const { return same_z || (was.z >= 0 && was.z == now.z); }
  bool AgreeC() const { return same_c || (was.c >= 0 && was.c == now.c); }
  std::string Key(size_t at) const {
    return std::to_string(at) + ":" + std::to_string(was.z) + std::to_string(was.c) +
           std::to_string(was.z_gives_c) + std::to_string(now.z) + std::to_string(now.c) +
           std::to_string(now.z_gives_c) + std::to_string(same_z) + std::to_string(same_c);
  }
};

// The compare rule writes for the 14-bit cores, which step and negate
// without touching C (incf and decf set Z only; a negation is comf then
// incf): a C that a compare left survives them.
bool WritesCarry(uint32_t c) {
  static const std::set<uint32_t> kCodes = {3,  4,  5,   6,   13,  23,  24,  28,  29,
                                            33, 34, 97,  98,  99,  100, 112, 113, 127,
                                            128, 136, 137, 160, 161, 169, 170};
  return kCodes.count(c) != 0;
}
bool ReadsCarry(uint32_t c) {
  return c == 4 || c == 6 || c == 97 || c == 98 || c == 112 || c == 113 || c == 127 ||
         c == 128 || c == 136 || c == 137 || c == 169 || c == 170;
}
// Z as the PIC18 leaves it: its skips that count or compare keep the flags.
bool WritesZero(uint32_t c) {
  if (c == 122 || c == 123 || c == 129 || (c >= 132 && c <= 135) || c == 171 || c == 172)
    return false;
  return ChangesZeroFlag(c) || (c >= 3 && c <= 6) || c == 13 || (c >= 27 && c <= 34);
}

// Whether every record that reads Z or C after a compare reads the same flag
// in the template rewritten by the compare rule (with compares for X > W in
// `form`) as in the template as it was, on every path through it. The
// rewritten compares set the flags by their arithmetic; what both sides
// know of a flag (a clear C, a zero Z after a test that did not skip, a set
// C after a subtraction that gave zero) decides where the sides differ.
bool FlagsAgree(const std::vector<SInstr>& in, MoreForm form) {
  std::set<std::string> seen;
  std::vector<std::pair<size_t, FlagPair>> work = {{0, FlagPair()}};
  auto next_real = [&](size_t p) {
    while (p < in.size() && !IsRealInstruction(in[p].code)) ++p;
    return p;
  };
  while (!work.empty()) {
    size_t at = work.back().first;
    FlagPair f = work.back().second;
    work.pop_back();
    if (at >= in.size() || !seen.insert(f.Key(at)).second) continue;
    const SInstr& r = in[at];
    uint32_t c = r.code;
    if (!IsRealInstruction(c)) {
      work.push_back({at + 1, f});
      continue;
    }
    size_t after = next_real(at + 1);
    size_t over = after < in.size() ? next_real(after + 1) : in.size();
    if (c == INSTR_GOTO_FALSE || c == INSTR_GOTO_TRUE || c == INSTR_GOTO_END) continue;
    if (IsRelativeGoto(r)) {
      size_t target;
      if (!RelativeGotoTarget(in, at, &target)) return false;
      work.push_back({target, f});
      continue;
    }
    if (c == 17 || c == 18 || c == 19 || c == 20) {  // the skips on Z and C
      bool on_z = c == 17 || c == 18;
      if (on_z ? !f.AgreeZ() : !f.AgreeC()) return false;
      int8_t known = on_z ? f.was.z : f.was.c;
      for (int8_t value : {0, 1}) {
        if (known >= 0 && known != value) continue;
        FlagPair g = f;
        for (FlagSide* side : {&g.was, &g.now}) {
          (on_z ? side->z : side->c) = value;
          if (on_z && value == 1 && side->z_gives_c) side->c = 1;
        }
        bool skips = (c == 17 || c == 19) ? value == 0 : value == 1;
        work.push_back({skips ? over : after, g});
      }
      continue;
    }
    bool compare = IsCompareCode(c) || c == INSTR_MEM_TEST_SKIP_IF_Z;
    if (compare && SkipsAlways(in, at)) {
      work.push_back({over, f});
      continue;
    }
    if (compare) {
      for (bool skips : {false, true}) {
        FlagPair g = f;
        FlagSide& n = g.now;
        if (c == INSTR_MEM_SKIP_IF_EQU || c == INSTR_MEM_TEST_SKIP_IF_Z) {
          n.z = skips ? 1 : 0;
          n.z_gives_c = false;
          g.same_z = false;
        } else if (c == INSTR_MEM_SKIP_IF_LESS ||
                   (c == INSTR_MEM_SKIP_IF_MORE && form == MoreForm::kSubtract)) {
          n.z = skips ? 0 : -1;
          n.c = skips ? 0 : 1;
          n.z_gives_c = true;
          g.same_z = g.same_c = false;
        } else {
          n.z = -1;
          n.c = skips ? 1 : 0;
          n.z_gives_c = false;
          g.same_z = g.same_c = false;
        }
        work.push_back({skips ? over : after, g});
      }
      continue;
    }
    if (c == INSTR_TOGGLE_BIT) {  // rewritten, it sets Z
      f.now.z = -1;
      f.now.z_gives_c = false;
      f.same_z = false;
      work.push_back({after, f});
      continue;
    }
    if (GetJumpTarget(r, &c)) return false;  // jumps the rule does not follow
    c = r.code;
    if (ReadsCarry(c) && !f.AgreeC()) return false;
    bool z = WritesZero(c), carry = WritesCarry(c);
    for (FlagSide* side : {&f.was, &f.now}) {
      if (z) side->z = c == INSTR_CLR_MEM ? 1 : -1;
      if (carry) side->c = c == 23 ? 0 : c == 24 ? 1 : -1;
      if (z || carry) side->z_gives_c = c == 5 || c == 100 || c == 161;
    }
    if (z) f.same_z = true;
    if (carry) f.same_c = true;
    if (IsSkipCode(c)) {
      work.push_back({after, f});
      work.push_back({over, f});
    } else {
      work.push_back({after, f});
    }
  }
  return true;
}

// `Step`: a RewriteStep, or a rule that carries its own decisions.
template <typename Step>
bool Rewrite(const std::vector<SInstr>& records, const Step& step, std::vector<SInstr>* out,
             std::string* why);

// The `rule compare` of a derive rule; its flags check runs per template.
size_t CompareStep(const std::vector<SInstr>& in, size_t at, std::vector<SInstr>* out) {
  return CompareStepUnder(CompareRule(), in, at, out);
}

// The compare rule over a template: where a later record reads a flag a
// compare kept, the flags check decides whether the compares may go, and
// how those for X > W are written.
bool RewriteCompares(const std::vector<SInstr>& in, std::vector<SInstr>* out, std::string* why) {
  bool flags_read = false;
  for (size_t at = 0; at < in.size(); ++at) {
    uint32_t c = in[at].code;
    if ((IsCompareCode(c) || c == INSTR_MEM_TEST_SKIP_IF_Z || c == INSTR_TOGGLE_BIT) &&
        FlagsReadAfter(in, at, c == INSTR_MEM_SKIP_IF_LESS || c == INSTR_MEM_SKIP_IF_MORE))
      flags_read = true;
  }
  CompareRule rule;
  if (flags_read) {
    for (MoreForm form : {MoreForm::kAddComplement, MoreForm::kSubtract})
      if (FlagsAgree(in, form)) {
        rule.more_form = form;
        rule.flags_checked = true;
        break;
      }
  }
  return Rewrite(
      in,
      [&rule](const std::vector<SInstr>& records, size_t at, std::vector<SInstr>* into) {
        return CompareStepUnder(rule, records, at, into);
      },
      out, why);
}

// `records` rewritten by `step`, the relative GOTOs reaching the same
// records as before; false when the rule changes nothing or a GOTO lands
// inside a rewritten run.
template <typename Step>
bool Rewrite(const std::vector<SInstr>& records, const Step& step, std::vector<SInstr>* out,
             std::string* why) {
  const size_t kInside = size_t(-1);
  std::vector<size_t> moved(records.size() + 1, kInside);
  // Where a relative GOTO inside a rewritten run went, when the rule kept it
  // as it was (no jump may land on it there).
  std::vector<size_t> kept(records.size(), kInside);
  bool changed = false;
  out->clear();
  for (size_t at = 0; at < records.size();) {
    moved[at] = out->size();
    size_t used = step(records, at, out);
    if (used) {
      changed = true;
      for (size_t k = at + 1; k < at + used; ++k) {
        if (!IsRelativeGoto(records[k])) continue;
        for (size_t p = moved[at]; p < out->size(); ++p)
          if (IsRelativeGoto((*out)[p]) && (*out)[p].byte_index == records[k].byte_index)
            kept[k] = p;
      }
      at += used;
    } else {
      out->push_back(records[at++]);
    }
  }
  moved[records.size()] = out->size();
  if (!changed) return *why = "the rule changes nothing", false;
  for (size_t at = 0; at < records.size(); ++at) {
    if (!IsRelativeGoto(records[at])) continue;
    size_t target;
    size_t from = moved[at] != kInside ? moved[at] : kept[at];
    if (!RelativeGotoTarget(records, at, &target) || moved[target] == kInside || from == kInside)
      return *why = "a relative GOTO reaches into a rewritten run", false;
    size_t to = moved[target];
    int offset = to >= from ? RealBetween(*out, from, to) : -RealBetween(*out, to, from);
    (*out)[from].byte_index = uint16_t(int16_t(offset));
  }
  return true;
}

// Every template defined so far whose name fits `from` gives a template
// named by `to`: its records with `records` put in after its first `at`,
// and with `constant` (a selector, or 0) loaded into W as a literal, or
// rewritten by `step`.
bool ApplyDerive(const std::string& from, const std::string& to, size_t at,
                 const std::vector<SInstr>& records, uint32_t constant, RewriteStep step,
                 std::vector<TemplateDefinition>* templates, std::set<std::string>* names,
                 std::string* why) {
  std::vector<TemplateDefinition> made;
  for (const TemplateDefinition& t : *templates) {
    std::string star;
    if (!MatchPattern(from, t.name, &star)) continue;
    std::string name = to;
    size_t p = name.find('*');
    if (p != std::string::npos) name.replace(p, 1, star);
    if (at > t.records.size()) {
      *why = "derive puts records past the end of '" + t.name + "'";
      return false;
    }
    if (t.records.size() + records.size() > 255) {
      *why = "template '" + name + "' is too long";
      return false;
    }
    TemplateDefinition d{name, t.records};
    if (step) {
      std::string rule_why;
      bool rewritten = step == CompareStep ? RewriteCompares(t.records, &d.records, &rule_why)
                                           : Rewrite(t.records, step, &d.records, &rule_why);
      if ((step == CompareStep &&
           !ComparesAllRewritten(rewritten ? d.records : t.records, &rule_why)) ||
          !rewritten) {
        *why = "'" + t.name + "': " + rule_why;
        return false;
      }
      if (d.records.size() > 255) {
        *why = "template '" + name + "' is too long";
        return false;
      }
    }
    d.records.insert(d.records.begin() + long(at), records.begin(), records.end());
    if (constant)
      for (SInstr& r : d.records)
        if (r.code == INSTR_MEM_TO_W && r.operand == constant) r.code = INSTR_NUM_TO_W;
    made.push_back(d);
  }
  if (made.empty()) {
    *why = "derive matches no template";
    return false;
  }
  for (TemplateDefinition& d : made) {
    if (!IsIdentifier(d.name) || !names->insert(d.name).second) {
      *why = "template '" + d.name + "' defined twice";
      return false;
    }
    templates->push_back(std::move(d));
  }
  return true;
}

}  // namespace

bool UsesCompares(const TemplateDefinition& t) {
  for (const SInstr& r : t.records)
    if (IsCompareCode(r.code) || r.code == INSTR_MEM_TEST_SKIP_IF_Z ||
        r.code == INSTR_TOGGLE_BIT)
      return true;
  return false;
}

bool DeriveCompares(const TemplateDefinition& from, const std::string& name,
                    TemplateDefinition* out, std::string* why) {
  out->name = name;
  std::string rule_why;
  bool rewritten = RewriteCompares(from.records, &out->records, &rule_why);
  if (!ComparesAllRewritten(rewritten ? out->records : from.records, &rule_why) || !rewritten) {
    *why = "'" + from.name + "': " + rule_why;
    return false;
  }
  if (out->records.size() > 255) return *why = "template '" + name + "' is too long", false;
  return true;
}

bool ParseTemplates(const std::string& text, const std::string& source_name,
                    std::vector<TemplateDefinition>* templates, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  TemplateDefinition* open = nullptr;
  bool in_cases = false;
  // An open `derive` rule: its patterns, where its records go, its records.
  bool in_rule = false;
  std::string rule_from, rule_to;
  size_t rule_at = 0;
  uint32_t rule_constant = 0;  // a `constant X` rule: X's selector
  RewriteStep rule_step = nullptr;  // a `rule R` rule
  std::vector<SInstr> rule_records;
  std::set<std::string> names;
  for (const TemplateDefinition& t : *templates) names.insert(t.name);
  auto fail = [&](const std::string& why) {
    *error = source_name + ":" + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    size_t hash = std::string::npos;
    // '#' starts a comment only where no constant operand can stand.
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '#') continue;
      if (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))) {
        bool operand = i + 1 < line.size() &&
                       (std::isdigit(static_cast<unsigned char>(line[i + 1])) || line[i + 1] == '-');
        if (!operand) {
          hash = std::min(hash, i);
          break;
        }
      }
    }
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string w; fields >> w;) words.push_back(w);
    if (words.empty()) continue;
    // Case tables have their own notation (case_table_format.h).
    if (in_cases) {
      if (words[0] == "end") in_cases = false;
      continue;
    }
    if (!open && words[0] == "cases") {
      in_cases = true;
      continue;
    }
    if (!open && !in_rule && words[0] == "derive") {
      // derive FROM -> TO after N: a family given by its rule.
      if (words.size() != 6 || words[2] != "->" ||
          (words[4] != "after" && words[4] != "constant" && words[4] != "rule"))
        return fail("derive needs 'derive FROM -> TO after N', '... constant X' or '... rule R'");
      rule_from = words[1];
      rule_to = words[3];
      if (std::count(rule_from.begin(), rule_from.end(), '*') > 1 ||
          std::count(rule_to.begin(), rule_to.end(), '*') !=
              std::count(rule_from.begin(), rule_from.end(), '*'))
        return fail("derive patterns need the same single '*'");
      rule_constant = 0;
      rule_at = 0;
      rule_step = nullptr;
      if (words[4] == "rule") {
        if (words[5] == "carry") rule_step = CarryStep;
        if (words[5] == "fill") rule_step = FillStep;
        if (words[5] == "borrow") rule_step = BorrowStep;
        if (words[5] == "compare") rule_step = CompareStep;
        if (!rule_step) return fail("derive rule needs 'carry', 'fill', 'borrow' or 'compare'");
      } else if (words[4] == "constant") {
        // The operand X is a constant: its loads into W take the literal.
        if (words[5] == "L" || words[5] == "B") rule_constant = kSelectLeft;
        if (words[5] == "R" || words[5] == "A") rule_constant = kSelectRight;
        if (!rule_constant) return fail("derive constant needs an operand L, B, R or A");
      } else {
        char* end = nullptr;
        long at = std::strtol(words[5].c_str(), &end, 10);
        if (*end || at < 0 || at > 255) return fail("derive needs a record count after 'after'");
        rule_at = size_t(at);
      }
      rule_records.clear();
      in_rule = true;
      continue;
    }
    if (in_rule) {
      if (words[0] != "end") {
        SInstr record;
        std::string why;
        if (!ParseRecord(words, &record, &why)) return fail(why);
        rule_records.push_back(record);
        continue;
      }
      in_rule = false;
      std::string why;
      if ((rule_constant || rule_step) && !rule_records.empty())
        return fail("derive constant and derive rule take no records");
      if (!ApplyDerive(rule_from, rule_to, rule_at, rule_records, rule_constant, rule_step,
                       templates, &names, &why))
        return fail(why);
      continue;
    }
    if (words[0] == "template") {
      if (open) return fail("template '" + open->name + "' has no end");
      if (words.size() != 2 || !IsIdentifier(words[1])) return fail("template needs one name");
      if (!names.insert(words[1]).second) return fail("template '" + words[1] + "' defined twice");
      templates->push_back({words[1], {}});
      open = &templates->back();
      continue;
    }
    if (words[0] == "end") {
      if (!open || words.size() != 1) return fail("'end' outside a template");
      if (open->records.empty()) return fail("template '" + open->name + "' has no records");
      open = nullptr;
      continue;
    }
    if (!open) return fail("record outside a template");
    SInstr record;
    std::string why;
    if (!ParseRecord(words, &record, &why)) return fail(why);
    if (open->records.size() == 255) return fail("template '" + open->name + "' is too long");
    open->records.push_back(record);
  }
  if (open) return fail("template '" + open->name + "' has no end");
  if (in_cases) return fail("cases without end");
  if (in_rule) return fail("derive without end");
  return true;
}

std::string TemplateHeaderText(const std::vector<TemplateDefinition>& templates) {
  std::ostringstream out;
  out << "// Generated from the template files; do not edit.\n#pragma once\n\n"
         "#include <cstdint>\n\n#include \"codegen/instr_template.h\"\n\n"
         "namespace tarvix {\nnamespace ardix {\nnamespace templates {\n\n";
  for (const TemplateDefinition& t : templates)
    out << "extern const InstrTemplate " << t.name << ";  // " << t.records.size()
        << " records\n";
  out << "\n}  // namespace templates\n}  // namespace ardix\n}  // namespace tarvix\n";
  return out.str();
}

std::string TemplateSourceText(const std::vector<TemplateDefinition>& templates,
                               const std::string& header_include) {
  std::ostringstream out;
  out << "// Generated from the template files; do not edit.\n#include \"" << header_include
      << "\"\n\n#include <cstring>\n\nnamespace tarvix {\nnamespace ardix {\n"
         "namespace templates {\n\nnamespace {\n";
  for (const TemplateDefinition& t : templates) {
    out << "const SInstr k" << t.name << "Records[] = {\n";
    for (const SInstr& r : t.records) {
      std::string name = InstrCodeName(r.code);
      out << "    {" << r.code << "u, " << unsigned(r.kind) << ", 0xFFFFFFFFu, 0xFFFF, "
          << r.operand << "u, " << r.byte_index << ", " << r.extra << "u, " << r.operand2
          << "u, " << r.byte_index2 << ", 0u, 0u},  // " << name << "\n";
    }
    out << "};\n";
  }
  out << "}  // namespace\n\n";
  for (const TemplateDefinition& t : templates)
    out << "const InstrTemplate " << t.name << " = {\"" << t.name << "\", k" << t.name
        << "Records, " << t.records.size() << "};\n";
  out << "\nconst InstrTemplate* FindTemplate(const char* name) {\n"
         "  static const InstrTemplate* const kAll[] = {\n";
  for (const TemplateDefinition& t : templates) out << "      &" << t.name << ",\n";
  out << "      nullptr};\n"
         "  for (const InstrTemplate* const* t = kAll; *t; ++t)\n"
         "    if (std::strcmp((*t)->name, name) == 0) return *t;\n"
         "  return nullptr;\n}\n\n"
         "}  // namespace templates\n}  // namespace ardix\n}  // namespace tarvix\n";
  return out.str();
}

}  // namespace ardix
}  // namespace tarvix
