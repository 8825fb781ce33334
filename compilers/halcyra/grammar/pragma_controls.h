// The records of a unit's #pragma lines and the configuration statements
// of #pragma config, which become register bits while the line is parsed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/variant.hpp>

#include "grammar/grammar_indexer_skipper.h"
#include "symbols/object_root.h"

namespace tarvix {
namespace halcyra {

// Marks the records of #pragma lines.
class IControl {
 public:
  virtual ~IControl() = default;
};

struct SOptControl : IControl, CObject {
  explicit SOptControl(std::string text) : letters(std::move(text)) {}
  std::string letters;
};

struct SClockControl : IControl, CObject {
  explicit SClockControl(int64_t value) : frequency(value) {}
  int64_t frequency;
};

// Alternative 0: an integer, 1: a text (each of its bytes).
using data_item = boost::variant<int64_t, std::string>;

struct SDataControl : IControl, CObject {
  explicit SDataControl(int64_t start) : address(start) {}
  int64_t address;
  std::vector<data_item> items;
};

struct SConfigControl : IControl, CObject {
  std::mutex lock;
  std::map<int32_t, uint32_t> registers;
  // The bits of each word that the record's settings name.
  std::map<int32_t, uint32_t> masks;
};

using SOptControlPtr = std::shared_ptr<SOptControl>;
using SClockControlPtr = std::shared_ptr<SClockControl>;
using SDataControlPtr = std::shared_ptr<SDataControl>;
using SConfigControlPtr = std::shared_ptr<SConfigControl>;
using ControlPtr =
    boost::variant<SDataControlPtr, SClockControlPtr, SOptControlPtr, SConfigControlPtr>;

SOptControlPtr make_opt_control(const std::string& text);
SClockControlPtr make_clock_control(int64_t frequency);
SDataControlPtr make_data_control(int64_t address);
SConfigControlPtr make_config_control();
void add_data_item(const SDataControlPtr& control, const data_item& item);

// NAME = number. A number that names one of the field's settings selects
// that setting, as the assembler reads it; any other number is masked.
void config_value_impl(const position_range& at, const SConfigControlPtr& control,
                       const std::string& name, int64_t number);
// NAME = SETTING.
void config_setting_impl(const position_range& at, const SConfigControlPtr& control,
                         const std::string& name, const std::string& setting);

// The bytes a data record places from its address on: an integer's low
// byte, a text's bytes.
std::vector<uint8_t> data_bytes(const SDataControl& control);

}  // namespace halcyra
}  // namespace tarvix
