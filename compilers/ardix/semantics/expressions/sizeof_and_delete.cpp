// sizeof, computed at translation time, and delete, which gives the
// pointed object back to the library's "free".
#include <memory>

#include "codegen/instr_codes.h"
#include "codegen/operation.h"
#include "driver/diagnostics.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "grammar_cpp/node_ids.h"
#include "semantics/data_type_resolution.h"
#include "semantics/translation_context.h"
#include "semantics/walk_translators.h"
#include "semantics/object_lifetime.h"
#include "semantics/expressions/sizeof_operand_grammar.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr int kSizeofKeyword = 23;

COperand* SizeConstant(uint32_t bytes) {
  return NewConstOperand(int32_t(bytes), GetConstantType(bytes), 0);
}

// A type node that starts with the enum keyword ("enum F").
bool NamesEnumType(const ParseNode& node) {
  return node.id == datatype_ID && !node.children.empty() && node.children.front().id == ENUM_ID;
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
  // An enumerator is a value, whatever tag is spelled like it.
  // "signed" and "unsigned" alone name the int of that sign.
  const std::string type_name = text == "signed" || text == "unsigned" ? text + " int" : text;
  CDataType* type =
      child->id == enumerator_ID ? nullptr : CurrentScope()->FindDataType(type_name, nullptr);
  if (type) {
    bool pointer = child + 1 != sizeof_node.children.end() && TextStartsWith(*(child + 1), '*');
    return SizeConstant((pointer ? PointerBits() : type->GetBitSize()) / 8);
  }
  // A named enum is a type, never a value: one no definition introduced is
  // the user's unknown type, said so by the resolution.
  if (NamesEnumType(*child)) {
    ParseNodeIterator stop = child;
    StorageWords words;
    CDataType* type = ResolveDataType(ChildrenOf(*child), &stop, &words, true, nullptr, nullptr);
    if (!type) return nullptr;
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
  const uint32_t file = NodeFileId(*node);
  const uint16_t line = NodeLine(*node);
  const uint16_t bytes = uint16_t(PointerBits() / 8);
  CVar* pointer = var;
  if (member) {
    // The member pointer lies at this + its offset: copied out through FSR0.
    CVar* self = CurrentScope()->FindVar("this", nullptr, true, nullptr);
    if (!self) {
      ReportInternalError(*node, "failed to find 'this'");
      delete code;
      return nullptr;
    }
    CDataType* owner = self->GetDataType();
    uint16_t bits = owner ? owner->GetMemberOffsetByName(name) : kNoOffset;
    if (bits == kNoOffset) bits = 0;
    pointer = CurrentScope()->AddTempVar(var->GetDataType(), 1);
    if (!pointer) {
      ReportInternalError(*node, "can't create temporary variable");
      delete code;
      return nullptr;
    }
    pointer->assigned = true;
    if (!code) code = NewCodeOperand();
    std::unique_ptr<COperand> self_operand(NewVarOperand(self, nullptr, 0));
    CSetHiPtrValueOperation high(self_operand.get(), 1);
    std::unique_ptr<COperand> part(GenerateOperation(&high, int32_t(file), line));
    if (!part) {
      delete code;
      return nullptr;
    }
    uint8_t fsr_flag = code->access_flag2;
    code->MoveCode(part.get(), 1, 1);
    code->access_flag2 = fsr_flag;
    auto record = [&](uint32_t instr, uint8_t kind, uint32_t operand, uint16_t byte) {
      code->list1.push_back(MakeInstr(instr, kind, operand, byte, file, line));
    };
    record(INSTR_MEM_TO_W, 2, self->id, 0);
    record(INSTR_W_TO_MEM, 2, kRegFSR0L, 0);
    const uint16_t offset = uint16_t(bits / 8);
    if (offset == 1) {
      record(INSTR_INC_MEM, 2, kRegFSR0L, 0);
    } else if (offset > 1) {
      record(INSTR_NUM_TO_W, 1, offset, 0);
      record(INSTR_MEM_ADD_W_TO_MEM, 2, kRegFSR0L, 0);
    }
    for (uint16_t byte = 0; byte < bytes; ++byte) {
      record(INSTR_MEM_TO_W, 2, byte + 1 < bytes ? kRegPOSTINC0 : kRegINDF0, 0);
      record(INSTR_W_TO_MEM, 2, pointer->id, byte);
    }
  }
  CDataType* pointed = var->GetDataType();
  if (pointed && pointed->IsStructType()) {
    // The sizes new gave the pointer tell how many objects lie in the
    // block and how far apart; they are destroyed the last one first.
    uint32_t count = 1;
    uint16_t stride = 0;
    if (var->work_value2 != 0 && var->work_value1 / var->work_value2 > 1) {
      count = var->work_value1 / var->work_value2;
      stride = var->work_value2;
    }
    for (uint32_t i = count; i-- > 0;) {
      code = DestroyObject(pointer, pointed, uint16_t(i * stride), code,
                           node->start.file.c_str(), int(line), true);
      if (!code) return nullptr;
    }
  }
  CVar* slot = CurrentScope()->AddTempVar(free_function->GetParamType(0), 1);
  slot->function_id = free_function->id;
  slot->param_number = 0;
  if (!code) code = NewCodeOperand();
  // The whole pointer goes across, whatever its size.
  for (uint16_t byte = 0; byte < bytes; ++byte) {
    code->list1.push_back(MakeInstr(INSTR_MEM_TO_W, 2, pointer->id, byte, file, line));
    code->list1.push_back(MakeInstr(INSTR_W_TO_MEM, 2, slot->id, byte, file, line));
  }
  code->list1.push_back(MakeInstrAt(INSTR_CALL, 0, free_function->id, *node));
  free_function->SetCalled();
  return code;
}

}  // namespace ardix
}  // namespace tarvix
