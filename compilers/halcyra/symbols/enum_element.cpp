#include "symbols/enum_element.h"

#include <mutex>
#include <shared_mutex>

#include "driver/print_manager.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_factory.h"
#include "symbols/scope.h"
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

namespace {

// "file:line: " of an element, as messages place it.
std::string ElementPosition(const std::shared_ptr<CScope>& scope, const CEnumElement& element) {
  const char* file = scope ? scope->get_file_name(element.get_file()) : nullptr;
  return format_source_position(file ? file : "", element.get_line());
}

// The number an operand stands for once generated; none when it is not a
// number.
boost::optional<const_value> NumberOf(const std::shared_ptr<COperand>& operand) {
  if (!operand) return boost::none;
  std::shared_ptr<COperand> value = operand->get_value_operand();
  if (!value || value->get_kind() != kNumOperand) return boost::none;
  return value->get_const_value(nullptr);
}

}  // namespace

EnumElementPtr CEnumImpl::get_element_value(const std::shared_ptr<IContext>& context,
                                            const std::shared_ptr<CScope>& scope,
                                            const std::string& name,
                                            boost::optional<const_value>* value) const {
  EnumElementPtr element = find_element(name);
  if (!element) return nullptr;
  init_element(context, scope, element);
  std::shared_ptr<COperand> initialiser = element->get_initialiser();
  if (!initialiser || !initialiser->generate(context, scope, false, nullptr)) return nullptr;
  boost::optional<const_value> number = NumberOf(initialiser);
  if (!number) return nullptr;
  if (value) *value = number;
  return element;
}

void CEnumImpl::init_element(const std::shared_ptr<IContext>& context,
                             const std::shared_ptr<CScope>& scope,
                             const EnumElementPtr& element) const {
  if (element->get_initialiser()) return;
  const std::vector<EnumElementPtr> elements = get_elements();
  if (!elements.empty() && elements.front() == element) {
    element->set_initialiser(MakeIntOperand(0, scope, element->get_file(), element->get_line()));
    return;
  }
  for (size_t place = elements.size(); place-- > 1;) {
    if (elements[place] == element) {
      init_from_previous(context, scope, element, place);
      return;
    }
  }
}

void CEnumImpl::init_from_previous(const std::shared_ptr<IContext>& context,
                                   const std::shared_ptr<CScope>& scope,
                                   const EnumElementPtr& element, size_t place) const {
  const std::vector<EnumElementPtr> elements = get_elements();
  if (place == 0 || place >= elements.size()) return;
  const EnumElementPtr& previous = elements[place - 1];
  init_element(context, scope, previous);
  std::shared_ptr<COperand> initialiser = previous->get_initialiser();
  if (!initialiser) return;
  const std::string name = element->get_name();
  if (!initialiser->generate(context, scope, false, nullptr)) {
    const std::string where = ElementPosition(scope, *element);
    report_error(where.c_str(), "failed to init enum element '", name.c_str(), "'");
    return;
  }
  boost::optional<const_value> number = NumberOf(initialiser);
  if (!number) return;
  if (const int64_t* integer = boost::get<int64_t>(&*number)) {
    element->set_initialiser(
        MakeIntOperand(*integer + 1, scope, element->get_file(), element->get_line()));
  } else if (const double* real = boost::get<double>(&*number)) {
    element->set_initialiser(
        MakeFloatOperand(*real + 1.0, scope, element->get_file(), element->get_line()));
  } else {
    const std::string where = ElementPosition(scope, *element);
    report_internal_error(where.c_str(), "unexpected type of enum element '", name.c_str(), "'");
  }
}

}  // namespace halcyra
}  // namespace tarvix
