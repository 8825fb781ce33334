/*
 * Builds one operator check from start to end: operands in chosen shapes, the code generated for
 * the operator, its run, and the verdict. GenerateCase does the compile-time work in a scope it
 * deletes again, so what follows relies on the ids, layout and instructions kept in CheckCase.
 * RunCaseOnHost then executes that code on the flag model from garbage memory, and JudgeCase
 * compares the outcome with PicReference. GpsimBatch takes the same cases, strings them into one
 * program and compares bytes saved after each case between the flag model and gpsim. The left and
 * right values must be the same at each step of a case.
 */
#include "codegen/harness/operator_check.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "codegen/instr_codes.h"
#include "codegen/harness/arithmetic_routines.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"
#include "codegen/harness/pic18_flag_model.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/scope.h"
#include "model/var.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {

namespace {

// Where Observe stores the chosen templates. Observe gets no context argument, so the target has
// to be a global; it points into the CheckCase being built and is non-null just while GenerateCase
// runs generate(). Two cases must therefore not be generated at the same time.
std::vector<const InstrTemplate*>* g_sink = nullptr;
void Observe(const InstrTemplate* chosen) {
  if (g_sink) g_sink->push_back(chosen);
}

const char* OpName(CheckOp op) {
  switch (op) {
    case CheckOp::kAnd: return "&";
    case CheckOp::kAndassign: return "&=";
    case CheckOp::kAssign: return "=";
    case CheckOp::kComp: return "~";
    case CheckOp::kEqu: return "==";
    case CheckOp::kNequ: return "!=";
    case CheckOp::kLor: return "||";
    case CheckOp::kLxor: return "lxor";
    case CheckOp::kLand: return "&&";
    case CheckOp::kLnot: return "!";
    case CheckOp::kLess: return "<";
    case CheckOp::kMinus: return "-";
    case CheckOp::kMinusassign: return "-=";
    case CheckOp::kLessequ: return "<=";
    case CheckOp::kNeg: return "unary -";
    case CheckOp::kMinusminus: return "--";
    case CheckOp::kPlus: return "+";
    case CheckOp::kPlusplus: return "++";
    case CheckOp::kOr: return "|";
    case CheckOp::kXor: return "^";
    case CheckOp::kRshift: return ">>";
    case CheckOp::kPlusassign: return "+=";
    case CheckOp::kOrassign: return "|=";
    case CheckOp::kXorassign: return "^=";
    case CheckOp::kRshiftassign: return ">>=";
    case CheckOp::kLshift: return "<<";
    case CheckOp::kLshiftassign: return "<<=";
    case CheckOp::kMul: return "*";
    case CheckOp::kDiv: return "/";
    case CheckOp::kRem: return "%";
    case CheckOp::kMulassign: return "*=";
    case CheckOp::kDivassign: return "/=";
    case CheckOp::kRemassign: return "%=";
  }
  // Reached just for a value outside the enumerators above. The switch has no default, so a
  // compiler that checks enum switches can point out a new operator that was given no name.
  return "?";
}

std::string ShapeName(const CheckOperandShape& s) {
  // Indexed by the numeric value of the operand kind, so the order must follow the enumerators of
  // CheckKind. A signed 16-bit variable gives "var s16".
  static const char* const kKinds[] = {"var", "const", "narrowed", "code", "bit", "stacked"};
  return std::string(kKinds[int(s.kind)]) + (s.is_signed ? " s" : " u") + std::to_string(s.bits);
}

// '*', '/', '%' and their assignments: the Bit link (the translator's
// class), or the base link that builds the code.
std::unique_ptr<COperation> MakeArithmeticOperation(const CheckRow& row, COperand* l,
                                                    COperand* r, COpResult* result) {
  bool base = row.at_selector;
  switch (row.op) {
    case CheckOp::kMul:
      if (base) return std::make_unique<CMulOperation>(l, r, result, false);
      return std::make_unique<CMulBitOperation>(l, r, result, false);
    case CheckOp::kDiv:
      if (base) return std::make_unique<CDivOperation>(l, r, result, false);
      return std::make_unique<CDivBitOperation>(l, r, result, false);
    case CheckOp::kRem:
      if (base) return std::make_unique<CRemOperation>(l, r, result, false);
      return std::make_unique<CRemBitOperation>(l, r, result, false);
    case CheckOp::kMulassign:
      if (base) return std::make_unique<CMulassignOperation>(l, r, result, true);
      return std::make_unique<CMulassignBitOperation>(l, r, result, true);
    case CheckOp::kDivassign:
      if (base) return std::make_unique<CDivassignOperation>(l, r, result, true);
      return std::make_unique<CDivassignBitOperation>(l, r, result, true);
    case CheckOp::kRemassign:
      if (base) return std::make_unique<CRemassignOperation>(l, r, result, true);
      return std::make_unique<CRemassignBitOperation>(l, r, result, true);
    // MakeOperation passes on just the six operators handled above, so its callers never see this
    // null.
    default:
      return nullptr;
  }
}

// Picks the class by operator and by row.at_selector. The naming of the pairs is not uniform: '&'
// pairs CAndBaseOperation with CAndOperation, while '&=' pairs CAndassignOperation with
// CAndassignBitOperation, so a new row cannot be copied from its neighbour by pattern. For
// one-operand operators r is null and is not passed on.
std::unique_ptr<COperation> MakeOperation(const CheckRow& row, COperand* l, COperand* r,
                                          COpResult* result) {
  bool base = row.at_selector;
  switch (row.op) {
    case CheckOp::kAnd:
      if (base) return std::make_unique<CAndBaseOperation>(l, r, result, false);
      return std::make_unique<CAndOperation>(l, r, result, false);
    case CheckOp::kAndassign:
      if (base) return std::make_unique<CAndassignOperation>(l, r, result, false);
      return std::make_unique<CAndassignBitOperation>(l, r, result, false);
    case CheckOp::kAssign:
      if (base) return std::make_unique<CAssignBaseOperation>(l, r, result, false);
      return std::make_unique<CAssignOperation>(l, r, result, false);
    case CheckOp::kComp:
      if (base) return std::make_unique<CCompOperation>(l, result);
      return std::make_unique<CCompBitOperation>(l, result);
    case CheckOp::kEqu:
      if (base) return std::make_unique<CEquBaseOperation>(l, r, result, false);
      return std::make_unique<CEquOperation>(l, r, result, false);
    case CheckOp::kLand:
      if (base) return std::make_unique<CLandBaseOperation>(l, r, result, false);
      return std::make_unique<CLandOperation>(l, r, result, false);
    case CheckOp::kNequ:
      if (base) return std::make_unique<CNequBaseOperation>(l, r, result, false);
      return std::make_unique<CNequOperation>(l, r, result, false);
    case CheckOp::kLor:
      if (base) return std::make_unique<CLorBaseOperation>(l, r, result, false);
      return std::make_unique<CLorOperation>(l, r, result, false);
    case CheckOp::kLxor:
      // One class serves both settings of at_selector here; the flag still changes the row's name,
      // the fixing of the operand slots in GenerateCase and the reference answer.
      return std::make_unique<CLxorBitOperation>(l, r, result, false);
    case CheckOp::kLess:
      if (base) return std::make_unique<CLessOperation>(l, r, result, false);
      return std::make_unique<CLessBitOperation>(l, r, result, false);
    case CheckOp::kLessequ:
      if (base) return std::make_unique<CLessequOperation>(l, r, result, false);
      return std::make_unique<CLessequBitOperation>(l, r, result, false);
    case CheckOp::kMinus:
      if (base) return std::make_unique<CMinusOperation>(l, r, result, false);
      return std::make_unique<CMinusBitOperation>(l, r, result, false);
    case CheckOp::kMinusassign:
      if (base) return std::make_unique<CMinusassignOperation>(l, r, result, false);
      return std::make_unique<CMinusassignBitOperation>(l, r, result, false);
    case CheckOp::kLnot:
      if (base) return std::make_unique<CLnotOperation>(l, result);
      return std::make_unique<CLnotBitOperation>(l, result);
    case CheckOp::kNeg:
      if (base) return std::make_unique<CNegBaseOperation>(l, result);
      return std::make_unique<CNegOperation>(l, result);
    case CheckOp::kMinusminus:
      if (base) return std::make_unique<CMinusminusOperation>(l, result);
      return std::make_unique<CMinusminusBitOperation>(l, result);
    case CheckOp::kPlus:
      if (base) return std::make_unique<CPlusBaseOperation>(l, r, result, false);
      return std::make_unique<CPlusOperation>(l, r, result, false);
    case CheckOp::kOr:
      if (base) return std::make_unique<COrOperation>(l, r, result, false);
      return std::make_unique<COrBitOperation>(l, r, result, false);
    case CheckOp::kXor:
      if (base) return std::make_unique<CXorOperation>(l, r, result, false);
      return std::make_unique<CXorBitOperation>(l, r, result, false);
    case CheckOp::kRshift:
      if (base) return std::make_unique<CRshiftBaseOperation>(l, r, result, false);
      return std::make_unique<CRshiftBitOperation>(l, r, result, false);
    case CheckOp::kPlusassign:
      if (base) return std::make_unique<CPlusassignOperation>(l, r, result, false);
      return std::make_unique<CPlusassignBitOperation>(l, r, result, false);
    case CheckOp::kOrassign:
      if (base) return std::make_unique<COrassignOperation>(l, r, result, false);
      return std::make_unique<COrassignBitOperation>(l, r, result, false);
    case CheckOp::kXorassign:
      if (base) return std::make_unique<CXorassignOperation>(l, r, result, false);
      return std::make_unique<CXorassignBitOperation>(l, r, result, false);
    case CheckOp::kRshiftassign:
      if (base) return std::make_unique<CRshiftassignOperation>(l, r, result, false);
      return std::make_unique<CRshiftassignBitOperation>(l, r, result, false);
    case CheckOp::kLshift:
      if (base) return std::make_unique<CLshiftOperation>(l, r, result, false);
      return std::make_unique<CLshiftBitOperation>(l, r, result, false);
    case CheckOp::kLshiftassign:
      if (base) return std::make_unique<CLshiftassignOperation>(l, r, result, false);
      return std::make_unique<CLshiftassignBitOperation>(l, r, result, false);
    case CheckOp::kPlusplus:
      if (base) return std::make_unique<CPlusplusOperation>(l, result);
      return std::make_unique<CPlusplusBitOperation>(l, result);
    case CheckOp::kMul:
    case CheckOp::kDiv:
    case CheckOp::kRem:
    case CheckOp::kMulassign:
    case CheckOp::kDivassign:
    case CheckOp::kRemassign:
      return MakeArithmeticOperation(row, l, r, result);
  }
  return nullptr;
}

// Rounds up to whole bytes: 1 bit takes 1 byte, 9 bits take 2, 24 bits take 3.
uint16_t BytesOf(int bits) { return uint16_t((bits + 7) / 8); }

}  // namespace

