// The window's slider arithmetic and labels.
#include "slider_scale.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SliderScaleTest, FrequencySliderEnds) {
  EXPECT_EQ(static_cast<int>(std::exp(12.207)), wavemaker::FrequencyOfSlider(0));
  // e^0.001 is just above 1, so the lowest position still gives 1 and never 0.
  EXPECT_EQ(1, wavemaker::FrequencyOfSlider(wavemaker::kFrequencySliderMax));
  // Frequency 1 lies one past the slider's end.
  EXPECT_EQ(12207, wavemaker::SliderOfFrequency(1));
  EXPECT_EQ(2500, wavemaker::LevelOfSlider(2500));
  EXPECT_EQ(0, wavemaker::SliderOfLevel(5000));
}

TEST(SliderScaleTest, Labels) {
  // 10000 and 10001 lie on either side of the change to kilohertz; the last case takes the
  // slider's top, whose label drops the digits past the first decimal.
  struct Case {
    int frequency;
    const char* label;
  } cases[] = {{1, "0.1Hz"},     {1000, "100.0Hz"}, {10000, "1000.0Hz"},
               {10001, "1.0kHz"}, {wavemaker::FrequencyOfSlider(0), "20.0kHz"}};
  for (const auto& c : cases) EXPECT_EQ(c.label, wavemaker::FrequencyLabel(c.frequency)) << c.frequency;
  EXPECT_EQ("2500mV", wavemaker::MillivoltLabel(2500));
}
