/*
 * Defines the base destructor and the default rewrite, which returns its operand.
 */
#include "codegen/operation.h"

namespace tarvix {
namespace ardix {

COperation::~COperation() = default;

COperand* COperation::RewriteOperand(COperand* operand, COpResult*) { return operand; }

}  // namespace ardix
}  // namespace tarvix
