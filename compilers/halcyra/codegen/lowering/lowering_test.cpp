// The two-operand and compound lowerings over hand-built operations, with
// operator functions that record how they were looked up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/lowering/operator_call.h"
#include "codegen/walk.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/call_resolution.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "symbols/function.h"
#include "symbols/template_context.h"
#include "symbols/datatype.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// One lookup as the symbols saw it: the name, the template arguments
// (type texts or constant values) and the strictness.
struct SLookupSeen {
  std::string name;
  std::vector<std::string> arguments;
  // Counts the call arguments, not the template arguments. A constant that travels as a template
  // argument is missing here, which is how the tests tell the two apart.
  size_t operands;
  int mode;
};

// Types are given by their text and integers in decimal, so a lookup can be compared as plain
// strings such as {"int", "5"}. A null type reads "?". A constant that is not an integer must be a
// double, or boost::get throws.
std::string ArgumentText(const TemplateArgumentValue& argument) {
  if (const DatatypePtr* type = boost::get<DatatypePtr>(&argument))
    return *type ? (*type)->get_text(0) : "?";
  const const_value& value = boost::get<const_value>(argument);
  if (const int64_t* number = boost::get<int64_t>(&value)) return std::to_string(*number);
  return std::to_string(boost::get<double>(value));
}

// Each test starts with fresh settings, messages, global scope and lookup log. A test sets found
// to choose which operator functions exist, generates an operation, then reads lookups to see what
// was asked for. With found empty, no lookup succeeds.
struct Lowering : ::testing::Test {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  std::shared_ptr<CFunction> function =
      std::make_shared<CFunction>(SourceRange(), "f", global, nullptr, false, false);
  std::shared_ptr<IContext> context = std::make_shared<IContext>();
  std::vector<SLookupSeen> lookups;
  std::vector<std::string> found;  // the names the resolver answers
  std::shared_ptr<CFunction> operator_function;
  uint32_t file = 0;

