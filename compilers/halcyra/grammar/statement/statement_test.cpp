/*
 * Parses short C bodies held in memory with the statement grammar and checks the scopes,
 * operations, labels and messages that come out. Most tests go through one shared fixture, which
 * builds a fresh global scope and function for each run, captures the messages and hands back the
 * block's scope together with the unread text. The results are then compared as a compact text
 * picture of the units, or by collecting the operations of one class from the nested scopes. The
 * tests on untaken arms read one text twice or parse bare conditions instead. State outside a run,
 * such as the shared grammar and the switch lowering hook, carries over from test to test, so a
 * test that changes the hook has to restore it.
 */
#include "grammar/declaration/declaration_parser.h"
#include "grammar/statement/grammar_statement.h"

#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <regex>
#include <string>
#include <vector>

#include "driver/position_map.h"
#include "grammar/grammar_indexer_skipper.h"
#include "grammar/grammar_test_support.h"
#include "grammar/statement/untaken_arms.h"
#include "ir/object_id.h"
#include "ir/operations/statement_operations.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// What one parse leaves behind. The scopes, the function and the text travel together because the
// block's operands and owners refer to them; a test that kept only the block would compare
// positions in freed text or lose the global scope.
struct BodyRun {
  std::shared_ptr<CGlobal_Scope> global;  // scopes hold their owners weakly
  std::shared_ptr<CFunction> function;
  scope_arg block;  // the body's "code block" scope; empty without its '}'
  std::string err;
  std::string rest;
  std::shared_ptr<std::string> text;  // operands keep positions in it
};

// The grammar is constructed from the lookup list, so lookup has to stay declared ahead of it:
// members are initialised in declaration order.
struct StatementFixture {
  lookup_list lookup;
  grammar_statement grammar{lookup};

  // The text as the body of a function of that return type and name, with
  // the int variables x, y, a, b, i and the char array s in the global scope.
  BodyRun Run(const std::string& text, const char* return_type = "void",
              const char* name = "f", PosMap* map = nullptr) {
    ResetRun();
    register_declaration_parser();
    auto global = TestGlobal();
    auto type = global->find_type("int", false);
    for (const char* variable : {"x", "y", "a", "b", "i"})
      global->add_var(std::make_shared<CVar>(SourceRange(), variable, type));
    // A null name still creates a function, called "f", and adds it to the global scope. What
    // changes is the scope handed to the grammar below, which is then the global one.
    auto function = std::make_shared<CFunction>(SourceRange(), name ? name : "f", global,
                                                global->find_type(return_type, false), false,
                                                false);
    global->add_function(function);
    // Without a name the text stands outside every function.
    scope_arg scope = name ? scope_arg(function) : scope_arg(global);
    // The iterators are plain positions into this copy, and the operands keep them. The copy
    // therefore lives on the heap and leaves in the result, while the caller's string may be a
    // temporary.
    auto kept = std::make_shared<std::string>(text);
    // With a position map the text is indexed once before the parse, so that the line markers in
    // it are known when the grammar asks for a position. The included file's name is registered
    // with the global scope first, for the test that looks its number up.
    if (map) {
      global->add_file_name("inc.h");
      my_position_iterator first(kept->data(), "t.c", map);
      EXPECT_TRUE(run_indexer(first, kept->data() + kept->size()));
    }
    grammar_skipper skipper;
    BodyRun run{global, function, nullptr, "", "", kept};
    my_position_iterator first(kept->data(), "t.c", map);
    my_position_iterator last = end_of(first, kept->data() + kept->size());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The return value is dropped on purpose of the checks: a failed or unclosed block shows as an
    // empty run.block. The parse moves first forward, and without post-skipping, so rest begins
    // exactly where the block rule stopped.
    qi::phrase_parse(first, last, grammar.block(boost::phoenix::val(scope)), skipper,
                     qi::skip_flag::dont_postskip, run.block);
    // Flushing has to come before the capture is read, or messages still held back would be
    // missing from err and could turn up in a later run. Stderr text comes first in err, then
    // stdout.
    flush_all_messages();
    run.err = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
    run.rest = std::string(first.position, last.position);
    return run;
  }
};

// Built at first use and deliberately never deleted, so the grammar is constructed once for all
// tests and no destructor runs at program exit.
StatementFixture& Fixture() {
  static StatementFixture* fixture = new StatementFixture;
  return *fixture;
}

// An empty scope counts as one without units. Shape and FindAll can thus be called on the block of
// a failed parse and give an empty result instead of dereferencing null.
std::vector<SUnit> Units(const scope_arg& scope) { return scope ? scope->get_units() : std::vector<SUnit>(); }

