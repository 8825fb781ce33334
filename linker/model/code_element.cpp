/*
 * Runs the passes over the code tree of a scope. A list hands each call to its elements in order;
 * an instruction answers for itself, while a scope deals with its own variables and then passes
 * the call to its nested list, so one call on an outer scope reaches everything below it.
 * Expansion differs in that a scope briefly adds marker instructions to its own list. Lists own
 * their elements, and the installed variable namer is the one piece of state shared by all scopes.
 */
#include "linker/model/code_element.h"

#include "linker/model/code_blocks.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/object_model.h"
#include "linker/front/object_symbols.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

// One static holds the hook for both setting and reading. It is created on first use, so the order
// in which other statics start does not matter.
VarNamer& Namer() {
  static VarNamer namer = nullptr;
  return namer;
}

void RetypeEnumVars(std::list<CObjVar*>& vars) {
  for (CObjVar* var : vars) RetypeEnumVar(var);
}

}  // namespace

void SetVarNamer(VarNamer namer) { Namer() = namer; }

// ---- CObjOpcode ----------------------------------------------------------------

void CObjOpcode::Expand(CCodeBlock& entry) {
  if (instruction) entry.Expand(*instruction);
}

SourcePos* CObjOpcode::FirstSourcePos(uint32_t) { return instruction ? instruction->source_position() : nullptr; }
SourcePos* CObjOpcode::LastSourcePos(uint32_t) { return instruction ? instruction->source_position() : nullptr; }

void CObjOpcode::Dump(std::ostream& out, int) {
  if (instruction) instruction->Dump(out);
}

// ---- CObjCodeList --------------------------------------------------------------

void CObjCodeList::Expand(CCodeBlock& entry) {
  for (CObjCodeElem* element : elements_) element->Expand(entry);
}

void CObjCodeList::RemoveUnusedVars(std::ostream& report) {
  for (CObjCodeElem* element : elements_) element->RemoveUnusedVars(report);
}

void CObjCodeList::ResolveEnumTypes() {
  for (CObjCodeElem* element : elements_) element->ResolveEnumTypes();
}

void CObjCodeList::NameVariables(const std::string& prefix, int depth, int& counter) {
  for (CObjCodeElem* element : elements_) element->NameVariables(prefix, depth, counter);
}

// An instruction returns its position whatever file was asked for, so the filter has to be applied
// here. A missing position does not count.
static bool Counts(const SourcePos* pos, uint32_t file_id) {
  return pos && (file_id == 0xFFFFFFFF || pos->file_id == file_id);
}

SourcePos* CObjCodeList::FirstSourcePos(uint32_t file_id) {
  SourcePos* best = nullptr;
  for (CObjCodeElem* element : elements_) {
    SourcePos* pos = element->FirstSourcePos(file_id);
    // The strict comparison keeps the earlier element on equal lines. When any file will do, line
    // numbers of different files are compared directly.
    if (Counts(pos, file_id) && (!best || pos->line < best->line)) best = pos;
  }
  return best;
}

SourcePos* CObjCodeList::LastSourcePos(uint32_t file_id) {
  SourcePos* best = nullptr;
  for (CObjCodeElem* element : elements_) {
    SourcePos* pos = element->LastSourcePos(file_id);
    if (Counts(pos, file_id) && (!best || pos->line > best->line)) best = pos;
  }
  return best;
}

bool CObjCodeList::AppendInstruction(const SInstrRecord& record) {
  std::unique_ptr<CPINSTRUCT> pseudo = CreatePseudoInstruction(record);
  if (!pseudo) return false;
  elements_.push_back(new CObjOpcode(std::move(pseudo)));
  return true;
}

// Elements handed over through TakeAll are no longer in this list and survive.
void CObjCodeList::Clear() {
  for (CObjCodeElem* element : elements_) delete element;
  elements_.clear();
}

// ---- CObjScope (the code part) -------------------------------------------------

void CObjScope::Expand(CCodeBlock& entry) {
  SInstrRecord begin;
  begin.code = kCodeScopeBegin;
  begin.mode = 0;
  begin.file_id = source_file_id;
  begin.line = begin_line;
  begin.operand = id;
  begin.byte_index = 0;
  begin.extra = 0;
  // The end marker copies the begin record, so both carry the same file and scope id; only code
  // and line differ.
  SInstrRecord end = begin;
  end.code = kCodeScopeEnd;
  end.line = end_line;
  std::list<CObjCodeElem*>& elements = code.elements();
  // The markers become ordinary elements, so a single walk emits them around the code, and an
  // empty scope still yields the pair.
  elements.push_front(new CObjOpcode(CreatePseudoInstruction(begin)));
  elements.push_back(new CObjOpcode(CreatePseudoInstruction(end)));
  // The markers leave again whatever the expansion throws.
  struct MarkerRemoval {
    std::list<CObjCodeElem*>& elements;
    // Deletes whatever stands first and last, so expansion must not add to or remove from either
    // end of this list. Without the removal a scope expanded again, like the global one in the
    // startup code, would gain another pair each time.
    ~MarkerRemoval() {
      delete elements.front();
      elements.pop_front();
      delete elements.back();
      elements.pop_back();
    }
  } removal{elements};
  code.Expand(entry);
}

void CObjScope::RemoveUnusedVars(std::ostream& report) {
  std::list<CObjVar*>& vars = variables().vars();
  for (auto it = vars.begin(); it != vars.end();) {
    CObjVar* var = *it;
    // A variable at a fixed address stays even when nothing refers to it.
    if (var->reference_count != 0 || var->fixed_address) {
      ++it;
      continue;
    }
    const bool is_extern = (var->flags & 1) != 0;
    const bool is_parameter = (var->parameter_flags & 8) != 0;
    // Unused externs and parameters are removed too, but without a line in the report.
    if (!is_extern && !is_parameter) {
      CObjDataType* type = VarTable().LookupDataType(var->type_id);
      report << "'" << (type ? type->name : std::string()) << " " << var->name << " " << var->assembler_name << "'"
             << std::endl;
    }
    // The erase supplies the next iterator before the variable goes, and unregistering needs the
    // object alive, so the delete comes last.
    it = vars.erase(it);
    UnregisterVar(var);
    delete var;
  }
  code.RemoveUnusedVars(report);
}

void CObjScope::ResolveEnumTypes() {
  RetypeEnumVars(variables().vars());
  code.ResolveEnumTypes();
  for (CObjDataType* type : data_types)
    if (type->members) RetypeEnumVars(type->members->vars());
}

void CObjScope::NameVariables(const std::string& prefix, int depth, int& counter) {
  // The counter is shared by the whole walk while depth follows the nesting. Starting from 0 and
  // 0, the outer scope gets number 1 at level 1, and two scopes side by side in it get numbers 2
  // and 3, both at level 2. It advances even without a namer.
  ++counter;
  if (VarNamer namer = Namer())
    for (CObjVar* var : variables().vars()) namer(var, prefix, depth + 1, counter);
  code.NameVariables(prefix, depth + 1, counter);
}

// The indent must not be negative, as it is converted to an unsigned length. Nested elements are
// written one space deeper, each on a line of its own.
void CObjScope::Dump(std::ostream& out, int indent) {
  out << "{ ";
  WriteId(out, id);
  out << '\n';
  for (CObjCodeElem* element : code.elements()) {
    out << '\n' << std::string(static_cast<size_t>(indent + 1), ' ');
    element->Dump(out, indent + 1);
  }
  out << '\n' << std::string(static_cast<size_t>(indent), ' ') << "} ";
  WriteId(out, id);
}

}  // namespace linker
}  // namespace tarvix
