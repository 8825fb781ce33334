// What distinguishes the six compilers built from this code base: texts,
// defaults, pp defines and the front end that parses the source.
#pragma once

#include <string>
#include <vector>

namespace tarvix {
namespace ardix {

enum class FrontEnd { Cpp, C, Basic };

struct BuildVariant {
  FrontEnd front_end;
  bool pic16;                       // PIC12/16 back end: -16x is known
  const char* program_name;         // Linux file name, as in the usage line
  const char* banner_start;
  const char* architecture_text;
  const char* default_target;
  const char* usage_word;           // "Useage" or "Usage", as the build has it
  std::vector<std::string> product_defines;  // without the PIC16x extra
  const char* pp_fallback_target;   // used when TargetName is empty
  bool defines_pic16x;              // -16x adds "-d _PIC16x" for pp
};

const BuildVariant& GetBuildVariant(FrontEnd front_end, bool pic16);
const std::vector<BuildVariant>& AllBuildVariants();

}  // namespace ardix
}  // namespace tarvix
