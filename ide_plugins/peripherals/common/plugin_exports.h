// The exports of a peripheral plug-in, as the plug-in defines them and the
// host binds them by name. A plug-in leaves out those it has no use for.
#pragma once

#include <cstdint>

#include "plugin_services.h"
#include "types.h"

#define PLG_EXPORT extern "C" __attribute__((visibility("default")))

// The version of this interface that plgVersion reports.
const int kPluginInterfaceVersion = 300;

PLG_EXPORT int plgVersion();
PLG_EXPORT HWND plgCreate(HWND parent, ServiceLookup lookup);
PLG_EXPORT int plgFree();
PLG_EXPORT const char* plgName();
PLG_EXPORT void plgConfigure(HWND parent);
PLG_EXPORT void plgReset(HWND window);
PLG_EXPORT int plgStart(HWND window);
PLG_EXPORT void plgStop(HWND window);
PLG_EXPORT void plgClock(HWND window, int ticks);
PLG_EXPORT void plgClockRate(HWND window, int ticks_per_second);
PLG_EXPORT void plgStep(HWND window, int direction);
PLG_EXPORT void plgInstr(HWND window, int32_t value, void* data);
PLG_EXPORT int plgSave(HWND window, char* buffer);
PLG_EXPORT int plgLoad(HWND window, const char* record, int length);
PLG_EXPORT int plgSaveState(HWND window, char* buffer);
PLG_EXPORT int plgLoadState(HWND window, const char* record, int length);

// The same as the host binds them.
extern "C" {
typedef int (*PlgVersionExport)();
typedef HWND (*PlgCreateExport)(HWND, ServiceLookup);
typedef int (*PlgFreeExport)();
typedef const char* (*PlgNameExport)();
typedef void (*PlgWindowExport)(HWND);  // plgConfigure, plgReset, plgStop
typedef int (*PlgStartExport)(HWND);
typedef void (*PlgIntExport)(HWND, int);  // plgClock, plgClockRate, plgStep
typedef void (*PlgInstrExport)(HWND, int32_t, void*);
typedef int (*PlgSaveExport)(HWND, char*);
typedef int (*PlgLoadExport)(HWND, const char*, int);
}
