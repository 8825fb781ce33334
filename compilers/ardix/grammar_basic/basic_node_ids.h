// Node ids of the BASIC grammar that the C/C++ table does not name: the
// BASIC keywords and the BASIC-only rules. Shared numbers (identifier,
// constants, the expression and statement rules) come from node_ids.h.
#pragma once

namespace tarvix {
namespace ardix {
namespace basic {

enum BasicNodeId : int {
  kIf = 9,
  kElse = 10,
  kWhile = 12,
  kDo = 13,
  kFor = 14,
  kSelect = 15,
  kCase = 16,
  kType = 20,
  kExitStatement = 22,
  kStatic = 24,
  kExtern = 25,
  kGoto = 27,
  kRom = 29,
  kVolatile = 37,
  kEnum = 38,
  kEnumerator = 39,
  kDim = 42,
  kAs = 43,
  kSub = 44,
  kFunction = 45,
  kEnd = 46,
  kCall = 47,
  kOpenIndex = 48,
  kCloseIndex = 49,
  kAnd = 50,
  kOr = 51,
  kXor = 52,
  kThen = 53,
  kElseIf = 54,
  kUntil = 55,
  kExit = 56,
  kLoop = 57,
  kTo = 58,
  kStep = 59,
  kNext = 60,
  kByRef = 61,
  kByVal = 62,
  kString = 65,
  kMod = 67,
  kFixedAddress = 164,
  kChar = 202,
  kLong = 205,
  kBit = 207,
  kBoolean = 208,
  kFloat = 209,
  kDouble = 210,
  kByte = 211,
  kWord = 212,
  kDWord = 213,
  kInteger = 214,
  kZirkoTask = 215,
  kCalledName = 500,
  kLabel = 910,
};

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