bool IsArithmeticAssignment(CheckOp op) {
  return op == CheckOp::kMulassign || op == CheckOp::kDivassign || op == CheckOp::kRemassign;
}

// Decides in three places at once: GenerateCase makes no right operand, Name leaves it out, and
// JudgeCase looks for the written value in the left operand instead of the right one.
bool IsOneOperand(CheckOp op) {
  return op == CheckOp::kComp || op == CheckOp::kLnot || op == CheckOp::kNeg ||
         op == CheckOp::kMinusminus || op == CheckOp::kPlusplus;
}

// Identifies the row in failure messages, for example "& var u8 . const u8 -> u8". The suffixes
// appear just where a row departs from the plain setting.
std::string CheckRow::Name() const {
  std::string name = std::string(OpName(op)) + " " + ShapeName(left);
  if (!IsOneOperand(op)) name += " . " + ShapeName(right);
  switch (form) {
    case CheckForm::kNone: name += " -> none"; break;
    case CheckForm::kCondition: name += " -> condition"; break;
    case CheckForm::kValue:
      name += std::string(" -> ") + (result_signed ? "s" : "u") + std::to_string(result_bits);
      break;
  }
  if (!destination_mark) name += " unmarked";
  if (volatile_destination) name += " volatile";
  if (at_selector) name += " at selector";
  return name;
}

