#include "pic18/pic18_core.h"

#include "pic18/pic18_peripherals.h"

namespace tarvix {
namespace sim {

namespace {

const uint8_t kC = 0x01, kDC = 0x02, kZ = 0x04, kOV = 0x08, kN = 0x10;
const uint8_t kAllFlags = 0xE0;  // mask keeping bits 5-7: all five flags replaced
const uint8_t kZN = 0xEB;
const uint8_t kCZN = 0xEA;

// Flags of an addition x + y + carry_in, with r the untruncated result.
SIM_ALWAYS_INLINE inline uint8_t AdditionFlags(uint32_t x, uint32_t y, uint32_t carry_in, uint32_t r) {
  uint8_t f = 0;
  if ((r & 0xFF) == 0) f |= kZ;
  if (r & 0x80) f |= kN;
  if (r > 0xFF) f |= kC;
  if ((x & 0xF) + (y & 0xF) + carry_in > 0xF) f |= kDC;
  if (((x ^ r) & (y ^ r)) & 0x80) f |= kOV;
  return f;
}

uint8_t ZeroNegative(uint32_t r) {
  uint8_t f = 0;
  if ((r & 0xFF) == 0) f |= kZ;
  if (r & 0x80) f |= kN;
  return f;
}

// The flags INCF and DECF leave, by the operand's low byte: a loop counter
// is the commonest operand there is. An operand of an empty slot (0xFFFF)
// gives the flags of 0xFF, as its arithmetic does.
struct IncDecFlagTables {
  uint8_t inc[256];
  uint8_t dec[256];
};
constexpr IncDecFlagTables MakeIncDecFlagTables() {
  IncDecFlagTables t{};
  for (uint32_t f = 0; f < 256; ++f) {
    const uint32_t up = f + 1, down = f + 0xFF;
    t.inc[f] = static_cast<uint8_t>(((up & 0xFF) == 0 ? kZ : 0) | ((up & 0x80) ? kN : 0) | (up > 0xFF ? kC : 0) |
                                    ((f & 0xF) == 0xF ? kDC : 0) | (f == 0x7F ? kOV : 0));
    t.dec[f] = static_cast<uint8_t>(((down & 0xFF) == 0 ? kZ : 0) | ((down & 0x80) ? kN : 0) |
                                    (down > 0xFF ? kC : 0) | ((f & 0xF) != 0 ? kDC : 0) | (f == 0x80 ? kOV : 0));
  }
  return t;
}
constexpr IncDecFlagTables kIncDecFlags = MakeIncDecFlagTables();

// ---- FSR hooks ----------------------------------------------------------------

// An indirect register reached through an FSR, of this set or another,
// reads 0 and ignores writes, so it never moves the other set's FSR.
CRegister* Target(FsrSet* s, int32_t address) {
  CRegister* r = s->core->map().at(static_cast<uint32_t>(address) & 0xFFF);
  if (!r || s->core->IsIndirectRegister(r)) return nullptr;
  return r;
}

uint8_t ReadTarget(CRegister* r, uint8_t flag) {
  if (!r) return 0;
  return flag ? r->Read() : r->Peek();
}

void WriteTarget(CRegister* r, uint8_t v) {
  if (r) r->Write(v);
}

void FsrHighWrite(void* ctx, int, uint8_t* v) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  s->fsrh->Store(*v & 0x0F);
  s->core->SetFsrFromHalves(*s);
}

void FsrLowWrite(void* ctx, int, uint8_t* v) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  s->fsrl->Store(*v);
  s->core->SetFsrFromHalves(*s);
}

uint8_t IndfRead(void* ctx, int, uint8_t* flag) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  return ReadTarget(Target(s, s->fsr), *flag);
}

void IndfWrite(void* ctx, int, uint8_t* v) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  WriteTarget(Target(s, s->fsr), *v);
}

uint8_t PostIncRead(void* ctx, int, uint8_t* flag) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  uint8_t v = ReadTarget(Target(s, s->fsr), *flag);
  if (*flag && s->armed) {
    s->armed = false;
    s->core->NoteFsrUse();
    s->pending = 1;
  }
  return v;
}

void PostIncWrite(void* ctx, int, uint8_t* v) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  WriteTarget(Target(s, s->fsr), *v);
  if (s->armed) {
    s->armed = false;
    s->core->NoteFsrUse();
    s->core->MoveFsr(*s, 1);
  }
}

uint8_t PostDecRead(void* ctx, int, uint8_t* flag) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  uint8_t v = ReadTarget(Target(s, s->fsr), *flag);
  if (*flag && s->armed) {
    s->armed = false;
    s->core->NoteFsrUse();
    s->pending = -1;
  }
  return v;
}

void PostDecWrite(void* ctx, int, uint8_t* v) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  WriteTarget(Target(s, s->fsr), *v);
  if (s->armed) {
    s->armed = false;
    s->core->NoteFsrUse();
    s->pending = -1;
  }
}

uint8_t PreIncRead(void* ctx, int, uint8_t* flag) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  if (*flag && s->armed) {
    s->armed = false;
    s->core->NoteFsrUse();
    s->core->MoveFsr(*s, 1);
  }
  return ReadTarget(Target(s, s->fsr), *flag);
}

void PreIncWrite(void* ctx, int, uint8_t* v) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  if (s->armed) {
    s->armed = false;
    s->core->NoteFsrUse();
    s->core->MoveFsr(*s, 1);
  }
  WriteTarget(Target(s, s->fsr), *v);
}

