/*
 * Collects a routine record by record and hands it over as a normal function. The constructor
 * opens the function and its body scope in the shared function table, and Emit appends to
 * whichever scope is current. Finish must be the last step: it closes what is open and passes the
 * function to the list, while a builder destroyed without it withdraws the scopes and deletes the
 * function.
 */
#include "linker/routines/routine_builder.h"

#include "linker/model/function_table.h"
#include "linker/model/obj_id_map.h"

namespace tarvix {
namespace linker {

CRoutineBuilder::CRoutineBuilder(const std::string& name) : function_(new CObjFunction), scope_(nullptr) {
  function_->InitInternal(name, kVoidTypeId);
  CObjFunctionTable& table = FunctionTable();
  table.EnterFunction(function_);
  table.RegisterScope(&function_->body);
  scope_ids_.push_back(function_->body.id);
  scope_ = &function_->body;
}

CRoutineBuilder::~CRoutineBuilder() {
  if (finished_) return;
  CObjFunctionTable& table = FunctionTable();
  while (!open_scopes_.empty()) LeaveScope();
  table.LeaveScope();
  table.LeaveFunction();
  // The scope entries go before the function that holds the body scope is deleted, so the table
  // keeps none for a dead scope.
  for (uint32_t id : scope_ids_) table.scopes.erase(id);
  delete function_;
}

CObjVar* CRoutineBuilder::MakeVar(CObjVarList& list, const std::string& name, int bytes) {
  CObjVar* var = new CObjVar(IdMap().NewInternalId(), name, kUnsignedCharTypeId, 0, 0xFFFFFFFF, 0);
  if (bytes >= 0) {
    var->SetDimensionCount(1);
    var->SetDimension(0, static_cast<uint16_t>(bytes));
  }
  list.AddVar(var);
  return var;
}

CObjVar* CRoutineBuilder::AddParam(const std::string& name, int bytes) {
  return MakeVar(function_->parameters, name, bytes);
}

CObjVar* CRoutineBuilder::AddLocal(const std::string& name, int bytes) {
  return MakeVar(function_->body.variables(), name, bytes);
}

uint32_t CRoutineBuilder::NewLabel() { return IdMap().NewInternalId(); }

void CRoutineBuilder::Emit(uint16_t code, uint8_t mode, uint32_t value, uint16_t byte_index, uint32_t third) {
  SInstrRecord record;
  record.code = code;
  record.mode = mode;
  // The same id that the CASM writer takes to mean no source file.
  record.file_id = 0xFFFFFFFF;
  record.line = 0;
  record.operand = value;
  record.byte_index = byte_index;
  record.extra = third;
  scope_->code.AppendInstruction(record);
}

CObjScope* CRoutineBuilder::EnterScope() {
  CObjScope* scope = new CObjScope;
  scope->id = IdMap().NewInternalId();
  // Appended to the outer scope's code, so the nested block sits at the point that code had
  // reached.
  scope_->code.Append(scope);
  FunctionTable().RegisterScope(scope);
  scope_ids_.push_back(scope->id);
  open_scopes_.push_back(scope_);
  scope_ = scope;
  return scope;
}

// Needs a matching EnterScope, as open_scopes_ must not be empty; the body scope is left by Finish
// or the destructor.
void CRoutineBuilder::LeaveScope() {
  FunctionTable().LeaveScope();
  scope_ = open_scopes_.back();
  open_scopes_.pop_back();
}

CObjFunction* CRoutineBuilder::Finish(std::list<CObjFunction*>& functions) {
  while (!open_scopes_.empty()) LeaveScope();
  CObjFunctionTable& table = FunctionTable();
  table.LeaveScope();
  table.LeaveFunction();
  functions.push_back(function_);
  table.RegisterFunction(function_);
  finished_ = true;
  return function_;
}

CObjVar* FindVarByName(const CObjVarList& list, const std::string& name) {
  for (CObjVar* var : list.vars())
    if (var->name == name) return var;
  return nullptr;
}

}  // namespace linker
}  // namespace tarvix