// A compact picture of a scope's units: operations by name, operands by
// what they are, nested scopes by name with their units in braces.
std::string Shape(const scope_arg& scope) {
  // Units are joined by one blank, in code order. Parentheses tell an operation wrapped in an
  // operand from one that is a unit itself: "{ if (x) y = 1; }" gives 'if'{(operatorif) label
  // 'true'{''{(operator=)}} label label}, where the labels are bare units and the condition and
  // the assignment are operands.
  std::string text;
  for (const SUnit& unit : Units(scope)) {
    if (!text.empty()) text += " ";
    switch (unit.kind) {
      case kOperationUnit:
        text += unit.operation->get_name();
        break;
      case kScopeUnit:
        text += "'" + unit.scope->get_name() + "'{" + Shape(unit.scope) + "}";
        break;
      case kOperandUnit:
        // The kind is tested before the operation, so assembly lines and plain variables get their
        // own words; what is neither and has no operation falls through to "operand".
        if (unit.operand->get_kind() == kAsmOperand)
          text += "asm";
        else if (unit.operand->get_kind() == kVarOperand)
          text += "var";
        else if (auto operation = unit.operand->get_operation())
          text += "(" + operation->get_name() + ")";
        else
          text += "operand";
        break;
      default:
        text += "?";
    }
  }
  return text;
}

// Gives the nested scope when it is the sole unit, and null for no unit, several units or a unit
// of another kind. Callers check for null before they look inside.
scope_arg OnlyScope(const scope_arg& scope) {
  auto units = Units(scope);
  return units.size() == 1 && units[0].kind == kScopeUnit ? units[0].scope : nullptr;
}

// Walks the units depth first, so the result is in code order across nested scopes. Only the
// operation at the top of an operand is looked at: for y = x + 2 the assignment can be found, the
// addition beneath it cannot.
template <class Operation>
std::vector<std::shared_ptr<Operation>> FindAll(const scope_arg& scope) {
  std::vector<std::shared_ptr<Operation>> found;
  for (const SUnit& unit : Units(scope)) {
    if (unit.kind == kScopeUnit) {
      auto inner = FindAll<Operation>(unit.scope);
      found.insert(found.end(), inner.begin(), inner.end());
    }
    std::shared_ptr<IOperation> operation = unit.operation;
    if (unit.kind == kOperandUnit && unit.operand) operation = unit.operand->get_operation();
    // The cast of a null operation is null as well, so units without an operation drop out here
    // without a test of their own.
    if (auto typed = std::dynamic_pointer_cast<Operation>(operation)) found.push_back(typed);
  }
  return found;
}

// A wrong return is reported but still built: all four cases expect exactly one return operation,
// the two with a message included.
TEST(StatementReturn, ChecksTheValueAgainstTheReturnTypeAndKeepsTheOperation) {
  struct Case {
    const char* type;
    const char* body;
    const char* message;
  };
  for (const Case& c : {Case{"void", "{ return 1; }", "t.c(1):  error: 'void' function returning a value\n"},
                        Case{"int", "{ return; }", "t.c(1):  error: function must return a value\n"},
                        Case{"int", "{ return 1; }", ""}, Case{"void", "{ return; }", ""}}) {
    BodyRun run = Fixture().Run(c.body, c.type);
    EXPECT_EQ(run.err, c.message) << c.body;
    EXPECT_EQ(FindAll<CReturnOperation>(run.block).size(), 1u) << c.body;
  }
  // The value's scope joins the block only with a value.
  EXPECT_EQ(Shape(Fixture().Run("{ return 1; }", "int").block), "''{return}");
  EXPECT_EQ(Shape(Fixture().Run("{ return; }", "int").block), "return");
}

TEST(StatementReturn, OutsideAFunctionNothingIsBuilt) {
  BodyRun run = Fixture().Run("{ return 1; return; }", "void", nullptr);
  EXPECT_EQ(run.err, "t.c(1):  error: unexpected 'return' statement\n");
  EXPECT_TRUE(FindAll<CReturnOperation>(run.block).empty());
}

// Nothing but the function's name differs from an ordinary void function here, so it is the name
// "interrupt" that sets the mark on the return.
TEST(StatementReturn, AnInterruptFunctionMarksItsReturn) {
  BodyRun run = Fixture().Run("{ return; }", "void", "interrupt");
  auto returns = FindAll<CReturnOperation>(run.block);
  ASSERT_EQ(returns.size(), 1u);
  EXPECT_TRUE(returns[0]->is_interrupt());
}