int32_t PlusWAddress(FsrSet* s) {
  CRegister* w = s->core->wreg();
  int8_t offset = static_cast<int8_t>(w ? w->Peek() : 0);
  return (s->fsr + offset) & 0xFFF;
}

uint8_t PlusWRead(void* ctx, int, uint8_t* flag) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  return ReadTarget(Target(s, PlusWAddress(s)), *flag);
}

void PlusWWrite(void* ctx, int, uint8_t* v) {
  FsrSet* s = static_cast<FsrSet*>(ctx);
  WriteTarget(Target(s, PlusWAddress(s)), *v);
}

// ---- decoding ---------------------------------------------------------------------

// The operations the execution dispatches on, one per instruction (form).
// The byte-oriented ones follow opcode bits 15-10 from IORWF (0x04) to
// SUBWF (0x17), the CPFSLT group bits 11-9, the bit operations bits 15-12,
// the literal group bits 10-8 and the conditional branches bits 10-8.
enum Op : uint8_t {
  kInvalid, kNop, kMark, kSleep, kPush, kPop, kDaw, kTblrd, kTblwt, kRetfie, kReturn, kReset,
  kMovlb, kMulwf, kDecf,
  kSublw, kIorlw, kXorlw, kAndlw, kRetlw, kMullw, kMovlw, kAddlw,
  kIorwf, kAndwf, kXorwf, kComf, kAddwfc, kAddwf, kIncf, kDecfsz, kRrcf, kRlcf, kSwapf, kIncfsz,
  kRrncf, kRlncf, kInfsnz, kDcfsnz, kMovf, kSubfwb, kSubwfb, kSubwf,
  kCpfslt, kCpfseq, kCpfsgt, kTstfsz, kSetf, kClrf, kNegf, kMovwf,
  kBtg, kBsf, kBcf, kBtfss, kBtfsc,
  kBra, kRcall, kBz, kBnz, kBc, kBnc, kBov, kBnov, kBn, kBnn,
  // The two-word instructions last, so that one comparison finds them.
  kMovff, kCall, kGoto, kLfsr, kOpCount
};
static_assert(kMovff == CPic18Core::kFirstTwoWordOp && kOpCount == CPic18Core::kFirstTwoWordOp + 4,
              "the two-word operations are the last four");

uint8_t DecodeWord(uint16_t word) {
  const unsigned top4 = word >> 12;
  switch (top4) {
    case 0x0:
      if ((word & 0xFF00) == 0x0000) {
        switch (word) {
          case 0x0000: case 0x0004: return kNop;  // NOP, CLRWDT
          case CPic18Core::kBreakpointMark: return kMark;  // executes as a NOP
          case 0x0003: return kSleep;
          case 0x0005: return kPush;
          case 0x0006: return kPop;
          case 0x0007: return kDaw;
          case 0x0008: case 0x0009: case 0x000A: case 0x000B: return kTblrd;
          case 0x000C: case 0x000D: case 0x000E: case 0x000F: return kTblwt;
          case 0x0010: case 0x0011: return kRetfie;
          case 0x0012: case 0x0013: return kReturn;
          case 0x00FF: return kReset;
          default: return kInvalid;
        }
      }
      if ((word & 0xFF00) == 0x0100) return (word & 0x00F0) == 0 ? kMovlb : kInvalid;
      if ((word & 0xFE00) == 0x0200) return kMulwf;
      if ((word & 0xF800) == 0x0800) return static_cast<uint8_t>(kSublw + ((word >> 8) & 7));
      if ((word & 0xFC00) == 0x0400) return kDecf;
      return kInvalid;
    case 0x1: case 0x2: case 0x3: case 0x4: case 0x5:
      return static_cast<uint8_t>(kIorwf + ((word >> 10) - 0x04));
    case 0x6:
      return static_cast<uint8_t>(kCpfslt + ((word >> 9) & 7));
    case 0x7: case 0x8: case 0x9: case 0xA: case 0xB:
      return static_cast<uint8_t>(kBtg + (top4 - 0x7));
    case 0xC:
      return kMovff;
    case 0xD:
      return (word & 0x0800) ? kRcall : kBra;
    case 0xE:
      if ((word & 0xF800) == 0xE000) return static_cast<uint8_t>(kBz + ((word >> 8) & 7));
      if ((word & 0xFE00) == 0xEC00) return kCall;
      if ((word & 0xFF00) == 0xEF00) return kGoto;
      if ((word & 0xFFC0) == 0xEE00) return kLfsr;
      return kInvalid;  // E8xx-EBxx, EE40-EEFF: extended set, not executed
    default:
      return kNop;  // also the second word of a two-word instruction
  }
}

// A computed jump: a write to PCL loads the whole PC from the latches.
struct PclContext {
  CPic18Core* core;
};

}  // namespace

static void PclWrite(void* ctx, int, uint8_t* v);
static uint8_t PclRead(void* ctx, int, uint8_t* flag);

// The program memory reaches as far as the PC: the fetch indexes it
// without a test (words at or past kProgramLimit hold 0xFFFF).
CPic18Core::CPic18Core() : CTargetCore(kProgramWords, kRegisterSlots, kFetchSlots, &DecodeWord) {
  interrupts_.set_inputs_changed_flag(&work_.family[kInterruptInputs]);
}

CPic18Core::~CPic18Core() {
  for (FsrSet& s : fsr_) UnbindFsr(s);
  if (pcl_) {
    pcl_->SetWriteHook({});
    pcl_->SetReadHook({});
  }
  interrupts_.Clear();
}

