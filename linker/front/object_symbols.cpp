#include "linker/front/object_symbols.h"

#include <iostream>
#include <map>
#include <sstream>

#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/model/text_helpers.h"
#include "linker/model/unique_names.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

uint32_t& RunningNumber() {
  static uint32_t number = 0;
  return number;
}

std::string NextNumber() { return std::to_string(RunningNumber()++); }

bool BeginsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool KeepsItsName(const std::string& name) { return name == "__fptr" || BeginsWith(name, "float32"); }

bool IsThisOfClass(const CObjVar* var) {
  if (var->name != "this") return false;
  const CObjDataType* type = VarTable().LookupDataType(var->type_id);
  return type && type->kind == CObjDataType::kClass;
}

std::string SourceFileName(const CObjFunction& function) { return function.GetSourceFileName(); }

}  // namespace

void InstallObjectSymbols() {
  SetVarNamer(&AssignVarAsmName);
  SetPrototypeResolver(&ResolvePrototype);
}

void ResetObjectSymbols() { RunningNumber() = 0; }

// ---- Output names --------------------------------------------------------------

void AssignVarAsmName(CObjVar* var, const std::string& prefix, int level, int scope_number) {
  // The parameters of a function pointer type are never placed.
  if (var->owner_type && var->owner_type->kind == CObjDataType::kFunctionPointer) return;
  std::string name;
  if (IsReturnVarName(var->name)) {
    name = "CompTempVarRet" + NextNumber();
  } else if (var->name.empty()) {
    const CObjVar* parent = (var->flags & 4) ? FindVar(var->parent_id) : nullptr;
    if (parent)
      name = parent->assembler_name;
    else
      name = (var->global ? "CompGblVar" : "CompTempVar") + NextNumber();
  } else if (var->owner_type) {
    name = var->owner_type->name + "_" + var->name;
  } else if (var->global) {
    name = (var->flags & 2) ? prefix + std::to_string(scope_number) + "_" + var->name : prefix + var->name;
  } else if (level == 1) {
    name = prefix + "_arg_" + var->name;
  } else {
    name = prefix + "_" + std::to_string(scope_number) + "_" + var->name;
  }
  MakeAssemblerSafe(name);
  var->assembler_name = ShortenName(name, 32);
}

void AssignVarListAsmNames(std::list<CObjVar*>& list, const std::string& prefix, int level, int scope_number) {
  for (CObjVar* var : list) AssignVarAsmName(var, prefix, level, scope_number);
}

void AssignFunctionAsmName(CObjFunction* function) {
  if (KeepsItsName(function->name)) {
    function->assembler_name = function->name;
  } else {
    std::string key;
    if (function->flags & (2 | 4)) key = HexText(function->id, 1, false);
    for (const CObjVar* parameter : function->parameters.vars()) {
      const CObjDataType* type = VarTable().LookupDataType(parameter->type_id);
      const bool function_pointer = type && type->kind == CObjDataType::kFunctionPointer;
      key += "@" + HexText(function_pointer ? 0 : parameter->type_id, 1, false) + "&" +
             HexText(parameter->pointer_level, 2, false) + "&" + HexText(parameter->dimension_count, 2, false);
    }
    function->assembler_name = OverloadName(function->name, key);
  }
  AssignVarListAsmNames(function->parameters.vars(), function->assembler_name, 1, 0);
  int scope_number = 0;
  function->body.NameVariables(function->assembler_name, 1, scope_number);
}

void AssignMissingAsmNames(CObjProgram&) {
  CObjFunctionTable& table = FunctionTable();
  for (auto& entry : table.prototypes)
    if (entry.second->assembler_name.empty()) AssignFunctionAsmName(entry.second);
  for (auto& entry : table.defined)
    if (entry.second->assembler_name.empty()) AssignFunctionAsmName(entry.second);
}

// ---- Enum types ----------------------------------------------------------------

void RetypeEnumVar(CObjVar* var) {
  const CObjDataType* type = VarTable().LookupDataType(var->type_id);
  if (!type || type->kind != CObjDataType::kEnum) return;
  switch (type->bit_size) {
    case 8: var->type_id = type->is_signed ? 0xF0000002 : 0xF0000001; break;
    case 16: var->type_id = type->is_signed ? 0xF0000008 : 0xF0000007; break;
    case 32: var->type_id = type->is_signed ? 0xF000000B : 0xF000000A; break;
    default:
      throw CGeneralException("Internal Error: enum '" + type->name + "' size not supported:" +
                              std::to_string(type->bit_size) + " bits ");
  }
}

