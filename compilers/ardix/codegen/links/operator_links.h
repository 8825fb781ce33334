// The class chains of the operators, from the base link (whose `generate`
// is the operator's template selector) to the most-derived class that the
// translator constructs. `generate` enters at the most-derived class and
// falls back link by link (String, Bit, Optim) to the base.
//
// Operators whose selectors and links are in place declare their classes
// here and define them in their own sources (and_selector.cpp,
// and_links.cpp, ...). For the others a base answers null, as a selector
// does for a case it does not support, and the links only forward.
#pragma once

#include "codegen/operation.h"

namespace tarvix {
namespace ardix {

#define TARVIX_2OP_BASE(Name)                                                    \
  class Name : public C2OpOperation {                                           \
   public:                                                                      \
    Name(COperand* left, COperand* right, COpResult* result, bool order_flag)   \
        : C2OpOperation(left, right, result, order_flag) {}                     \
    COperand* generate(int32_t, uint16_t) override { return nullptr; }          \
  }

#define TARVIX_2OP_LINK(Name, Parent)                                            \
  class Name : public Parent {                                                  \
   public:                                                                      \
    Name(COperand* left, COperand* right, COpResult* result, bool order_flag)   \
        : Parent(left, right, result, order_flag) {}                            \
    COperand* generate(int32_t file_id, uint16_t line) override {               \
      return Parent::generate(file_id, line);                                   \
    }                                                                           \
  }

// A two-operand link with a `generate` of its own.
#define TARVIX_2OP_OWN_LINK(Name, Parent)                                        \
  class Name : public Parent {                                                  \
   public:                                                                      \
    Name(COperand* left, COperand* right, COpResult* result, bool order_flag)   \
        : Parent(left, right, result, order_flag) {}                            \
    COperand* generate(int32_t file_id, uint16_t line) override;                \
  }

// A one-operand link with a `generate` of its own.
#define TARVIX_1OP_OWN_LINK(Name, Parent)                                        \
  class Name : public Parent {                                                  \
   public:                                                                      \
    Name(COperand* operand, COpResult* result) : Parent(operand, result) {}     \
    COperand* generate(int32_t file_id, uint16_t line) override;                \
  }

#define TARVIX_1OP_LINK(Name, Parent)                                            \
  class Name : public Parent {                                                  \
   public:                                                                      \
    Name(COperand* operand, COpResult* result) : Parent(operand, result) {}     \
    COperand* generate(int32_t file_id, uint16_t line) override {               \
      return Parent::generate(file_id, line);                                   \
    }                                                                           \
  }

// A two-operand base whose constructor decides the result type and whose
// `generate` is the operator's selector or builds the code itself.
#define TARVIX_2OP_TYPED_BASE(Name)                                              \
  class Name : public C2OpOperation {                                           \
   public:                                                                      \
    Name(COperand* left, COperand* right, COpResult* result, bool order_flag);  \
    COperand* generate(int32_t file_id, uint16_t line) override;                \
  }

// A two-operand base whose `generate` is the operator's selector.
#define TARVIX_2OP_SELECTOR(Name)                                                \
  class Name : public C2OpOperation {                                           \
   public:                                                                      \
    Name(COperand* left, COperand* right, COpResult* result, bool order_flag)   \
        : C2OpOperation(left, right, result, order_flag) {}                     \
    COperand* generate(int32_t file_id, uint16_t line) override;                \
  }

// '&' (links with the operator's own code)
class CAndBaseOperation : public C2OpOperation {
 public:
  CAndBaseOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
  COperand* PrepareResult(COperand* result, int32_t file_id, uint16_t line) override;
};
class CAndOptimOperation : public CAndBaseOperation {
 public:
  using CAndBaseOperation::CAndBaseOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CAndBitOperation : public CAndOptimOperation {
 public:
  CAndBitOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_LINK(CAndStringOperation, CAndBitOperation);
TARVIX_2OP_LINK(CAndOperation, CAndStringOperation);

// '&='
class CAndassignOperation : public C2OpOperation {
 public:
  CAndassignOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
  COperand* PrepareResult(COperand* result, int32_t file_id, uint16_t line) override;
};
class CAndassignOptimOperation : public CAndassignOperation {
 public:
  using CAndassignOperation::CAndassignOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CAndassignBitOperation : public CAndassignOptimOperation {
 public:
  using CAndassignOptimOperation::CAndassignOptimOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};

// '='
class CAssignBaseOperation : public C2OpOperation {
 public:
  CAssignBaseOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
  COperand* PrepareResult(COperand* result, int32_t file_id, uint16_t line) override;
};
class CAssignOptimOperation : public CAssignBaseOperation {
 public:
  using CAssignBaseOperation::CAssignBaseOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CAssignBitOperation : public CAssignOptimOperation {
 public:
  using CAssignOptimOperation::CAssignOptimOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CAssignStringOperation : public CAssignBitOperation {
 public:
  using CAssignBitOperation::CAssignBitOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_LINK(CAssignOperation, CAssignStringOperation);

// '/' (mul_div_links.cpp)
TARVIX_2OP_TYPED_BASE(CDivOperation);
TARVIX_2OP_OWN_LINK(CDivOptimOperation, CDivOperation);
TARVIX_2OP_OWN_LINK(CDivBitOperation, CDivOptimOperation);

// '/='
TARVIX_2OP_TYPED_BASE(CDivassignOperation);
TARVIX_2OP_OWN_LINK(CDivassignOptimOperation, CDivassignOperation);
TARVIX_2OP_OWN_LINK(CDivassignBitOperation, CDivassignOptimOperation);

// '==' and '!='
class CEquBaseOperation : public C2OpOperation {
 public:
  CEquBaseOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CEquOptimOperation : public CEquBaseOperation {
 public:
  using CEquBaseOperation::CEquBaseOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CEquBitOperation : public CEquOptimOperation {
 public:
  using CEquOptimOperation::CEquOptimOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_OWN_LINK(CEquStringOperation, CEquBitOperation);  // string_links.cpp
TARVIX_2OP_LINK(CEquOperation, CEquStringOperation);

// '&&'
class CLandBaseOperation : public C2OpOperation {
 public:
  CLandBaseOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CLandOptimOperation : public CLandBaseOperation {
 public:
  using CLandBaseOperation::CLandBaseOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CLandBitOperation : public CLandOptimOperation {
 public:
  CLandBitOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_LINK(CLandStringOperation, CLandBitOperation);
TARVIX_2OP_LINK(CLandOperation, CLandStringOperation);

// '<'
class CLessOperation : public C2OpOperation {
 public:
  CLessOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_OWN_LINK(CLessOptimOperation, CLessOperation);
TARVIX_2OP_OWN_LINK(CLessBitOperation, CLessOptimOperation);

// '<='
class CLessequOperation : public C2OpOperation {
 public:
  CLessequOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_OWN_LINK(CLessequOptimOperation, CLessequOperation);
TARVIX_2OP_OWN_LINK(CLessequBitOperation, CLessequOptimOperation);

// '||'
class CLorBaseOperation : public C2OpOperation {
 public:
  CLorBaseOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CLorOptimOperation : public CLorBaseOperation {
 public:
  using CLorBaseOperation::CLorBaseOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CLorBitOperation : public CLorOptimOperation {
 public:
  CLorBitOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_LINK(CLorStringOperation, CLorBitOperation);
TARVIX_2OP_LINK(CLorOperation, CLorStringOperation);

// '<<' (shift_links.cpp; the base's generate is the selector)
TARVIX_2OP_TYPED_BASE(CLshiftOperation);
TARVIX_2OP_OWN_LINK(CLshiftOptimOperation, CLshiftOperation);
TARVIX_2OP_OWN_LINK(CLshiftBitOperation, CLshiftOptimOperation);

// '<<='
TARVIX_2OP_TYPED_BASE(CLshiftassignOperation);
TARVIX_2OP_OWN_LINK(CLshiftassignOptimOperation, CLshiftassignOperation);
TARVIX_2OP_OWN_LINK(CLshiftassignBitOperation, CLshiftassignOptimOperation);

// logical exclusive or: no selector, the base builds the records
class CLxorOperation : public C2OpOperation {
 public:
  CLxorOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CLxorOptimOperation : public CLxorOperation {
 public:
  using CLxorOperation::CLxorOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CLxorBitOperation : public CLxorOptimOperation {
 public:
  CLxorBitOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};

// '-'
class CMinusOperation : public C2OpOperation {
 public:
  CMinusOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_OWN_LINK(CMinusOptimOperation, CMinusOperation);
TARVIX_2OP_OWN_LINK(CMinusBitOperation, CMinusOptimOperation);

// '-='
class CMinusassignOperation : public C2OpOperation {
 public:
  CMinusassignOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_OWN_LINK(CMinusassignOptimOperation, CMinusassignOperation);
TARVIX_2OP_OWN_LINK(CMinusassignBitOperation, CMinusassignOptimOperation);

// '*' (mul_div_links.cpp)
TARVIX_2OP_TYPED_BASE(CMulOperation);
TARVIX_2OP_OWN_LINK(CMulOptimOperation, CMulOperation);
TARVIX_2OP_OWN_LINK(CMulBitOperation, CMulOptimOperation);

// '*='
TARVIX_2OP_TYPED_BASE(CMulassignOperation);
TARVIX_2OP_OWN_LINK(CMulassignOptimOperation, CMulassignOperation);
TARVIX_2OP_OWN_LINK(CMulassignBitOperation, CMulassignOptimOperation);

// '!='
class CNequBaseOperation : public C2OpOperation {
 public:
  CNequBaseOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CNequOptimOperation : public CNequBaseOperation {
 public:
  using CNequBaseOperation::CNequBaseOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
class CNequBitOperation : public CNequOptimOperation {
 public:
  using CNequOptimOperation::CNequOptimOperation;
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_OWN_LINK(CNequStringOperation, CNequBitOperation);  // string_links.cpp
TARVIX_2OP_LINK(CNequOperation, CNequStringOperation);

// '|' (links in or_links.cpp)
class COrOperation : public C2OpOperation {
 public:
  COrOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;  // the selector
  COperand* PrepareResult(COperand* result, int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_OWN_LINK(COrOptimOperation, COrOperation);
class COrBitOperation : public COrOptimOperation {
 public:
  COrBitOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};

// '|=' (links in or_links.cpp)
class COrassignOperation : public C2OpOperation {
 public:
  COrassignOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;  // the selector
  COperand* PrepareResult(COperand* result, int32_t file_id, uint16_t line) override;
};
TARVIX_2OP_OWN_LINK(COrassignOptimOperation, COrassignOperation);
TARVIX_2OP_OWN_LINK(COrassignBitOperation, COrassignOptimOperation);

// '+'
TARVIX_2OP_TYPED_BASE(CPlusBaseOperation);  // the selector; constructor in minus_links.cpp
TARVIX_2OP_OWN_LINK(CPlusOptimOperation, CPlusBaseOperation);
TARVIX_2OP_OWN_LINK(CPlusBitOperation, CPlusOptimOperation);  // in plusassign_links.cpp
TARVIX_2OP_OWN_LINK(CPlusStringOperation, CPlusBitOperation);  // string_links.cpp
TARVIX_2OP_LINK(CPlusOperation, CPlusStringOperation);

// '+=' (the constructor and the links in plusassign_links.cpp)
class CPlusassignOperation : public C2OpOperation {
 public:
  CPlusassignOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;  // the selector
};
TARVIX_2OP_OWN_LINK(CPlusassignOptimOperation, CPlusassignOperation);
TARVIX_2OP_OWN_LINK(CPlusassignBitOperation, CPlusassignOptimOperation);

// '%' (mul_div_links.cpp)
TARVIX_2OP_TYPED_BASE(CRemOperation);
TARVIX_2OP_LINK(CRemOptimOperation, CRemOperation);
TARVIX_2OP_OWN_LINK(CRemBitOperation, CRemOptimOperation);

// '%='
TARVIX_2OP_TYPED_BASE(CRemassignOperation);
TARVIX_2OP_LINK(CRemassignOptimOperation, CRemassignOperation);
TARVIX_2OP_OWN_LINK(CRemassignBitOperation, CRemassignOptimOperation);

// '>>' (shift_links.cpp; the base's generate is the selector)
TARVIX_2OP_TYPED_BASE(CRshiftBaseOperation);
TARVIX_2OP_OWN_LINK(CRshiftOptimOperation, CRshiftBaseOperation);
TARVIX_2OP_OWN_LINK(CRshiftBitOperation, CRshiftOptimOperation);

// '>>='
TARVIX_2OP_TYPED_BASE(CRshiftassignOperation);
TARVIX_2OP_OWN_LINK(CRshiftassignOptimOperation, CRshiftassignOperation);
TARVIX_2OP_OWN_LINK(CRshiftassignBitOperation, CRshiftassignOptimOperation);

// '^' (links in xor_links.cpp)
class CXorOperation : public C2OpOperation {
 public:
  CXorOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;  // the selector
};
TARVIX_2OP_OWN_LINK(CXorOptimOperation, CXorOperation);
class CXorBitOperation : public CXorOptimOperation {
 public:
  CXorBitOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;
};

// '^=' (links in xor_links.cpp)
class CXorassignOperation : public C2OpOperation {
 public:
  CXorassignOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);
  COperand* generate(int32_t file_id, uint16_t line) override;  // the selector
};
TARVIX_2OP_OWN_LINK(CXorassignOptimOperation, CXorassignOperation);
TARVIX_2OP_OWN_LINK(CXorassignBitOperation, CXorassignOptimOperation);

// '~'
class CCompOperation : public C1OpOperation {
 public:
  CCompOperation(COperand* operand, COpResult* result);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_1OP_OWN_LINK(CCompOptimOperation, CCompOperation);
TARVIX_1OP_OWN_LINK(CCompBitOperation, CCompOptimOperation);

// '!'
class CLnotOperation : public C1OpOperation {
 public:
  CLnotOperation(COperand* operand, COpResult* result);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_1OP_OWN_LINK(CLnotOptimOperation, CLnotOperation);
TARVIX_1OP_OWN_LINK(CLnotBitOperation, CLnotOptimOperation);

// '--'
class CMinusminusOperation : public C1OpOperation {
 public:
  CMinusminusOperation(COperand* operand, COpResult* result);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_1OP_OWN_LINK(CMinusminusOptimOperation, CMinusminusOperation);
TARVIX_1OP_OWN_LINK(CMinusminusBitOperation, CMinusminusOptimOperation);

// unary '-'
class CNegBaseOperation : public C1OpOperation {
 public:
  CNegBaseOperation(COperand* operand, COpResult* result);
  COperand* generate(int32_t file_id, uint16_t line) override;
};
TARVIX_1OP_LINK(CNegOptimOperation, CNegBaseOperation);
TARVIX_1OP_OWN_LINK(CNegBitOperation, CNegOptimOperation);
TARVIX_1OP_LINK(CNegStringOperation, CNegBitOperation);
TARVIX_1OP_LINK(CNegOperation, CNegStringOperation);

// '++'
class CPlusplusOperation : public C1OpOperation {
 public:
  CPlusplusOperation(COperand* operand, COpResult* result);
  COperand* generate(int32_t file_id, uint16_t line) override;  // the selector
};
TARVIX_1OP_OWN_LINK(CPlusplusOptimOperation, CPlusplusOperation);
TARVIX_1OP_OWN_LINK(CPlusplusBitOperation, CPlusplusOptimOperation);

// '+' straight to its selector, past the Optim, Bit and String links.
TARVIX_2OP_LINK(CPlusDirectOperation, CPlusBaseOperation);

#undef TARVIX_2OP_BASE
#undef TARVIX_2OP_LINK
#undef TARVIX_1OP_LINK
#undef TARVIX_1OP_OWN_LINK
#undef TARVIX_2OP_OWN_LINK
#undef TARVIX_2OP_SELECTOR
#undef TARVIX_2OP_TYPED_BASE

}  // namespace ardix
}  // namespace tarvix