// ---- program memory -------------------------------------------------------------

uint16_t CPic18Core::GetProgMem(uint32_t address) const {
  if (address >= kProgramLimit) return 0;
  return program_.word(address / 2);
}

void CPic18Core::SetProgMem(uint32_t address, uint16_t word) {
  if (address >= kProgramLimit) return;
  program_.set_word(address / 2, word);
}

uint32_t CPic18Core::GetProgMemAccessCount(uint32_t address) const {
  return program_.count((address % 0x10000) / 2);
}

void CPic18Core::MarkProgramRange(uint32_t first, uint32_t last) {
  for (uint64_t a = first; a <= last && a < kProgramLimit; a += 2)
    program_.MarkValid(static_cast<uint32_t>(a / 2));
}

// TBLRD's read, its only use: inline there. A word the device lacks reads
// 0xFFFF, so either of its bytes reads 0xFF.
SIM_ALWAYS_INLINE inline uint8_t CPic18Core::ReadProgramByte(uint32_t address) const {
  if (address >= kProgramLimit) return 0;
  uint16_t w = program_.WordInside(address / 2);  // below the limit the index is inside
  return static_cast<uint8_t>((address & 1) ? (w >> 8) : (w & 0xFF));
}

// ---- set-up and resets ----------------------------------------------------------

void CPic18Core::SetUpCore() {
  w_ = map_.at(0xFE8);
  pc_ = 0;
  pcl_ = map_.at(0xFF9);
  pclath_ = map_.at(0xFFA);
  pclatu_ = map_.at(0xFFB);
  for (CRegister* r : {pcl_, pclath_, pclatu_})
    if (r) r->Write(0);
  if (pcl_) {
    pcl_->SetWriteHook({this, &PclWrite, 0});
    pcl_->SetReadHook({this, &PclRead, 0});
  }
  status_ = map_.at(0xFD8);
  bsr_ = map_.at(0xFE0);
  tablat_ = map_.at(0xFF5);
  for (int i = 0; i < 3; ++i) tblptr_[i] = map_.at(0xFF6 + i);
  table_registers_ = tablat_ && tblptr_[0] && tblptr_[1] && tblptr_[2];
  SetUpFsr(fsr_[0], 0xFE9, 0xFEA, 0xFEF, 0xFEE, 0xFED, 0xFEC, 0xFEB);
  SetUpFsr(fsr_[1], 0xFE1, 0xFE2, 0xFE7, 0xFE6, 0xFE5, 0xFE4, 0xFE3);
  SetUpFsr(fsr_[2], 0xFD9, 0xFDA, 0xFDF, 0xFDE, 0xFDD, 0xFDC, 0xFDB);
  peripherals_.emplace_back(new pic18::CTMR0());
  AddSupplyPins();
  interrupts_.Bind(map_);
  BindPeripherals();
  for (uint32_t f = 0; f < 256; ++f) access_bank_[f] = map_.at(f <= access_bank_boundary_ ? f : 0xF00 + f);
  device_loaded_ = true;
}

std::unique_ptr<CPicPeripheral> CPic18Core::CreatePort(const std::string& letter) {
  if (letter == "A") return std::unique_ptr<CPicPeripheral>(new CPORTA(true));
  if (letter == "B") return std::unique_ptr<CPicPeripheral>(new pic18::CPORTB());
  return std::unique_ptr<CPicPeripheral>(new CIoPort(letter, true));
}

static void PclWrite(void* ctx, int, uint8_t* v) { static_cast<CPic18Core*>(ctx)->PclWritten(*v); }

// The computed jump: the latches' bytes (read without side effects) above
// the byte written.
void CPic18Core::PclWritten(uint8_t v) {
  pcl_->Store(v);
  uint32_t latu = pclatu_ ? pclatu_->Peek() : 0xFF;
  uint32_t lath = pclath_ ? pclath_->Peek() : 0xFF;
  SetProgramCounter((latu << 16) | (lath << 8) | v);
}

// A program's read of PCL loads the latches with the PC's upper bytes, so a
// computed jump that follows (the RETLW table idiom) stays in the same page.
static uint8_t PclRead(void* ctx, int, uint8_t* flag) {
  CPic18Core* core = static_cast<CPic18Core*>(ctx);
  if (*flag) core->LoadPcLatches();
  return static_cast<uint8_t>(core->pc());
}

void CPic18Core::LoadPcLatches() {
  if (pclath_) pclath_->Store(static_cast<uint8_t>(pc_ >> 8));
  if (pclatu_) pclatu_->Store(static_cast<uint8_t>((pc_ >> 16) & 0x1F));
}

bool CPic18Core::IsIndirectRegister(const CRegister* r) const {
  for (const FsrSet& s : fsr_)
    if (s.valid && s.OwnsIndirect(r)) return true;
  return false;
}

