/*
 * Wraps RecogniseAssemblyStatement as a recogniser of inline assembly lines and registers its
 * factory; the lookup list goes unused.
 */
#include "asm_pic18/pic18_asm_line.h"

#include "asm_common/asm_line_parser.h"
#include "asm_pic18/assemble_text.h"

namespace tarvix {
namespace halcyra {

std::unique_ptr<asm_line_recogniser> make_pic18_asm_line(const lookup_list&) {
  return make_checked_asm_line(&RecogniseAssemblyStatement, "PIC18 assembly line");
}

void install_pic18_asm_line() { set_asm_line_factory(&make_pic18_asm_line); }

}  // namespace halcyra
}  // namespace tarvix
