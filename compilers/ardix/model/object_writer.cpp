// The Ardix writer of the object container: the image of one compiled unit
// (global scope block, then one record per function) in the layout of
// container/container_format.h, enciphered into its envelope.
#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "container/container_format.h"
#include "container/image_writer.h"
#include "container/object_envelope.h"
#include "container/object_key.h"
#include "container/object_records.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {

using container::ImageWriter;

namespace {

// Longest path the absolute form of a source name may take.
constexpr size_t kMaxPathLength = 512;

// "Box$count" for a member count of the class Box; "box<unsigned char>$count"
// for one of an instance of a class template, which each instance has of
// its own.
std::string MemberName(const CDataType* owner_class, const std::string& name) {
  if (!owner_class) return name;
  const std::string& owner =
      owner_class->object_name.empty() ? owner_class->GetText(0) : owner_class->object_name;
  return WithoutTypeKeyword(owner) + "$" + name;
}

bool IsRegisterId(uint32_t id) {
  return id >= container::kFirstRegisterId && id <= container::kLastRegisterId;
}

// Counted in 64 bits: a size that 16 bits cannot hold is no size of 0, so
// an object of 8 KiB or more is never mistaken for an empty one.
uint64_t FullBitSize(const CVar* var) {
  uint64_t bits = var->GetElementBitSize();
  for (uint16_t dim : var->GetDimensions()) bits *= dim;
  return bits;
}

bool HasMethods(const CDataType* type) {
  return type && type->GetBaseType() && type->GetBaseType()->GetMethodCount() != 0;
}

// The record's kind byte as the linker reads it: an enum goes out as the
// integer it is held in.
uint8_t TypeKindByte(const CDataType* type) {
  if (type->function_flag) return container::kKindFunctionPointer;
  switch (type->GetKind()) {
    case kKindStruct:
      return container::kKindStruct;
    case kKindUnion:
      return container::kKindUnion;
    case kKindClass:
      return container::kKindClass;
    default:
      return container::kKindSimple;
  }
}

bool IsUnresolvedJump(uint32_t code) {
  return code == INSTR_GOTO_UNRESOLVED ||
         (code >= INSTR_BC_UNRESOLVED && code <= INSTR_BZ_UNRESOLVED);
}

// Writes one instruction record (two for movff) and returns how many code
// elements that made; placeholders make none.
uint32_t WriteInstr(ImageWriter& out, SInstr& record) {
  if (record.code == INSTR_ALWAYS_FALSE || record.code == INSTR_ALWAYS_TRUE) return 0;
  if (record.code == INSTR_LABEL) record.kind = 0;
  container::OpcodeRecord opcode;
  opcode.code = uint16_t(record.code);
  opcode.mode = record.kind;
  opcode.file_id = record.file_id;
  opcode.line = record.line;
  opcode.operand = record.operand;
  opcode.byte_index = record.byte_index;
  opcode.extra = record.extra;
  container::WriteOpcode(out, opcode);
  if (record.code != INSTR_MEM1_TO_MEM2) return 1;
  opcode.operand = record.operand2;
  opcode.byte_index = record.byte_index2;
  opcode.extra = record.extra2;
  container::WriteOpcode(out, opcode);
  return 2;
}

// A code the linker cannot read means a fault of the code generation: the
// object is refused here rather than failing at link time with a bare
// number.
bool RefuseUnwritableCode(const SInstr& record) {
  if (!IsUnwritableCode(record.code)) return false;
  std::string name = instr::InstructionCodeName(record.code);
  std::string text = "instruction code " + std::to_string(record.code) +
                     (name.empty() ? std::string() : " (" + name + ")") +
                     " has no object form; the object file is not written";
  CGlobalScope* global = GlobalScope();
  if (global && record.file_id != kNoFileId)
    Reporter().ReportInternalErrorAt(global->GetFileName(record.file_id),
                                     record.line == kNoSourceLine ? -1 : record.line, text);
  else
    Reporter().PrintInternalError(text);
  return true;
}

std::string ObjectPathOf(const std::string& name) {
  if (!GetModelSettings().Preprocess) return name;
  std::string full = platform::FullPath(name);
  return !full.empty() && full.size() < kMaxPathLength ? full : name;
}

// A code section counts its entries in 16 bits. A section that would hold
// more goes on in an empty block nested in its last place, which counts one
// entry however much it holds (the linker reads such blocks as any other),
// and that block's section in another, as often as it takes; a section that
// fits is written as it always was.
constexpr uint32_t kMaxSectionEntries = 0xFFFF;

// The entries of one code section as they were written: where each starts
// in the image and how many places it takes (a movff two, a nested block
// one, the extra code before the scope's own all its records), so that a
// section found too long can be cut between two of them.
struct SectionEntry {
  size_t start;
  uint32_t places;
};

// Patches the count of the section whose placeholder is at `count_at`, or
// cuts it into overflow blocks; false when an entry alone does not fit a
// section beside the block.
bool CloseCodeSection(ImageWriter& out, size_t count_at, const std::vector<SectionEntry>& entries) {
  uint64_t total = 0;
  for (const SectionEntry& entry : entries) total += entry.places;
  if (total <= kMaxSectionEntries) {
    out.PatchU16(count_at, uint16_t(total));
    return true;
  }
  // Each overflow block: the index of its first entry and its count. A
  // section that goes on in a block keeps its last place for it.
  std::vector<std::pair<size_t, uint32_t>> blocks;
  uint32_t section_count = 0;  // of the section being cut
  for (size_t i = 0; total > kMaxSectionEntries;) {
    uint32_t taken = 0;
    size_t j = i;
    while (taken + entries[j].places < kMaxSectionEntries) taken += entries[j++].places;
    if (j == i) {
      Reporter().PrintInternalError("an entry of " + std::to_string(entries[i].places) +
                                    " instruction records fits no code section");
      return false;
    }
    (blocks.empty() ? section_count : blocks.back().second) = taken + 1;
    blocks.emplace_back(j, 0);
    total -= taken;
    i = j;
  }
  blocks.back().second = uint32_t(total);
  out.PatchU16(count_at, uint16_t(section_count));

  std::string& bytes = out.bytes();
  const size_t tail_at = entries[blocks.front().first].start;
  const std::string tail = bytes.substr(tail_at);
  bytes.resize(tail_at);
  for (size_t k = 0; k < blocks.size(); ++k) {
    out.EmptyScopeHead(AllocObjectId());
    out.U16(uint16_t(blocks[k].second));
    const size_t from = entries[blocks[k].first].start - tail_at;
    const size_t to =
        k + 1 < blocks.size() ? entries[blocks[k + 1].first].start - tail_at : tail.size();
    out.Bytes(tail.data() + from, to - from);
  }
  // Each block's code and scope end before the section that holds it ends.
  for (size_t k = 0; k < blocks.size(); ++k) {
    out.Tag(container::kTagEnd);
    out.Tag(container::kTagEnd);
  }
  return true;
}

uint8_t CoreFamilyByte() {
  const ModelSettings& settings = GetModelSettings();
  if (!settings.Pic16Build) return container::kCorePic18;
  return settings.EnhancedCore ? container::kCorePic16Enhanced : container::kCorePic16;
}

}  // namespace