void CPic18Core::SetUpFsr(FsrSet& s, uint32_t l, uint32_t h, uint32_t indf, uint32_t postinc,
                          uint32_t postdec, uint32_t preinc, uint32_t plusw) {
  s.core = this;
  s.fsrl = map_.at(l);
  s.fsrh = map_.at(h);
  s.indf = map_.at(indf);
  s.postinc = map_.at(postinc);
  s.postdec = map_.at(postdec);
  s.preinc = map_.at(preinc);
  s.plusw = map_.at(plusw);
  s.valid = s.fsrl && s.fsrh && s.indf && s.postinc && s.postdec && s.preinc && s.plusw;
  s.fsr = 0;
  s.pending = 0;
  s.armed = true;
  if (!s.valid) return;
  s.fsrh->SetWriteHook({&s, &FsrHighWrite, 0});
  s.fsrl->SetWriteHook({&s, &FsrLowWrite, 0});
  s.indf->SetWriteHook({&s, &IndfWrite, 0});
  s.indf->SetReadHook({&s, &IndfRead, 0});
  s.postinc->SetWriteHook({&s, &PostIncWrite, 0});
  s.postinc->SetReadHook({&s, &PostIncRead, 0});
  s.postdec->SetWriteHook({&s, &PostDecWrite, 0});
  s.postdec->SetReadHook({&s, &PostDecRead, 0});
  s.preinc->SetWriteHook({&s, &PreIncWrite, 0});
  s.preinc->SetReadHook({&s, &PreIncRead, 0});
  s.plusw->SetWriteHook({&s, &PlusWWrite, 0});
  s.plusw->SetReadHook({&s, &PlusWRead, 0});
}

void CPic18Core::UnbindFsr(FsrSet& s) {
  if (!s.valid) return;
  for (CRegister* r : {s.fsrh, s.fsrl, s.indf, s.postinc, s.postdec, s.preinc, s.plusw}) {
    r->SetWriteHook({});
    r->SetReadHook({});
  }
  s.valid = false;
}

void CPic18Core::SetFsrFromHalves(FsrSet& s) {
  s.fsr = ((s.fsrh->value() & 0x0F) << 8) | s.fsrl->value();
  if (s.core->map().at(static_cast<uint32_t>(s.fsr)) == s.indf) s.indf->Store(0);
}

void CPic18Core::MoveFsr(FsrSet& s, int32_t delta) {
  s.fsr = (s.fsr + delta) & 0xFFF;
  s.fsrh->Store(static_cast<uint8_t>(s.fsr >> 8));
  s.fsrl->Store(static_cast<uint8_t>(s.fsr & 0xFF));
}

void CPic18Core::ApplyPendingFsrMoves() {
  work_.family[kFsrUsed] = 0;
  for (FsrSet& s : fsr_) {
    if (!s.valid) continue;
    s.armed = true;
    if (s.pending != 0) {
      MoveFsr(s, s.pending);
      s.pending = 0;
    }
  }
}

// The steps both resets share: registers, access counts, program counter,
// pipeline and return-stack pointer.
void CPic18Core::ClearCoreState() {
  if (w_) w_->Clear();
  map_.ClearAll();
  program_.ClearCounts();
  pc_ = 0;
  if (pcl_) pcl_->Store(0);
  prefetched_ = -1;
  stack_.set_sp(0);
  instr_ = 0;
  completion_ = 3;
}

void CPic18Core::RestartClock() {
  clock_ = 0;
  clock_at_cycle_end_ = 0;
  sleeping_ = 0;
}

void CPic18Core::ResetCore() {
  CatchUpPeripherals();  // before the clock restarts
  ClearCoreState();
  RestartClock();
  for (auto& p : peripherals_) p->Reset();
  interrupts_.Reset();
}

void CPic18Core::PowerOnResetCore() {
  CatchUpPeripherals();  // before the clock restarts
  ClearCoreState();
  for (FsrSet& s : fsr_) {
    if (!s.valid) continue;
    s.fsrh->Write(0);
    s.fsrl->Write(0);
    s.pending = 0;
    s.armed = true;
  }
  if (status_) status_->Write(0);
  RestartClock();
  for (auto& p : peripherals_) p->PowerOnReset();
  interrupts_.Reset();
}

// ---- fetch and program counter ------------------------------------------------

int32_t CPic18Core::FetchWord() { return FetchInline().word; }

int64_t CPic18Core::CallReturnAddress() const {
  if (prefetched_ < 0) return -1;
  if ((prefetched_ & 0xF800) == 0xD800) return (pc_ + 2) & pc_mask_;
  if ((prefetched_ & 0xFE00) == 0xEC00) return (pc_ + 4) & pc_mask_;
  return -1;
}

// ---- clock phases -------------------------------------------------------------

int CPic18Core::RunInstructionCycle() {
  bool calm = false;
  return RunCycleWith([this] { return FetchInline(); },
                      [this](const FetchedWord& f) { ExecuteInline(f.word, f.op); },
                      [this](uint8_t clocks) { return FinishInline(clocks); }, [this] { return CPic18Core::QuietFinish(); }, calm);
}


int CPic18Core::FinishInstructionCycle(uint8_t clocks) { return FinishInline(clocks); }

void CPic18Core::EnterInterrupt() {
  bool high = interrupts_.high_request();
  // The new PC empties the pipeline, so the handler's first instruction
  // executes two cycles later, as on the device; a further stall cycle
  // would make it three.
  if (high)
    interrupts_.AcknowledgeHigh();
  else
    interrupts_.AcknowledgeLow();
  ShadowSave();
  stack_.Push(static_cast<int32_t>(pc_));
  SetProgramCounter(high ? 0x0008 : 0x0018);
  // The acknowledgement's store asks for an update, which is taken at once
  // rather than at the end of the next cycle: that cycle is the flushed one
  // after the new PC, which executes nothing, and any input its ticks
  // change asks for another update. A request left (a high one over a low
  // handler) is entered at that end as before; mostly none is, and the
  // cycle ends calm.
  interrupts_.Update(0);
}

// ---- execution ------------------------------------------------------------------


