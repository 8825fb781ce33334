// The simulator library's exported functions, bound by name from a loaded
// library: one table for every host that drives a simulator (simrun, the
// plug-in host).
#pragma once

#include <string>

#include "core/sim_exports.h"
#include "platform/platform.h"

namespace tarvix {

// Gathers typed pointers to a simulator library's C functions, so a host can drive a library it
// loads at run time. Bind looks the names up one after another and stops at the first it can't
// find; the fields before that one are then set, that one is null and the later ones keep what
// they held. Call through the table only after Bind has returned true. The table doesn't hold on
// to the library, so the pointers are good only while the host keeps it loaded.
struct SimFunctions {
  // decltype never evaluates its operand, so naming SimDLLInit here takes only its type and needs
  // no link against the library. A signature changed in sim_exports.h changes the field with it.
  decltype(&SimDLLInit) init = nullptr;
  decltype(&SimDLLCleanup) cleanup = nullptr;
  decltype(&SimSetTarget) set_target = nullptr;
  decltype(&SimSetStatusCallBack) set_status_callback = nullptr;
  decltype(&SimSetProgMem) set_prog_mem = nullptr;
  decltype(&SimPowerOnReset) power_on_reset = nullptr;
  decltype(&SimRun) run = nullptr;
  decltype(&SimStop) stop = nullptr;
  decltype(&SimSetBreakpoint) set_breakpoint = nullptr;
  decltype(&SimSetClkCallBack) set_clk_callback = nullptr;
  decltype(&SimRemoveClkCallBack) remove_clk_callback = nullptr;
  decltype(&SimSetInstCallBack) set_inst_callback = nullptr;
  decltype(&SimRemoveInstCallBack) remove_inst_callback = nullptr;
  decltype(&SimGetClk) get_clk = nullptr;
  decltype(&SimGetPCReg) get_pc = nullptr;
  decltype(&SimSetPCReg) set_pc = nullptr;
  decltype(&SimGetWReg) get_w = nullptr;
  decltype(&SimGetReg) get_reg = nullptr;
  decltype(&SimSetReg) set_reg = nullptr;
  decltype(&SimSetRegWatch) set_reg_watch = nullptr;
  decltype(&SimDeleteRegWatch) delete_reg_watch = nullptr;
  decltype(&SimMakeConnectionToPin) make_connection = nullptr;
  decltype(&SimReleaseConnection) release_connection = nullptr;
  decltype(&SimSetConnectionV) set_connection_v = nullptr;
  decltype(&SimSetConnectionR) set_connection_r = nullptr;
  decltype(&SimGetPinV) get_pin_v = nullptr;
  decltype(&SimAddPinVChangeCallBack) add_pin_callback = nullptr;
  decltype(&SimRemovePinVChangeCallBack) remove_pin_callback = nullptr;
  decltype(&SimWaitForLock) wait_for_lock = nullptr;
  decltype(&SimUnlock) unlock = nullptr;

  // False with the first name the library lacks in *missing.
  bool Bind(const platform::SharedLibrary& lib, std::string* missing) {
// The return leaves Bind itself, and *missing is written only on that path, so it must point to a
// string. For a library without SimStop, run is set, stop is null, *missing is "SimStop" and
// set_breakpoint isn't looked up.
#define TARVIX_SIM_BIND(field, name)           \
  field = lib.Function<decltype(field)>(name); \
  if (!field) {                                \
    *missing = name;                           \
    return false;                              \
  }
    TARVIX_SIM_BIND(init, "SimDLLInit");
    TARVIX_SIM_BIND(cleanup, "SimDLLCleanup");
    TARVIX_SIM_BIND(set_target, "SimSetTarget");
    TARVIX_SIM_BIND(set_status_callback, "SimSetStatusCallBack");
    TARVIX_SIM_BIND(set_prog_mem, "SimSetProgMem");
    TARVIX_SIM_BIND(power_on_reset, "SimPowerOnReset");
    TARVIX_SIM_BIND(run, "SimRun");
    TARVIX_SIM_BIND(stop, "SimStop");
    TARVIX_SIM_BIND(set_breakpoint, "SimSetBreakpoint");
    // The clock and instruction callback functions share one signature, so the compiler can't
    // notice if their names are swapped here.
    TARVIX_SIM_BIND(set_clk_callback, "SimSetClkCallBack");
    TARVIX_SIM_BIND(remove_clk_callback, "SimRemoveClkCallBack");
    TARVIX_SIM_BIND(set_inst_callback, "SimSetInstCallBack");
    TARVIX_SIM_BIND(remove_inst_callback, "SimRemoveInstCallBack");
    TARVIX_SIM_BIND(get_clk, "SimGetClk");
    TARVIX_SIM_BIND(get_pc, "SimGetPCReg");
    TARVIX_SIM_BIND(set_pc, "SimSetPCReg");
    TARVIX_SIM_BIND(get_w, "SimGetWReg");
    TARVIX_SIM_BIND(get_reg, "SimGetReg");
    TARVIX_SIM_BIND(set_reg, "SimSetReg");
    TARVIX_SIM_BIND(set_reg_watch, "SimSetRegWatch");
    TARVIX_SIM_BIND(delete_reg_watch, "SimDeleteRegWatch");
    TARVIX_SIM_BIND(make_connection, "SimMakeConnectionToPin");
    TARVIX_SIM_BIND(release_connection, "SimReleaseConnection");
    TARVIX_SIM_BIND(set_connection_v, "SimSetConnectionV");
    TARVIX_SIM_BIND(set_connection_r, "SimSetConnectionR");
    TARVIX_SIM_BIND(get_pin_v, "SimGetPinV");
    TARVIX_SIM_BIND(add_pin_callback, "SimAddPinVChangeCallBack");
    TARVIX_SIM_BIND(remove_pin_callback, "SimRemovePinVChangeCallBack");
    TARVIX_SIM_BIND(wait_for_lock, "SimWaitForLock");
    TARVIX_SIM_BIND(unlock, "SimUnlock");
#undef TARVIX_SIM_BIND
    return true;
  }
};

}  // namespace tarvix
