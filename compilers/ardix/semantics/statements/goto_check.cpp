/*
 * Walks the code of a finished function once and reports the jumps that have nowhere to land; the
 * records are only read. A variant routine, when one is installed, replaces the whole check.
 */
#include "semantics/statements/goto_check.h"

#include <string>

#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "model/code_labels.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"

namespace tarvix {
namespace ardix {

void ResolveGotoLabel(CFunction* function) {
  if (auto variant = GetVariantRoutines().ResolveGotoLabel) return variant(function);
  CGlobalScope* global = GlobalScope();
  // Collected from the function before the walk, so a jump to a label placed further down counts
  // as defined too.
  CCodeLabels labels(*function);
  for (const SInstr& record : function->code) {
    std::string file = global->GetFileName(record.file_id);
    int line = record.line;
    if (record.code == INSTR_GOTO_UNRESOLVED ||
        (record.code >= INSTR_BC_UNRESOLVED && record.code <= INSTR_BZ_UNRESOLVED)) {
      // The operand of an unresolved record is a label id; the lookup only supplies the name for
      // the message, and both outcomes report an error.
      CLabel* label = function->FindLabelById(record.operand);
      if (!label)
        ReportInternalErrorAt(file, line, "label lookup error");
      else
        ReportErrorAt(file, line, "undefined label '" + label->name + "'");
    } else if (record.code == INSTR_GOTO && record.extra == 0 &&  // (1: an absolute address)
               !labels.Has(record.operand)) {
      if (Settings().Verbose)
        ReportErrorAt(file, line, "jump to undefined label '" + std::to_string(record.operand) + "'");
      else
        ReportErrorAt(file, line, "jump to undefined label");
    }
  }
}

}  // namespace ardix
}  // namespace tarvix
