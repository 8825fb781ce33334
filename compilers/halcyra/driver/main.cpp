#include <string>
#include <vector>

#include "driver/compiler_main.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
#if HALCYRA_PIC16
  return tarvix::halcyra::compiler_main(tarvix::halcyra::Pic16Variant(), args);
#else
  return tarvix::halcyra::compiler_main(tarvix::halcyra::Pic18Variant(), args);
#endif
}
