// A scope of the linked-code model: its id, data types and variables, the
// ordered code of its elements (pseudo-instructions and nested scopes), and
// the source range of that code.
#pragma once

#include <cstdint>
#include <list>

#include "linker/model/code_element.h"

namespace tarvix {
namespace linker {

class CObjDataType;
class CObjVarList;

class CObjScope : public CObjCodeElem {
 public:
  CObjScope();
  ~CObjScope() override;
  CObjScope(const CObjScope&) = delete;
  CObjScope& operator=(const CObjScope&) = delete;

  CObjVarList& variables() { return *variables_; }
  const CObjVarList& variables() const { return *variables_; }

  // Expands the code between the scope's begin and end markers.
  void Expand(CCodeBlock& entry) override;
  void RemoveUnusedVars(std::ostream& report) override;
  void ResolveEnumTypes() override;
  SourcePos* FirstSourcePos(uint32_t file_id) override { return code.FirstSourcePos(file_id); }
  SourcePos* LastSourcePos(uint32_t file_id) override { return code.LastSourcePos(file_id); }
  void NameVariables(const std::string& prefix, int depth, int& counter) override;
  void Dump(std::ostream& out, int indent) override;
  CObjScope* AsScope() override { return this; }

  uint32_t id = 0;
  std::list<CObjDataType*> data_types;  // owned
  CObjCodeList code;
  uint8_t global = 0;
  uint32_t source_file_id = 0xFFFFFFFF;
  uint16_t begin_line = 0;
  uint16_t end_line = 0;

 private:
  CObjVarList* variables_;  // owned
};

}  // namespace linker
}  // namespace tarvix