  void SetUp() override {
    reset_settings(Pic18Variant());
    reset_messages();
    install_generators();
    // The name has to be registered before its id can be found. Operands carry that id, which is
    // why messages can be matched as "t.c(4)".
    global->add_file_name("t.c");
    file = global->find_file_id("t.c");
    // An operator function of three parameters whose body moves the
    // second into the first.
    operator_function =
        std::make_shared<CFunction>(SourceRange(), "operator", global, nullptr, true, true);
    std::vector<uint32_t> ids;
    for (const char* name : {"r", "a", "b"}) {
      auto parameter = std::make_shared<CVar>(SourceRange(), name, Type("unsigned char"));
      operator_function->add_param(parameter, boost::none);
      ids.push_back(parameter->get_id());
    }
    SInstr move;
    // This code is what the tests look for in a result. As the body is a single instruction, a
    // result with one instruction of this code shows that the body was expanded exactly once.
    move.code = 142;
    move.kind = kModeVariable;
    // The ids index the parameters in the order r, a, b: the source is a and the destination is r,
    // the parameter that stands for the result.
    move.operand = ids[1];
    move.operand2 = ids[0];
    OperandPtr body = MakeTypedCodeOperand(nullptr, 0, 1);
    body->set_code({move});
    operator_function->add_unit(SUnit{kOperandUnit, body, nullptr, nullptr, nullptr});
    // The resolver captures the fixture, so a test can change found at any time and the next
    // lookup sees it.
    SetCallResolver([this](const std::shared_ptr<CScope>&, const std::string& name,
                           const std::vector<std::shared_ptr<IParam>>& arguments,
                           const boost::optional<std::vector<TemplateArgumentValue>>& types,
                           int mode) {
      SLookupSeen seen{name, {}, arguments.size(), mode};
      if (types)
        for (const TemplateArgumentValue& argument : *types)
          seen.arguments.push_back(ArgumentText(argument));
      // Recorded before it is answered, so failed lookups count too. Tests that expect two lookups
      // rely on this.
      lookups.push_back(seen);
      // "name" answers every lookup of the name, "name/n" those with n
      // template arguments.
      for (const std::string& answered : found)
        if (answered == name || answered == name + "/" + std::to_string(seen.arguments.size()))
          return operator_function;
      return std::shared_ptr<CFunction>();
    });
  }
  void TearDown() override {
    // The resolver is held outside the fixture and points into it, so it must be removed before
    // the fixture is destroyed. The settings are reset as well, because a test may have turned on
    // developer.
    SetCallResolver(nullptr);
    reset_settings(Pic18Variant());
    reset_messages();
  }
  DatatypePtr Type(const char* name) { return global->find_type(name, false); }
  DatatypePtr PointerTo(const char* name) {
    return global->create_pointer_type(Type(name), false, true);
  }
  std::shared_ptr<CVar> Var(const char* name, const DatatypePtr& type) {
    auto variable = function->add_var(std::make_shared<CVar>(SourceRange(), name, type));
    // Marked as initialised so that reading the variable gives no warning; several tests require
    // that no message at all is printed.
    variable->set_initialised(true);
    return variable;
  }
  OperandPtr Use(const std::shared_ptr<CVar>& variable, uint16_t line = 1) {
    return MakeVarOperand(variable, false, file, line);
  }
  OperandPtr Number(int64_t value, uint16_t line = 1) {
    return MakeIntOperand(value, global, file, line);
  }
  // Returns what the call printed, standard output first and then standard error. Calls must not
  // be nested, since googletest allows only one capture of each stream at a time.
  template <class Call>
  std::string Messages(Call call) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    call();
    // Pending messages have to be flushed while the capture is still active, or they would be
    // missing from the returned text.
    flush_thread_messages();
    return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  }
  // Generates in the function's scope as a value that is read, with no expected type.
  OperandPtr Generate(const OperationPtr& operation) {
    return operation->generate(context, function, false, nullptr);
  }
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The template arguments are the types of result, left and right, in that order. A constant takes
// the place of its type and is no longer passed in the call, so x + 5 has two call arguments where
// x + y has three.
TEST_F(Lowering, TheOperandsDecideTheTemplateArgumentsAndTheArguments) {
  auto x = Var("x", Type("int")), y = Var("y", Type("int")), c = Var("c", Type("char"));
  found = {"operator+/3"};
  struct Case {
    OperationPtr operation;
    std::vector<std::string> arguments;  // of the lookup that found the function
    size_t operands;
    int mode;
    size_t lookups;
  } const cases[] = {
      // Equal types: two template arguments first, then the right type too.
      {std::make_shared<CAddOperation>(Use(x), Use(y)), {"int", "int", "int"}, 3, 0, 2},
      {std::make_shared<CAddOperation>(Use(x), Use(c)), {"int", "int", "char"}, 3, 1, 1},
      {std::make_shared<CAddOperation>(Use(x), Number(5)), {"int", "int", "5"}, 2, 0, 1},
      {std::make_shared<CAddOperation>(Number(5), Use(x)), {"int", "5", "int"}, 2, 0, 1},
  };
  for (const Case& c : cases) {
    // The log has to be emptied for each case, as the number of lookups is part of what is
    // checked.
    lookups.clear();
    OperandPtr result;
    EXPECT_EQ(Messages([&] { result = Generate(c.operation); }), "");
    ASSERT_TRUE(result);
    ASSERT_EQ(lookups.size(), c.lookups);
    EXPECT_EQ(lookups.back().arguments, c.arguments);
    EXPECT_EQ(lookups.back().operands, c.operands);
    EXPECT_EQ(lookups.back().mode, c.mode);
    // The value is a new temporary holding the expanded body.
    EXPECT_EQ(result->get_kind(), kVarOperand);
    ASSERT_EQ(result->get_code().size(), 1u);
    EXPECT_EQ(result->get_code()[0].code, 142u);
    // The result is also the last entry of the operand list, so the code that computes it comes
    // after that of the operands.
    EXPECT_EQ(c.operation->get_operands().back(), result);
  }
}

