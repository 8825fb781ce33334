#include "linker/front/object_reader.h"

#include <iostream>
#include <sstream>
#include <utility>
#include <vector>

#include "container/container_format.h"
#include "container/object_envelope.h"
#include "container/object_records.h"
#include "instr/instruction_codes.h"
#include "linker/front/object_checks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/front/object_symbols.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

using container::ImageReader;

namespace {

struct NamePair {
  const char* zorbel;
  const char* c;
};

const NamePair kZorbelTypeNames[] = {
    {"void", "void"},
    {"byte", "unsigned char"},
    {"char", "signed char"},
    {"word", "unsigned int"},
    {"integer", "signed int"},
    {"dword", "unsigned long"},
    {"long", "signed long"},
    {"boolean", "bool"},
    {"rom byte", "rom unsigned char"},
    {"rom char", "rom signed char"},
    {"rom word", "rom unsigned short"},
    {"rom integer", "rom signed short"},
    {"rom dword", "rom unsigned long"},
    {"rom long", "rom signed long"},
    {"rom boolean", "rom bool"},
};

constexpr uint32_t kNoSourceFile = 0xFFFFFFFE;

uint8_t FamilyOfCoreByte(uint8_t core) {
  switch (core) {
    case container::kCorePic16: return kPic16;
    case container::kCorePic16Enhanced: return kPic16Ext;
    case container::kCorePic18: return kPic18;
    default: return kNoCore;
  }
}

bool NextIs(const ImageReader& in, uint8_t tag) {
  uint8_t byte = 0;
  return in.Peek(&byte) && byte == tag;
}

// The rest of a member image from its ROM section on, walked over without
// entering anything into the link: the names of the functions it defines
// (those with code of their own source file in their body). False when the
// image is malformed; the names found so far are kept.
bool SkipVarSection(ImageReader& in) {
  if (in.U8() != container::kTagVarSection) return false;
  const uint16_t count = in.U16();
  for (uint16_t n = 0; n < count && !in.overrun(); ++n) {
    container::VarRecord record;
    container::ReadVar(in, &record);
  }
  return in.U8() == container::kTagEnd && !in.overrun();
}

bool SkipScope(ImageReader& in, uint32_t file_id, bool* own_code) {
  if (in.U8() != container::kTagScopeStart) return false;
  in.U32();
  if (in.U8() != container::kTagStructSection) return false;
  const uint16_t types = in.U16();
  for (uint16_t n = 0; n < types && !in.overrun(); ++n) {
    container::TypeRecord record;
    container::ReadType(in, &record);
    if (container::TypeHasVarSection(record.kind) && !SkipVarSection(in)) return false;
  }
  if (in.U8() != container::kTagEnd || !SkipVarSection(in)) return false;
  if (in.U8() != container::kTagCode) return false;
  const uint16_t elements = in.U16();
  for (uint16_t n = 0; n < elements && !in.overrun(); ++n) {
    uint8_t next = 0;
    if (!in.Peek(&next)) return false;
    if (next == container::kTagOpcode) {
      in.U8();
      container::OpcodeRecord record;
      container::ReadOpcodeFields(in, &record);
      if (in.U8() != container::kTagEnd) return false;
      if (file_id == container::kNoneId || record.file_id == file_id) *own_code = true;
    } else if (!SkipScope(in, file_id, own_code)) {
      return false;
    }
  }
  return in.U8() == container::kTagEnd && in.U8() == container::kTagEnd && !in.overrun();
}

bool DefinedFunctionNames(ImageReader& in, uint16_t version, std::vector<std::string>* names) {
  if (in.U8() != container::kTagRomSection) return false;
  const uint16_t roms = in.U16();
  for (uint16_t n = 0; n < roms && !in.overrun(); ++n) {
    in.U32();
    in.Bytes(in.U16());
  }
  if (in.U8() != container::kTagEnd) return false;
  bool global_code = false;
  if (!SkipScope(in, container::kNoneId, &global_code)) return false;
  uint8_t next = 0;
  while (in.Peek(&next) && next == container::kTagFunStart) {
    in.U8();
    container::FunctionHead head;
    container::ReadFunctionHeadFields(in, version, &head);
    if (!SkipVarSection(in)) return false;
    bool own_code = false;
    if (in.Peek(&next) && next == container::kTagScopeStart && !SkipScope(in, head.file_id, &own_code))
      return false;
    if (in.U8() != container::kTagEnd || in.overrun()) return false;
    if (own_code) names->push_back(head.name);
  }
  return !in.overrun();
}

// Whether the code calls a function (call or rcall).
bool CallsFunctions(CObjCodeList& code) {
  for (CObjCodeElem* element : code.elements()) {
    if (CObjScope* scope = element->AsScope()) {
      if (CallsFunctions(scope->code)) return true;
      continue;
    }
    CObjOpcode* opcode = element->AsOpcode();
    const CPINSTRUCT* pseudo = opcode ? opcode->instruction.get() : nullptr;
    if (pseudo && (pseudo->code == instr::INSTR_CALL || pseudo->code == instr::INSTR_RCALL)) return true;
  }
  return false;
}

void AddVarIds(const CObjVarList& list, std::set<uint32_t>& ids) {
  for (const CObjVar* var : list.vars())
    if (var->id != 0) ids.insert(var->id);
}

// The ids a scope defines: its own, its variables', its types' and their
// members', the labels of its code and what its nested scopes define.
void AddScopeIds(CObjScope& scope, std::set<uint32_t>& ids) {
  ids.insert(scope.id);
  AddVarIds(scope.variables(), ids);
  for (const CObjDataType* type : scope.data_types) {
    ids.insert(type->id);
    if (type->members) AddVarIds(*type->members, ids);
  }
  for (CObjCodeElem* element : scope.code.elements()) {
    if (CObjScope* nested = element->AsScope()) {
      AddScopeIds(*nested, ids);
      continue;
    }
    CObjOpcode* opcode = element->AsOpcode();
    const CPINSTRUCT* pseudo = opcode ? opcode->instruction.get() : nullptr;
    // A label's record holds its id as the object gave it.
    if (pseudo && pseudo->code == instr::INSTR_LABEL)
      if (uint32_t id = IdMap().Find(pseudo->operand)) ids.insert(id);
  }
}

// The ids a function just read defines (while its object is the current
// file of the id map).
std::set<uint32_t> OwnIds(CObjFunction& function) {
  std::set<uint32_t> ids{function.id};
  AddVarIds(function.parameters, ids);
  AddScopeIds(function.body, ids);
  return ids;
}

// The functions an interrupt may need a copy of: the templates of the
// Halcyra system header (its shared arithmetic routines) that call none;
// a copy of one that called others would still share its callees.
bool KeepsRecordForCopies(const CObjProgram& program, CObjFunction& function) {
  if (!(function.flags & 4) || function.prototype || function.no_body) return false;
  const CObjSrcFile* file = program.FindSourceFile(function.source_file_id);
  if (!file) return false;
  const size_t slash = file->path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? file->path : file->path.substr(slash + 1);
  return name == "halcyra.h" && !CallsFunctions(function.body.code);
}

}  // namespace

