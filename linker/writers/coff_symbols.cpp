/*
 * Turns source files, data types, variables and code markers into symbol entries of a CCoffWriter.
 * AddCoffSymbols runs one SymbolBuilder over the source files; for a file with a usable path,
 * AddFile adds the file symbol, then its globals, then walks the code elements for function and
 * scope markers. Tags must go in before the first variable, because variables find them through
 * the bit_tags and type_tags maps kept in the writer. Symbols refer to each other by index, and an
 * index not known yet, such as the end of a block, is filled in once the later symbol exists.
 */
#include "linker/writers/coff_symbols.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "linker/model/file_path.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

struct BaseTypeEntry {
  uint32_t type_id;
  uint32_t coff_type;
};
// Several ids may share one COFF type: 0xF0000002 and 0xF0000003 both become 2. An id without a
// row yields kCoffNoType, on which the callers try a tag, warn or leave the symbol out.
const BaseTypeEntry kBaseTypes[] = {
    {0xF0000000, 1},  {0xF0000001, 12}, {0xF000000E, 12}, {0xF0000002, 2},  {0xF0000003, 2},
    {0xF0000004, 13}, {0xF0000005, 3},  {0xF0000006, 3},  {0xF0000007, 14}, {0xF0000008, 4},
    {0xF0000009, 4},  {0xF000000A, 15}, {0xF000000B, 5},  {0xF000000C, 5},  {0xF000001E, 7},
};

constexpr int kMaxCoffDimensions = 4;
// The function_id of a variable tied to no function; AddVariableList lets it through for any
// function.
constexpr uint32_t kNoFunction = 0xFFFFFFFF;

bool IsTagKind(const CObjDataType& type) {
  return type.kind == CObjDataType::kStruct || type.kind == CObjDataType::kUnion ||
         type.kind == CObjDataType::kClass;
}

// Each round makes the pointer the newest level: type 2 becomes 0x22 with one level and 0x122 with
// two. Zero levels return the type unchanged.
uint32_t WithPointerLevels(uint32_t type, int levels) {
  for (int i = 0; i < levels; ++i) type = InsertDerivedLevel(type, kCoffPointer);
  return type;
}

// Holds references to the writer and the element list, so both must outlive it. One instance
// serves all source files of a run.
class SymbolBuilder {
 public:
  SymbolBuilder(CCoffWriter& writer, const std::vector<COPCODE*>& elements, bool verbose)
      : w_(writer), elements_(elements), verbose_(verbose) {}

  void AddFile(const CObjSrcFile& file, bool& tags_done);

 private:
  struct OpenSymbol {
    uint32_t index;
  };

  void AddBitTags();
  void AddStructTags();
  void AddMember(const CObjDataType& owner, CObjVar& member, uint32_t& offset,
                 std::vector<std::pair<uint32_t, uint32_t>>& fixups);
  void SetDimensions(SCoffSymbol& symbol, const CObjVar& var, uint32_t size);
  void AddVariable(CObjVar& var);
  void AddVariableList(const std::list<CObjVar*>& vars, uint32_t function_id);
  void AddFunctions(uint32_t file_id);
  void CloseTop();

  CCoffWriter& w_;
  const std::vector<COPCODE*>& elements_;
  bool verbose_;
  // Stack of ".bf" and ".bb" symbols still waiting for their end index, innermost last. It keeps
  // indices so that nothing depends on a symbol reference staying valid while more symbols are
  // added.
  std::vector<OpenSymbol> open_;
  // Numbers the unnamed types and is not reset between them, so generated names such as __tag_0
  // and __tag_1 differ.
  int tag_counter_ = 0;
};

void WarnMember(const CObjVar& member) {
  std::cerr << "Coff generation: Internal Warning: Member Var:" << member.name << " Unrecognised type id:"
            << HexText(member.type_id, 8, true) << "\n";
}

