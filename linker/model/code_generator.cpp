/*
 * Turns each function of the program into an opcode list framed by FUNCTION_BEGIN and
 * FUNCTION_END. AddStartupFunction has to run before ExpandFunctions, because GenerateStartupCode
 * looks up the entry of "_startup" by name and then writes its contents itself. AddReturnLabels
 * edits a list that already holds its calls and also records the new ids in the callees, so its
 * result lies in both places.
 */
#include "linker/model/code_generator.h"

#include "linker/model/function_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/front/pseudo_instruction.h"

namespace tarvix {
namespace linker {

CFunctionCode& CCodeGenerator::NewCodeEntry() {
  // The list holds pointers, so the returned reference stays valid while more entries are added.
  entries_.emplace_back(new CFunctionCode);
  return *entries_.back();
}

void CCodeGenerator::BeginFunctionCode(CFunctionCode& entry, CObjFunction* function) {
  entry.function = function;
  PosOperand pos(SourcePos{function->source_file_id, function->source_line});
  AppendOpcode(entry.opcodes, new FUNCTION_BEGIN(pos, function));
}

void CCodeGenerator::EndFunctionCode(CFunctionCode& entry) {
  SourcePos at;
  // An entry without a function keeps the default position.
  if (entry.function) at = SourcePos{entry.function->body.source_file_id, entry.function->body.end_line};
  AppendOpcode(entry.opcodes, new FUNCTION_END(PosOperand(at), entry.function));
}

CFunctionCode& CCodeGenerator::FindCodeEntry(const std::string& name) {
  for (auto& entry : entries_)
    if (entry->function && entry->function->name == name) return *entry;
  throw CGeneralException("Internal Error:Unable to find function:" + name);
}

void ExpandInto(CFunctionCode& entry, CPINSTRUCT& pseudo) { pseudo.Expand(entry.opcodes); }

void ExpandFunctions(CObjProgram& program, CCodeGenerator& generator) {
  for (CObjFunction* function : program.functions) {
    if (function->prototype) continue;
    CFunctionCode& entry = generator.NewCodeEntry();
    generator.BeginFunctionCode(entry, function);
    // A function without a body still gets its two markers.
    if (!function->no_body) function->body.Expand(entry);
    generator.EndFunctionCode(entry);
  }
}

CObjFunction* AddStartupFunction(CObjProgram& program) {
  CObjFunction* function = new CObjFunction;
  function->InitInternal("_startup", kVoidTypeId);
  program.functions.push_back(function);
  CObjFunctionTable& table = FunctionTable();
  table.RegisterFunction(function);
  table.EnterFunction(function);
  table.scopes[function->body.id] = &function->body;
  // EnterFunction set the counter to 1, so it ends at 2. RegisterScope is not used for the body
  // because it would also raise depth, which LeaveFunction lowers only once.
  ++table.scope_counter;
  table.LeaveFunction();
  return function;
}

void GenerateStartupCode(CObjProgram& program, CCodeGenerator& generator) {
  CFunctionCode& entry = generator.FindCodeEntry("_startup");
  // Drops the markers that ExpandFunctions put here, so the list starts with what follows.
  entry.opcodes.Clear();
  const PosOperand pos(SourcePos{0xFFFFFFFF, 0});
  AppendOpcode(entry.opcodes, new OPTIMISE_OFF(pos));
  AppendOpcode(entry.opcodes, new LABEL(pos, std::string("_startup")));
  program.global_scope.code.Expand(entry);
  CObjFunction* alloc = FunctionTable().FindFunctionByName("alloc");
  if (alloc && alloc->call_info.call_depth != 9999)
    AppendOpcode(entry.opcodes, new CALL(pos, std::string("___heap_init"), 0));
  // Control does not come back from a jump, so global initialisation and heap set-up have to stand
  // before it.
  AppendOpcode(entry.opcodes, new GOTO(pos, std::string("main")));
  AppendOpcode(entry.opcodes, new OPTIMISE_ON(pos));
}

void AddReturnLabels(COpcodeList& opcodes) {
  for (auto it = opcodes.begin(); it != opcodes.end(); ++it) {
    if ((*it)->kind() != kCALL || (*it)->GetName() != std::string("CALL")) continue;
    CObjFunction* callee = static_cast<CALL*>(*it)->GetTargetFunction();
    if (!callee || !callee->software_return) continue;
    const uint32_t id = IdMap().NewInternalId();
    // insert returns the new label, and the loop's increment then steps past it. A callee with
    // three call sites in the list collects three ids.
    it = opcodes.items().insert(std::next(it), new LABEL((*it)->position, U32Operand(id), 3));
    callee->call_info.return_label_ids.push_back(id);
  }
}

}  // namespace linker
}  // namespace tarvix
