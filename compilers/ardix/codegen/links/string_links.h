// The string links of '=', '==', '!=' and '+'. They pass every operation on
// to the bit-operand link unless a front end installs its own string
// generation at start-up: the BASIC compilers, whose strings are arrays of
// the type "string". One operation library serves every build.
#pragma once

#include <cstdint>

namespace tarvix {
namespace ardix {

class C2OpOperation;
class COperand;

// Sets *handled when the operands were the link's to generate (the result,
// null when no code can be made); leaves it clear to fall back.
using StringLinkFunction = COperand* (*)(C2OpOperation* operation, int32_t file_id,
                                         uint16_t line, bool* handled);

struct StringLinkSet {
  StringLinkFunction assign = nullptr;
  StringLinkFunction equ = nullptr;
  StringLinkFunction nequ = nullptr;
  StringLinkFunction plus = nullptr;
};

void SetStringLinks(const StringLinkSet& links);
const StringLinkSet& StringLinks();

}  // namespace ardix
}  // namespace tarvix