void ResolveEnumVars(std::list<CObjVar*>& list) {
  for (CObjVar* var : list) RetypeEnumVar(var);
}

void ResolveEnumMembers(std::list<CObjDataType*>& types) {
  for (CObjDataType* type : types)
    if (type->members) ResolveEnumVars(type->members->vars());
}

void FinishFunction(CObjFunction* function) {
  ResolveEnumVars(function->parameters.vars());
  function->body.ResolveEnumTypes();
}

// ---- Signatures and the function table ------------------------------------------

void WriteParameterTypes(const CObjFunction& function, std::ostream& out) {
  if (function.parameters.vars().empty()) {
    out << "void";
    return;
  }
  bool first = true;
  for (const CObjVar* parameter : function.parameters.vars()) {
    if (IsThisOfClass(parameter)) continue;
    if (!first) out << ",";
    first = false;
    const CObjDataType* type = VarTable().LookupDataType(parameter->type_id);
    out << (type && !type->name.empty() ? type->name : std::string("?"));
    for (int i = 0; i < parameter->pointer_level; ++i) out << "*";
    for (int i = 0; i < parameter->dimension_count; ++i) out << "[" << parameter->dimensions[i] << "]";
  }
}

void WriteSignature(const CObjFunction& function, std::ostream& out) {
  for (const CObjVar* parameter : function.parameters.vars()) {
    if (!IsThisOfClass(parameter)) continue;
    out << VarTable().LookupDataType(parameter->type_id)->name << ":";
    break;
  }
  out << function.name << "(";
  WriteParameterTypes(function, out);
  out << ")";
}

std::string SignatureText(const CObjFunction& function) {
  std::ostringstream out;
  WriteSignature(function, out);
  return out.str();
}

uint32_t ResolvePrototype(uint32_t id) {
  CObjFunctionTable& table = FunctionTable();
  auto found = table.prototypes.find(id);
  if (found == table.prototypes.end()) return id;
  const CObjFunction& prototype = *found->second;
  std::cout.flush();
  if (KeepsItsName(prototype.name)) {
    for (const auto& entry : table.defined) {
      const CObjFunction& function = *entry.second;
      if (function.name != prototype.name) continue;
      if (prototype.name == "__fptr" && !function.parameters.HasSameTypes(prototype.parameters)) continue;
      return function.id;
    }
  } else {
    for (const auto& entry : table.defined) {
      const CObjFunction& function = *entry.second;
      if (function.assembler_name != prototype.assembler_name) continue;
      if (function.return_type_id != prototype.return_type_id) {
        std::cerr << "Error: function and prototype differ in return type:'" << SignatureText(prototype) << "'\n";
        return 0;
      }
      if (!function.parameters.HasSameTypes(prototype.parameters)) {
        std::cerr << "Error: function and prototype differ in arguments:'" << SignatureText(prototype) << "'\n";
        return 0;
      }
      return function.id;
    }
  }
  std::cerr << "Error: Unresolved external function:'" << SignatureText(prototype) << "'\n";
  return 0;
}

bool CheckReferencedPrototypes() {
  bool ok = true;
  CObjFunctionTable& table = FunctionTable();
  for (const auto& entry : table.prototypes) {
    if (!entry.second->root) continue;
    const uint32_t id = ResolvePrototype(entry.first);
    CObjFunction* function = id ? table.FindFunctionById(id) : nullptr;
    if (function) {
      function->root = 1;
      function->address_taken = 1;
    } else {
      NoteOtherIndexSize(entry.second->name, Settings().array_index_size);
      ok = false;
    }
  }
  return ok;
}

void CheckRedefinitions() {
  std::map<std::string, const CObjFunction*> first_of_name;
  std::string message;
  for (const auto& entry : FunctionTable().defined) {
    const CObjFunction& function = *entry.second;
    if ((function.flags & (2 | 4)) || function.GetMethodClass()) continue;
    auto inserted = first_of_name.emplace(function.assembler_name, &function);
    if (inserted.second) continue;
    const CObjFunction& first = *inserted.first->second;
    if (!message.empty()) message += "\n";
    message += SourceFileName(function) + " function redefinition: " + SignatureText(first) + " in " +
               SourceFileName(first);
  }
  if (!message.empty()) throw CGeneralException(message);
}

