/*
 * Binds the host's services into a table of typed function pointers and builds a connect and
 * release pair for pins on top of it. ConnectLoad and ReleaseLoad call through the table without
 * checking it, so BindServices must have succeeded first.
 */
#include "plugin_services.h"

namespace peripherals {

std::vector<std::string> PortPinNames() {
  std::vector<std::string> names = {"VSS", "VDD"};
  // Ports A to G give 56 names and H to L give 35; with the two supplies the list holds 93.
  for (char port = 'A'; port <= 'L'; ++port)
    for (int bit = 0; bit < (port <= 'G' ? 8 : 7); ++bit)
      names.push_back(std::string("R") + port + char('0' + bit));
  return names;
}

// The position matters: BindServices casts each result by its index here, so a name moved alone
// would be called through another service's signature.
const char* const kServiceNames[15] = {
    "GetRegHandle",          "GetRegVal",           "SetRegVal",
    "AddRegChangeCallBack",  "RemoveRegChangeCallBack", "MakeConnectionToPin",
    "ReleaseConnection",     "SetConnectionV",      "SetConnectionR",
    "GetPinV",               "AddPinVChangeCallBack", "RemovePinVChangeCallBack",
    "GetClk",                "Lock",                "Unlock",
};

bool BindServices(ServiceLookup lookup, PluginServices* services) {
  *services = PluginServices();
  if (!lookup) return false;
  void* found[kServiceCount];
  for (size_t i = 0; i < kServiceCount; ++i) {
    found[i] = lookup(kServiceNames[i]);
    // The search ends at the first missing name; the caller's table was cleared above and stays
    // so.
    if (!found[i]) return false;
  }
  PluginServices s;
  s.GetRegHandle = reinterpret_cast<GetRegHandleService>(found[0]);
  s.GetRegVal = reinterpret_cast<GetRegValService>(found[1]);
  s.SetRegVal = reinterpret_cast<SetRegValService>(found[2]);
  s.AddRegChangeCallBack = reinterpret_cast<AddRegChangeCallBackService>(found[3]);
  s.RemoveRegChangeCallBack = reinterpret_cast<RemoveRegChangeCallBackService>(found[4]);
  s.MakeConnectionToPin = reinterpret_cast<MakeConnectionToPinService>(found[5]);
  s.ReleaseConnection = reinterpret_cast<ReleaseConnectionService>(found[6]);
  s.SetConnectionV = reinterpret_cast<SetConnectionVService>(found[7]);
  s.SetConnectionR = reinterpret_cast<SetConnectionRService>(found[8]);
  s.GetPinV = reinterpret_cast<GetPinVService>(found[9]);
  s.AddPinVChangeCallBack = reinterpret_cast<AddPinVChangeCallBackService>(found[10]);
  s.RemovePinVChangeCallBack = reinterpret_cast<RemovePinVChangeCallBackService>(found[11]);
  s.GetClk = reinterpret_cast<GetClkService>(found[12]);
  s.Lock = reinterpret_cast<LockService>(found[13]);
  s.Unlock = reinterpret_cast<UnlockService>(found[14]);
  *services = s;
  return true;
}

int ConnectLoad(const PluginServices& services, const char* pin, int ohms, PinVChangeCallBack callback,
                void* user, int extra, int* millivolts) {
  // The service returns nothing, so a handle still 0 after the call is the only sign of failure.
  int connection = 0;
  services.MakeConnectionToPin(pin, &connection);
  if (!connection) return 0;
  services.SetConnectionR(connection, ohms);
  services.SetConnectionV(connection, 0);
  services.AddPinVChangeCallBack(connection, callback, user, extra);
  // Read after the callback is registered, so no change can slip unreported between the two.
  services.GetPinV(connection, millivolts);
  return connection;
}

void ReleaseLoad(const PluginServices& services, int* connection, PinVChangeCallBack callback, void* user,
                 int extra) {
  if (!*connection) return;
  // Callback, user and extra must equal those given to ConnectLoad. The removal needs the handle,
  // so it comes before the release.
  services.RemovePinVChangeCallBack(*connection, callback, user, extra);
  services.ReleaseConnection(*connection);
  *connection = 0;
}

}  // namespace peripherals
