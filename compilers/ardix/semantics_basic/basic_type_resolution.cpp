/*
 * Turns the type part of a BASIC declaration or cast into a data type found through the current
 * scope. Leading storage words are read first; what follows is a nested type node, an enum name,
 * or a run of type words or a single name to look up. A nested datatype node is resolved by
 * recursion and its storage flags are merged into the caller's. For looked-up names, rom and then
 * the dimension groups are applied to the type that was found. Casts take the same path without
 * dimensions.
 */
#include "semantics_basic/basic_type_resolution.h"

#include <strings.h>

#include "driver/diagnostics.h"
#include "grammar_basic/basic_node_ids.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics_basic/basic_struct_definition.h"

namespace tarvix {
namespace ardix {

namespace {

struct TypeWord {
  int id;
  const char* name;
};

// Both float and double map to "float", so they resolve to the same type. An id missing here ends
// the run of type words in ResolveBasicDataType.
const TypeWord kTypeWords[] = {
    {basic::kString, "string"}, {basic::kChar, "char"},       {basic::kLong, "long"},
    {basic::kBit, "bit"},       {basic::kBoolean, "boolean"}, {basic::kFloat, "float"},
    {basic::kDouble, "float"},  {basic::kByte, "byte"},       {basic::kWord, "word"},
    {basic::kDWord, "dword"},   {basic::kInteger, "integer"},
};

const char* TypeWordName(int id) {
  for (const TypeWord& word : kTypeWords)
    if (word.id == id) return word.name;
  return nullptr;
}

bool IsOpening(const ParseNode& node) {
  return node.id == basic::kOpenIndex || TextStartsWith(node, '[');
}
bool IsClosing(const ParseNode& node) {
  return node.id == basic::kCloseIndex || TextStartsWith(node, ']');
}

}  // namespace

// The flag is read from the base type, so a type without one does not count as a string.
bool IsStringType(const CDataType* type) {
  return type && type->GetBaseType() && type->GetBaseType()->string_flag;
}

bool ReadBasicDimensions(const ParseNode& array_node, bool bit_type, bool string_type,
                         const ParseNode& where, DimensionList* dims) {
  auto it = array_node.children.begin();
  auto end = array_node.children.end();
  if (it == end) return false;
  // Each pass consumes one whole group, so groups of 2 and 3 append 2, then 3. Counts already
  // appended stay in the list when a later group fails.
  while (it != end) {
    if (!IsOpening(*it)) return false;
    if (bit_type) {
      ReportError(where, "arrays of 'bit' data types are not supported");
      return false;
    }
    ++it;
    if (it == end) return false;
    uint16_t count = 0;
    // An empty group has no constant to evaluate and leaves count at 0.
    if (!IsClosing(*it)) {
      if (!EvaluateConstExpr(it, &count)) {
        ReportError(where, "invalid array dimension");
        return false;
      }
      ++it;
      if (it == end || !IsClosing(*it)) return false;
    }
    if (string_type) ++count;  // room for the closing zero
    dims->push_back(count);
    ++it;
  }
  return true;
}

// Storage words are accepted but their flags are dropped with the local. With null dims an array
// node after the type is not consumed, and *stop is left on it.
CDataType* BasicCastType(NodeRange range, ParseNodeIterator* stop) {
  BasicStorage storage;
  return ResolveBasicDataType(range, stop, &storage, true, nullptr);
}

CDataType* ResolveBasicDataType(NodeRange range, ParseNodeIterator* position,
                                BasicStorage* storage, bool report, DimensionList* dims) {
  if (range.empty()) return nullptr;
  *storage = BasicStorage();
  bool rom = false;
  ParseNodeIterator it = range.first;
  // Storage words may repeat and come in any order; the first other node ends them. The rom word
  // selects a different type in the lookup below, so it is not a storage flag.
  for (; it != range.last; ++it) {
    if (it->id == basic::kRom)
      rom = true;
    else if (it->id == basic::kStatic)
      storage->is_static = true;
    else if (it->id == basic::kExtern)
      storage->is_extern = true;
    else if (it->id == basic::kVolatile)
      storage->is_volatile = true;
    else
      break;
  }
  if (it == range.last) return nullptr;

  if ((it->id == datatype_ID || it->id == struct_definition_ID) && !it->children.empty()) {
    *position = it + 1;
    if (it->id == struct_definition_ID) {
      CDataType* defined = nullptr;
      // Only the type is wanted here, so the returned operand is deleted at once; deleting null
      // does nothing, so a failed definition needs no check.
      delete TranslateBasicStructDefinition(it, nullptr, &defined);
      return defined;
    }
    BasicStorage inner;
    ParseNodeIterator inner_position;
    CDataType* type = ResolveBasicDataType(ChildrenOf(*it), &inner_position, &inner, report, dims);
    if (type) {
      // A storage word counts whether it stands before the nested node or inside it.
      storage->is_static = storage->is_static || inner.is_static;
      storage->is_extern = storage->is_extern || inner.is_extern;
      storage->is_volatile = storage->is_volatile || inner.is_volatile;
    }
    return type;
  }

  if (it->id == basic::kEnum) {
    ++it;
    if (it == range.last) return nullptr;
    *position = it + 1;
    return CurrentScope()->FindDataType("enum " + TrimmedText(*it), nullptr);
  }

  if (storage->is_static && storage->is_extern) {
    if (report)
      ReportError(*range.first,
                  "conflicting 'static' and 'extern' keywords (more than one storage class "
                  "specified)");
    return nullptr;
  }

  std::string name;
  // Adjacent words are joined without a space: long followed by integer is looked up as
  // "longinteger".
  for (; it != range.last; ++it) {
    const char* word = TypeWordName(it->id);
    if (!word) break;
    name += word;
  }
  // Without a type word, exactly one node is taken as the name of a type.
  if (name.empty()) {
    if (it == range.last) return nullptr;
    name = TrimmedText(*it);
    ++it;
    if (name.empty()) return nullptr;
  }

  CScope* scope = CurrentScope();
  // The order decides which type wins: a plain name comes before a struct tag, and the built-in
  // task type is tried, in any letter case, only when both fail.
  CDataType* type = scope->FindDataType(name, nullptr);
  if (!type) type = scope->FindDataType("struct " + name, nullptr);
  if (!type && strcasecmp(name.c_str(), "ZirkoTask") == 0)
    type = scope->FindDataType("$ZirkoTask", nullptr);
  if (!type) {
    if (report) ReportError(*range.first, "unknown data type '" + BoundedText(name) + "'");
    return nullptr;
  }
  if (rom && type->GetBaseType()) {
    // Float, bit and the user types have no program-memory form; keeping
    // the plain type would put in RAM what the source asked for in rom.
    CDataType* rom_type = scope->FindDataType("rom " + type->GetBaseType()->name, nullptr);
    if (!rom_type) {
      if (report)
        ReportError(*range.first,
                    type->GetBitSize() != 8
                        ? std::string("only 8 bits long data types with 'rom' storage type are supported")
                        : "'rom' storage type is not supported for '" + BoundedText(name) + "'");
      return nullptr;
    }
    type = rom_type;
  }
  // This also holds a type that is itself rom to 8 bits, even when the rom word was not given.
  if (IsRomType(type) && type->GetBitSize() != 8) {
    if (report)
      ReportError(*range.first,
                  "only 8 bits long data types with 'rom' storage type are supported");
    return nullptr;
  }
  if (dims && it != range.last && it->id == array_def_ID) {
    if (!ReadBasicDimensions(*it, type->GetBitSize() == 1, IsStringType(type), *it, dims))
      return nullptr;
    ++it;
  }
  *position = it;
  return type;
}

}  // namespace ardix
}  // namespace tarvix