// Nothing is put in found, so each lookup fails. The usual message names only the operator; with
// developer set, the template arguments that were tried are listed too.
TEST_F(Lowering, AMissingOperatorFunctionIsNamedUnderDev) {
  auto x = Var("x", Type("int")), y = Var("y", Type("int"));
  std::string text =
      Messages([&] { EXPECT_FALSE(Generate(std::make_shared<CAddOperation>(Use(x), Use(y)))); });
  EXPECT_TRUE(Contains(text, "failed to generate code for operator+")) << text;
  settings().developer = true;
  text = Messages([&] { EXPECT_FALSE(Generate(std::make_shared<CAddOperation>(Use(x), Use(y)))); });
  EXPECT_TRUE(Contains(text, "could not find function 'operator+(int, int, int)'")) << text;
}

// Two ways to finish without an operator function. 2 == 3 folds to the constant 0, and x * 1
// yields x itself. The empty log at the end covers both.
TEST_F(Lowering, ConstantsFoldAndNeutralOperandsStandForTheOperation) {
  auto x = Var("x", Type("int"));
  auto fold = std::make_shared<CEquOperation>(Number(2), Number(3));
  OperandPtr result = Generate(fold);
  ASSERT_TRUE(result);
  bool is_constant = false;
  EXPECT_EQ(boost::get<int64_t>(result->get_const_value(&is_constant)), 0);
  EXPECT_TRUE(is_constant);
  EXPECT_EQ(fold->get_operands().size(), 3u);

  OperandPtr one = Number(1);
  auto times = std::make_shared<CMulOperation>(Use(x), one);
  result = Generate(times);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->get_value_operand()->get_kind(), kVarOperand);
  // The neutral 1 stays in the operand list, in second place, although it adds nothing to the
  // value.
  EXPECT_EQ(times->get_operands().size(), 2u);
  EXPECT_EQ(times->get_operands()[1], one);
  EXPECT_TRUE(lookups.empty());
}

// The same operation object is generated twice. The first failure must not be remembered as a
// finished result, or the second request would return without a message.
TEST_F(Lowering, DivisionByZeroIsReportedAtEveryRequest) {
  auto x = Var("x", Type("int"));
  auto quotient = std::make_shared<CDivOperation>(Use(x, 4), Number(0, 4));
  for (int request = 0; request < 2; ++request) {
    std::string text = Messages([&] { EXPECT_FALSE(Generate(quotient)); });
    EXPECT_TRUE(Contains(text, "t.c(4)")) << text;
    EXPECT_TRUE(Contains(text, "division by zero")) << text;
  }
}

// Names without a count are put in found, so each first lookup is answered and the log shows
// exactly one entry per operator function used.
TEST_F(Lowering, PointerArithmeticCountsElements) {
  auto p = Var("p", PointerTo("int"));
  auto i = Var("i", Type("unsigned char"));
  found = {"operator+", "operator*", "operator-", "operator/"};
  // p + 3 adds 6 to p as an address; the result is a pointer again.
  OperandPtr pointer = Use(p);
  auto sum = std::make_shared<CAddOperation>(pointer, Number(3));
  OperandPtr result = Generate(sum);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->get_type()->is_pointer());
  // Inside the addition p is treated as an unsigned short address. The operand must have its
  // pointer type back afterwards, since other code may still use it.
  EXPECT_TRUE(pointer->get_type()->is_pointer());
  ASSERT_EQ(lookups.size(), 1u);
  EXPECT_EQ(lookups[0].arguments[1], "unsigned short");
  // An int takes two bytes, so the constant 3 is scaled to 6 during lowering. No operator* is
  // needed, unlike for the variable index below.
  EXPECT_EQ(lookups[0].arguments[2], "6");
  EXPECT_EQ(sum->get_operands().size(), 1u);

  // p + i multiplies i by the element size first.
  lookups.clear();
  ASSERT_TRUE(Generate(std::make_shared<CAddOperation>(Use(p), Use(i))));
  ASSERT_EQ(lookups.size(), 2u);
  // The order shows the path: i is multiplied by 2, then the product is added to p.
  EXPECT_EQ(lookups[0].name, "operator*");
  EXPECT_EQ(lookups[0].arguments.back(), "2");
  EXPECT_EQ(lookups[1].name, "operator+");

  // Two pointers: the difference in elements, typed int.
  lookups.clear();
  auto q = Var("q", PointerTo("int"));
  result = Generate(std::make_shared<CSubOperation>(Use(p), Use(q)));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->get_type()->get_text(0), "int");
  ASSERT_EQ(lookups.size(), 2u);
  EXPECT_EQ(lookups[0].name, "operator-");
  // The byte difference is divided by the element size of 2, so two pointers 6 bytes apart give 3.
  EXPECT_EQ(lookups[1].name, "operator/");
  EXPECT_EQ(lookups[1].arguments.back(), "2");

  // Comparisons do not scale.
  lookups.clear();
  found = {"operator=="};
  ASSERT_TRUE(Generate(std::make_shared<CEquOperation>(Use(p), Use(q))));
  ASSERT_EQ(lookups.size(), 1u);
  EXPECT_EQ(lookups[0].name, "operator==");
}