void WriteFunctionList(const std::string& prefix, std::ostream& out) {
  for (const auto& entry : FunctionTable().defined) {
    const CObjFunction& function = *entry.second;
    std::string count = std::to_string(function.call_info.call_count);
    if (count.size() < 3) count.insert(0, 3 - count.size(), ' ');
    out << prefix << count << " " << SignatureText(function) << "\n";
  }
}

// ---- Unreferenced variables -----------------------------------------------------

void RemoveUnreferencedVars(std::list<CObjVar*>& list, std::ostream& out, bool destroy) {
  for (auto it = list.begin(); it != list.end();) {
    CObjVar* var = *it;
    if (var->reference_count != 0 || var->fixed_address) {
      ++it;
      continue;
    }
    if (!(var->flags & 1) && !(var->parameter_flags & 8)) {
      const CObjDataType* type = VarTable().LookupDataType(var->type_id);
      out << "'" << (type ? type->name : std::string()) << " " << var->name << " " << var->assembler_name << "'"
          << std::endl;
    }
    it = list.erase(it);
    if (destroy) {
      UnregisterVar(var);
      delete var;
    }
  }
}

void ReportUnreferencedVars(CObjFunction& function) {
  std::ostringstream buffer;
  function.body.RemoveUnusedVars(buffer);
  if (Settings().verbose && !buffer.str().empty())
    std::cout << "Function:'" << SignatureText(function) << "' Unreferenced vars removed:\n" << buffer.str() << std::endl;
}

// ---- Code of the program ---------------------------------------------------------

void BuildProgramCode(CObjProgram& program, CodeBlocks& blocks) {
  ExpandFunctions(program, blocks);
  BuildUserDataCode(program, blocks);
}

void BuildUserDataCode(CObjProgram& program, CodeBlocks& blocks) {
  std::map<uint32_t, uint32_t> values;
  for (const auto& record : program.user_data) {
    for (size_t i = 0; i < record->values.size(); ++i) {
      const uint32_t address = record->address + static_cast<uint32_t>(i);
      if (values.count(address)) {
        std::cout.flush();
        std::cerr << "Warning: Overlapping user DATA at address:" << HexText(address, 8, true) << std::endl;
      }
      values[address] = record->values[i];
    }
  }
  const bool pic18 = Core() == kPic18 || Core() == kPic18Ext;
  const PosOperand pos(SourcePos{0xFFFFFFFF, 0});
  CCodeBlock* entry = nullptr;
  uint32_t expected = 0;
  for (auto it = values.begin(); it != values.end(); ++it) {
    const uint32_t address = it->first;
    if (!entry || address != expected) {
      // A named block without function: no call-tree root, no priority of
      // its own, and still "UserData" by name.
      entry = &blocks.AddBlock();
      entry->name = "UserData";
      entry->SetFixedAddress(static_cast<int32_t>(pic18 ? address & ~1u : address));
    }
    expected = address + 1;
    if (!pic18) {
      AppendOpcode(entry->opcodes, new DIRECTIVE_DW(pos, static_cast<int32_t>(it->second)));
      continue;
    }
    const uint32_t low_byte = it->second & 0xFF;
    if (address & 1) {
      AppendOpcode(entry->opcodes, new DIRECTIVE_DW(pos, static_cast<int32_t>(low_byte << 8 | 0xFF)));
      continue;
    }
    uint32_t high_byte = 0xFF;
    auto next = std::next(it);
    if (next != values.end() && next->first == address + 1) {
      high_byte = next->second & 0xFF;
      it = next;
      expected = address + 2;
    }
    AppendOpcode(entry->opcodes, new DIRECTIVE_DW(pos, static_cast<int32_t>(high_byte << 8 | low_byte)));
  }
}

std::string ReservationItemText(const CObjFunction* function, const std::string& item_name) {
  return function ? SignatureText(*function) : item_name;
}

}  // namespace linker
}  // namespace tarvix