void CPic18Core::ShadowSave() {
  shadow_status_ = status_ ? status_->Peek() : 0;
  shadow_w_ = w_ ? w_->Peek() : 0;
  shadow_bsr_ = bsr_ ? bsr_->Peek() : 0;
}

void CPic18Core::ShadowRestore() {
  if (w_) w_->Write(static_cast<uint8_t>(shadow_w_));
  if (bsr_) bsr_->Write(static_cast<uint8_t>(shadow_bsr_));
  if (status_)
    status_->Store(static_cast<uint8_t>((status_->value() & 0xE0) | (shadow_status_ & 0x1F)));
}


template <class S>
inline uint32_t CPic18Core::TablePointerOn(S& cs) const {
  auto peek = [&cs](CRegister* r) SIM_ALWAYS_INLINE -> uint32_t {
    return r ? r->Peek(cs) : CRegisterMap::kNoValue;
  };
  return ((peek(tblptr_[2]) & 0x3F) << 16) | ((peek(tblptr_[1]) & 0xFF) << 8) | (peek(tblptr_[0]) & 0xFF);
}

template <class S>
inline void CPic18Core::SetTablePointerOn(uint32_t value, S& cs) {
  value &= 0x3FFFFF;
  // A plain register that keeps its byte needs no write (mostly the upper
  // two, which a step of the pointer seldom changes).
  for (int i = 0; i < 3; ++i) {
    CRegister* r = tblptr_[i];
    const uint8_t v = static_cast<uint8_t>(value >> (8 * i));
    if (r && (r->value() != v || !r->writes_plainly())) r->Write(v, cs);
  }
}

// The clock-phase path keeps the word only: it decodes it again.
void CPic18Core::ExecuteInstruction(int32_t word) { ExecuteInline(word, program_.Decode(static_cast<uint16_t>(word))); }

inline void CPic18Core::ExecuteInline(int32_t word, uint32_t op) {
  MemberState members = Members();
  ExecuteOn(word, op, members);
}


