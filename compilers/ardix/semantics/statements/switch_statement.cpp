// switch: the selector once, a test per case value in source order, the
// dispatch to default or past the statement, then the bodies in source
// order so that control falls from one clause into the next.
#include <cstdio>

#include "codegen/links/binary_operation_factory.h"
#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/statements/case_values.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics/walk_translators.h"
#include "semantics/expressions/operation_steps.h"
#include "semantics/statements/statement_support.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

// Node id of the TO between the bounds of a range, as in `case 1 TO 5:`.
constexpr int kBasicToId = 58;


// Lays a switch out in two buffers: tests_ takes the selector's code and the comparisons, bodies_
// the clause bodies, and Finish joins them. Selector must succeed first, since each test copies
// selector_; then comes Clause for each clause in source order, then Finish once. The object owns
// its operands, so returning early after a failure frees what was built.
class SwitchTranslation {
 public:
  SwitchTranslation(const ParseNode& statement, COperand* tests)
      : statement_(statement), tests_(tests), bodies_(NewCodeOperand()) {}
  ~SwitchTranslation() {
    delete selector_;
    delete bodies_;
    delete tests_;
  }

  bool Selector(ParseNodeIterator node);
  bool Clause(const ParseNode& clause);
  COperand* Finish(uint32_t exit);

  uint32_t exit = 0;

 private:
  bool DefaultClause(const ParseNode& clause, ParseNodeIterator keyword);
  bool CaseClause(const ParseNode& clause);
  // One comparison of the selector; false when it could not be generated.
  // `*always_false` tells that it can never hold (its jump is dropped).
  bool AppendTest(bool less_equal, bool constant_first, int64_t bound, uint32_t false_target,
                  uint32_t true_target, const ParseNode& at, bool* always_false);
  void AppendBody(ParseNodeIterator first, ParseNodeIterator last, bool keep);
  // A `break` ends the bodies with a goto, so a last record of another kind means that control
  // runs on into whatever is appended next.
  bool BodiesFallThrough() const {
    return !bodies_->list1.empty() && bodies_->list1.back().code != INSTR_GOTO;
  }

  const ParseNode& statement_;
  COperand* tests_;
  COperand* bodies_;
  COperand* selector_ = nullptr;
  // Shared by the whole switch, so a value repeated in another clause or within one label list is
  // found.
  CaseValueSet used_;
  uint32_t default_label_ = 0;
  const ParseNode* default_keyword_ = nullptr;
  // Control reaches the end of the bodies laid out so far.
  bool falls_in_ = false;
};

bool SwitchTranslation::Selector(ParseNodeIterator node) {
  ParseNodeIterator value = node;
  if (node->id == expression_ID && !node->children.empty()) {
    auto it = node->children.begin();
    while (it + 1 != node->children.end()) {
      COperand* element = TranslateStatementNode(it);
      if (!element) return false;
      MoveAllToList1(tests_, element);
      delete element;
      if (!TextStartsWith(*(it + 1), ',') || it + 2 == node->children.end()) return false;
      it += 2;
    }
    value = it;
  }
  const int errors_before = ErrorCount;
  if (value->id == unary_expression_ID) {
    selector_ = TranslateSwitchValue(value);
  } else {
    COpResult free_result;
    free_result.InitKind(kResultFromOperands);
    selector_ = TranslateNode(NodeRange{value, value + 1}, &free_result, false);
  }
  if (!selector_) {
    ReportInternalErrorUnlessReported(errors_before, *value,
                                      "failed to generate 'switch' expression");
    return false;
  }
  selector_->FlattenCode();
  // A variable or constant can be read again for each test. Anything else, such as `x + 1`, is
  // first stored in a temporary so that it is evaluated once however many cases follow.
  if (selector_->kind != kOperandVar && selector_->kind != kOperandConst) {
    CVar* temp = CurrentScope()->AddTempVar(selector_->data_type, 0);
    COperand* assignment = GenerateAssignment(selector_, NewVarOperand(temp, nullptr, 0), statement_);
    // GenerateAssignment has freed the operand, also on failure; the destructor would free it
    // again if the pointer stayed.
    selector_ = nullptr;
    if (!assignment) {
      ReportInternalErrorUnlessReported(errors_before, *value,
                                        "failed to generate 'switch' expression");
      return false;
    }
    temp->assigned = true;
    MoveAllToList1(tests_, assignment);
    delete assignment;
    selector_ = NewVarOperand(temp, nullptr, 0);
  } else {
    // Takes out any code that came with the operand, so that it runs once ahead of the tests and
    // the copies made for them do not carry it.
    MoveAllToList1(tests_, selector_);
  }
  return true;
}

