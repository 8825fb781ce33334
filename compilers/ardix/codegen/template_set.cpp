#include "codegen/instr_template.h"

namespace tarvix {
namespace ardix {

namespace {
TemplateSet g_set = TemplateSet::kA;
bool g_set_b_compares = true;
}  // namespace

TemplateSet ActiveTemplateSet() { return g_set; }
void SetActiveTemplateSet(TemplateSet set) { g_set = set; }
void SetSetBCompares(bool on) { g_set_b_compares = on; }

const CaseTable* templates::FindCaseTable(const char* name) {
  const CaseTable* table = FindCaseTable(name, g_set);
  return table && table->compares_rewritten && !g_set_b_compares ? FindCaseTable(name, TemplateSet::kA) : table;
}

TemplateSet TemplateSetOfBuild(bool pic16, bool basic) {
  return pic16 || basic ? TemplateSet::kB : TemplateSet::kA;
}

void SelectTemplatesOfBuild(bool pic16, bool basic) {
  SetActiveTemplateSet(TemplateSetOfBuild(pic16, basic));
  SetSetBCompares(pic16);
}

}  // namespace ardix
}  // namespace tarvix