// Adds eight structure tags, one per bit position. In tag n the member at bit n is named "bbb" and
// the other seven "xxx", so a bit variable shows its position through the tag it uses: bit 3
// refers to __bit_3.
void SymbolBuilder::AddBitTags() {
  for (int n = 0; n < 8; ++n) {
    SCoffSymbol& tag = w_.AddSymbol("__bit_" + std::to_string(n), 0, kCoffStructTag, kCoffStruct, kCoffSectionNone);
    const uint32_t tag_index = tag.index;
    w_.AddAux(tag).size = 1;
    for (int i = 0; i < 8; ++i) {
      SCoffSymbol& member = w_.AddSymbol(i == n ? "bbb" : "xxx", static_cast<uint32_t>(i), kCoffBitField,
                                         kCoffChar, kCoffSectionAbsolute);
      w_.AddAux(member).size = 1;
    }
    SCoffSymbol& end = w_.AddSymbol(".eos", 0, kCoffEndOfStruct, 0, kCoffSectionNone);
    w_.AddAux(end).tag_index = tag_index;
    // The tag is fetched again by index because many symbols were added since it was created. Its
    // end index is the slot after ".eos", which is known only now.
    SCoffAux& tag_aux = w_.symbol_at(tag_index).aux.front();
    tag_aux.end_index = end.index + 1;
    tag_aux.has_end_index = true;
    w_.bit_tags[n] = tag_index;
  }
}

// Adds the auxiliary entry and one array level per dimension. It expects the pointer levels to be
// in the type already, so that the array ends up as the newest level: a pointer to char, 0x22,
// with one dimension becomes 0x162. Unused dimension slots are zeroed, and dimensions beyond the
// fourth are dropped with a warning.
void SymbolBuilder::SetDimensions(SCoffSymbol& symbol, const CObjVar& var, uint32_t size) {
  SCoffAux& aux = w_.AddAux(symbol);
  aux.size = static_cast<uint16_t>(size);
  for (int i = 0; i < kMaxCoffDimensions; ++i) {
    if (i < var.dimension_count && var.dimensions) {
      symbol.type = InsertDerivedLevel(symbol.type, kCoffArray);
      aux.dimensions[i] = var.dimensions[i];
    } else {
      aux.dimensions[i] = 0;
    }
  }
  if (var.dimension_count > kMaxCoffDimensions) std::cerr << "Warning: Array dimensions exceed max for COFF file\n";
}

// Adds one member at the running offset and moves the offset on. A member of a structure, union or
// class type also leaves a fixup, since the tag of its type may not have been added yet.
void SymbolBuilder::AddMember(const CObjDataType& owner, CObjVar& member, uint32_t& offset,
                              std::vector<std::pair<uint32_t, uint32_t>>& fixups) {
  const CObjDataType* type = VarTable().LookupDataType(member.type_id);
  if (!type) {
    WarnMember(member);
    return;
  }
  const bool in_union = owner.kind == CObjDataType::kUnion;
  const uint8_t member_class = in_union ? kCoffMemberOfUnion : kCoffMemberOfStruct;
  const uint32_t base = MapBaseType(member.type_id);
  const uint32_t bytes = member.GetByteSize();
  if (IsTagKind(*type)) {
    SCoffSymbol& symbol = w_.AddSymbol(member.name, offset, member_class,
                                       type->kind == CObjDataType::kUnion ? kCoffUnion : kCoffStruct,
                                       kCoffSectionAbsolute);
    // Both branches add an auxiliary entry, which the fixup loop in AddStructTags relies on when
    // it calls front().
    if (member.dimension_count > 0)
      SetDimensions(symbol, member, bytes);
    else
      w_.AddAux(symbol);
    fixups.emplace_back(symbol.index, member.type_id);
  } else if (base != kCoffNoType) {
    SCoffSymbol& symbol = w_.AddSymbol(member.name, offset, member_class,
                                       WithPointerLevels(base, member.pointer_level), kCoffSectionAbsolute);
    if (member.dimension_count > 0) SetDimensions(symbol, member, bytes);
  } else {
    WarnMember(member);
  }
  // Union members all stay at the starting offset. In other types the offset advances even past a
  // member that was only warned about, so those after it keep their place: after a 2-byte member
  // at 0 the next one is at 2.
  if (!in_union) offset += bytes;
}

