// The signal generator's window: sliders for amplitude, offset and
// frequency with their labels, the type buttons and the pin list. Every
// change goes straight to the signal source.
#pragma once

#include "controls/controls.h"
#include "controls/track_bar.h"
#include "signal_source.h"
#include "views/view.h"

enum : int {
  kAmplitudeSlider = 2000, kAmplitudeLabel = 2001, kOffsetSlider = 2017, kOffsetLabel = 2018,
  kFrequencySlider = 2015, kFrequencyLabel = 2016, kPinList = 3002,
  kSineButton = 2014, kTriangleButton = 2008, kSquareButton = 2009, kDcButton = 2010,
};

class CWavemakerView : public CFormView {
 public:
  explicit CWavemakerView(wavemaker::CSignalSource* source) : CFormView(101), source_(source) {}
  // FALSE, with the window gone, when the form or one of its seven working
  // controls is missing.
  BOOL Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, void* context = nullptr) override;
  void OnInitialUpdate() override;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  BOOL OnCommand(WPARAM wparam, LPARAM lparam) override;

 private:
  void OnVScroll(HWND slider);
  void SetSliders();
  void UpdateEnables();
  void ShowAmplitude();
  void ShowOffset();
  void ShowFrequency();
  void OnPinSelected();

  wavemaker::CSignalSource* source_;
  CSliderCtrl* amplitude_ = nullptr;
  CSliderCtrl* offset_ = nullptr;
  CSliderCtrl* frequency_ = nullptr;
  CWnd* amplitude_label_ = nullptr;
  CWnd* offset_label_ = nullptr;
  CWnd* frequency_label_ = nullptr;
  CComboBox* pins_ = nullptr;
};
