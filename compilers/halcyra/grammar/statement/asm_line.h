// The recogniser of one inline assembly line, chosen per build: each
// compiler plugs in the assembly grammar of its target family (used for
// recognition only; the text is assembled when its operand generates).
// Until one is plugged in, a stand-in accepts a known PIC18 mnemonic
// followed by its operands up to the line end.
#pragma once

#include <functional>
#include <memory>

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

using asm_line_rule = qi::rule<my_position_iterator, void(scope_arg), grammar_skipper>;

class asm_line_recogniser {
 public:
  virtual ~asm_line_recogniser() = default;
  // Matches one assembly line at the position and fails on anything else;
  // it must stop before a line end, a '}' or a '"' that closes the lines.
  virtual const asm_line_rule& line() const = 0;
};

using asm_line_factory = std::function<std::unique_ptr<asm_line_recogniser>(const lookup_list&)>;

// The program installs its family's recogniser before any parse; an empty
// factory restores the stand-in.
void set_asm_line_factory(asm_line_factory factory);
std::unique_ptr<asm_line_recogniser> make_asm_line_recogniser(const lookup_list& lookup);

}  // namespace halcyra
}  // namespace tarvix
