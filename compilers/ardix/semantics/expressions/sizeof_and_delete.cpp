// sizeof, computed at translation time, and delete, which gives the
// pointed object back to the library's "free".
#include <memory>

#include "driver/diagnostics.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/later_parts.h"
#include "semantics/expressions/sizeof_operand_grammar.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr int kSizeofKeyword = 23;

COperand* SizeConstant(uint32_t bytes) {
  return NewConstOperand(int32_t(bytes), GetConstantType(bytes), 0);
}

uint16_t PointerBits() {
  CDataType* pointer = GetPointerDataType();
  return pointer ? pointer->GetBitSize() : 16;
}

}  // namespace

COperand* TranslateSizeof(ParseNodeIterator node, COperand* operand, COpResult*) {
  const ParseNode& sizeof_node = *node;
  auto child = sizeof_node.children.begin();
  if (child == sizeof_node.children.end() || child->id != kSizeofKeyword) {
    delete operand;
    return nullptr;
  }
  if (operand) {
    ReportInternalError(sizeof_node, "internal error \"sizeof\" handler");
    delete operand;
    return nullptr;
  }
  ++child;
  if (child == sizeof_node.children.end()) {
    ReportError(sizeof_node, "unexpected end of \"sizeof\" operation");
    return nullptr;
  }
  std::string text = TrimmedText(*child);
  if (CDataType* type = CurrentScope()->FindDataType(text, nullptr)) {
    bool pointer = child + 1 != sizeof_node.children.end() && TextStartsWith(*(child + 1), '*');
    return SizeConstant((pointer ? PointerBits() : type->GetBitSize()) / 8);
  }
  if (CVar* var = CurrentScope()->FindVar(text, nullptr, true, nullptr))
    return SizeConstant(var->GetBitSize() / 8);
  COperand* value =
      TranslateNode(NodeRange{child, sizeof_node.children.end()}, nullptr, false);
  if (!value) {
    ReportError(sizeof_node, "error in expression");
    return nullptr;
  }
  std::unique_ptr<COperand> owned(value);
  if (value->kind == kOperandConst) {
    CDataType* type = GetConstantType(value->GetConstValue());
    return SizeConstant(type ? type->GetBitSize() / 8 : 0);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  if (!text.empty() && text.back() == ']') return SizeConstant(value->GetBitSize() / 8);
  SizeofOperandParse parse = ParseSizeofOperand(text.data(), text.data() + text.size());
  if (parse.full && !parse.error) return SizeConstant(parse.bit_size / 8);
  ReportError(sizeof_node, "can't get size of the expression");
  return nullptr;
}

COperand* TranslateDelete(ParseNodeIterator node, COperand* code) {
  const std::string name = TrimmedText(*node);
  bool member = false;
  CVar* var = CurrentScope()->FindVar(name, &member, true, nullptr);
  if (!var) {
    ReportError(*node, "unexpected identifier '" + BoundedText(name) + "'");
    delete code;
    return nullptr;
  }
  if (var->GetOwnPointerLevel() != 1) {
    ReportError(*node, "invalid operand '" + BoundedText(name) + "'");
    delete code;
    return nullptr;
  }
  CDataType* void_type = GlobalScope()->FindIntegerType(0, false, false);
  CVar probe(0, "", void_type, 1);
  std::vector<CVar*> params{&probe};
  CFunction* free_function = GlobalScope()->FindFunction("free", &params, nullptr, false);
  if (!free_function) {
    ReportError(*node, "failed to find 'free'");
    delete code;
    return nullptr;
  }
  if (member) {
    // Members reached through 'this' come with the class objects.
    ReportInternalError(*node, "delete of a member pointer is not translated yet");
    delete code;
    return nullptr;
  }
  CDataType* pointed = var->GetDataType();
  if (pointed && pointed->IsStructType()) {
    // Destructors of class objects come with their translation.
    ReportInternalError(*node, "delete of class objects is not translated yet");
    delete code;
    return nullptr;
  }
  CVar* slot = CurrentScope()->AddTempVar(free_function->GetParamType(0), 1);
  slot->function_id = free_function->id;
  slot->param_number = 0;
  if (!code) code = NewCodeOperand();
  // The whole pointer goes across, whatever its size.
  const uint16_t bytes = uint16_t(PointerBits() / 8);
  for (uint16_t byte = 0; byte < bytes; ++byte) {
    code->list1.push_back(MakeInstr(INSTR_MEM_TO_W, 2, var->id, byte, NodeFileId(*node),
                                    NodeLine(*node)));
    code->list1.push_back(MakeInstr(INSTR_W_TO_MEM, 2, slot->id, byte, NodeFileId(*node),
                                    NodeLine(*node)));
  }
  code->list1.push_back(MakeInstrAt(INSTR_CALL, 0, free_function->id, *node));
  free_function->SetCalled();
  return code;
}

}  // namespace ardix
}  // namespace tarvix
