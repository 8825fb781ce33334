#include "semantics/expressions/inline_expansion.h"

#include <algorithm>
#include <map>

#include "codegen/instr_codes.h"
#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

// Where a jump keeps its label: the conditional jumps in their label
// pointer (their operand may name the tested variable), the others in
// their operand. Null for any other record.
uint32_t* JumpLabel(SInstr& record) {
  const uint32_t code = record.code;
  if (code == 107 || code == 108 || code == 116 || code == 117 || (code >= 193 && code <= 196))
    return &record.extra;
  uint32_t label = 0;
  return GetJumpTarget(record, &label) ? &record.operand : nullptr;
}

bool NamesVariable(const SInstr& record) { return record.kind == 2 && HasDataOperand(record.code); }

CVar* AddLocal(CVarContainer* container, const CVar* model, const std::string& name) {
  CVar* added = nullptr;
  if (!name.empty()) added = container->AddVar(name, model->GetDataType(), model->GetOwnPointerLevel(),
                                               nullptr, nullptr);
  if (!added) added = container->AddTempVar(model->GetDataType(), model->GetOwnPointerLevel());
  if (added && !model->GetDimensions().empty()) {
    DimensionList dims = model->GetDimensions();
    added->SetDimensions(&dims, nullptr, 0);
  }
  return added;
}

}  // namespace

