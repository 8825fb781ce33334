// Stands in for the IDE toward one peripheral plug-in: binds its plg*
// exports by name (an absent export is not offered), hands it the fifteen
// services over a backend, gives it a host window as parent and calls it in
// the order the plug-ins count on.
#pragma once

#include <string>
#include <vector>

#include "peripheral_backend.h"
#include "platform/platform.h"
#include "plugin_exports.h"
#include "types.h"

namespace plughost {

class PeripheralHost {
 public:
  // The backend serves the services while this host lives; one at a time.
  explicit PeripheralHost(PeripheralBackend* backend);
  ~PeripheralHost();
  PeripheralHost(const PeripheralHost&) = delete;
  PeripheralHost& operator=(const PeripheralHost&) = delete;

  bool Load(const std::string& library_path, std::string* error);
  // plgVersion, then plgCreate with the host window and a lookup (null: the
  // host's own, which knows all fifteen services). False when the plug-in
  // made no window.
  bool Create(ServiceLookup lookup = nullptr);
  // plgLoad of a record; false when refused or not offered.
  bool LoadSettings(const std::string& record);
  // plgSave: asks for the size, then for the record.
  std::string SaveSettings();
  void SetClockRate(int ticks_per_second);  // plgClockRate, when offered
  bool Start();
  void Clock(int ticks);
  void Step(int direction);  // plgStep, when offered
  void Stop();
  void Reset();
  void Configure();
  // Whether a plug-in asked for its configuration since the last call: a
  // right-click that it hands on to the host window, as the IDE hears it.
  bool TakeConfigureRequest();
  // plgSaveState and plgLoadState, when offered.
  std::string SaveState();
  bool LoadState(const std::string& record);
  void Free();

  bool Offers(const std::string& export_name) const;
  HWND host_window() const { return host_window_; }
  HWND plugin_window() const { return plugin_window_; }
  int clock_rate() const { return clock_rate_; }
  std::string name() const;
  // The texts of the plug-in's window and all below it, depth first,
  // leaving out empty ones.
  std::vector<std::string> WindowTexts() const;

  // The host's lookup of the fifteen services.
  static void* Lookup(const char* name);

 private:
  template <typename F>
  F Bind(const char* name) {
    return library_.Function<F>(name);
  }

  PeripheralBackend* backend_;
  tarvix::platform::SharedLibrary library_;
  HWND host_window_ = nullptr;
  HWND plugin_window_ = nullptr;
  bool created_ = false;
  int clock_rate_ = 4000000;

  PlgVersionExport version_ = nullptr;
  PlgCreateExport create_ = nullptr;
  PlgFreeExport free_ = nullptr;
  PlgNameExport name_ = nullptr;
  PlgWindowExport configure_ = nullptr;
  PlgWindowExport reset_ = nullptr;
  PlgStartExport start_ = nullptr;
  PlgWindowExport stop_ = nullptr;
  PlgIntExport clock_ = nullptr;
  PlgIntExport clock_rate_export_ = nullptr;
  PlgIntExport step_ = nullptr;
  PlgInstrExport instr_ = nullptr;
  PlgSaveExport save_ = nullptr;
  PlgLoadExport load_ = nullptr;
  PlgSaveExport save_state_ = nullptr;
  PlgLoadExport load_state_ = nullptr;
};

}  // namespace plughost
