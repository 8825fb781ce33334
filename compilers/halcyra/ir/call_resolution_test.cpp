#include "ir/call_resolution.h"

#include <gtest/gtest.h>

#include "driver/print_manager.h"
#include "ir/operands/operand_factory.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// An operand that generates without getting a type.
class CUntypedOperand final : public COperand {
 public:
  CUntypedOperand() : COperand(uint32_t(1), uint16_t(2)) {}
  int get_kind() const override { return kNumOperand; }
  bool generate(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&, bool,
                const DatatypePtr&) override {
    return true;
  }
};

struct Calls : ::testing::Test {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  uint32_t file = 0;
  void SetUp() override {
    reset_messages();
    global->add_file_name("c.c");
    file = global->find_file_id("c.c");
  }
  void TearDown() override {
    SetCallResolver(nullptr);
    reset_messages();
  }
  std::shared_ptr<CFunction> Function(const char* name, int parameters) {
    auto function = std::make_shared<CFunction>(SourceRange(), name, global, nullptr, false, false);
    for (int i = 0; i < parameters; ++i)
      function->add_param(std::make_shared<CVar>(SourceRange(), "p", global->find_type("int", false)),
                          boost::none);
    global->add_function(function);
    return function;
  }
  template <class Call>
  std::string Messages(Call call) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    call();
    flush_thread_messages();
    return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  }
};

TEST_F(Calls, ArgumentsAreDescribedAndTheCalleeChosen) {
  Function("f", 2);
  auto three = Function("f", 3);
  CFunctionSignature signature("f", {});
  std::vector<OperandPtr> arguments = {MakeIntOperand(1, global, file, 2),
                                       MakeIntOperand(300, global, file, 2),
                                       MakeIntOperand(3, global, file, 2)};
  EXPECT_EQ(ResolveCallTarget(signature, MakeDeclRecord(global, file, 2), nullptr, global, arguments),
            three);

  std::vector<std::string> seen;
  SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string& name,
                      const std::vector<std::shared_ptr<IParam>>& described,
                      const boost::optional<std::vector<TemplateArgumentValue>>& templates, int) {
    seen.push_back(name);
    for (const auto& parameter : described) seen.push_back(parameter->get_type()->get_name());
    EXPECT_FALSE(templates);
    return std::shared_ptr<CFunction>();
  });
  EXPECT_EQ(ResolveCallTarget(signature, MakeDeclRecord(global, file, 2), nullptr, global, arguments),
            nullptr);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], "f");
  EXPECT_EQ(seen[2], MakeIntOperand(300, global, file, 2)->get_type()->get_name());
}

TEST_F(Calls, AnArgumentWithoutTypeNamesItsIndexAndTheCallee) {
  Function("f", 3);
  CFunctionSignature signature("f", {});
  std::vector<OperandPtr> arguments = {MakeIntOperand(1, global, file, 2),
                                       std::make_shared<CUntypedOperand>(),
                                       MakeIntOperand(3, global, file, 2)};
  std::shared_ptr<CFunction> found;
  std::string text = Messages([&] {
    found = ResolveCallTarget(signature, MakeDeclRecord(global, file, 9), nullptr, global, arguments);
  });
  EXPECT_EQ(found, nullptr);
  EXPECT_NE(text.find("c.c(9):  internal error: failed to get type of call argument 1 in call to 'f'"),
            std::string::npos)
      << text;

  arguments[1] = MakeIdOperand("nothing", file, 4);
  text = Messages([&] {
    found = ResolveCallTarget(signature, MakeDeclRecord(global, file, 9), nullptr, global, arguments);
  });
  EXPECT_EQ(found, nullptr);
  EXPECT_NE(text.find("c.c(4):  error: unknown identifier 'nothing'"), std::string::npos) << text;
}

TEST_F(Calls, OperatorFunctionsBindTheVariablesPassed) {
  auto plus = Function("operator+", 2);
  auto enumeration = std::make_shared<CEnumType>(SourceRange(), global, "E",
                                                 global->find_type("unsigned char", false));
  global->add_type(enumeration);
  auto x = global->add_var(std::make_shared<CVar>(SourceRange(), "x", enumeration));
  std::vector<OperandPtr> operands = {MakeVarOperand(x, false, file, 3),
                                      MakeIntOperand(1, global, file, 3)};
  std::vector<std::pair<uint32_t, int32_t>> pairs = {{1, 1}};
  std::vector<std::string> types;
  SetCallResolver([&](const std::shared_ptr<CScope>& scope, const std::string& name,
                      const std::vector<std::shared_ptr<IParam>>& described,
                      const boost::optional<std::vector<TemplateArgumentValue>>&, int mode) {
    EXPECT_EQ(mode, 2);
    for (const auto& parameter : described) types.push_back(parameter->get_type()->get_name());
    return scope->find_functions(name, true).front();
  });
  EXPECT_EQ(FindOperatorFunction(&pairs, MakeDeclRecord(global, file, 3), nullptr, "operator+",
                                 global, operands, boost::none, 2),
            plus);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0], std::make_pair(x->get_id(), 0));
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0], "unsigned char");  // the enum's base type

  operands[1] = std::make_shared<CUntypedOperand>();
  std::string text = Messages([&] {
    EXPECT_EQ(FindOperatorFunction(&pairs, MakeDeclRecord(global, file, 5), nullptr, "operator+",
                                   global, operands, boost::none, 0),
              nullptr);
  });
  EXPECT_NE(text.find("c.c(5):  internal error: type in op1 not set"), std::string::npos) << text;
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
