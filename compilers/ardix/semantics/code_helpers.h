// Small services the translators share: the uninitialised-use warning,
// scope markers, string literal bytes, rom object handles and the end of a
// function's code.
#pragma once

#include <cstdint>
#include <vector>

#include "model/instruction.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CFunction;
class COperand;

// A translator's failure: frees the code gathered so far (and another
// operand, when not the same); null.
COperand* Fail(COperand* code, COperand* other = nullptr);

void WarnUninitializedLocal(const COperand* operand, const ParseNode& node);

// Brackets operand's list 1 with scope-start and scope-end records of the
// current scope and merges it into target (when another operand).
COperand* WrapInScopeMarkers(COperand* operand, COperand* target);

// The bytes of a string literal node (adjacent literals joined, escapes
// converted) with a closing zero; false for a node that is no literal.
bool GetStringLiteralBytes(const ParseNode& node, std::vector<uint8_t>* bytes);

// A temporary rom pointer loaded with a constant object's id.
COperand* LoadRomObjectHandle(uint32_t object_id, const SourcePosition& position,
                              COperand* absorb);

// Errors and warnings stay silent while it lives (a trial translation or
// check); their former settings come back on every path.
class MessagesMuted {
 public:
  MessagesMuted();
  ~MessagesMuted();
  MessagesMuted(const MessagesMuted&) = delete;
  MessagesMuted& operator=(const MessagesMuted&) = delete;

 private:
  bool errors_;
  bool warnings_;
};

// The exit label, exit code and return of a function's code list.
bool AppendFunctionExit(InstrList* list, CFunction* function, const SourcePosition& position);

}  // namespace ardix
}  // namespace tarvix
