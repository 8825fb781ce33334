// The fifteen services a peripheral plug-in binds by name at creation, and
// the binding itself. Units: millivolts, ohms, clock ticks. No plug-in reads
// a service's return value: results come back through out-arguments.
#pragma once

#include <string>
#include <vector>

#include <cstddef>

extern "C" {
typedef void (*PinVChangeCallBack)(int connection, int millivolts, void* user, int extra);
typedef void (*RegChangeCallBack)(int handle, int value, void* user, int extra);

typedef void (*GetRegHandleService)(const char* name, int* handle);
typedef void (*GetRegValService)(int handle, int* value);
typedef void (*SetRegValService)(int handle, int value);
typedef void (*AddRegChangeCallBackService)(int handle, RegChangeCallBack callback, void* user, int extra);
typedef void (*RemoveRegChangeCallBackService)(int handle, RegChangeCallBack callback, void* user, int extra);
typedef void (*MakeConnectionToPinService)(const char* pin, int* connection);
typedef void (*ReleaseConnectionService)(int connection);
typedef void (*SetConnectionVService)(int connection, int millivolts);
typedef void (*SetConnectionRService)(int connection, int ohms);
typedef void (*GetPinVService)(int connection, int* millivolts);
typedef void (*AddPinVChangeCallBackService)(int connection, PinVChangeCallBack callback, void* user, int extra);
typedef void (*RemovePinVChangeCallBackService)(int connection, PinVChangeCallBack callback, void* user,
                                                int extra);
typedef void (*GetClkService)(int* ticks);
typedef void (*LockService)(void);
typedef void (*UnlockService)(void);

// The host's lookup: a service's function by name, or null.
typedef void* (*ServiceLookup)(const char* name);
}

namespace peripherals {

// The names, in the order every plug-in asks for them.
extern const char* const kServiceNames[15];
const size_t kServiceCount = 15;

struct PluginServices {
  GetRegHandleService GetRegHandle = nullptr;
  GetRegValService GetRegVal = nullptr;
  SetRegValService SetRegVal = nullptr;
  AddRegChangeCallBackService AddRegChangeCallBack = nullptr;
  RemoveRegChangeCallBackService RemoveRegChangeCallBack = nullptr;
  MakeConnectionToPinService MakeConnectionToPin = nullptr;
  ReleaseConnectionService ReleaseConnection = nullptr;
  SetConnectionVService SetConnectionV = nullptr;
  SetConnectionRService SetConnectionR = nullptr;
  GetPinVService GetPinV = nullptr;
  AddPinVChangeCallBackService AddPinVChangeCallBack = nullptr;
  RemovePinVChangeCallBackService RemovePinVChangeCallBack = nullptr;
  GetClkService GetClk = nullptr;
  LockService Lock = nullptr;
  UnlockService Unlock = nullptr;
};

// "VSS", "VDD", then the port pins a peripheral may connect to: bits 0 to
// 7 of ports A to G, 0 to 6 of ports H to L.
std::vector<std::string> PortPinNames();

// Asks for all fifteen names in the fixed order; true only when every one is
// found. On failure `services` is left empty.
bool BindServices(ServiceLookup lookup, PluginServices* services);

// A pin loaded with `ohms` to ground: the connection is made and held at
// 0 V, `callback` hears of the pin's changes with `user` and `extra`, and
// `*millivolts` gets the pin's level now. 0 when the pin cannot be
// connected (then `*millivolts` is left alone).
int ConnectLoad(const PluginServices& services, const char* pin, int ohms, PinVChangeCallBack callback,
                void* user, int extra, int* millivolts);

// Undoes ConnectLoad with the same callback; `*connection` becomes 0.
// Nothing for no connection.
void ReleaseLoad(const PluginServices& services, int* connection, PinVChangeCallBack callback, void* user,
                 int extra);

// Holds the services' lock for a scope; the lock may be taken again by the
// thread that holds it.
// Services never bound (a plug-in whose create failed) have no lock to take.
class ServiceLock {
 public:
  explicit ServiceLock(const PluginServices& services)
      : services_(services), locked_(services.Lock && services.Unlock) {
    if (locked_) services_.Lock();
  }
  ~ServiceLock() {
    if (locked_) services_.Unlock();
  }
  ServiceLock(const ServiceLock&) = delete;
  ServiceLock& operator=(const ServiceLock&) = delete;

 private:
  const PluginServices& services_;
  const bool locked_;
};

}  // namespace peripherals
