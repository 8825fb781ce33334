#include "linker/front/object_checks.h"

#include <set>
#include <string>

#include "instr/instruction_codes.h"
#include "linker/front/pseudo_table.h"
#include "linker/model/code_element.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

// Only the ids an object numbers itself are checked: those with the four
// top bits set (built-in types, registers, the linker's own routines and
// labels) are the link's and may come into being after the reading.
bool IsObjectId(uint32_t id) { return !IsGlobalId(id); }

[[noreturn]] void Missing(const char* what, uint32_t id) {
  throw CBadObjException(std::string(what) + " not found id:" + HexText(id, 8, true));
}

void CheckType(uint32_t id, const std::string* file) {
  if (IsObjectId(id) && !VarTable().LookupDataType(id)) Missing("Data Type", id);
  VarTable().NoteNamedBy(id, file);
}

bool IsVar(uint32_t id) { return !IsObjectId(id) || VarTable().LookupVar(id); }

// An operand of variable mode may also name a register by its fixed id
// (0xFF000000 to 0xFF000FFF, whether or not the bound core has it) or carry
// one of the marks at the top of the id space; a link-wide id between those
// names nothing.
bool IsOperandVar(uint32_t id) {
  if (IsVar(id)) return id < 0xFF001000u || id >= 0xFFFFFF00u || VarTable().LookupVar(id);
  return false;
}

// What a call, or the argument placeholder of a call, names: a function of
// the object (its prototype for one defined elsewhere) or, for a call
// through a pointer, a function pointer type or the variable holding the
// pointer.
bool IsCallee(uint32_t id) {
  if (!IsObjectId(id) || FunctionTable().FindFunctionById(id) || VarTable().LookupVar(id)) return true;
  const CObjDataType* type = VarTable().LookupDataType(id);
  return type && type->kind == CObjDataType::kFunctionPointer;
}

void CheckVars(const CObjVarList& list, const std::string* file) {
  for (const CObjVar* var : list.vars()) {
    CheckType(var->type_id, file);
    VarTable().NoteNamedBy(var->id, file);
    if (var->flags & 4) {
      // A parent is a variable, never one of the marks at the top.
      if (!IsVar(var->parent_id) || var->parent_id >= 0xFFFFFF00u) Missing("Var", var->parent_id);
      VarTable().NoteNamedBy(var->parent_id, file);
    }
  }
}

// The jump target an instruction names, when it names a label of the code.
bool JumpTarget(const CTablePseudo& p, uint32_t* label) {
  switch (p.row().step) {
    case ConstructStep::kGoto:
      *label = p.operand;
      return p.extra != 1;
    case ConstructStep::kBranch:
      *label = p.operand;
      return p.extra != 1 && p.code != instr::INSTR_RCALL;
    case ConstructStep::kMapExtra:
      *label = p.extra;
      return true;
    default:
      return false;
  }
}

// Walks one object's scopes twice: the labels it defines first, then every
// reference, so that a jump forward or into another function of the object
// finds its label.
class ReferenceWalk {
 public:
  explicit ReferenceWalk(const std::string* file) : file_(file) {}

  void CollectLabels(CObjScope& scope) {
    for (CObjCodeElem* element : scope.code.elements()) {
      if (CObjScope* nested = element->AsScope()) {
        CollectLabels(*nested);
      } else if (const CTablePseudo* p = Pseudo(element)) {
        if (p->code == instr::INSTR_LABEL) labels_.insert(p->label_id);
      }
    }
  }

  void Check(CObjScope& scope) {
    for (const CObjDataType* type : scope.data_types) {
      if (type->base_type_id != 0) CheckType(type->base_type_id, file_);
      if (type->members) CheckVars(*type->members, file_);
    }
    CheckVars(scope.variables(), file_);
    for (CObjCodeElem* element : scope.code.elements()) {
      if (CObjScope* nested = element->AsScope()) {
        Check(*nested);
        continue;
      }
      const CTablePseudo* p = Pseudo(element);
      if (!p) continue;
      if (p->mode == 2 && p->row().step != ConstructStep::kMapOperand && !IsOperandVar(p->operand))
        Missing("Var", p->operand);
      // An expansion may take an operand of another mode as a variable.
      VarTable().NoteNamedBy(p->operand, file_);
      VarTable().NoteNamedBy(p->extra, file_);
      if (p->row().step == ConstructStep::kCall && p->extra == 0 && !IsCallee(p->operand))
        Missing("Called function", p->operand);
      uint32_t label = 0;
      if (JumpTarget(*p, &label) && IsObjectId(label) && !labels_.count(label))
        Missing("Jump destination label", label);
    }
  }

 private:
  static const CTablePseudo* Pseudo(CObjCodeElem* element) {
    CObjOpcode* opcode = element->AsOpcode();
    return opcode ? dynamic_cast<const CTablePseudo*>(opcode->instruction.get()) : nullptr;
  }

  const std::string* file_;
  std::set<uint32_t> labels_;
};

}  // namespace

void CheckUnplacedVar(const CObjVar& var) {
  if (var.object_file && (var.parameter_flags & 8) && !var.owner_type && !IsCallee(var.function_id))
    throw CBadObjException("Function not found id:" + HexText(var.function_id, 8, true) + " of var '" + var.name +
                           "' in File: '" + *var.object_file + "'");
  if (const std::string* file = VarTable().NamedBy(var.id))
    throw CBadObjException("Var with no memory allocated:'" + var.name + "' ('" + var.assembler_name + "'," +
                           HexText(var.id, 8, true) + ") in File: '" + *file + "'");
}

void CheckObjectReferences(CObjScope& global_part, std::list<CObjFunction*>::iterator first,
                           std::list<CObjFunction*>::iterator last, const std::string* file) {
  ReferenceWalk walk(file);
  walk.CollectLabels(global_part);
  for (auto it = first; it != last; ++it) walk.CollectLabels((*it)->body);
  walk.Check(global_part);
  for (auto it = first; it != last; ++it) {
    CObjFunction& function = **it;
    CheckType(function.return_type_id, file);
    CheckVars(function.parameters, file);
    walk.Check(function.body);
  }
}

}  // namespace linker
}  // namespace tarvix
