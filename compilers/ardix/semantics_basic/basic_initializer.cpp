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

// A rom variable holds the program-memory address of its bytes: a
// literal's (one object per distinct text) or a list's of constants.
COperand* InitializeRomVariable(NodeRange initializer, CVar* var, COperand* code) {
  const ParseNode& first = *initializer.first;
  bool string_type = var->GetDataType()->GetBaseType()->string_flag;
  if (var->GetOwnPointerLevel() != 1 && var->GetDimensions().size() != 1 && !string_type) {
    ReportError(first, "only 8 bit pointers or one-dimensional arrays can have 'rom' storage type");
    return Fail(code);
  }
  std::vector<uint8_t> bytes;
  const bool string = first.id == string_literal_ID;
  if (string) {
    if (!GetStringLiteralBytes(first, &bytes)) {
      ReportInternalError(first, "can't get string data");
      return Fail(code);
    }
  } else {
    // A list, or one value for the first byte, as the C compilers read a
    // rom table's initialiser.
    if (!RomInitializerBytes(initializer, &bytes)) {
      ReportError(first, "error in rom object initialization");
      return Fail(code);
    }
    const DimensionList& dims = var->GetDimensions();
    if (!dims.empty() && dims.back() == 0) {
      DimensionList sized = dims;
      sized.back() = uint16_t(bytes.size());
      var->SetDimensions(&sized, first.start.file.c_str(), first.start.line);
    } else if (!dims.empty() && bytes.size() > dims.back()) {
      ReportError(first, "too many initializers");
      return Fail(code);
    }
  }
  CConstObj* object = GlobalScope()->AddConstObj(bytes.data(), int(bytes.size()), string);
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
  if (IsRomType(var->GetDataType())) return InitializeRomVariable(initializer, var, code);
  // Values, brace lists and strings read as the C front end's do.
  return InitializeVariable(initializer, var, code, byte_offset);
}

}  // namespace ardix
}  // namespace tarvix