std::string ZorbelTypeName(const std::string& name) {
  for (const NamePair& pair : kZorbelTypeNames)
    if (name == pair.zorbel) return pair.c;
  return name;
}

// Prints the object reading trace of one section (-dev obj).
struct CObjReader::Trace {
  Trace(CObjReader& reader, const char* entering, const char* leaving) : reader_(reader), leaving_(leaving) {
    if (!Settings().object_trace) return;
    std::cout << std::string(static_cast<size_t>(reader_.trace_depth_), ' ') << entering << std::endl;
    ++reader_.trace_depth_;
  }
  ~Trace() {
    if (!Settings().object_trace) return;
    --reader_.trace_depth_;
    std::cout << std::string(static_cast<size_t>(reader_.trace_depth_), ' ') << leaving_ << std::endl;
  }
  CObjReader& reader_;
  const char* leaving_;
};

CObjReader::CObjReader(CObjProgram& program, std::string key) : program_(program), key_(std::move(key)) {}

bool CObjReader::ReadObjectContainer(const std::string& file, const CFilePath& path, bool is_library) {
  ++files_read;
  object_files_.push_back(path.full);
  object_file_ = &object_files_.back();
  size_t offset = 0;
  while (true) {
    std::string image;
    uint16_t envelope_version = 0;
    container::EnvelopeStatus status = container::ReadNextContainer(file, &offset, key_, &image, &envelope_version);
    if (status == container::EnvelopeStatus::kEnd) return true;
    if (status != container::EnvelopeStatus::kImage) {
      const std::string message = container::EnvelopeMessage(status, envelope_version);
      if (!message.empty()) {
        std::cout.flush();
        std::cerr << message << std::endl;
      }
      return false;
    }
    ImageReader in(image);
    if (ReadObjectSections(in, path, is_library, envelope_version) == 1 || in.overrun()) return false;
  }
}