// The two values reach the code through constant operands alone; variables, stacked buffers and
// computed operands receive theirs at run time. A case without constants can thus be run with many
// value pairs, while one with constants must be generated anew for each constant. Failure shows in
// two ways: generated stays false when no operand or code came out, and error holds the text when
// the records could not be lowered.
CheckCase GenerateCase(const CheckRow& row, int64_t left_value, int64_t right_value) {
  CheckCase c;
  CScope* parent = CurrentScope();
  auto* scope = new CScope(AllocObjectId(), parent);
  SetCurrentScope(scope);
  auto type = [&](int bits, bool is_signed) {
    return scope->FindIntegerType(uint16_t(bits), is_signed, false);
  };
  // Keeps the operands alive, since the operation works on raw pointers to them. It is cleared
  // only after the records have been copied into the case.
  std::vector<std::unique_ptr<COperand>> owned;
  std::vector<uint32_t> buffers;
  // The address the next stacked buffer is expected to get. The operand's code needs it as a
  // literal before the layout has placed anything.
  uint32_t stacked_address = 0;
  // Makes one operand and returns a pointer that stays owned by `owned`. Constants leave *id as it
  // is, and a zero id later means that there is no variable to preset or check.
  auto make = [&](const CheckOperandShape& s, int64_t value, const std::string& name,
                  uint32_t* id) -> COperand* {
    // (stacked buffers are placed first, in the order they are made)
    CDataType* t = type(s.bits, s.is_signed);
    // A null operand keeps the operation from being built at all, and JudgeCase then reports "no
    // code".
    if (!t) return nullptr;
    int64_t own = PicAtWidth(value, s.bits, s.is_signed);
    switch (s.kind) {
      // A bit operand is made like any other variable; the width in its shape is the sole
      // difference here.
      case CheckKind::kBit:
      case CheckKind::kVariable: {
        CVar* var = scope->AddVar(name, t, 0, nullptr, nullptr);
        *id = var->id;
        owned.emplace_back(NewVarOperand(var, nullptr, 0));
        return owned.back().get();
      }
      case CheckKind::kConstant:
        owned.emplace_back(new CConstOperand(own, t, 0));
        return owned.back().get();
      // The constant carries bits above the width of its type: 0x34 in 8 bits becomes 0x5A34. Code
      // that looks past the type's width yields a wrong result, while the reference works with
      // 0x34.
      case CheckKind::kNarrowedConstant:
        owned.emplace_back(
            new CConstOperand(PicAtWidth(own, s.bits, false) | (int64_t(0x5A) << s.bits), t, 0));
        return owned.back().get();
      case CheckKind::kStacked: {
        // The value lies in a buffer placed first in the data memory; the
        // operand's code points FSR0 at it.
        CVar* var = scope->AddVar(name, t, 0, nullptr, nullptr);
        *id = var->id;
        owned.emplace_back(NewCodeOperandOfType(t, 0));
        COperand* op = owned.back().get();
        SetStacked(op, true);
        // Goes into the operand's own code, so FSR0 is loaded before the buffer is used. The high
        // byte is a fixed 0, which confines the buffers to addresses below 0x100. The sequence
        // overwrites W.
        op->list1 = {MakeRecord(INSTR_NUM_TO_W, kRecordConstant, stacked_address, 0, 1, 1),
                     MakeRecord(INSTR_W_TO_MEM, kRecordRegister, kRegFSR0L, 0, 1, 1),
                     MakeRecord(INSTR_NUM_TO_W, kRecordConstant, 0, 0, 1, 1),
                     MakeRecord(INSTR_W_TO_MEM, kRecordRegister, kRegFSR0H, 0, 1, 1)};
        buffers.push_back(var->id);
        // Must advance by the same sizes, in the same order, as the buffers are placed further
        // down. Two 16-bit stacked operands are expected at 0 and 2.
        stacked_address += BytesOf(s.bits);
        return op;
      }
      // Produces an operand that is computed by code and not read from a variable: the variable is
      // ANDed with an all-ones constant of the same width, which leaves its value unchanged. This
      // happens before the observer is installed, so the template chosen for this inner '&' does
      // not show up in the case's templates.
      case CheckKind::kCode: {
        CVar* var = scope->AddVar(name, t, 0, nullptr, nullptr);
        *id = var->id;
        std::unique_ptr<COperand> v(NewVarOperand(var, nullptr, 0));
        std::unique_ptr<COperand> ones(new CConstOperand(-1, type(s.bits, true), 0));
        COpResult res(t, 0);
        CAndBaseOperation inner(v.get(), ones.get(), &res, false);
        owned.emplace_back(inner.generate(1, 1));
        return owned.back().get();
      }
    }
    return nullptr;
  };
  // The left operand comes first, so that it takes the lower address when both are stacked.
  COperand* l = make(row.left, left_value, "l", &c.left_id);
  COperand* r = IsOneOperand(row.op) ? nullptr : make(row.right, right_value, "r", &c.right_id);
  bool writes = row.op == CheckOp::kAssign || row.op == CheckOp::kAndassign ||
                row.op == CheckOp::kMinusassign || row.op == CheckOp::kPlusassign ||
                row.op == CheckOp::kOrassign || row.op == CheckOp::kXorassign ||
                row.op == CheckOp::kRshiftassign ||
                row.op == CheckOp::kLshiftassign || IsArithmeticAssignment(row.op);
  // The assignments have their destination in the right slot. '--' and '++' also write, but they
  // have no right operand and get no mark here.
  if (writes && r) {
    SetDestination(r, row.destination_mark);
    // A plain '=' does not need the old value of its destination. The compound assignments do, so
    // their setting is left alone.
    if (row.op == CheckOp::kAssign) SetFetched(r, false);
    if (row.volatile_destination && r->GetVar()) r->GetVar()->SetAttrBit3(true);
  }
  uint32_t false_label = AllocObjectId(), true_label = AllocObjectId();
  std::unique_ptr<COpResult> result;
  // With form kNone the result stays null and is handed to the operation that way.
  if (row.form == CheckForm::kCondition) {
    result = std::make_unique<COpResult>();
    result->InitTargets(false_label, true_label);
  } else if (row.form == CheckForm::kValue) {
    result = std::make_unique<COpResult>(type(row.result_bits, row.result_signed), 0);
  }
  COperand* out = nullptr;
  if (l && (r || IsOneOperand(row.op)) && (row.form != CheckForm::kValue || result->data_type)) {
    std::unique_ptr<COperation> op = MakeOperation(row, l, r, result.get());
    // At the selector the operands stay in the slots the row gives them,
    // whatever a constructor would exchange.
    if (row.at_selector && r)
      if (auto* two = dynamic_cast<C2OpOperation*>(op.get())) two->left = l, two->right = r;
    // Observer and sink are set around this single call and reset at once, because the sink is the
    // address of a local that must not be written to after the function returns.
    g_sink = &c.templates;
    SetSelectionObserver(&Observe);
    out = op->generate(1, 1);
    SetSelectionObserver(nullptr);
    g_sink = nullptr;
  }
  if (out) {
    c.generated = true;
    std::unique_ptr<COperand> own(out);
    // A constant result leaves no records: nothing is lowered or run, and JudgeCase works from
    // folded_value alone.
    if (out->kind == kOperandConst) {
      c.folded = true;
      c.folded_value = out->GetConstValue();
    } else {
      InstrList& list = c.records;
      for (InstrList* part : {&out->list1, &out->list2, &out->list3})
        list.insert(list.end(), part->begin(), part->end());
      // A condition decided at compile time ends in its record, and the
      // statement translation reads it only as the last of the first list.
      uint32_t last = out->list1.empty() ? 0 : out->list1.back().code;
      if (last == INSTR_ALWAYS_FALSE || last == INSTR_ALWAYS_TRUE) {
        // Nothing is lowered for a decided condition either; the last record already tells the
        // outcome, so JudgeCase needs no run.
        c.decided = true;
        c.decided_true = last == INSTR_ALWAYS_TRUE;
      } else if (row.form == CheckForm::kValue) {
        // The generated code leaves open where its result goes and marks those records as
        // placeholders. They are pointed at a new variable; just kind and operand change, so a
        // record for byte 1 still addresses byte 1 of the result.
        CVar* res = scope->AddVar("res", result->data_type, 0, nullptr, nullptr);
        c.result_id = res->id;
        for (SInstr& rec : list)
          if (rec.kind == kRecordPlaceholder) rec.kind = kRecordRegister, rec.operand = res->id;
      } else if (row.form == CheckForm::kCondition) {
        CVar* marker = scope->AddVar("cond", type(8, false), 0, nullptr, nullptr);
        c.result_id = marker->id;
        uint32_t end = AllocObjectId();
        auto rec = [&](uint32_t code, uint8_t kind, uint32_t operand) {
          list.push_back(MakeRecord(code, kind, operand, 0, 1, 1));
        };
        // Turns the two exits of the condition into a byte that can be read: 1 on the true path, 0
        // on the false one. The true label stands directly behind the code, so falling through
        // counts as true. Without the jump to the end, the true path would run on into the second
        // clear and also read 0.
        rec(INSTR_LABEL, kRecordSelector, true_label);
        rec(INSTR_CLR_MEM, kRecordRegister, marker->id);
        rec(INSTR_INC_MEM, kRecordRegister, marker->id);
        rec(INSTR_GOTO, kRecordSelector, end);
        rec(INSTR_LABEL, kRecordSelector, false_label);
        rec(INSTR_CLR_MEM, kRecordRegister, marker->id);
        rec(INSTR_LABEL, kRecordSelector, end);
      }
      // Naming the stacked buffers first places them where their operands'
      // code points FSR0; movf f,F leaves them as they are.
      for (size_t i = buffers.size(); i-- > 0;)
        list.insert(list.begin(), MakeRecord(INSTR_TEST_MEM, kRecordRegister, buffers[i], 0, 1, 1));
      // No finished code holds the skips on N and OV: they have no
      // instruction of their own.
      for (const SInstr& rec : list)
        if (rec.code >= INSTR_SKIP_35 && rec.code <= INSTR_SKIP_38)
          c.error = "a skip on N or OV is left in the code";
      // (before the arguments of routine calls, which are placed ahead of
      // the other variables)
      for (uint32_t id : buffers) {
        // Placing in the order of `buffers` has to reproduce the addresses already written into
        // the FSR0 code. A 16-bit left and an 8-bit right buffer must land at 0 and 2.
        CVar* var = scope->FindVarById(id, true);
        c.layout.Place(id, var ? BytesOf(var->GetBitSize()) : 1);
      }
      // The short-circuit matters: a decided condition or an earlier error must not reach the
      // lowering, and variables are placed before any instruction that needs their address is
      // made.
      if (!c.decided && c.error.empty() && PlaceRecordVariables(list, &c.layout, &c.error)) {
        // Selection may drop an operand, so that no record names its variable. It is still given a
        // place, so that it can be preset and checked for being unchanged. Variables that already
        // have a place are skipped.
        for (uint32_t id : {c.left_id, c.right_id, c.result_id}) {
          if (!id || c.layout.Has(id)) continue;
          CVar* var = scope->FindVarById(id, true);
          c.layout.Place(id, var ? BytesOf(var->GetBitSize()) : 1);
        }
        // Lowering comes first and the routines it calls are appended behind it. A failure leaves
        // its message in error while generated stays true.
        if (LowerRecords(list, c.layout, &c.code, &c.error))
          AppendCalledRoutines(list, &c.layout, &c.code, &c.error);
      }
    }
  }
  // Operands refer to variables and types of the scope, so they go first. The parent is made
  // current again before the delete, so that the current scope never points to a deleted object.
  owned.clear();
  SetCurrentScope(parent);
  delete scope;
  return c;
}

