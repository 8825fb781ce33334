// The enhanced 14-bit (mid-range) core: word-addressed program memory,
// 128-byte banks selected by BSR, two 16-bit FSRs reaching data memory,
// linear data memory and program memory, a return stack seen through
// STKPTR/TOSL/TOSH, automatic context saving into the shadow registers and
// one interrupt vector.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/target_core.h"

namespace tarvix {
namespace sim {

class CEEPROM;
namespace enh14 {
class CInterruptController;
}

// The return stack of the enhanced core: entries in the core, the pointer
// and the top of stack in registers the program can read and write.
struct Enh14Stack {
  std::vector<int32_t> entries;
  bool valid = false;
  int32_t index_mask = 0;
  int32_t pointer_mask = 0;
  int32_t depth = 0;
  int32_t overflow_value = 0;
  CRegister* stkptr = nullptr;
  CRegister* tosl = nullptr;
  CRegister* tosh = nullptr;

  // Inline: the interrupt entry and every call and return show the top.
  // kQuiet: TOSL and TOSH have nobody to tell (CEnh14Core::entry_quiet_).
  template <bool kQuiet = false>
  SIM_ALWAYS_INLINE void ShowTop(int32_t index) {
    const int32_t e = depth > 0 ? entries[static_cast<size_t>(index & index_mask)] : 0;
    if (kQuiet) {
      tosl->WritePlain(static_cast<uint8_t>(e));
      tosh->WritePlain(static_cast<uint8_t>(e >> 8));
    } else {
      tosl->Store(static_cast<uint8_t>(e));
      tosh->Store(static_cast<uint8_t>(e >> 8));
    }
  }
};

class CEnh14Core final : public CTargetCore {
 public:
  static constexpr uint32_t kProgramWords = 0x8000;
  static constexpr uint32_t kRegisterSlots = 0x8000;
  static constexpr uint16_t kBreakpointMark = 0x007F;
  static constexpr uint32_t kEepromWindow = 0xF000;

  CEnh14Core();
  ~CEnh14Core() override;

  void ResetCore() override;
  void PowerOnResetCore() override;
  void SetUpCore() override;
  uint16_t GetProgMem(uint32_t address) const override;
  void SetProgMem(uint32_t address, uint16_t word) override;
  uint32_t GetProgMemAccessCount(uint32_t address) const override;
  void MarkProgramRange(uint32_t first, uint32_t last) override;
  uint32_t pc() const override { return pc_; }
  void SetPc(uint32_t pc) override { SetProgramCounter(pc); }
  int32_t prefetched() const override { return prefetched_; }
  void set_prefetched(int32_t word) override { SetPrefetched(word); }
  int64_t CallReturnAddress() const override;
  uint8_t StackPointer() const override;
  int32_t GetStack(int level) const override;
  void SetStack(int level, int32_t value) override;
  CRegister* wreg() const override { return w_; }
  uint16_t breakpoint_mark() const override { return kBreakpointMark; }
  std::unique_ptr<CPicPeripheral> CreatePort(const std::string& letter) override;
  bool RequiresTimer1Pin() const override { return false; }

  void archive(CArcStream& stream) override;

  bool stack_valid() const { return stack14_.valid; }
  bool sleeping() const { return sleeping_ != 0; }
  int32_t fsr_index(int n) const { return fsr_index_[n]; }

  // Exposed for the register hooks.
  void PclWritten(uint8_t v);
  void StkptrWritten(uint8_t v);
  void TosWritten(CRegister* reg, uint8_t v);
  void IndfWritten(int n, uint8_t v);
  void FsrWritten(CRegister* reg, int n, uint8_t v);
  void StatusWritten(uint8_t v);

 public:
  int RunInstructionCycle() override;
  int RunInstructions(int count, const RunLimits& limits) override;

