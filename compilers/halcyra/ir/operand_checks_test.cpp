/*
 * Exercises the operand checks on hand-built operands in a small global scope whose one source
 * file is k.c. Most tests run a check inside Messages, which captures what it prints, and then
 * compare that text, the returned value and the shared error and warning counters. Those counters
 * and the settings are process-wide, so the fixture resets them around each test, and loops over
 * several variables reset the messages again before each one.
 */
#include "ir/operand_checks.h"

#include <gtest/gtest.h>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// SetUp and TearDown make the same resets, so a test that changes a setting, such as developer
// mode, leaves nothing behind for the next one. `file` is valid only after SetUp has registered
// k.c.
struct Checks : ::testing::Test {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  uint32_t file = 0;
  void SetUp() override {
    reset_settings(Pic18Variant());
    reset_messages();
    global->add_file_name("k.c");
    file = global->find_file_id("k.c");
  }
  void TearDown() override {
    reset_settings(Pic18Variant());
    reset_messages();
  }
  DatatypePtr Type(const char* name) { return global->find_type(name, false); }
  std::shared_ptr<CVar> Var(const char* name, const DatatypePtr& type) {
    return global->add_var(std::make_shared<CVar>(SourceRange(), name, type));
  }
  OperandPtr Read(const std::shared_ptr<CVar>& variable) {
    return MakeVarOperand(variable, false, file, 6);
  }
  // The messages the call printed.
  template <class Call>
  std::string Messages(Call call) {
    // Both streams are captured, so a test needn't know which one a message goes to. The flush
    // must come before the captures end, or text still held for the thread would be missing from
    // the result. The answer is the stdout text followed by the stderr text.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    call();
    flush_thread_messages();
    return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  }
};

TEST_F(Checks, UnresolvedOperandsStopTheLoweringAndOnlyIdentifiersSayWhy) {
  OperandPtr unknown = MakeIdOperand("x", file, 6);
  bool resolved = true;
  std::string text = Messages([&] { resolved = CheckIdentifierResolved(unknown, global); });
  EXPECT_FALSE(resolved);
  EXPECT_NE(text.find("k.c(6):  error: unknown identifier 'x'"), std::string::npos) << text;
  EXPECT_EQ(error_count.load(), 1u);

  // The sum is wrapped as a code operand without being given a result, so it stands for no value.
  // It has no name to quote, and the check is expected to fail with no text at all.
  auto sum = std::make_shared<CAddOperation>(MakeIntOperand(1, global, file, 6),
                                             MakeIntOperand(2, global, file, 6));
  OperandPtr no_result = MakeCodeOperand(sum, file, 6);
  text = Messages([&] { resolved = CheckIdentifierResolved(no_result, global); });
  EXPECT_FALSE(resolved);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(CheckIdentifierResolved(Read(Var("y", Type("int"))), global));
}

TEST_F(Checks, ConstTargetIsReportedAndNotAPointerStops) {
  // The const goes on a clone, so the int found by the later Type("int") calls stays writable; the
  // silent check of 'w' below depends on that.
  DatatypePtr constant = Type("int")->clone(global);
  constant->set_const(true);
  OperandPtr target = MakeVarOperand(Var("x", constant), true, file, 7);
  std::string text = Messages([&] { CheckWritableOperand(target, global); });
  EXPECT_NE(text.find("k.c(7):  error: const operand 'x' can't be used as l-value"),
            std::string::npos)
      << text;
  text = Messages([&] { CheckWritableOperand(Read(Var("w", Type("int"))), global); });
  EXPECT_EQ(text, "");

  OperandPtr loaded;
  // No context is passed, because an int operand is expected to be refused before a load would
  // need one.
  text = Messages([&] { loaded = CheckPointerOperand(nullptr, global, Read(Var("n", Type("int")))); });
  EXPECT_EQ(loaded, nullptr);
  EXPECT_NE(text.find("k.c(6):  error: operand is not a pointer"), std::string::npos) << text;
}

