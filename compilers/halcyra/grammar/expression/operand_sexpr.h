// The operand tree of an expression as an S-expression, for tests and the
// probe: (operator+ a b), (operator[] a i j), (call f <int 3> x) ...
#pragma once

#include <memory>
#include <string>

namespace tarvix {
namespace halcyra {

class COperand;

// "<null>" for an empty operand.
std::string operand_sexpr(const std::shared_ptr<COperand>& operand);

}  // namespace halcyra
}  // namespace tarvix
