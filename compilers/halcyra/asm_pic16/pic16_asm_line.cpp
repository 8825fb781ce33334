/*
 * Supplies the recogniser for PIC12/16 assembly lines by wrapping RecogniseAssemblyStatement, and
 * registers its maker as the factory; the lookup list is ignored.
 */
#include "asm_pic16/pic16_asm_line.h"

#include "asm_common/asm_line_parser.h"
#include "asm_pic16/assemble_text.h"

namespace tarvix {
namespace halcyra {

std::unique_ptr<asm_line_recogniser> make_pic16_asm_line(const lookup_list&) {
  return make_checked_asm_line(&pic16::RecogniseAssemblyStatement, "PIC12/16 assembly line");
}

void install_pic16_asm_line() { set_asm_line_factory(&make_pic16_asm_line); }

}  // namespace halcyra
}  // namespace tarvix
