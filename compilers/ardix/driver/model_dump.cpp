#include "driver/model_dump.h"

#include <ostream>

#include "driver/scope_dump.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/instr_description.h"
#include "model/var_container.h"

namespace tarvix {
namespace ardix {

namespace {

DumpedVariable DumpedVariableOf(const CVar* var) {
  DumpedVariable out;
  out.name = var->name;
  out.id = var->id;
  out.scope_id = var->owner_scope;
  out.type_id = var->data_type ? var->data_type->id : 0;
  if (var->alias_target != 0) out.alias_target_id = var->alias_target;
  out.function_id = var->function_id;
  out.parameter_number = var->param_number;
  return out;
}

}  // namespace

DumpedScope DumpedScopeOf(CScope* scope) {
  DumpedScope out;
  for (const CDataType* type : scope->types) {
    DumpedType dumped;
    dumped.text = type->GetText(0);
    dumped.id = type->id;
    dumped.scope_id = type->declaring_scope;
    dumped.kind = type->GetKind();
    if (IsStructLikeKind(dumped.kind) && type->GetMemberContainer()) {
      for (const CVar* member : type->GetMemberContainer()->variables) {
        DumpedMember m;
        m.original_name = member->GetOriginalName();
        m.type_text = member->data_type ? member->data_type->GetText(0) : std::string();
        m.type_id = member->data_type ? member->data_type->id : 0;
        dumped.members.push_back(m);
      }
    }
    out.types.push_back(dumped);
  }
  for (const CVar* var : scope->variables) out.variables.push_back(DumpedVariableOf(var));
  for (const SInstr& record : scope->code) {
    std::string line = InstrDescriptionLine(record);
    if (!line.empty()) out.code.push_back(line);
  }
  return out;
}

void DumpModelGlobalScope(std::ostream& out, CGlobalScope* global) {
  std::vector<DumpedFunction> functions;
  for (CFunction* function : global->functions) {
    DumpedFunction dumped;
    dumped.name = function->name;
    if (function->prototype)
      for (const CVar* param : function->prototype->params)
        dumped.parameters.push_back(DumpedVariableOf(param));
    dumped.scope = DumpedScopeOf(function);
    dumped.is_inline = function->inline_body_id != 0;
    dumped.is_pure_virtual = function->pure_virtual;
    functions.push_back(dumped);
  }
  DumpGlobalScope(out, DumpedScopeOf(global), functions);
  out.flush();
}

}  // namespace ardix
}  // namespace tarvix
