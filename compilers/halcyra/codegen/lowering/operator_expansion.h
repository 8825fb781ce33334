// The one way an operation becomes the body of the inline function that
// implements it: the look-up's arguments bound to the function's
// parameters, the body copied into a code operand, a warning when it holds
// no machine instruction, and the code placed at the operation's line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "grammar/my_position_iterator.h"
#include "ir/call_resolution.h"
#include "ir/clone_map.h"
#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

class CFunction;

// A function found for an operation and the arguments it was found for,
// in parameter order.
struct SOperatorFunction {
  std::shared_ptr<CFunction> function;
  std::vector<std::pair<uint32_t, int32_t>> pairs;  // (variable passed, argument index)
  std::vector<OperandPtr> arguments;
  SCloneMap parameters;  // filled by the expansion: parameter id to the caller's object
};

// The inline operator function of `name` for the found's arguments and the
// template arguments; empty when there is none.
std::shared_ptr<CFunction> find_operator_function(SOperatorFunction* found,
                                                  const my_position_iterator& at,
                                                  const IOperation::ContextPtr& context,
                                                  const std::string& name,
                                                  const IOperation::ScopePtr& scope,
                                                  const std::vector<TemplateArgumentValue>& types,
                                                  int mode);

// As find_operator_function for an operator that computes a value: the
// system header has no floating kernels, so an argument of a floating type
// finds nothing and the caller reports the function missing instead of
// expanding an empty body.
std::shared_ptr<CFunction> find_value_operator_function(
    SOperatorFunction* found, const my_position_iterator& at,
    const IOperation::ContextPtr& context, const std::string& name,
    const IOperation::ScopePtr& scope, const std::vector<TemplateArgumentValue>& types, int mode);

// "failed to generate code for NAME"; under -dev the missing function
// itself.
void report_missing_operator_function(const my_position_iterator& at, const std::string& name,
                                      const std::string& missing);

// The found function's body expanded into `code`, each argument that is a
// member or element reached at its offset inside its variable; `name`
// names the operation in the warning for a body without code (none when
// `warn_empty` is false). False after the report of a function that is
// not inline.
bool expand_operator_function(SOperatorFunction& found, const std::string& name,
                              const OperandPtr& code, const IOperation::ScopePtr& scope,
                              const my_position_iterator& at, uint32_t file, uint16_t line,
                              bool warn_empty = true);

}  // namespace halcyra
}  // namespace tarvix
