// The window's sliders and labels as plain arithmetic: positions grow
// downward, so a slider's top is its largest value; the frequency slider
// is logarithmic, in tenths of a hertz.
#pragma once

#include <string>

namespace wavemaker {

const int kLevelSliderMax = 5000;
const int kFrequencySliderMax = 12206;

inline int LevelOfSlider(int position) { return kLevelSliderMax - position; }
inline int SliderOfLevel(int millivolts) { return kLevelSliderMax - millivolts; }
// trunc(e^((12207 - position) / 1000)).
int FrequencyOfSlider(int position);
// trunc(12207 - ln(frequency) x 1000); the slider limits it to its range.
int SliderOfFrequency(int tenths_of_hertz);

// "2500mV".
std::string MillivoltLabel(int millivolts);
// "0.1Hz", "100.0Hz", "1000.0Hz" up to 10000 tenths; "1.0kHz", "20.0kHz" above.
std::string FrequencyLabel(int tenths_of_hertz);

}  // namespace wavemaker
