/*
 * Turns the parse nodes of BASIC loops into labels, tests and gotos, appended in run order to the
 * list1 of one code operand. Each translator draws its label ids, sets up the jump targets for the
 * body and then walks the node's children with one iterator, so its steps follow the order of the
 * source. The two Do forms share AppendLoopCondition, whose test leaves for the exit label when
 * the loop is over; For builds its own tests from counter, limit and step. A caller must go on
 * with the returned pointer, since a failure destroys the operand it passed in.
 */
#include "semantics_basic/basic_loops.h"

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
#include "semantics/statements/statement_support.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

COperand* ByteConstant(int32_t value) {
  return NewConstOperand(value, GlobalScope()->FindIntegerType(8, false, false), 0);
}

// A null part means that its generator failed, so a generator's result can be passed in unchecked
// and the failure read from the return value. After a failure `code` is still the caller's to
// destroy.
bool Append(COperand* code, COperand* part) {
  if (!part) return false;
  MoveAllToList1(code, part);
  delete part;
  return true;
}

// `what` goes into messages alone; `until` turns the sense of the condition round.
struct LoopCondition {
  const char* what;  // "while" or "do...while"
  bool until;
};

// The condition jumps to `false_target` when the loop ends and goes on to
// `true_target` otherwise; an Until loop goes on while its value is 0.
bool AppendLoopCondition(const LoopCondition& loop, ParseNodeIterator condition,
                         uint32_t false_target, uint32_t true_target, COperand* code) {
  std::string failed = std::string("failed to generate '") + loop.what + "' expression";
  if (condition->id == expression_ID) {
    ReportInternalError(*condition, failed + " (error #0)");
    return false;
  }
  // A While loop hands this node kind on to TranslateNode; an Until loop refuses it.
  if (condition->id == unary_expression_ID && loop.until) {
    ReportInternalError(*condition, failed + " (error #1)");
    return false;
  }
  COpResult targets;
  targets.InitTargets(false_target, true_target);
  COperand* test = nullptr;
  const int errors_before = ErrorCount;
  // The Until value is compared with 0 and a match goes to `true_target`. In `do until x = 3` the
  // value is 0 while x is 1, so 0 == 0 holds and the loop goes on; at x = 3 the value is 1 and the
  // test jumps out.
  if (loop.until) {
    COpResult free_result;
    free_result.InitKind(kResultFromOperands);
    COperand* value = TranslateNode(NodeRange{condition, condition + 1}, &free_result, false);
    if (value) {
      value->FlattenCode();
      COperand* zero = ByteConstant(0);
      test = GenerateOver<CEquOperation>(value, zero, &targets, true, *condition);
      if (test) {
        // The comparison reads what the value's own code computes, so that code has to come first
        // in the list.
        InstrList own = value->list1;
        test->list1.insert(test->list1.begin(), own.begin(), own.end());
      }
      delete zero;
      delete value;
    }
  } else {
    test = TranslateNode(NodeRange{condition, condition + 1}, &targets, false);
    if (test) test->FlattenCode();
  }
  if (!test) {
    ReportInternalErrorUnlessReported(errors_before, *condition, failed);
    return false;
  }
  return Append(code, test);
}

bool IsSemicolon(const ParseNode& node) { return TextStartsWith(node, ';'); }

}  // namespace

// Layout: top, test, body, goto top, exit. For `do while x < 3` with x at 2 the test goes on into
// the body and the goto leads back to the test; with x at 3 it leaves for exit.
COperand* TranslateBasicWhile(ParseNodeIterator node, COperand* code) {
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end || (it->id != basic::kWhile && it->id != basic::kUntil) || it + 1 == end)
    return Fail(code);
  LoopCondition loop{"while", it->id == basic::kUntil};
  // The label and scope numbers of the -dev listing depend on how many ids are drawn and in which
  // order, and the loop shape tests compare them literally (top 34, exit 35). One more id drawn
  // here changes those listings.
  uint32_t top = AllocObjectId();
  uint32_t exit = AllocObjectId();
  uint32_t body = AllocObjectId();
  // The pair is the exit and the point where the next pass starts. Here that is top, where the
  // test stands; the other two loops name a label behind their body instead.
  JumpTargets targets(exit, top);
  if (!code) code = NewCodeOperand();
  AppendLabel(code, top, *node);
  ++it;
  ParseNodeIterator condition = it;
  if (!AppendLoopCondition(loop, condition, exit, body, code)) return Fail(code);
  ++it;
  if (it == end) return Fail(code);
  bool always_false = TakeConstantCondition(code, *it) == ConstantCondition::kAlwaysFalse;
  AppendLabel(code, body, *condition);
  if (!IsSemicolon(*it) && it->id != basic::kLoop) {
    COperand* statements = TranslateStatementNode(it);
    // Null alone is no failure, since a body may yield no code; LastWalkFailure tells the two
    // apart.
    if (!statements && LastWalkFailure()) {
      ReportError(*it, "Error in the body of 'while' expression");
      return Fail(code);
    }
    // A body that cannot run has still been translated, so its errors are found; only its code is
    // dropped.
    if (always_false)
      ReportWarning(*it, "'while' body was optimised out", 2);
    else if (statements)
      MoveAllToList1(code, statements);
    delete statements;
  }
  // With the condition known to be false nothing before this point jumps to exit, so for `do while
  // 0` a goto here would loop for ever.
  if (!always_false) AppendGoto(code, top, *it);
  AppendLabel(code, exit, *it);
  return code;
}

