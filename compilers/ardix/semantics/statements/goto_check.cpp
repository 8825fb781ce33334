#include "semantics/statements/goto_check.h"

#include <string>
#include <unordered_set>

#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"

namespace tarvix {
namespace ardix {

void ResolveGotoLabel(CFunction* function) {
  if (auto variant = GetVariantRoutines().ResolveGotoLabel) return variant(function);
  CGlobalScope* global = GlobalScope();
  // The labels of the code, gathered once: a long function has many jumps.
  std::unordered_set<uint32_t> labels;
  bool gathered = false;
  auto has_label = [&](uint32_t id) {
    if (!gathered) {
      for (const SInstr& r : function->code)
        if (r.code == INSTR_LABEL) labels.insert(r.operand);
      gathered = true;
    }
    return labels.count(id) != 0;
  };
  for (const SInstr& record : function->code) {
    std::string file = global->GetFileName(record.file_id);
    int line = record.line;
    if (record.code == INSTR_GOTO_UNRESOLVED ||
        (record.code >= INSTR_BC_UNRESOLVED && record.code <= INSTR_BZ_UNRESOLVED)) {
      CLabel* label = function->FindLabelById(record.operand);
      if (!label)
        ReportInternalErrorAt(file, line, "label lookup error");
      else
        ReportErrorAt(file, line, "undefined label '" + label->name + "'");
    } else if (record.code == INSTR_GOTO && record.extra == 0 &&  // (1: an absolute address)
               !has_label(record.operand)) {
      if (Settings().Verbose)
        ReportErrorAt(file, line, "jump to undefined label '" + std::to_string(record.operand) + "'");
      else
        ReportErrorAt(file, line, "jump to undefined label");
    }
  }
}

}  // namespace ardix
}  // namespace tarvix
