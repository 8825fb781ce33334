// What #pragma lines ask of the scope they stand in, the configuration
// words of the unit, and the constant look-up that also finds enum
// elements.
#include <mutex>
#include <shared_mutex>

#include "driver/print_manager.h"
#include "grammar/pragma_controls.h"
#include "ir/operands/operand_factory.h"
#include "symbols/scope.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {
namespace {

using Read = std::shared_lock<SymbolLock>;
using Write = std::unique_lock<SymbolLock>;

bool supported_opt_letter(char letter) {
  return letter == '0' || letter == '1' || letter == '2' || letter == 'a' || letter == 'p';
}

}  // namespace

void CScope::add_data_control(const std::shared_ptr<SDataControl>& control) {
  Write change(PragmaLock());
  data_controls_.push_back(control);
}

// The list is copied under the shared lock, so a caller can walk it while another thread appends.
// The records themselves are shared, not copied.
std::vector<std::shared_ptr<SDataControl>> CScope::get_data_controls() const {
  Read read(PragmaLock());
  return data_controls_;
}

void CScope::set_clock_control(const std::shared_ptr<SClockControl>& control) {
  Write change(PragmaLock());
  clock_control_ = control;
}

std::shared_ptr<SClockControl> CScope::get_clock_control() const {
  Read read(PragmaLock());
  return clock_control_;
}

// Letters add up over calls, in call order and with repeats kept: "02z" and then "ap1" leave
// "02ap1". A null control adds no letters but still leaves a record behind, so only
// clear_opt_control brings back the state without one.
void CScope::set_opt_control(const std::shared_ptr<SOptControl>& control) {
  const std::string letters = control ? control->letters : std::string();
  std::string accepted;
  for (char letter : letters) {
    if (supported_opt_letter(letter)) {
      accepted += letter;
      continue;
    }
    // One warning per refused letter, each quoting the whole argument. They are reported before
    // the lock is taken, so no printing happens while other threads wait for it.
    const std::string text = std::string("unsupported argument '") + letter +
                             "' of #pragma \"O" + letters + "\" (ignored)";
    report_warning("", text.c_str());
  }
  Write change(PragmaLock());
  // A new record replaces the old one instead of its letters being edited, so a pointer handed out
  // earlier by get_opt_control keeps the letters it had. Reading the old letters and storing the
  // new record under one exclusive lock keeps a concurrent call's letters from being lost.
  opt_control_ = std::make_shared<SOptControl>(
      opt_control_ ? opt_control_->letters + accepted : accepted);
}

std::shared_ptr<SOptControl> CScope::get_opt_control() const {
  Read read(PragmaLock());
  return opt_control_;
}

void CScope::clear_opt_control() {
  Write change(PragmaLock());
  opt_control_.reset();
}

void CGlobal_Scope::merge_config(const std::shared_ptr<SConfigControl>& control) {
  if (!control) return;
  std::map<int32_t, uint32_t> values, masks;
  {
    // Both maps are copied under the record's own lock, so values and masks belong together, and
    // that lock is released before the table's is taken.
    std::lock_guard<std::mutex> hold(control->lock);
    values = control->registers;
    masks = control->masks;
  }
  Write change(GlobalTableLock());
  for (const auto& entry : values) {
    const uint32_t address = static_cast<uint32_t>(entry.first);
    auto mask = masks.find(entry.first);
    // A value that comes without a mask replaces the whole word.
    const uint32_t fields = mask == masks.end() ? 0xFFFFFFFFu : mask->second;
    auto word = config_words_.find(address);
    // The first record for an address is stored whole, so its bits outside the named fields become
    // the defaults. Later ones change only their fields: 0x22 merged with 0x17 under mask 0x30
    // gives 0x02 | 0x10 = 0x12.
    if (word == config_words_.end())
      config_words_.emplace(address, entry.second);
    else
      word->second = (word->second & ~fields) | (entry.second & fields);
  }
}

std::map<uint32_t, uint32_t> CGlobal_Scope::get_config_words() const {
  Read read(GlobalTableLock());
  return config_words_;
}

// Each scope is asked for its constants, then for its enum elements, before its parent is asked,
// so an enum element in an inner block hides a constant of that name further out.
ConstantPtr CScope::find_constant(const std::shared_ptr<IContext>& context,
                                  const std::string& name, const_value* value,
                                  bool search_parents) {
  if (ConstantPtr found = find_constant_value(context, name, value)) return found;
  boost::optional<const_value> element_value;
  uint32_t file = 0;
  uint16_t line = 0;
  if (DatatypePtr enumeration = find_enum_element(context, name, &element_value, &file, &line)) {
    // An element without a known value is still found, but the caller's value is then left
    // untouched.
    if (element_value && value) *value = *element_value;
    const my_position_iterator at = MakeDeclRecord(as_scope(), file, line);
    return std::make_shared<CConstant>(SourceRange{at, at}, name, enumeration, element_value);
  }
  if (!search_parents) return nullptr;
  auto parent = get_parent();
  return parent ? parent->find_constant(context, name, value, true) : nullptr;
}

}  // namespace halcyra
}  // namespace tarvix