void CObjReader::DumpNextBytes(const ImageReader& in) {
  if (in.overrun()) return;
  std::cout.flush();
  std::cerr << " Bytes:";
  for (unsigned char byte : in.NextBytes(32)) std::cerr << HexText(byte, 2, true) << ' ';
  std::cerr << std::endl;
}

void CObjReader::ThrowExpected(ImageReader& in, const std::string& text) {
  DumpNextBytes(in);
  throw CBadObjException(text);
}

void CObjReader::ExpectTag(ImageReader& in, uint8_t tag, const char* what) {
  if (in.U8() == tag && !in.overrun()) return;
  ThrowExpected(in, std::string("Expected ") + what + ", code:" + HexText(tag, 2, true));
}

int CObjReader::ReadObjectSections(ImageReader& in, const CFilePath& path, bool is_library, uint16_t) {
  IdMap().SetFileIndex(++container_number_);
  library_name_ = path.extension.empty() ? path.base : path.base + "." + path.extension;
  std::cout.flush();
  if (in.Bytes(container::kMagicLength) != std::string(container::kMagic, container::kMagicLength)) {
    std::cerr << "Error: Bad .obj file header" << std::endl;
    return 1;
  }
  if (NextIs(in, container::kTagReserved)) {
    in.U8();
    container::ReservedBlock block;
    if (!container::ReadReservedBlockFields(in, &block)) {
      std::cerr << "Error: Bad .obj file header" << std::endl;
      return 1;
    }
    if (!is_library && compiler_id == 0) compiler_id = block.compiler_id;
  }
  if (!ReadObjHeader(in)) return 1;
  std::cout.flush();
  if (version != container::kFormatVersion) {
    std::cerr << container::IncompatibleVersionMessage(version) << std::endl;
    return 1;
  }
  if (!IsTargetCompatible(static_cast<uint8_t>(Core()), target_family)) {
    std::cerr << "Error: .obj or .lib file wrong or incompatible target type" << std::endl;
    return 1;
  }
  if (clock_frequency != 0) {
    if (!clock_recorded) {
      link_clock_frequency = clock_frequency;
      clock_recorded = true;
    } else if (clock_frequency != link_clock_frequency) {
      std::cerr << "Error: .obj or .lib different clock frequencies specified" << std::endl;
      return 1;
    }
  }
  return ReadObjBody(in, is_library);
}

bool CObjReader::ReadObjHeader(ImageReader& in) {
  Trace trace(*this, "Extracting header", "Extracting header done");
  ExpectTag(in, container::kTagObjHeader, "OBJ_HEADER");
  version = in.U16();
  target_family = kNoCore;
  target_name.clear();
  clock_frequency = 0;
  if (NextIs(in, container::kTagTarget)) {
    in.U8();
    target_family = FamilyOfCoreByte(in.U8());
    if (version > 112) target_name = in.Text();
    if (NextIs(in, container::kTagClockFreq)) {
      in.U8();
      clock_frequency = in.U32();
      ExpectTag(in, container::kTagEnd, "CLOCK_FREQ _END");
    }
  }
  return !in.overrun();
}

