// The PIC18 core: fetch and execution of the standard instruction set, the
// file-register addressing with the access bank, the three FSR sets with
// their deferred post-modification, the fast-register stack and interrupt
// entry.
#pragma once

#include <cstdint>

#include "core/target_core.h"
#include "pic18/pic18_interrupts.h"

namespace tarvix {
namespace sim {

class CPic18Core;

// One FSR set: FSRnH/FSRnL and the five indirect registers.
struct FsrSet {
  CPic18Core* core = nullptr;
  CRegister* fsrh = nullptr;
  CRegister* fsrl = nullptr;
  CRegister* indf = nullptr;
  CRegister* postinc = nullptr;
  CRegister* postdec = nullptr;
  CRegister* preinc = nullptr;
  CRegister* plusw = nullptr;
  int32_t fsr = 0;
  int32_t pending = 0;
  bool armed = true;
  bool valid = false;

  bool OwnsIndirect(const CRegister* r) const {
    return r == indf || r == postinc || r == postdec || r == preinc || r == plusw;
  }
};

class CPic18Core final : public CTargetCore {
 public:
  static constexpr uint32_t kProgramWords = 0x20000;
  static constexpr uint32_t kRegisterSlots = 4096;
  static constexpr uint32_t kProgramLimit = 0x1FFFF;  // byte addresses at or above read 0
  static constexpr uint16_t kBreakpointMark = 0x00FE;

  CPic18Core();
  ~CPic18Core() override;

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
  CRegister* wreg() const override { return w_; }
  std::unique_ptr<CPicPeripheral> CreatePort(const std::string& letter) override;

  void archive(CArcStream& stream) override;
  int RunInstructionCycle() override;
  int RunInstructions(int count, const RunLimits& limits) override;

  CPic18InterruptController& interrupts() { return interrupts_; }
  bool sleeping() const { return sleeping_; }
  int32_t stall() const { return stall_; }

  // Exposed for the FSR and PCL hooks.
  void MoveFsr(FsrSet& set, int32_t delta);
  void SetFsrFromHalves(FsrSet& set);
  bool IsIndirectRegister(const CRegister* r) const;
  void LoadPcLatches();
  void PclWritten(uint8_t v);
  void NoteFsrUse() { work_.family[kFsrUsed] = 1; }

 private:
  void ClearCoreState();
  void RestartClock();
  int32_t FetchWord() override;
  void ExecuteInstruction(int32_t word) override;
  // The execution, inline in the loop of RunInstructions: on the members
  // (ExecuteInline) or on a state of CTargetCore's kind (MemberState or
  // HeldState) that holds the PC, the prefetched word and the completion
  // code.
  inline SIM_ALWAYS_INLINE void ExecuteInline(int32_t word, uint32_t op);
  template <class S>
  inline SIM_ALWAYS_INLINE void ExecuteOn(int32_t word, uint32_t op, S& cs);
  int FinishInstructionCycle(uint8_t clocks) override;
  // The completion code of a cycle whose end has nothing to do.
  int QuietFinish() const { return prefetched_ == -1 ? 3 : completion_; }
  // The family's bytes of work_: the interrupt controller's inputs changed
  // (it keeps the byte), an FSR was moved by its access, a request was
  // left for the next cycle.
  static constexpr int kInterruptInputs = 0, kFsrUsed = 1, kRequest = 2;
  void SetProgramCounter(uint32_t value) {
    pc_ = value & pc_mask_;
    ShowPcl();
    prefetched_ = -1;
  }
  template <class S>
  SIM_ALWAYS_INLINE void SetProgramCounterOn(uint32_t value, S& cs) {
    cs.pc = value & pc_mask_;
    ShowPclOn<S>(cs.pc);
    cs.prefetched = -1;
  }
  template <class S>
  SIM_ALWAYS_INLINE int SkipNextInstructionOn(S& cs) {
    int code = cs.prefetched >= 0 && cs.prefetched_op >= kFirstTwoWordOp ? 3 : 0;
    cs.pc = (cs.pc + 2) & pc_mask_;
    ShowPclOn<S>(cs.pc);
    cs.prefetched = -1;
    return code;
  }
  // The decoded operations of MOVFF, CALL, GOTO and LFSR, the last ones:
  // a skip over one of them passes its second word as well.
 public:
  static constexpr uint8_t kFirstTwoWordOp = 66;

