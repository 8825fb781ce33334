// One program of the family; the build picks the front end and back end.
#include "driver/compiler_main.h"

int main(int argc, char** argv) {
  using namespace tarvix::ardix;
  return CompilerMain(argc, argv, GetBuildVariant(FrontEnd::ARDIX_FRONT_END, ARDIX_PIC16 != 0));
}