// Fills all placed bytes, STATUS and W with garbage and lays the operand values over it, so that
// code which reads something it never set gives varying results. Returns false with the error text
// if the case could not be lowered or the model stops; run->values is then not updated and must
// not be judged.
bool RunCaseOnHost(const CheckCase& c, int64_t left, int64_t right, std::mt19937* garbage,
                   CheckRun* run, std::string* error, FlagCore core) {
  if (!c.error.empty()) return *error = c.error, false;
  Pic18FlagModel model(core);
  run->inputs.clear();
  for (const DataLayout::Block& b : c.layout.Blocks()) {
    uint64_t value = 0;
    for (uint16_t i = 0; i < b.bytes; ++i) {
      // Drawn for operand bytes too, though they are overwritten. The number of draws depends on
      // the layout alone, so a seed gives the same garbage whatever the values are.
      uint8_t byte = uint8_t((*garbage)());
      // Low byte first: 0x1234 puts 0x34 at the block's address and 0x12 behind it.
      if (b.id == c.left_id) byte = uint8_t(uint64_t(left) >> (8 * i));
      if (b.id == c.right_id) byte = uint8_t(uint64_t(right) >> (8 * i));
      model.Poke(b.address + i, byte);
      // Just the first eight bytes fit into the recorded value; a shift by 64 or more would be
      // undefined.
      if (i < 8) value |= uint64_t(byte) << (8 * i);
    }
    run->inputs[b.id] = value;
  }
  model.SetStatus(uint8_t((*garbage)()));
  model.SetW(uint8_t((*garbage)()));
  if (!model.Run(c.code, error)) return false;
  run->w = model.W();
  run->status = model.Status();
  run->values.clear();
  for (const DataLayout::Block& b : c.layout.Blocks()) {
    uint64_t value = 0;
    for (uint16_t i = 0; i < b.bytes && i < 8; ++i)
      value |= uint64_t(model.Peek(b.address + i)) << (8 * i);
    run->values[b.id] = value;
  }
  return true;
}