 private:
  // The register a file instruction addresses: through BSR, or in the
  // access bank (its slots are always inside the map).
  template <class S>
  SIM_ALWAYS_INLINE CRegister* FileRegisterOn(uint16_t word, S& cs) const {
    uint32_t f = word & 0xFF;
    if (word & 0x0100) {
      uint32_t bsr;
      if constexpr (S::kPlainCore)
        bsr = bsr_->value();
      else
        bsr = bsr_ ? bsr_->Peek(cs) : 0;
      return map_.at((bsr << 8) + f);
    }
    return access_bank_[f];
  }
  // A program write to a file register. A write to PCL, the computed
  // jump, is PclWritten done on the state the execution holds, rather than
  // through the hook (the core's own), which would have that state handed
  // over and taken back.
  template <class S>
  SIM_ALWAYS_INLINE void WriteFileOn(CRegister* reg, uint8_t v, S& cs) {
    if (reg->writes_plainly()) {
      reg->WritePlain(v);
    } else if (reg == pcl_) {
      pcl_->Store(v);
      const uint32_t latu = pclatu_ ? pclatu_->Peek(cs) : 0xFF;
      const uint32_t lath = pclath_ ? pclath_->Peek(cs) : 0xFF;
      SetProgramCounterOn((latu << 16) | (lath << 8) | v, cs);
    } else {
      reg->Write(v, cs);
    }
  }
  // A program read; no register reads as CRegisterMap::kNoValue.
  template <class S>
  static SIM_ALWAYS_INLINE uint32_t ReadFileOn(CRegister* reg, S& cs) {
    return reg ? reg->Read(cs) : CRegisterMap::kNoValue;
  }
  // The Q1 fetch and the end of the cycle, inline in the simulation loop.
  // Nothing stalls the PIC18 fetch (an interrupt entry empties the
  // pipeline instead), so it never asks stall_, which stays 0 and is kept
  // only for the state archive's layout.
  FetchedWord FetchInline() {
    const FetchedWord fetched{prefetched_, prefetched_op_};
    uint32_t pc = pc_;
    if (fetched.word != -1) {
      pc = (pc + 2) & pc_mask_;
      pc_ = pc;
      ShowPcl();
    }
    // The PC mask keeps the word index inside the program memory's reach.
    const uint32_t entry = program_.FetchInsideOf<kFetchSlots>(pc / 2);
    prefetched_ = ProgramMemory::WordOf(entry);
    prefetched_op_ = static_cast<uint8_t>(ProgramMemory::OperationOf(entry));
    return fetched;
  }
  int FinishInline(uint8_t clocks) {
    interrupts_.Update(clocks);
    ApplyDeferredFsrUpdates();
    if (interrupts_.any_request()) EnterInterrupt();
    work_.family[kRequest] = interrupts_.any_request() ? 1 : 0;
    return CPic18Core::QuietFinish();
  }
  // FinishInline for the calm loop, when a store to an interrupt input is
  // all the cycle's end has to do; false where that end runs the usual way
  // (with the update done when it found a request).
  // (RunWholeInstructions' settle). The update is a function of the
  // inputs' values alone: the usual end's update after it changes nothing.
  SIM_ALWAYS_INLINE int SettleInterruptInputs() {
    if (!OnlyFamilyWork(kInterruptInputs) || !interrupts_.updates_on_stores()) return kNotSettled;
    interrupts_.Update(0);  // clears the byte
    if (interrupts_.any_request()) {
      work_.family[kRequest] = 1;
      return kNotSettled;
    }
    // No FSR was used (its byte is clear) and no request is left.
    return AnyCycleWork() ? kNotSettled : kSettled;
  }
  void EnterInterrupt();
  void ShadowSave();
  void ShadowRestore();
  void ApplyDeferredFsrUpdates() {
    // Only a post- or pre-modifying access disarms a set or leaves a pending
    // move; without one since the last cycle every set is armed already.
    if (work_.family[kFsrUsed]) ApplyPendingFsrMoves();
  }
  void ApplyPendingFsrMoves();
  void SetUpFsr(FsrSet& set, uint32_t l, uint32_t h, uint32_t indf, uint32_t postinc,
                uint32_t postdec, uint32_t preinc, uint32_t plusw);
  void UnbindFsr(FsrSet& set);
  uint8_t ReadProgramByte(uint32_t address) const;
  template <class S>
  inline SIM_ALWAYS_INLINE uint32_t TablePointerOn(S& cs) const;
  template <class S>
  inline SIM_ALWAYS_INLINE void SetTablePointerOn(uint32_t value, S& cs);
  void StoreFlags(uint8_t mask, uint8_t flags) {
    if (!status_) return;
    status_->Store(static_cast<uint8_t>((status_->value() & mask) | (flags & 0x1F)));
  }

  // The PC is 21 bits wide on every PIC18 device.
  static constexpr uint32_t pc_mask_ = 0xFFFFF;
  // The program memory's slots: as far as the PC reaches.
  static constexpr uint32_t kFetchSlots = pc_mask_ / 2 + 1;
  static_assert(kFetchSlots >= kProgramWords, "the reach holds the words");
  CRegister* pclath_ = nullptr;
  CRegister* pclatu_ = nullptr;
  int32_t stall_ = 0;
  CRegister* w_ = nullptr;
  CRegister* status_ = nullptr;
  CRegister* bsr_ = nullptr;
  // TABLAT and TBLPTRL, TBLPTRH, TBLPTRU.
  CRegister* tablat_ = nullptr;
  CRegister* tblptr_[3] = {};
  bool table_registers_ = false;  // TABLAT and all three are there
  FsrSet fsr_[3];
  // The register of each access-bank address: the general-purpose ones up
  // to the boundary, the special-function registers of 0xF00 + f above it.
  // Worked out by SetUpCore, once the map and the boundary are final.
  CRegister* access_bank_[256] = {};
  uint32_t shadow_w_ = 0, shadow_status_ = 0, shadow_bsr_ = 0;
  uint8_t sleeping_ = 0;
  CPic18InterruptController interrupts_;
};

}  // namespace sim
}  // namespace tarvix
