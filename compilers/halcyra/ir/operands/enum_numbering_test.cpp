/*
 * Checks how an enum gives numbers to its elements: an element without an initialiser takes the
 * value of the one before it plus one, whatever order the values are asked in. MakeEnum builds the
 * enum and ValueText asks for one value as text. The later tests cover doubles, predecessors that
 * give no number, the release of an enum after a failed initialiser, and identifiers that name
 * elements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/walk.h"
#include "driver/print_manager.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "symbols/enum_element.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

// An empty initial value means the element is written without an initialiser and has to be
// numbered by the enum.
struct Element {
  const char* name;
  boost::optional<const_value> initial;
};

// The enum is added to the scope after its elements, which lets a test find them by identifier
// through that scope.
std::shared_ptr<CEnumType> MakeEnum(const std::shared_ptr<CGlobal_Scope>& global,
                                    const std::vector<Element>& elements) {
  auto enumeration = make_type<CEnumType>(kNowhere, global, "E",
                                          global->find_type("signed int", false));
  for (const Element& element : elements) {
    OperandPtr initialiser;
    if (element.initial) initialiser = MakeValueOperand(*element.initial, global, 1, 3);
    enumeration->add_element(element.name, initialiser, 1, 3);
  }
  global->add_type(enumeration);
  return enumeration;
}

// The answer "null" stands both for a name the enum does not have and for an element whose value
// could not be worked out. Doubles go through std::to_string, so 2.5 reads "2.500000" and expected
// values must be formatted the same way.
std::string ValueText(const std::shared_ptr<CEnumType>& enumeration,
                      const std::shared_ptr<CScope>& scope, const char* name) {
  boost::optional<const_value> value;
  if (!enumeration->get_element_value(nullptr, scope, name, &value) || !value) return "null";
  if (const int64_t* integer = boost::get<int64_t>(&*value)) return std::to_string(*integer);
  return std::to_string(boost::get<double>(*value));
}

TEST(EnumNumbering, ElementsAreNumberedInAnyOrder) {
  auto global = make_global_scope(kNowhere);
  auto plain = MakeEnum(global, {{"A", boost::none}, {"B", boost::none}, {"C", boost::none}});
  EXPECT_EQ(ValueText(plain, global, "C"), "2");
  EXPECT_EQ(ValueText(plain, global, "A"), "0");
  EXPECT_EQ(ValueText(plain, global, "B"), "1");

  // Both enums are called E and reuse the names A, B and C, so the second gets a global scope of
  // its own.
  auto global2 = make_global_scope(kNowhere);
  auto gaps = MakeEnum(global2, {{"A", const_value(int64_t{5})},
                                 {"B", boost::none},
                                 {"C", const_value(int64_t{10})},
                                 {"D", boost::none}});
  // D is asked first, before any other element has been numbered: C is 10, so D is 11. B then
  // follows A with 5 + 1 = 6.
  const char* order[] = {"D", "B", "A", "C"};
  const char* expected[] = {"11", "6", "5", "10"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ValueText(gaps, global2, order[i]), expected[i]);
  EXPECT_EQ(ValueText(gaps, global2, "Z"), "null");
  // A name already in the enum is refused, even without an initialiser.
  EXPECT_FALSE(gaps->add_element("A", 1, 3));
}

// B is 1.5 + 1 = 2.5 and its type is float, although the enum was made with signed int.
TEST(EnumNumbering, AfterADoubleComesTheDoublePlusOneAsFloat) {
  auto global = make_global_scope(kNowhere);
  auto enumeration = MakeEnum(global, {{"A", const_value(1.5)}, {"B", boost::none}});
  EXPECT_EQ(ValueText(enumeration, global, "B"), std::to_string(2.5));
  auto element = enumeration->find_element("B");
  // B was added without an initialiser, so the one found here was made by the numbering when
  // ValueText asked for the value.
  ASSERT_TRUE(element && element->get_initialiser());
  EXPECT_EQ(element->get_initialiser()->get_type()->get_name(), "float");
}

// A's initialiser names something the scope does not contain, so A has no value for B to count
// from. The error names B, the element that was asked for.
TEST(EnumNumbering, AnElementAfterOneThatCannotBeGeneratedIsReported) {
  auto global = make_global_scope(kNowhere);
  auto enumeration = make_type<CEnumType>(kNowhere, global, "E",
                                          global->find_type("signed int", false));
  enumeration->add_element("A", MakeBitAccessOperand("nothing", 1, false, 1, 3), 1, 3);
  enumeration->add_element("B", nullptr, 1, 3);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(ValueText(enumeration, global, "B"), "null");
  flush_thread_messages();
  std::string text = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_NE(text.find("failed to init enum element 'B'"), std::string::npos) << text;
}

// C = B + y names B, whose value has the enum's type, and fails: what that
// generation made holds the enum, which holds C. Asked again, C answers the
// same, and the enum goes with its scope.
TEST(EnumNumbering, AnInitialiserThatGivesNoNumberLetsTheEnumGo) {
  install_generators();
  // Declared outside the block so that it can be examined after the block's shared pointers are
  // gone.
  std::weak_ptr<CEnumType> left;
  {
    auto global = make_global_scope(kNowhere);
    auto enumeration = MakeEnum(global, {{"B", const_value(int64_t{5})}});
    auto sum = std::make_shared<CAddOperation>(MakeIdOperand("B", 1, 3), MakeIdOperand("y", 1, 3));
    enumeration->add_element("C", MakeCodeOperand(sum, 1, 3), 1, 3);
    enumeration->add_element("D", nullptr, 1, 3);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Asked twice on purpose: the second request meets an initialiser whose generation has already
    // failed and has to give the same answer.
    EXPECT_EQ(ValueText(enumeration, global, "C"), "null");
    EXPECT_EQ(ValueText(enumeration, global, "C"), "null");
    // D counts on from C and so fails as well, with an error of its own.
    EXPECT_EQ(ValueText(enumeration, global, "D"), "null");
    flush_thread_messages();
    std::string text =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find("unknown identifier 'y'"), std::string::npos) << text;
    EXPECT_NE(text.find("failed to init enum element 'D'"), std::string::npos) << text;
    left = enumeration;
  }
  // This holds only if no ownership cycle is left, such as enum to element C to its initialiser to
  // an operand whose type is the enum.
  EXPECT_TRUE(left.expired());
}

// GREEN follows RED, so its value is 3 + 1 = 4. The constant is read from the identifier's value
// operand after generate, and the identifier's type is the enum itself, not signed int.
TEST(EnumNumbering, IdentifiersNameEnumElements) {
  auto global = make_global_scope(kNowhere);
  auto enumeration = MakeEnum(global, {{"RED", const_value(int64_t{3})}, {"GREEN", boost::none}});
  auto id = MakeIdOperand("GREEN", 1, 4);
  EXPECT_TRUE(id->generate(nullptr, global, false, nullptr));
  bool is_constant = false;
  EXPECT_EQ(boost::get<int64_t>(id->get_value_operand()->get_const_value(&is_constant)), 4);
  EXPECT_TRUE(is_constant);
  EXPECT_EQ(id->get_type(), enumeration);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