// The template arguments are those of target and right side only, as there is no separate result.
// The value is the target variable itself with the expanded code on it, not a temporary.
TEST_F(Lowering, CompoundAssignmentsWriteTheirTarget) {
  auto x = Var("x", Type("int")), y = Var("y", Type("int"));
  found = {"operator+=/2"};
  struct Case {
    OperandPtr right;
    std::vector<std::string> arguments;
    size_t operands;
    size_t lookups;
  } const cases[] = {
      {Use(y), {"int", "int"}, 2, 2},
      {Number(5), {"int", "5"}, 1, 1},
  };
  for (const Case& c : cases) {
    lookups.clear();
    // Targets are made with true where Use passes false, so MakeVarOperand is called directly
    // here.
    auto compound = std::make_shared<CAssignAddOperation>(MakeVarOperand(x, true, file, 1), c.right);
    OperandPtr result;
    EXPECT_EQ(Messages([&] { result = Generate(compound); }), "");
    ASSERT_TRUE(result);
    ASSERT_EQ(lookups.size(), c.lookups);
    EXPECT_EQ(lookups.back().arguments, c.arguments);
    EXPECT_EQ(lookups.back().operands, c.operands);
    auto target = std::dynamic_pointer_cast<CVarOperand>(result);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetVar(), x);
    EXPECT_EQ(result->get_code().size(), 1u);
  }

  // x += 0 is x itself.
  lookups.clear();
  OperandPtr zero = Number(0);
  auto neutral = std::make_shared<CAssignAddOperation>(MakeVarOperand(x, true, file, 1), zero);
  ASSERT_TRUE(Generate(neutral));
  EXPECT_TRUE(lookups.empty());
  ASSERT_EQ(neutral->get_operands().size(), 2u);
  // The right operand is listed before the target, the reverse of how the operation is written.
  EXPECT_EQ(neutral->get_operands()[0], zero);
}

// The three cases fail at different depths: the enum mismatch is reported and lowering goes on,
// the postfix operand is refused before it is generated, and the indirect target fails because the
// global scope has no fsr.
TEST_F(Lowering, CompoundAssignmentMessages) {
  auto enumeration = make_type<CEnumType>(SourceRange(), global, "E", Type("unsigned char"));
  auto e = Var("e", enumeration);
  auto x = Var("x", Type("int"));
  found = {"operator+="};
  std::string text = Messages([&] {
    Generate(std::make_shared<CAssignAddOperation>(MakeVarOperand(e, true, file, 2), Number(1, 2)));
  });
  // The constant 1 has the type unsigned char, which is also the base type of E. That is still a
  // mismatch, because only the same enum is accepted.
  EXPECT_TRUE(Contains(text, "can't convert 'unsigned char' into 'E'")) << text;

  text = Messages([&] {
    EXPECT_FALSE(Generate(std::make_shared<CAssignAddOperation>(
        MakePostFixOperand(MakeVarOperand(x, true, file, 3), 1, file, 3), Number(1, 3))));
  });
  EXPECT_TRUE(Contains(text, "left operand must be l-value")) << text;

  text = Messages([&] {
    EXPECT_FALSE(Generate(std::make_shared<CAssignAddOperation>(
        MakeIndirectOperand(PointerTo("int"), true, file, 5), Number(1, 5))));
  });
  EXPECT_TRUE(Contains(text, "missing system variable 'fsr'")) << text;
}

