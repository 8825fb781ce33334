/*
 * Checks on single-threaded calls when the callee operand is kept, how arguments are indexed, what
 * a copy carries over and what a null callee throws.
 */
#include "ir/operations/call_operation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvix {
namespace halcyra {
namespace {

// An operand whose kind the test picks. The angle brackets in its print show whether dump printed
// the operand or just the callee's name.
class NamedOperand : public COperand {
 public:
  NamedOperand(const std::string& name, int kind) : COperand(name, 1, 1), kind_(kind) {}
  int get_kind() const override { return kind_; }
  std::string print(uint16_t indent) const override { return std::string(indent, ' ') + "<" + get_name() + ">"; }
  bool generate(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&, bool,
                const DatatypePtr&) override {
    return true;
  }

 private:
  int kind_;
};

TEST(CallOperation, KeepsOnlyACalleeThatIsNoIdentifier) {
  CCallOperation by_name(std::make_shared<NamedOperand>("f", kIdOperand), {}, 2, 20);
  EXPECT_EQ(by_name.get_name(), "call");
  EXPECT_EQ(by_name.GetCalleeName(), "f");
  EXPECT_EQ(by_name.GetCallee(), nullptr);
  // No function is bound here, so dump takes the name branch, which adds no indent.
  EXPECT_EQ(by_name.dump(2), "  call \nf\n");
  auto pointer = std::make_shared<NamedOperand>("p", kCodeOperand);
  CCallOperation through_pointer(pointer, {}, 2, 20);
  EXPECT_EQ(through_pointer.GetCallee(), pointer);
  EXPECT_EQ(through_pointer.dump(2), "  call \n  <p>\n");
  EXPECT_EQ(through_pointer.get_source_line(), 20u);
}

TEST(CallOperation, ArgumentsAndTheCopyWithoutThem) {
  auto call = std::make_shared<CCallOperation>(std::make_shared<NamedOperand>("f", kIdOperand),
                                               std::vector<TemplateArgument>{}, 1, 1);
  auto a = std::make_shared<NamedOperand>("a", kNumOperand);
  call->AddArgument(a);
  call->AddArgument(std::make_shared<NamedOperand>("b", kNumOperand));
  EXPECT_EQ(call->GetArgumentCount(), 2u);
  EXPECT_EQ(call->GetArgument(0), a);
  // Index 2 equals the count and is the first one past the end.
  EXPECT_EQ(call->GetArgument(2), nullptr);
  EXPECT_EQ(call->GetArgument(-1), nullptr);
  SCloneMap clones;
  auto copy = std::dynamic_pointer_cast<CCallOperation>(call->clone(clones, nullptr));
  ASSERT_NE(copy, nullptr);
  // The copy keeps the signature but has to be given its arguments anew.
  EXPECT_EQ(copy->GetArgumentCount(), 0u);
  EXPECT_EQ(copy->GetCalleeName(), "f");
  // A clone is an operation of its own, so it may not reuse the source's id.
  EXPECT_NE(copy->get_id(), call->get_id());
}

TEST(CallOperation, NeedsACallee) {
  std::string text;
  try {
    CCallOperation(nullptr, {}, 1, 1);
  } catch (const std::string& thrown) {
    // The constructor throws a std::string, not a std::exception. Were nothing thrown, text would
    // stay empty and the comparison below would fail.
    text = thrown;
  }
  EXPECT_EQ(text, "CCallOperation::CCallOperation operates on NULL callee");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
