#include "symbols/enum_element.h"

#include <algorithm>
#include <atomic>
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

std::shared_ptr<COperand> CEnumElement::get_unsettled_initialiser(bool* generated) const {
  std::shared_lock<SymbolLock> read(InitialiserLock());
  if (!settled_) return initialiser_;
  *generated = settled_generated_;
  return nullptr;
}

void CEnumElement::settle_initialiser(const std::shared_ptr<COperand>& initialiser,
                                      bool generated) {
  // Printed before the lock: the text reads the operands' own fields.
  std::string text = initialiser ? initialiser->print(0) : std::string();
  std::shared_ptr<COperand> empty = MakeCodeOperand(nullptr, file_, line_);
  std::shared_ptr<COperand> released;  // let go outside the lock
  std::unique_lock<SymbolLock> change(InitialiserLock());
  if (settled_ || !initialiser || initialiser_ != initialiser) return;
  released = std::move(initialiser_);
  initialiser_ = std::move(empty);
  settled_ = true;
  settled_generated_ = generated;
  settled_text_ = std::move(text);
}

std::string CEnumElement::print_initialiser() const {
  std::shared_ptr<COperand> initialiser;
  {
    std::shared_lock<SymbolLock> read(InitialiserLock());
    if (settled_) return settled_text_;
    initialiser = initialiser_;
  }
  return initialiser ? initialiser->print(0) : std::string();
}

bool CEnumElement::is_equal(const CEnumElement& other) const {
  if (!has_same_name(other)) return false;
  auto mine = get_initialiser();
  auto theirs = other.get_initialiser();
  if (!mine || !theirs) return !mine && !theirs;
  return mine->has_same_name(*theirs);
}

namespace {
std::atomic<uint64_t> element_additions{0};
}  // namespace

uint64_t enum_element_additions() { return element_additions.load(std::memory_order_acquire); }

EnumElementPtr CEnumImpl::add_element(const std::string& name,
                                      std::shared_ptr<COperand> initialiser, uint32_t file,
                                      uint16_t line) {
  std::unique_lock<SymbolLock> change(ElementListLock());
  for (const auto& element : elements_)
    if (element->has_name(name.c_str())) return nullptr;
  auto element = std::make_shared<CEnumElement>(name, std::move(initialiser), file, line);
  elements_.push_back(element);
  element_additions.fetch_add(1, std::memory_order_acq_rel);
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

size_t CEnumImpl::element_count() const {
  std::shared_lock<SymbolLock> read(ElementListLock());
  return elements_.size();
}

namespace {

// "file:line: " of an element, as messages place it.
std::string ElementPosition(const std::shared_ptr<CScope>& scope, const CEnumElement& element) {
  const char* file = scope ? scope->get_file_name(element.get_file()) : nullptr;
  return format_source_position(file ? file : "", element.get_line());
}

// The element's initialiser generated in the scope; false when it does not
// generate. Its number, when it is one, goes to *number. A number worked out
// from other elements (C = B, C = B + 1) takes the place of the generated
// expression, whose values are typed with this enum: the enum owns the
// element, and that cycle would keep the enum, and the unit with it, alive
// past the compile. The number keeps the type that converts it (an enum's
// base type), so asking again gives the same value. An expression that
// fails, or gives no number (C = B + x, C = B + v), holds the same cycle
// and is settled instead: it generates once, so its outcome is all a later
// question gets.
bool GenerateInitialiser(const std::shared_ptr<IContext>& context,
                         const std::shared_ptr<CScope>& scope, const EnumElementPtr& element,
                         boost::optional<const_value>* number) {
  *number = boost::none;
  // An element asked for while its own initialiser is generated names
  // itself (B = B, or B = C with C = B): it has no value, where the
  // lookups would otherwise recurse until the stack ran out.
  thread_local std::vector<const CEnumElement*> generating;
  if (std::find(generating.begin(), generating.end(), element.get()) != generating.end())
    return true;
  generating.push_back(element.get());
  struct Done {
    ~Done() { generating.pop_back(); }
  } done;
  bool generated = true;
  std::shared_ptr<COperand> initialiser = element->get_unsettled_initialiser(&generated);
  if (!initialiser) return generated;
  generated = initialiser->generate(context, scope, false, nullptr);
  std::shared_ptr<COperand> value = generated ? initialiser->get_value_operand() : nullptr;
  if (!value || value->get_kind() != kNumOperand) {
    // A name is looked up again at each question, in the scope that asks
    // (a template's parameter may be known there): it stays.
    const int kind = initialiser->get_kind();
    if (kind == kCodeOperand || kind == kPostFixOperand)
      element->settle_initialiser(initialiser, generated);
    return generated;
  }
  *number = value->get_const_value(nullptr);
  DatatypePtr type = value->get_type();
  bool typed_by_enum = false;
  while (type && type->as_enum() && type->as_enum()->get_base_type()) {
    type = type->as_enum()->get_base_type();
    typed_by_enum = true;
  }
  if (type && !type->as_enum() && (value != initialiser || typed_by_enum))
    element->set_initialiser(
        MakeTypedValueOperand(**number, type, element->get_file(), element->get_line()));
  return true;
}

}  // namespace

EnumElementPtr CEnumImpl::get_element_value(const std::shared_ptr<IContext>& context,
                                            const std::shared_ptr<CScope>& scope,
                                            const std::string& name,
                                            boost::optional<const_value>* value) const {
  EnumElementPtr element = find_element(name);
  if (!element) return nullptr;
  init_element(context, scope, element);
  boost::optional<const_value> number;
  if (!GenerateInitialiser(context, scope, element, &number) || !number) return nullptr;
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
  if (!previous->get_initialiser()) return;
  const std::string name = element->get_name();
  boost::optional<const_value> number;
  if (!GenerateInitialiser(context, scope, previous, &number)) {
    const std::string where = ElementPosition(scope, *element);
    report_error(where.c_str(), "failed to init enum element '", name.c_str(), "'");
    return;
  }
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
