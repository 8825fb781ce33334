/*
 * Prints an operand tree by mutual recursion: operand_sexpr chooses by operand kind and hands code
 * operands to operation_sexpr, which finds the operation's class and calls back for its children.
 * Absent operands, operations and types become markers in angle brackets, so an incomplete tree
 * can still be printed. The tree is only read.
 */
#include "grammar/expression/operand_sexpr.h"

#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/call_operation.h"
#include "ir/operations/operation_family.h"
#include "symbols/datatype.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// The pointer suffix is added after either name, so a type that falls back to its plain name still
// shows its pointers.
std::string type_text(const DatatypePtr& type) {
  if (!type) return "<no type>";
  std::string text = type->get_type_name();
  if (text.empty()) text = type->get_name();
  return text + type->get_pointer_suffix();
}

// boost::apply_visitor needs an overload for each alternative of a template argument; a new
// alternative without one here does not compile.
struct ArgumentText : boost::static_visitor<std::string> {
  std::string operator()(const DatatypePtr& type) const { return type_text(type); }
  std::string operator()(const OperandPtr& operand) const { return operand_sexpr(operand); }
};

// Whatever is not an integer is read as a double, and boost::get throws if it is neither.
// std::to_string writes six decimals, so 0.5 prints as 0.500000.
std::string value_text(const const_value& value) {
  if (const int64_t* integer = boost::get<int64_t>(&value)) return std::to_string(*integer);
  return std::to_string(boost::get<double>(value));
}

// The first cast that succeeds decides the layout, so a class derived from another one tested here
// must be tested before it. An operation matching none prints its name alone.
std::string operation_sexpr(const std::shared_ptr<IOperation>& operation) {
  if (!operation) return "<no operation>";
  std::string head = "(" + operation->get_name();
  if (auto index = std::dynamic_pointer_cast<CIndexOperation>(operation)) {
    std::string text = head + " " + operand_sexpr(index->GetOperand());
    for (const auto& subscript : index->GetIndexes()) text += " " + operand_sexpr(subscript);
    return text + ")";
  }
  if (auto cast = std::dynamic_pointer_cast<CCastOperation>(operation))
    return head + " " + type_text(cast->GetTargetType()) + " " + operand_sexpr(cast->GetOperand()) +
           ")";
  if (auto sizes = std::dynamic_pointer_cast<CSizeofOperation>(operation))
    return head + (sizes->underscore_form() ? " bits " : " ") + operand_sexpr(sizes->GetOperand()) +
           ")";
  if (auto unary = std::dynamic_pointer_cast<CUnaryOperation>(operation))
    return head + " " + operand_sexpr(unary->GetOperand()) + ")";
  if (auto binary = std::dynamic_pointer_cast<CBinaryOperation>(operation))
    return head + " " + operand_sexpr(binary->GetLeft()) + " " + operand_sexpr(binary->GetRight()) +
           ")";
  if (auto assign = std::dynamic_pointer_cast<CBinaryLValueOperation>(operation))
    return head + " " + operand_sexpr(assign->GetLeft()) + " " + operand_sexpr(assign->GetRight()) +
           ")";
  if (auto ternary = std::dynamic_pointer_cast<CTernaryOperation>(operation))
    return head + " " + operand_sexpr(ternary->GetCondition()) + " " +
           operand_sexpr(ternary->GetTrueValue()) + " " + operand_sexpr(ternary->GetFalseValue()) +
           ")";
  if (auto qualified = std::dynamic_pointer_cast<CNamespaceOperation>(operation))
    return head + " " + type_text(qualified->GetScope()) + " " +
           operand_sexpr(qualified->GetMember()) + ")";
  // `head` is not used here: the word printed comes from the access kind, and the member is a
  // plain name, not an operand to recurse into.
  if (auto member = std::dynamic_pointer_cast<CMemberOperation>(operation))
    return "(" + std::string(member->access_kind() ? "member->" : "member") + " " +
           operand_sexpr(member->GetObject()) + " " + member->GetMemberName() + ")";
  if (auto call = std::dynamic_pointer_cast<CCallOperation>(operation)) {
    OperandPtr callee = call->GetCallee();
    // A call without a callee operand is printed by its stored name.
    std::string text = head + " " + (callee ? operand_sexpr(callee) : call->GetCalleeName());
    auto arguments = call->GetTemplateArguments();
    if (!arguments.empty()) {
      text += " <";
      // Only the arguments after the first get a leading space, giving <int 3>; without template
      // arguments the brackets are left out altogether.
      for (size_t i = 0; i < arguments.size(); ++i)
        text += (i ? " " : "") + boost::apply_visitor(ArgumentText(), arguments[i]);
      text += ">";
    }
    for (const auto& argument : call->GetArguments()) text += " " + operand_sexpr(argument);
    return text + ")";
  }
  return head + ")";
}

}  // namespace

// The static casts below trust get_kind(), so an operand class must report the kind that its case
// casts to.
std::string operand_sexpr(const std::shared_ptr<COperand>& operand) {
  if (!operand) return "<null>";
  switch (operand->get_kind()) {
    case kCodeOperand:
      return operation_sexpr(operand->get_operation());
    case kNumOperand:
      return value_text(std::static_pointer_cast<CNumOperand>(operand)->get_value());
    case kVarOperand: {
      auto variable = std::static_pointer_cast<CVarOperand>(operand)->GetVar();
      return variable ? variable->get_name() : operand->get_name();
    }
    case kStringOperand:
      return "\"" + operand->get_name() + "\"";
    case kBitAccessOperand:
      // Bit 3 of an operand named flags prints as flags.3.
      return operand->get_name() + "." +
             std::to_string(std::static_pointer_cast<CBitAccessOperand>(operand)->get_bit());
    case kPostFixOperand: {
      auto postfix = std::static_pointer_cast<CPostFixOperand>(operand);
      return std::string(postfix->direction() == CPostFixOperand::kDecrement ? "(postfix-- "
                                                                             : "(postfix++ ") +
             operand_sexpr(postfix->get_operand()) + ")";
    }
    default:
      return operand->get_name();
  }
}

}  // namespace halcyra
}  // namespace tarvix