void SymbolBuilder::AddStructTags() {
  std::vector<std::pair<uint32_t, uint32_t>> fixups;  // member symbol index, member type id
  for (const auto& entry : VarTable().data_types()) {
    const CObjDataType& type = *entry.second;
    if (!IsTagKind(type)) continue;
    const std::string name = type.name.empty() ? "__tag_" + std::to_string(tag_counter_++) : type.name;
    const bool is_union = type.kind == CObjDataType::kUnion;
    SCoffSymbol& tag = w_.AddSymbol(name, 0, is_union ? kCoffUnionTag : kCoffStructTag,
                                    is_union ? kCoffUnion : kCoffStruct, kCoffSectionNone);
    const uint32_t tag_index = tag.index;
    // Rounds bits up to whole bytes: 9 bits give 2, 16 bits also give 2.
    w_.AddAux(tag).size = static_cast<uint16_t>((type.bit_size + 7) / 8);
    // A class's members start one byte in.
    uint32_t offset = type.kind == CObjDataType::kClass ? 1 : 0;
    if (type.members)
      for (CObjVar* member : type.members->vars()) AddMember(type, *member, offset, fixups);
    SCoffSymbol& end = w_.AddSymbol(".eos", 0, kCoffEndOfStruct, 0, kCoffSectionNone);
    w_.AddAux(end).tag_index = tag_index;
    SCoffAux& tag_aux = w_.symbol_at(tag_index).aux.front();
    tag_aux.end_index = end.index + 1;
    tag_aux.has_end_index = true;
    w_.type_tags[type.id] = tag_index;
  }
  // Runs after all tags are in type_tags, so a member may use a type that comes later in the
  // table. A type without a tag is reported and the member keeps its entry without the reference.
  for (const auto& fixup : fixups) {
    auto found = w_.type_tags.find(fixup.second);
    if (found == w_.type_tags.end()) {
      std::cerr << "Coff generation: Internal Warning: Struct id not in dtIdToSymMap:" << fixup.second;
      continue;
    }
    w_.symbol_at(fixup.first).aux.front().tag_index = found->second;
  }
}

// Tries three forms in order: a bit, a built-in type, a tagged type. The bit case comes first
// because MapBaseType has no value for the bit type. A variable without a name adds nothing, and
// one whose type id is unknown is only warned about.
void SymbolBuilder::AddVariable(CObjVar& var) {
  if (var.name.empty()) return;
  const CObjDataType* type = VarTable().LookupDataType(var.type_id);
  if (!type) {
    std::cerr << "Coff generation: Internal Warning: Unrecognised data type ID:";
    WriteId(std::cerr, var.id);
    std::cerr << "\n";
    return;
  }
  // Flag 2 wins over global: a global variable that has it still becomes static.
  const uint8_t storage_class = (var.flags & 2) ? kCoffStatic : var.global ? kCoffExternal : kCoffStatic;
  const uint32_t base = MapBaseType(var.type_id);
  if (var.IsBitType()) {
    // The byte that holds the bit; the tag names the bit within it.
    SCoffSymbol& symbol = w_.AddSymbol(var.name, var.GetAddress(), storage_class, kCoffStruct, kCoffSectionVars);
    SCoffAux& aux = w_.AddAux(symbol);
    aux.tag_index = w_.bit_tags.count(static_cast<int>(var.GetBitIndex())) ? w_.bit_tags[var.GetBitIndex()] : 0;
    aux.size = 1;
    return;
  }
  if (base != kCoffNoType) {
    SCoffSymbol& symbol = w_.AddSymbol(var.name, var.GetAddress(), storage_class,
                                       WithPointerLevels(base, var.pointer_level), kCoffSectionVars);
    if (var.dimension_count > 0) SetDimensions(symbol, var, var.GetByteSize());
    return;
  }
  auto tag = w_.type_tags.find(var.type_id);
  if (tag != w_.type_tags.end()) {
    const uint32_t kind = type->kind == CObjDataType::kUnion ? kCoffUnion : kCoffStruct;
    SCoffSymbol& symbol = w_.AddSymbol(var.name, var.GetAddress(), storage_class,
                                       WithPointerLevels(kind, var.pointer_level), kCoffSectionVars);
    const uint32_t tag_index = tag->second;
    // Either branch leaves an auxiliary entry behind, which the tag index is then written into.
    if (var.dimension_count > 0)
      SetDimensions(symbol, var, var.GetByteSize());
    else
      w_.AddAux(symbol).size = static_cast<uint16_t>(var.GetByteSize());
    symbol.aux.front().tag_index = tag_index;
    return;
  }
  if (verbose_)
    std::cerr << "Warning: cannot symbolize, no COFF equivalent data type for variable: '" << var.name << "'\n";
}

