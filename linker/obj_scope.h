// A scope of the linked-code model: its id, data types and variables, and the
// source range of its code.
#pragma once

#include <cstdint>
#include <list>

namespace tarvix {
namespace linker {

class CObjDataType;
class CObjVarList;

class CObjScope {
 public:
  CObjScope();
  virtual ~CObjScope();
  CObjScope(const CObjScope&) = delete;
  CObjScope& operator=(const CObjScope&) = delete;

  CObjVarList& variables() { return *variables_; }
  const CObjVarList& variables() const { return *variables_; }

  uint32_t id = 0;
  std::list<CObjDataType*> data_types;  // owned
  uint8_t global = 0;
  uint32_t source_file_id = 0xFFFFFFFF;
  uint16_t begin_line = 0;
  uint16_t end_line = 0;

 private:
  CObjVarList* variables_;  // owned
};

}  // namespace linker
}  // namespace tarvix