 private:
  int32_t FetchWord() override;
  void ExecuteInstruction(int32_t word) override;
  // The execution, inline in the loop of RunInstructions.
  inline SIM_ALWAYS_INLINE void ExecuteInline(int32_t word, uint32_t op);
  // ExecuteInline on a state of CTargetCore's kind (MemberState or
  // HeldState) that holds the PC, the prefetched word and the completion
  // code.
  template <class S>
  inline SIM_ALWAYS_INLINE void ExecuteOn(int32_t word, uint32_t op, S& cs);
  int FinishInstructionCycle(uint8_t clocks) override;
  // The completion code of a cycle whose end has nothing to do.
  int QuietFinish() const { return prefetched_ == -1 ? 3 : completion_; }
  // The family's bytes of work_: the interrupt controller's tick has
  // something to do (it keeps the byte), an INDF may show a stale value, a
  // request was left for the next cycle.
  static constexpr int kInterruptInputs = 0, kIndfStale = 1, kRequest = 2;
  // The fetch and end of cycle the simulation loop inlines.
  inline FetchedWord FetchInline();
  inline int FinishInline();
  // FinishInline for the calm loop, when a store to an interrupt input is
  // all the cycle's end has to do (RunWholeInstructions' settle).
  inline SIM_ALWAYS_INLINE int SettleInterruptInputs();
  void EnterInterrupt();
  inline SIM_ALWAYS_INLINE void EnterInline();
  // The entry's saves, the controller's tick and the push of `pc`; the
  // entry's own part of them, without the move to the vector.
  // `from_calm`: for the calm loop, whose entry_quiet_ holds.
  inline SIM_ALWAYS_INLINE void EnterSaving(uint32_t pc, bool from_calm);
  // EnterSaving where entry_quiet_ does not hold, out of the way of the
  // calm loop's entry: inline, the host registers its stores and hooks
  // take would be saved and restored at every entry.
  __attribute__((noinline)) void EnterSavingUsual(uint32_t pc);
  // The entry after the calm loop's settle found a request, the PC and
  // clock the loop's: true when the forced cycles after it are left to
  // the loop.
  inline SIM_ALWAYS_INLINE bool EnterFromSettle(uint32_t pc, int32_t clock);
  // The rest of the end of a cycle whose settle entered (kSettledEnters),
  // where the calm loop hands the run over (EnterApart): the move to the
  // vector, with its stalled fetch.
  inline SIM_ALWAYS_INLINE void EnterVector();
  static constexpr uint32_t kInterruptVector = 0x0004;
  void SetProgramCounter(uint32_t value) {
    pc_ = value & pc_mask_;
    ShowPcl();
    prefetched_ = -1;
  }
  template <class S>
  SIM_ALWAYS_INLINE void SetProgramCounterOn(S& cs, uint32_t value) {
    cs.pc = value & pc_mask_;
    ShowPclOn<S>(cs.pc);
    cs.prefetched = -1;
  }
  template <class S>
  SIM_ALWAYS_INLINE void SkipOn(S& cs) {
    cs.pc = (cs.pc + 1) & pc_mask_;
    ShowPclOn<S>(cs.pc);
    cs.prefetched = -1;
  }
  void Push(int32_t value);
  int32_t Pop();
  // Pop's body, inline where RETFIE pops.
  // kQuiet: STKPTR, TOSL and TOSH have no read hook and nobody to tell of
  // a store (entry_quiet_).
  template <bool kQuiet = false>
  inline SIM_ALWAYS_INLINE int32_t PopInline();
  // Push's body, inline where the interrupt entry pushes.
  template <bool kQuiet = false>
  inline SIM_ALWAYS_INLINE void PushInline(int32_t value);
  // Inline in the interrupt entry, its only caller.
  inline SIM_ALWAYS_INLINE void ShadowSave();
  void ShadowRestore();
  inline SIM_ALWAYS_INLINE void ShadowRestoreQuiet();
  void RefreshIndf() {
    // FSRs that point at an INDF show 0 there; when both do and both INDFs
    // hold 0 already, the stores would change nothing.
    if (indf_settled_ || !indirect_valid_) {
      work_.family[kIndfStale] = 0;
      return;
    }
    StoreIndf();
    work_.family[kIndfStale] = indf_settled_ ? 0 : 1;
  }
  void UnsettleIndf() {
    indf_settled_ = false;
    work_.family[kIndfStale] = 1;
  }
  void StoreIndf();
  int32_t Fsr(int n) const;
  void SetFsr(int n, int32_t value);
  void RecomputeIndex(int n);
  // A byte of data memory as indirect access sees it: the register map
  // below 0x8000, the low byte of a program word above.
  uint8_t ReadIndirect(int32_t address, bool program_read);
  inline SIM_ALWAYS_INLINE void StoreFlags(uint8_t mask, uint8_t flags);
  void AddLinearMemory();
  void ClearCoreState();