// Each case reads its variable twice and expects two warnings or none: a warning must not mark the
// variable as initialised, or the second read would be silent.
TEST_F(Checks, UninitialisedReadsOfPlainNamedVariablesWarnEachTime) {
  auto aggregate = make_type<CScope>(SourceRange(), "S", global, kStructContainer);
  global->add_type(aggregate);
  // Locals of a block inside a function: only they start without a value.
  auto block = make_type<CScope>(SourceRange(), "", global, kNoContainer);
  // Hides the fixture's Var, which adds to the global scope, where a variable never warns, as the
  // next test shows.
  auto Var = [&](const char* name, const DatatypePtr& type) {
    return block->add_var(std::make_shared<CVar>(SourceRange(), name, type));
  };
  auto volatile_var = Var("v", Type("int"));
  volatile_var->set_volatile(true);
  auto initialised = Var("i", Type("int"));
  initialised->set_initialised(true);
  auto system = std::make_shared<CFunction>(SourceRange(), "sys", global, nullptr, false, true);
  global->add_function(system);
  // `scope` is where the read happens, not where the variable lives. The pairs differ in one
  // point: the struct 's' is silent but the pointer 'p' to it warns, and 'y' and 'z' are both read
  // in a system function but differ in developer mode.
  struct Case {
    std::shared_ptr<CVar> variable;
    std::shared_ptr<CScope> scope;
    bool developer;
    bool warns;
  } cases[] = {
      {Var("x", Type("int")), global, false, true},
      {volatile_var, global, false, false},
      {Var("r", global->create_reference_type(Type("int"), false, true)), global, false, false},
      {Var("s", aggregate), global, false, false},
      {Var("p", global->create_pointer_type(aggregate, false, true)), global, false, true},
      {initialised, global, false, false},
      {Var("", Type("int")), global, false, false},
      {Var("y", Type("int")), system, false, false},
      {Var("z", Type("int")), system, true, true},
  };
  for (const Case& c : cases) {
    reset_messages();
    settings().developer = c.developer;
    OperandPtr read = Read(c.variable);
    std::string text = Messages([&] {
      WarnUninitialisedUse(read, c.scope);
      WarnUninitialisedUse(read, c.scope);
    });
    std::string name = c.variable->get_name();
    std::string line = "k.c(6):  warning: variable '" + name + "' may be used un-initialised";
    // Comparing for equality tests the silent cases too, and the counter below catches a warning
    // whose wording differs from `line`.
    EXPECT_EQ(text.find(line) != std::string::npos, c.warns) << name << ": " << text;
    EXPECT_EQ(warning_count.load(), c.warns ? 2u : 0u) << name;
    EXPECT_FALSE(c.variable->is_initialised() && c.warns);
  }
}

// Covers three ways to have static storage: declared at file level, static inside a block, and
// extern inside a block. All are read from the block, so the silence comes from the variable and
// not from the scope of the read.
TEST_F(Checks, VariablesOfStaticStorageStartAtZeroAndNeverWarn) {
  auto file_level = Var("g", Type("int"));
  auto block = make_type<CScope>(SourceRange(), "", global, kNoContainer);
  auto counter = block->add_var(std::make_shared<CVar>(SourceRange(), "n", Type("int")));
  counter->set_static(true);
  auto outside = block->add_var(std::make_shared<CVar>(SourceRange(), "e", Type("int")));
  outside->set_extern(true);
  for (const auto& variable : {file_level, counter, outside}) {
    reset_messages();
    std::string text = Messages([&] { WarnUninitialisedUse(Read(variable), block); });
    EXPECT_EQ(text.find("un-initialised"), std::string::npos) << variable->get_name() << text;
    EXPECT_EQ(warning_count.load(), 0u) << variable->get_name();
  }
}

TEST_F(Checks, MachineInstructionsAreTheRealCodes) {
  // The values sit on both sides of the range limits: 2 and 3, 255 and 256, 0xEFFF and 0xF000. In
  // {272, 197} the first record is a pseudo-operation and the second is not, so the scan has to go
  // past the first.
  struct Case {
    std::vector<uint32_t> codes;
    bool machine;
  } cases[] = {{{}, false},         {{272, 272}, false}, {{3}, true},   {{255}, true},
               {{0x2000}, true},    {{0xEFFF}, true},    {{256}, false}, {{0xF000}, false},
               {{0, 1, 2}, false},  {{272, 197}, true}};
  for (const Case& c : cases) {
    InstrList code;
    for (uint32_t value : c.codes) {
      SInstr record;
      record.code = value;
      code.push_back(record);
    }
    // An empty list has no first code to print, so 0 stands in for it in the failure text.
    EXPECT_EQ(HasMachineInstruction(code), c.machine) << (c.codes.empty() ? 0 : c.codes[0]);
  }
}

TEST_F(Checks, InitialisedParameterOfAnExpandedOperatorMarksTheArgument) {
  auto op = std::make_shared<CFunction>(SourceRange(), "operator+", global, nullptr, false, false);
  auto parameter = std::make_shared<CVar>(SourceRange(), "a", Type("int"));
  op->add_param(parameter, boost::none);
  auto argument = Var("x", Type("int"));
  SCloneMap clones;
  // Ties the parameter to the argument by id. The first call, made while the parameter is
  // uninitialised, must leave 'x' alone; this shows that the later change comes from the
  // parameter's flag and not from the mapping alone.
  clones.Set(parameter->get_id(), argument->get_id());
  PropagateInitialised(Read(argument), op, clones);
  EXPECT_FALSE(argument->is_initialised());
  parameter->set_initialised(true);
  PropagateInitialised(Read(argument), op, clones);
  EXPECT_TRUE(argument->is_initialised());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