// Adds those variables of a list that belong to the given function or to none. AddFile passes 0
// for globals, and scopes pass the id of the function around them.
void SymbolBuilder::AddVariableList(const std::list<CObjVar*>& vars, uint32_t function_id) {
  for (CObjVar* var : vars) {
    if (var->owner_type) continue;
    CObjVar* shown = var;
    // An entry with flag 1 stands for a global of the same name, and that global is shown in its
    // place. If there is none, or the lookup returns the entry itself, nothing is added.
    if (var->flags & 1) {
      shown = VarTable().LookupGlobal(var->name);
      if (!shown || shown == var) continue;
    }
    if (shown->function_id != kNoFunction && shown->function_id != function_id) continue;
    AddVariable(*shown);
  }
}

// The closing marker and its auxiliary entry must be added first, because the end index is taken
// from the writer's next free index. With ".ef" at 40 and its entry at 41, next_index() is 42 and
// 41 is stored.
void SymbolBuilder::CloseTop() {
  if (open_.empty()) return;
  SCoffAux& aux = w_.AddAux(w_.symbol_at(open_.back().index));
  aux.end_index = w_.next_index() - 1;
  aux.has_end_index = true;
  open_.pop_back();
}

// Walks all elements in their given order and acts only on the markers positioned in this source
// file. Begin and end markers must therefore carry the same file id, or the pairing checks throw.
void SymbolBuilder::AddFunctions(uint32_t file_id) {
  const uint32_t f = w_.scale();
  int functions_open = 0;
  int block_depth = 0;
  uint16_t section = 0;
  uint32_t start_byte = 0;
  uint32_t function_id = 0;
  bool bf_pushed = false;
  bool has_function_symbol = false;
  std::string function_name;
  for (COPCODE* op : elements_) {
    const SourcePos pos = op->position.Get();
    if (pos.file_id != file_id) continue;
    switch (op->kind()) {
      case kFUNCTION_BEGIN: {
        if (functions_open > 0)
          throw CGeneralException(
              "Coff generation: Internal Error: Coff: Nested functions or Missing function end with correct source ID!");
        ++functions_open;
        CObjFunction* owner = static_cast<FUNCTION_BEGIN*>(op)->function;
        function_id = owner ? owner->id : 0;
        function_name = owner ? owner->name : "";
        // Sections and line ranges are looked up in bytes, while symbol values keep the unscaled
        // address. With a scale of 2, address 0x10 starts at byte 0x20.
        start_byte = op->address() * f;
        section = w_.FindCodeSection(start_byte);
        bf_pushed = false;
        has_function_symbol = false;
        CObjFunction* found = FunctionTable().FindFunctionById(function_id);
        if (!found) {
          std::cerr << "Coff generation: Internal Warning: Unrecognised OBJ function ID:" << function_id << "\n";
        } else if (!VarTable().LookupDataType(found->return_type_id)) {
          std::cerr << "Coff generation: Internal Warning: Unrecognised OBJ return data type ID:";
          WriteId(std::cerr, found->return_type_id);
          std::cerr << "\n";
        } else {
          const uint32_t base = MapBaseType(found->return_type_id);
          // A return type without a base type, such as a structure, gets no function symbol, but
          // ".bf" is still added. An unknown function or return type gets neither, and bf_pushed
          // stays false.
          if (base != kCoffNoType) {
            SCoffSymbol& symbol = w_.AddSymbol(found->name, op->address(), kCoffExternal,
                                               InsertDerivedLevel(base, kCoffFunctionLevel),
                                               static_cast<int16_t>(section));
            w_.AddAux(symbol);
            has_function_symbol = true;
          }
          SCoffSymbol& bf = w_.AddSymbol(".bf", op->address(), kCoffFunction, 0, static_cast<int16_t>(section));
          w_.AddAux(bf).line = pos.line;
          open_.push_back({bf.index});
          bf_pushed = true;
        }
        if (owner)
          for (CObjVar* var : owner->parameters.vars())
            if (!var->owner_type) AddVariable(*var);
        break;
      }
      case kFUNCTION_END: {
        CObjFunction* owner = static_cast<FUNCTION_END*>(op)->function;
        const std::string name = owner ? owner->name : "";
        if (functions_open == 0)
          throw CGeneralException(
              "Coff generation: Internal Error: Coff: function end with no matching function start " + name);
        if (block_depth > 0)
          throw CGeneralException("Coff generation: Internal Error: Coff: Function start inside scope block " + name);
        // The value is the last address the marker covers. A marker of size 0 at 0x40 gives 0x3F,
        // the unit just before it.
        SCoffSymbol& ef = w_.AddSymbol(".ef", op->address() + op->size() - 1, kCoffFunction, 0,
                                       static_cast<int16_t>(section));
        w_.AddAux(ef).line = pos.line;
        // Without a ".bf" of its own this function has nothing on the stack, and closing the top
        // would end some other symbol.
        if (bf_pushed) {
          // Without a function symbol the lines name no function.
          const uint32_t function_index = has_function_symbol ? open_.back().index - 2 : 0;
          const uint32_t end_byte = (op->address() + op->size()) * f;
          // The range passed on includes its last byte, hence the - 1. With a scale of 2, a
          // function from 0x10 up to 0x20 covers bytes 0x20 to 0x3F. The test keeps an empty range
          // from being passed with its end before its start.
          if (end_byte > start_byte)
            w_.SetLineFunctionIndex(section, start_byte, end_byte - 1, function_index);
          CloseTop();
        }
        --functions_open;
        bf_pushed = false;
        section = 0;
        break;
      }
      case kSCOPE_BEGIN: {
        ++block_depth;
        SCoffSymbol& bb = w_.AddSymbol(".bb", op->address(), kCoffBlock, 0, static_cast<int16_t>(section));
        w_.AddAux(bb).line = pos.line;
        // Pushed before the locals are added, so they fall between ".bb" and ".eb" and nested
        // scopes close innermost first.
        open_.push_back({bb.index});
        AddVariableList(static_cast<SCOPE_BEGIN*>(op)->variables, function_id);
        break;
      }
      case kSCOPE_END: {
        --block_depth;
        if (block_depth < 0)
          throw CGeneralException("Coff generation: Internal Error: Coff: scope end with no matching scope begin " +
                                  function_name);
        SCoffSymbol& eb = w_.AddSymbol(".eb", op->address() + op->size() - 1, kCoffBlock, 0,
                                       static_cast<int16_t>(section));
        w_.AddAux(eb).line = pos.line;
        CloseTop();
        break;
      }
      default:
        break;
    }
  }
}