bool SwitchTranslation::Clause(const ParseNode& clause) {
  auto first = clause.children.begin();
  if (first == clause.children.end()) return false;
  if (first->id == DEFAULT_ID ||
      (first->id == CASE_ID && first + 1 != clause.children.end() && (first + 1)->id == ELSE_ID))
    return DefaultClause(clause, first);
  if (first->id != CASE_ID) {
    ReportError(*first, "error in 'switch' body");
    return false;
  }
  return CaseClause(clause);
}

bool SwitchTranslation::DefaultClause(const ParseNode& clause, ParseNodeIterator keyword) {
  if (default_keyword_) {
    ReportError(*keyword, "multiple 'default' statements");
    return false;
  }
  auto it = keyword + 1;  // for 'case' the ':' itself
  if (it == clause.children.end()) return false;
  if (!TextStartsWith(*it, ':')) {
    ReportInternalError(*it, "failed to generate 'switch' expression");
    return false;
  }
  default_label_ = AllocObjectId();
  default_keyword_ = &*keyword;
  // The label goes in at the clause's place among the bodies, so the clause before can fall into
  // it. The jump to it waits for Finish: a default written first must still let the later cases be
  // tested.
  AppendLabel(bodies_, default_label_, *it);
  AppendBody(it + 1, clause.children.end(), true);
  return true;
}

bool SwitchTranslation::AppendTest(bool less_equal, bool constant_first, int64_t bound,
                                   uint32_t false_target, uint32_t true_target,
                                   const ParseNode& at, bool* always_false) {
  // The constructor gets only the low 32 bits, so 4000000000 arrives as -294967296; the type is
  // chosen from the full bound, which is then assigned to the value.
  COperand* constant = NewConstOperand(int32_t(bound), GetConstantType(bound), 0);
  constant->value = bound;
  COperand* selector = new COperand(*selector_);
  COpResult targets;
  targets.InitTargets(false_target, true_target);
  // The operations take the written second operand first.
  COperand* left = constant_first ? selector : constant;
  COperand* right = constant_first ? constant : selector;
  COperand* produced = GenerateBinaryAt(less_equal ? kOpLessequ : kOpEqu, left, right, &targets,
                                        false, at, nullptr);
  COperand* code = nullptr;
  if (produced) {
    code = NewCodeOperand();
    MoveAllToList1(code, produced);
    delete produced;
  }
  if (!code) {
    ReportError(at, "error in 'case' label");
    return false;
  }
  *always_false = DropTrailingInstr(&code->list1);
  MoveAllToList1(tests_, code);
  delete code;
  return true;
}

void SwitchTranslation::AppendBody(ParseNodeIterator first, ParseNodeIterator last, bool keep) {
  for (auto it = first; it != last; ++it) {
    // A dropped body is still translated, so errors inside it are reported, but its code is
    // discarded. A statement that produced nothing is skipped.
    COperand* code = TranslateStatementNode(it);
    if (!code) continue;
    if (keep) MoveAllToList1(bodies_, code);
    delete code;
  }
  // A dropped body adds nothing to bodies_, so falls_in_ keeps describing the last body that was
  // kept.
  if (keep) falls_in_ = bodies_->list1.empty() || BodiesFallThrough();
}