// The refused second L adds no unit, which is why the shape holds a single label. In the forward
// case the jump and the definition must hold the same label object, since the address set at the
// definition is what the earlier jump sees.
TEST(StatementLabels, ADuplicateIsRefusedAndAJumpBeforeTheDefinitionSharesItsLabel) {
  BodyRun run = Fixture().Run("{ L: ;\n L: ; }");
  EXPECT_EQ(run.err, "t.c(2):  error: duplicate label 'L', already defined on t.c:1\n");
  EXPECT_EQ(Shape(run.block), "label");

  run = Fixture().Run("{ goto L; x = 1; L: x = 2; }");
  EXPECT_EQ(run.err, "");
  auto jumps = FindAll<CJumpOperation>(run.block);
  auto labels = FindAll<CLabelOperation>(run.block);
  ASSERT_EQ(jumps.size(), 1u);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(jumps[0]->GetLabel(), labels[0]->GetLabel());
  EXPECT_TRUE(labels[0]->GetLabel()->GetAddress());
}

TEST(StatementLabels, AJumpFromAnInnerBlockMakesItsOwnUndefinedLabel) {
  BodyRun run = Fixture().Run("{ { goto L; }\n L: ; }");
  EXPECT_EQ(run.err, "");
  auto jumps = FindAll<CJumpOperation>(run.block);
  auto labels = FindAll<CLabelOperation>(run.block);
  ASSERT_EQ(jumps.size(), 1u);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_NE(jumps[0]->GetLabel(), labels[0]->GetLabel());
  EXPECT_FALSE(jumps[0]->GetLabel()->GetAddress());
  EXPECT_EQ(jumps[0]->GetLabel()->GetReferenceLine(), 1u);
}

TEST(StatementMessages, GrammarErrorsAndWhereTheParseGoesOn) {
  struct Case {
    const char* body;
    const char* messages;
    const char* rest;
  };
  for (const Case& c : {
           Case{"{ { 5 } }", "t.c(1):  error: unexpected constant '5'\n", ""},
           Case{"{ { 2.5 } }", "t.c(1):  error: unexpected constant '2.5'\n", ""},
           Case{"{ x = 1 }",
                "t.c(1):  error: unexpected identifier 'x'\n"
                "t.c(1):  error: missing closing curly bracket (1)\n",
                "= 1 }"},
           Case{"{ if\n (x x = 1; }", "t.c(2):  error: missing closing bracket (2)\n", ""},
           Case{"{ switch\n (x { default: ; } }", "t.c(2):  error: missing closing bracket (3)\n", ""},
           Case{"{ while\n (x x = 1; }", "t.c(2):  error: missing closing bracket (5)\n", ""},
           Case{"{ do x = 1; while\n (x }", "t.c(2):  error: missing closing bracket (6)\n", ""},
           Case{"{ for\n (;; x = 1; }", "t.c(2):  error: missing closing bracket (7)\n", ""},
           Case{"{ goto L\n y = 2; L: ; }", "t.c(2):  error: missing semicolon\n", ""},
           Case{"{ break }", "t.c(1):  error: missing semicolon\n", ""},
           Case{"{ return }", "t.c(1):  error: missing semicolon\n", ""},
           Case{"{ ;;; }", "", ""},
       }) {
    BodyRun run = Fixture().Run(c.body);
    EXPECT_EQ(run.err, c.messages) << c.body;
    EXPECT_EQ(run.rest, c.rest) << c.body;
  }
}

// The comma expression gives two scopes, one for each part, and the bare x still leaves its
// operand in a scope. The step is found as a prefix operation whose operand is the variable
// itself.
TEST(StatementExpressions, EachCommaPartIsAScopeAndAPostfixStepBecomesPrefix) {
  BodyRun run = Fixture().Run("{ a = 1, b = 2; i++; x; }");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Shape(run.block), "''{(operator=)} ''{(operator=)} ''{(operator++)} ''{var}");
  auto steps = FindAll<CIncOperation>(run.block);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->GetOperand()->get_kind(), kVarOperand);

  // A statement without its ';' leaves nothing behind.
  run = Fixture().Run("{ x = 1 }");
  EXPECT_EQ(Shape(run.block), "");
}

