#include "codegen/instr_template.h"

#include <cstring>

namespace tarvix {
namespace ardix {

namespace {
TemplateSet g_set = TemplateSet::kA;
bool g_set_b_compares = true;

// The tables set B gives by rewriting the PIC18 compares.
bool IsCompareTable(const char* name) {
  for (const char* table : {"Equ", "Nequ", "Less", "Lessequ", "Land", "Lor"})
    if (std::strcmp(name, table) == 0) return true;
  return false;
}
}  // namespace

TemplateSet ActiveTemplateSet() { return g_set; }
void SetActiveTemplateSet(TemplateSet set) { g_set = set; }
bool SetBCompares() { return g_set_b_compares; }
void SetSetBCompares(bool on) { g_set_b_compares = on; }

const CaseTable* templates::FindCaseTable(const char* name) {
  const TemplateSet set =
      g_set == TemplateSet::kB && !g_set_b_compares && IsCompareTable(name) ? TemplateSet::kA : g_set;
  return FindCaseTable(name, set);
}

TemplateSet TemplateSetOfBuild(bool pic16, bool basic) {
  return pic16 || basic ? TemplateSet::kB : TemplateSet::kA;
}

}  // namespace ardix
}  // namespace tarvix