// An int is stepped by operator++, looked up by its type alone. A pointer has to move by a whole
// element, so its step becomes += 2 or -= 2 for int, with the size as a constant template
// argument.
TEST_F(Lowering, IncrementsFindTheirFunctionByTheOperandType) {
  auto x = Var("x", Type("int"));
  auto p = Var("p", PointerTo("int"));
  found = {"operator++", "operator+=", "operator-="};
  struct Case {
    OperationPtr operation;
    std::string name;
    std::vector<std::string> arguments;
    int mode;
  } const cases[] = {
      {std::make_shared<CIncOperation>(MakeVarOperand(x, true, file, 1)), "operator++", {"int"}, 1},
      {std::make_shared<CIncOperation>(MakeVarOperand(p, true, file, 1)), "operator+=",
       {PointerTo("int")->get_text(0), "2"}, 0},
      {std::make_shared<CDecOperation>(MakeVarOperand(p, true, file, 1)), "operator-=",
       {PointerTo("int")->get_text(0), "2"}, 0},
  };
  for (const Case& c : cases) {
    lookups.clear();
    OperandPtr result;
    EXPECT_EQ(Messages([&] { result = Generate(c.operation); }), "");
    ASSERT_TRUE(result);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].name, c.name);
    EXPECT_EQ(lookups[0].arguments, c.arguments);
    EXPECT_EQ(lookups[0].mode, c.mode);
    // The value is the operand itself; the list holds it and the update.
    EXPECT_EQ(result->get_kind(), kVarOperand);
    // Unlike a binary operation, the step returns the operand and not the update, so the second
    // list entry is the place to look for the expanded code.
    ASSERT_EQ(c.operation->get_operands().size(), 2u);
    EXPECT_EQ(c.operation->get_operands()[1]->get_code().size(), 1u);
  }

  // A separate type with the text "int" that differs from the one Type finds, so that k is a
  // constant while x above can be written.
  auto constant_int = std::make_shared<CPlainType>(SourceRange(), global, "int", true, false,
                                                   false, 16, true);
  auto k = Var("k", constant_int);
  std::string text = Messages(
      [&] { Generate(std::make_shared<CIncOperation>(MakeVarOperand(k, true, file, 6))); });
  EXPECT_TRUE(Contains(text, "const operand")) << text;
  EXPECT_TRUE(Contains(text, "can't be used as l-value")) << text;
}

// Each expected value is held as int64_t or double, and comparing variants also compares which of
// them is held. A cast of 3 to float must therefore give 3.0 and not the integer 3.
TEST_F(Lowering, ConstantCastsConvertTheValue) {
  struct Case {
    OperandPtr value;
    const char* type;
    const_value expected;
  } const cases[] = {
      {Number(300), "char", int64_t(44)},
      {Number(0xFF), "signed char", int64_t(-1)},
      {Number(-1), "unsigned int", int64_t(0xFFFF)},
      {MakeFloatOperand(2.5, global, file, 1), "int", int64_t(2)},
      {MakeFloatOperand(-2.5, global, file, 1), "int", int64_t(-2)},
      {Number(3), "float", 3.0},
      {Number(2), "bool", int64_t(1)},
  };
  for (const Case& c : cases) {
    auto cast = std::make_shared<CCastOperation>(c.value, Type(c.type));
    OperandPtr result = Generate(cast);
    ASSERT_TRUE(result) << c.type;
    bool is_constant = false;
    EXPECT_EQ(result->get_const_value(&is_constant), c.expected) << c.type;
    EXPECT_TRUE(is_constant);
    // Compares the pointers, so the result must carry the very type object the scope returns, not
    // an equal copy.
    EXPECT_EQ(result->get_type(), Type(c.type));
  }
}