// The body stands before the test and so runs at least once. `next` marks the test, so a jump
// there still evaluates the condition; `again` is where a test that holds lands, just before the
// goto back to top.
COperand* TranslateBasicDoLoop(ParseNodeIterator node, COperand* code) {
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end || it->id != basic::kDo || it + 1 == end) return Fail(code);
  uint32_t top = AllocObjectId();
  uint32_t exit = AllocObjectId();
  uint32_t again = AllocObjectId();
  uint32_t next = AllocObjectId();
  JumpTargets targets(exit, next);
  if (!code) code = NewCodeOperand();
  AppendLabel(code, top, *it);
  ++it;
  if (!IsSemicolon(*it) && it->id != basic::kWhile && it->id != basic::kUntil) {
    COperand* statements = TranslateStatementNode(it);
    if (!statements && LastWalkFailure()) {
      ReportError(*it, "Error in the body of 'do/while' expression");
      return Fail(code);
    }
    if (statements) MoveAllToList1(code, statements);
    delete statements;
    ++it;
  }
  if (it == end || (it->id != basic::kWhile && it->id != basic::kUntil) || it + 1 == end)
    return Fail(code);
  LoopCondition loop{"do...while", it->id == basic::kUntil};
  ++it;
  AppendLabel(code, next, *it);
  if (!AppendLoopCondition(loop, it, exit, again, code)) return Fail(code);
  bool always_false = TakeConstantCondition(code, *it) == ConstantCondition::kAlwaysFalse;
  AppendLabel(code, again, *it);
  // A condition known to be false needs no jump back: the body has had its one pass and control
  // runs on into exit.
  if (!always_false) AppendGoto(code, top, *it);
  AppendLabel(code, exit, *it);
  return code;
}

