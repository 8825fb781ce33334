// The elements of an enum type, in declaration order. An element declared
// without an initialiser is numbered the first time its value is asked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/optional.hpp>

#include "symbols/const_value.h"
#include "symbols/object_root.h"

namespace tarvix {
namespace halcyra {

class COperand;
class CScope;
class IContext;

class CEnumElement : public CNamedObject {
 public:
  CEnumElement(const std::string& name, std::shared_ptr<COperand> initialiser, uint32_t file,
               uint16_t line);
  std::shared_ptr<COperand> get_initialiser() const;
  void set_initialiser(std::shared_ptr<COperand> initialiser);
  // The initialiser to generate; empty, with the outcome of its one
  // generation in *generated, once that generation has settled it.
  std::shared_ptr<COperand> get_unsettled_initialiser(bool* generated) const;
  // An expression generated without giving a number answers the same ever
  // after: an empty code operand takes its place, and its outcome and its
  // text (as print(0) gave it once generated) stay. No-op unless
  // `initialiser` is the one still in place.
  void settle_initialiser(const std::shared_ptr<COperand>& initialiser, bool generated);
  // The initialiser's text; a settled one's as it was.
  std::string print_initialiser() const;
  uint32_t get_file() const { return file_; }
  uint16_t get_line() const { return line_; }
  bool is_equal(const CEnumElement& other) const;

 private:
  std::shared_ptr<COperand> initialiser_;
  bool settled_ = false;
  bool settled_generated_ = false;
  std::string settled_text_;
  const uint32_t file_;
  const uint16_t line_;
};

using EnumElementPtr = std::shared_ptr<CEnumElement>;

// How many elements any enum of the process has been given so far: an
// index of element names made when it read n is current while it reads n.
uint64_t enum_element_additions();

class CEnumImpl : public CObject {
 public:
  // Null when an element of that name is already there.
  EnumElementPtr add_element(const std::string& name, std::shared_ptr<COperand> initialiser,
                             uint32_t file, uint16_t line);
  EnumElementPtr find_element(const std::string& name) const;
  std::vector<EnumElementPtr> get_elements() const;
  size_t element_count() const;  // as many as get_elements() lists, without the copy
  // The element with its value, numbering it first when it has no
  // initialiser; null when unknown or when its value cannot be had.
  EnumElementPtr get_element_value(const std::shared_ptr<IContext>& context,
                                   const std::shared_ptr<CScope>& scope, const std::string& name,
                                   boost::optional<const_value>* value) const;
  // 0 for the first element, the previous element's value plus 1 after it.
  void init_element(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                    const EnumElementPtr& element) const;
  void init_from_previous(const std::shared_ptr<IContext>& context,
                          const std::shared_ptr<CScope>& scope, const EnumElementPtr& element,
                          size_t place) const;

 private:
  std::vector<EnumElementPtr> elements_;
};

}  // namespace halcyra
}  // namespace tarvix
