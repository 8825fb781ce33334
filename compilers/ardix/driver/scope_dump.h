// The -dev dumps of scopes and functions. The model classes hand their
// contents over as these plain records, so that the text format lives here
// once.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace tarvix {
namespace ardix {

constexpr uint32_t kNoId = 0xFFFFFFFF;

struct DumpedMember {
  std::string original_name;
  std::string type_text;
  uint32_t type_id = 0;
};

struct DumpedType {
  std::string text;   // at pointer level 0
  uint32_t id = 0;
  uint32_t scope_id = 0;
  int kind = 0;       // 2 struct, 3 union, 5 class list their members
  std::vector<DumpedMember> members;
};

struct DumpedVariable {
  std::string name;
  uint32_t id = 0;
  uint32_t scope_id = 0;
  uint32_t type_id = 0;
  uint32_t alias_target_id = kNoId;
  uint32_t function_id = kNoId;  // set for parameters
  uint32_t parameter_number = 0;
};

struct DumpedScope {
  std::vector<DumpedType> types;
  std::vector<DumpedVariable> variables;
  std::vector<std::string> code;  // one listing line per record, with its line end
};

struct DumpedFunction {
  std::string name;
  std::vector<DumpedVariable> parameters;
  DumpedScope scope;
  bool is_inline = false;        // has an inline body
  bool is_pure_virtual = false;
};

void DumpScope(std::ostream& out, const DumpedScope& scope);
void DumpFunction(std::ostream& out, const DumpedFunction& function);
// The global scope, then every function except inline ones and pure
// virtual methods.
void DumpGlobalScope(std::ostream& out, const DumpedScope& global,
                     const std::vector<DumpedFunction>& functions);

}  // namespace ardix
}  // namespace tarvix
