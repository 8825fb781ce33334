// The logic analyser's window: the graph with the range slider under it and
// a column of buttons (reset, load, save, scroll, follow). It owns the
// stimulus table; the clock step, the visible range and the stimulus files
// work on it here, under the host's lock, so that the table is never
// replaced while a clock step or a paint uses it.
#pragma once

#include <string>

#include "controls/controls.h"
#include "gdi/canvas.h"
#include "graph_wnd.h"
#include "plugin_services.h"
#include "range_slider.h"
#include "repeat_button.h"
#include "stimulus_table.h"

namespace stimuli {

enum : UINT {
  kResetButton = 100, kBackButton = 101, kLoadButton = 102, kSaveButton = 103, kSaveAsButton = 104,
  kForwardButton = 105, kFollowBox = 106, kCentreButton = 107, kGraphId = 1001, kSliderId = 1002
};

class CPluginWnd : public CWnd {
 public:
  // Allocates the table of the state's span, zero-filled.
  CPluginWnd(StimulusState* state, const peripherals::PluginServices* services);
  ~CPluginWnd() override;

  // Registers the window class (double clicks, no cursor, brush or icon).
  static const char* RegisterClass();

  void ResizeTable(uint32_t start, uint32_t end, uint32_t span);
  void SetVisibleRange(uint32_t first, uint32_t last);
  // Shows [left, right) truncated and puts the slider's thumbs back there.
  void RestoreView(double left, double right);
  bool SaveStimulusFile(const std::string& path);
  bool LoadStimulusFile(const std::string& path);
  // Drives and samples at the stored time, records, then stores `clock`.
  void ClockStep(uint32_t clock);
  // The device was reset: recorded levels go, drawn ones stay.
  void Reset();
  void ConnectPortPins();
  void ReleasePins();
  void SetDirectionMask(uint8_t direction);
  void ShowFollow(bool on);

  CGraphWnd& graph() { return graph_; }
  CRangeSlider& slider() { return slider_; }
  const StimulusTable& table() const { return table_; }
  const std::string& file_name() const { return file_name_; }

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  BOOL OnCommand(WPARAM wparam, LPARAM lparam) override;

 private:
  int OnCreateWindow();
  void Layout(int width, int height);
  void PaintFrame();
  void PostToParent(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnRangeChanged(int code);
  void PointGraph();
  void ChooseAndSave();
  static void ToggleLineFrom(int line, uint32_t tick, void* user);

  StimulusState* state_;
  const peripherals::PluginServices* services_;
  StimulusTable table_;
  CButton reset_, load_, save_, save_as_, follow_, centre_;
  CRepeatButton back_, forward_;
  CGraphWnd graph_;
  CRangeSlider slider_;
  CFont font_;
  std::string file_name_;
};

}  // namespace stimuli