TEST_F(Lowering, SizeofOfConstantsAndVariables) {
  auto x = Var("x", Type("long"));
  struct Case {
    OperandPtr operand;
    int32_t bits;
    int64_t expected;
  } const cases[] = {
      {Number(0), 0, 1},  // the size of the constant's type, not its truth
      {Number(0x1234), 0, 2},
      {Use(x), 0, 4},
      {Use(x), 1, 32},
  };
  for (const Case& c : cases) {
    OperandPtr result = Generate(std::make_shared<CSizeofOperation>(c.operand, c.bits));
    ASSERT_TRUE(result);
    bool is_constant = false;
    EXPECT_EQ(boost::get<int64_t>(result->get_const_value(&is_constant)), c.expected);
  }
}

// Covers access through pointers and then array elements. The first parts fail or stop at the
// lookup because no fsr exists in this scope, which is enough to see the message or the arguments.
TEST_F(Lowering, PointerAccessesAndElements) {
  auto i = Var("i", Type("int"));
  std::string text = Messages([&] {
    EXPECT_FALSE(Generate(std::make_shared<CDerefOperation>(Use(i, 7))));
  });
  EXPECT_TRUE(Contains(text, "can't apply 'de-reference' operation to non pointer i")) << text;

  // A floating constant is stored as its single-precision bits.
  found = {"operator*"};
  auto fp = Var("fp", PointerTo("float"));
  // 1.0 is 0x3F800000 in single precision, or 1065353216. For -2.0 the pattern 0xC0000000 has its
  // top bit set and is read as a signed 32-bit number, hence the negative value.
  for (const auto& c : {std::make_pair(1.0, int64_t(1065353216)),
                        std::make_pair(-2.0, int64_t(-1073741824))}) {
    lookups.clear();
    auto store = std::make_shared<CDerefToOperation>(
        MakeIndirectOperand(PointerTo("float"), true, file, 8),
        MakeFloatOperand(c.first, global, file, 8));
    text = Messages([&] { Generate(store); });
    ASSERT_FALSE(lookups.empty()) << text;
    EXPECT_EQ(lookups.back().arguments.back(), std::to_string(c.second)) << text;
  }
  (void)fp;

  // A pointer variable is pointed at by fsr first.
  auto ip = Var("ip", PointerTo("int"));
  text = Messages([&] {
    EXPECT_FALSE(Generate(std::make_shared<CDerefToOperation>(Use(ip, 9), Number(1, 9))));
  });
  EXPECT_TRUE(Contains(text, "missing system variable 'fsr'")) << text;

  // Elements of constant indexes are the array at their offset (in bits:
  // 24 and 96), with no code.
  auto a = Var("a", Type("char"));
  a->add_dimension(10);
  auto m = Var("m", Type("int"));
  m->add_dimension(3);
  m->add_dimension(4);
  struct Case {
    std::shared_ptr<CVar> array;
    std::vector<int64_t> indexes;
    unsigned access;
  } const cases[] = {{a, {3}, 24}, {m, {1, 2}, 96}};
  // a[3] lies 3 * 8 = 24 bits in. m[1][2] is element 1 * 4 + 2 = 6 of 16 bits each, giving 96; the
  // dimension added first is the outer one. get_offset counts bytes, so it is multiplied by 8.
  for (const Case& c : cases) {
    std::vector<OperandPtr> indexes;
    for (int64_t index : c.indexes) indexes.push_back(Number(index));
    auto element = std::make_shared<CIndexOperation>(Use(c.array), indexes);
    OperandPtr result = Generate(element);
    ASSERT_TRUE(result);
    auto variable = std::dynamic_pointer_cast<CVarOperand>(result);
    ASSERT_TRUE(variable);
    EXPECT_EQ(variable->GetVar(), c.array);
    EXPECT_EQ(result->get_offset() * 8u, c.access);
    EXPECT_TRUE(result->get_code().empty());
  }
}

