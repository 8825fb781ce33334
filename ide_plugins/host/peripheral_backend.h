// What stands behind the fifteen services a peripheral plug-in binds: the
// real simulator or a fake for tests. Connections and register handles are
// 32-bit values, 0 meaning none.
#pragma once

#include <string>

#include "plugin_services.h"

namespace plughost {

class PeripheralBackend {
 public:
  virtual ~PeripheralBackend() = default;

  virtual int RegisterHandle(const std::string& name) = 0;  // 0: no such register
  virtual int GetRegister(int handle) = 0;
  virtual void SetRegister(int handle, int value) = 0;
  virtual int MakeConnection(const std::string& pin) = 0;  // 0: no such pin
  virtual void ReleaseConnection(int connection) = 0;
  virtual void SetConnectionV(int connection, int millivolts) = 0;
  virtual void SetConnectionR(int connection, int ohms) = 0;
  virtual int GetPinV(int connection) = 0;
  virtual void AddPinCallback(int connection, PinVChangeCallBack callback, void* user, int extra) = 0;
  virtual void RemovePinCallback(int connection, PinVChangeCallBack callback, void* user, int extra) = 0;
  virtual int Clock() = 0;
  // Re-entrant for the holding thread.
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
};

}  // namespace plughost
