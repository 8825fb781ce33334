// Interrupt names, unresolved jumps and fixed addresses of the PIC12/16
// builds.
#include <string>

#include "driver/compiler_settings.h"
#include "model/code_labels.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/var.h"
#include "pic16/pic16_routines.h"

namespace tarvix {
namespace ardix {

// The match is exact and case-sensitive, so "Interrupt" is refused. `low_priority` may be null;
// otherwise it is set to false whether or not the name matches.
bool Pic16IsInterruptName(const std::string& name, bool* low_priority) {
  if (low_priority) *low_priority = false;
  return name == "interrupt";
}

// Only reports, leaving the records as they are, and goes on after an error so that one pass names
// each bad jump.
void Pic16ResolveGotoLabel(CFunction* function) {
  CGlobalScope* global = GlobalScope();
  CCodeLabels labels(*function);
  for (const SInstr& record : function->code) {
    std::string file = global ? global->GetFileName(record.file_id) : std::string();
    int line = record.line;
    // In the unresolved forms the operand is a label id for FindLabelById; in a plain INSTR_GOTO
    // it is looked up in `labels` instead, and only when `extra` is 0.
    if (record.code == INSTR_GOTO_UNRESOLVED || record.code == INSTR_BRA_UNRESOLVED) {
      CLabel* label = function->FindLabelById(record.operand);
      // An id without a label is an inconsistency in the compiler's own data, hence an internal
      // error rather than a user error.
      if (!label)
        Reporter().ReportInternalErrorAt(file, line, "label lookup error");
      else
        Reporter().ReportErrorAt(file, line, "undefined label '" + label->name + "'");
    } else if (record.code == INSTR_GOTO && record.extra == 0 &&
               !labels.Has(record.operand)) {
      if (Settings().DevMode)
        Reporter().ReportErrorAt(file, line,
                                 "jump to undefined label '" + std::to_string(record.operand) + "'");
      else
        Reporter().ReportErrorAt(file, line, "jump to undefined label");
    }
  }
}

void Pic16CheckFixedAddress(const CVar& var, bool skip_check) {
  // Without the enhanced core any address stands.
  if (!var.IsInLinearAddressRange()) return;
  // Arrays pass, so only a variable without dimensions goes on to the error, unless the caller
  // waives the check.
  if (!var.GetDimensions().empty() || skip_check) return;
  std::string text = "invalid fixed address for variable '" + var.GetOriginalName() +
                     "' (only arrays can be placed into linear address range)";
  // 0xFFFFFFFF marks a variable without a source file: the message goes out without a position,
  // and the return keeps this value from reaching GetFileName.
  if (var.source_file == 0xFFFFFFFF) {
    Reporter().PrintError(text);
    return;
  }
  CGlobalScope* global = GlobalScope();
  Reporter().ReportErrorAt(global ? global->GetFileName(var.source_file) : std::string(),
                           var.source_line, text);
}

}  // namespace ardix
}  // namespace tarvix
