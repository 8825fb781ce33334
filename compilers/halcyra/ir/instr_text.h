// The one-line text of an instruction record in code dumps and listings: a
// readable pseudo-notation for PIC18 code, not assembler syntax.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "ir/instr_list.h"

namespace tarvix {
namespace halcyra {

class CScope;

// The name a variable id prints under (the variable registry, filled while
// a dump or listing is asked for); false when it has none.
using VariableNameLookup = bool (*)(uint32_t id, std::string* name);
// The list text of a list directive in the global scope of the given scope;
// throws the global-scope text when the scope has no global scope.
using ListTextLookup = std::string (*)(const std::shared_ptr<CScope>& scope, uint32_t id);

class CTargetSpecific {
 public:
  enum class Family { kPic18, kPic16 };

  // Set once by the driver before any text is made.
  static void SetFamily(Family family);
  static void SetVariableNameLookup(VariableNameLookup lookup);
  static void SetListTextLookup(ListTextLookup lookup);

  // Without a line end. A list directive (274) needs the scope of the code
  // for its text; with none it prints an empty text.
  static std::string InstrText(const SInstr& record, const std::shared_ptr<CScope>& scope);
};

// The text of the first operand: a variable's name or v(0x..) form, a
// function pointer, or a plain value, each with its byte index.
void print_operand(std::ostream& out, const SInstr& record);

}  // namespace halcyra
}  // namespace tarvix
