// What the statement evaluation builds around operations: the steps that
// lower && and ||, the texts of compile-time messages, and the visit of a
// function's units.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ir/operations/statement_operations.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

class CVar;

// Appends a test of the left operand which, when it decides the value
// (false for &&, true for ||), stores 0 (&&) or 1 (||) into result and
// jumps to the end label; otherwise control falls through to what the
// caller appends.
std::shared_ptr<CScope> append_and_step(const std::shared_ptr<CScope>& scope,
                                        const OperandPtr& left,
                                        const std::shared_ptr<CLabel>& end_label,
                                        const std::shared_ptr<CVar>& result, uint32_t file,
                                        uint16_t line);
std::shared_ptr<CScope> append_or_step(const std::shared_ptr<CScope>& scope,
                                       const OperandPtr& left,
                                       const std::shared_ptr<CLabel>& end_label,
                                       const std::shared_ptr<CVar>& result, uint32_t file,
                                       uint16_t line);

// The text of a message statement's arguments as seen from the scope; the
// context binds the parameters of the template instance being generated.
std::string render_msg_arguments(const std::vector<msg_argument>& arguments,
                                 const std::shared_ptr<CScope>& scope,
                                 const std::shared_ptr<IContext>& context = nullptr);

struct SStatVisitor {
  std::function<void(const OperandPtr&)> operand;
  std::function<void(const OperationPtr&)> operation;
};

// One unit of a function's units: operands and operations go to the
// visitor, nested scopes are visited unit by unit; anything else is an
// internal error and the visit goes on.
void stat_visitor(const SUnit& unit, const SStatVisitor& visitor);

}  // namespace halcyra
}  // namespace tarvix
