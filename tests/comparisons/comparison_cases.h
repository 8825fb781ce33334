// The operand types, values and expected result bits that the generated
// comparison programs share.
#pragma once

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvix {
namespace comparisons {

// An integer type by its names in C and in BASIC.
struct CType {
  const char* tag;
  const char* name;
  int bits;
  bool is_signed;
  const char* basic;
};
inline const CType kTypes[] = {
    {"u8", "unsigned char", 8, false, "Byte"},   {"s8", "signed char", 8, true, "Char"},
    {"u16", "unsigned int", 16, false, "Word"},  {"s16", "int", 16, true, "Integer"},
    {"u32", "unsigned long", 32, false, "Dword"}, {"s32", "long", 32, true, "Long"},
};

inline void PrintTo(const CType& type, std::ostream* out) { *out << type.tag; }

inline int64_t Min(const CType& t) { return t.is_signed ? -(int64_t(1) << (t.bits - 1)) : 0; }
inline int64_t Max(const CType& t) {
  return t.is_signed ? (int64_t(1) << (t.bits - 1)) - 1 : (int64_t(1) << t.bits) - 1;
}
inline bool Holds(const CType& t, int64_t v) { return v >= Min(t) && v <= Max(t); }

// The pairs C compares by value: the same signedness, or the signed one
// wider than the unsigned one (unsigned char against int or long, unsigned
// int against long).
inline bool ComparedByValue(const CType& a, const CType& b) {
  if (a.is_signed == b.is_signed) return true;
  const CType& s = a.is_signed ? a : b;
  const CType& u = a.is_signed ? b : a;
  return s.bits > u.bits;
}

// The operators in the order of their result bits.
inline const char* const kOperators[] = {"<", "<=", ">", ">=", "==", "!="};

inline bool Holds(int op, int64_t a, int64_t b) {
  switch (op) {
    case 0: return a < b;
    case 1: return a <= b;
    case 2: return a > b;
    case 3: return a >= b;
    case 4: return a == b;
    default: return a != b;
  }
}

// A value as C source of its type: the most negative long is written as an
// expression, a constant of it does not exist.
inline std::string Literal(const CType& t, int64_t v) {
  std::ostringstream out;
  if (t.is_signed && t.bits == 32 && v == Min(t)) return "(-2147483647L - 1)";
  if (t.is_signed && t.bits == 16 && v == Min(t)) return "(-32767 - 1)";
  out << v;
  if (t.bits == 32) out << (t.is_signed ? "L" : "UL");
  else if (t.bits == 16 && !t.is_signed) out << "U";
  return out.str();
}

// Values at the edges of the bytes and of the signs.
inline std::vector<int64_t> EdgeValues(const CType& t) {
  switch (t.bits * (t.is_signed ? -1 : 1)) {
    case 8: return {0, 127, 128, 255};
    case -8: return {-128, -1, 0, 127};
    case 16: return {0, 255, 256, 32768, 65535};
    case -16: return {-32768, -257, -1, 0, 255, 32767};
    case 32: return {0, 65535, 65536, 2147483648LL, 4294967295LL};
    default: return {-2147483648LL, -65536, -1, 0, 65535, 2147483647LL};
  }
}

// The value pairs of two types: the first, a middle and the last of each
// type's edge values crossed, and every common edge value against itself
// and its neighbours.
inline std::vector<std::pair<int64_t, int64_t>> ValuePairs(const CType& a, const CType& b) {
  std::set<std::pair<int64_t, int64_t>> pairs;
  std::vector<int64_t> ea = EdgeValues(a), eb = EdgeValues(b);
  std::vector<int64_t> ca = {ea.front(), ea[ea.size() / 2], ea.back()};
  std::vector<int64_t> cb = {eb.front(), eb[eb.size() / 2], eb.back()};
  for (int64_t x : ca)
    for (int64_t y : cb) pairs.insert({x, y});
  for (int64_t x : ea) {
    if (!Holds(b, x)) continue;
    pairs.insert({x, x});
    if (Holds(b, x + 1)) pairs.insert({x, x + 1});
    if (Holds(a, x + 1)) pairs.insert({x + 1, x});
  }
  return {pairs.begin(), pairs.end()};
}

// The bits the comparisons of a with b give: the value forms (the six
// operators, then && and || forms) and the condition forms (the six, then
// || and && forms).
inline unsigned ValueBits(int64_t a, int64_t b) {
  unsigned v = 0;
  for (int op = 0; op < 6; ++op) v = v * 2 + Holds(op, a, b);
  v = v * 2 + (a < b && b > a);
  v = v * 2 + (a > b || a == b);
  return v & 0xFF;
}
inline unsigned ConditionBits(int64_t a, int64_t b) {
  unsigned c = 0;
  for (int op = 0; op < 6; ++op) c = c * 2 + Holds(op, a, b);
  c = c * 2 + (a < b || a == b);
  c = c * 2 + (a >= b && a != b);
  return c & 0xFF;
}

}  // namespace comparisons
}  // namespace tarvix
