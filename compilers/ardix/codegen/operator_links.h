// The class chains of the two-operand operators. Each link adds one special
// case of code generation (optimised, bit-level, string forms) and falls back
// to its base for the rest; every constructor hands the left and right
// operands, the result descriptor and the order flag unchanged to its base.
//
// The operator bases right above C2OpOperation (CDivOperation, ...) and the
// &, &&, || chains below their bit-level links stand in for the real
// operation classes, which bring their code generation later; they only
// construct.
#pragma once

#include "codegen/operation.h"

namespace tarvix {
namespace ardix {

// Declares one link whose constructor only forwards its arguments. Base must already be a complete
// class, so a chain is listed from the innermost link outward. The order flag arrives as uint32_t
// and ends as the bool of C2OpOperation, where a nonzero value counts as true.
#define TARVIX_OPERATION_LINK(Name, Base)                                      \
  class Name : public Base {                                                  \
   public:                                                                    \
    Name(COperand* left, COperand* right, COpResult* result, uint32_t order) \
        : Base(left, right, result, order) {}                                 \
  }

// Operator bases.
TARVIX_OPERATION_LINK(CDivOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CRemOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CMinusOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CMulassignOperation, C2OpOperation);
// The slots agree with those of '/': in both x / 3 and x /= 3 the left slot holds 3 and the right
// one x.
TARVIX_OPERATION_LINK(CDivassignOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CRemassignOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CMinusassignOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CAndassignOperation, C2OpOperation);
TARVIX_OPERATION_LINK(COrassignOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CXorassignOperation, C2OpOperation);
// Its generate gives null for a constant destination, and picks separate store cases for a
// constant and a variable shift count.
TARVIX_OPERATION_LINK(CLshiftassignOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CRshiftassignOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CLessOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CLessequOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CLshiftOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CRshiftBaseOperation, C2OpOperation);
// In this chain and the two after it the plain name, such as CAndOperation, belongs to the
// outermost link, so the innermost is called Base. For '/' it is the reverse: CDivOperation is
// innermost and CDivBitOperation outermost.
TARVIX_OPERATION_LINK(CAndBaseOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CAndOptimOperation, CAndBaseOperation);
TARVIX_OPERATION_LINK(CAndBitOperation, CAndOptimOperation);
TARVIX_OPERATION_LINK(CLandBaseOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CLandOptimOperation, CLandBaseOperation);
TARVIX_OPERATION_LINK(CLandBitOperation, CLandOptimOperation);
TARVIX_OPERATION_LINK(CLorBaseOperation, C2OpOperation);
TARVIX_OPERATION_LINK(CLorOptimOperation, CLorBaseOperation);
TARVIX_OPERATION_LINK(CLorBitOperation, CLorOptimOperation);

// Middle and outer links.
TARVIX_OPERATION_LINK(CDivOptimOperation, CDivOperation);
// Runs before the links below it and settles missing operands, a constant zero divisor, two
// constants and bit operands, so CDivOptimOperation is reached with none of these. Creating a
// lower link directly would pass by those checks.
TARVIX_OPERATION_LINK(CDivBitOperation, CDivOptimOperation);
TARVIX_OPERATION_LINK(CRemOptimOperation, CRemOperation);
// Shares its checks with CDivBitOperation; only the folded value and the operator named in the
// error differ.
TARVIX_OPERATION_LINK(CRemBitOperation, CRemOptimOperation);
TARVIX_OPERATION_LINK(CMinusOptimOperation, CMinusOperation);
TARVIX_OPERATION_LINK(CMinusBitOperation, CMinusOptimOperation);
TARVIX_OPERATION_LINK(CMulassignOptimOperation, CMulassignOperation);
TARVIX_OPERATION_LINK(CMulassignBitOperation, CMulassignOptimOperation);
TARVIX_OPERATION_LINK(CDivassignOptimOperation, CDivassignOperation);
TARVIX_OPERATION_LINK(CDivassignBitOperation, CDivassignOptimOperation);
TARVIX_OPERATION_LINK(CRemassignOptimOperation, CRemassignOperation);
TARVIX_OPERATION_LINK(CRemassignBitOperation, CRemassignOptimOperation);
TARVIX_OPERATION_LINK(CMinusassignOptimOperation, CMinusassignOperation);
TARVIX_OPERATION_LINK(CMinusassignBitOperation, CMinusassignOptimOperation);
TARVIX_OPERATION_LINK(CAndassignOptimOperation, CAndassignOperation);
TARVIX_OPERATION_LINK(CAndassignBitOperation, CAndassignOptimOperation);
TARVIX_OPERATION_LINK(COrassignOptimOperation, COrassignOperation);
TARVIX_OPERATION_LINK(COrassignBitOperation, COrassignOptimOperation);
// Handles a constant source byte by byte and leaves other sources to CXorassignOperation.
TARVIX_OPERATION_LINK(CXorassignOptimOperation, CXorassignOperation);
// A bit destination goes to the '+=' bit link. A bit source is first turned into a byte and then
// given to a new CXorassignOptimOperation, which starts below this link because no bit is left to
// handle.
TARVIX_OPERATION_LINK(CXorassignBitOperation, CXorassignOptimOperation);
TARVIX_OPERATION_LINK(CLshiftassignOptimOperation, CLshiftassignOperation);
TARVIX_OPERATION_LINK(CLshiftassignBitOperation, CLshiftassignOptimOperation);
TARVIX_OPERATION_LINK(CRshiftassignOptimOperation, CRshiftassignOperation);
TARVIX_OPERATION_LINK(CRshiftassignBitOperation, CRshiftassignOptimOperation);
TARVIX_OPERATION_LINK(CLessOptimOperation, CLessOperation);
TARVIX_OPERATION_LINK(CLessBitOperation, CLessOptimOperation);
TARVIX_OPERATION_LINK(CLessequOptimOperation, CLessequOperation);
TARVIX_OPERATION_LINK(CLessequBitOperation, CLessequOptimOperation);
TARVIX_OPERATION_LINK(CLshiftOptimOperation, CLshiftOperation);
TARVIX_OPERATION_LINK(CLshiftBitOperation, CLshiftOptimOperation);
TARVIX_OPERATION_LINK(CRshiftOptimOperation, CRshiftBaseOperation);
TARVIX_OPERATION_LINK(CRshiftBitOperation, CRshiftOptimOperation);
// From here the chain goes on above the bit link, so a call on the outermost class meets the
// string link before the bit link. A new link takes part only if the class above it names it as
// its base; otherwise calls pass it by.
TARVIX_OPERATION_LINK(CAndStringOperation, CAndBitOperation);
TARVIX_OPERATION_LINK(CAndOperation, CAndStringOperation);
TARVIX_OPERATION_LINK(CLandStringOperation, CLandBitOperation);
TARVIX_OPERATION_LINK(CLandOperation, CLandStringOperation);
TARVIX_OPERATION_LINK(CLorStringOperation, CLorBitOperation);
TARVIX_OPERATION_LINK(CLorOperation, CLorStringOperation);

#undef TARVIX_OPERATION_LINK

}  // namespace ardix
}  // namespace tarvix