COperand* ResolveInlineCodeRefs(const ParseNode& where, COperand* code, CFunction* function,
                                CDataType* prototype, uint16_t return_pointer_level,
                                const std::vector<CVarBinding>& parameters,
                                std::vector<CVarBinding>* slots,
                                const std::vector<CVarBinding>& actuals, CVar** return_var,
                                CVarContainer* container) {
  CScope* outer = CurrentScope();
  CScope* nested = new CScope(AllocObjectId(), outer);
  SetCurrentScope(nested);
  auto close = [&]() {
    outer->MergeScope(nested, true);
    delete nested;
    SetCurrentScope(outer);
  };
  auto fail = [&](const std::string& text) -> COperand* {
    ReportInternalError(where, text);
    close();
    delete code;
    return nullptr;
  };
  if (!code) code = NewCodeOperand();
  const size_t first_copied = code->list1.size();
  const uint32_t file = NodeFileId(where);
  const uint16_t line = NodeLine(where);
  const bool keep_positions = Settings().DebugInlineCode;

  // 1. The body, with new label and scope ids.
  std::map<uint32_t, uint32_t> renumbered;
  std::vector<std::pair<uint32_t, uint32_t>> scopes;  // (new, old) of each copied scope
  for (SInstr record : function->code) {
    switch (record.code) {
      case INSTR_LABEL: {
        uint32_t fresh = AllocObjectId();
        renumbered[record.operand] = fresh;
        record.operand = fresh;
        break;
      }
      case INSTR_FUNCTION_START:
        renumbered[record.operand] = nested->id;
        record.code = INSTR_SCOPE_OPEN;
        scopes.emplace_back(nested->id, record.operand);
        record.operand = nested->id;
        break;
      case INSTR_FUNCTION_END:
        record.code = INSTR_SCOPE_CLOSE;
        record.operand = renumbered.count(record.operand) ? renumbered[record.operand] : nested->id;
        break;
      case INSTR_SCOPE_OPEN: {
        uint32_t fresh = AllocObjectId();
        renumbered[record.operand] = fresh;
        scopes.emplace_back(fresh, record.operand);
        record.operand = fresh;
        break;
      }
      case INSTR_SCOPE_CLOSE:
        if (renumbered.count(record.operand)) record.operand = renumbered[record.operand];
        break;
      default:
        break;
    }
    if (!keep_positions) {
      record.file_id = file;
      record.line = line;
    }
    code->list1.push_back(record);
  }
  for (size_t i = first_copied; i < code->list1.size(); ++i) {
    uint32_t* label = JumpLabel(code->list1[i]);
    if (!label) continue;
    auto found = renumbered.find(*label);
    if (found == renumbered.end()) return fail("can't resolve label in inline code");
    *label = found->second;
  }

  // 2. The body's locals, scope by scope, as new variables of the caller.
  std::map<uint32_t, uint32_t> new_vars;
  // Aliases (bits selected of a variable) that stand for a part of a
  // parameter: bound once the parameter's variable of this expansion is
  // known. Those of locals are renumbered once every local is copied.
  std::vector<std::pair<CVar*, size_t>> parameter_links;
  std::vector<std::pair<CVar*, const CVar*>> local_links;
  // The argument slots of a call through a function pointer belong to the
  // pointer's variable: a local's or a parameter's of this expansion.
  std::vector<CVar*> copied;
  for (const auto& scope : scopes) {
    for (CVar* local : function->variables) {
      if (local->owner_scope != scope.second) continue;
      size_t param = 0;
      if (function->GetParamIndex(local->id, &param)) continue;
      std::string name = local->GetOriginalName();
      CVar* added = nullptr;
      if (local->alias_target != 0) {
        // Unnamed: the name is its target's, which the caller may have too.
        added = nested->AddTempVar(local->GetDataType(), local->GetOwnPointerLevel());
      } else if (name == "$ret") {
        CVarContainer* target = container ? container : outer;
        added = target->AddTempVar(local->GetDataType(), local->GetOwnPointerLevel());
        if (added) {
          added->assigned = true;
          if (return_var) *return_var = added;
        }
      } else {
        added = AddLocal(nested, local, name);
      }
      if (!added) return fail("can't add variable '" + name + "'");
      added->attributes = local->attributes;
      added->function_id = local->function_id;
      added->param_number = local->param_number;
      new_vars[local->id] = added->id;
      copied.push_back(added);
      if (local->alias_target != 0) {
        added->alias_target = local->alias_target;
        added->alias_offset = local->alias_offset;
        size_t number = 0;
        const CVar* linked = function->FindVarById(local->alias_target, false);
        if (function->GetParamIndex(local->alias_target, &number))
          parameter_links.emplace_back(added, number);
        else if (linked && linked->function_id == function->id)
          parameter_links.emplace_back(added, linked->param_number);
        else
          local_links.emplace_back(added, local);
      }
    }
  }
  for (const auto& link : local_links) {
    auto found = new_vars.find(link.second->alias_target);
    if (found == new_vars.end())
      return fail("can't find associated parent variable of '" + link.second->GetOriginalName() +
                  "'");
    link.first->alias_target = found->second;
  }
  for (size_t i = first_copied; i < code->list1.size(); ++i) {
    SInstr& record = code->list1[i];
    if (!NamesVariable(record)) continue;
    auto found = new_vars.find(record.operand);
    if (found != new_vars.end()) record.operand = found->second;
  }

  // 3. Parameters: the body's and the call's slots name one new variable
  // per parameter, or the caller's variable for a reference.
  std::map<size_t, CVar*> param_vars;
  std::vector<uint32_t> slot_ids;
  // The call's argument bound to a reference parameter, or null.
  auto actual_of = [&](const CVar* param) -> const CVarBinding* {
    const CVarBinding* actual = nullptr;
    for (size_t k = 0; k < parameters.size() && k < actuals.size(); ++k)
      if (parameters[k].var == param) actual = &actuals[k];
    return actual;
  };
  // The expansion's variable of a value parameter, made at its first use;
  // null when it can't be added.
  auto target_of = [&](size_t number, CVar* param) -> CVar* {
    CVar*& target = param_vars[number];
    if (!target) {
      target = AddLocal(outer, param, param->GetOriginalName());
      if (target) target->assigned = true;
    }
    return target;
  };
  auto param_of = [&](uint32_t id, size_t* number) -> bool {
    if (function->GetParamIndex(id, number)) return true;
    for (CVar* var : outer->variables)
      if (var->id == id && var->function_id == function->id) {
        *number = var->param_number;
        if (std::find(slot_ids.begin(), slot_ids.end(), id) == slot_ids.end())
          slot_ids.push_back(id);
        return true;
      }
    return false;
  };
  for (SInstr& record : code->list1) {
    if (!NamesVariable(record)) continue;
    size_t number = 0;
    if (!param_of(record.operand, &number)) continue;
    CVar* param = function->GetParam(number);
    if (!param) continue;
    if (param->reference) {
      const CVarBinding* actual = actual_of(param);
      if (!actual || !actual->var) continue;
      record.operand = actual->var->id;
      record.byte_index = uint16_t(record.byte_index + actual->offset / 8);
      continue;
    }
    CVar* target = target_of(number, param);
    if (!target) return fail("can't add variable '" + param->GetOriginalName() + "'");
    record.operand = target->id;
  }
  // The parameters' aliases: a value parameter's stand for its variable
  // here (made now if no record named it), a reference parameter's for the
  // caller's variable, at the argument's own bits.
  for (const auto& link : parameter_links) {
    CVar* param = function->GetParam(link.second);
    if (!param)
      return fail("can't find associated parent variable of '" + link.first->GetOriginalName() +
                  "'");
    if (param->reference) {
      const CVarBinding* actual = actual_of(param);
      if (!actual || !actual->var) return fail("can't handle references in inline call");
      link.first->alias_target = actual->var->id;
      link.first->alias_offset = uint16_t(link.first->alias_offset + actual->offset);
      continue;
    }
    CVar* target = target_of(link.second, param);
    if (!target) return fail("can't add variable '" + param->GetOriginalName() + "'");
    link.first->alias_target = target->id;
  }
  for (CVar* slot : copied) {
    auto local = new_vars.find(slot->function_id);
    if (local != new_vars.end()) {
      slot->function_id = local->second;
      continue;
    }
    size_t number = 0;
    if (!function->GetParamIndex(slot->function_id, &number)) continue;
    CVar* param = function->GetParam(number);
    if (!param) continue;
    if (param->reference) {
      const CVarBinding* actual = actual_of(param);
      if (!actual || !actual->var) return fail("can't handle references in inline call");
      slot->function_id = actual->var->id;
      continue;
    }
    CVar* target = target_of(number, param);
    if (!target) return fail("can't add variable '" + param->GetOriginalName() + "'");
    slot->function_id = target->id;
  }
  // Nothing is copied back after an expansion.
  if (slots)
    for (CVarBinding& slot : *slots) slot.var = nullptr;
  for (uint32_t id : slot_ids) {
    auto& vars = outer->variables;
    for (auto it = vars.begin(); it != vars.end(); ++it)
      if ((*it)->id == id) {
        // The list's by-name index reads the variable while unlinking it.
        CVar* slot_var = *it;
        vars.erase(it);
        delete slot_var;
        break;
      }
  }
  code->data_type = prototype ? prototype->return_type : nullptr;
  code->pointer_level = return_pointer_level;
  close();
  return code;
}

}  // namespace ardix
}  // namespace tarvix