bool CVarContainer::Serialize(ImageWriter&) { return false; }

bool CVarContainer::WriteObjectFile(const std::string& file_name) {
  ImageWriter image;
  bool serialized = false;
  try {
    serialized = Serialize(image);
  } catch (const std::exception& e) {
    Reporter().PrintInternalError(std::string("object image: ") + e.what());
  }
  if (!serialized) {
    // An object of an earlier, successful compile would pass for this one.
    platform::DeleteFile(file_name);
    return false;
  }
  std::string key;
  std::string error;
  if (!container::ReadObjectKey(&key, &error)) {
    Reporter().PrintError(error);
    platform::DeleteFile(file_name);
    return false;
  }
  return container::WriteObjectFile(file_name, image.bytes(), key, &error);
}

bool CScope::SerializeVar(ImageWriter& out, const CVar* var) {
  try {
    container::VarRecord record;
    record.id = var->id;
    record.name = MemberName(var->owner_class, var->name);
    CDataType* type = var->GetDataType();
    record.type_id = type ? type->id : 0;
    bool is_extern = (var->attributes & kVarExtern) && !(var->attributes & kVarAllocated);
    if (is_extern) record.flags |= container::kVarExtern;
    if (var->attributes & kVarStatic) record.flags |= container::kVarStatic;
    if (var->alias_target != 0) record.flags |= container::kVarMemberOfParent;
    if (var->reference) record.flags |= container::kVarReference;
    record.pointer_level = uint8_t(var->GetOwnPointerLevel());
    const DimensionList& dims = var->GetDimensions();
    record.dimensions.assign(dims.begin(), dims.begin() + std::min<size_t>(dims.size(), 255));
    record.place = var->alias_target != 0 ? var->alias_target : uint32_t(var->fixed_address);
    record.bit_offset = var->alias_offset;
    record.function_id = var->function_id;
    record.parameter_number = var->param_number;
    record.file_id = var->source_file;
    record.line = var->source_line;
    container::WriteVar(out, record);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool CScope::SerializeVars(ImageWriter& out, const std::vector<CVar*>& list,
                           uint32_t owner_filter, const CVar* return_var) {
  out.Tag(container::kTagVarSection);
  size_t count_at = out.PlaceholderU16();
  uint32_t count = 0;
  if (return_var) {
    if (!SerializeVar(out, return_var)) return false;
    ++count;
  }
  for (const CVar* var : list) {
    if (owner_filter != 0 && var->owner_scope != owner_filter) continue;
    if (IsRegisterId(var->id)) continue;
    if (!var->IsReturnValue() && FullBitSize(var) == 0 && var->GetPointerLevel() == 0 &&
        !HasMethods(var->GetDataType()))
      continue;
    if (!SerializeVar(out, var)) return false;
    ++count;
  }
  out.PatchU16(count_at, uint16_t(count));
  out.Tag(container::kTagEnd);
  return true;
}

bool CScope::SerializeTypes(ImageWriter& out, const std::vector<CDataType*>& list,
                            uint32_t scope_id) {
  out.Tag(container::kTagStructSection);
  size_t count_at = out.PlaceholderU16();
  uint32_t count = 0;
  for (const CDataType* type : list) {
    if (scope_id != 0 && type->declaring_scope != scope_id) continue;
    container::TypeRecord record;
    record.id = type->id;
    record.alias_target = type->alias_target;
    record.name = type->object_name.empty() ? type->GetText(0) : type->object_name;
    record.kind = TypeKindByte(type);
    record.pointer_level = uint8_t(type->GetOwnPointerLevel());
    record.bit_size = type->GetBitSize();
    record.is_signed = type->IsSigned() ? 1 : 0;
    container::WriteType(out, record);
    if (record.kind == container::kKindFunctionPointer) {
      if (!SerializeVars(out, type->params, 0, type->return_var)) return false;
    } else if (container::TypeHasVarSection(record.kind)) {
      CVarContainer* members = type->GetMemberContainer();
      static const std::vector<CVar*> kNone;
      if (!SerializeVars(out, members ? members->variables : kNone, type->id, nullptr))
        return false;
    }
    ++count;
  }
  out.PatchU16(count_at, uint16_t(count));
  out.Tag(container::kTagEnd);
  return true;
}

// A function's variables and types by the nested scope they belong to, in
// list order: each scope block writes its own, and a function of many
// blocks would otherwise walk every variable and type once per block.
struct ScopeOwnership {
  std::unordered_map<uint32_t, std::vector<CVar*>> variables;
  std::unordered_map<uint32_t, std::vector<CDataType*>> types;
};

bool CScope::Serialize(ImageWriter& out, uint32_t scope_id) {
  ScopeOwnership owned;
  for (CVar* var : variables) owned.variables[var->owner_scope].push_back(var);
  for (CDataType* type : types) owned.types[type->declaring_scope].push_back(type);
  size_t position = 0;
  return SerializeScopeBlock(out, scope_id, &position, &owned);
}

bool CScope::SerializeScopeBlock(ImageWriter& out, uint32_t scope_id, size_t* position,
                                 const ScopeOwnership* owned) {
  out.Tag(container::kTagScopeStart);
  out.U32(scope_id);
  // Scope 0 takes every entry.
  static const std::vector<CVar*> kNoVars;
  static const std::vector<CDataType*> kNoTypes;
  const std::vector<CVar*>* own_vars = &static_cast<const std::vector<CVar*>&>(variables);
  const std::vector<CDataType*>* own_types = &static_cast<const std::vector<CDataType*>&>(types);
  if (owned && scope_id != 0) {
    auto vars = owned->variables.find(scope_id);
    own_vars = vars == owned->variables.end() ? &kNoVars : &vars->second;
    auto found = owned->types.find(scope_id);
    own_types = found == owned->types.end() ? &kNoTypes : &found->second;
  }
  if (!SerializeTypes(out, *own_types, scope_id)) return false;
  if (!SerializeVars(out, *own_vars, scope_id, nullptr)) return false;

  out.Tag(container::kTagCode);
  size_t count_at = out.PlaceholderU16();
  std::vector<SectionEntry> entries;
  if (uint32_t extra = SerializeExtraCode(out)) entries.push_back({count_at + 2, extra});
  for (; *position < code.size(); ++*position) {
    SInstr& record = code[*position];
    if (record.code == INSTR_FUNCTION_START) {
      // Another function's code in this list: the image cannot be trusted.
      if (record.operand != scope_id) return false;
      continue;
    }
    if (record.code == INSTR_FUNCTION_END || record.code == INSTR_SCOPE_CLOSE) break;
    if (record.code == INSTR_SCOPE_OPEN) {
      ++*position;
      entries.push_back({out.size(), 1});
      if (!SerializeScopeBlock(out, record.operand, position, owned)) return false;
      continue;
    }
    if (IsUnresolvedJump(record.code)) {
      CGlobalScope* global = GlobalScope();
      std::string file = global ? global->GetFileName(record.file_id) : std::string();
      Reporter().ReportErrorAt(file, record.line == kNoSourceLine ? -1 : record.line,
                               "label lookup error");
      return false;
    }
    if (RefuseUnwritableCode(record)) return false;
    size_t start = out.size();
    if (uint32_t places = WriteInstr(out, record)) entries.push_back({start, places});
  }
  if (!CloseCodeSection(out, count_at, entries)) return false;
  out.Tag(container::kTagEnd);
  out.Tag(container::kTagEnd);
  return true;
}

uint32_t CGlobalScope::SerializeExtraCode(ImageWriter& out) {
  uint32_t count = 0;
  for (SInstr& record : extra_code) count += WriteInstr(out, record);
  return count;
}

bool CFunction::Serialize(ImageWriter& out) {
  container::FunctionHead head;
  head.id = id;
  head.name = is_static && owner_class ? MemberName(owner_class, name) : name;
  if (is_extern) head.flags |= container::kFunExtern;
  if (is_static && !owner_class) head.flags |= container::kFunStatic;
  if (IsTemplateInstance()) head.flags |= container::kFunTemplateInstance;
  head.file_id = source_file;
  head.line = source_line;
  head.return_type = prototype && prototype->return_type ? prototype->return_type->id : 0;
  head.root_flag = called_indirectly || virtual_marker ? container::kCallTreeRoot
                                                       : container::kNotRoot;
  head.fixed_address = uint32_t(fixed_address);
  container::WriteFunctionHead(out, head);
  static const std::vector<CVar*> kNone;
  if (!SerializeVars(out, prototype ? prototype->params : kNone, id, nullptr)) return false;
  if (!CScope::Serialize(out, id)) return false;
  out.Tag(container::kTagEnd);
  return true;
}

bool CGlobalScope::Serialize(ImageWriter& out) {
  const ModelSettings& settings = GetModelSettings();
  container::ImagePrologue prologue;
  prologue.reserved.compiler_id = settings.CompilerId;
  prologue.reserved.text1 = "Tarvix";
  prologue.reserved.text2 = "Ardix";
  prologue.reserved.word1 = container::kFormatVersion;
  prologue.core_family = CoreFamilyByte();
  prologue.link_text = settings.LinkPragmaText;
  prologue.has_clock = settings.ClockFrequency != -1;
  prologue.clock_frequency = uint32_t(settings.ClockFrequency);
  container::WriteImagePrologue(out, prologue);

  for (const container::UserDataRecord& record : settings.ConfigurationData)
    container::WriteUserData(out, record);

  out.Tag(container::kTagFileSection);
  out.U16(uint16_t(files.size()));
  for (const CFileName* file : files) {
    out.U32(file->id);
    out.Text(ObjectPathOf(file->name));
  }
  out.Tag(container::kTagEnd);

  out.U8(uint8_t(settings.PointerSize));
  out.U8(uint8_t(settings.IndexSize));

  out.Tag(container::kTagRomSection);
  out.U16(uint16_t(const_objects.size()));
  for (const CConstObj* object : const_objects) {
    out.U32(object->id);
    out.U16(uint16_t(object->bytes.size()));
    out.Bytes(object->bytes.data(), uint16_t(object->bytes.size()));
  }
  out.Tag(container::kTagEnd);

  for (const SInstr& record : extra_code)
    if (RefuseUnwritableCode(record)) return false;
  bool ok = CScope::Serialize(out, id);
  if (ok) {
    for (CFunction* function : functions) {
      if (function->GetInlineBodyId() != 0 || function->pure_virtual) continue;
      if (!function->Serialize(out)) {
        ok = false;
        break;
      }
    }
  }
  out.Tag(container::kTagEnd);
  return ok;
}

}  // namespace ardix
}  // namespace tarvix
