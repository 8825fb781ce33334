// The logic-analyser graph: the visible part of the stimulus table as eight
// step traces over a time axis, the current-time mark, and a click on a
// driven line handed to a callback. Axes, labels and grid are drawn once
// into a cached background; a repaint copies it and draws the traces
// off-screen.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "gdi/canvas.h"
#include "plugin_services.h"
#include "stimulus_table.h"
#include "window.h"

namespace stimuli {

// Holds the host's lock for a scope when there is one.
class HostLock {
 public:
  explicit HostLock(const peripherals::PluginServices* services)
      : services_(services && services->Lock && services->Unlock ? services : nullptr) {
    if (services_) services_->Lock();
  }
  ~HostLock() {
    if (services_) services_->Unlock();
  }
  HostLock(const HostLock&) = delete;
  HostLock& operator=(const HostLock&) = delete;

 private:
  const peripherals::PluginServices* services_;
};

typedef void (*LineClickCallback)(int line, uint32_t tick, void* user);

class CGraphWnd : public CWnd {
 public:
  // `state` gives the clock rate and the current time; `services` the lock
  // that paints hold (null: none).
  CGraphWnd(const StimulusState* state, const peripherals::PluginServices* services);
  ~CGraphWnd() override;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetClickCallback(LineClickCallback callback, void* user) {
    callback_ = callback;
    user_ = user;
  }
  void SetVisible(const uint8_t* entries, uint32_t vstart, uint32_t vend) {
    entries_ = entries;
    vstart_ = vstart;
    vend_ = vend;
  }
  void set_direction_mask(uint8_t mask) { mask_ = mask; }
  uint8_t direction_mask() const { return mask_; }
  uint32_t vstart() const { return vstart_; }
  uint32_t vend() const { return vend_; }
  const uint8_t* entries() const { return entries_; }
  bool has_background() const { return background_ != nullptr; }

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void BuildBackground(bool forced);
  void DrawBackground(CDC* dc, int width, int height);
  void DrawTraces(CDC* dc, int width, int height);
  void Paint();
  void Click(int x, int y);

  const StimulusState* state_;
  const peripherals::PluginServices* services_;
  const uint8_t* entries_ = nullptr;
  uint8_t mask_ = 255;
  LineClickCallback callback_ = nullptr;
  void* user_ = nullptr;
  uint32_t vstart_ = 0;
  uint32_t vend_ = 40;
  std::unique_ptr<CBitmap> background_;
  CSize background_size_;
  std::mutex semaphore_;  // one rebuild of the background at a time
  CFont font_;
};

}  // namespace stimuli
