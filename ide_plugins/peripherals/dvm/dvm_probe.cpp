#include "dvm_probe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dvm {

std::string FormatReading(int millivolts) {
  if (millivolts < -9999 || millivolts > 9999) return "1 .   ";
  char text[16];
  snprintf(text, sizeof text, "%c%d.%03dV", millivolts < 0 ? '-' : ' ', std::abs(millivolts) / 1000,
           std::abs(millivolts) % 1000);
  return text;
}

void DecodeSettings(const char* record, int length, std::string* pin) {
  if (!record || length <= 0) return;
  const char* end = static_cast<const char*>(memchr(record, '\0', static_cast<size_t>(length)));
  if (end) pin->assign(record, static_cast<size_t>(end - record));
}

}  // namespace dvm
