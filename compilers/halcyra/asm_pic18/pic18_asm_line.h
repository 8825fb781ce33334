// The PIC18 assembler as the C statement grammar's recogniser of inline
// assembly lines; halcyra_pic18 installs it at start-up.
#pragma once

#include <memory>

#include "grammar/statement/asm_line.h"

namespace tarvix {
namespace halcyra {

std::unique_ptr<asm_line_recogniser> make_pic18_asm_line(const lookup_list& lookup);

// Makes every statement grammar built afterwards use the PIC18 recogniser.
void install_pic18_asm_line();

}  // namespace halcyra
}  // namespace tarvix
