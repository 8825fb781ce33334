/*
 * Turns BASIC If chains and Select Case into tests, labels and gotos in one code operand. An If is
 * laid out as condition, body and else part, and an ElseIf is translated by a recursive call over
 * the children that are left. Select Case gathers its tests in `code` and its clause bodies in a
 * second operand, which is joined on behind the tests at the end. Bodies that cannot be reached
 * are translated too, so that their errors are reported, but their code is dropped with a warning.
 */
#include "semantics_basic/basic_selection.h"

#include <cstdio>

#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "grammar_basic/basic_node_ids.h"
#include "grammar_cpp/node_ids.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics/statements/case_values.h"
#include "semantics/statements/statement_support.h"
#include "semantics/translate_node.h"
#include "semantics/walk_translators.h"

namespace tarvix {
namespace ardix {

namespace {

// What is known of a test at compile time: kRuns leaves the decision to the running program, the
// other two are settled already.
enum class Outcome { kRuns, kNever, kAlways };

// Removes a final always-false (1) or always-true (2) marker.
Outcome TakeMarker(COperand* code) {
  // Only the last record is looked at, so this has to be called before anything is appended behind
  // the test. Code without a marker is left as it was.
  if (code->list1.empty()) return Outcome::kRuns;
  uint32_t last = code->list1.back().code;
  if (last == INSTR_ALWAYS_FALSE || last == INSTR_ALWAYS_TRUE) {
    code->list1.pop_back();
    return last == INSTR_ALWAYS_FALSE ? Outcome::kNever : Outcome::kAlways;
  }
  return Outcome::kRuns;
}

bool IsSemicolon(const ParseNode& node) { return TextStartsWith(node, ';'); }

// A statement list child: its code into `code`; false when it failed.
bool AppendBody(ParseNodeIterator node, COperand* code, bool keep) {
  // A null result is a failure only if the walk says so; an empty body counts as done. With `keep`
  // false the statements are translated for their messages alone.
  COperand* statements = TranslateStatementNode(node);
  if (!statements) return !LastWalkFailure();
  if (keep) MoveAllToList1(code, statements);
  delete statements;
  return true;
}

// The test over (value, selector); both stay the caller's.
template <typename Operation>
COperand* GenerateTest(COperand* value, COperand* selector, uint32_t false_target,
                       uint32_t true_target, bool order, const ParseNode& at) {
  // Control goes to `true_target` when the comparison holds and to `false_target` otherwise; for
  // CLessequBitOperation that means the second operand is <= the first.
  COpResult targets;
  targets.InitTargets(false_target, true_target);
  return GenerateOver<Operation>(value, selector, &targets, order, at);
}

COperand* CaseConstant(int64_t value) {
  // The type is chosen from the full 64-bit value, while the constant itself is stored as 32 bits.
  return NewConstOperand(int32_t(value), GetConstantType(value), 0);
}

// A case value or range end. A word of the enumerator table that a nearer
// variable takes (a Dim of the Sub) names that variable, as it does in an
// expression, and so is no constant.
COperand* TranslateCaseValue(ParseNodeIterator value, COpResult* result) {
  // A number literal cannot be a name, so the lookup is skipped for it. A variable operand
  // returned here makes the caller refuse the case value as not constant.
  CVar* var = IsIntConstNode(*value) ? nullptr : VariableHidingEnumerator(TrimmedText(*value));
  if (var) return NewVarOperand(var, nullptr, 0);
  return TranslateNode(NodeRange{value, value + 1}, result, false);
}

}  // namespace

// Layout: condition, on_true, body, goto end, on_false, else part, end. Without an else part the
// end label and the goto are left out, since on_false already marks the end.
COperand* TranslateBasicIf(NodeRange children, COperand* code) {
  auto it = children.first;
  auto end = children.last;
  if (it == end || (it->id != basic::kIf && it->id != basic::kElseIf)) return Fail(code);
  const ParseNode& keyword = *it;
  ++it;
  if (it == end) return Fail(code);
  uint32_t on_false = AllocObjectId();
  uint32_t on_true = AllocObjectId();
  if (!code) code = NewCodeOperand();
  if (it->id == expression_ID) {
    ReportInternalError(*it, "failed to generate 'if' expression (error #0)");
    return Fail(code);
  }
  // This node kind goes through TranslateCondition, the others through TranslateNode with the same
  // pair of targets; in both cases a false condition ends up at on_false.
  COperand* condition = it->id == unary_expression_ID
                            ? TranslateCondition(it, on_false, on_true)
                            : nullptr;
  if (it->id != unary_expression_ID) {
    COpResult targets;
    targets.InitTargets(on_false, on_true);
    condition = TranslateNode(NodeRange{it, it + 1}, &targets, false);
    if (condition) condition->FlattenCode();
  }
  if (!condition) return Fail(code);
  MoveAllToList1(code, condition);
  delete condition;
  ++it;
  // The warning about a constant condition is placed at the child after it, or at the keyword when
  // there is none.
  const ParseNode& warn_at = it != end ? *it : keyword;
  ConstantCondition constant = TakeConstantCondition(code, warn_at);
  bool always_true = constant == ConstantCondition::kAlwaysTrue;
  bool always_false = constant == ConstantCondition::kAlwaysFalse;
  AppendLabel(code, on_true, keyword);
  if (it == end) return Fail(code);

  if (!IsSemicolon(*it) && it->id != basic::kElse && it->id != basic::kElseIf &&
      it->id != basic::kEnd) {
    // An always-false condition, such as an enumerator whose value is 0, drops the body here but
    // still reports the errors in it.
    if (!AppendBody(it, code, !always_false)) {
      ReportError(*it, "error in the body of 'if' expression");
      return Fail(code);
    }
    if (always_false) ReportWarning(*it, "'if' body was optimised out", 2);
    ++it;
    if (it == end) return Fail(code);
  }
  if (it->id == basic::kElseIf) {
    uint32_t end_label = AllocObjectId();
    if (!always_false) AppendGoto(code, end_label, *it);
    AppendLabel(code, on_false, *it);
    const ParseNode& chain = *it;
    // The recursive call starts at the ElseIf keyword and appends to the same operand, so its
    // whole chain lies behind on_false. Each level has its own end label; in a chain of two they
    // stand one behind the other at the end. After a failure the call has already destroyed
    // `code`, so null is passed on without another Fail.
    code = TranslateBasicIf(NodeRange{it, end}, code);
    if (code) AppendLabel(code, end_label, chain);
    return code;
  }
  if (it->id != basic::kElse) {
    AppendLabel(code, on_false, keyword);
    return code;
  }
  const ParseNode& else_keyword = *it;
  uint32_t end_label = AllocObjectId();
  // The goto keeps a finished body from running into the else part. When either condition is
  // constant one of the two bodies is dropped, and there is nothing to jump over.
  if (!always_true && !always_false) AppendGoto(code, end_label, else_keyword);
  AppendLabel(code, on_false, else_keyword);
  ++it;
  if (it == end) return Fail(code);
  if (!IsSemicolon(*it) && it->id != basic::kEnd) {
    if (!AppendBody(it, code, !always_true)) {
      ReportError(*it, "error in the 'else' body of 'if' expression");
      return Fail(code);
    }
    if (always_true) ReportWarning(*it, "'if' body was optimised out", 2);
  }
  AppendLabel(code, end_label, else_keyword);
  return code;
}

// Layout: selector, the tests of all clauses, a goto to the default or the end, the bodies, end. A
// test that holds jumps forward into the bodies, so Case Else may stand anywhere among the clauses
// and is still taken only when no value matched.
COperand* TranslateBasicSelectCase(ParseNodeIterator node, COperand* code) {
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end || it->id != basic::kSelect || it + 1 == end) return Fail(code);
  const ParseNode& where = *node;
  const ParseNode& select = *it;
  if (!code) code = NewCodeOperand();
  uint32_t end_label = AllocObjectId();
  JumpTargets targets(end_label, 0);
  ++it;

