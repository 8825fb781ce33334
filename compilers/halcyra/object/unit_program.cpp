/*
 * Turns a decoded object into a unit for gpsim in two passes over the functions. The first gathers
 * type records, variables and parameter lists from the global block and each function, since a
 * caller may stand before its callee; the second copies the code. Only then are variables sized,
 * fixed and shared, as this needs all types and parameters to be known.
 */
#include "object/unit_program.h"

#include <map>

#include "container/container_format.h"

namespace tarvix {
namespace halcyra {

namespace {

// Keeps pointers into the image, which must stay alive and unchanged while this is in use.
struct Collector {
  const SDecodedImage& image;
  SGpsimUnit* unit;
  std::map<uint32_t, const container::TypeRecord*> types;
  std::vector<const container::VarRecord*> vars;

  void Types(const SDecodedBlock& block) {
    // For an id met twice, the later record holds.
    for (const SDecodedType& type : block.types) types[type.record.id] = &type.record;
    for (const SDecodedEntry& entry : block.code)
      if (entry.block) Types(*entry.block);
  }

  void Vars(const SDecodedBlock& block) {
    for (const container::VarRecord& var : block.vars) vars.push_back(&var);
    for (const SDecodedEntry& entry : block.code)
      if (entry.block) Vars(*entry.block);
  }

  // The records of the block and its nested blocks in order; a movff is
  // written as its source record followed by its destination's.
  bool Code(const SDecodedBlock& block, InstrList* code, std::string* error) {
    for (size_t i = 0; i < block.code.size(); ++i) {
      const SDecodedEntry& entry = block.code[i];
      if (entry.block) {
        if (!Code(*entry.block, code, error)) return false;
        continue;
      }
      const container::OpcodeRecord& r = entry.record;
      SInstr record;
      record.code = r.code;
      record.kind = r.mode;
      record.operand = r.operand;
      record.byte_index = r.byte_index;
      record.extra = r.extra;
      record.file_id = r.file_id;
      record.line = r.line;
      if (r.code == instr::INSTR_MEM1_TO_MEM2) {
        // Both records carry the same code and must be neighbours, with no nested block between.
        // Stepping over the destination keeps it from being read as the start of another pair.
        if (i + 1 >= block.code.size() || block.code[i + 1].block ||
            block.code[i + 1].record.code != r.code) {
          *error = "a movff without its destination record";
          return false;
        }
        const container::OpcodeRecord& destination = block.code[++i].record;
        record.operand2 = destination.operand;
        record.byte_index2 = destination.byte_index;
      }
      code->push_back(record);
    }
    return true;
  }

  // A pointer has the image's pointer size whatever it points at. Otherwise bits are rounded up,
  // 12 giving 2 bytes, and an unknown type or one of 0 bits counts as 1 byte. Dimensions multiply
  // the result: 16 bits with dimension 4 give 8.
  uint16_t Bytes(const container::VarRecord& var) const {
    uint32_t bytes = 1;
    if (var.pointer_level > 0) {
      bytes = image.pointer_size;
    } else {
      auto type = types.find(var.type_id);
      uint32_t bits = type == types.end() ? 8 : type->second->bit_size;
      bytes = bits == 0 ? 1 : (bits + 7) / 8;
    }
    for (uint16_t dimension : var.dimensions) bytes *= dimension;
    return static_cast<uint16_t>(bytes);
  }
};

}  // namespace

// The unit should come in fresh: entries are added to its maps, and an entry point left in it
// would hide a missing main. After false it may be partly filled.
bool UnitFromImage(const SDecodedImage& image, SGpsimUnit* unit, std::string* error) {
  Collector collect{image, unit, {}, {}};
  collect.Types(image.global);
  collect.Vars(image.global);
  std::map<uint32_t, std::vector<uint32_t>> parameters;
  for (const SDecodedFunction& function : image.functions) {
    collect.Types(function.body);
    collect.Vars(function.body);
    for (const container::VarRecord& param : function.params) {
      collect.vars.push_back(&param);
      parameters[function.head.id].push_back(param.id);
    }
    if (function.head.name == "main") unit->entry = function.head.id;
  }
  for (const SDecodedFunction& function : image.functions) {
    // A declaration only (a run-time routine the linker supplies) has no code here.
    if (function.head.flags & container::kFunExtern) continue;
    if (!collect.Code(function.body, &unit->functions[function.head.id], error)) return false;
  }
  if (!unit->entry) {
    *error = "the object has no main";
    return false;
  }
  for (const container::VarRecord* var : collect.vars) {
    // Members get no place of their own.
    if (var->flags & container::kVarMemberOfParent) continue;
    unit->sizes[var->id] = collect.Bytes(*var);
    if (var->place != container::kNoneId) unit->fixed[var->id] = var->place;
    if (var->function_id == container::kNoneId) continue;
    // Parameter numbers count from 0: number 1 for a callee with parameters 11 and 12 puts the
    // temporary on 12. Extern functions took part in the first pass, so their parameters are found
    // too.
    auto callee = parameters.find(var->function_id);
    if (callee == parameters.end() || var->parameter_number >= callee->second.size()) {
      *error = "argument temporary " + std::to_string(var->id) + " names no parameter";
      return false;
    }
    unit->shared[var->id] = callee->second[var->parameter_number];
  }
  return true;
}

bool UnitFromObjectFile(const std::string& path, SGpsimUnit* unit, std::string* error) {
  SDecodedImage decoded;
  return ReadObjectFile(path, &decoded, error) && UnitFromImage(decoded, unit, error);
}

}  // namespace halcyra
}  // namespace tarvix
