#include "symbols/enum_element.h"

#include <mutex>
#include <shared_mutex>

#include "ir/operand.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {

CEnumElement::CEnumElement(const std::string& name, std::shared_ptr<COperand> initialiser,
                           uint32_t file, uint16_t line)
    : CNamedObject(name), initialiser_(std::move(initialiser)), file_(file), line_(line) {}

std::shared_ptr<COperand> CEnumElement::get_initialiser() const {
  std::shared_lock<SymbolLock> read(InitialiserLock());
  return initialiser_;
}

void CEnumElement::set_initialiser(std::shared_ptr<COperand> initialiser) {
  std::unique_lock<SymbolLock> change(InitialiserLock());
  initialiser_ = std::move(initialiser);
}

bool CEnumElement::is_equal(const CEnumElement& other) const {
  if (!has_same_name(other)) return false;
  auto mine = get_initialiser();
  auto theirs = other.get_initialiser();
  if (!mine || !theirs) return !mine && !theirs;
  return mine->has_same_name(*theirs);
}

EnumElementPtr CEnumImpl::add_element(const std::string& name,
                                      std::shared_ptr<COperand> initialiser, uint32_t file,
                                      uint16_t line) {
  std::unique_lock<SymbolLock> change(ElementListLock());
  for (const auto& element : elements_)
    if (element->has_name(name.c_str())) return nullptr;
  auto element = std::make_shared<CEnumElement>(name, std::move(initialiser), file, line);
  elements_.push_back(element);
  return element;
}

EnumElementPtr CEnumImpl::find_element(const std::string& name) const {
  std::shared_lock<SymbolLock> read(ElementListLock());
  for (const auto& element : elements_)
    if (element->has_name(name.c_str())) return element;
  return nullptr;
}

std::vector<EnumElementPtr> CEnumImpl::get_elements() const {
  std::shared_lock<SymbolLock> read(ElementListLock());
  return elements_;
}

}  // namespace halcyra
}  // namespace tarvix