// The names start with else, do, if and _E. The line after the if matters most: were "else"
// accepted as a prefix of elsewhere, the assignment would become an else part and a 'false' scope
// would show up in the shape.
TEST(StatementExpressions, KeywordsAreWholeWords) {
  BodyRun run = Fixture().Run("{ int elsewhere, dox, iffy, _Error_count;\n"
                              " if (x) y = 1;\n elsewhere = 2; dox = 1; iffy = 2; _Error_count = 0; }");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Shape(run.block),
            "'if'{(operatorif) label 'true'{''{(operator=)}} label label} ''{(operator=)} "
            "''{(operator=)} ''{(operator=)} ''{(operator=)}");
}

// An item is no declaration and no expression only when its first word is
// a statement's word itself: a longer name that begins with one (or goes on
// with '$') is declared, typed and assigned as any other.
TEST(StatementExpressions, NamesBeginningWithAStatementWordAreNamesStill) {
  // The typedef name fortune begins with "for", so the test covers a type in first position as
  // well as variables. Declarations without an initialiser add no unit, hence the ten assignments
  // are all that the shape may hold.
  BodyRun run = Fixture().Run(
      "{ typedef int fortune; fortune f;\n"
      " int ifx, asm1, _asmv, returned, while$, switches, breaker, continued, gotoX;\n"
      " f = 0; ifx = 1; asm1 = 1; _asmv = 1; returned = 1; while$ = 1; switches = 1;\n"
      " breaker = 1; continued = 1; gotoX = 1; }");
  EXPECT_EQ(run.err, "");
  std::string expected;
  for (int i = 0; i < 10; ++i) expected += i ? " ''{(operator=)}" : "''{(operator=)}";
  EXPECT_EQ(Shape(run.block), expected);
  ASSERT_TRUE(run.block);
  EXPECT_TRUE(run.block->find_var("f", false));
  EXPECT_TRUE(run.block->find_var("while$", false));
}

// The variable of the head is found in the loop's scope and not in the block around it, so two
// loops in a row can each declare a j of their own.
TEST(StatementHeads, DeclarationsInHeadsBelongToTheStatementScope) {
  BodyRun run = Fixture().Run("{ for (int j = 0; j < 3; j++) x = j; }");
  EXPECT_EQ(run.err, "");
  scope_arg loop = OnlyScope(run.block);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->get_name(), "for");
  EXPECT_NE(loop->find_var("j", false), nullptr);
  EXPECT_EQ(run.block->find_var("j", false), nullptr);

  run = Fixture().Run("{ if (int n = x) y = n; }");
  EXPECT_EQ(run.err, "");
  ASSERT_NE(OnlyScope(run.block), nullptr);
  EXPECT_NE(OnlyScope(run.block)->find_var("n", false), nullptr);

  // A zero dimension is reported at the keyword of if and switch, at the
  // bracket of while and for.
  run = Fixture().Run("{ if\n(int z[0] = 0) ; while\n(int w[0] = 0) ; }");
  EXPECT_EQ(run.err, "t.c(1):  error: zero array dimension\nt.c(3):  error: zero array dimension\n");
}

// The order of what each control statement builds, with the scope names,
// and where continue goes.
TEST(StatementControl, UnitOrders) {
  // Read a shape with the label group in mind. In while the labels are start, true, false and end,
  // with the jump back as the last unit of the 'true' scope. In do-while the third label is the
  // continue destination, ahead of the condition. A for without a condition has no operatorif, yet
  // keeps its labels, and its empty body adds no unit. An if without else still gets both its
  // false and its end label.
  struct Case {
    const char* body;
    const char* shape;
  };
  for (const Case& c : {
           Case{"{ if (x) y = 1; }", "'if'{(operatorif) label 'true'{''{(operator=)}} label label}"},
           Case{"{ if (a, x) y = 1; else y = 2; }",
                "'if'{var (operatorif) label 'true'{''{(operator=)}} label "
                "'false'{''{(operator=)}} label}"},
           Case{"{ while (a, x) y = 1; }",
                "'while'{label var (operatorif) label 'true'{''{(operator=)} jump} label label}"},
           Case{"{ do y = 1; while (x); }",
                "'dowhile'{label label 'true'{''{(operator=)}} label (operatorif) label label}"},
           Case{"{ for (i = 0; i < 3; i++) y = 1; }",
                "'for'{(operator=) label (operatorif) label "
                "'true'{''{(operator=)} label (operator++) jump} label label}"},
           Case{"{ for (;;) ; }", "'for'{label label 'true'{label jump} label label}"},
           Case{"{ { } }", "'code block'{}"},
       }) {
    BodyRun run = Fixture().Run(c.body);
    EXPECT_EQ(run.err, "") << c.body;
    EXPECT_EQ(Shape(run.block), c.shape) << c.body;
  }
}

