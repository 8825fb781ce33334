/*
 * Builds a small scope tree by hand, runs the substitution on one function of it and checks by
 * identity which operands changed their type.
 */
#include "ir/type_substitution.h"

#include <gtest/gtest.h>

#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {
namespace {

// Operands directly in the function, in a nested block and under a code
// operand's operation take the mapped type; a type the map does not name,
// and the same type outside the walked function, stay.
TEST(TypeSubstitution, RetargetsEveryOperandWhoseTypeTheMapNames) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto character = global->find_type("char", false);
  auto placeholder = global->add_type(make_type<CDummyType>(SourceRange(), global, "T"));
  auto function = make_type<CScope>(SourceRange(), "f", nullptr, kNoContainer);
  auto block = make_type<CScope>(SourceRange(), "block", nullptr, kNoContainer);
  global->add_unit(SUnit{kScopeUnit, nullptr, nullptr, function, nullptr});
  // Every operand starts as the same integer constant and then has its type overridden, so the
  // type is the only thing that tells them apart.
  auto operand = [&](const DatatypePtr& type) {
    OperandPtr made = MakeIntOperand(1, global, 0, 1);
    made->set_type(type);
    return made;
  };
  OperandPtr direct = operand(placeholder);
  OperandPtr kept = operand(character);
  OperandPtr nested = operand(placeholder);
  OperandPtr left = operand(placeholder);
  OperandPtr right = operand(placeholder);
  OperandPtr outside = operand(placeholder);
  auto assign = std::make_shared<CAssignOperation>(left, right);
  // The walk finds left and right through the operation's operand list, which these calls fill;
  // neither is a unit of a scope.
  assign->AddOperand(left);
  assign->AddOperand(right);
  auto code = std::make_shared<CCodeOperand>(assign, placeholder, 0, 1);
  function->add_unit(SUnit{kOperandUnit, direct, nullptr, nullptr, nullptr});
  function->add_unit(SUnit{kOperandUnit, kept, nullptr, nullptr, nullptr});
  function->add_unit(SUnit{kScopeUnit, nullptr, nullptr, block, nullptr});
  block->add_unit(SUnit{kOperandUnit, nested, nullptr, nullptr, nullptr});
  function->add_unit(SUnit{kOperandUnit, code, nullptr, nullptr, nullptr});
  // The operation is listed a second time as a unit of its own. The code operand before it has
  // already led the walk there, so this visit must end at the set of seen operations.
  function->add_unit(SUnit{kOperationUnit, nullptr, assign, nullptr, nullptr});
  global->add_unit(SUnit{kOperandUnit, outside, nullptr, nullptr, nullptr});

  // The character entry maps the type to itself, so kept is found in the map and given the type it
  // already had. Passing the function and not the global scope is what leaves outside alone.
  substitute_types(function, {{character, character}, {placeholder, integer}});

  for (const OperandPtr& changed : {direct, nested, left, right, OperandPtr(code)})
    EXPECT_EQ(changed->get_type(), integer);
  EXPECT_EQ(kept->get_type(), character);
  EXPECT_EQ(outside->get_type(), placeholder);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
