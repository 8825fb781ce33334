#include "semantics/data_type_resolution.h"

#include <cctype>

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "semantics/enum_translation.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics/walk_translators.h"
#include "semantics/template_translation.h"

namespace tarvix {
namespace ardix {

namespace {

enum class StorageClass { kNone, kRam, kRom };
enum class Qualifier { kNone, kAuto, kConst };

// The text each type word adds to the assembled name.
const char* TypeWordText(int id) {
  switch (id) {
    case SIGNED_ID: return "signed ";
    case UNSIGNED_ID: return "unsigned ";
    case CHAR_ID: return "char";
    case SHORT_ID: return "short";
    case INT_ID: return "int";
    case LONG_ID: return "long";
    case VOID_ID: return "void";
    case BIT_ID: return "bit";
    case BOOL_ID: return "bool";
    case FLOAT_ID:
    case DOUBLE_ID: return "float";
    case 211: return "byte";
    case 212: return "word";
    case 213: return "dword";
    case 214: return "integer";
    case 65: return "string";
    default: return nullptr;
  }
}

bool IsOpenBracket(const ParseNode& node) { return node.id == 48 || TextStartsWith(node, '['); }
bool IsCloseBracket(const ParseNode& node) { return node.id == 49 || TextStartsWith(node, ']'); }

// The scope in the chain from the current one whose id is `id`.
CScope* ScopeById(uint32_t id) {
  for (CVarContainer* c = CurrentScope(); c; c = c->parent)
    if (c->id == id) return dynamic_cast<CScope*>(c);
  return nullptr;
}

// The rom form of an alias of an 8-bit type, made once in the alias's scope.
CDataType* RomFormOfAlias(CDataType* alias) {
  CScope* owner = ScopeById(alias->declaring_scope);
  if (!owner) return alias;
  CDataType* aliased = owner->FindDataTypeById(alias->alias_target);
  if (!aliased || !aliased->GetBaseType()) return alias;
  CDataType* rom = owner->FindDataType("rom " + aliased->GetBaseType()->name, nullptr);
  if (!rom) return alias;
  CBaseType* base = alias->GetBaseType();
  CDataType* made = new CDataType(AllocObjectId(), base->GetBitSize(), base->IsSigned(),
                                  "rom " + alias->GetText(0), false, false, false);
  CDataType* kept = owner->AddDataType(made);
  if (!kept) {
    delete made;
    return alias;
  }
  kept->GetBaseType()->memory_space = kProgramMemory;
  kept->alias_target = rom->id;
  return kept;
}

// The program-memory form of `type` that the word 'rom' asks for: the
// built-in rom type of its base, or a rom alias of an 8-bit typedef; the
// type itself when it has none.
CDataType* RomForm(CDataType* type) {
  if (!type || !type->GetBaseType() || IsRomType(type)) return type;
  CDataType* rom = CurrentScope()->FindDataType("rom " + type->GetBaseType()->name, nullptr);
  if (rom) return rom;
  if (type->alias_target != 0) return RomFormOfAlias(type);
  return type;
}

// Only 8-bit data can be placed in program memory. A type that 'rom' cannot
// move there (a struct, an enum, a float, a wide integer) is refused rather
// than left in RAM without a word.
bool RomStorageRefused(const CDataType* type, bool rom_asked, bool report, const ParseNode& at) {
  if (!type) return false;
  const bool rom = IsRomType(type);
  if ((!rom_asked || rom) && (!rom || type->GetBitSize() == 8)) return false;
  if (report) ReportError(at, "only 8 bits long data types with 'rom' storage type are supported");
  return true;
}

}  // namespace

DimensionsRead ReadArrayDimensions(const ParseNode& array_node, bool bit_type, bool allow_empty,
                                   bool report, const ParseNode& where, DimensionList* dims) {
  const auto& children = array_node.children;
  auto it = children.begin();
  if (it == children.end() || !IsOpenBracket(*it)) return DimensionsRead::kMalformed;
  if (bit_type) {
    if (report) ReportError(where, "arrays of 'bit' data types are not supported");
    return DimensionsRead::kFailed;
  }
  while (it != children.end()) {
    if (!IsOpenBracket(*it)) return DimensionsRead::kMalformed;
    ++it;
    if (it == children.end()) return DimensionsRead::kMalformed;
    if (IsCloseBracket(*it)) {
      if (!allow_empty) return DimensionsRead::kMalformed;
      dims->push_back(0);
      ++it;
      continue;
    }
    int64_t value = 0;
    if (!EvaluateConstValue(it, &value)) {
      if (report) ReportError(where, "invalid array dimension");
      return DimensionsRead::kFailed;
    }
    // A dimension must fit the 16-bit list before it is cut to it.
    if (value < 1 || value > 0xFFFF) {
      if (report) ReportError(where, "invalid array dimension");
      return DimensionsRead::kFailed;
    }
    dims->push_back(uint16_t(value));
    ++it;
    if (it == children.end() || !IsCloseBracket(*it)) return DimensionsRead::kMalformed;
    ++it;
  }
  return DimensionsRead::kRead;
}

CDataType* ResolveDataType(NodeRange range, ParseNodeIterator* stop, StorageWords* words,
                           bool report, DimensionList* dims, const TemplArgList* template_args) {
  *words = StorageWords();
  StorageClass storage = StorageClass::kNone;
  Qualifier qualifier = Qualifier::kNone;
  ParseNodeIterator it = range.first;
  auto fail_here = [&](const std::string& text) -> CDataType* {
    if (report) ReportError(it != range.last ? *it : *range.first, text);
    return nullptr;
  };
  for (; it != range.last; ++it) {
    switch (it->id) {
      case ROM_ID:
        if (storage == StorageClass::kRam) return fail_here("unexpected 'rom' keyword");
        storage = StorageClass::kRom;
        continue;
      case RAM_ID:
        if (storage == StorageClass::kRom) return fail_here("unexpected 'ram' keyword");
        storage = StorageClass::kRam;
        continue;
      case CONST_ID:
        if (qualifier == Qualifier::kAuto) return fail_here("unexpected 'const' keyword");
        qualifier = Qualifier::kConst;
        words->is_const = true;
        continue;
      case AUTO_ID:
        if (qualifier == Qualifier::kConst) return fail_here("unexpected 'auto' keyword");
        qualifier = Qualifier::kAuto;
        continue;
      case static_word_ID: words->is_static = true; continue;
      case extern_word_ID: words->is_extern = true; continue;
      case inline_word_ID: words->is_inline = true; continue;
      case VOLATILE_ID: words->is_volatile = true; continue;
      default: break;
    }
    break;
  }
  if (it == range.last) return nullptr;

  if ((it->id == datatype_ID || it->id == struct_definition_ID) && !it->children.empty()) {
    CDataType* type = nullptr;
    if (it->id == struct_definition_ID) {
      COperand* description = TranslateStructDefinition(it, nullptr, &type);
      delete description;
    } else {
      StorageWords inner;
      type = ResolveDataType(ChildrenOf(*it), stop, &inner, report, dims, template_args);
      words->is_static = words->is_static || inner.is_static;
      words->is_extern = words->is_extern || inner.is_extern;
      words->is_inline = words->is_inline || inner.is_inline;
      words->is_volatile = words->is_volatile || inner.is_volatile;
      words->is_const = words->is_const || inner.is_const;
    }
    *stop = it + 1;
    if (storage == StorageClass::kRom) type = RomForm(type);
    if (RomStorageRefused(type, storage == StorageClass::kRom, report, *range.first))
      return nullptr;
    return type;
  }

  if (it->id == ENUM_ID) {
    ParseNodeIterator keyword = it;
    ++it;
    if (it == range.last) return nullptr;
    ParseNodeIterator name = range.last;
    // A name the parser already knows as a type's comes as a plain leaf.
    const std::string text = TrimmedText(*it);
    if (it->id == identifier_ID ||
        (it->id == 0 && !text.empty() && (std::isalpha(uint8_t(text[0])) || text[0] == '_'))) {
      name = it;
      ++it;
    }
    if (it != range.last && it->id == enum_body_ID) {
      CEnumInfo* info = TranslateEnum(NodeRange{keyword, range.last});
      if (!info) return nullptr;
      *stop = it + 1;
      CDataType* type = CurrentScope()->FindEnumType(info);
      if (RomStorageRefused(type, storage == StorageClass::kRom, report, *range.first))
        return nullptr;
      return type;
    }
    if (name == range.last) return nullptr;
    *stop = name + 1;
    const std::string enum_name = "enum " + TrimmedText(*name);
    CDataType* type = CurrentScope()->FindDataType(enum_name, nullptr);
    // Without a message here the declaration would fail unexplained.
    if (!type) {
      if (report) ReportError(*range.first, "unknown data type '" + BoundedText(enum_name) + "'");
      return nullptr;
    }
    if (RomStorageRefused(type, storage == StorageClass::kRom, report, *range.first))
      return nullptr;
    return type;
  }

  if (words->is_static && words->is_extern) {
    if (report)
      ReportError(*range.first,
                  "conflicting 'static' and 'extern' keywords (more than one storage class "
                  "specified)");
    return nullptr;
  }

  std::string name;
  for (; it != range.last; ++it) {
    if (it->id == STRUCT_ID || it->id == UNION_ID) {
      ++it;
      if (it == range.last) return nullptr;
      name += it->text;
      ++it;
      break;
    }
    const char* word = TypeWordText(it->id);
    if (!word) break;
    name += word;
  }
  if (name == "signed " || name == "unsigned ") name += "int";
  if (name.empty()) {
    *stop = it;
    if (it == range.last) return nullptr;
    name = TrimmedText(*it);
    ++it;
    if (name.empty()) return nullptr;
  }

  CDataType* type = nullptr;
  if (it != range.last && TextStartsWith(*it, '<')) {
    // A class template's instance.
    for (const char* word : {"class ", "struct ", "union "}) {
      std::string full_name = word + name;
      if (GlobalScope()->FindTemplates(full_name, kClassTemplate).empty()) continue;
      ParseNodeIterator after = it;
      type = InstantiateClassTemplate(full_name, it + 1, range.last, *range.first, &after);
      if (!type) return nullptr;
      type->FinishDefinition();
      it = after;
      break;
    }
  }
  if (!type) type = CurrentScope()->FindDataType(name, template_args);
  if (storage == StorageClass::kRom) type = RomForm(type);
  if (!type) {
    if (report) ReportError(*range.first, "unknown data type '" + BoundedText(name) + "'");
    return nullptr;
  }
  if (RomStorageRefused(type, storage == StorageClass::kRom, report, *range.first))
    return nullptr;
  if (dims && it != range.last && it->id == array_def_ID) {
    DimensionsRead read = ReadArrayDimensions(*it, type->GetBitSize() == 1, false, report, *it,
                                              dims);
    if (read != DimensionsRead::kRead) return nullptr;
    ++it;
  }
  *stop = it;
  return type;
}

}  // namespace ardix
}  // namespace tarvix