// Returns an empty string when the case is right, otherwise one line per mismatch. The run may be
// null for folded and decided cases, which are settled before it is looked at.
std::string JudgeCase(const CheckRow& row, const CheckCase& c, int64_t left, int64_t right,
                      const CheckRun* run) {
  auto constant = [](CheckKind k) {
    return k == CheckKind::kConstant || k == CheckKind::kNarrowedConstant;
  };
  // The values are first cut to the operand's width, as the code sees them. The reference is also
  // told which operands are constants.
  PicValue l{PicAtWidth(left, row.left.bits, row.left.is_signed), row.left.bits,
             row.left.is_signed, constant(row.left.kind)};
  PicValue r{PicAtWidth(right, row.right.bits, row.right.is_signed), row.right.bits,
             row.right.is_signed, constant(row.right.kind)};
  PicAnswer want = PicReference(row.op, l, r, row.form, row.result_bits, row.result_signed,
                                !row.at_selector);
  std::ostringstream out;
  out << std::hex;
  auto fail = [&](const std::string& what, uint64_t got, uint64_t wanted) {
    out << row.Name() << " with 0x" << uint64_t(l.value) << ", 0x" << uint64_t(r.value) << ": "
        << what << " 0x" << got << ", wanted 0x" << wanted << "\n";
  };
  if (!c.generated) return row.Name() + ": no code\n";
  if (c.folded) {
    if (row.form != CheckForm::kValue) return row.Name() + ": a constant for no value\n";
    // Compared at the result's width, so a constant folded to 0x1FF counts as 0xFF for an unsigned
    // 8-bit result.
    int64_t got = PicAtWidth(c.folded_value, row.result_bits, row.result_signed);
    if (got != want.result) fail("folded", uint64_t(got), uint64_t(want.result));
    return out.str();
  }
  if (c.decided) {
    if (row.form != CheckForm::kCondition) return row.Name() + ": a decided condition\n";
    if (int64_t(c.decided_true) != want.result)
      fail("decided", c.decided_true, uint64_t(want.result));
    return out.str();
  }
  if (!run) return row.Name() + ": not run\n";
  auto value = [&](uint32_t id) {
    auto it = run->values.find(id);
    return it == run->values.end() ? uint64_t(0) : it->second;
  };
  if (row.form == CheckForm::kValue) {
    // The run holds raw bytes without a sign. For a signed 8-bit result the byte 0xFF becomes -1
    // here, which is the form the reference uses.
    int64_t got = PicAtWidth(int64_t(value(c.result_id)), row.result_bits, row.result_signed);
    if (got != want.result) fail("result", uint64_t(got), uint64_t(want.result));
  } else if (row.form == CheckForm::kCondition) {
    if (int64_t(value(c.result_id)) != want.result)
      fail("condition", value(c.result_id), uint64_t(want.result));
  }
  // '--' writes its only operand, the assignments their right one.
  bool one = IsOneOperand(row.op);
  // Zero when the written operand has no variable; the destination check is then skipped.
  uint32_t written = one ? c.left_id : c.right_id;
  const CheckOperandShape& dest = one ? row.left : row.right;
  if (want.writes && written) {
    int64_t got = PicAtWidth(int64_t(value(written)), dest.bits, dest.is_signed);
    if (got != want.destination) fail("destination", uint64_t(got), uint64_t(want.destination));
  }
  // Operands that are not written must come out as they went in, which catches code that uses one
  // as scratch space. Both sides were assembled from bytes in the same way, so they compare
  // without any sign extension.
  for (uint32_t id : {c.left_id, c.right_id}) {
    if (!id || (want.writes && id == written)) continue;
    auto before = run->inputs.find(id);
    if (before != run->inputs.end() && before->second != value(id))
      fail("operand changed to", value(id), before->second);
  }
  return out.str();
}