TEST(StatementControl, LoopLabelsAndFlags) {
  // for: continue lands behind the body, before the increment; the
  // loop-back jump goes to the start label.
  BodyRun run = Fixture().Run("{ for (i = 0; i < 3; i++) continue; }");
  scope_arg loop = OnlyScope(run.block);
  ASSERT_NE(loop, nullptr);
  auto conditions = FindAll<CConditionalOperation>(loop);
  ASSERT_EQ(conditions.size(), 1u);
  auto group = conditions[0]->GetLabels();
  EXPECT_FALSE(conditions[0]->is_loop());
  auto body = Units(conditions[0]->GetTrueBranch());
  // The four units are the continue, the resume label, the increment and the jump back, so indexes
  // 1 and 3 below are the two destinations under test.
  ASSERT_EQ(body.size(), 4u);
  auto resume = std::dynamic_pointer_cast<CLabelOperation>(body[1].operation);
  ASSERT_NE(resume, nullptr);
  EXPECT_EQ(loop->get_first_jump_label(), resume->GetLabel());
  EXPECT_EQ(loop->get_second_jump_label(), group->GetEnd());
  auto back = std::dynamic_pointer_cast<CJumpOperation>(body[3].operation);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetLabel(), group->GetStart());

  // do-while: flag 1, the condition and the labels after it at the line of
  // the while part; continue lands before the condition.
  run = Fixture().Run("{ do\n y = 1;\n while (x); }");
  loop = OnlyScope(run.block);
  ASSERT_NE(loop, nullptr);
  auto units = Units(loop);
  // In order: start label, true label, the 'true' scope, resume label, condition, false label, end
  // label. The indexes 0, 3, 4 and 6 used below rely on this.
  ASSERT_EQ(units.size(), 7u);
  ASSERT_EQ(units[4].kind, kOperandUnit);
  auto condition = std::dynamic_pointer_cast<CConditionalOperation>(units[4].operand->get_operation());
  ASSERT_NE(condition, nullptr);
  EXPECT_TRUE(condition->is_loop());
  EXPECT_EQ(units[4].operand->get_source_line(), 3u);
  EXPECT_EQ(units[0].operation->get_source_line(), 1u);
  EXPECT_EQ(units[6].operation->get_source_line(), 3u);
  auto before_condition = std::dynamic_pointer_cast<CLabelOperation>(units[3].operation);
  ASSERT_NE(before_condition, nullptr);
  EXPECT_EQ(loop->get_first_jump_label(), before_condition->GetLabel());
  EXPECT_EQ(condition->GetLabels()->GetStart(),
            std::dynamic_pointer_cast<CLabelOperation>(units[0].operation)->GetLabel());

  // while: continue goes to the start label, before the condition.
  run = Fixture().Run("{ while (x) y = 1; }");
  loop = OnlyScope(run.block);
  ASSERT_NE(loop, nullptr);
  auto start = std::dynamic_pointer_cast<CLabelOperation>(Units(loop)[0].operation);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(loop->get_first_jump_label(), start->GetLabel());

  // switch: only a break destination.
  run = Fixture().Run("{ switch (x) { default: break; } }");
  loop = OnlyScope(run.block);
  ASSERT_NE(loop, nullptr);
  // The first jump label is the continue destination and the second the break destination. A
  // switch leaves the first empty, so its scope offers a continue inside it no destination.
  EXPECT_EQ(loop->get_first_jump_label(), nullptr);
  EXPECT_NE(loop->get_second_jump_label(), nullptr);
}