void SymbolBuilder::AddFile(const CObjSrcFile& file, bool& tags_done) {
  const std::string full_path = CoffFullPath(file.path);
  // A file without a usable path is skipped with all its symbols. tags_done stays false then, so
  // the tags follow the first file that is really added.
  if (full_path.empty()) return;
  SCoffSymbol& symbol = w_.AddSymbol(".file", 0, kCoffFile, 0, kCoffSectionDebug);
  w_.AddAux(symbol).file_name = full_path;
  w_.file_symbols[file.id] = symbol.index;
  if (!tags_done) {
    AddBitTags();
    AddStructTags();
    tags_done = true;
  }
  std::list<CObjVar*> globals;
  for (const auto& entry : VarTable().vars())
    if (entry.second->global && entry.second->source_file_id == file.id) globals.push_back(entry.second);
  AddVariableList(globals, 0);
  AddFunctions(file.id);
  w_.AddSymbol(".eof", 0, kCoffEndOfFile, 0, kCoffSectionNone);
}

}  // namespace

uint32_t MapBaseType(uint32_t type_id) {
  for (const BaseTypeEntry& entry : kBaseTypes)
    if (entry.type_id == type_id) return entry.coff_type;
  return kCoffNoType;
}

// The low 5 bits stay, older levels move up by 3 bits and the new one takes bits 5 to 7. A
// function level on type 4 gives 0x44.
uint32_t InsertDerivedLevel(uint32_t type, uint32_t level) {
  return (type & 0x1F) | (level << 5) | ((type >> 5) << 8);
}

std::string CoffFullPath(const std::string& path) {
  if (path.empty()) return "";
  std::filesystem::path p(NormalizePath(path));
  // A relative path is resolved against the directory the process runs in, so the result depends
  // on where it was started. The error_code form makes a failure yield an empty string instead of
  // an exception.
  if (p.is_relative()) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return "";
    p = folder / p;
  }
  // Works on the text alone, without touching the disk: "/work/src/../a.c" becomes "/work/a.c",
  // and symbolic links are not followed.
  return p.lexically_normal().string();
}

void AddCoffSymbols(CCoffWriter& writer, const std::vector<COPCODE*>& elements, const CObjProgram& program,
                    bool verbose) {
  SymbolBuilder builder(writer, elements, verbose);
  // Shared by all AddFile calls, so that the tags are added once per run.
  bool tags_done = false;
  for (const auto& file : program.source_files) builder.AddFile(*file, tags_done);
}

}  // namespace linker
}  // namespace tarvix
