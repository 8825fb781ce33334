#include "linker/front/program_dump.h"

#include <string>

#include "linker/model/function_table.h"
#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

namespace {

const char* const kKindNames[] = {"simple", "ptr", "struct", "union", "enum", "class", "func ptr"};

std::string Indent(int indent) { return std::string(static_cast<size_t>(indent), ' '); }

void DumpVarList(const std::list<CObjVar*>& vars, int indent, std::ostream& out) {
  if (vars.empty()) out << " empty";
  out << '\n';
  for (const CObjVar* var : vars) DumpVar(*var, indent + 1, out);
}

}  // namespace

void DumpVar(const CObjVar& var, int indent, std::ostream& out) {
  out << Indent(indent) << var.name << " ";
  if (var.flags & 1)
    out << "extern ";
  else if (var.flags & 2)
    out << "static ";
  else
    out << "       ";
  out << "ID:";
  WriteId(out, var.id);
  out << " type ID:";
  WriteId(out, var.type_id);
  if (var.flags & 4) {
    out << " Parent var ID:";
    WriteId(out, var.parent_id);
  }
  if (var.pointer_level) out << " ptr depth:" << std::string(var.pointer_level, '*');
  if (var.dimension_count) {
    out << " array ";
    for (int i = 0; i < var.dimension_count; ++i) out << "[" << var.dimensions[i] << "]";
  }
  if (var.fixed_address) out << " Fixed Addr:" << HexText(var.address, 8, true);
  if (var.parameter_flags & 8) {
    out << " func ID:";
    WriteId(out, var.function_id);
    out << " param no.:" << static_cast<int>(var.parameter_number);
  }
  if (var.source_file_id != 0xFFFFFFFF && var.source_file_id != 0) {
    out << " srcFile ID:";
    WriteId(out, var.source_file_id);
    out << " srcLineNumb:" << var.source_line;
  }
  out << '\n';
}

void DumpDataType(const CObjDataType& type, int indent, std::ostream& out) {
  out << Indent(indent) << type.name << " ID:";
  WriteId(out, type.id);
  out << " " << (type.kind < 7 ? kKindNames[type.kind] : "Unrecognised type!!!!!") << " "
      << (type.is_signed ? "s" : "u") << type.bit_size;
  if (type.members) {
    out << " members:";
    DumpVarList(type.members->vars(), indent, out);
  } else {
    out << '\n';
  }
}

void DumpScope(const CObjScope& scope, int indent, std::ostream& out) {
  CObjScope& s = const_cast<CObjScope&>(scope);
  out << Indent(indent) << "{ ";
  WriteId(out, scope.id);
  out << '\n' << Indent(indent + 1) << "Data Types";
  if (scope.data_types.empty()) out << " empty";
  out << '\n';
  for (const CObjDataType* type : scope.data_types) DumpDataType(*type, indent + 2, out);
  out << Indent(indent + 1) << "Vars";
  DumpVarList(s.variables().vars(), indent + 1, out);
  out << Indent(indent + 1) << "Code Section";
  if (s.code.empty()) out << " empty";
  out << '\n';
  for (CObjCodeElem* element : s.code.elements()) {
    if (const CObjScope* nested = dynamic_cast<const CObjScope*>(element)) {
      DumpScope(*nested, indent + 2, out);
    } else {
      out << Indent(indent + 2);
      element->Dump(out, indent + 2);
      out << '\n';
    }
  }
  out << Indent(indent) << "} ";
  WriteId(out, scope.id);
  out << '\n';
}

void DumpProgram(const CObjProgram& program, uint16_t version, std::ostream& out) {
  out << "Obj file Version:" << version / 100 << "." << (version % 100 < 10 ? "0" : "") << version % 100
      << "\n\n";
  out << "User Data List:";
  if (program.user_data.empty()) out << " Empty";
  out << '\n';
  for (const auto& data : program.user_data) {
    out << " User data: " << HexText(data->address, 8, true);
    for (uint32_t value : data->values) out << " " << HexText(value, 8, true);
    out << '\n';
  }
  out << "Source Files:";
  if (program.source_files.empty()) out << " empty";
  out << '\n';
  for (const auto& file : program.source_files) {
    out << " ID:";
    WriteId(out, file->id);
    out << " " << file->path << '\n';
  }
  out << "Rom Objects:";
  if (program.rom_objects.empty()) out << " Empty";
  out << '\n';
  for (const auto& rom : program.rom_objects) {
    out << " id:";
    WriteId(out, rom->id);
    for (uint8_t byte : rom->data) out << " " << HexText(byte, 2, true);
    out << '\n';
  }
  out << "Global scope:\n";
  DumpScope(program.global_scope, 1, out);
  out << "Functions:";
  if (program.functions.empty()) out << " empty";
  out << '\n';
  for (const CObjFunction* function : program.functions) {
    out << " " << (function->prototype ? "Func Prototype: " : "Func: ") << function->name << " ID:";
    WriteId(out, function->id);
    out << " ret type ID:";
    WriteId(out, function->return_type_id);
    out << "\n  Params";
    DumpVarList(function->parameters.vars(), 2, out);
    DumpScope(function->body, 2, out);
  }
}

}  // namespace linker
}  // namespace tarvix
