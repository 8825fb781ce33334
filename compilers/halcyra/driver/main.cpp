#include <string>
#include <vector>

#include "driver/compiler_main.h"
#if !HALCYRA_PIC16
#include "asm_pic18/assemble_text.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
#if HALCYRA_PIC16
  return tarvix::halcyra::compiler_main(tarvix::halcyra::Pic16Variant(), args);
#else
  // Assembly texts in generated code go through the PIC18 assembler.
  tarvix::halcyra::install_pic18_assembler();
  return tarvix::halcyra::compiler_main(tarvix::halcyra::Pic18Variant(), args);
#endif
}