TEST(StatementSwitch, TheClausesReachTheLoweringInSourceOrder) {
  struct Call {
    OperandPtr value;
    case_list cases;
    scope_arg scope;
  };
  std::vector<Call> calls;
  // This replacement records its arguments and builds nothing, so whatever the switch scope holds
  // afterwards was put there by the grammar's own steps.
  set_switch_lowering([&](const lookup_list&, const position_range&, const scope_arg& scope,
                          const OperandPtr& value, const case_list& cases, const group_ptr&) {
    calls.push_back(Call{value, cases, scope});
  });
  BodyRun run = Fixture().Run("{ switch (x) { default: ; default: ; } }");
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(calls.size(), 1u);
  // Two default clauses pass the grammar without a message. Both arrive, each with a scope of its
  // own, so a lowering must be ready for more than one.
  ASSERT_EQ(calls[0].cases.size(), 2u);
  EXPECT_FALSE(calls[0].cases[0].has_value);
  EXPECT_FALSE(calls[0].cases[1].has_value);
  EXPECT_NE(calls[0].cases[0].scope, calls[0].cases[1].scope);

  calls.clear();
  run = Fixture().Run("{ switch (a, x) { case 1: y = 1; case 2 + 1: y = 2; break; default: ; } }");
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(calls.size(), 1u);
  const case_list& cases = calls[0].cases;
  ASSERT_EQ(cases.size(), 3u);
  // The values are folded before the lowering sees them: 2 + 1 arrives as 3. For a default only
  // has_value counts, and value means nothing.
  EXPECT_EQ(cases[0].value, 1);
  EXPECT_EQ(cases[1].value, 3);
  EXPECT_FALSE(cases[2].has_value);
  EXPECT_EQ(Shape(cases[1].scope), "''{(operator=)} break");
  EXPECT_EQ(calls[0].value->get_kind(), kVarOperand);
  // The earlier part a is evaluated before the lowering; the end label follows.
  EXPECT_EQ(Shape(calls[0].scope), "var label");

  // Without a clause the lowering still gets the value.
  calls.clear();
  Fixture().Run("{ switch (x) { } }");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].cases.empty());
  set_switch_lowering(nullptr);

  // A first token that is no clause makes the statement fail.
  run = Fixture().Run("{ switch (x) { y = 1; } }");
  EXPECT_EQ(run.block, nullptr);
}

