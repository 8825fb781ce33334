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
#if ARDIX_PIC16
#include "pic16/pic16_routines.h"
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
  const BuildVariant& variant = GetBuildVariant(FrontEnd::ARDIX_FRONT_END, ARDIX_PIC16 != 0);
#if ARDIX_PIC16
  if (variant.pic16) InstallPic16Routines();
#endif
  return CompilerMain(argc, argv, variant);
}