  // The PC is 15 bits wide on every enhanced 14-bit device.
  static constexpr uint32_t pc_mask_ = 0x7FFF;
  CRegister* pclath_ = nullptr;
  CRegister* pclath_shad_ = nullptr;
  int32_t stall_ = 0;
  CRegister* w_ = nullptr;
  std::unique_ptr<CRegister> own_w_;
  CRegister* status_ = nullptr;
  CRegister* bsr_ = nullptr;
  CRegister* fsrl_[2] = {};
  CRegister* fsrh_[2] = {};
  CRegister* indf_[2] = {};
  // STATUS, WREG, BSR, PCLATH, FSR0L, FSR0H, FSR1L, FSR1H shadows.
  CRegister* shad_[8] = {};
  // The registers the interrupt entry saves, each with its shadow, in the
  // order above; those of which the device lacks either are left out.
  struct ShadowPair {
    CRegister* reg;
    CRegister* shadow;
  };
  ShadowPair shadow_pair_[8] = {};
  int shadow_pairs_ = 0;
  // None of them has a read hook: their stored bytes are what reads give.
  bool shadows_plain_ = false;
  // All eight pairs are there, in the order ShadowRestore writes them, and
  // none of its writes runs a hook but the core's own of STATUS and the
  // FSRs, which look at nothing the calm loop holds.
  bool restore_quiet_ = false;
  ShadowPair restore_pair_[8] = {};
  // restore_quiet_, none of the shadows has a hook or anybody to tell of a
  // store, and the stack is there with STKPTR, TOSL and TOSH neither read
  // through a hook nor observed: as the calm loop was last entered
  // (RunInstructions), which holds to its end.
  bool entry_quiet_ = false;
  bool indirect_valid_ = false;
  int32_t fsr_index_[2] = {-1, -1};
  // Both FSRs point at an INDF and both INDFs hold 0. Only StoreIndf stores
  // into the INDFs (their writes go elsewhere), so the flag stays true until
  // an FSR moves or a state is restored.
  bool indf_settled_ = false;
  Enh14Stack stack14_;
  uint8_t sleeping_ = 0;
  CEEPROM* eeprom_ = nullptr;
  enh14::CInterruptController* interrupts_ = nullptr;

  // The program memory's slots (ProgramMemory::Storage), at a fixed place
  // in the core: the fetch reaches them from the core's own address.
  // Last, so that the members above stay near it.
  struct ProgramSlots {
    uint64_t counts[kProgramWords];
    uint32_t code[kProgramWords];
  };
  static_assert(offsetof(ProgramSlots, code) == sizeof(uint64_t) * kProgramWords, "the words right after the counts");
  // The fetch of program_ (counted), for a slot below kProgramWords.
  SIM_ALWAYS_INLINE uint32_t FetchSlot(uintptr_t index) {
    ++slots_.counts[index];
    return slots_.code[index];
  }
  ProgramSlots slots_;
};

}  // namespace sim
}  // namespace tarvix
