/*
 * Routes '==', '!=' and '+' to an installed string link, or to the bit-operand generation when no
 * link is set or the link declines. All three read one shared set at each call, so a change
 * affects only later generation.
 */
#include "codegen/links/string_links.h"

#include "codegen/links/operator_links.h"

namespace tarvix {
namespace ardix {

namespace {

// Built on first use, so links can be installed even during static initialization.
StringLinkSet& Installed() {
  static StringLinkSet links;
  return links;
}

COperand* TryLink(StringLinkFunction link, C2OpOperation* operation, int32_t file_id,
                  uint16_t line, bool* handled) {
  *handled = false;
  return link ? link(operation, file_id, line, handled) : nullptr;
}

}  // namespace

void SetStringLinks(const StringLinkSet& links) { Installed() = links; }
const StringLinkSet& StringLinks() { return Installed(); }

COperand* CEquStringOperation::generate(int32_t file_id, uint16_t line) {
  bool handled = false;
  COperand* out = TryLink(StringLinks().equ, this, file_id, line, &handled);
  // The flag decides, not the pointer: a null result with handled set is returned as a failure,
  // without falling back.
  return handled ? out : CEquBitOperation::generate(file_id, line);
}

COperand* CNequStringOperation::generate(int32_t file_id, uint16_t line) {
  bool handled = false;
  COperand* out = TryLink(StringLinks().nequ, this, file_id, line, &handled);
  return handled ? out : CNequBitOperation::generate(file_id, line);
}

COperand* CPlusStringOperation::generate(int32_t file_id, uint16_t line) {
  bool handled = false;
  COperand* out = TryLink(StringLinks().plus, this, file_id, line, &handled);
  return handled ? out : CPlusBitOperation::generate(file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
