#include "asm_common/asm_actions.h"

#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

namespace {

std::string FileNameOf(uint32_t file_id) {
  CGlobalScope* global = GlobalScope();
  return global ? global->GetFileName(file_id) : std::string();
}

CVar* FindVisibleVar(const std::string& name) {
  CScope* scope = CurrentScope();
  return scope && !name.empty() ? scope->FindVar(name, nullptr, true, nullptr) : nullptr;
}

SInstr DataRecord(uint32_t value, uint32_t file_id, uint16_t line) {
  SInstr record;
  record.code = INSTR_DIRECT;
  record.kind = kRecordConstant;
  record.file_id = file_id;
  record.line = line;
  record.operand = value;
  return record;
}

void AppendToList1(COperand* operand, const SInstr& record) {
  if (InstrList* list = operand ? operand->GetCodeList(1) : nullptr) list->push_back(record);
}

}  // namespace

void ReportAsmError(uint32_t file_id, uint16_t line, const std::string& text) {
  Reporter().ReportErrorAt(FileNameOf(file_id), line, text);
}

bool ResolveAsmIdentifier(uint32_t file_id, const std::string& name, uint16_t line,
                          const AsmRegisterTable& registers, uint32_t* id) {
  CVar* var = nullptr;
  if (!name.empty() && name[0] == '_') {
    var = FindVisibleVar(name.substr(1));
  } else {
    var = FindVisibleVar("$" + name);
    // Objects carry the target's core registers by fixed ids, so those are
    // names of assembly even where no "$" variable declares them.
    if (!var) {
      for (std::size_t i = 0; i < registers.count; ++i) {
        if (name == registers.rows[i].name) {
          *id = registers.rows[i].id;
          return true;
        }
      }
    }
  }
  if (var) {
    *id = var->id;
    return true;
  }
  std::string text = "unknown assembly identifier '" + name + "'";
  if (FindVisibleVar(name)) text += " (did you forget to put '_' in front of variable name)";
  ReportAsmError(file_id, line, text);
  return false;
}

void instr_op_impl::operator()(SInstr& record, const std::string& name, uint32_t file_id,
                               uint16_t line) const {
  uint32_t id = 0;
  if (ResolveAsmIdentifier(file_id, name, line, registers, &id)) record.operand = id;
}

void instr_op2_impl::operator()(SInstr& record, const std::string& name, uint32_t file_id,
                                uint16_t line) const {
  uint32_t id = 0;
  if (ResolveAsmIdentifier(file_id, name, line, registers, &id)) record.operand2 = id;
}

void call_op_impl::operator()(SInstr& record, const std::string& name, uint32_t file_id,
                              uint16_t line) const {
  CGlobalScope* global = GlobalScope();
  CFunction* function = global ? global->FindFunction(name, nullptr, nullptr, false) : nullptr;
  // The look-up compares the name with parameter types; assembly names a
  // function with parameters by its plain name all the same.
  if (!function && global) {
    for (CFunction* candidate : global->functions) {
      if (candidate->name == name && !candidate->owner_class) {
        function = candidate;
        break;
      }
    }
  }
  if (!function) {
    ReportAsmError(file_id, line, "unknown function '" + name + "'");
    return;
  }
  record.operand = function->id;
  function->SetCalled();
}

void jump_op_impl::operator()(SInstr& record, const std::string& name, const AsmCodePair& codes,
                              uint32_t file_id, uint16_t line) const {
  record.file_id = file_id;
  record.line = line;
  CScope* scope = CurrentScope();
  if (!scope) return;
  if (CLabel* label = scope->FindLabel(name)) {
    record.code = codes.first;
    record.operand = label->id;
  } else if (CLabel* pending = scope->GetLabelRef(name)) {
    record.code = codes.second;
    record.operand = pending->id;
  }
}

void label_op_impl::operator()(COperand* operand, const std::string& name, uint32_t file_id,
                               uint16_t line) const {
  CScope* scope = CurrentScope();
  CLabel* label = scope ? scope->AddLabel(name) : nullptr;
  if (label) {
    if (operand) operand->AddLineInfo(label->id, file_id, line, 1);
    return;
  }
  std::string file = FileNameOf(file_id);
  if (scope && scope->FindLabel(name))
    Reporter().ReportErrorAt(file, line, "label '" + name + "' redefined");
  else
    Reporter().ReportInternalErrorAt(file, line, "can't add label '" + name + "'");
}

void num_data_op_impl::operator()(COperand* operand, int32_t value, uint32_t file_id,
                                  uint16_t line) const {
  AppendToList1(operand, DataRecord(uint32_t(value), file_id, line));
}

void str_data_op_impl::operator()(COperand* operand, const std::string& text, uint32_t file_id,
                                  uint16_t line) const {
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\' && i + 1 < text.size()) {
      const char next = text[++i];
      c = next == 'n' ? 10 : next == 'r' ? 13 : next == 't' ? 9 : static_cast<unsigned char>(next);
    }
    AppendToList1(operand, DataRecord(c, file_id, line));
  }
  AppendToList1(operand, DataRecord(0, file_id, line));
}

}  // namespace ardix
}  // namespace tarvix
