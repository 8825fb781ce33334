/*
 * Formats readings, lists pin names and decodes the saved pin name, without touching the services
 * or the display.
 */
#include "dvm_probe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dvm {

std::string FormatReading(int millivolts) {
  if (millivolts < -9999 || millivolts > 9999) return "1 .   ";
  char text[16];
  // The sign is printed apart because whole volts can lose it: -500 / 1000 is 0, yet the text must
  // be "-0.500V".
  snprintf(text, sizeof text, "%c%d.%03dV", millivolts < 0 ? '-' : ' ', std::abs(millivolts) / 1000,
           std::abs(millivolts) % 1000);
  return text;
}

std::vector<std::string> PinNames() {
  std::vector<std::string> names = {"VSS", "VDD"};
  for (char port = 'A'; port <= 'L'; ++port) {
    // Ports A to G have eight bits and H to L seven, which with the two supplies makes 2 + 56 + 35
    // = 93 names.
    int bits = port <= 'G' ? 8 : 7;
    for (int bit = 0; bit < bits; ++bit) names.push_back(std::string("R") + port + std::to_string(bit));
  }
  return names;
}

void DecodeSettings(const char* record, int length, std::string* pin) {
  if (!record || length <= 0) return;
  const char* end = static_cast<const char*>(memchr(record, '\0', static_cast<size_t>(length)));
  if (end) pin->assign(record, static_cast<size_t>(end - record));
}

}  // namespace dvm
