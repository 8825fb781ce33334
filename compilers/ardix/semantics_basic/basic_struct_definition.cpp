#include "semantics_basic/basic_struct_definition.h"

#include "driver/diagnostics.h"
#include "grammar_basic/basic_node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics_basic/basic_declaration.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr int kStructComplexKind = 1;

bool LastMemberIsBit(const CDataType* type) {
  CVarContainer* members = type->GetMemberContainer();
  if (!members || members->variables.empty()) return false;
  const CVar* last = members->variables.back();
  return last->GetDataType() && last->GetDataType()->GetBitSize() == 1;
}

// Only a type this definition made goes: one found was declared or
// complete before, and other types and variables may refer to it (freeing
// it left them pointing at freed memory).
COperand* Abandon(CDataType* type, bool created, COperand* code) {
  if (created) CurrentScope()->RemoveDataTypeById(type->id);
  return Fail(code);
}

}  // namespace

COperand* TranslateBasicStructDefinition(ParseNodeIterator node, COperand* code,
                                         CDataType** defined) {
  if (defined) *defined = nullptr;
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end || it->id != basic::kType) return Fail(code);
  // The definition's own node starts before the blanks ahead of "type".
  const ParseNode& where = *it;
  ++it;
  if (it == end) return Fail(code);
  std::string name = "struct " + TrimmedText(*it);
  ++it;
  if (!code) code = NewCodeOperand();

  CDataType* type = CurrentScope()->FindDataType(name, nullptr);
  const bool created = !type;
  if (type) {
    // The members are declared again into it, and report themselves.
    if (!type->IsStructType())
      ReportError(where, "invalid data type of '" + BoundedText(name) + "'");
    else if (type->GetBaseType() && type->GetBaseType()->IsComplete())
      ReportError(where, "redefinition of '" + BoundedText(name) + "' data type");
  } else {
    type = new CDataType(AllocObjectId(), kStructComplexKind, CurrentScope(), name);
    if (!CurrentScope()->AddDataType(type)) {
      ReportError(where, name + " struct type redefinition");
      delete type;
      return Fail(code);
    }
  }

  bool bit_member = false;
  while (it != end) {
    if (TextStartsWith(*it, '}') || it->id == basic::kEnd) {
      if (bit_member || it + 1 != end) return Abandon(type, created, code);
      code->data_type = type;
      type->FinishDefinition();
      if (defined) *defined = type;
      return code;
    }
    COperand* member = TranslateBasicVariableDeclaration(it, end, nullptr,
                                                         type->GetMemberContainer());
    if (!member) return Abandon(type, created, code);
    delete member;
    ++it;
    if (it == end) return Abandon(type, created, code);
    if (LastMemberIsBit(type)) {
      ReportError(*it, "struct/union can't have 'bit' data members");
      bit_member = true;
    }
  }
  return Abandon(type, created, code);
}

}  // namespace ardix
}  // namespace tarvix
