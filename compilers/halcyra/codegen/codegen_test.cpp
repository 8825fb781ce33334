/*
 * Checks how statements, expressions and calls are lowered to PIC18 instruction records, and how
 * the passes after that rewrite them, by comparing record lists without running them. The tests
 * build operations by hand around one global scope and one function, supply operator functions
 * through a call resolver, generate either a single operation or the whole function, and compare
 * codes, operands, lines and messages. The optimiser tests pass hand-written lists straight to the
 * passes, which work in place: a removed record stays in the list with code 0. Settings, messages,
 * generators, the resolver and the optimiser's two counters are shared by the whole process. The
 * fixture resets the settings, messages and counters, while a test that installs a resolver or
 * swaps a generator has to put that back itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "codegen/flatten_pass.h"
#include "codegen/ghost_pass.h"
#include "codegen/inline/inline_expansion.h"
#include "codegen/label_transformer.h"
#include "codegen/operations/conditional.h"
#include "codegen/operations/control_flow.h"
#include "codegen/operations/logical.h"
#include "codegen/operations/switch_lowering.h"
#include "codegen/optimiser.h"
#include "codegen/walk.h"
#include "ir/call_resolution.h"
#include "ir/generated_code.h"
#include "ir/operations/call_operation.h"
#include "ir/operations/operation_generators.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/statement_operations.h"
#include "symbols/expansion_locals.h"
#include "symbols/function.h"
#include "symbols/template_context.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// The meaning of id depends on the mode: a variable by default, a plain number with kModeLiteral,
// and a label or function in the records made with mode 0. The last argument is the byte within
// the variable.
SInstr Rec(uint32_t code, uint32_t id = 0, uint8_t mode = kModeVariable, uint16_t byte = 0) {
  SInstr record;
  record.code = code;
  record.kind = mode;
  record.operand = id;
  record.byte_index = byte;
  return record;
}

// Reduces a list to its codes. Operands are lost here, so a test that cares which variable or
// label is meant has to check the records as well.
std::vector<uint32_t> Codes(const InstrList& code) {
  std::vector<uint32_t> codes;
  for (const SInstr& record : code) codes.push_back(record.code);
  return codes;
}

// Some tests replace function inside a loop, so that units added for one case are not lowered
// again with the next. Helpers such as Named, Temp and Lower work on whatever function is current.
struct Codegen : ::testing::Test {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  std::shared_ptr<CFunction> function;
  std::shared_ptr<IContext> context = std::make_shared<IContext>();
  uint32_t file = 0;

  void SetUp() override {
    reset_settings(Pic18Variant());
    reset_messages();
    // The optimiser adds to these counters and they persist between tests, so they start from 0
    // here.
    optimised_instructions = 0;
    optimised_registers = 0;
    install_generators();
    // The name has to be registered before its id can be looked up; reported errors start with it,
    // as in "t.c(7):".
    global->add_file_name("t.c");
    file = global->find_file_id("t.c");
    function = std::make_shared<CFunction>(SourceRange(), "f", global, nullptr, false, false);
  }
  // This does not remove a call resolver. A resolver that captured a test's locals by reference
  // would dangle, so the tests clear it themselves with SetCallResolver(nullptr).
  void TearDown() override {
    reset_settings(Pic18Variant());
    reset_messages();
  }
  DatatypePtr Type(const char* name) { return global->find_type(name, false); }
  // An inline operator=(char to, char from) whose body is one movff.
  std::shared_ptr<CFunction> CharCopyOperator() {
    auto op = std::make_shared<CFunction>(SourceRange(), "operator=", global, nullptr, true, true);
    auto to = std::make_shared<CVar>(SourceRange(), "to", Type("char"));
    auto from = std::make_shared<CVar>(SourceRange(), "from", Type("char"));
    op->add_param(to, boost::none);
    op->add_param(from, boost::none);
    // The source is operand and the destination is operand2, while the parameters are declared the
    // other way round, target first.
    SInstr movff = Rec(142, from->get_id());
    movff.operand2 = to->get_id();
    OperandPtr body = MakeTypedCodeOperand(nullptr, file, 77);
    body->set_code({movff});
    op->add_unit(SUnit{kOperandUnit, body, nullptr, nullptr, nullptr});
    return op;
  }
  // The difference from Named matters to the optimiser: it may drop a store into a temporary that
  // nothing reads again, but has to keep a store into a named variable.
  std::shared_ptr<CVar> Temp() { return function->add_temp_var(SourceRange(), Type("char")); }
  std::shared_ptr<CVar> Named(const char* name) {
    return function->add_var(std::make_shared<CVar>(SourceRange(), name, Type("char")));
  }
  static void Add(const std::shared_ptr<CScope>& scope, const OperationPtr& operation) {
    scope->add_unit(SUnit{kOperationUnit, nullptr, operation, nullptr, nullptr});
  }
  // Puts the inner block into the code of scope. A block that was made but never added still
  // belongs to its parent, yet its code is not listed.
  static void AddScope(const std::shared_ptr<CScope>& scope, const std::shared_ptr<CScope>& inner) {
    scope->add_unit(SUnit{kScopeUnit, nullptr, nullptr, inner, nullptr});
  }
  // Sets the parent only; the caller decides with AddScope where, or whether, the block's code
  // appears.
  std::shared_ptr<CScope> Block(const std::shared_ptr<CScope>& owner) {
    return make_type<CScope>(SourceRange(), "block", owner, kNoContainer);
  }
  // All the code of a scope in emission order.
  static InstrList Flat(const std::shared_ptr<CScope>& scope) {
    // The walk yields pointers to the live records. They are copied so that later passes cannot
    // change what a test is comparing.
    InstrPtrList pointers;
    instr_ptr_list_maker::list_scope(pointers, scope);
    InstrList code;
    for (SInstr* record : pointers) code.push_back(*record);
    return code;
  }
  template <class Call>
  std::string Messages(Call call) {
    // Both streams are captured and joined, stdout first, so a test need not know which one a
    // message goes to. The flush must come before the capture ends, since messages are queued
    // until then.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    call();
    flush_thread_messages();
    return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  }
  // Lowers the whole function body, in contrast to calling generate on one operation, which leaves
  // the scope's other units alone.
  void Lower() {
    generate_function_unit(SGenerationState{context, global}, function);
  }
};

// A two-operand operation of no operator class.
struct SBareBinary : CBinaryOperation {
  using CBinaryOperation::CBinaryOperation;
  std::shared_ptr<IOperation> clone(SCloneMap&, const ScopePtr&) override { return nullptr; }
};

TEST_F(Codegen, AClassWithoutGeneratorStillThrows) {
  // The fixture has installed the generators, but none is registered for this class, so the call
  // ends in the base behaviour.
  auto sum = std::make_shared<SBareBinary>("operator@", MakeIntOperand(1, global, file, 1),
                                           MakeIntOperand(2, global, file, 1));
  try {
    sum->generate(context, global, false, nullptr);
    FAIL();
  } catch (const std::string& text) {
    // The error is thrown as a plain std::string, so a handler for std::exception would not see
    // it.
    EXPECT_EQ(text, "unexpected call to IOperation::generate");
  }
}

TEST_F(Codegen, AnOperationReachedTwiceGeneratesOnce) {
  auto label = std::make_shared<CLabel>();
  auto jump = std::make_shared<CJumpOperation>(label, file, 3);
  // Two code operands wrap the same jump, as happens when an expression is reachable by two ways.
  // The second generate must hand back the first result: a second run would append another operand
  // and count the label as used twice.
  OperandPtr first = MakeCodeOperand(jump, file, 3);
  OperandPtr second = MakeCodeOperand(jump, file, 3);
  ASSERT_TRUE(first->generate(context, function, false, nullptr));
  auto result = jump->GetResult();
  ASSERT_TRUE(second->generate(context, function, false, nullptr));
  EXPECT_EQ(jump->GetResult(), result);
  EXPECT_EQ(jump->get_operands().size(), 1u);
  EXPECT_EQ(label->GetUseCount(), 1u);
}

TEST_F(Codegen, AThrowingGeneratorLeavesTheOperationDone) {
  // The missing label makes the generator throw. The operation still counts as done afterwards, so
  // a failure does not leave it open for another attempt.
  auto jump = std::make_shared<CJumpOperation>(nullptr, file, 3);
  EXPECT_THROW(jump->generate(context, function, false, nullptr), std::string);
  EXPECT_TRUE(jump->generation_done());
}

TEST_F(Codegen, JumpsPickTheirRecordByWhatTheLabelIsKnownAs) {
  auto defined = function->add_label(std::make_shared<CLabel>("here"));
  // Having an address marks this label as already placed. The next one is known to the function
  // but has no address yet; both give the same record.
  defined->SetAddress(file, 2);
  auto later = function->add_label(std::make_shared<CLabel>("later"));
  // Named but not added to the function, which is the one case that gets record 17 instead of 199.
  // The unnamed label below is not added either, yet it is accepted as it stands.
  auto never = std::make_shared<CLabel>("never");
  auto unnamed = std::make_shared<CLabel>();
  // A second label object of a name the function knows resolves to it.
  auto alias = std::make_shared<CLabel>("later");
  struct Case {
    std::shared_ptr<CLabel> target;
    uint32_t code, operand;
  } const cases[] = {
      {defined, 199, defined->get_id()},
      {unnamed, 199, unnamed->get_id()},
      {alias, 199, later->get_id()},
      {never, 17, never->get_id()},
  };
  for (const Case& c : cases) {
    auto jump = std::make_shared<CJumpOperation>(c.target, file, 4);
    // The label is looked up during generation, so the operand can be the id of another object:
    // for alias it is the id of the label "later" that the function holds, not that of the alias.
    OperandPtr result = jump->generate(context, function, false, nullptr);
    ASSERT_TRUE(result);
    InstrList code = result->get_code();
    ASSERT_EQ(code.size(), 1u);
    EXPECT_EQ(code[0].code, c.code) << c.target->get_name();
    EXPECT_EQ(code[0].operand, c.operand) << c.target->get_name();
    EXPECT_EQ(code[0].line, 4u);
  }
}

TEST_F(Codegen, BreakBecomesAGotoToTheLoopEnd) {
  // while (1) { break; }: the body scope carries the loop's label pair.
  auto start = function->add_label(std::make_shared<CLabel>());
  auto end = function->add_label(std::make_shared<CLabel>());
  auto body = Block(function);
  // The first label is where continue goes and the second where break goes. The statements hold no
  // label of their own; they find this pair through the scope they stand in.
  body->set_jump_labels(start, end);
  Add(body, std::make_shared<CBreakOperation>(file, 5));
  Add(body, std::make_shared<CContinueOperation>(file, 6));
  AddScope(function, body);
  std::string text = Messages([&] { Lower(); });
  EXPECT_EQ(text, "");
  InstrList code = Flat(function);
  // Only the two jumps appear, because the labels were added to the function but no label
  // operation places them.
  ASSERT_EQ(Codes(code), (std::vector<uint32_t>{199, 199}));
  EXPECT_EQ(code[0].operand, end->get_id());
  EXPECT_EQ(code[1].operand, start->get_id());
}

TEST_F(Codegen, BreakOrContinueOutsideEveryLoopIsReportedAtItsLine) {
  struct Case {
    OperationPtr jump;
    const char* message;
  } const cases[] = {
      {std::make_shared<CBreakOperation>(file, 7), "t.c(7):  error: failed to find 'break' destination"},
      {std::make_shared<CContinueOperation>(file, 8),
       "t.c(8):  error: failed to find 'continue' destination"},
  };
  for (const Case& c : cases) {
    // A fresh function without jump labels in any scope: the search for a destination runs out and
    // has to be reported at the statement's own line.
    function = std::make_shared<CFunction>(SourceRange(), "g", global, nullptr, false, false);
    Add(function, c.jump);
    std::string text = Messages([&] { Lower(); });
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
  }
}

TEST_F(Codegen, ConstantConditionsEmitNoTest) {
  // The condition is known while compiling, so the choice shows in which block stays active. An if
  // leaves no code at all; the loop with condition 1 keeps one jump, back to its start.
  struct Case {
    int64_t condition;
    bool loop;
    bool then_active, else_active;
    std::vector<uint32_t> codes;
  } const cases[] = {
      {0, false, false, true, {}},      // if (0) A; else B;
      {1, false, true, false, {}},      // if (1) A; else B;
      {1, true, true, false, {199}},    // do { } while (1);
  };
  for (const Case& c : cases) {
    function = std::make_shared<CFunction>(SourceRange(), "g", global, nullptr, false, false);
    auto then = Block(function), otherwise = Block(function);
    auto labels = std::make_shared<CLabelGroup>();
    auto start = function->add_label(std::make_shared<CLabel>());
    labels->SetStart(start);
    labels->SetEnd(function->add_label(std::make_shared<CLabel>()));
    // The two blocks are passed to the conditional but not added to the function, so the list
    // below holds the conditional's own code and nothing from the branches.
    auto conditional = std::make_shared<CConditionalOperation>(
        MakeIntOperand(c.condition, global, file, 9), then, otherwise, labels, c.loop);
    Add(function, conditional);
    std::string text = Messages([&] { Lower(); });
    EXPECT_EQ(text, "");
    EXPECT_EQ(then->is_active(), c.then_active);
    EXPECT_EQ(otherwise->is_active(), c.else_active);
    // The group is emptied in each case, even for the loop that still jumps: its record already
    // carries the id of the start label.
    EXPECT_TRUE(labels->IsEmpty());
    InstrList code = Flat(function);
    EXPECT_EQ(Codes(code), c.codes);
    if (!code.empty()) EXPECT_EQ(code[0].operand, start->get_id());
  }
}

// The group holds an end label and nothing else. Both 9 records become jumps to it, 10 needs a
// continue label and is reported, and 8 stays as it is without a report.
TEST_F(Codegen, LabelTransformerRewritesOnlyWhatTheGroupHolds) {
  auto end = std::make_shared<CLabel>();
  auto group = std::make_shared<CLabelGroup>();
  group->SetEnd(end);
  InstrList code{Rec(9, 0, 0), Rec(10, 0, 0), Rec(8, 0, 0), Rec(9, 0, 0)};
  code[1].file_id = 3;
  code[1].line = 12;
  int error = -1;
  uint32_t where = 0;
  uint16_t line = 0;
  EXPECT_TRUE(rewrite_jump_pseudo_ops(SLabelTransformer(group, &error, &where, &line), code));
  EXPECT_EQ(Codes(code), (std::vector<uint32_t>{199, 10, 8, 199}));
  // One use for each of the two records rewritten.
  EXPECT_EQ(end->GetUseCount(), 2u);
  EXPECT_EQ(error, kMissingContinue);
  EXPECT_EQ(where, 3u);
  EXPECT_EQ(line, 12u);
  InstrList plain{Rec(64, 1, kModeLiteral)};
  // The result tells whether a record was changed. The list has no pseudo-jump, so nothing is
  // reported and the error outputs can be null here.
  EXPECT_FALSE(rewrite_jump_pseudo_ops(SLabelTransformer(group, nullptr, nullptr, nullptr), plain));
}

struct Optimiser : Codegen {
  // Runs the optimiser over one list at the level and answers the codes.
  InstrList Run(InstrList code, int level) {
    // The pointers refer to the by-value parameter. The optimiser edits those records in place, so
    // the returned list has the length of the input, and the caller's list, such as a table entry,
    // is unchanged.
    InstrPtrList pointers;
    for (SInstr& record : code) pointers.push_back(&record);
    optimise_instruction_list(pointers, function, level);
    return code;
  }
  static SInstr Movff(uint32_t from, uint32_t to) {
    SInstr record = Rec(142, from);
    record.operand2 = to;
    return record;
  }
};

// The simplest case shows the idea: load 5, store it in t, read t back. W still holds 5, so the
// store and the read both go, and t is no longer needed. That gives {64, 0, 0}, with 2
// instructions and 1 register saved. In the add cases the result is sent to W instead of t, which
// turns 99 into 160 and saves only the read.
TEST_F(Optimiser, PatternsRemoveTransfersThroughTemporaries) {
  const uint32_t t = Temp()->get_id(), u = Temp()->get_id();
  const uint32_t x = Named("x")->get_id(), y = Named("y")->get_id();
  struct Case {
    const char* what;
    InstrList code;
    // Level 1 removes direct round trips through a temporary. Level 2 also forwards a stored value
    // to its final target over the records between, and drops stores into temporaries that nothing
    // reads.
    int level;
    std::vector<uint32_t> codes;
    // What the two counters must show after this one list. Forwarding at level 2 saves 3
    // instructions: the load of 7, the read of t and the store into x, since the first store then
    // writes x directly.
    uint32_t instructions, registers;
  } const cases[] = {
      {"load, store, read back", {Rec(64, 5, 1), Rec(102, t), Rec(96, t)}, 1, {64, 0, 0}, 2, 1},
      {"read, store, read back",
       {Rec(96, x), Rec(102, t), Rec(96, t), Rec(102, y)}, 1, {96, 0, 0, 102}, 2, 1},
      {"add into a temporary, read", {Rec(99, t), Rec(96, t)}, 1, {160, 0}, 1, 0},
      {"add with carry into a temporary, read", {Rec(98, t), Rec(96, t)}, 1, {97, 0}, 1, 0},
      {"a temporary read again stays",
       {Rec(64, 5, 1), Rec(102, t), Rec(96, t), Rec(102, x), Rec(96, t)}, 1,
       {64, 102, 96, 102, 96}, 0, 0},
      {"a named variable stays", {Rec(64, 5, 1), Rec(102, x), Rec(96, x)}, 1, {64, 102, 96}, 0, 0},
      {"a label between", {Rec(64, 5, 1), Rec(272, 1, 0), Rec(102, t), Rec(96, t)}, 1,
       {64, 272, 102, 96}, 0, 0},
      {"a call between", {Rec(99, t), Rec(198, 1, 0), Rec(96, t)}, 1, {99, 198, 96}, 0, 0},
      {"a skip between", {Rec(99, t), Rec(119, u), Rec(96, t)}, 1, {99, 119, 96}, 0, 0},
      {"a jump between", {Rec(99, t), Rec(199, 1, 0), Rec(96, t)}, 1, {99, 199, 96}, 0, 0},
      {"a pseudo-jump is no barrier", {Rec(99, t), Rec(96, t), Rec(9, 0, 0)}, 1, {160, 0, 9}, 1, 0},
      {"level 0 changes nothing", {Rec(64, 5, 1), Rec(102, t), Rec(96, t)}, 0, {64, 102, 96}, 0, 0},
      // The copy is followed by a load of W, which replaces W and the flags
      // that the removed movf set. At level 2 a load between whose W nothing
      // reads goes as well.
      {"forwarding through a temporary at level 2",
       {Rec(64, 5, 1), Rec(102, t), Rec(64, 7, 1), Rec(96, t), Rec(102, x), Rec(96, y)}, 2,
       {64, 102, 0, 0, 0, 96}, 3, 0},
      {"forwarding stays at level 1",
       {Rec(64, 5, 1), Rec(102, t), Rec(64, 7, 1), Rec(96, t), Rec(102, x), Rec(96, y)}, 1,
       {64, 102, 64, 96, 102, 96}, 0, 0},
      {"forwarding a value computed into W",
       {Rec(160, y), Rec(102, t), Rec(64, 7, 1), Rec(96, t), Rec(102, x), Rec(96, y)}, 2,
       {160, 102, 0, 0, 0, 96}, 3, 0},
      // y is written between, so the read cannot take the movff's source.
      {"forwarding a movff", {Movff(y, t), Rec(64, 7, 1), Rec(102, y), Rec(96, t), Rec(102, x),
                              Rec(96, y)}, 2, {142, 64, 102, 0, 0, 96}, 2, 0},
      // Storing into x early would break the read of its old value.
      {"forwarding past a read of the target",
       {Rec(64, 5, 1), Rec(102, t), Rec(96, x), Rec(96, t), Rec(102, x), Rec(96, y)}, 2,
       {64, 102, 0, 96, 102, 96}, 1, 0},
      {"forwarding past a pseudo-jump",
       {Rec(64, 5, 1), Rec(102, t), Rec(9, 0, 0), Rec(96, t), Rec(102, x), Rec(96, y)}, 2,
       {64, 102, 9, 96, 102, 96}, 0, 0},
      {"forwarding past a write through an address",
       {Rec(64, 5, 1), Rec(102, t), Rec(102, 0xFEF, kModeLiteral), Rec(96, t), Rec(102, x),
        Rec(96, y)}, 2, {64, 102, 102, 96, 102, 96}, 0, 0},
      {"forwarding when W is read after the copy",
       {Rec(64, 5, 1), Rec(102, t), Rec(64, 7, 1), Rec(96, t), Rec(102, x), Rec(102, y)}, 2,
       {64, 102, 0, 96, 102, 102}, 1, 0},
      {"forwarding when the flags are tested after the copy",
       {Rec(64, 5, 1), Rec(102, t), Rec(64, 7, 1), Rec(96, t), Rec(102, x), Rec(213, 1, 0)}, 2,
       {64, 102, 0, 96, 102, 213}, 1, 0},
      {"forwarding at the end of the list",
       {Rec(64, 5, 1), Rec(102, t), Rec(64, 7, 1), Rec(96, t), Rec(102, x)}, 2,
       {64, 102, 0, 96, 102}, 1, 0},
      // In a loop the read before the store sees the previous round's value
      // (stored on into y, so that the read is no dead one).
      {"forwarding a temporary read before its store",
       {Rec(96, t), Rec(102, y), Rec(64, 5, 1), Rec(102, t), Rec(64, 7, 1), Rec(96, t),
        Rec(102, x), Rec(96, y)}, 2, {96, 102, 64, 102, 0, 96, 102, 96}, 1, 0},
      // The read into W that fed it goes after it.
      {"a store into a temporary nothing reads", {Rec(96, x), Rec(102, t), Rec(96, y)}, 2,
       {0, 0, 96}, 2, 0},
      {"a store nothing reads stays at level 1", {Rec(96, x), Rec(102, t), Rec(96, y)}, 1,
       {96, 102, 96}, 0, 0},
      {"a clrf nothing reads, the flags replaced", {Rec(104, t), Rec(96, y)}, 2, {0, 96}, 1, 0},
      {"a clrf nothing reads before a flag test", {Rec(104, t), Rec(213, 1, 0)}, 2, {104, 213}, 0,
       0},
      {"a store nothing reads that a skip guards", {Rec(119, u), Rec(102, t), Rec(96, y)}, 2,
       {119, 102, 96}, 0, 0},
      {"a store into a named variable nothing reads", {Rec(96, x), Rec(102, y), Rec(96, x)}, 2,
       {96, 102, 96}, 0, 0},
      {"markers are left in place", {Rec(64, 5, 1), Rec(284, 0, 0), Rec(102, t), Rec(96, t)}, 1,
       {64, 284, 0, 0}, 2, 1},
  };
  for (const Case& c : cases) {
    // The counters add up over calls, so without this each case would be checked against the sum
    // of those before it.
    optimised_instructions = 0;
    optimised_registers = 0;
    InstrList out = Run(c.code, c.level);
    EXPECT_EQ(Codes(out), c.codes) << c.what;
    EXPECT_EQ(optimised_instructions.load(), c.instructions) << c.what;
    EXPECT_EQ(optimised_registers.load(), c.registers) << c.what;
  }
  // The forwarded movff writes the variable itself.
  InstrList out = Run({Movff(y, t), Rec(64, 7, 1), Rec(102, y), Rec(96, t), Rec(102, x),
                       Rec(96, y)}, 2);
  // The move from y to t now goes from y to x. It reads y before the store into y that follows, so
  // x still gets the old value.
  EXPECT_EQ(out[0].operand, y);
  EXPECT_EQ(out[0].operand2, x);
}

// movff S, T (or movf S,W / movwf T) and one read of T further on: the read
// takes S when T is private to the list and S stays as it was.
TEST_F(Optimiser, CopiesReadOnceAreReadAtTheirSource) {
  // The cases turn on three conditions: the copy is read once and not written by that read, nobody
  // else can reach it, and the source is unchanged until the read. A label, a guarding skip or a
  // write through an address between them leaves any of this unproven, so the copy stays.
  const uint32_t t = Temp()->get_id(), u = Temp()->get_id();
  const uint32_t x = Named("x")->get_id(), y = Named("y")->get_id();
  const uint32_t local = Named("body_local")->get_id(), shared = Named("user_local")->get_id();
  // Both locals are ordinary named variables; this mark alone makes the first one count as private
  // to the list. The unmarked one must keep its copy although its records look the same.
  mark_expansion_local(local);
  auto movff = [](uint32_t from, uint32_t to) {
    SInstr record = Rec(142, from);
    record.operand2 = to;
    return record;
  };
  struct Case {
    const char* what;
    InstrList code;
    std::vector<uint32_t> codes;
    // The number of records saved: 1 when a movff goes, 2 when a movf and movwf pair goes. The
    // pair can go only if W is replaced before it is read, so with 99 next, which reads W, both
    // stay.
    uint32_t instructions;
  } const cases[] = {
      {"movff into a temporary", {movff(x, t), Rec(96, y), Rec(160, t)}, {0, 96, 160}, 1},
      {"movff into an expansion's local", {movff(x, local), Rec(160, local)}, {0, 160}, 1},
      {"movff on into another register", {movff(x, t), movff(t, y)}, {0, 142}, 1},
      {"movf and movwf before a load of W", {Rec(96, x), Rec(102, t), Rec(96, y), Rec(160, t)},
       {0, 0, 96, 160}, 2},
      {"movf and movwf before an instruction that reads W",
       {Rec(96, x), Rec(102, t), Rec(99, y), Rec(160, t)}, {96, 102, 99, 160}, 0},
      {"a user's local stays", {movff(x, shared), Rec(160, shared)}, {142, 160}, 0},
      {"a copy read twice stays", {movff(x, t), Rec(160, t), Rec(96, t)}, {142, 160, 96}, 0},
      {"a read that writes the copy", {movff(x, t), Rec(99, t)}, {142, 99}, 0},
      {"the source written between", {movff(x, t), Rec(102, x), Rec(96, t)}, {142, 102, 96}, 0},
      {"a write through a literal address between",
       {movff(x, t), Rec(102, 0xFEF, kModeLiteral), Rec(96, t)}, {142, 102, 96}, 0},
      {"the copy's address taken", {Rec(174, t), Rec(102, y), movff(x, t), Rec(96, t)},
       {174, 102, 142, 96}, 0},
      {"a copy a skip guards", {Rec(119, u), movff(x, t), Rec(96, t)}, {119, 142, 96}, 0},
      {"a label between", {movff(x, t), Rec(272, 1, 0), Rec(96, t)}, {142, 272, 96}, 0},
  };
  for (const Case& c : cases) {
    optimised_instructions = 0;
    InstrList out = Run(c.code, 1);
    EXPECT_EQ(Codes(out), c.codes) << c.what;
    EXPECT_EQ(optimised_instructions.load(), c.instructions) << c.what;
    // In each case that saves something the reader is the last record, so looking at the end of
    // the list is enough to see that it now names x, the source.
    if (c.instructions != 0) {
      const SInstr& read = out.back();
      EXPECT_EQ(read.operand, x) << c.what;
    }
  }
}

TEST_F(Optimiser, ForwardingRetargetsTheStoreButNotIntoAFixedAddress) {
  const uint32_t t = Temp()->get_id();
  auto x = Named("x");
  // Unlike x, this variable is created with a fixed address. That is the only difference between
  // the two runs below.
  auto port = function->add_var(
      std::make_shared<CVar>(SourceRange(), "port", Type("char"), AddressValue(uint32_t(0xF80)),
                             AddressValue(kNoAddress)));
  const uint32_t y = Named("y")->get_id();
  InstrList code{Rec(64, 5, 1),  Rec(102, t), Rec(64, 7, 1), Rec(96, t),
                 Rec(102, x->get_id()), Rec(96, y)};
  InstrList out = Run(code, 2);
  // The first store now writes x directly, where it wrote t before.
  EXPECT_EQ(out[1].operand, x->get_id());
  // The same list with the fixed-address variable as its target. Its store must stay where it was
  // written, so t is kept. Only the load of 7 goes, because the read of t replaces W before anyone
  // uses it.
  code[4].operand = port->get_id();
  out = Run(code, 2);
  EXPECT_EQ(Codes(out), (std::vector<uint32_t>{64, 102, 0, 96, 102, 96}));
  EXPECT_EQ(out[1].operand, t);
}

TEST_F(Optimiser, SkipsOverJumpsAndDecidedBitsFoldOnlyWhereEveryWayAgrees) {
  const uint32_t t = Temp()->get_id(), x = Named("x")->get_id();
  // Plain numbers and not ids of label objects: the two passes only compare the operands of jumps
  // with those of label records.
  const uint32_t a = 9001, b = 9002, c = 9003, z = 9004;
  // Mode 0 makes the operand a label. One case builds a 199 with the default variable mode
  // instead, and the pass must not treat that as a jump to a known place.
  auto jump = [](uint32_t code, uint32_t label) { return Rec(code, label, 0); };
  // In the skip-and-goto case t is cleared, and then set only if the jump to a is skipped. A clear
  // bit in x skips that jump, so t becomes set and the code goes to z; a set bit in x leaves t
  // clear and passes z by. Testing x with the opposite skip before the jump to z does the same,
  // and t is no longer needed.
  struct Case {
    const char* what;
    InstrList code;
    std::vector<uint32_t> codes;
    // In the folded branch case the jump to z is at index 6 and label a has moved behind it to
    // index 7, so that the reversed branch passes over the jump.
    uint32_t jump_at, jump_to;  // a jump's label afterwards (at past the end: none)
  } const cases[] = {
      {"bit test over a jump to the label behind the next",
       {Rec(120, x), jump(199, a), jump(199, b), jump(272, a)}, {119, 199, 0, 272}, 1, b},
      {"the test itself skipped",
       {Rec(119, x), Rec(120, x), jump(199, a), jump(199, b), jump(272, a)},
       {119, 120, 199, 199, 272}, 2, a},
      {"the next goto through a variable",
       {Rec(120, x), jump(199, a), Rec(199, x), jump(272, a)}, {120, 199, 199, 272}, 1, a},
      {"a label between the jumps",
       {Rec(120, x), jump(199, a), jump(272, c), jump(199, b), jump(272, a)},
       {120, 199, 272, 199, 272}, 1, a},
      // clear; compare; bc L; set; L: btfss; goto z -> compare; bnc past goto z
      {"decided bit after a branch",
       {Rec(115, t), Rec(64, 16, 1), Rec(161, x), jump(205, a), Rec(114, t), jump(272, a),
        Rec(119, t), jump(199, z)},
       {0, 64, 161, 207, 0, 0, 199, 272}, 6, z},
      // clear; btfsc STATUS-like skip; goto L; set; L: btfsc; goto z
      {"decided bit after a skip and goto",
       {Rec(115, t), Rec(120, x), jump(17, a), Rec(114, t), jump(272, a), Rec(120, t),
        jump(199, z)},
       {0, 119, 199, 0, 0, 0, 0}, 2, z},
      {"the bit read elsewhere",
       {Rec(115, t), Rec(161, x), jump(205, a), Rec(114, t), jump(272, a), Rec(119, t),
        jump(199, z), Rec(96, t)},
       {115, 161, 205, 114, 272, 119, 199, 96}, 2, a},
      {"a way in that passes the clearing",
       {jump(199, c), Rec(115, t), jump(272, c), Rec(161, x), jump(205, a), Rec(114, t),
        jump(272, a), Rec(119, t), jump(199, z)},
       {199, 115, 272, 161, 205, 114, 272, 119, 199}, 4, a},
      {"the branch skipped",
       {Rec(115, t), Rec(119, x), jump(205, a), Rec(114, t), jump(272, a), Rec(119, t),
        jump(199, z)},
       {115, 119, 205, 114, 272, 119, 199}, 2, a},
  };
  for (const Case& c : cases) {
    InstrList code = c.code;
    InstrPtrList pointers;
    for (SInstr& record : code) pointers.push_back(&record);
    // The order matters: the second pass works on what the first one left, in the same records.
    fold_skips_over_jumps(pointers);
    fold_decided_bits(pointers);
    EXPECT_EQ(Codes(code), c.codes) << c.what;
    if (c.jump_at < code.size()) EXPECT_EQ(code[c.jump_at].operand, c.jump_to) << c.what;
  }
}

TEST_F(Codegen, GhostPassRedirectsEveryVariableFieldToTheHolder) {
  auto holder = Named("whole");
  // The element variable has an id of its own but stands for part of holder, so after the pass its
  // id must not remain in a variable field.
  auto element = std::make_shared<CElementVar>(function, holder);
  function->add_var(element);
  const uint32_t ghost = element->get_id(), other = Named("other")->get_id();
  SInstr movff = Rec(142, other);
  movff.operand2 = ghost;
  // The second operand has its own byte index, and redirecting the id must leave it as it is.
  movff.byte_index2 = 1;
  OperandPtr operand = MakeTypedCodeOperand(nullptr, file, 1);
  // The literal uses the ghost's id as a plain number. It has to survive, which shows that the
  // pass looks at the mode and not just at the value.
  operand->set_code({Rec(96, ghost, kModeVariable, 2), Rec(64, ghost, kModeLiteral), movff});
  function->add_unit(SUnit{kOperandUnit, operand, nullptr, nullptr, nullptr});
  function->set_active(false);  // inactive code is rewritten too
  // The pass starts from the global scope, so the function must be one of its units to be reached.
  global->add_unit(SUnit{kFunctionUnit, nullptr, nullptr, function, nullptr});
  remap_ghosts(global);
  InstrList code = operand->get_code();
  EXPECT_EQ(code[0].operand, holder->get_id());
  EXPECT_EQ(code[0].byte_index, 2u);
  EXPECT_EQ(code[1].operand, ghost);
  EXPECT_EQ(code[2].operand, other);
  EXPECT_EQ(code[2].operand2, holder->get_id());
  EXPECT_EQ(code[2].byte_index2, 1u);
}

TEST_F(Codegen, OneOperandOperationsFoldConstants) {
  struct Case {
    const char* what;
    OperationPtr operation;
    // The comparison covers the kind of constant as well as its value: -2.5 has to stay a floating
    // value, while !0.0 has to become the integer 1 with type bool. For ~5 the result is -6, that
    // is -5 - 1.
    const_value value;
    const char* type;  // null: whatever the value's type is
  } const cases[] = {
      {"~5", std::make_shared<CBitwisenotOperation>(MakeIntOperand(5, global, file, 2)),
       int64_t(-6), nullptr},
      {"~0", std::make_shared<CBitwisenotOperation>(MakeIntOperand(0, global, file, 2)),
       int64_t(-1), nullptr},
      {"~-1", std::make_shared<CBitwisenotOperation>(MakeIntOperand(-1, global, file, 2)),
       int64_t(0), nullptr},
      {"-5", std::make_shared<CNegationOperation>(MakeIntOperand(5, global, file, 2)),
       int64_t(-5), nullptr},
      {"-2.5", std::make_shared<CNegationOperation>(MakeFloatOperand(2.5, global, file, 2)),
       -2.5, nullptr},
      {"!0.0", std::make_shared<CLogicalnotOperation>(MakeFloatOperand(0.0, global, file, 2)),
       int64_t(1), "bool"},
      {"!7", std::make_shared<CLogicalnotOperation>(MakeIntOperand(7, global, file, 2)),
       int64_t(0), "bool"},
  };
  for (const Case& c : cases) {
    OperandPtr result = c.operation->generate(context, function, false, nullptr);
    ASSERT_TRUE(result) << c.what;
    bool is_constant = false;
    EXPECT_EQ(result->get_const_value(&is_constant), c.value) << c.what;
    EXPECT_TRUE(is_constant) << c.what;
    // A folded operation must cost nothing at run time, so the result carries a constant and no
    // records.
    EXPECT_TRUE(result->get_code().empty()) << c.what;
    if (c.type) EXPECT_EQ(result->get_type(), Type(c.type)) << c.what;
    // The list holds the operand the operation was built with, followed by the result that
    // generation appended.
    EXPECT_EQ(c.operation->get_operands().size(), 2u) << c.what;
  }
  // A floating complement is refused by an exception, not by a message and an empty result, so it
  // is caught here and not read from the captured text.
  auto floating = std::make_shared<CBitwisenotOperation>(MakeFloatOperand(1.5, global, file, 2));
  try {
    floating->generate(context, function, false, nullptr);
    FAIL();
  } catch (const std::string& text) {
    EXPECT_EQ(text, "complement operation on floating types is not valid");
  }
}

TEST_F(Codegen, TheOperatorRouteRetriesOnceWithTheTypeListedTwice) {
  // Records how many template arguments each lookup was given. The resolver finds nothing, so both
  // attempts are made: the first with one type, the second with that type given twice.
  std::vector<size_t> template_counts;
  SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string& name,
                      const std::vector<std::shared_ptr<IParam>>&,
                      const boost::optional<std::vector<TemplateArgumentValue>>& types, int) {
    EXPECT_EQ(name, "operator~");
    template_counts.push_back(types ? types->size() : 0);
    return std::shared_ptr<CFunction>();
  });
  auto x = function->add_var(std::make_shared<CVar>(SourceRange(), "x", Type("int")));
  x->set_initialised(true);
  auto complement =
      std::make_shared<CBitwisenotOperation>(MakeVarOperand(x, false, file, 4));
  std::string text = Messages([&] {
    EXPECT_FALSE(complement->generate(context, function, false, nullptr));
  });
  SetCallResolver(nullptr);
  EXPECT_EQ(template_counts, (std::vector<size_t>{1, 2}));
  // The message describes the last attempt, hence int twice for an operator with one operand.
  EXPECT_NE(text.find("t.c(4):  error: could not find function 'operator~(int, int)'"),
            std::string::npos)
      << text;
}

TEST_F(Codegen, AnOperatorFunctionMustBeInline) {
  // The resolver does find this function. It differs from a usable operator only in the flags, and
  // there is no fallback to an ordinary call: the operation fails.
  auto plain = std::make_shared<CFunction>(SourceRange(), "operator~", global, Type("int"),
                                           false, false);
  SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string&,
                      const std::vector<std::shared_ptr<IParam>>&,
                      const boost::optional<std::vector<TemplateArgumentValue>>&,
                      int) { return plain; });
  auto x = function->add_var(std::make_shared<CVar>(SourceRange(), "x", Type("int")));
  x->set_initialised(true);
  auto complement =
      std::make_shared<CBitwisenotOperation>(MakeVarOperand(x, false, file, 4));
  std::string text = Messages([&] {
    EXPECT_FALSE(complement->generate(context, function, false, nullptr));
  });
  SetCallResolver(nullptr);
  EXPECT_NE(text.find(plain->get_text(0) + " must be inline"), std::string::npos) << text;
}

// Expands one body twice into the same function and checks each kind of id field. Variables local
// to the callee and its named label get new copies, parameters are replaced through the map, and
// numbers, function ids and addresses are left alone.
TEST_F(Codegen, InlineExpansionCopiesLocalsAndTranslatesEveryIdField) {
  auto callee = std::make_shared<CFunction>(SourceRange(), "op", global, nullptr, true, false);
  auto local = callee->add_var(std::make_shared<CVar>(SourceRange(), "l", Type("char")));
  // This label has neither a name nor an address. Its placing record is dropped in the expansion,
  // so eight records in the body become seven.
  auto skipped = callee->add_label(std::make_shared<CLabel>());
  auto named = callee->add_label(std::make_shared<CLabel>("kept"));
  named->SetAddress(file, 3);
  // No variable objects stand behind these ids; the parameter map alone decides what they become.
  const uint32_t param = 9000, other = 9001;
  auto whole = Named("whole");
  auto source = Named("source");
  SInstr movff = Rec(142, param);
  movff.operand2 = param;
  SInstr branch_to_address = Rec(205, skipped->get_id(), 0);
  // With this set the operand counts as an address. The number equals the id of a label here, so
  // translating it by mistake would show.
  branch_to_address.extra = 1;
  OperandPtr body = MakeTypedCodeOperand(nullptr, file, 1);
  body->set_code({Rec(96, local->get_id()), movff, Rec(64, param, kModeLiteral),
                  Rec(198, callee->get_id(), 0), Rec(272, skipped->get_id(), 0),
                  Rec(272, named->get_id(), 0), branch_to_address, Rec(102, other)});
  callee->add_unit(SUnit{kOperandUnit, body, nullptr, nullptr, nullptr});

  std::vector<InstrList> expansions;
  for (int i = 0; i < 2; ++i) {
    SCloneMap parameters, access;
    parameters.Set(param, whole->get_id());
    parameters.Set(other, source->get_id());
    // The offset is given in bits and ends up in byte_index: 16 bits move both fields of the movff
    // to byte 2. The other parameter has no entry and stays at byte 0.
    access.Set(param, 16);
    OperandPtr result = MakeTypedCodeOperand(nullptr, file, 1);
    inline_function_body(function, callee, result, parameters, access);
    expansions.push_back(result->get_code());
  }
  for (const InstrList& code : expansions) {
    ASSERT_EQ(Codes(code), (std::vector<uint32_t>{96, 142, 64, 198, 272, 205, 102}));
    EXPECT_NE(code[0].operand, local->get_id());
    EXPECT_EQ(code[1].operand, whole->get_id());
    EXPECT_EQ(code[1].byte_index, 2u);
    EXPECT_EQ(code[1].operand2, whole->get_id());
    EXPECT_EQ(code[1].byte_index2, 2u);
    EXPECT_EQ(code[2].operand, param);  // a literal stays
    EXPECT_EQ(code[3].operand, callee->get_id());
    EXPECT_NE(code[4].operand, named->get_id());  // the copy of the named label
    EXPECT_EQ(code[5].operand, skipped->get_id());  // a branch to an address
    EXPECT_EQ(code[6].operand, source->get_id());
    EXPECT_EQ(code[6].byte_index, 0u);
  }
  // Each expansion needs its own copy of the local. If two calls in one expression shared it, the
  // second could overwrite a value the first still needs.
  EXPECT_NE(expansions[0][0].operand, expansions[1][0].operand);
  // The copies are registered in the function that was expanded into, where later passes can look
  // them up by id.
  EXPECT_TRUE(function->find_var_by_id(expansions[0][0].operand, false));
  EXPECT_TRUE(function->find_var_by_id(expansions[1][0].operand, false));
}

TEST_F(Codegen, TheOperatorRouteExpandsTheFunctionIntoTheResultTemporary) {
  auto op = std::make_shared<CFunction>(SourceRange(), "operator~", global, Type("int"), true,
                                        true);
  auto r = std::make_shared<CVar>(SourceRange(), "r", Type("int"));
  auto a = std::make_shared<CVar>(SourceRange(), "a", Type("int"));
  // The order is part of the convention: the result parameter comes first and the operand second.
  // The expansion binds r to a new temporary and a to the operand.
  op->add_param(r, boost::none);
  op->add_param(a, boost::none);
  SInstr comf = Rec(118, a->get_id());
  OperandPtr body = MakeTypedCodeOperand(nullptr, file, 77);
  body->set_code({Rec(96, a->get_id()), Rec(102, r->get_id()), comf});
  op->add_unit(SUnit{kOperandUnit, body, nullptr, nullptr, nullptr});
  SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string&,
                      const std::vector<std::shared_ptr<IParam>>&,
                      const boost::optional<std::vector<TemplateArgumentValue>>&,
                      int) { return op; });
  auto x = function->add_var(std::make_shared<CVar>(SourceRange(), "x", Type("int")));
  x->set_initialised(true);
  auto complement = std::make_shared<CBitwisenotOperation>(MakeVarOperand(x, false, file, 4));
  OperandPtr result;
  // The lambda stores the result in a variable outside it because Messages returns only the
  // captured text.
  std::string text = Messages([&] { result = complement->generate(context, function, false, nullptr); });
  SetCallResolver(nullptr);
  ASSERT_TRUE(result) << text;
  auto temporary = std::dynamic_pointer_cast<CVarOperand>(result);
  ASSERT_TRUE(temporary);
  InstrList code = result->get_code();
  ASSERT_EQ(Codes(code), (std::vector<uint32_t>{96, 102, 118}));
  // The parameter is replaced by x itself, in the first record and in the last; no copy of the
  // argument is made.
  EXPECT_EQ(code[0].operand, x->get_id());
  EXPECT_EQ(code[1].operand, temporary->GetVar()->get_id());
  EXPECT_EQ(code[2].operand, x->get_id());
  EXPECT_EQ(code[0].line, 4u);  // the expression's position, not the body's
  // The expansion wrote the temporary, so it must count as initialised, or reading the result
  // would look like reading an unset variable.
  EXPECT_TRUE(temporary->GetVar()->is_initialised());
}

TEST_F(Codegen, IfElseTestsThroughOperatorifAndTheThenPartJumpsOverTheElsePart) {
  auto op = std::make_shared<CFunction>(SourceRange(), "operatorif", global, nullptr, true, true);
  auto a = std::make_shared<CVar>(SourceRange(), "a", Type("char"));
  op->add_param(a, boost::none);
  OperandPtr body = MakeTypedCodeOperand(nullptr, file, 77);
  // The body reads the operand and ends in the pseudo-jump for "false", which the conditional
  // turns into a real jump to the group's false label.
  body->set_code({Rec(96, a->get_id()), Rec(7, 0, 0)});
  op->add_unit(SUnit{kOperandUnit, body, nullptr, nullptr, nullptr});
  SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string& name,
                      const std::vector<std::shared_ptr<IParam>>&,
                      const boost::optional<std::vector<TemplateArgumentValue>>&, int) {
    return name == "operatorif" ? op : nullptr;
  });
  auto c = Named("c");
  c->set_initialised(true);
  auto then = Block(function), otherwise = Block(function);
  auto labels = std::make_shared<CLabelGroup>();
  auto on_false = function->add_label(std::make_shared<CLabel>());
  auto end = function->add_label(std::make_shared<CLabel>());
  labels->SetFalse(on_false);
  labels->SetEnd(end);
  // The label serves only to make the else block non-empty, as that decides whether the then block
  // needs a jump to the end.
  Add(otherwise, std::make_shared<CLabelOperation>(function->add_label(std::make_shared<CLabel>()),
                                                   file, 6));
  auto conditional = std::make_shared<CConditionalOperation>(MakeVarOperand(c, false, file, 5),
                                                             then, otherwise, labels, false);
  OperandPtr result;
  std::string text = Messages([&] { result = conditional->generate(context, function, false, nullptr); });
  // Without an else the false scope stays empty: nothing to jump over.
  auto alone = Block(function);
  auto single = std::make_shared<CConditionalOperation>(MakeVarOperand(c, false, file, 7), alone,
                                                        Block(function), labels, false);
  ASSERT_TRUE(single->generate(context, function, false, nullptr));
  EXPECT_TRUE(alone->get_units().empty());
  // Removed only after both conditionals have been generated, since each of them looks up
  // operatorif.
  SetCallResolver(nullptr);
  ASSERT_TRUE(result) << text;
  InstrList code = result->get_code();
  ASSERT_EQ(Codes(code), (std::vector<uint32_t>{96, 199}));
  EXPECT_EQ(code[0].operand, c->get_id());
  EXPECT_EQ(code[1].operand, on_false->get_id());
  // The jump over the else part was added to the then block itself and is not part of the
  // condition's code. The else block still has just the label it started with.
  std::vector<SUnit> units = then->get_units();
  ASSERT_EQ(units.size(), 1u);
  InstrList jump = units.back().operand->get_code();
  ASSERT_EQ(Codes(jump), (std::vector<uint32_t>{199}));
  EXPECT_EQ(jump[0].operand, end->get_id());
  EXPECT_EQ(otherwise->get_units().size(), 1u);
}

TEST_F(Codegen, ASwitchWithoutCasesJumpsToItsEnd) {
  auto c = Named("c");
  OperandPtr selector = MakeVarOperand(c, false, file, 6);
  // This only adds units to the function. The records come into being when the function is lowered
  // below.
  lower_switch(context, MakeDeclRecord(function, file, 6), function, selector, {});
  std::string text = Messages([&] { Lower(); });
  EXPECT_EQ(text, "");
  InstrList code = Flat(function);
  ASSERT_EQ(Codes(code), (std::vector<uint32_t>{199, 272}));
  // Both records name the same label: with no case to test, the jump goes straight to the end that
  // follows it.
  EXPECT_EQ(code[0].operand, code[1].operand);
}

TEST_F(Codegen, SwitchLowering) {
  auto c = Named("c");
  auto body = [&] { return Block(function); };
  struct Case {
    // A case holds a flag that says whether it has a value, the value and a body that may be null.
    // With false it is the default, whose value is not used.
    std::vector<SSwitchCase> cases;
    const char* message;
    // The number of value tests made before an error, if there is one. A default needs no test, so
    // {1, default, 2} gives 2, and a repeated 3 gives 1, because the second is refused.
    size_t jumps_to_cases;
  } const cases[] = {
      {{{true, 1, body()}, {false, 0, body()}, {true, 2, nullptr}}, nullptr, 2},
      {{{false, 0, nullptr}, {false, 0, nullptr}}, "t.c(6):  error: duplicate 'default' label", 0},
      {{{true, 3, nullptr}, {true, 3, nullptr}}, "t.c(6):  error: duplicate case value '3'", 1},
  };
  for (const Case& c_ : cases) {
    function = std::make_shared<CFunction>(SourceRange(), "g", global, nullptr, false, false);
    OperandPtr selector = MakeVarOperand(c, false, file, 6);
    std::string text = Messages([&] {
      lower_switch(context, MakeDeclRecord(function, file, 6), function, selector, c_.cases);
    });
    if (c_.message)
      EXPECT_NE(text.find(c_.message), std::string::npos) << text;
    else
      EXPECT_EQ(text, "");
    // Every label a test or the final jump names is placed exactly once.
    size_t tests = 0;
    std::map<uint32_t, int> placements;
    std::vector<uint32_t> targets;
    for (const SUnit& unit : function->get_units()) {
      // A value test is recognised as an operand unit with an operation behind it.
      if (unit.kind == kOperandUnit && unit.operand->get_operation()) ++tests;
      // The jump to a case body stands one scope deep, in the block that belongs to its test,
      // while the final jump is a unit of the function itself. Both have to be collected.
      if (unit.kind == kScopeUnit)
        for (const SUnit& inner : unit.scope->get_units())
          if (auto jump = std::dynamic_pointer_cast<CJumpOperation>(inner.operation))
            targets.push_back(jump->GetLabel()->get_id());
      if (auto jump = std::dynamic_pointer_cast<CJumpOperation>(unit.operation))
        targets.push_back(jump->GetLabel()->get_id());
      if (auto label = std::dynamic_pointer_cast<CLabelOperation>(unit.operation))
        ++placements[label->GetLabel()->get_id()];
    }
    EXPECT_EQ(tests, c_.jumps_to_cases);
    // The lookup in the map yields 0 for a label that was never placed, so a missing label fails
    // here just as a doubled one does.
    for (uint32_t target : targets) EXPECT_EQ(placements[target], 1) << target;
  }
}

// Flattening gathers the code in emission order and moves the nested
// blocks' declarations into the target; an inactive block gives nothing,
// and the target itself gains nothing it did not have.
TEST_F(Codegen, FlatteningMovesNestedDeclarationsIntoTheTargetAndKeepsTheCodeOrder) {
  auto outer = Block(function), inner = Block(function), off = Block(function);
  auto own = Named("own");
  auto v1 = outer->add_var(std::make_shared<CVar>(SourceRange(), "v1", Type("char")));
  auto v2 = inner->add_var(std::make_shared<CVar>(SourceRange(), "v2", Type("char")));
  auto v3 = off->add_var(std::make_shared<CVar>(SourceRange(), "v3", Type("char")));
  auto label = inner->add_label(std::make_shared<CLabel>("deep"));
  // Adds a unit of one record whose code serves as a tag, so that the order of the flattened list
  // can be read off directly.
  auto Code = [&](const std::shared_ptr<CScope>& scope, uint32_t code) {
    OperandPtr operand = MakeTypedCodeOperand(nullptr, file, 1);
    operand->set_code({Rec(code)});
    scope->add_unit(SUnit{kOperandUnit, operand, nullptr, nullptr, nullptr});
  };
  Code(function, 101);
  AddScope(function, outer);
  Code(outer, 102);
  AddScope(outer, inner);
  Code(inner, 103);
  AddScope(outer, off);
  Code(off, 104);
  // Switched off after its code was added: the block has a record and a variable, and neither may
  // reach the result.
  off->set_active(false);
  Code(function, 105);
  const size_t before = function->get_vars().size();
  // The function is source and target at once, so its own variables must be neither lost nor
  // entered twice.
  InstrList code = flatten_into(function, function);
  EXPECT_EQ(Codes(code), (std::vector<uint32_t>{101, 102, 103, 105}));
  EXPECT_EQ(function->find_var_by_id(v1->get_id(), false), v1);
  EXPECT_EQ(function->find_var_by_id(v2->get_id(), false), v2);
  EXPECT_FALSE(function->find_var_by_id(v3->get_id(), false));
  // Just v1 and v2 are new. The variable own was there before, and v3 belongs to the inactive
  // block.
  EXPECT_EQ(function->get_vars().size(), before + 2);
  EXPECT_TRUE(function->find_var_by_id(own->get_id(), false));
  bool moved = false;
  // Searches by the label object and not by its key, so the test does not depend on the key it was
  // moved under.
  for (const auto& entry : function->get_labels()) moved = moved || entry.second == label;
  EXPECT_TRUE(moved);
  // A nested block keeps its own entries.
  EXPECT_EQ(inner->find_var_by_id(v2->get_id(), false), v2);
}

TEST_F(Codegen, ABareReturnEndsWithTheWayOutOfItsFunction) {
  auto interrupt = std::make_shared<CFunction>(SourceRange(), "interrupt", global, nullptr, false,
                                               false);
  // The three functions are built alike except for their names, so it is the name that makes a
  // function an interrupt handler and tells the two kinds apart.
  auto low = std::make_shared<CFunction>(SourceRange(), "interrupt_low", global, nullptr, false,
                                         false);
  ASSERT_TRUE(interrupt->GetInterruptInfo());
  struct Case {
    std::shared_ptr<CFunction> function;
    // With the flag set, the statement jumps to the label kept in the function's interrupt
    // information and does not return directly. Without it the handler gets its own return record,
    // with operand 1 for "interrupt" and 0 for "interrupt_low".
    bool interrupt_flag;
    uint32_t code, operand;
  } const cases[] = {
      {function, false, 200, 0},
      {interrupt, true, 199, interrupt->GetInterruptInfo()->get_id()},
      {interrupt, false, 201, 1},
      {low, false, 201, 0},
  };
  for (const Case& c : cases) {
    auto statement = std::make_shared<CReturnOperation>(file, 8, c.interrupt_flag);
    OperandPtr result = statement->generate(context, c.function, false, nullptr);
    ASSERT_TRUE(result);
    InstrList code = result->get_code();
    ASSERT_EQ(code.size(), 1u);
    EXPECT_EQ(code[0].code, c.code) << c.function->get_name();
    EXPECT_EQ(code[0].operand, c.operand) << c.function->get_name();
    EXPECT_EQ(statement->get_operands().size(), 1u);
  }
}

// An ordinary call: the call record names the callee; a value comes back
// in the callee's $ret and is copied out of it at once into a temporary,
// which is the call's value; a count the callee does not take is reported.
TEST_F(Codegen, ACallEndsWithItsRecordAndReadsTheCalleesReturnVariable) {
  auto quiet = std::make_shared<CFunction>(SourceRange(), "q", global, Type("void"), false, false);
  auto valued = std::make_shared<CFunction>(SourceRange(), "v", global, Type("char"), false, false);
  auto two = std::make_shared<CFunction>(SourceRange(), "g", global, Type("void"), false, false);
  two->add_param(std::make_shared<CVar>(SourceRange(), "a", Type("char")), boost::none);
  two->add_param(std::make_shared<CVar>(SourceRange(), "b", Type("char")), boost::none);
  auto op = CharCopyOperator();
  SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string& name,
                      const std::vector<std::shared_ptr<IParam>>&,
                      const boost::optional<std::vector<TemplateArgumentValue>>&, int) {
    // Any other name, here "g", gets the function with two parameters. Argument counts are not
    // looked at in the resolver, so the mismatch is left for the call itself to find.
    return name == "q" ? quiet : name == "v" ? valued : name == "operator=" ? op : two;
  });
  for (const auto& callee : {quiet, valued}) {
    auto call = std::make_shared<CCallOperation>(MakeIdOperand(callee->get_name(), file, 5),
                                                 std::vector<TemplateArgument>(), file, 5);
    OperandPtr result = call->generate(context, function, false, nullptr);
    ASSERT_TRUE(result) << callee->get_name();
    InstrList code;
    // The operand returned by generate is only the value of the call. Its records are collected
    // through an operand that wraps the operation.
    AppendGeneratedCode(MakeCodeOperand(call, file, 5), &code);
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(code[0].code, 198u);
    EXPECT_EQ(code[0].kind, 0u);
    EXPECT_EQ(code[0].operand, callee->get_id());
    auto variable = std::dynamic_pointer_cast<CVarOperand>(result);
    if (callee == valued) {
      ASSERT_TRUE(variable);
      VarPtr ret = valued->find_var("$ret", false);
      // The value must not be left in $ret: another call to the same function would overwrite it
      // before the first value is used.
      EXPECT_NE(variable->GetVar(), ret);
      ASSERT_EQ(code.size(), 2u);
      EXPECT_EQ(code[1].code, 142u);
      EXPECT_EQ(code[1].operand, ret->get_id());
      EXPECT_EQ(code[1].operand2, variable->GetVar()->get_id());
    } else {
      EXPECT_FALSE(variable);
      EXPECT_EQ(code.size(), 1u);
    }
  }
  auto x = Named("x");
  x->set_initialised(true);
  auto call = std::make_shared<CCallOperation>(MakeIdOperand("g", file, 6),
                                               std::vector<TemplateArgument>(), file, 6);
  // One argument for a function with two parameters. The call must fail with this one message and
  // give no result.
  call->AddArgument(MakeVarOperand(x, false, file, 6));
  std::string text = Messages([&] {
    EXPECT_FALSE(call->generate(context, function, false, nullptr));
  });
  SetCallResolver(nullptr);
  EXPECT_EQ(text, "t.c(6):  error: wrong number of parameters in a call to g\n");
}

// A call by the name of a function-pointer variable: the arguments travel
// in temporaries marked with the variable, the pointer's value in one
// marked with its type and index 255; the call record names the type and
// the value comes back in the outermost scope's $ret, copied out at once.
TEST_F(Codegen, ACallThroughAPointerMarksItsTemporariesAndNamesThePointerType) {
  auto op = CharCopyOperator();
  // Offers only the copy operator, which is needed to move values into and out of temporaries. The
  // name "fp" is found as a variable and not through the resolver.
  SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string& name,
                      const std::vector<std::shared_ptr<IParam>>&,
                      const boost::optional<std::vector<TemplateArgumentValue>>&, int) {
    return name == "operator=" ? op : nullptr;
  });
  auto type = create_fptr_type(SourceRange(), global, Type("char"), {Type("char")}, nullptr);
  auto pointer = function->add_var(std::make_shared<CVar>(SourceRange(), "fp", type));
  pointer->set_initialised(true);
  auto x = Named("x");
  x->set_initialised(true);
  auto call = std::make_shared<CCallOperation>(MakeIdOperand("fp", file, 9),
                                               std::vector<TemplateArgument>(), file, 9);
  call->AddArgument(MakeVarOperand(x, false, file, 9));
  OperandPtr result;
  std::string text = Messages([&] { result = call->generate(context, function, false, nullptr); });
  SetCallResolver(nullptr);
  EXPECT_EQ(text, "");
  ASSERT_TRUE(result);
  InstrList code;
  AppendGeneratedCode(MakeCodeOperand(call, file, 9), &code);
  // Records that prepare the argument and the pointer come first and are not checked one by one;
  // the test looks at the last two.
  ASSERT_GE(code.size(), 2u);
  // The call record, then the copy of the value out of the one $ret.
  const SInstr& record = code[code.size() - 2];
  EXPECT_EQ(record.code, 198u);
  // The kind tells the two sorts of call apart: 4 with the id of the pointer type here, 0 with the
  // id of the function in a direct call.
  EXPECT_EQ(record.kind, 4u);
  EXPECT_EQ(record.operand, type->get_id());
  auto returned = std::dynamic_pointer_cast<CVarOperand>(result);
  ASSERT_TRUE(returned);
  EXPECT_EQ(code.back().code, 142u);
  EXPECT_EQ(code.back().operand, global->find_var("$ret", false)->get_id());
  EXPECT_EQ(code.back().operand2, returned->GetVar()->get_id());
  // Counts the marked temporaries by owner and parameter index; -1 means no mark. There must be
  // one for argument 0 under the variable's id and one for the pointer value under the type's id.
  std::map<std::pair<int32_t, int>, int> marks;
  for (const auto& entry : function->get_vars())
    if (entry.second->get_param_func() != -1)
      ++marks[{entry.second->get_param_func(), entry.second->get_param_index()}];
  EXPECT_EQ(marks, (std::map<std::pair<int32_t, int>, int>{
                       {{int32_t(pointer->get_id()), 0}, 1}, {{int32_t(type->get_id()), 255}, 1}}));
}

TEST_F(Codegen, AssignmentCopiesThroughTheInlineOperatorOfItsTypes) {
  auto op = CharCopyOperator();
  SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string& name,
                      const std::vector<std::shared_ptr<IParam>>&,
                      const boost::optional<std::vector<TemplateArgumentValue>>&, int) {
    return name == "operator=" ? op : nullptr;
  });
  auto x = Named("x"), y = Named("y");
  y->set_initialised(true);
  // Only y is marked as initialised beforehand. The target x becomes initialised through the
  // assignment, which the last check confirms.
  Add(function, std::make_shared<CAssignOperation>(MakeVarOperand(x, true, file, 3),
                                                   MakeVarOperand(y, false, file, 3)));
  // Assigning a variable to itself makes no code.
  Add(function, std::make_shared<CAssignOperation>(MakeVarOperand(y, true, file, 4),
                                                   MakeVarOperand(y, false, file, 4)));
  std::string text = Messages([&] { Lower(); });
  SetCallResolver(nullptr);
  EXPECT_EQ(text, "");
  InstrList code = Flat(function);
  ASSERT_EQ(Codes(code), (std::vector<uint32_t>{142}));
  EXPECT_EQ(code[0].operand, y->get_id());
  EXPECT_EQ(code[0].operand2, x->get_id());
  EXPECT_EQ(code[0].line, 3u);
  EXPECT_TRUE(x->is_initialised());
}

TEST_F(Codegen, AssignmentRefusesAPostFixTarget) {
  auto x = Named("x");
  x->set_initialised(true);
  // The variable inside is assignable on its own; it is the post-fix operand around it that makes
  // the target unacceptable.
  auto assign = std::make_shared<CAssignOperation>(
      MakePostFixOperand(MakeVarOperand(x, true, file, 5), 1, file, 5), MakeIntOperand(1, global, file, 5));
  std::string text = Messages([&] { EXPECT_FALSE(assign->generate(context, function, false, nullptr)); });
  EXPECT_NE(text.find("t.c(5):  error: left operand must be l-value"), std::string::npos) << text;
}

// The steps of && and || nest as "temp" > "expr" > "_1", "_2"; after the
// last step the value no step decided is stored, then the end is placed.
TEST_F(Codegen, AShortCircuitNestsOneStepScopePerOperand) {
  struct Case {
    // When no operand has decided the value, && is true and || is false, hence the stored 1 and 0.
    bool is_and;
    int64_t stored;
  } const cases[] = {{true, 1}, {false, 0}};
  for (const Case& c : cases) {
    auto x = Named("x"), y = Named("y"), r = Temp();
    // This builds the scopes without generating them, so the test looks at operations and not at
    // records.
    auto temp = build_short_circuit(c.is_and, {MakeVarOperand(x, false, file, 4),
                                               MakeVarOperand(y, false, file, 4)},
                                    r, function, file, 4);
    EXPECT_EQ(temp->get_name(), "temp");
    EXPECT_EQ(temp->get_parent(), function);
    std::vector<SUnit> outer = temp->get_units();
    ASSERT_EQ(outer.size(), 1u);
    ASSERT_EQ(outer[0].kind, kScopeUnit);
    auto expr = outer[0].scope;
    EXPECT_EQ(expr->get_name(), "expr");
    std::vector<SUnit> units = expr->get_units();
    // Two step scopes, then the store, then the end label. A step that decides the value jumps to
    // that label and so passes over the store.
    ASSERT_EQ(units.size(), 4u);
    const char* names[] = {"_1", "_2"};
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(units[k].kind, kScopeUnit);
      EXPECT_EQ(units[k].scope->get_name(), names[k]);
      EXPECT_EQ(units[k].scope->get_units().size(), 5u);
    }
    auto store = std::dynamic_pointer_cast<CAssignOperation>(units[2].operation);
    ASSERT_TRUE(store);
    bool is_constant = false;
    EXPECT_EQ(boost::get<int64_t>(store->GetRight()->get_const_value(&is_constant)), c.stored);
    auto end = std::dynamic_pointer_cast<CLabelOperation>(units[3].operation);
    ASSERT_TRUE(end);
    // Every step jumps to the label placed last.
    auto jump = std::dynamic_pointer_cast<CJumpOperation>(units[0].scope->get_units()[3].operation);
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->GetLabel(), end->GetLabel());
  }
}

// An operand that decides the value alone leaves the other one unevaluated
// (left) or evaluated for its effects only (right): the value is a constant.
TEST_F(Codegen, AConstantThatDecidesAndOrOrLeavesNoRunTimeTest) {
  auto x = Named("x");
  x->set_initialised(true);
  struct Case {
    bool is_and;
    bool constant_left;
    int64_t constant;
    bool value;
  } const cases[] = {
      {true, true, 0, false},    // 0 && j
      {false, true, 2, true},    // 2 || j
      {true, false, 0, false},   // x && 0
      {false, false, 1, true},   // x || 1
  };
  for (const Case& c : cases) {
    // Serves as a probe: a jump has no result until it is generated, so a null result proves that
    // the operand was left alone.
    auto jump = std::make_shared<CJumpOperation>(std::make_shared<CLabel>(), file, 3);
    OperandPtr constant = MakeIntOperand(c.constant, global, file, 3);
    OperandPtr other = c.constant_left ? MakeCodeOperand(jump, file, 3)
                                       : MakeVarOperand(x, false, file, 3);
    OperandPtr left = c.constant_left ? constant : other;
    OperandPtr right = c.constant_left ? other : constant;
    OperationPtr operation;
    if (c.is_and)
      operation = std::make_shared<CLogicalandOperation>(left, right);
    else
      operation = std::make_shared<CLogicalorOperation>(left, right);
    OperandPtr result;
    std::string text = Messages([&] { result = operation->generate(context, function, false, nullptr); });
    ASSERT_TRUE(result) << text;
    bool is_constant = false;
    // The result is normalised to 0 or 1: for 2 || j it is 1, not 2.
    EXPECT_EQ(boost::get<int64_t>(result->get_const_value(&is_constant)), c.value ? 1 : 0);
    EXPECT_TRUE(is_constant);
    EXPECT_EQ(jump->GetResult(), nullptr) << "the right operand was generated";
    OperandList operands = operation->get_operands();
    ASSERT_FALSE(operands.empty());
    EXPECT_EQ(operands.front(), left);
    EXPECT_EQ(operands.back(), result);
    // With the constant on the left, the list is the left operand and the result. With it on the
    // right, that operand was looked at too and stands between them.
    EXPECT_EQ(operands.size(), c.constant_left ? 2u : 3u);
  }
}

// c ? x : y: the test, the true label, x into the temporary, the jump to
// the end, the false label, y into the temporary, the end label.
TEST_F(Codegen, TheConditionalOperatorRunsOneBranchIntoATemporary) {
  auto test = std::make_shared<CFunction>(SourceRange(), "operatorif", global, nullptr, true, true);
  auto a = std::make_shared<CVar>(SourceRange(), "a", Type("char"));
  test->add_param(a, boost::none);
  OperandPtr tested = MakeTypedCodeOperand(nullptr, file, 77);
  // This test ends in both pseudo-jumps, the one for true and the one for false, so the ternary
  // has to supply both labels.
  tested->set_code({Rec(96, a->get_id()), Rec(8, 0, 0), Rec(7, 0, 0)});
  test->add_unit(SUnit{kOperandUnit, tested, nullptr, nullptr, nullptr});
  auto copy = std::make_shared<CFunction>(SourceRange(), "operator=", global, nullptr, true, true);
  auto to = std::make_shared<CVar>(SourceRange(), "to", Type("char"));
  auto from = std::make_shared<CVar>(SourceRange(), "from", Type("char"));
  copy->add_param(to, boost::none);
  copy->add_param(from, boost::none);
  SInstr movff = Rec(142, from->get_id());
  movff.operand2 = to->get_id();
  OperandPtr copied = MakeTypedCodeOperand(nullptr, file, 77);
  copied->set_code({movff});
  copy->add_unit(SUnit{kOperandUnit, copied, nullptr, nullptr, nullptr});
  SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string& name,
                      const std::vector<std::shared_ptr<IParam>>&,
                      const boost::optional<std::vector<TemplateArgumentValue>>&, int) {
    return name == "operatorif" ? test : name == "operator=" ? copy : nullptr;
  });
  auto c = Named("c"), x = Named("x"), y = Named("y");
  for (auto& variable : {c, x, y}) variable->set_initialised(true);
  auto ternary = std::make_shared<CTernaryOperation>(MakeVarOperand(c, false, file, 5),
                                                     MakeVarOperand(x, false, file, 5),
                                                     MakeVarOperand(y, false, file, 5));
  OperandPtr result;
  std::string text = Messages([&] { result = ternary->generate(context, function, false, nullptr); });
  SetCallResolver(nullptr);
  ASSERT_TRUE(result) << text;
  InstrPtrList pointers;
  // Lists the code of the operation itself, which was never added to the function as a unit.
  instr_ptr_list_maker::list_operation(pointers, ternary);
  InstrList code;
  for (SInstr* record : pointers) code.push_back(*record);
  ASSERT_EQ(Codes(code), (std::vector<uint32_t>{96, 199, 199, 272, 142, 199, 272, 142, 272}));
  EXPECT_EQ(code[1].operand, code[3].operand);  // jump_true to the true label
  EXPECT_EQ(code[2].operand, code[6].operand);  // jump_false to the false label
  EXPECT_EQ(code[5].operand, code[8].operand);  // the true branch jumps to the end
  EXPECT_EQ(code[4].operand, x->get_id());
  EXPECT_EQ(code[7].operand, y->get_id());
  auto holder = std::dynamic_pointer_cast<CVarOperand>(result);
  ASSERT_TRUE(holder);
  // Both branches have to write the same temporary, because the code after the end label reads it
  // without knowing which branch ran.
  EXPECT_EQ(code[4].operand2, holder->GetVar()->get_id());
  EXPECT_EQ(code[7].operand2, holder->GetVar()->get_id());
}

// A condition decided while compiling picks its branch's operand as the
// value; the other branch is never generated, and a conditional that
// leaves neither branch standing is an internal error that fails the
// ternary.
TEST_F(Codegen, AConstantConditionPicksOneBranchOperand) {
  auto x = Named("x");
  x->set_initialised(true);
  // The jump stands in for the branch that is not taken; it would have a result if that branch had
  // been generated.
  auto jump = std::make_shared<CJumpOperation>(std::make_shared<CLabel>(), file, 3);
  auto ternary = std::make_shared<CTernaryOperation>(MakeIntOperand(1, global, file, 3),
                                                     MakeVarOperand(x, false, file, 3),
                                                     MakeCodeOperand(jump, file, 3));
  OperandPtr result = ternary->generate(context, function, false, nullptr);
  ASSERT_TRUE(result);
  auto holder = std::dynamic_pointer_cast<CVarOperand>(result);
  ASSERT_TRUE(holder);
  // The value is the variable itself and not a temporary holding a copy of it.
  EXPECT_EQ(holder->GetVar(), x);
  EXPECT_EQ(jump->GetResult(), nullptr);

  // Replaces the registered generator with one that switches off both branches, a state the
  // ternary cannot accept. The registration holds for the whole process and the lambda refers to
  // this fixture, so the real generators have to be put back.
  SetOperationGenerator<CConditionalOperation>(
      [&](IOperation& operation, const IOperation::ContextPtr&, const IOperation::ScopePtr& scope,
          bool, const OperandPtr&) {
        auto& conditional = dynamic_cast<CConditionalOperation&>(operation);
        conditional.GetTrueBranch()->set_active(false);
        conditional.GetFalseBranch()->set_active(false);
        return MakeBoolOperand(true, scope, file, 4);
      });
  auto undecided = std::make_shared<CTernaryOperation>(MakeIntOperand(1, global, file, 4),
                                                       MakeVarOperand(x, false, file, 4),
                                                       MakeVarOperand(x, false, file, 4));
  std::string text = Messages([&] { result = undecided->generate(context, function, false, nullptr); });
  // Restores the real generator before the checks, so that a failed check cannot leave the
  // substitute in place for later tests.
  install_control_flow_generators();
  EXPECT_FALSE(result);
  EXPECT_NE(text.find("t.c(4):  internal error: ternary didn't evaluate to true or false"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
