/*
 * Converts the logarithmic frequency slider in both directions and words the labels, truncating
 * throughout.
 */
#include "slider_scale.h"

#include <cmath>

namespace wavemaker {

int FrequencyOfSlider(int position) {
  return static_cast<int>(std::trunc(std::exp((12207 - position) / 1000.0)));
}

int SliderOfFrequency(int tenths_of_hertz) {
  return static_cast<int>(std::trunc(12207 - std::log(static_cast<double>(tenths_of_hertz)) * 1000));
}

std::string MillivoltLabel(int millivolts) { return std::to_string(millivolts) + "mV"; }

std::string FrequencyLabel(int f) {
  if (f <= 10000) return std::to_string(f / 10) + "." + std::to_string(f % 10) + "Hz";
  // Tenths of a kilohertz, the rest cut off: 10,001 / 1000 = 10 gives "1.0kHz".
  int b = f / 1000;
  return std::to_string(b / 10) + "." + std::to_string(b % 10) + "kHz";
}

}  // namespace wavemaker