  // The selector, evaluated once.
  ParseNodeIterator value_node = it;
  // In a comma list the elements before the last are translated as statements, for their code
  // alone, and the last one is the selector. A missing or trailing comma ends the translation.
  if (it->id == expression_ID) {
    auto element = it->children.begin();
    auto last = it->children.end();
    if (element == last) return Fail(code);
    while (element + 1 != last) {
      COperand* part = TranslateStatementNode(element);
      if (part) MoveAllToList1(code, part);
      delete part;
      ++element;
      if (!TextStartsWith(*element, ',') || element + 1 == last) return Fail(code);
      ++element;
    }
    value_node = element;
  }
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  const int errors_before = ErrorCount;
  COperand* selector = value_node->id == unary_expression_ID
                           ? TranslateSwitchValue(value_node)
                           : TranslateNode(NodeRange{value_node, value_node + 1}, &free_result,
                                           false);
  if (!selector) {
    ReportInternalErrorUnlessReported(errors_before, *value_node,
                                      "failed to generate 'switch' expression");
    return Fail(code);
  }
  selector->FlattenCode();
  // The selector is read again by the tests of each case value, so anything but a variable or a
  // constant is stored in a temporary first. GenerateAssignment takes over both operands it is
  // given; `selector` is still ours to delete only when `held` was never made.
  if (selector->kind != kOperandVar && selector->kind != kOperandConst) {
    CVar* temp = CurrentScope()->AddTempVar(selector->data_type, selector->pointer_level);
    COperand* held = temp ? NewVarOperand(temp, nullptr, 0) : nullptr;
    COperand* stored = held ? GenerateAssignment(selector, NewVarOperand(temp, nullptr, 0), select)
                            : nullptr;
    if (!stored) {
      if (!held) delete selector;
      delete held;
      ReportInternalErrorUnlessReported(errors_before, *value_node,
                                        "failed to generate 'switch' expression");
      return Fail(code);
    }
    MoveAllToList1(code, stored);
    delete stored;
    selector = held;
  }
  ++it;
  if (it == end) return Fail(code, selector);