// The four keywords map to operations named error, warning, display and internal error, in the
// order they are written. Units of other kinds are passed over when the names are collected.
TEST(StatementMessageOperations, KindsLinesAndArguments) {
  BodyRun run = Fixture().Run("{ _E \"boom\"; _W \"w\"; _D \"hello\"; _I \"in\"; }");
  EXPECT_EQ(run.err, "");
  std::vector<std::string> names;
  for (const SUnit& unit : Units(run.block))
    if (unit.kind == kOperationUnit) {
      names.push_back(unit.operation->get_name());
      EXPECT_EQ(unit.operation->get_source_line(), 1u);
    }
  EXPECT_EQ(names, (std::vector<std::string>{"error", "warning", "display", "internal error"}));
  EXPECT_EQ(FindAll<CErrorOperation>(run.block).size(), 1u);

  run = Fixture().Run("{ _W \"a\" + x + 5 + _typename(x); }");
  auto warnings = FindAll<CWarningOperation>(run.block);
  ASSERT_EQ(warnings.size(), 1u);
  std::vector<int> kinds;
  for (const msg_argument& argument : warnings[0]->GetArguments()) kinds.push_back(argument.which());
  // The numbers are the positions of the alternatives inside the argument variant: text 0, the
  // variable x 2, the constant 5 1, and _typename 3. Reordering the variant's types changes them.
  EXPECT_EQ(kinds, (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(boost::get<STypeOrFunctionName>(warnings[0]->GetArguments()[3]).name, "x");
}

// Through the position map: the included file's number in the global
// file list and the line inside that file.
TEST(StatementMessageOperations, AnIncludedLineCarriesItsFileAndLine) {
  PosMap map("t.c", 1);
  BodyRun run = Fixture().Run("{\n# 7 \"inc.h\"\n_W \"w\";\n_D \"d\";\n}", "void", "f", &map);
  EXPECT_EQ(run.err, "");
  auto global = run.global;
  std::vector<std::pair<uint32_t, uint16_t>> places;
  for (const SUnit& unit : Units(run.block))
    if (unit.kind == kOperationUnit)
      places.emplace_back(unit.operation->get_source_file(), unit.operation->get_source_line());
  const uint32_t include = global->find_file_id("inc.h");
  EXPECT_NE(include, 0u);
  EXPECT_EQ(places, (std::vector<std::pair<uint32_t, uint16_t>>{{include, 7}, {include, 8}}));
}

TEST(StatementAssembly, FormsAndMessages) {
  // The texts show where a recognised line ends: "movlw 5 " includes the blank before the bracket,
  // and a line break belongs to the text while a comment after it does not. Without brackets a
  // single line is taken and the next statement is parsed normally. After an invalid line the rest
  // of the assembly block is dropped: in movlw 1, foo, nop only the first survives, with one
  // message.
  struct Case {
    const char* body;
    std::vector<std::string> texts;
    const char* messages;
    const char* rest;
  };
  for (const Case& c : {
           Case{"{ asm { movlw 5 } }", {"movlw 5 "}, "", ""},
           Case{"{ _asm { movlw 5\r\n ; note\r\n nop } }", {"movlw 5\r\n ", "nop "}, "", ""},
           Case{"{ asm nop\n x = 1; }", {"nop\n "}, "", ""},
           Case{"{ asm ; c\n }", {}, "", ""},
           Case{"{ asm(\"movlw 5\");; x = 1; }", {"movlw 5"}, "", ""},
           Case{"{ asm { foo bar }\n }", {}, "t.c(1):  error: invalid assembly statement\n", ""},
           Case{"{ asm { movlw 1\n foo\n nop } }", {"movlw 1\n "},
                "t.c(2):  error: invalid assembly statement\n", ""},
           Case{"{ asm x = 1;\n y = 2; }", {}, "t.c(1):  error: invalid assembly statement\n", ""},
           Case{"{ asm {\n movlw 5", {"movlw 5"},
                "t.c(1):  error: missing closing curly bracket (2)\n"
                "t.c(1):  error: missing closing curly bracket (1)\n",
                ""},
       }) {
    BodyRun run = Fixture().Run(c.body);
    std::vector<std::string> texts;
    // The block's scope, also when its '}' is missing.
    for (const SUnit& unit : Units(Units(run.function).at(0).scope)) {
      // Units that are not assembly lines give null here and are left out, so assignments
      // following the assembly do not disturb the comparison.
      auto line = std::dynamic_pointer_cast<CAsmOperand>(unit.operand);
      if (line) texts.emplace_back(line->get_begin().position, line->get_end().position);
    }
    EXPECT_EQ(texts, c.texts) << c.body;
    EXPECT_EQ(run.err, c.messages) << c.body;
    EXPECT_EQ(run.rest, c.rest) << c.body;
  }
}

// One body text read twice in one file, each time into a function of its
// own, as the reads of two instances of a template are.
struct TwoReads {
  // The text and the global scope are shared by both reads and kept for as long as the two blocks
  // are examined. Each entry of ids is the number of object ids that read used up.
  std::shared_ptr<CGlobal_Scope> global;
  std::shared_ptr<std::string> text;
  scope_arg block[2];
  uint32_t ids[2] = {0, 0};
  std::string err;
};

TwoReads ReadTwice(const std::string& body) {
  ResetRun();
  register_declaration_parser();
  TwoReads reads;
  reads.global = TestGlobal();
  auto type = reads.global->find_type("int", false);
  for (const char* variable : {"x", "y"})
    reads.global->add_var(std::make_shared<CVar>(SourceRange(), variable, type));
  reads.text = std::make_shared<std::string>(body);
  // Both guards stay in force until the function returns, so the two reads share one id range and
  // what the first read finds out about the arms is there for the second.
  const ScopedObjectIdRange range(5000);
  const ScopedUntakenArms untaken(false);
  grammar_skipper skipper;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  for (int read = 0; read < 2; ++read) {
    auto function = std::make_shared<CFunction>(SourceRange(), read ? "g" : "f", reads.global,
                                                reads.global->find_type("void", false), false,
                                                false);
    reads.global->add_function(function);
    // Each read starts again at the same address of the same buffer, so an arm has identical
    // positions both times.
    my_position_iterator first(reads.text->data(), "t.c", nullptr);
    my_position_iterator last = end_of(first, reads.text->data() + reads.text->size());
    const uint32_t before = PeekThreadObjectId();
    qi::phrase_parse(first, last,
                     Fixture().grammar.block(boost::phoenix::val(scope_arg(function))), skipper,
                     qi::skip_flag::dont_postskip, reads.block[read]);
    // The difference of the counter before and after the parse. The test compares the two counts,
    // so an arm that is passed over must still use up the ids that reading it would have taken.
    reads.ids[read] = PeekThreadObjectId() - before;
  }
  flush_all_messages();
  reads.err = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
  return reads;
}

// The then-branches of the block's if arms.
std::vector<ScopePtr> Arms(const scope_arg& block) {
  // FindAll lists the conditions in code order, so an else-if arm follows the arm it belongs to
  // and the indexes match the arms as written.
  std::vector<ScopePtr> arms;
  for (const auto& conditional : FindAll<CConditionalOperation>(block))
    arms.push_back(conditional->GetTrueBranch());
  return arms;
}

TEST(StatementUntakenArms, AnArmNeverTakenIsPassedOverWhenReadAgainAndTakesItsIds) {
  // Never taken: the arms testing for a 1- or 4-byte int (its own line and
  // the else-if arm), and the last one, which is read again all the same:
  // it holds a string literal.
  const TwoReads reads = ReadTwice(
      "{ if (sizeof(int) == 1) { x = 1; y = x + 2; }\n"
      "  if (sizeof(int) == 2) { x = 3; }\n"
      "  if (x == 1) { y = 4; }\n"
      "  if (sizeof(int) == 4) y = 5; else if (sizeof(int) == 1) { x = 6; } else { y = 7; }\n"
      "  if (sizeof(int) == 3) { _W \"three\"; x = 8; }\n"
      "  y = 9; }");
  ASSERT_TRUE(reads.block[0] && reads.block[1]) << reads.err;
  EXPECT_EQ(reads.ids[0], reads.ids[1]);
  const std::vector<ScopePtr> first = Arms(reads.block[0]), second = Arms(reads.block[1]);
  // The six arms by index: 0 tests for size 1, 1 for size 2, 2 tests x, 3 for size 4, 4 is its
  // else-if, 5 for size 3 with the message text.
  ASSERT_EQ(first.size(), 6u);
  ASSERT_EQ(second.size(), first.size());
  size_t unread = 0;
  for (size_t arm = 0; arm < first.size(); ++arm) {
    ASSERT_TRUE(first[arm] && second[arm]);
    EXPECT_FALSE(first[arm]->is_unread_branch()) << arm;
    EXPECT_FALSE(Shape(first[arm]).empty()) << arm;
    // An arm passed over is an empty scope that carries the mark; one that is read again must have
    // the same shape as before. The first read never marks an arm, whatever its condition.
    if (second[arm]->is_unread_branch()) {
      ++unread;
      EXPECT_EQ(Shape(second[arm]), "") << arm;
    } else {
      EXPECT_EQ(Shape(second[arm]), Shape(first[arm])) << arm;
    }
  }
  // With a 2-byte int these are arms 0, 3 and 4. Arm 1 is taken, arm 2 depends on a variable, and
  // arm 5 holds a string literal, so all three are read again.
  EXPECT_EQ(unread, 3u);
  EXPECT_FALSE(second[1]->is_unread_branch());
  EXPECT_FALSE(second[2]->is_unread_branch());
  EXPECT_FALSE(second[5]->is_unread_branch());
}

// A false in the second column means "not certain", not "can be true": 0 && x never holds and is
// still expected as false. Where the value is certain it follows C's conversions: (0x1234 >> 8) &
// 0xFF is 0x12 and so never 0x13, while 0.5 stays 0.5 as a float but becomes 0 as an unsigned
// char.
TEST(StatementUntakenArms, AConditionIsNeverTrueOnlyWhereCsRulesMakeItCertain) {
  struct Case {
    const char* condition;
    bool never_true;
  };
  const Case cases[] = {
      {"sizeof(int) == 1", true},  // int has 16 bits
      {"sizeof(int) == 2", false},
      {"(unsigned int)-1 < 0", true},  // 65535
      {"(signed char)-1 < 0", false},
      {"(unsigned char)-1 == 255", false},
      {"(float)0.5 == 0", true},
      {"(unsigned char)0.5 == 0", false},
      {"((0x1234 >> 8) & 0xFF) == 0x13", true},
      {"(2 + 3 * 4) != 14", true},
      {"!(sizeof(long) == 4)", true},
      {"-1 < 0u", false},          // compared unsigned, not as numbers
      {"(1 << 15) == 0", false},   // beyond int
      {"32767 + 1 < 0", false},    // likewise
      {"x == 1", false},
      {"0 && x", false},  // a variable: not certain, though C would skip it
  };
  StatementFixture& fixture = Fixture();
  // An empty body, parsed just for the function scope and the global variables that the conditions
  // are looked up in. The result has to live through the loop.
  const BodyRun run = fixture.Run("{ }");
  for (const Case& c : cases) {
    // The condition's operands keep positions in this string, so it is a named copy declared
    // before the condition and outlives it.
    const std::string text = c.condition;
    grammar_skipper skipper;
    my_position_iterator first(text.data(), "t.c", nullptr);
    my_position_iterator last = end_of(first, text.data() + text.size());
    OperandPtr condition;
    ASSERT_TRUE(qi::phrase_parse(first, last,
                                 fixture.grammar.expression.stat(
                                     boost::phoenix::val(scope_arg(run.function))),
                                 skipper, qi::skip_flag::dont_postskip, condition))
        << c.condition;
    EXPECT_EQ(condition_never_true(condition), c.never_true) << c.condition;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