int CObjReader::ReadObjBody(ImageReader& in, bool is_library) {
  std::list<std::unique_ptr<CObjUserData>> user_data;
  std::list<std::unique_ptr<CObjSrcFile>> files;
  ReadUserDataList(in, user_data);
  ReadSourceFiles(in, files);
  const uint16_t pointer_size = in.U8();
  if (pointer_size != Settings().pointer_size) {
    if (is_library) return 2;
    throw CGeneralException("Pointer size of " + std::to_string(pointer_size) + " byte(s) when " +
                            std::to_string(Settings().pointer_size) + " byte(s) expected ");
  }
  const uint16_t index_size = in.U8();
  if (index_size != Settings().array_index_size) {
    if (is_library) {
      // Left out; what it defines is kept only to explain an unresolved
      // symbol later.
      std::vector<std::string> names;
      DefinedFunctionNames(in, version, &names);
      for (const std::string& name : names)
        FunctionTable().other_index_size.emplace(
            name, CObjFunctionTable::OtherIndexSize{library_name_, index_size});
      return 2;
    }
    throw CGeneralException("Error: Array index size does not match linker '-idx' option. Expected:" +
                            std::to_string(Settings().array_index_size) + " byte(s), while array index size of " +
                            std::to_string(index_size) + " byte(s) used");
  }
  CObjFunctionTable& table = FunctionTable();
  program_.global_scope.global = 1;
  table.RegisterScope(&program_.global_scope);
  program_.user_data.splice(program_.user_data.end(), user_data);
  program_.source_files.splice(program_.source_files.end(), files);
  ReadRomObjects(in);

  CObjScope* scope = new CObjScope;
  program_.global_scope.code.Append(scope);
  ReadScope(in, *scope, kNoSourceFile);
  scope->ResolveEnumTypes();
  int scope_number = static_cast<int>(files_read);
  scope->NameVariables("gbl_", 0, scope_number);

  const size_t functions_before = program_.functions.size();
  ReadFunctions(in, is_library, version);
  auto first_new = program_.functions.begin();
  std::advance(first_new, functions_before);
  for (auto it = first_new; it != program_.functions.end(); ++it) FinishFunction(*it);
  CheckObjectReferences(*scope, first_new, program_.functions.end(), object_file_);

  ExpectTag(in, container::kTagEnd, "OBJ_HEADER _END");
  table.LeaveScope();
  return 0;
}

void CObjReader::ReadUserDataList(ImageReader& in, std::list<std::unique_ptr<CObjUserData>>& list) {
  while (NextIs(in, container::kTagUserData)) {
    in.U8();
    container::UserDataRecord record;
    container::ReadUserDataFields(in, &record);
    ExpectTag(in, container::kTagEnd, "_END after USER_DATA");
    std::unique_ptr<CObjUserData> data(new CObjUserData);
    data->address = record.address;
    data->count = static_cast<uint16_t>(record.values.size());
    data->values = std::move(record.values);
    list.push_back(std::move(data));
  }
}

void CObjReader::ReadSourceFiles(ImageReader& in, std::list<std::unique_ptr<CObjSrcFile>>& list) {
  ExpectTag(in, container::kTagFileSection, "FILE_SECTION");
  const uint16_t count = in.U16();
  for (uint16_t n = 0; n < count; ++n) {
    const uint32_t id = in.U32();
    const std::string path = in.Text();
    if (in.overrun()) throw CBadObjException("File list extraction failed no.:" + std::to_string(n));
    std::unique_ptr<CObjSrcFile> file(new CObjSrcFile);
    file->id = IdMap().NewId(id);
    file->path = path;
    list.push_back(std::move(file));
  }
  ExpectTag(in, container::kTagEnd, "FILE_SECTION _END");
}

void CObjReader::ReadRomObjects(ImageReader& in) {
  Trace trace(*this, "Extracting ROM object section", "Extracting ROM object section done");
  ExpectTag(in, container::kTagRomSection, "ROM_SECTION");
  const uint16_t count = in.U16();
  for (uint16_t n = 0; n < count; ++n) {
    const uint32_t id = in.U32();
    const std::string bytes = in.Bytes(in.U16());
    if (in.overrun()) throw CBadObjException("ROM Object extraction failed no.:" + std::to_string(n));
    std::unique_ptr<CObjRomObject> object(new CObjRomObject);
    object->id = IdMap().NewId(id);
    object->data.assign(bytes.begin(), bytes.end());
    program_.rom_objects.push_back(std::move(object));
  }
  ExpectTag(in, container::kTagEnd, "ROM_SECTION _END");
}

