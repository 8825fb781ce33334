/*
 * Ties the form's sliders, type buttons and pin list to the signal source, in both directions.
 * Create finds the controls and sets their ranges, and OnInitialUpdate then fills them from the
 * source; the other methods use the stored pointers unchecked, so they count on Create having
 * succeeded. Later a scroll, click or pick passes through WindowProc or OnCommand into the source,
 * and the labels are written from the value the source then holds.
 */
#include "wavemaker_view.h"

#include "cstring.h"
#include "plugin_services.h"
#include "slider_scale.h"

namespace {

// The list's items; sorted by the list itself.
void FillPinList(CComboBox* list) {
  list->AddString("None");
  for (const std::string& name : peripherals::PortPinNames()) list->AddString(name.c_str());
}

// The control of that identifier when it is of the class asked for; the
// object is the one its window class makes.
template <typename T>
T* Control(CWnd* form, int id, const char* class_name) {
  HWND control = ::GetDlgItem(form->m_hWnd, id);
  if (!control || !uilayer::EqualNoCase(WindowClassName(control), class_name)) return nullptr;
  return static_cast<T*>(CWnd::FromHandle(control));
}

}  // namespace

BOOL CWavemakerView::Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect,
                            CWnd* parent, UINT id, void* context) {
  if (!CFormView::Create(class_name, window_name, style, rect, parent, id, context)) return FALSE;
  amplitude_ = Control<CSliderCtrl>(this, kAmplitudeSlider, TRACKBAR_CLASS);
  offset_ = Control<CSliderCtrl>(this, kOffsetSlider, TRACKBAR_CLASS);
  frequency_ = Control<CSliderCtrl>(this, kFrequencySlider, TRACKBAR_CLASS);
  amplitude_label_ = Control<CStatic>(this, kAmplitudeLabel, "Static");
  offset_label_ = Control<CStatic>(this, kOffsetLabel, "Static");
  frequency_label_ = Control<CStatic>(this, kFrequencyLabel, "Static");
  pins_ = Control<CComboBox>(this, kPinList, "ComboBox");
  // One missing control fails the whole form, since later code dereferences these pointers without
  // a test.
  if (!amplitude_ || !offset_ || !frequency_ || !amplitude_label_ || !offset_label_ || !frequency_label_ || !pins_) {
    DestroyWindow();
    return FALSE;
  }
  FillPinList(pins_);
  // Range before position: a track bar cuts a position to its current range, so the two calls
  // cannot be swapped.
  amplitude_->SetRange(0, wavemaker::kLevelSliderMax);
  amplitude_->SetPos(wavemaker::kLevelSliderMax);
  offset_->SetRange(0, wavemaker::kLevelSliderMax);
  offset_->SetPos(wavemaker::kLevelSliderMax);
  frequency_->SetRange(0, wavemaker::kFrequencySliderMax);
  frequency_->SetPos(wavemaker::kFrequencySliderMax);
  return TRUE;
}

void CWavemakerView::OnInitialUpdate() {
  ShowAmplitude();
  ShowOffset();
  ShowFrequency();
  // The order follows the type numbers: for type 1 only index 1, the sine button, is checked.
  const int buttons[] = {kDcButton, kSineButton, kSquareButton, kTriangleButton};
  int type = source_->type();
  for (int i = 0; i < 4; ++i)
    if (auto* button = Control<CButton>(this, buttons[i], "Button"))
      button->SetCheck(i == type ? BST_CHECKED : BST_UNCHECKED);
  UpdateEnables();
  std::string pin = source_->pin();
  for (int i = 0; i < pins_->GetCount(); ++i) {
    CString item;
    pins_->GetLBText(i, item);
    // Only the first pin.size() characters are compared, so an empty pin matches the list's first
    // item. Without a match the selection stays as it was.
    if (item.str().compare(0, pin.size(), pin) == 0) {
      pins_->SetCurSel(i);
      break;
    }
  }
  SetSliders();
  CFormView::OnInitialUpdate();
}

// The level sliders run backwards: 0 mV stands at 5000 and 4000 mV at 1000. Frequency 1 asks for
// 12207, one past the range, and the bar holds 12206.
void CWavemakerView::SetSliders() {
  amplitude_->SendMessage(TBM_SETPOS, TRUE, wavemaker::SliderOfLevel(source_->amplitude()));
  frequency_->SendMessage(TBM_SETPOS, TRUE, wavemaker::SliderOfFrequency(source_->frequency()));
  offset_->SendMessage(TBM_SETPOS, TRUE, wavemaker::SliderOfLevel(source_->offset()));
}

void CWavemakerView::UpdateEnables() {
  BOOL varies = source_->type() != wavemaker::kDc;
  offset_->EnableWindow(varies);
  frequency_->EnableWindow(varies);
}

void CWavemakerView::ShowAmplitude() {
  amplitude_label_->SetWindowText(wavemaker::MillivoltLabel(source_->amplitude()).c_str());
}

void CWavemakerView::ShowOffset() {
  offset_label_->SetWindowText(wavemaker::MillivoltLabel(source_->offset()).c_str());
}

void CWavemakerView::ShowFrequency() {
  frequency_label_->SetWindowText(wavemaker::FrequencyLabel(source_->frequency()).c_str());
}

void CWavemakerView::OnVScroll(HWND slider) {
  if (slider == amplitude_->m_hWnd) {
    // The source is set before the label, which reads it back.
    source_->SetAmplitude(wavemaker::LevelOfSlider(amplitude_->GetPos()));
    ShowAmplitude();
  } else if (slider == offset_->m_hWnd) {
    source_->SetOffset(wavemaker::LevelOfSlider(offset_->GetPos()));
    ShowOffset();
  } else if (slider == frequency_->m_hWnd) {
    source_->SetFrequency(wavemaker::FrequencyOfSlider(frequency_->GetPos()));
    ShowFrequency();
  }
}

void CWavemakerView::OnPinSelected() {
  int selection = pins_->GetCurSel();
  // With nothing selected there is no item text to fetch.
  if (selection == CB_ERR) return;
  CString pin;
  pins_->GetLBText(selection, pin);
  source_->SetPin(pin.str());
}

BOOL CWavemakerView::OnCommand(WPARAM wparam, LPARAM) {
  int id = LOWORD(wparam);
  int code = HIWORD(wparam);
  // Tested before the click check, because CBN_SELCHANGE is 1 and BN_CLICKED is 0: the check below
  // would turn a pick away.
  if (id == kPinList && code == CBN_SELCHANGE) {
    OnPinSelected();
    return TRUE;
  }
  if (code != BN_CLICKED) return FALSE;
  int type = id == kDcButton ? wavemaker::kDc
             : id == kSineButton ? wavemaker::kSine
             : id == kSquareButton ? wavemaker::kSquare
             : id == kTriangleButton ? wavemaker::kTriangle
                                     : -1;
  if (type < 0) return FALSE;
  // UpdateEnables reads the type back from the source, so it has to be set first.
  source_->SetType(type);
  UpdateEnables();
  return TRUE;
}

LRESULT CWavemakerView::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER) {
    // A repaint only: sliders and labels keep what they showed. Other WM_USER values are swallowed
    // without effect.
    if (wparam == 0) Invalidate(TRUE);
    return 0;
  }
  LRESULT result = CFormView::WindowProc(message, wparam, lparam);
  // A zero lparam means the window's own scroll bar; otherwise it is the handle of the slider that
  // moved.
  if (message == WM_VSCROLL && lparam) OnVScroll(reinterpret_cast<HWND>(lparam));
  return result;
}
