#include "semantics_basic/basic_initializer.h"

#include <vector>

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/walk_translators.h"
#include "semantics_basic/basic_type_resolution.h"

namespace tarvix {
namespace ardix {

namespace {

// A rom variable holds the program-memory address of its literal's bytes,
// one object per distinct text.
COperand* InitializeRomVariable(const ParseNode& first, CVar* var, COperand* code) {
  bool string_type = var->GetDataType()->GetBaseType()->string_flag;
  if (var->GetOwnPointerLevel() != 1 && var->GetDimensions().size() != 1 && !string_type) {
    ReportError(first, "only 8 bit pointers or one-dimensional arrays can have 'rom' storage type");
    return Fail(code);
  }
  if (first.id != string_literal_ID) {
    ReportInternalError(first,
                        "(temporarily) 'rom' pointers can be initialized with strings or "
                        "constants only");
    return Fail(code);
  }
  std::vector<uint8_t> bytes;
  if (!GetStringLiteralBytes(first, &bytes)) {
    ReportInternalError(first, "can't get string data");
    return Fail(code);
  }
  CConstObj* object = GlobalScope()->AddConstObj(bytes.data(), int(bytes.size()), true);
  if (!object) return Fail(code);
  if (!code) code = NewCodeOperand();
  code->list1.push_back(MakeInstrAt(INSTR_ADDR_TO_W, kRecordConstant, object->id, first));
  code->list1.push_back(MakeInstrAt(INSTR_W_TO_MEM, kRecordRegister, var->id, first));
  return code;
}

}  // namespace

COperand* TranslateBasicInitializer(NodeRange initializer, CVar* var, COperand* code,
                                    uint16_t byte_offset) {
  if (initializer.empty()) return Fail(code);
  const ParseNode& first = *initializer.first;
  if (var->IsInLinearAddressRange()) {
    ReportError(first, "initialization of variables located in linear address range is not "
                       "supported (variable '" +
                           BoundedText(var->GetOriginalName()) + "')");
    return Fail(code);
  }
  if (IsRomType(var->GetDataType())) return InitializeRomVariable(first, var, code);
  // Values, brace lists and strings read as the C front end's do.
  return InitializeVariable(initializer, var, code, byte_offset);
}

}  // namespace ardix
}  // namespace tarvix