CObjReader::SourceSpan CObjReader::ReadScope(ImageReader& in, CObjScope& scope, uint32_t source_file) {
  Trace trace(*this, "Extracting scope section", "Extracting scope section done");
  ExpectTag(in, container::kTagScopeStart, "SCOPE_START");
  CObjFunctionTable& table = FunctionTable();
  scope.id = IdMap().MapId(in.U32());
  table.RegisterScope(&scope);
  ReadDataTypes(in, scope.data_types);
  ReadVarSection(in, scope.variables(), true);
  const SourceSpan span = ReadCode(in, scope.code, source_file);
  if (!scope.global) {
    if (SourcePos* first = span.first) {
      scope.source_file_id = first->file_id;
      scope.begin_line = first->line;
    }
    if (SourcePos* last = span.last) scope.end_line = last->line;
  }
  ExpectTag(in, container::kTagEnd, "SCOPE _END");
  table.LeaveScope();
  return span;
}

void CObjReader::ReadDataTypes(ImageReader& in, std::list<CObjDataType*>& list) {
  Trace trace(*this, "Extracting data type section", "Extracting data type section done");
  ExpectTag(in, container::kTagStructSection, "STRUCT_SECTION");
  const uint16_t count = in.U16();
  for (uint16_t n = 0; n < count; ++n) {
    Trace type_trace(*this, "Extracting data type", "Extracting data type done");
    container::TypeRecord record;
    container::ReadType(in, &record);
    if (in.overrun()) throw CBadObjException("Data Type extraction failed no.:" + std::to_string(n));
    if (Settings().object_trace)
      std::cout << record.name << " original type ID: " << HexText(record.id, 8, true)
                << " original base type ID:" << HexText(record.alias_target, 8, true) << std::endl;
    CObjDataType* type = new CObjDataType;
    list.push_back(type);
    type->name = compiler_id == container::kCompilerZorbel ? ZorbelTypeName(record.name) : record.name;
    type->kind = record.kind;
    type->pointer_level = record.pointer_level;
    type->bit_size = record.bit_size;
    type->is_signed = record.is_signed;
    type->id = IdMap().MapTypeId(record.id, type->name);
    if (record.alias_target != 0) type->base_type_id = IdMap().GetId(record.alias_target);
    const bool kept = RegisterType(type);
    type->registered = kept ? 1 : 0;
    CObjDataType* known = VarTable().LookupDataType(type->id);
    if (known && known->bit_size != type->bit_size) {
      std::cout.flush();
      std::cerr << "Warning: Data type '" << type->name << "' inconsistent size, declare as " << type->bit_size
                << " bits long, previously declared as " << known->bit_size << " bits long." << std::endl;
    }
    if (container::TypeHasVarSection(type->kind)) {
      type->members.reset(new CObjVarList(type));
      ReadVarSection(in, *type->members, type->kind != CObjDataType::kFunctionPointer);
      for (CObjVar* member : type->members->vars()) AssignVarAsmName(member, "", 0, 0);
    }
    if (in.overrun()) throw CBadObjException("Data Type extraction failed no.:" + std::to_string(n));
    if (!kept) {
      list.pop_back();
      delete type;
    }
  }
  ExpectTag(in, container::kTagEnd, "data type _END");
}

