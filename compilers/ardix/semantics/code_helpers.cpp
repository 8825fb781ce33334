#include "semantics/code_helpers.h"

#include <algorithm>

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/expressions/string_escapes.h"

namespace tarvix {
namespace ardix {

namespace {

// The characters between the quotes of one literal's text.
std::string LiteralContents(const std::string& text) {
  size_t open = text.find('"');
  size_t close = text.rfind('"');
  if (open == std::string::npos || close == open) return text;
  return text.substr(open + 1, close - open - 1);
}

void AppendConverted(const ParseNode& piece, std::vector<uint8_t>* bytes) {
  std::string text = LiteralContents(piece.text);
  ConvertStringEscapes(piece, &text, 0);
  bytes->insert(bytes->end(), text.begin(), text.end());
}

// The scope's exit code and then the function's own exit code.
void AppendExitCode(InstrList* list, CFunction* function, const SourcePosition& position) {
  COperand* exit_code = function->GenerateDestructorCalls(nullptr, position.file.c_str(),
                                                          position.line, nullptr);
  if (exit_code) {
    for (InstrList* part : {&exit_code->list1, &exit_code->list2, &exit_code->list3})
      list->insert(list->end(), part->begin(), part->end());
    delete exit_code;
  }
  if (function->epilogue) {
    for (InstrList* part :
         {&function->epilogue->list1, &function->epilogue->list2, &function->epilogue->list3})
      list->insert(list->end(), part->begin(), part->end());
  }
}

}  // namespace

COperand* Fail(COperand* code, COperand* other) {
  delete code;
  if (other != code) delete other;
  return nullptr;
}

void WarnUninitializedLocal(const COperand* operand, const ParseNode& node) {
  if (!operand || operand->kind != kOperandVar) return;
  CVar* var = operand->GetVar();
  if (!var || var->assigned) return;
  CFunction* function = CurrentScope() ? CurrentScope()->GetFunction() : nullptr;
  if (!function) return;
  CDataType* type = var->GetDataType();
  if (!type || !type->GetBaseType() || type->GetBaseType()->IsString() ||
      type->GetKind() != kKindScalar)
    return;
  if (!var->GetDimensions().empty()) return;
  if (GlobalScope() && var->owner_scope == GlobalScope()->id) return;
  size_t index = 0;
  if (function->GetParamIndex(var->id, &index)) return;
  ReportWarning(node, "local variable '" + var->GetOriginalName() + "' may be used uninitialized",
                1);
}

COperand* WrapInScopeMarkers(COperand* operand, COperand* target) {
  if (!operand) return target;
  uint32_t scope_id = CurrentScope()->id;
  operand->list1.insert(operand->list1.begin(),
                        MakeInstr(INSTR_SCOPE_OPEN, 0, scope_id, 0, kNoFileId, kNoSourceLine));
  // A condition decided at translation ends in the jump it decided on: the
  // scope closes before it.
  InsertBeforeDecidedMark(&operand->list1,
                          MakeInstr(INSTR_SCOPE_CLOSE, 0, scope_id, 0, kNoFileId, kNoSourceLine));
  if (!target || target == operand) return operand;
  MoveAllToList1(target, operand);
  target->MoveCodeFrom(operand);
  delete operand;
  return target;
}

bool GetStringLiteralBytes(const ParseNode& node, std::vector<uint8_t>* bytes) {
  if (node.id != string_literal_ID) return false;
  bytes->clear();
  if (node.children.empty()) {
    AppendConverted(node, bytes);
  } else {
    for (const ParseNode& piece : node.children) AppendConverted(piece, bytes);
  }
  bytes->push_back(0);
  return true;
}

COperand* LoadRomObjectHandle(uint32_t object_id, const SourcePosition& position,
                              COperand* absorb) {
  CDataType* rom_char = GlobalScope()->FindIntegerType(8, false, true);
  CVar* temp = CurrentScope()->AddTempVar(rom_char, 1);
  COperand* operand = NewVarOperand(temp, rom_char, 0);
  if (absorb) {
    for (int list = 1; list <= 3; ++list)
      if (!operand->MoveCode(absorb, list, list)) break;
    delete absorb;
  }
  int64_t file = GlobalScope()->GetFileId(position.file.c_str());
  uint32_t file_id = file < 0 ? kNoFileId : uint32_t(file);
  uint16_t line = uint16_t(position.line);
  operand->list1.push_back(MakeInstr(INSTR_ADDR_TO_W, kRecordConstant, object_id, 0, file_id, line));
  operand->list1.push_back(MakeInstr(INSTR_W_TO_MEM, kRecordRegister, temp->id, 0, file_id, line));
  temp->assigned = true;
  return operand;
}

bool AppendFunctionExit(InstrList* list, CFunction* function, const SourcePosition& position) {
  int64_t file = GlobalScope()->GetFileId(position.file.c_str());
  uint32_t file_id = file < 0 ? kNoFileId : uint32_t(file);
  uint16_t line = uint16_t(position.line);
  uint32_t inline_id = function->inline_body_id;
  uint32_t exit_label = inline_id ? inline_id : function->exit_label_id;
  for (auto it = list->rbegin(); it != list->rend(); ++it) {
    if (it->code == INSTR_GOTO && it->operand == exit_label) {
      it->file_id = file_id;
      it->line = line;
    }
  }
  bool low = false;
  if (inline_id) {
    if (!list->empty() && list->back().code == INSTR_GOTO && list->back().operand == inline_id)
      list->pop_back();
    list->push_back(MakeInstr(INSTR_LABEL, 0, inline_id, 0, file_id, line));
    AppendExitCode(list, function, position);
  } else if (IsInterruptName(function->name, &low)) {
    uint32_t label = GlobalScope()->interrupt_exit_labels[low ? 1 : 0];
    list->push_back(MakeInstr(INSTR_LABEL, 0, label, 0, file_id, line));
    AppendExitCode(list, function, position);
    AddContextRestoreInstr(list, file_id, line, !low);
    list->push_back(MakeInstr(INSTR_RETFIE, 0, low ? 0 : 1, 0, file_id, line));
  } else {
    list->push_back(MakeInstr(INSTR_LABEL, 0, exit_label, 0, file_id, line));
    AppendExitCode(list, function, position);
    list->push_back(MakeInstr(INSTR_RETURN, 0, 0, 0, file_id, line));
  }
  return true;
}

MessagesMuted::MessagesMuted() : errors_(ErrorsMuted), warnings_(WarningsMuted) {
  ErrorsMuted = true;
  WarningsMuted = true;
}

MessagesMuted::~MessagesMuted() {
  ErrorsMuted = errors_;
  WarningsMuted = warnings_;
}

}  // namespace ardix
}  // namespace tarvix
