// Which function a call or an operator calls: the arguments are generated
// and checked, each described by its type, and the functions of the name
// visible from the scope are matched against the descriptions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/optional.hpp>
#include <boost/variant.hpp>

#include "grammar/my_position_iterator.h"
#include "ir/operations/call_operation.h"
#include "symbols/const_value.h"

namespace tarvix {
namespace halcyra {

class CFunction;
class IParam;

// An evaluated explicit template argument: a type, or a value's constant.
using TemplateArgumentValue = boost::variant<DatatypePtr, const_value>;

// The choice among the functions of a name for the argument descriptions,
// instantiating a template when needed.
using CallResolver = std::function<std::shared_ptr<CFunction>(
    const std::shared_ptr<CScope>& scope, const std::string& name,
    const std::vector<std::shared_ptr<IParam>>& arguments,
    const boost::optional<std::vector<TemplateArgumentValue>>& template_arguments, int mode)>;
// Installs the resolution of the symbols; the one in place until then picks
// the first function of the name, from the scope outwards, whose number of
// parameters equals the number of arguments.
void SetCallResolver(CallResolver resolver);

// Generates and checks the arguments and resolves the callee; empty when
// an argument fails or nothing matches.
std::shared_ptr<CFunction> ResolveCallTarget(const CFunctionSignature& signature,
                                             const my_position_iterator& position,
                                             const std::shared_ptr<IContext>& context,
                                             const std::shared_ptr<CScope>& scope,
                                             const std::vector<OperandPtr>& arguments);

// Operator functions move the bytes of their operands whatever their
// qualifiers: they are chosen, with their template arguments, by the types
// without const, a pointer's or reference's target included.
DatatypePtr PlainType(const std::shared_ptr<CScope>& scope, const DatatypePtr& type);

// An array member of a variable ("s.buf", "sa[1].buf") is a view of that
// variable typed as the member's element, which indexing reads; used as a
// value it stands for the address of its first element, as a whole array
// does. The pointer type of that address, or empty for any other operand
// (a member reached through a pointer is a pointer temporary already).
DatatypePtr ArrayViewPointerType(const std::shared_ptr<CScope>& scope, const OperandPtr& value);

// The operator function for the operands; `pairs` receives (id of the
// variable passed, operand index) for every operand that is a variable or
// a bit of one.
std::shared_ptr<CFunction> FindOperatorFunction(
    std::vector<std::pair<uint32_t, int32_t>>* pairs, const my_position_iterator& position,
    const std::shared_ptr<IContext>& context, const std::string& name,
    const std::shared_ptr<CScope>& scope, const std::vector<OperandPtr>& operands,
    const boost::optional<std::vector<TemplateArgumentValue>>& template_arguments, int mode);

}  // namespace halcyra
}  // namespace tarvix