void CObjReader::ReadVarSection(ImageReader& in, CObjVarList& list, bool register_ids) {
  Trace trace(*this, "Extracting var section", "Extract var section done");
  ExpectTag(in, container::kTagVarSection, "VAR_SECTION");
  const uint16_t count = in.U16();
  CObjIdMap& ids = IdMap();
  for (uint16_t n = 0; n < count; ++n) {
    Trace var_trace(*this, "Extracting var", "Extracting var done");
    container::VarRecord record;
    container::ReadVar(in, &record);
    if (in.overrun()) throw CBadObjException("Var extraction failed no.:" + std::to_string(n));
    if (Settings().object_trace) std::cout << record.name << std::endl;
    std::unique_ptr<CObjVar> var(new CObjVar(list.owner()));
    var->id = register_ids ? ids.MapId(record.id) : 0;
    var->name = record.name;
    var->type_id = ids.MapId(record.type_id);
    var->flags = record.flags;
    var->pointer_level = record.pointer_level;
    if (!record.dimensions.empty()) {
      var->SetDimensionCount(static_cast<uint8_t>(record.dimensions.size()));
      for (size_t d = 0; d < record.dimensions.size(); ++d)
        var->SetDimension(static_cast<uint8_t>(d), record.dimensions[d]);
    }
    if (record.flags & container::kVarMemberOfParent) {
      var->parent_id = ids.GetId(record.place);
      var->bit_offset = record.bit_offset;
    } else if (record.place != container::kNoneId) {
      var->SetRawAddress(record.place);
      var->fixed_address = 1;
    }
    if (record.function_id != container::kNoneId) {
      var->function_id = ids.MapId(record.function_id);
      var->parameter_flags |= 8;
    }
    var->parameter_number = record.parameter_number;
    var->source_file_id = ids.GetId(record.file_id);
    var->source_line = record.line;
    var->object_file = object_file_;
    if (var->name.empty() && !(record.flags & container::kVarMemberOfParent)) var->unnamed = 1;
    const bool is_parameter = record.function_id != container::kNoneId;
    if (FunctionTable().function_depth == 0 && !is_parameter && list.owner() == nullptr) var->global = 1;
    if (register_ids)
      list.AddVar(var.release());
    else
      list.vars().push_back(var.release());
  }
  ExpectTag(in, container::kTagEnd, "VAR_SECTION _END");
}

CObjReader::SourceSpan CObjReader::ReadCode(ImageReader& in, CObjCodeList& list, uint32_t source_file) {
  Trace trace(*this, "Extracting opcode section", "Extracting opcode section done");
  ExpectTag(in, container::kTagCode, "CODE");
  // The spans of the nested scopes read here, in their order in the list.
  std::vector<std::pair<const CObjCodeElem*, SourceSpan>> nested;
  const uint16_t count = in.U16();
  for (uint16_t n = 0; n < count; ++n) {
    uint8_t next = 0;
    in.Peek(&next);
    if (next == container::kTagOpcode) {
      SInstrRecord record;
      if (ReadOpcode(in, &record) && list.AppendInstruction(record))
        list.elements().back()->AsOpcode()->instruction->object_file = object_file_;
    } else if (next == container::kTagScopeStart) {
      CObjScope* scope = new CObjScope;
      list.Append(scope);
      nested.emplace_back(scope, ReadScope(in, *scope, source_file));
    } else {
      in.U8();
      ThrowExpected(in, "Expected SCOPE_START or OPCODE no.:" + std::to_string(n));
    }
    if (in.overrun()) throw CBadObjException("Code element extraction failed no.:" + std::to_string(n));
  }
  ExpectTag(in, container::kTagEnd, "CODE _END");
  // The same choice as CObjCodeList::FirstSourcePos and LastSourcePos: the
  // lowest and the highest line, the first element found on a tie.
  const bool any_file = source_file == 0xFFFFFFFF;
  SourceSpan span;
  auto next_nested = nested.begin();
  for (CObjCodeElem* element : list.elements()) {
    SourcePos* first;
    SourcePos* last;
    if (next_nested != nested.end() && next_nested->first == element) {
      first = next_nested->second.first;
      last = next_nested->second.last;
      ++next_nested;
    } else {
      first = element->FirstSourcePos(source_file);
      last = element->LastSourcePos(source_file);
    }
    if (first && (any_file || first->file_id == source_file) && (!span.first || first->line < span.first->line))
      span.first = first;
    if (last && (any_file || last->file_id == source_file) && (!span.last || last->line > span.last->line))
      span.last = last;
  }
  return span;
}

bool CObjReader::ReadOpcode(ImageReader& in, SInstrRecord* record) {
  ExpectTag(in, container::kTagOpcode, "OPCODE");
  container::ReadOpcodeFields(in, record);
  if (in.overrun()) return false;
  record->file_id = IdMap().GetId(record->file_id);
  ExpectTag(in, container::kTagEnd, "OPCODE _END");
  return true;
}