std::vector<int64_t> CheckValues(const CheckOperandShape& shape, int random, std::mt19937* rng) {
  std::vector<int64_t> values;
  // A negative count asks for all 256 values, but just for 8-bit operands. At other widths it
  // means the fixed values without random ones.
  if (shape.bits == 8 && random < 0) {
    for (int v = 0; v < 256; ++v) values.push_back(PicAtWidth(v, 8, shape.is_signed));
    return values;
  }
  // Values around the sign and byte borders. Cut to a narrow width many coincide: for unsigned 8
  // bits 0x100 and 0x8000 become 0, and of the eleven just 0, 1, 0x7F, 0x80 and 0xFF remain.
  static const int64_t kFixed[] = {0,      1,      0x7F,       0x80,       0xFF,      0x100,
                                   0x7FFF, 0x8000, 0xFFFF,     0x80000000, 0xFFFFFFFF};
  for (int64_t v : kFixed) values.push_back(PicAtWidth(v, shape.bits, shape.is_signed));
  for (int i = 0; i < random; ++i)
    values.push_back(PicAtWidth(int64_t((*rng)()), shape.bits, shape.is_signed));
  // unique removes equal neighbours only, so the values must be sorted first.
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

// Appends one run of a case to the program. False means that the snapshot area is full; the batch
// is still unchanged, so the same case can go into a new one. Cases without code (folded, decided
// or failed) are skipped and reported as true.
bool GpsimBatch::Add(const CheckCase& c, int64_t left, int64_t right, std::mt19937* garbage) {
  if (!c.error.empty() || c.code.empty()) return true;
  // Two bytes for W and STATUS, then the whole layout: three 16-bit variables need 8 snapshot
  // bytes. The limit 0x600 is the end of the data memory of the p18f452.
  size_t bytes = 2;
  for (const DataLayout::Block& b : c.layout.Blocks()) bytes += b.bytes;
  if (next_snapshot_ + bytes > 0x600) return false;
  Entry e;
  auto literal = [&](uint8_t value) {
    PicInstr p;
    p.mnemonic = "movlw";
    p.form = PicForm::kLiteral;
    p.literal = value;
    e.code.push_back(p);
  };
  auto store = [&](uint32_t address) {
    PicInstr p;
    p.mnemonic = "movwf";
    p.form = PicForm::kFile;
    p.file = address;
    e.code.push_back(p);
  };
  // movff changes neither W nor the flags, so the state left by the case can be saved piece by
  // piece without disturbing what is still to be saved. Each saved byte gets a snapshot address of
  // its own, which later cases do not overwrite.
  auto save = [&](uint32_t address) {
    PicInstr p;
    p.mnemonic = "movff";
    p.form = PicForm::kFileFile;
    p.file = address;
    p.file2 = next_snapshot_;
    snapshot_.push_back(next_snapshot_++);
    e.code.push_back(p);
  };
  for (const DataLayout::Block& b : c.layout.Blocks()) {
    for (uint16_t i = 0; i < b.bytes; ++i) {
      uint8_t byte = uint8_t((*garbage)());
      if (b.id == c.left_id) byte = uint8_t(uint64_t(left) >> (8 * i));
      if (b.id == c.right_id) byte = uint8_t(uint64_t(right) >> (8 * i));
      literal(byte);
      store(b.address + i);
    }
  }
  // The order is forced: storing the presets goes through W, so STATUS (0xFD8) is set after the
  // data and W last. The final movlw leaves the flags alone. The mask keeps the five flag bits.
  literal(uint8_t((*garbage)()) & 0x1F);
  store(0xFD8);
  literal(uint8_t((*garbage)()));
  // Every label of the case gets a number of this program's own, so that a
  // case may run more than once.
  std::map<uint32_t, uint32_t> labels;
  // Works on a copy, so the case keeps its own label numbers. Jumps and labels share the map: a
  // forward jump assigns the number and the label reached later finds it again.
  for (PicInstr p : c.code) {
    if (p.form == PicForm::kLabel || p.form == PicForm::kJump) {
      auto it = labels.find(p.label);
      if (it == labels.end()) it = labels.emplace(p.label, ++label_base_).first;
      p.label = it->second;
    }
    e.code.push_back(p);
  }
  // W (0xFE8) and STATUS are saved ahead of the data, straight after the case's code.
  save(0xFE8);
  bool wraps = false;
  for (const PicInstr& p : c.code)
    wraps |= p.mnemonic == "incf" || p.mnemonic == "addwfc" || p.mnemonic == "addwf";
  // Must precede the save, which moves next_snapshot_ on; at this point it is still the address
  // STATUS is about to get. Compare tolerates a different OV flag there.
  if (wraps) ov_quirk_.insert(next_snapshot_);
  save(0xFD8);
  for (const DataLayout::Block& b : c.layout.Blocks())
    for (uint16_t i = 0; i < b.bytes; ++i) save(b.address + i);
  std::ostringstream name;
  name << "case " << entries_.size() << " (0x" << std::hex << uint64_t(left) << ", 0x"
       << uint64_t(right) << ")";
  e.name = name.str();
  entries_.push_back(std::move(e));
  return true;
}

// The cases run one after the other from address 0. The closing loop keeps execution from running
// off the end, and clrwdt keeps the watchdog from resetting the chip and starting the program
// again.
std::string GpsimBatch::Program() const {
  std::ostringstream out;
  out << "  org 0\n";
  for (const Entry& e : entries_) {
    out << "; " << e.name << "\n";
    for (const PicInstr& p : e.code) out << PicInstrText(p) << "\n";
  }
  out << "batch_end:\n  clrwdt\n  bra batch_end\n  end\n";
  return out.str();
}

// Runs the same instructions as one program on the host and in gpsim. An empty string means
// agreement; a failing model, assembler or simulator is returned as text with its name in front.
// The folder receives the assembled batch.hex that the simulator then loads.
std::string GpsimBatch::Compare(const std::string& folder) const {
  std::vector<PicInstr> all;
  for (const Entry& e : entries_) all.insert(all.end(), e.code.begin(), e.code.end());
  Pic18FlagModel model;
  std::string error;
  if (!model.Run(all, &error, 1000000)) return "host model: " + error;
  oracle::ToolResult assembled = oracle::Assemble(folder, "batch", "p18f452", Program());
  if (!assembled.ok) return "gpasm: " + assembled.error + assembled.output;
  std::vector<unsigned> addresses(snapshot_.begin(), snapshot_.end());
  oracle::SimulationResult sim =
      oracle::Simulate(folder + "/batch.hex", "p18f452", 400000, addresses);
  if (!sim.ok) return "gpsim: " + sim.error;
  std::ostringstream out;
  // Just the snapshot bytes are compared; the working variables are reused by later cases and hold
  // nothing but the last state.
  for (uint32_t a : snapshot_) {
    unsigned host = model.Peek(a);
    unsigned other = sim.memory[a] & 0xFF;
    // Passes a saved STATUS that differs in the OV bit alone. Host 0x07 against gpsim 0x0F gives
    // 0x08 and is accepted; 0x07 against 0x0E gives 0x09 and is reported.
    if (ov_quirk_.count(a) && (host ^ other) == 0x08) continue;
    if (host != other)
      out << "snapshot byte 0x" << std::hex << a << ": host 0x" << host << ", gpsim 0x"
          << other << "\n";
  }
  return out.str();
}

}  // namespace ardix
}  // namespace tarvix
