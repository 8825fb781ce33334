// The elements of an enum type, in declaration order. An element declared
// without an initialiser is numbered the first time its value is asked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "symbols/object_root.h"

namespace tarvix {
namespace halcyra {

class COperand;

class CEnumElement : public CNamedObject {
 public:
  CEnumElement(const std::string& name, std::shared_ptr<COperand> initialiser, uint32_t file,
               uint16_t line);
  std::shared_ptr<COperand> get_initialiser() const;
  void set_initialiser(std::shared_ptr<COperand> initialiser);
  uint32_t get_file() const { return file_; }
  uint16_t get_line() const { return line_; }
  bool is_equal(const CEnumElement& other) const;

 private:
  std::shared_ptr<COperand> initialiser_;
  const uint32_t file_;
  const uint16_t line_;
};

using EnumElementPtr = std::shared_ptr<CEnumElement>;

class CEnumImpl : public CObject {
 public:
  // Null when an element of that name is already there.
  EnumElementPtr add_element(const std::string& name, std::shared_ptr<COperand> initialiser,
                             uint32_t file, uint16_t line);
  EnumElementPtr find_element(const std::string& name) const;
  std::vector<EnumElementPtr> get_elements() const;

 private:
  std::vector<EnumElementPtr> elements_;
};

}  // namespace halcyra
}  // namespace tarvix