void CObjReader::ReadFunctions(ImageReader& in, bool is_library, uint16_t format_version) {
  Trace trace(*this, "Extracting functions section", "Extracting functions section done");
  while (NextIs(in, container::kTagFunStart)) {
    CObjFunction* function = new CObjFunction;
    program_.functions.push_back(function);
    ImageReader start = in;
    ReadFunction(in, *function, is_library, format_version);
    if (in.overrun()) {
      program_.RemoveFunction(function);
      throw CBadObjException("function extraction failed");
    }
    if (KeepsRecordForCopies(program_, *function)) {
      SCopySource& source = copy_sources_[function->id];
      source.record = start.Bytes(in.position() - start.position());
      source.file_index = IdMap().file_index();
      source.own_ids = OwnIds(*function);
      source.format_version = format_version;
      source.is_library = is_library;
      source.object_file = object_file_;
    }
  }
}

CObjFunction* CObjReader::ReadFunctionCopy(uint32_t function_id) {
  auto found = copy_sources_.find(function_id);
  if (found == copy_sources_.end()) return nullptr;
  const SCopySource& source = found->second;
  CObjIdMap& ids = IdMap();
  const uint32_t file_index = ids.file_index();
  ids.SetFileIndex(source.file_index);
  ids.BeginCopy(source.own_ids);
  const std::string* object_file = object_file_;
  object_file_ = source.object_file;
  CObjFunction* copy = new CObjFunction;
  program_.functions.push_back(copy);
  ImageReader in(source.record);
  try {
    ReadFunction(in, *copy, source.is_library, source.format_version);
  } catch (...) {
    ids.EndCopy();
    ids.SetFileIndex(file_index);
    object_file_ = object_file;
    throw;
  }
  ids.EndCopy();
  ids.SetFileIndex(file_index);
  object_file_ = object_file;
  if (in.overrun()) {
    program_.RemoveFunction(copy);
    throw CBadObjException("function extraction failed");
  }
  FinishFunction(copy);
  AssignFunctionAsmName(copy);
  return copy;
}

void CObjReader::ReadFunction(ImageReader& in, CObjFunction& function, bool is_library, uint16_t format_version) {
  Trace trace(*this, "Extracting function", "Extracting function done");
  ExpectTag(in, container::kTagFunStart, "FUN_START");
  function.from_library = is_library ? 1 : 0;
  CObjIdMap& ids = IdMap();
  CObjFunctionTable& table = FunctionTable();
  container::FunctionHead head;
  container::ReadFunctionHeadFields(in, format_version, &head);
  if (in.overrun()) return;
  function.id = ids.MapId(head.id);
  function.name = head.name;
  if (Settings().object_trace) std::cout << function.name << std::endl;
  function.flags = head.flags;
  function.source_file_id = ids.GetId(head.file_id);
  function.source_line = head.line;
  table.EnterFunction(&function);
  try {
    function.return_type_id = ids.GetId(head.return_type);
    function.root = head.root_flag;
    // The compilers mark a function entered other than by a direct call,
    // which is one whose number a pointer may hold.
    function.address_taken = head.root_flag != container::kNotRoot ? 1 : 0;
    if (format_version > 112 && head.fixed_address != container::kNoneId) {
      function.has_fixed_address = 1;
      function.fixed_address = head.fixed_address;
    }
    ReadVarSection(in, function.parameters, true);
    if (NextIs(in, container::kTagScopeStart)) {
      if (!ReadScope(in, function.body, function.source_file_id).first) {
        function.prototype = 1;
        if (Settings().object_trace) std::cout << function.name << " Is a prototype" << std::endl;
      }
    } else {
      function.no_body = 1;
    }
    ExpectTag(in, container::kTagEnd, "FUN _END");
  } catch (const CGeneralException& e) {
    throw CGeneralException(e.Text() + " in Function: '" + SignatureText(function) + "'");
  }
  table.RegisterFunction(&function);
  table.LeaveFunction();
}

}  // namespace linker
}  // namespace tarvix