template <class S>
inline void CPic18Core::ExecuteOn(int32_t word_in, uint32_t op, S& cs) {
  if (word_in < 0) return;
  const uint16_t word = static_cast<uint16_t>(word_in);
  cs.completion = 0;
  // STATUS as the instruction found it, read by the instructions that use
  // it only: nothing an instruction does before that read changes STATUS.
  auto status = [&]() SIM_ALWAYS_INLINE -> uint8_t {
    if constexpr (S::kPlainCore) return status_->value();
    return status_ ? status_->Peek(cs) : 0;
  };
  auto carry = [&]() SIM_ALWAYS_INLINE -> uint32_t { return status() & kC; };
  uint8_t mask = 0xFF;
  uint8_t flags = 0;
  auto readw = [&]() SIM_ALWAYS_INLINE -> uint32_t {
    if constexpr (S::kPlainCore) return w_->value();
    return w_ ? w_->Read(cs) : 0;
  };
  auto writew = [&](uint32_t v) SIM_ALWAYS_INLINE {
    if constexpr (S::kPlainCore) {
      w_->WritePlain(static_cast<uint8_t>(v));
    } else if (w_) {
      w_->Write(static_cast<uint8_t>(v), cs);
    }
  };
  auto branch_to = [&](uint32_t target) SIM_ALWAYS_INLINE { SetProgramCounterOn(target, cs); };
  auto branch_if = [&](bool taken) SIM_ALWAYS_INLINE {
    if (taken) branch_to(static_cast<uint32_t>(static_cast<int32_t>(cs.pc) + 2 * static_cast<int8_t>(word & 0xFF)));
  };
  auto bit = [word]() SIM_ALWAYS_INLINE { return static_cast<uint8_t>(1u << ((word >> 9) & 7)); };
  const uint32_t k = word & 0xFF;
  // The byte-oriented instructions: the register, its value as read, the
  // result for the destination the d bit chooses and whether to skip.
  CRegister* reg = nullptr;
  uint32_t f = 0;
  uint32_t r = 0;
  auto file = [&]() SIM_ALWAYS_INLINE {
    reg = FileRegisterOn(word, cs);
    f = ReadFileOn(reg, cs);
  };
  // The result to the destination the d bit chooses.
  auto store = [&]() SIM_ALWAYS_INLINE {
    if (word & 0x0200) {
      if (reg) WriteFileOn(reg, static_cast<uint8_t>(r), cs);
    } else {
      writew(r);
    }
  };
  auto store_and_skip = [&](bool skip) SIM_ALWAYS_INLINE {
    store();
    if (skip) cs.completion = SkipNextInstructionOn(cs);
  };

  switch (op) {
    case kNop:
    case kMark:
      break;
    case kSleep:
      sleeping_ = 1;
      break;
    case kPush:
      stack_.Push(static_cast<int32_t>(cs.pc));
      break;
    case kPop:
      stack_.Pop();
      break;
    case kDaw: {
      const uint8_t st = status();
      uint32_t w = w_ ? w_->Peek(cs) : 0;
      uint32_t g = w;
      if ((w & 0xF) > 9 || (st & kDC)) g += 6;
      if ((g & 0xF0) > 0x90 || (st & kC)) g += 0x60;
      writew(g);
      // A carry that came in stays set, so multi-byte BCD sums keep it.
      mask = static_cast<uint8_t>(~kC);
      flags = (g > 0xFF || (st & kC)) ? kC : 0;
      break;
    }
    case kTblrd: {
      // Mostly TABLAT and the table pointer's registers are plain: their
      // stored bytes are read and written at once (in any order, since
      // nobody can tell).
      CRegister* const low = tblptr_[0];
      CRegister* const high = tblptr_[1];
      CRegister* const upper = tblptr_[2];
      if (table_registers_ && (S::kPlainCore || CRegister::AllPlain(low, high, upper, tablat_))) {
        uint32_t at = ((upper->value() & 0x3Fu) << 16) | (static_cast<uint32_t>(high->value()) << 8) | low->value();
        if (word == 0x000B) at = (at + 1) & 0x3FFFFF;
        tablat_->WritePlain(ReadProgramByte(at & 0x1FFFFF));
        if (word == 0x0008) break;
        if (word == 0x0009) at = (at + 1) & 0x3FFFFF;
        if (word == 0x000A) at = (at - 1) & 0x3FFFFF;
        low->WritePlain(static_cast<uint8_t>(at));
        high->WritePlain(static_cast<uint8_t>(at >> 8));
        upper->WritePlain(static_cast<uint8_t>(at >> 16));
        break;
      }
      // Otherwise each access hands the held state over around its own
      // hook only.
      uint32_t ptr = TablePointerOn(cs);
      if (word == 0x000B) SetTablePointerOn(ptr = (ptr + 1) & 0x3FFFFF, cs);
      if (tablat_) tablat_->Write(ReadProgramByte(ptr & 0x1FFFFF), cs);
      if (word == 0x0009) SetTablePointerOn(ptr + 1, cs);
      if (word == 0x000A) SetTablePointerOn(ptr - 1, cs);
      break;
    }
    case kTblwt: {
      // The holding registers are not modelled; the pointer moves as the
      // form says.
      uint32_t ptr = TablePointerOn(cs);
      if (word == 0x000D) SetTablePointerOn(ptr + 1, cs);
      if (word == 0x000E) SetTablePointerOn(ptr - 1, cs);
      if (word == 0x000F) SetTablePointerOn(ptr + 1, cs);
      break;
    }
    case kRetfie:
      branch_to(static_cast<uint32_t>(stack_.Pop()));
      cs.Out();
      interrupts_.ReturnFromInterrupt();
      if (word & 1) ShadowRestore();
      cs.In();
      cs.completion = 2;
      break;
    case kReturn:
      branch_to(static_cast<uint32_t>(stack_.Pop()));
      if (word & 1) {
        cs.Out();
        ShadowRestore();
        cs.In();
      }
      cs.completion = 2;
      break;
    case kReset:
      cs.OutAll();
      ResetCore();
      cs.InAll();
      cs.completion = 0;
      break;
    case kMovlb:
      if (bsr_) bsr_->Write(word & 0x0F, cs);
      break;
    case kMulwf: {
      uint32_t p = (ReadFileOn(FileRegisterOn(word, cs), cs) & 0xFF) * readw();
      map_.Write(0xFF3, static_cast<uint8_t>(p), cs);
      map_.Write(0xFF4, static_cast<uint8_t>(p >> 8), cs);
      break;
    }
    case kSublw: {
      uint32_t w = readw();
      uint32_t nw = (~w) & 0xFF;
      uint32_t s = k + nw + 1;
      writew(s);
      mask = kAllFlags;
      flags = AdditionFlags(k, nw, 1, s);
      flags = static_cast<uint8_t>((flags & ~kDC) | (((k & 0xF) >= (w & 0xF)) ? kDC : 0));
      break;
    }
    case kIorlw: { uint32_t s = k | readw(); writew(s); mask = kZN; flags = ZeroNegative(s); break; }
    case kXorlw: { uint32_t s = k ^ readw(); writew(s); mask = kZN; flags = ZeroNegative(s); break; }
    case kAndlw: { uint32_t s = k & readw(); writew(s); mask = kZN; flags = ZeroNegative(s); break; }
    case kRetlw:
      writew(k);
      branch_to(static_cast<uint32_t>(stack_.Pop()));
      cs.completion = 2;
      break;
    case kMullw: {
      uint32_t p = k * readw();
      map_.Write(0xFF3, static_cast<uint8_t>(p), cs);
      map_.Write(0xFF4, static_cast<uint8_t>(p >> 8), cs);
      break;
    }
    case kMovlw:
      writew(k);
      break;
    case kAddlw: {
      uint32_t w = readw();
      uint32_t s = k + w;
      writew(s);
      mask = kAllFlags;
      flags = AdditionFlags(k, w, 0, s);
      break;
    }
    case kDecf:
      file();
      r = f + 0xFF;
      mask = kAllFlags;
      flags = kIncDecFlags.dec[f & 0xFF];
      store(); break;
    case kIorwf: file(); r = f | readw(); mask = kZN; flags = ZeroNegative(r); store(); break;
    case kAndwf: file(); r = f & readw(); mask = kZN; flags = ZeroNegative(r); store(); break;
    case kXorwf: file(); r = f ^ readw(); mask = kZN; flags = ZeroNegative(r); store(); break;
    case kComf: file(); r = (~f) & 0xFF; mask = kZN; flags = ZeroNegative(r); store(); break;
    case kAddwfc: {
      file();
      uint32_t w = readw();
      r = f + w + carry();
      mask = kAllFlags;
      flags = AdditionFlags(f, w, carry(), r);
      store(); break;
    }
    case kAddwf: {
      file();
      uint32_t w = readw();
      r = f + w;
      mask = kAllFlags;
      flags = AdditionFlags(f, w, 0, r);
      store(); break;
    }
    case kIncf:
      file();
      r = f + 1;
      mask = kAllFlags;
      flags = kIncDecFlags.inc[f & 0xFF];
      store(); break;
    case kDecfsz: file(); r = f - 1; store_and_skip((r & 0xFF) == 0); break;
    case kRrcf:
      file();
      r = (carry() << 7) | ((f & 0xFF) >> 1);
      mask = kCZN;
      flags = ZeroNegative(r) | ((f & 1) ? kC : 0);
      store(); break;
    case kRlcf:
      file();
      r = ((f << 1) | carry()) & 0xFF;
      mask = kCZN;
      flags = ZeroNegative(r) | ((f & 0x80) ? kC : 0);
      store(); break;
    case kSwapf: file(); r = ((f << 4) | ((f & 0xFF) >> 4)) & 0xFF; store(); break;
    case kIncfsz: file(); r = f + 1; store_and_skip((r & 0xFF) == 0); break;
    case kRrncf:
      file();
      r = (((f & 0xFF) >> 1) | (f << 7)) & 0xFF;
      mask = kZN;
      flags = ZeroNegative(r);
      store(); break;
    case kRlncf:
      file();
      r = ((f << 1) | ((f & 0xFF) >> 7)) & 0xFF;
      mask = kZN;
      flags = ZeroNegative(r);
      store(); break;
    case kInfsnz: file(); r = f + 1; store_and_skip((r & 0xFF) != 0); break;
    case kDcfsnz: file(); r = f - 1; store_and_skip((r & 0xFF) != 0); break;
    case kMovf: file(); r = f; mask = kZN; flags = ZeroNegative(r); store(); break;
    case kSubfwb: {
      file();
      uint32_t w = readw();
      uint32_t nf = (~f) & 0xFF;
      r = w + nf + carry();
      mask = kAllFlags;
      flags = AdditionFlags(w, nf, carry(), r);
      store(); break;
    }
    case kSubwfb: {
      file();
      uint32_t nw = (~readw()) & 0xFF;
      r = f + nw + carry();
      mask = kAllFlags;
      flags = AdditionFlags(f, nw, carry(), r);
      store(); break;
    }
    case kSubwf: {
      file();
      uint32_t nw = (~readw()) & 0xFF;
      r = f + nw + 1;
      mask = kAllFlags;
      flags = AdditionFlags(f, nw, 1, r);
      store(); break;
    }
    case kCpfslt: file(); if (f < readw()) cs.completion = SkipNextInstructionOn(cs); break;
    case kCpfseq: file(); if (f == readw()) cs.completion = SkipNextInstructionOn(cs); break;
    case kCpfsgt: file(); if (f > readw()) cs.completion = SkipNextInstructionOn(cs); break;
    case kTstfsz: file(); if ((f & 0xFFFF) == 0) cs.completion = SkipNextInstructionOn(cs); break;
    case kSetf:
      if (CRegister* target = FileRegisterOn(word, cs)) target->Write(0xFF, cs);
      break;
    case kClrf:
      if (CRegister* target = FileRegisterOn(word, cs)) target->Write(0, cs);
      mask = static_cast<uint8_t>(~kZ);
      flags = kZ;
      break;
    case kNegf: {
      file();
      uint32_t s = ((~f) + 1) & 0xFF;
      if (reg) reg->Write(static_cast<uint8_t>(s), cs);
      mask = kAllFlags;
      flags = ZeroNegative(s) | ((f & 0xFF) == 0 ? kC : 0) | ((f & 0xF) == 0 ? kDC : 0) | ((f & 0xFF) == 0x80 ? kOV : 0);
      break;
    }
    case kMovwf:
      if (CRegister* target = FileRegisterOn(word, cs)) WriteFileOn(target, static_cast<uint8_t>(readw()), cs);
      break;
    case kBtg: file(); if (reg) reg->Write(static_cast<uint8_t>(f ^ bit()), cs); break;
    case kBsf: file(); if (reg) reg->Write(static_cast<uint8_t>(f | bit()), cs); break;
    case kBcf: file(); if (reg) reg->Write(static_cast<uint8_t>(f & ~bit()), cs); break;
    case kBtfsc: file(); if (!(f & bit())) cs.completion = SkipNextInstructionOn(cs); break;
    case kBtfss: file(); if (f & bit()) cs.completion = SkipNextInstructionOn(cs); break;
    case kMovff: {
      uint16_t value = map_.Read(word & 0xFFF, cs);
      uint32_t dest = cs.prefetched >= 0 ? (static_cast<uint32_t>(cs.prefetched) & 0xFFF) : 0xFFFFFFFF;
      if (map_.at(dest)) map_.Write(dest, static_cast<uint8_t>(value), cs);
      SkipNextInstructionOn(cs);  // the second word passes as a flushed cycle
      cs.completion = 0;
      break;
    }
    case kRcall:
      stack_.Push(static_cast<int32_t>(cs.pc));
      [[fallthrough]];
    case kBra: {
      int32_t n = word & 0x7FF;
      if (n & 0x400) n -= 0x800;
      branch_to(static_cast<uint32_t>(static_cast<int32_t>(cs.pc) + 2 * n));
      break;
    }
    case kBz: branch_if((status() & kZ) != 0); break;
    case kBnz: branch_if((status() & kZ) == 0); break;
    case kBc: branch_if((status() & kC) != 0); break;
    case kBnc: branch_if((status() & kC) == 0); break;
    case kBov: branch_if((status() & kOV) != 0); break;
    case kBnov: branch_if((status() & kOV) == 0); break;
    case kBn: branch_if((status() & kN) != 0); break;
    case kBnn: branch_if((status() & kN) == 0); break;
    case kCall: {
      const uint32_t second = cs.prefetched >= 0 ? static_cast<uint32_t>(cs.prefetched) : 0;
      if (word & 0x0100) {
        cs.Out();
        ShadowSave();
        cs.In();
      }
      stack_.Push(static_cast<int32_t>((cs.pc + 2) & pc_mask_));
      branch_to((((second & 0xFFF) << 8) | (word & 0xFF)) * 2);
      break;
    }
    case kGoto: {
      const uint32_t second = cs.prefetched >= 0 ? static_cast<uint32_t>(cs.prefetched) : 0;
      branch_to((((second & 0xFFF) << 8) | (word & 0xFF)) * 2);
      break;
    }
    case kLfsr: {
      const uint32_t second = cs.prefetched >= 0 ? static_cast<uint32_t>(cs.prefetched) : 0;
      unsigned n = (word >> 4) & 3;
      if (n < 3) {
        FsrSet& s = fsr_[n];
        if (s.fsrh) s.fsrh->Write(word & 0x0F, cs);
        if (s.fsrl) s.fsrl->Write(static_cast<uint8_t>(second & 0xFF), cs);
      }
      SkipNextInstructionOn(cs);
      cs.completion = 0;
      break;
    }
    case kInvalid:  // not an instruction of the standard set
      cs.completion = 1;
      break;
    default:  // the decoder yields the operations above only
      __builtin_unreachable();
  }
  if (mask != 0xFF) {
    if constexpr (S::kPlainCore)
      status_->WritePlain(static_cast<uint8_t>((status_->value() & mask) | (flags & 0x1F)));
    else
      StoreFlags(mask, flags);
  }
}

