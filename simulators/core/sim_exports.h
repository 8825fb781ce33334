// The exported interface of the simulator libraries (libemulon16.so,
// libemulon14x.so): C functions a host binds by name. Results: 0 done;
// 1 no simulator or failure; 2 only from SimSetTarget (file not readable).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Sets out the C boundary between a host and a simulator library. C linkage keeps the names
// unmangled, so a lookup by plain name finds them, and default visibility exports them even from a
// build that hides its symbols. A host starts with SimDLLInit, loads a device with SimSetTarget,
// and then runs, steps or inspects it. Watches and connections travel as opaque handles that the
// host only passes back.
#define SIM_EXPORT __attribute__((visibility("default")))

typedef int (*SimLoopProc)(void* context);
// `user` is an int, so on a 64-bit host it can't carry a pointer; pass an index or a key instead.
typedef void (*SimStatusCallBack)(int status, int user);
// Serves both the clock and the instruction callbacks. `user` comes first here, unlike in the
// status callback.
typedef void (*SimClkCallBack)(int user, int clock);
typedef void (*SimRegChangeCallBack)(int index, int user, int extra);
typedef void (*SimPinVChangeCallBack)(void* connection, int millivolts, int user, int extra);

// Calling it again replaces the simulator, so handles from the earlier one must not be used any
// more.
SIM_EXPORT int SimDLLInit(void** loop_procedure, void** loop_context);
SIM_EXPORT int SimDLLCleanup(void);
SIM_EXPORT int SimSetTarget(const char* path);

SIM_EXPORT int SimRun(void);
SIM_EXPORT int SimStepInto(void);
SIM_EXPORT int SimStepOver(void);
SIM_EXPORT int SimStepOut(void);
SIM_EXPORT int SimStepBack(void);
SIM_EXPORT int SimReset(void);
SIM_EXPORT int SimPowerOnReset(void);
SIM_EXPORT int SimStop(void);
SIM_EXPORT int SimSaveState(void);

SIM_EXPORT int SimSetStatusCallBack(SimStatusCallBack fn, int user);
SIM_EXPORT int SimGetStatus(int* out);
SIM_EXPORT int SimGetClk(int* out);

SIM_EXPORT int SimSetBreakpoint(int address);
SIM_EXPORT int SimDeleteBreakpoint(int address);
SIM_EXPORT int SimSetRegWatch(int index, int unused, void** handle);
SIM_EXPORT int SimDeleteRegWatch(void* handle);

SIM_EXPORT int SimGetProgMem(int address, unsigned short* out);
SIM_EXPORT int SimSetProgMem(int address, int word);
SIM_EXPORT int SimGetProgMemAccessCnt(int address, int* out);
SIM_EXPORT int SimSetProfileSampleInterval(int interval);

SIM_EXPORT int SimGetReg(int index, unsigned char* out);
SIM_EXPORT int SimSetReg(int index, int value);
SIM_EXPORT int SimGetWReg(unsigned char* out);
SIM_EXPORT int SimSetWReg(int value);
SIM_EXPORT int SimGetPCReg(int* out);
SIM_EXPORT int SimSetPCReg(int pc);
SIM_EXPORT int SimGetStack(int level, int* out);
SIM_EXPORT int SimSetStack(int level, int value);
SIM_EXPORT int SimGetStackPointer(unsigned char* out);

SIM_EXPORT int SimAddRegChangeCallBack(int index, SimRegChangeCallBack fn, int user, int extra);
// Pass the same index, function, user and extra as when adding.
SIM_EXPORT int SimRemoveRegChangeCallBack(int index, SimRegChangeCallBack fn, int user, int extra);
SIM_EXPORT int SimSetClkCallBack(SimClkCallBack fn, int user);
SIM_EXPORT int SimRemoveClkCallBack(SimClkCallBack fn, int user);
SIM_EXPORT int SimSetInstCallBack(SimClkCallBack fn, int user);
SIM_EXPORT int SimRemoveInstCallBack(SimClkCallBack fn, int user);

SIM_EXPORT int SimGetPinGroupList(char* buffer, int size);
SIM_EXPORT int SimMakeConnectionToPin(const char* pin_name, void** connection);
SIM_EXPORT int SimReleaseConnection(void* connection);
SIM_EXPORT int SimSetConnectionV(void* connection, int millivolts);
SIM_EXPORT int SimSetConnectionR(void* connection, int ohms);
SIM_EXPORT int SimGetPinV(void* connection, int* out);
SIM_EXPORT int SimAddPinVChangeCallBack(void* connection, SimPinVChangeCallBack fn, int user, int extra);
SIM_EXPORT int SimRemovePinVChangeCallBack(void* connection, SimPinVChangeCallBack fn, int user,
                                           int extra);

// Keeps the lock after returning, so that several calls can act on one state; end with SimUnlock
// from the same thread.
SIM_EXPORT int SimWaitForLock(void);
SIM_EXPORT int SimUnlock(void);

#ifdef __cplusplus
}
#endif