bool SwitchTranslation::CaseClause(const ParseNode& clause) {
  auto it = clause.children.begin() + 1;
  auto end = clause.children.end();
  // One body label serves the whole clause; `next` is new for each value and marks where a failed
  // test carries on.
  uint32_t body = AllocObjectId();
  bool every_value_false = true;
  for (;;) {
    if (it == end) return false;
    uint32_t next = AllocObjectId();
    const ParseNode& at = *it;
    COpResult free_result;
    free_result.InitKind(kResultFromOperands);
    COperand* value = TranslateNode(NodeRange{it, it + 1}, &free_result, false);
    if (!value) {
      ReportError(at, "error in 'case' label");
      return false;
    }
    if (value->kind != kOperandConst) {
      delete value;
      ReportError(at, "non-constant argument in 'case' expression");
      return false;
    }
    int64_t low = value->GetConstValue();
    int64_t high = low;
    delete value;
    ++it;
    if (it != end && it->id == kBasicToId) {
      ++it;
      if (it == end) return false;
      COperand* upper = TranslateNode(NodeRange{it, it + 1}, nullptr, false);
      if (!upper || upper->kind != kOperandConst) {
        delete upper;
        ReportError(*it, "error in 'case' label");
        return false;
      }
      high = upper->GetConstValue();
      delete upper;
      // `case 5 TO 2` covers the same values as `case 2 TO 5`.
      if (high < low) std::swap(low, high);
      ++it;
    }
    int32_t used = 0;
    if (used_.FindFirstIn(low, high, &used)) {
      char text[64];
      std::snprintf(text, sizeof text, "case value '%d' already used", int(used));
      ReportError(at, text);
      return false;
    }
    used_.Record(low, high);

    bool always_false = false;
    if (low == high) {
      if (!AppendTest(false, false, low, next, body, at, &always_false)) return false;
    } else if (high == low + 1) {
      // Two neighbours such as 4 TO 5 are tested for equality one by one: a miss on 4 goes to the
      // first `next`, where 5 is tested with a new `next`, because the old label is already
      // placed.
      bool first_false = false, second_false = false;
      if (!AppendTest(false, false, low, next, body, at, &first_false)) return false;
      if (!first_false) AppendGoto(tests_, body, at);
      AppendLabel(tests_, next, at);
      next = AllocObjectId();
      if (!AppendTest(false, false, high, next, body, at, &second_false)) return false;
      always_false = first_false && second_false;
    } else {
      // For 3 TO 9 the first test is 3 <= selector and leads to `middle`, the second is selector
      // <= 9 and leads to the body. Selector 12 passes the first and fails the second. One test
      // that cannot hold rules out the whole range, whereas a pair of neighbours needs both to
      // fail.
      uint32_t middle = AllocObjectId();
      bool first_false = false, second_false = false;
      if (!AppendTest(true, true, low, next, middle, at, &first_false)) return false;
      AppendLabel(tests_, middle, at);
      if (!AppendTest(true, false, high, next, body, at, &second_false)) return false;
      always_false = first_false || second_false;
    }
    if (!always_false) AppendGoto(tests_, body, at);
    AppendLabel(tests_, next, at);
    // With the constant selector 3, `case 1, 3:` has always_false true for 1 and false for 3, so
    // the result is false and the clause stays.
    every_value_false = every_value_false && always_false;
    if (it != end && IsToken(it, ',')) {
      ++it;
      continue;
    }
    break;
  }
  if (it == end || !TextStartsWith(*it, ':')) {
    ReportInternalError(it == end ? clause : *it, "failed to generate 'switch' expression");
    return false;
  }
  // A clause no test can reach still runs when the clause before falls
  // into it.
  bool keep = !every_value_false || falls_in_;
  if (!keep) ReportWarning(clause, "expression is always false, 'case' body was optimised out", 2);
  if (keep) AppendLabel(bodies_, body, *it);
  AppendBody(it + 1, end, keep);
  return true;
}

COperand* SwitchTranslation::Finish(uint32_t exit_label) {
  // Placed after the last `next` label, so it is reached once no case has matched; without a
  // default it jumps past the bodies.
  if (default_keyword_)
    AppendGoto(tests_, default_label_, *default_keyword_);
  else
    AppendGoto(tests_, exit_label, statement_);
  MoveAllToList1(tests_, bodies_);
  AppendLabel(tests_, exit_label, statement_);
  COperand* result = tests_;
  // Ownership passes to the caller; the destructor then deletes null.
  tests_ = nullptr;
  return result;
}

}  // namespace

COperand* TranslateSwitch(ParseNodeIterator node, COperand* operand) {
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end || it->id != SWITCH_ID || it + 1 == end) {
    delete operand;
    return nullptr;
  }
  uint32_t exit = AllocObjectId();
  // A `break` in a body becomes a goto to `exit`. The 0 registers no continue target, so
  // `continue` still means the enclosing loop.
  JumpTargets targets(exit, 0);
  // The translation takes over `operand`, so the early returns below need no delete.
  SwitchTranslation translation(*node, operand ? operand : NewCodeOperand());
  ++it;
  if (!translation.Selector(it)) return nullptr;
  ++it;
  for (; it != end && it->id == case_statement_ID; ++it)
    if (!translation.Clause(*it)) return nullptr;
  return translation.Finish(exit);
}

}  // namespace ardix
}  // namespace tarvix
