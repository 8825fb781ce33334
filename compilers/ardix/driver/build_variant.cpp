#include "driver/build_variant.h"

namespace tarvix {
namespace ardix {

const std::vector<BuildVariant>& AllBuildVariants() {
  static const std::vector<BuildVariant> variants = {
      {FrontEnd::Cpp, false, "ardix++_pic18", "Ardix++ Optimizing C++ Compiler Version ",
       " (for PIC18 architecture)", "PIC18F8720", "Useage", {"_ARDIX", "_ARDIXPP", "_PIC18"},
       "18F8720", false},
      {FrontEnd::Cpp, true, "ardix++_pic16", "Ardix++ Optimizing C++ Compiler Version ",
       " (for PIC16 architecture)", "PIC16F690", "Useage", {"_ARDIX", "_ARDIXPP", "_PIC16"},
       "16F628", true},
      {FrontEnd::C, false, "ardix_pic18", "Ardix Optimizing C Compiler Version ",
       " (for PIC18 architecture)", "PIC18F8720", "Useage", {"_ARDIX", "_PIC18"}, "18F8720", false},
      {FrontEnd::C, true, "ardix_pic16", "Ardix Optimizing C Compiler Version ",
       " (for PIC16 architecture)", "PIC16F690", "Useage", {"_ARDIX", "_PIC16"}, "16F628", true},
      {FrontEnd::Basic, false, "zorbel_pic18", "Zorbel Optimizing Basic Compiler Version ",
       " (for PIC18 architecture)", "PIC18F8720", "Usage", {"_ZORBEL", "_PIC18"}, "18F8720", false},
      {FrontEnd::Basic, true, "zorbel_pic16", "Zorbel Optimizing Basic Compiler Version ",
       " (for PIC16 architecture)", "PIC16F690", "Usage", {"_ZORBEL", "_PIC16"}, "16F628", false},
  };
  return variants;
}

const BuildVariant& GetBuildVariant(FrontEnd front_end, bool pic16) {
  for (const BuildVariant& v : AllBuildVariants())
    if (v.front_end == front_end && v.pic16 == pic16) return v;
  return AllBuildVariants().front();
}

}  // namespace ardix
}  // namespace tarvix
