// One program of the family; the build picks the front end and back end.
#include "driver/compiler_main.h"

#if ARDIX_SEMANTICS_C
#include "semantics_c/c_unit_translator.h"
#elif ARDIX_SEMANTICS
#include "semantics/unit_translator.h"
#endif
#if ARDIX_BASIC_SEMANTICS
#include "semantics_basic/basic_compile_pass.h"
#endif

int main(int argc, char** argv) {
  using namespace tarvix::ardix;
#if ARDIX_SEMANTICS_C
  InstallCUnitTranslator();
#elif ARDIX_SEMANTICS
  InstallUnitTranslator();
#endif
#if ARDIX_BASIC_SEMANTICS
  InstallBasicUnitTranslator();
#endif
  return CompilerMain(argc, argv, GetBuildVariant(FrontEnd::ARDIX_FRONT_END, ARDIX_PIC16 != 0));
}