// Layout: start assignment, test, body, next, increment, goto test, exit. The test comes before
// the first pass, so `for i = 5 to 1` with the default step never runs its body.
COperand* TranslateBasicFor(ParseNodeIterator node, COperand* code) {
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end || it->id != basic::kFor || it + 1 == end) return Fail(code);
  uint32_t test = AllocObjectId();
  uint32_t exit = AllocObjectId();
  uint32_t body = AllocObjectId();
  uint32_t next = AllocObjectId();
  JumpTargets targets(exit, next);
  if (!code) code = NewCodeOperand();
  const ParseNode& where = *node;
  auto failed = [&](const ParseNode& at, COperand* a = nullptr, COperand* b = nullptr,
                    COperand* c = nullptr) {
    ReportError(at, "failed to generate 'for' expression");
    delete a;
    delete b;
    delete c;
    return Fail(code);
  };
  ++it;

  ParseNodeIterator counter_node = it;
  COperand* counter = TranslateNode(NodeRange{it, it + 1}, nullptr, false);
  if (!counter) return failed(*counter_node);
  counter->FlattenCode();
  ++it;
  if (it == end || !TextStartsWith(*it, '=') || it + 1 == end) {
    delete counter;
    return Fail(code);
  }
  ++it;
  // The start is a value for the counter, as the right side of an
  // assignment is: without a wanted value an expression would be dropped
  // and a call would leave its result unread.
  COpResult start_result;
  start_result.InitFromOperand(counter);
  COperand* start = TranslateNode(NodeRange{it, it + 1}, &start_result, false);
  if (!start) return failed(*it, counter);
  start->FlattenCode();
  if (!Append(code, GenerateOver<CAssignOperation>(start, counter, nullptr, false, *it)))
    return failed(*it, counter, start);
  delete start;
  if (counter->GetVar()) counter->GetVar()->assigned = true;
  ++it;
  if (it == end) {
    delete counter;
    return Fail(code);
  }
  if (it->id != basic::kTo && !IsSemicolon(*it)) return failed(*it, counter);
  ++it;
  if (it == end) {
    delete counter;
    return Fail(code);
  }

  // The label stands before the code of the limit and the step, so both are read anew on each
  // pass: in `for i = 1 to n` a body that changes n moves the end of the loop.
  AppendLabel(code, test, *it);
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  ParseNodeIterator limit_node = it;
  COperand* limit = TranslateNode(NodeRange{it, it + 1}, &free_result, false);
  if (!limit) return failed(*it, counter);
  limit->FlattenCode();
  ++it;
  COperand* step = nullptr;
  if (it != end && it->id == basic::kStep) {
    ++it;
    if (it == end) return Fail(code);
    COpResult step_result;
    step_result.InitKind(kResultFromOperands);
    step = TranslateNode(NodeRange{it, it + 1}, &step_result, false);
    if (!step) return failed(*it, counter, limit);
    step->FlattenCode();
    ++it;
  } else {
    step = ByteConstant(1);
  }

  COpResult to_body;
  to_body.InitTargets(exit, body);
  const ParseNode& at = *limit_node;
  // The sign of a constant step is known, so one test is enough. Both calls hold when the second
  // operand is <= the first: `1 to 5` runs while i <= 5 and leaves at 6, `10 to 1 step -1` runs
  // while 1 <= i and leaves at 0.
  if (step->kind == kOperandConst) {
    COperand* tested =
        step->GetConstValue() >= 0
            ? GenerateOver<CLessequBitOperation>(limit, counter, &to_body, true, at)
            : GenerateOver<CLessequBitOperation>(counter, limit, &to_body, false, at);
    if (!Append(code, tested)) return failed(at, counter, limit, step);
  } else {
    // Both tests read the limit; its own code runs once, before the sign
    // test, so that the negative path sees its value too.
    if (!limit->list1.empty()) {
      COperand* held = EvaluateToTemp(limit, at);
      // EvaluateToTemp may hand back the operand it was given, so the old one is deleted only when
      // something else, or null, came back.
      if (held != limit) delete limit;
      limit = held;
      if (!limit) return failed(at, counter, step);
      MoveAllToList1(code, limit);
    }
    if (!step->list1.empty()) {
      COperand* held = EvaluateToTemp(step, at);
      if (held != step) delete step;
      step = held;
      if (!step) return failed(at, counter, limit);
      MoveAllToList1(code, step);
    }
    uint32_t positive = AllocObjectId();
    uint32_t negative = AllocObjectId();
    uint32_t join = AllocObjectId();
    COpResult sign;
    // The sign test asks 0 <= step, so a run-time step of 0 takes the upward path, as a constant 0
    // does.
    sign.InitTargets(negative, positive);
    COperand* zero = ByteConstant(0);
    bool ok = Append(code, GenerateOver<CLessequBitOperation>(step, zero, &sign, true, at));
    delete zero;
    if (!ok) return failed(at, counter, limit, step);
    AppendLabel(code, positive, at);
    if (!Append(code, GenerateOver<CLessequBitOperation>(limit, counter, &to_body, true, at)))
      return failed(at, counter, limit, step);
    // A test that holds may simply run on instead of jumping to body; without this goto it would
    // run into the test for a negative step. The body label follows join with no code between
    // them.
    AppendGoto(code, join, at);
    AppendLabel(code, negative, at);
    if (!Append(code, GenerateOver<CLessequBitOperation>(counter, limit, &to_body, false, at)))
      return failed(at, counter, limit, step);
    AppendLabel(code, join, at);
  }
  delete limit;
  // Generated here, while step and counter are still held, but appended only after the body, where
  // it has to run.
  COperand* increment = GenerateOver<CPlusassignBitOperation>(step, counter, nullptr, true, where);
  delete step;
  delete counter;
  if (!increment) return failed(where);

  AppendLabel(code, body, at);
  if (it != end && it->id != basic::kNext && !IsSemicolon(*it)) {
    // A body that failed has reported where; the loop goes on.
    if (COperand* statements = TranslateStatementNode(it)) {
      MoveAllToList1(code, statements);
      delete statements;
    }
  }
  // The label stands before the increment, so a jump to it still moves the counter before the
  // limit is tested again.
  AppendLabel(code, next, at);
  MoveAllToList1(code, increment);
  delete increment;
  AppendGoto(code, test, at);
  AppendLabel(code, exit, at);
  return code;
}

}  // namespace ardix
}  // namespace tarvix
