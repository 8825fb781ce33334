#include "codegen/instr_template.h"

namespace tarvix {
namespace ardix {

namespace {
TemplateSet g_set = TemplateSet::kA;
}

TemplateSet ActiveTemplateSet() { return g_set; }
void SetActiveTemplateSet(TemplateSet set) { g_set = set; }

TemplateSet TemplateSetOfBuild(bool pic16, bool basic) {
  return pic16 || basic ? TemplateSet::kB : TemplateSet::kA;
}

}  // namespace ardix
}  // namespace tarvix