  COperand* bodies = NewCodeOperand();
  // For failures inside the clause loop, where the bodies and the selector are held besides
  // `code`.
  auto fail = [&]() {
    delete bodies;
    return Fail(code, selector);
  };
  // Shared by all clauses, so a value repeated in a later clause is found as well as one repeated
  // in the same list.
  CaseValueSet used;
  uint32_t default_label = 0;
  const ParseNode* default_at = nullptr;
  for (; it != end && it->id == case_statement_ID; ++it) {
    const ParseNode& clause = *it;
    auto part = clause.children.begin();
    auto clause_end = clause.children.end();
    if (part == clause_end) return fail();
    if (part->id != basic::kCase) {
      ReportError(clause, "error in 'switch' body");
      return fail();
    }
    ++part;
    if (part != clause_end && part->id == basic::kElse) {
      // `default_at` serves both as the flag for a Case Else already seen and as the place of the
      // final goto.
      if (default_at) {
        ReportError(*part, "multiple 'default' statements");
        return fail();
      }
      default_at = &*part;
      default_label = AllocObjectId();
      AppendLabel(bodies, default_label, *part);
      // The result is not looked at, so a failed statement does not keep the clauses after it from
      // being translated.
      for (++part; part != clause_end; ++part) AppendBody(part, bodies, true);
    } else {
      // One body label serves all values of the clause, while each value gets its own `next`,
      // where a failed test goes on to the following value or clause.
      uint32_t body = AllocObjectId();
      bool reachable = false;
      const ParseNode* last_value = nullptr;
      while (true) {
        if (part == clause_end) return fail();
        uint32_t next = AllocObjectId();
        const ParseNode& value_at = *part;
        last_value = &value_at;
        COpResult value_result;
        value_result.InitKind(kResultFromOperands);
        COperand* value = TranslateCaseValue(part, &value_result);
        if (!value) {
          ReportError(value_at, "error in 'case' label");
          return fail();
        }
        if (value->kind != kOperandConst) {
          delete value;
          ReportError(value_at, "non-constant argument in 'case' expression");
          return fail();
        }
        int64_t low = value->GetConstValue();
        int64_t high = low;
        delete value;
        ++part;
        if (part != clause_end && part->id == basic::kTo) {
          ++part;
          if (part == clause_end) return fail();
          COperand* upper = TranslateCaseValue(part, nullptr);
          bool constant = upper && upper->kind == kOperandConst;
          if (constant) high = upper->GetConstValue();
          delete upper;
          if (!constant) {
            ReportError(*part, "error in 'case' label");
            return fail();
          }
          ++part;
          // A range may be written downwards: `case 5 to 3` is tested as 3 to 5, both ends
          // included.
          if (low > high) std::swap(low, high);
        }
        int32_t found = 0;
        // After `case 1 to 3`, a later `case 2` is refused here with the value 2. The check comes
        // before Record, as a value would otherwise collide with itself.
        if (used.FindFirstIn(low, high, &found)) {
          char text[64];
          std::snprintf(text, sizeof text, "case value '%d' already used", found);
          ReportError(value_at, text);
          return fail();
        }
        used.Record(low, high);

        // The value's tests: false goes on to the next value, true to the
        // body; a test that can never hold leaves the body unreached.
        bool reaches = true;
        auto test = [&](COperand* generated) -> bool {
          if (!generated) {
            ReportError(value_at, "error in 'case' label");
            return false;
          }
          // The marker is taken while it is still the last record of the generated code. An
          // always-true test needs no case of its own, since the goto to the body that follows
          // does what a match requires.
          if (TakeMarker(generated) == Outcome::kNever) reaches = false;
          MoveAllToList1(code, generated);
          delete generated;
          return true;
        };
        COperand* low_value = CaseConstant(low);
        COperand* high_value = CaseConstant(high);
        bool ok = true;
        if (high == low) {
          ok = test(GenerateTest<CEquOperation>(low_value, selector, next, body, true, value_at));
        } else if (high == low + 1) {
          ok = test(GenerateTest<CEquOperation>(low_value, selector, next, body, true, value_at));
          if (ok) {
            if (reaches) {
              AppendGoto(code, body, value_at);
              reachable = true;
            }
            // The first test's failure lands here and the second needs a new label to fail to.
            // `reaches` starts afresh too: with a constant selector of 4 the test for 3 can never
            // hold, yet the one for 4 does.
            AppendLabel(code, next, value_at);
            next = AllocObjectId();
            reaches = true;
            ok = test(
                GenerateTest<CEquOperation>(high_value, selector, next, body, true, value_at));
          }
        } else {
          // A longer range tests low <= selector, then selector <= high; the operands change
          // places between the calls because the second operand is the smaller side. For 3 to 5, a
          // selector of 4 passes to inner and on to body, 9 fails the second test, and 2 goes
          // straight to next.
          uint32_t inner = AllocObjectId();
          ok = test(GenerateTest<CLessequBitOperation>(selector, low_value, next, inner, false,
                                                       value_at));
          if (ok && reaches) {
            AppendLabel(code, inner, value_at);
            ok = test(GenerateTest<CLessequBitOperation>(high_value, selector, next, body, true,
                                                         value_at));
          }
        }
        delete low_value;
        delete high_value;
        if (!ok) return fail();
        // A test that holds may run on instead of jumping, and the body is not next in line, so
        // the goto is needed. It is left out when the test can never hold; otherwise that value
        // would always match.
        if (reaches) {
          AppendGoto(code, body, value_at);
          reachable = true;
        }
        AppendLabel(code, next, value_at);
        if (part != clause_end && TextStartsWith(*part, ',')) {
          ++part;
          continue;
        }
        break;
      }
      // With a constant selector a clause none of whose values can match
      // is left out.
      if (!reachable)
        ReportWarning(clause, "expression is always false, 'case' body was optimised out", 2);
      else
        AppendLabel(bodies, body, *last_value);
      for (; part != clause_end; ++part) AppendBody(part, bodies, reachable);
    }
    // Keeps a clause from running on into the body of the next one. The node's last child needs no
    // goto, as the end label follows it.
    if (it + 1 != end) AppendGoto(bodies, end_label, where);
  }
  delete selector;
  // Reached when no test matched. It must stand before the bodies are joined on, or control would
  // run into the first of them.
  if (default_at)
    AppendGoto(code, default_label, *default_at);
  else
    AppendGoto(code, end_label, where);
  MoveAllToList1(code, bodies);
  delete bodies;
  AppendLabel(code, end_label, where);
  return code;
}

}  // namespace ardix
}  // namespace tarvix
