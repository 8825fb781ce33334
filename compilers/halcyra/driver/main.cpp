#include <string>
#include <vector>

#include "codegen/walk.h"
#include "driver/compiler_main.h"
#if HALCYRA_PIC16
#include "asm_pic16/assemble_text.h"
#include "asm_pic16/pic16_asm_line.h"
#else
#include "asm_pic18/assemble_text.h"
#include "asm_pic18/pic18_asm_line.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  // Constant expressions of declarations (enumeration values) are
  // generated while the source is parsed.
  tarvix::halcyra::install_generators();
#if HALCYRA_PIC16
  // Inline assembly lines are recognised by the PIC12/16 assembler.
  tarvix::halcyra::install_pic16_asm_line();
  // Assembly texts in generated code go through the PIC12/16 assembler.
  tarvix::halcyra::install_pic16_assembler();
  return tarvix::halcyra::compiler_main(tarvix::halcyra::Pic16Variant(), args);
#else
  // Inline assembly lines are recognised by the PIC18 assembler.
  tarvix::halcyra::install_pic18_asm_line();
  // Assembly texts in generated code go through the PIC18 assembler.
  tarvix::halcyra::install_pic18_assembler();
  return tarvix::halcyra::compiler_main(tarvix::halcyra::Pic18Variant(), args);
#endif
}