// Members are packed without padding: a is byte 0, b is bytes 1 and 2, and x and f share byte 3.
// In the union both members start at 0. A width of 0 marks a member that is not a bit field.
TEST_F(Lowering, MembersOfVariablesAreViewsAtTheirOffset) {
  // struct S { unsigned char a; int b; unsigned char x : 5; unsigned char f : 3; }
  // union U { long l; unsigned char c; }
  auto s_type = make_type<CScope>(SourceRange(), "S", global, kStructContainer);
  s_type->add_member(std::make_shared<CVar>(SourceRange(), "a", Type("unsigned char")));
  s_type->add_member(std::make_shared<CVar>(SourceRange(), "b", Type("int")));
  s_type->add_member(create_sized_var(SourceRange(), "x", Type("unsigned char"), 5));
  s_type->add_member(create_sized_var(SourceRange(), "f", Type("unsigned char"), 3));
  s_type->set_has_body();
  auto u_type = make_type<CScope>(SourceRange(), "U", global, kUnionContainer);
  u_type->add_member(std::make_shared<CVar>(SourceRange(), "l", Type("long")));
  u_type->add_member(std::make_shared<CVar>(SourceRange(), "c", Type("unsigned char")));
  u_type->set_has_body();
  auto s = Var("s", s_type);
  auto u = Var("u", u_type);
  struct Case {
    std::shared_ptr<CVar> object;
    const char* member;
    const char* type;
    uint16_t byte, width, position;
  } const cases[] = {
      {s, "a", "unsigned char", 0, 0, 0},
      {s, "b", "int", 1, 0, 0},
      {s, "f", "unsigned char", 3, 3, 5},  // bit 29: byte 3, bit 5
      {u, "c", "unsigned char", 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto access = std::make_shared<CMemberOperation>(Use(c.object), c.member, file, 3, 0);
    OperandPtr result = Generate(access);
    ASSERT_TRUE(result) << c.member;
    auto view = std::dynamic_pointer_cast<CVarOperand>(result);
    ASSERT_TRUE(view) << c.member;
    // The view is over the whole object's variable, with only type and offset changed, so reaching
    // a member costs no code.
    EXPECT_EQ(view->GetVar(), c.object) << c.member;
    EXPECT_EQ(result->get_type()->get_text(0), c.type) << c.member;
    EXPECT_EQ(result->get_offset(), c.byte) << c.member;
    EXPECT_EQ(result->get_bitfield_width(), c.width) << c.member;
    EXPECT_EQ(result->get_bitfield_offset(), c.position) << c.member;
    EXPECT_TRUE(result->get_code().empty()) << c.member;
  }

  auto i = Var("i", Type("int"));
  struct Wrong {
    std::shared_ptr<CVar> object;
    const char* member;
    int kind;
    const char* message;
  } const wrongs[] = {
      {s, "zz", 0, "zz is not a member of S"},
      {i, "a", 0, "int is not a container"},
      {i, "a", 1, "int invalid pointer level"},
  };
  for (const Wrong& w : wrongs) {
    auto access = std::make_shared<CMemberOperation>(Use(w.object), w.member, file, 4, w.kind);
    std::string text = Messages([&] { EXPECT_FALSE(Generate(access)); });
    EXPECT_TRUE(Contains(text, w.message)) << text;
  }

  // (*p).b: fsr already points at the object and moves on by b's offset
  // over its whole width.
  DatatypePtr to_s = global->create_pointer_type(s_type, false, true);
  // A new operation is built for each request, so the attempt without fsr leaves nothing behind
  // for the one made after it is added.
  auto through = [&] {
    return std::make_shared<CMemberOperation>(MakeIndirectOperand(to_s, false, file, 5), "b",
                                              file, 5, 0);
  };
  std::string text = Messages([&] { EXPECT_FALSE(Generate(through())); });
  EXPECT_TRUE(Contains(text, "missing system variable 'fsr'")) << text;
  global->add_var(std::make_shared<CVar>(SourceRange(), "fsr", Type("unsigned short")));
  found = {"operator+="};
  lookups.clear();
  OperandPtr member;
  text = Messages([&] { member = Generate(through()); });
  ASSERT_TRUE(member) << text;
  EXPECT_TRUE(member->is_indirect());
  // The member stays indirect, and its type becomes a pointer to int, the type of b.
  EXPECT_TRUE(member->get_type()->get_pointee_type()->is_equal(*Type("int")));
  ASSERT_FALSE(lookups.empty()) << text;
  EXPECT_EQ(lookups.back().name, "operator+=");
  // b follows the one-byte member a, so the address moves on by 1.
  EXPECT_EQ(lookups.back().arguments.back(), "1");
}

// With a variable index the element's place is known only at run time, so it has to be reached
// through fsr. Both an array and a pointer fail without that variable; once it exists, the array
// form is generated in full.
TEST_F(Lowering, VariableIndexesReachTheElementThroughOperatorIndex) {
  auto m = Var("m", Type("int"));
  m->add_dimension(3);
  m->add_dimension(4);
  auto i = Var("i", Type("unsigned char"));
  auto index = [&] {
    return std::make_shared<CIndexOperation>(Use(m), std::vector<OperandPtr>{Use(i), Number(2)});
  };
  found = {"operator*", "operator+", "operator[]"};
  std::string text = Messages([&] { EXPECT_FALSE(Generate(index())); });
  EXPECT_TRUE(Contains(text, "missing system variable 'fsr'")) << text;
  auto p = Var("p", PointerTo("int"));
  text = Messages([&] {
    EXPECT_FALSE(
        Generate(std::make_shared<CIndexOperation>(Use(p), std::vector<OperandPtr>{Use(i)})));
  });
  EXPECT_TRUE(Contains(text, "missing system variable 'fsr'")) << text;

  global->add_var(std::make_shared<CVar>(SourceRange(), "fsr", Type("unsigned short")));
  lookups.clear();
  text = Messages([&] { EXPECT_TRUE(Generate(index())); });
  // The element type and the byte offset's type; the array and the offset.
  const SLookupSeen* element = nullptr;
  // Scaling the index causes other lookups, so the one of interest is searched for by name and the
  // last match wins. The pointer leads into the vector and stays valid only while no further
  // lookup is recorded.
  for (const SLookupSeen& seen : lookups)
    if (seen.name == "operator[]") element = &seen;
  ASSERT_TRUE(element) << text;
  EXPECT_EQ(element->arguments, (std::vector<std::string>{"int", "unsigned char"}));
  EXPECT_EQ(element->operands, 2u);
  EXPECT_EQ(element->mode, 1);
}

// x exists only in the qualifier N and y only in the function, yet both resolve, which shows the
// second step of the search. z is in neither and is reported as unknown.
TEST_F(Lowering, AQualifiedNameIsLookedUpInItsQualifierThenInReach) {
  auto qualifier = make_type<CScope>(SourceRange(), "N", global, kStructContainer);
  auto inside = qualifier->add_var(std::make_shared<CVar>(SourceRange(), "x", Type("int")));
  auto outside = Var("y", Type("int"));
  for (const auto& c : {std::make_pair("x", inside), std::make_pair("y", outside)}) {
    auto qualified =
        std::make_shared<CNamespaceOperation>(MakeIdOperand(c.first, file, 2), qualifier, file, 2);
    OperandPtr result;
    std::string text = Messages([&] { result = Generate(qualified); });
    auto variable = std::dynamic_pointer_cast<CVarOperand>(result);
    ASSERT_TRUE(variable) << c.first << ": " << text;
    EXPECT_EQ(variable->GetVar(), c.second);
  }
  auto missing =
      std::make_shared<CNamespaceOperation>(MakeIdOperand("z", file, 2), qualifier, file, 2);
  std::string text = Messages([&] { EXPECT_FALSE(Generate(missing)); });
  EXPECT_TRUE(Contains(text, "unknown identifier 'z'")) << text;
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
