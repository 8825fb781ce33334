// The PIC12/16 assembler as the C statement grammar's recogniser of inline
// assembly lines; halcyra_pic16 installs it at start-up.
#pragma once

#include <memory>

#include "grammar/statement/asm_line.h"

namespace tarvix {
namespace halcyra {

std::unique_ptr<asm_line_recogniser> make_pic16_asm_line(const lookup_list& lookup);

// Makes every statement grammar built afterwards use the PIC12/16
// recogniser.
void install_pic16_asm_line();

}  // namespace halcyra
}  // namespace tarvix
