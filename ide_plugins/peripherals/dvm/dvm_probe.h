// The plain parts of the voltmeter: the reading as text, the pin names it
// offers, and the settings record.
#pragma once

#include <string>
#include <vector>

namespace dvm {

// The reading that shows as the overload text.
const int kOverload = 999999999;

// " 3.300V", "-0.500V"; outside -9,999..9,999 mV the overload text "1 .   ".
std::string FormatReading(int millivolts);

// "VSS", "VDD", RA0..RG7, RH0..RL6: the pins the dialog lists.
std::vector<std::string> PinNames();

// The pin name up to its zero byte within `length`; a record without one
// (or of length 0) keeps the name.
void DecodeSettings(const char* record, int length, std::string* pin);

}  // namespace dvm