// ---- state archive -------------------------------------------------------------

void CPic18Core::archive(CArcStream& stream) {
  ArchiveClockAndRegisters(stream);
  stack_.archive(stream);
  stream.tag("PC:");
  stream.value(pc_);
  stream.value(prefetched_);
  stream.value(stall_);
  stream.value(instr_);
  stream.value(completion_);
  if (!stream.storing()) {
    SetPrefetched(prefetched_);
  }
  for (FsrSet& s : fsr_) {
    stream.tag("FSR:");
    stream.value(s.fsr);
    uint8_t armed = s.armed ? 1 : 0;
    stream.value(armed);
    s.armed = armed != 0;
    stream.value(s.pending);
  }
  work_.family[kFsrUsed] = 1;
  work_.family[kRequest] = 1;
  stream.tag("W reg:");
  uint8_t w = w_ ? w_->value() : 0;
  stream.value(w);
  if (w_ && !stream.storing()) *w_->value_ptr() = w;
  stream.tag("Shadow:");
  stream.value(shadow_w_);
  stream.value(shadow_status_);
  stream.value(shadow_bsr_);
  stream.tag("Sleeping:");
  stream.value(sleeping_);
  for (auto& p : peripherals_) p->archive(stream);
  interrupts_.archive(stream);
  for (size_t i = 0; i < pins_.size(); ++i) pins_[i]->archive(stream);
}

