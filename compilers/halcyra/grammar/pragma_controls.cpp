#include "grammar/pragma_controls.h"

#include <cstdio>

#include "driver/print_manager.h"
#include "grammar/tgx_reader.h"
#include "tgx/config_defaults.h"

namespace tarvix {
namespace halcyra {

namespace {

// The value a configuration word has while no setting names its fields, as
// the target description records it; 0 when it gives none.
uint32_t word_default(const tgx_config_table& config, int32_t address) {
  // The key is the prefix followed by the address in upper-case hex without padding, so address
  // 0x30000A ends in "30000A".
  char name[40];
  std::snprintf(name, sizeof name, "%s%X", tgx::kConfigDefaultPrefix,
                static_cast<uint32_t>(address));
  auto found = config.find(name);
  if (found == config.end() || found->second.settings.empty()) return 0;
  return static_cast<uint32_t>(found->second.settings.front().value);
}

// A word starts from its default, so the fields a unit does not name keep
// it; a later setting of a field replaces the earlier one.
void set_field(const tgx_config_table& config, const SConfigControlPtr& control,
               const ConfigElement& element, int64_t value) {
  // The value must already stand at the field's bit position, as nothing is shifted here. With
  // word 0xFF, mask 0x0C and value 0x04, the result is 0xF3 | 0x04 = 0xF7.
  uint32_t mask = static_cast<uint32_t>(element.mask);
  // Held over both maps, so that a word and its mask change together.
  std::lock_guard<std::mutex> hold(control->lock);
  auto entry = control->registers.find(element.address);
  if (entry == control->registers.end())
    entry = control->registers.emplace(element.address, word_default(config, element.address)).first;
  entry->second = (entry->second & ~mask) | (static_cast<uint32_t>(value) & mask);
  control->masks[element.address] |= mask;
}

void report_invalid(const position_range& at, const std::string& name, const std::string& value) {
  std::string text = name + " = " + value;
  report_error_at(at.begin(), "invalid config statement '", text.c_str(), "'");
}

// The result points into the element's own list and is null when no setting has the name.
const ConfigSetting* find_setting(const ConfigElement& element, const std::string& name) {
  for (const ConfigSetting& setting : element.settings)
    if (setting.name == name) return &setting;
  return nullptr;
}

}  // namespace

SOptControlPtr make_opt_control(const std::string& text) {
  return std::make_shared<SOptControl>(text);
}

SClockControlPtr make_clock_control(int64_t frequency) {
  return std::make_shared<SClockControl>(frequency);
}

SDataControlPtr make_data_control(int64_t address) {
  return std::make_shared<SDataControl>(address);
}

SConfigControlPtr make_config_control() { return std::make_shared<SConfigControl>(); }

void add_data_item(const SDataControlPtr& control, const data_item& item) {
  if (control) control->items.push_back(item);
}

void config_value_impl(const position_range& at, const SConfigControlPtr& control,
                       const std::string& name, int64_t number) {
  const tgx_config_table* config = load_tgx(at.begin());
  // Without a table this iterator belongs to no container, so config must be tested before it is
  // compared.
  auto element = config ? config->find(name) : tgx_config_table::const_iterator();
  if (config && element != config->end()) {
    // The lookup uses the decimal spelling whatever the source wrote: 0x10 looks for a setting
    // named "16".
    const ConfigSetting* named = find_setting(element->second, std::to_string(number));
    set_field(*config, control, element->second, named ? named->value : number);
    return;
  }
  report_invalid(at, name, std::to_string(number));
}

void config_setting_impl(const position_range& at, const SConfigControlPtr& control,
                         const std::string& name, const std::string& setting) {
  const tgx_config_table* config = load_tgx(at.begin());
  if (config) {
    auto element = config->find(name);
    if (element != config->end()) {
      if (const ConfigSetting* found = find_setting(element->second, setting)) {
        set_field(*config, control, element->second, found->value);
        return;
      }
    }
  }
  // No table, an unknown name and an unknown setting all end here.
  report_invalid(at, name, setting);
}

std::vector<uint8_t> data_bytes(const SDataControl& control) {
  std::vector<uint8_t> bytes;
  for (const data_item& item : control.items) {
    if (const int64_t* number = boost::get<int64_t>(&item)) {
      // 0x1234 gives 0x34 and -1 gives 0xFF.
      bytes.push_back(static_cast<uint8_t>(*number & 0xFF));
    } else {
      // No terminator is added: a text of two characters gives two bytes.
      for (char c : boost::get<std::string>(item)) bytes.push_back(static_cast<uint8_t>(c));
    }
  }
  return bytes;
}

}  // namespace halcyra
}  // namespace tarvix