// The fetch, execution and end of cycle are inline in the loop: a call
// each per cycle would cost as much as the work of a simple instruction.
int CPic18Core::RunInstructions(int count, const RunLimits& limits) {
  auto advance = [](uint32_t pc) SIM_ALWAYS_INLINE { return (pc + 2) & pc_mask_; };
  // The PC mask keeps the word index inside the program memory's reach.
  auto fetch_at = [](CTargetCore* core, uint32_t pc) SIM_ALWAYS_INLINE {
    return static_cast<CPic18Core*>(core)->program_.FetchInsideOf<kFetchSlots>(pc / 2);
  };
  auto steady = []() SIM_ALWAYS_INLINE { return true; };
  auto fetch = [this]() SIM_ALWAYS_INLINE { return FetchInline(); };
  auto execute = [this](const FetchedWord& f) SIM_ALWAYS_INLINE { ExecuteInline(f.word, f.op); };
  auto execute_held = [](CTargetCore* core, const FetchedWord& f, auto& held) SIM_ALWAYS_INLINE {
    static_cast<CPic18Core*>(core)->ExecuteOn(f.word, f.op, held);
  };
  auto finish = [this](uint8_t clocks) SIM_ALWAYS_INLINE { return FinishInline(clocks); };
  auto quiet = [this]() SIM_ALWAYS_INLINE { return CPic18Core::QuietFinish(); };
  auto settle = [](CTargetCore* core) SIM_ALWAYS_INLINE {
    return static_cast<CPic18Core*>(core)->SettleInterruptInputs();
  };
  // W, STATUS and BSR, which nearly every instruction reads or writes, and
  // the registers of TBLRD.
  auto plain = [this]() SIM_ALWAYS_INLINE {
    return w_ && status_ && bsr_ && CRegister::AllPlain(w_, status_, bsr_) &&
           (!table_registers_ || CRegister::AllPlain(tablat_, tblptr_[0], tblptr_[1], tblptr_[2]));
  };
  return RunWholeInstructions<kBreakpointMark, kMark>(count, limits, advance, fetch_at, steady, fetch, execute, execute_held, finish, quiet,
                              settle, plain);
}

}  // namespace sim
}  // namespace tarvix
