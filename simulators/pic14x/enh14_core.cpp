#include "pic14x/enh14_core.h"

#include "peripherals/eeprom.h"
#include "pic14x/enh14_peripherals.h"

namespace tarvix {
namespace sim {

namespace {

const uint8_t kC = 0x01, kDC = 0x02, kZ = 0x04;
const uint8_t kMaskCDCZ = 0xF8, kMaskZ = 0xFB, kMaskC = 0xFE, kMaskCZ = 0xFA;

// Core register slots.
const uint32_t kIndf0 = 0x00, kIndf1 = 0x01, kPcl = 0x02, kStatus = 0x03, kFsr0l = 0x04, kFsr0h = 0x05,
               kFsr1l = 0x06, kFsr1h = 0x07, kBsr = 0x08, kWreg = 0x09, kPclath = 0x0A;
const uint32_t kShadows[8] = {0xFE4, 0xFE5, 0xFE6, 0xFE7, 0xFE8, 0xFE9, 0xFEA, 0xFEB};
const uint32_t kStkptr = 0xFED, kTosl = 0xFEE, kTosh = 0xFEF;

// Linear data memory: FSR addresses from 0x2000 reach the 80 general-purpose
// bytes of each bank one after the other.
const uint32_t kLinearBase = 0x2000;
const uint32_t kLinearBankBytes = 80;
const uint32_t kBanks = 32;

// TO and PD belong to the resets, sleep and the watchdog: a program's write to
// STATUS leaves them as they are.
const uint8_t kStatusReadOnly = 0x18;

// x + y + carry in, as the device adds with carry and subtracts with borrow
// (the subtrahend complemented): C and DC are the carries out of bits 7 and
// 3, both counting the carry in; Z from the 8-bit result.
uint8_t AddWithCarry(uint32_t x, uint32_t y, uint32_t carry_in, uint32_t* result) {
  uint32_t r = x + y + carry_in;
  *result = r & 0xFF;
  return static_cast<uint8_t>((r > 0xFF ? kC : 0) | ((x & 0xF) + (y & 0xF) + carry_in > 0xF ? kDC : 0) |
                              ((r & 0xFF) == 0 ? kZ : 0));
}

// ---- decoding ---------------------------------------------------------------------

// The operations the execution dispatches on, one per instruction (form).
// The byte-oriented ones from SUBWF follow opcode bits 11-8 (0x2 to 0xF).
enum Op : uint8_t {
  kInvalid, kNop, kReset, kReturn, kRetfie, kCallw, kBrw, kMoviwModified, kMovlb, kSleep,
  kMovwf, kClr,
  kSubwf, kDecf, kIorwf, kAndwf, kXorwf, kAddwf, kMovf, kComf, kIncf, kDecfsz, kRrf, kRlf, kSwapf, kIncfsz,
  kBcf, kBsf, kBtfsc, kBtfss, kCall, kGoto,
  kMovlw, kMovlp, kAddfsr, kBra, kRetlw, kLslf, kLsrf, kAsrf, kIorlw, kAndlw, kXorlw, kSubwfb, kSublw,
  kAddwfc, kAddlw, kMoviwIndexed,
  // The forms of those with a destination that write F (d = 1): CLRF and
  // SUBWF to INCFSZ in the order above, then the shifts and the two with
  // carry.
  kClrF, kSubwfF, kDecfF, kIorwfF, kAndwfF, kXorwfF, kAddwfF, kMovfF, kComfF, kIncfF, kDecfszF, kRrfF, kRlfF,
  kSwapfF, kIncfszF, kLslfF, kLsrfF, kAsrfF, kSubwfbF, kAddwfcF,
  kMark,  // the breakpoint mark, executed as a NOP
};
static_assert(kIncfszF - kClrF == kIncfsz - kClr, "the F forms follow the W forms' order");

// The W or F form of an operation with a destination, by the d bit.
uint8_t Form(uint16_t word, Op to_w, Op to_f) { return (word & 0x80) ? to_f : to_w; }

uint8_t DecodeWord(uint16_t word) {
  if (word > 0x3FFF) return kInvalid;
  const uint32_t op = (word >> 8) & 0x0F;
  switch (word >> 12) {
    case 0x0:
      if (op == 0 && !(word & 0x80)) {
        if (word == 0x0000 || word == 0x0064) return kNop;  // NOP, CLRWDT
        if (word == CEnh14Core::kBreakpointMark) return kMark;
        if (word == 0x0001) return kReset;
        if (word == 0x0008) return kReturn;
        if (word == 0x0009) return kRetfie;
        if (word == 0x000A) return kCallw;
        if (word == 0x000B) return kBrw;
        if ((word & 0xF0) == 0x10) return kMoviwModified;
        if ((word & 0xE0) == 0x20) return kMovlb;
        if (word == 0x0063) return kSleep;
        return kInvalid;  // OPTION, TRIS and the unused words
      }
      if (op == 0) return kMovwf;
      if (op == 1) return Form(word, kClr, kClrF);
      return static_cast<uint8_t>(Form(word, kSubwf, kSubwfF) + (op - 2));
    case 0x1:
      return static_cast<uint8_t>(kBcf + ((word >> 10) & 3));
    case 0x2:
      return (word & 0x0800) ? kGoto : kCall;
    default:
      switch (op) {
        case 0x0: return kMovlw;
        case 0x1: return (word & 0x80) ? kMovlp : kAddfsr;
        case 0x2: case 0x3: return kBra;
        case 0x4: return kRetlw;
        case 0x5: return Form(word, kLslf, kLslfF);
        case 0x6: return Form(word, kLsrf, kLsrfF);
        case 0x7: return Form(word, kAsrf, kAsrfF);
        case 0x8: return kIorlw;
        case 0x9: return kAndlw;
        case 0xA: return kXorlw;
        case 0xB: return Form(word, kSubwfb, kSubwfbF);
        case 0xC: return kSublw;
        case 0xD: return Form(word, kAddwfc, kAddwfcF);
        case 0xE: return kAddlw;
        default: return kMoviwIndexed;
      }
  }
}

CEnh14Core* Core(void* ctx) { return static_cast<CEnh14Core*>(ctx); }

void PclHook(void* ctx, int, uint8_t* v) { Core(ctx)->PclWritten(*v); }
uint8_t PclRead(void* ctx, int, uint8_t*) { return static_cast<uint8_t>(Core(ctx)->pc()); }
void StkptrHook(void* ctx, int, uint8_t* v) { Core(ctx)->StkptrWritten(*v); }
void IndfHook(void* ctx, int n, uint8_t* v) { Core(ctx)->IndfWritten(n, *v); }
void StatusHook(void* ctx, int, uint8_t* v) { Core(ctx)->StatusWritten(*v); }


// The FSR and TOS hooks need the register as well; the extra value tells them apart.
void FsrHook(void* ctx, int which, uint8_t* v) {
  CEnh14Core* core = Core(ctx);
  static const uint32_t slots[4] = {kFsr0l, kFsr0h, kFsr1l, kFsr1h};
  core->FsrWritten(core->map().at(slots[which]), which / 2, *v);
}

void TosHook(void* ctx, int which, uint8_t* v) {
  CEnh14Core* core = Core(ctx);
  core->TosWritten(core->map().at(which ? kTosh : kTosl), *v);
}

}  // namespace

// The PC mask keeps the fetch inside the words.
static_assert(CEnh14Core::kProgramWords == 0x7FFF + 1, "the fetch's slots");

CEnh14Core::CEnh14Core()
    : CTargetCore(kProgramWords, kRegisterSlots, ProgramMemory::Storage{slots_.counts, slots_.code}, &DecodeWord) {
  program_.ClearSlots();
}

CEnh14Core::~CEnh14Core() {
  for (CRegister* r : {pcl_, stack14_.stkptr, stack14_.tosl, stack14_.tosh, indf_[0], indf_[1], fsrl_[0],
                       fsrh_[0], fsrl_[1], fsrh_[1], status_})
    if (r) r->SetWriteHook({});
  if (pcl_) pcl_->SetReadHook({});
}

// ---- program memory -------------------------------------------------------------

uint16_t CEnh14Core::GetProgMem(uint32_t address) const {
  if (address < kProgramWords - 1) return program_.word(address);
  if (address >= kEepromWindow && address < kEepromWindow + 0xFF)
    return eeprom_ ? eeprom_->ReadByte(address - kEepromWindow) : 0;
  return 0;
}

void CEnh14Core::SetProgMem(uint32_t address, uint16_t word) {
  if (address < kProgramWords - 1) {
    program_.set_word(address, word);
  } else if (address >= kEepromWindow && address < kEepromWindow + 0xFF) {
    if (eeprom_) eeprom_->WriteByte(address - kEepromWindow, static_cast<uint8_t>(word));
  }
}

uint32_t CEnh14Core::GetProgMemAccessCount(uint32_t address) const { return program_.count(address); }

// The mid-range descriptions give the program memory range in words.
void CEnh14Core::MarkProgramRange(uint32_t first, uint32_t last) {
  for (uint64_t a = first; a <= last && a < kProgramWords; ++a) program_.MarkValid(static_cast<uint32_t>(a));
}

// ---- set-up and resets ----------------------------------------------------------

std::unique_ptr<CPicPeripheral> CEnh14Core::CreatePort(const std::string& letter) {
  if (letter == "A") return std::unique_ptr<CPicPeripheral>(new CPORTA(false));
  if (letter == "B") return std::unique_ptr<CPicPeripheral>(new enh14::CPORTB());
  if (letter.size() == 1 && letter[0] >= 'C' && letter[0] <= 'G')
    return std::unique_ptr<CPicPeripheral>(new CIoPort(letter, false));
  return nullptr;
}

void CEnh14Core::AddLinearMemory() {
  for (uint32_t bank = 0; bank < kBanks; ++bank) {
    for (uint32_t k = 0; k < kLinearBankBytes; ++k) {
      uint32_t linear = kLinearBase + bank * kLinearBankBytes + k;
      CRegister* r = map_.at(bank * 128 + 0x20 + k);
      if (!r || r->has_name() || map_.at(linear)) continue;
      map_.Put(linear, r);
    }
  }
}

void CEnh14Core::SetUpCore() {
  pc_ = 0;
  pcl_ = map_.at(kPcl);
  pclath_ = map_.at(kPclath);
  pclath_shad_ = map_.at(kShadows[3]);
  for (CRegister* r : {pcl_, pclath_})
    if (r) r->Write(0);
  if (pcl_) {
    pcl_->SetWriteHook({this, &PclHook, 0});
    pcl_->SetReadHook({this, &PclRead, 0});
  }

  // W is the WREG slot where the device has one, so that file operations on
  // WREG act on W as on the device.
  CRegister* wreg = map_.at(kWreg);
  if (wreg && wreg->has_name()) {
    w_ = wreg;
  } else {
    own_w_.reset(new CRegister("W", &changed_));
    w_ = own_w_.get();
  }
  status_ = map_.at(kStatus);
  bsr_ = map_.at(kBsr);
  fsrl_[0] = map_.at(kFsr0l);
  fsrh_[0] = map_.at(kFsr0h);
  fsrl_[1] = map_.at(kFsr1l);
  fsrh_[1] = map_.at(kFsr1h);
  indf_[0] = map_.at(kIndf0);
  indf_[1] = map_.at(kIndf1);
  for (int i = 0; i < 8; ++i) shad_[i] = map_.at(kShadows[i]);
  CRegister* shadowed[8] = {status_, w_, bsr_, pclath_, fsrl_[0], fsrh_[0], fsrl_[1], fsrh_[1]};
  shadow_pairs_ = 0;
  for (int i = 0; i < 8; ++i)
    if (shad_[i] && shadowed[i]) shadow_pair_[shadow_pairs_++] = {shadowed[i], shad_[i]};
  AddLinearMemory();

  peripherals_.emplace_back(new enh14::CTMR0());
  peripherals_.emplace_back(new enh14::CInterruptController());
  AddSupplyPins();
  BindPeripherals();
  eeprom_ = dynamic_cast<CEEPROM*>(FindPeripheral("EEPROM"));
  interrupts_ = dynamic_cast<enh14::CInterruptController*>(FindPeripheral("InterruptController"));
  if (interrupts_)
    interrupts_->set_inputs_changed_flag(&work_.family[kInterruptInputs]);
  else
    work_.family[kInterruptInputs] = 0;

  int depth = stack_.depth();
  stack14_ = Enh14Stack();
  stack14_.stkptr = map_.at(kStkptr);
  stack14_.tosl = map_.at(kTosl);
  stack14_.tosh = map_.at(kTosh);
  stack14_.valid = stack14_.stkptr && stack14_.tosl && stack14_.tosh && depth > 0 && (depth & (depth - 1)) == 0;
  if (stack14_.valid) {
    stack14_.entries.assign(static_cast<size_t>(depth), 0);
    stack14_.depth = depth;
    stack14_.index_mask = depth - 1;
    stack14_.pointer_mask = depth | (depth - 1);
    stack14_.overflow_value = depth;
    stack14_.stkptr->SetWriteHook({this, &StkptrHook, 0});
    stack14_.tosl->SetWriteHook({this, &TosHook, 0});
    stack14_.tosh->SetWriteHook({this, &TosHook, 1});
  }

  indirect_valid_ = indf_[0] && indf_[1] && fsrl_[0] && fsrh_[0] && fsrl_[1] && fsrh_[1] && status_;
  if (indirect_valid_) {
    indf_[0]->SetWriteHook({this, &IndfHook, 0});
    indf_[1]->SetWriteHook({this, &IndfHook, 1});
    fsrl_[0]->SetWriteHook({this, &FsrHook, 0});
    fsrh_[0]->SetWriteHook({this, &FsrHook, 1});
    fsrl_[1]->SetWriteHook({this, &FsrHook, 2});
    fsrh_[1]->SetWriteHook({this, &FsrHook, 3});
    status_->SetWriteHook({this, &StatusHook, 0});
  }
  // The saved registers and their shadows answer reads from their stored
  // bytes unless one has a read hook (none of the core's has one).
  shadows_plain_ = true;
  for (CRegister* r : shad_)
    if (r && r->has_read_hook()) shadows_plain_ = false;
  for (int i = 0; i < shadow_pairs_; ++i)
    if (shadow_pair_[i].reg->has_read_hook()) shadows_plain_ = false;
  // ShadowRestore's order; W, BSR and PCLATH without a write hook, STATUS
  // and the FSRs with the core's own (or none).
  restore_quiet_ = shadows_plain_ && shadow_pairs_ == 8 && indirect_valid_ && !w_->has_write_hook() &&
                   !bsr_->has_write_hook() && !pclath_->has_write_hook();
  if (restore_quiet_) {
    static const int order[8] = {0, 2, 4, 5, 6, 7, 1, 3};
    for (int i = 0; i < 8; ++i) restore_pair_[i] = shadow_pair_[order[i]];
  }
  device_loaded_ = true;
}

void CEnh14Core::ClearCoreState() {
  if (w_) w_->Clear();
  map_.ClearAll();
  program_.ClearCounts();
  pc_ = 0;
  if (pcl_) pcl_->Store(0);
  prefetched_ = -1;
  if (stack14_.valid) stack14_.stkptr->Write(0);
  completion_ = 3;
  instr_ = 0;
}

void CEnh14Core::PowerOnResetCore() {
  CatchUpPeripherals();  // before the clock restarts
  ClearCoreState();
  for (CRegister* r : {fsrl_[0], fsrh_[0], fsrl_[1], fsrh_[1]})
    if (r) r->Write(0);
  if (status_) status_->Store(kStatusReadOnly);
  if (bsr_) bsr_->Write(0);
  clock_ = 0;
  clock_at_cycle_end_ = 0;
  sleeping_ = 0;
  PowerOnResetPeripherals();
}

void CEnh14Core::ResetCore() {
  CatchUpPeripherals();  // before the clock restarts
  ClearCoreState();
  // STATUS keeps its flags; TO and PD are the reset's own.
  if (status_) status_->Store(status_->value() & 0x07);
  clock_ = 0;
  clock_at_cycle_end_ = 0;
  sleeping_ = 0;
  ResetPeripherals();
}

// ---- register hooks ---------------------------------------------------------------

void CEnh14Core::PclWritten(uint8_t v) {
  pcl_->Store(v);
  uint32_t lath = pclath_ ? pclath_->Peek() : 0;
  pc_ = ((lath << 8) | v) & pc_mask_;
  prefetched_ = -1;
}

// STKPTR counts the entries in use, so the top of the stack that TOSH:TOSL
// show is the entry below it, as after a push or a pop.
void CEnh14Core::StkptrWritten(uint8_t v) {
  stack14_.stkptr->Store(static_cast<uint8_t>(v & stack14_.pointer_mask));
  stack14_.ShowTop(stack14_.stkptr->value() - 1);
}

void CEnh14Core::TosWritten(CRegister* reg, uint8_t v) {
  reg->Store(v);
  int32_t i = (stack14_.stkptr->value() - 1) & stack14_.index_mask;
  stack14_.entries[static_cast<size_t>(i)] = (stack14_.tosh->value() << 8) | stack14_.tosl->value();
}

void CEnh14Core::IndfWritten(int n, uint8_t v) {
  int32_t index = fsr_index_[n];
  if (index < 0 || static_cast<uint32_t>(index) >= map_.size()) return;
  map_.Write(static_cast<uint32_t>(index), v);
}

void CEnh14Core::FsrWritten(CRegister* reg, int n, uint8_t v) {
  // The same value points where the FSR points already (the index follows
  // the FSR everywhere else, and a state restores both), and leaves the
  // INDFs as they are: an interrupt's return writes all four halves back.
  if (reg->value() == v) return;
  reg->Store(v);
  RecomputeIndex(n);
}

void CEnh14Core::StatusWritten(uint8_t v) {
  status_->Store(static_cast<uint8_t>((v & ~kStatusReadOnly) | (status_->value() & kStatusReadOnly)));
}

int32_t CEnh14Core::Fsr(int n) const {
  if (!fsrl_[n] || !fsrh_[n]) return 0;
  return (fsrh_[n]->Peek() << 8) | fsrl_[n]->Peek();
}

void CEnh14Core::RecomputeIndex(int n) {
  int32_t index = Fsr(n);
  CRegister* r = map_.at(static_cast<uint32_t>(index));
  fsr_index_[n] = (r && (r == indf_[0] || r == indf_[1])) ? -1 : index;
  UnsettleIndf();
}

void CEnh14Core::SetFsr(int n, int32_t value) {
  if (!fsrl_[n] || !fsrh_[n]) return;
  fsrh_[n]->Store(static_cast<uint8_t>(value >> 8));
  fsrl_[n]->Store(static_cast<uint8_t>(value));
  RecomputeIndex(n);
}

uint8_t CEnh14Core::ReadIndirect(int32_t address, bool program_read) {
  if (address < 0) return 0;
  if (static_cast<uint32_t>(address) < map_.size()) {
    CRegister* r = map_.at(static_cast<uint32_t>(address));
    if (!r) return 0;
    return program_read ? r->Read() : r->Peek();
  }
  uint32_t word = static_cast<uint32_t>(address) - 0x8000;
  return program_.valid(word) ? static_cast<uint8_t>(program_.word(word)) : 0xFF;
}

// A register with read side effects (PORTB's change reference, for one)
// must not see one merely because an FSR points at it, so the refresh peeks.
void CEnh14Core::StoreIndf() {
  for (int n = 0; n < 2; ++n) {
    int32_t index = fsr_index_[n];
    indf_[n]->Store(index < 0 ? 0 : ReadIndirect(index, false));
  }
  indf_settled_ = fsr_index_[0] < 0 && fsr_index_[1] < 0;
}

// ---- stack ------------------------------------------------------------------------

template <bool kQuiet>
inline void CEnh14Core::PushInline(int32_t value) {
  if (!stack14_.valid) return;
  int32_t p = kQuiet ? stack14_.stkptr->value() : stack14_.stkptr->Peek();
  if (p == stack14_.overflow_value) stack_.FlagOverflow();
  int32_t i = p & stack14_.index_mask;
  stack14_.entries[static_cast<size_t>(i)] = value;
  stack14_.ShowTop<kQuiet>(i);
  if (kQuiet)
    stack14_.stkptr->WritePlain(static_cast<uint8_t>(i + 1));
  else
    stack14_.stkptr->Store(static_cast<uint8_t>(i + 1));
}

void CEnh14Core::Push(int32_t value) { PushInline(value); }

int32_t CEnh14Core::Pop() { return PopInline(); }

template <bool kQuiet>
inline int32_t CEnh14Core::PopInline() {
  if (!stack14_.valid) return 0;
  int32_t p = kQuiet ? stack14_.stkptr->value() : stack14_.stkptr->Peek();
  if (p == 0) stack_.FlagUnderflow();
  int32_t i = (p - 1) & stack14_.index_mask;
  int32_t value = stack14_.entries[static_cast<size_t>(i)];
  if (kQuiet)
    stack14_.stkptr->WritePlain(static_cast<uint8_t>(i));
  else
    stack14_.stkptr->Store(static_cast<uint8_t>(i));
  stack14_.ShowTop<kQuiet>(i - 1);
  return value;
}

uint8_t CEnh14Core::StackPointer() const { return stack14_.valid ? stack14_.stkptr->Peek() : 0; }

int32_t CEnh14Core::GetStack(int level) const {
  if (!stack14_.valid) return 0;
  int l = level & 0xFF;
  return l < stack14_.depth ? stack14_.entries[static_cast<size_t>(l)] : 0;
}

void CEnh14Core::SetStack(int level, int32_t value) {
  if (!stack14_.valid || level < 0 || level >= stack14_.depth) return;
  stack14_.entries[static_cast<size_t>(level)] = value;
  stack14_.ShowTop(stack14_.stkptr->value() - 1);
}

// ---- fetch and program counter ------------------------------------------------------

inline FetchedWord CEnh14Core::FetchInline() {
  if (stall_ > 0) {
    --stall_;
    return FetchedWord{-1, 0};
  }
  const FetchedWord fetched{prefetched_, prefetched_op_};
  uint32_t pc = pc_;
  if (fetched.word != -1) {
    pc = (pc + 1) & pc_mask_;
    pc_ = pc;
    ShowPcl();
  }
  const uint32_t entry = FetchSlot(pc);  // the PC mask keeps it inside
  prefetched_ = ProgramMemory::WordOf(entry);
  prefetched_op_ = static_cast<uint8_t>(ProgramMemory::OperationOf(entry));
  return fetched;
}

int32_t CEnh14Core::FetchWord() { return FetchInline().word; }

int64_t CEnh14Core::CallReturnAddress() const {
  if (prefetched_ < 0 || (prefetched_ & 0x3800) != 0x2000) return -1;
  return (pc_ + 1) & pc_mask_;
}

// ---- clock phases -------------------------------------------------------------------

int CEnh14Core::RunInstructionCycle() {
  bool calm = false;
  return RunCycleWith([this] { return FetchInline(); },
                      [this](const FetchedWord& f) { ExecuteInline(f.word, f.op); },
                      [this](uint8_t) { return FinishInline(); }, [this] { return CEnh14Core::QuietFinish(); }, calm);
}

int CEnh14Core::FinishInstructionCycle(uint8_t) { return FinishInline(); }

inline int CEnh14Core::FinishInline() {
  // The interrupt controller's tick, the last of the instruction ticks.
  if (interrupts_) interrupts_->Tick();
  RefreshIndf();
  if (interrupts_ && interrupts_->request()) EnterInterrupt();
  work_.family[kRequest] = interrupts_ && interrupts_->request() ? 1 : 0;
  return CEnh14Core::QuietFinish();
}

inline int CEnh14Core::SettleInterruptInputs() {
  // Taken once: the stores below could be to anything, as far as the
  // compiler knows.
  enh14::CInterruptController* const controller = interrupts_;
  if (OnlyFamilyWork(kRequest)) {
    // The request the last settle expected, no input changed since.
    if (!controller || !controller->expecting()) return kNotSettled;
    controller->TakeExpected();
    return kSettledEnters;
  }
  if (!OnlyFamilyWork(kInterruptInputs) || !controller || !controller->plain()) return kNotSettled;
  // The tick whose byte is set, that byte being all the work there is: it
  // stays clear whatever the tick leaves (nothing else in work_ changes).
  const bool fixed = controller->TickPlain();
  work_.family[kInterruptInputs] = 0;
  if (controller->request()) {
    // The entry is the rest of this end (EnterFromSettle), which is not to
    // tick again: ClearGie's store asks for the next tick. The usual end
    // of cycle, where the loop hands the cycle over, enters on the
    // request's byte.
    work_.family[kRequest] = 1;
    return kSettledEnters;
  }
  // The INDFs are settled (their byte is clear) and no request is left:
  // the tick was the whole end of the cycle. A tick that is no fixed
  // point (a flag raised now requests at the next) has the next cycle's
  // end take that request; this one's is not to run a second time.
  if (fixed) return kSettled;
  controller->ExpectRequest();
  work_.family[kRequest] = 1;
  return kSettledWithWork;
}

inline void CEnh14Core::ShadowSave() {
  if (restore_quiet_) {  // all eight, none with a read hook
#pragma GCC unroll 8
    for (const ShadowPair* p = shadow_pair_; p != shadow_pair_ + 8; ++p) p->shadow->Store(p->reg->value());
    return;
  }
  // The pairs are fixed once the core is set up: their end is taken once,
  // not again after each store.
  const ShadowPair* const end = shadow_pair_ + shadow_pairs_;
  if (shadows_plain_) {
    for (const ShadowPair* p = shadow_pair_; p != end; ++p) p->shadow->Store(p->reg->value());
    return;
  }
  for (const ShadowPair* p = shadow_pair_; p != end; ++p) p->shadow->Store(p->reg->Peek());
}

// ClearGie's store asks the interrupt controller for a tick, which it
// takes at once rather than in the next cycle's end: with GIE clear it
// leaves no request whatever the flags, and the flags it remembers for the
// tick after are those of the moment, so the next cycle's tick would give
// the same unless an input changed first (whose store asks for one
// again). That cycle then ends quiet.
inline void CEnh14Core::EnterSaving(uint32_t pc, bool from_calm) {
  if (from_calm && entry_quiet_) {
#pragma GCC unroll 8
    for (const ShadowPair* p = shadow_pair_; p != shadow_pair_ + 8; ++p) p->shadow->WritePlain(p->reg->value());
    interrupts_->ClearGie();
    interrupts_->Tick();
    PushInline<true>(static_cast<int32_t>(pc));
    return;
  }
  EnterSavingUsual(pc);
}

void CEnh14Core::EnterSavingUsual(uint32_t pc) {
  ShadowSave();
  interrupts_->ClearGie();
  interrupts_->Tick();
  PushInline(static_cast<int32_t>(pc));
}

inline void CEnh14Core::EnterInline() {
  EnterSaving(pc_, false);
  EnterVector();
}

inline void CEnh14Core::EnterVector() {
  ++stall_;
  SetProgramCounter(kInterruptVector);
}

void CEnh14Core::EnterInterrupt() { EnterInline(); }

// FinishInline after its tick: the INDFs are settled, as the settle found.
// The two cycles the entry forces after it, a stalled fetch and the
// vector's, fetch and count the clock only while the entry left no work
// and none is due in them: the calm loop runs them on its held state.
// Otherwise it hands the run over, and the usual cycles run them.
inline bool CEnh14Core::EnterFromSettle(uint32_t pc, int32_t clock) {
  EnterSaving(pc, true);
  work_.family[kRequest] = interrupts_->request() ? 1 : 0;
  return !AnyCycleWork() && clock + 8 < dues_.next;
}

// ---- execution --------------------------------------------------------------------

void CEnh14Core::ShadowRestore() {
  auto shadow = [this](int i) SIM_ALWAYS_INLINE -> uint8_t {
    return shad_[i] ? (shadows_plain_ ? shad_[i]->value() : shad_[i]->Peek()) : 0;
  };
  // Most handlers leave most of these as they found them. Writing a
  // register its own value changes nothing when it has no write hook, and
  // neither does the core's own hook of STATUS or of an FSR half: those
  // writes are left out.
  auto restore_own = [](CRegister* r, uint8_t v) SIM_ALWAYS_INLINE {
    if (r && r->value() != v) r->Write(v);
  };
  auto restore = [](CRegister* r, uint8_t v) SIM_ALWAYS_INLINE {
    if (r && (r->value() != v || r->has_write_hook())) r->Write(v);
  };
  restore_own(status_, shadow(0));
  restore(bsr_, shadow(2));
  restore_own(fsrl_[0], shadow(4));
  restore_own(fsrh_[0], shadow(5));
  restore_own(fsrl_[1], shadow(6));
  restore_own(fsrh_[1], shadow(7));
  restore(w_, shadow(1));
  restore(pclath_, shadow(3));
}

// ShadowRestore while restore_quiet_: every pair is there, the writes
// that change nothing are left out as there.
inline void CEnh14Core::ShadowRestoreQuiet() {
#pragma GCC unroll 8
  for (const ShadowPair* p = restore_pair_; p != restore_pair_ + 8; ++p) {
    const uint8_t v = p->shadow->value();
    if (p->reg->value() != v) p->reg->Write(v);
  }
}

inline void CEnh14Core::StoreFlags(uint8_t mask, uint8_t flags) {
  if (status_) status_->Store(static_cast<uint8_t>((status_->value() & mask) | flags));
}

// The clock-phase path keeps the word only: it decodes it again.
void CEnh14Core::ExecuteInstruction(int32_t word) { ExecuteInline(word, program_.Decode(static_cast<uint16_t>(word))); }

template <class S>
inline void CEnh14Core::ExecuteOn(int32_t word_in, uint32_t op, S& cs) {
  if (word_in < 0) return;
  const uint32_t word = static_cast<uint32_t>(word_in);
  cs.completion = 0;
  uint8_t mask = 0xFF;
  uint8_t flags = 0;
  // The carry as the instruction found it, read by the instructions that
  // use it only: nothing an instruction does before that read changes STATUS.
  auto carry = [&]() SIM_ALWAYS_INLINE -> uint32_t { return status_ ? (status_->Peek(cs) & kC) : 0; };
  // The file register through BSR, looked up at the first use by an
  // instruction that has one: nothing before it changes BSR. Any BSR byte
  // addresses a slot inside the map (256 banks of 128 fill it).
  static_assert(kRegisterSlots >= 256 * 128, "every BSR value addresses a slot");
  CRegister* file_register = nullptr;
  bool have_register = false;
  // On the plain core, whether the file register is plain as well: its
  // read and write then take and store the byte, asked once. Only the host
  // changes a register's hooks and observers, never an instruction.
  bool file_plain = false;
  auto file = [&]() SIM_ALWAYS_INLINE -> CRegister* {
    if (!have_register) {
      if constexpr (S::kPlainCore) {
        file_register = map_.slot(bsr_->value() * 128u + (word & 0x7F));
        file_plain = file_register && CRegister::AllPlain(file_register);
      } else {
        file_register = bsr_ ? map_.slot(bsr_->Read(cs) * 128u + (word & 0x7F)) : nullptr;
      }
      have_register = true;
    }
    return file_register;
  };
  // The literal is taken where an instruction uses it: worked out ahead
  // of the dispatch, it would cost every instruction that has none.

  auto readw = [&]() SIM_ALWAYS_INLINE -> uint32_t {
    if constexpr (S::kPlainCore) return w_->value();
    return w_ ? w_->Read(cs) : 0;
  };
  auto peekw = [&]() SIM_ALWAYS_INLINE -> uint32_t {
    if constexpr (S::kPlainCore) return w_->value();
    return w_ ? w_->Peek(cs) : 0;
  };
  auto writew = [&](uint32_t v) SIM_ALWAYS_INLINE {
    if constexpr (S::kPlainCore) {
      w_->WritePlain(static_cast<uint8_t>(v));
    } else if (w_) {
      w_->Write(static_cast<uint8_t>(v), cs);
    }
  };
  auto readf = [&]() SIM_ALWAYS_INLINE -> uint32_t {
    CRegister* r = file();
    if constexpr (S::kPlainCore) {
      if (file_plain) return r->value();
    }
    return r ? r->Read(cs) : 0;
  };
  auto writef = [&](uint32_t v) SIM_ALWAYS_INLINE {
    CRegister* r = file();
    if constexpr (S::kPlainCore) {
      if (file_plain) {
        r->WritePlain(static_cast<uint8_t>(v));
        return;
      }
    }
    if (r) r->Write(static_cast<uint8_t>(v), cs);
  };
  // PCLATH is one of the plain core's registers (RunInstructions' `plain`).
  auto peek_pclath = [&]() SIM_ALWAYS_INLINE -> uint32_t {
    if constexpr (S::kPlainCore) return pclath_->value();
    return pclath_ ? pclath_->Peek(cs) : 0;
  };
  // The destination of a byte-oriented operation, known at its case: the
  // decoder gives the form that writes F an operation of its own.
  auto dest = [&](auto to_f, uint32_t v) SIM_ALWAYS_INLINE {
    if constexpr (decltype(to_f)::value)
      writef(v);
    else
      writew(v);
  };
  constexpr std::false_type kToW{};
  constexpr std::true_type kToF{};
  auto zero = [](uint32_t r) -> uint8_t { return (r & 0xFF) == 0 ? kZ : 0; };
  auto signed6 = [](uint32_t k) -> int32_t { return (k & 0x20) ? static_cast<int32_t>(k) - 0x40 : static_cast<int32_t>(k); };
  auto bit = [word]() SIM_ALWAYS_INLINE -> uint32_t { return 1u << ((word >> 7) & 7); };
  auto literal = [word]() SIM_ALWAYS_INLINE -> uint32_t { return word & 0xFF; };

  // The operations with a destination, each run by the case of its W form
  // and by that of its F form.
  auto clr = [&](auto to_f) SIM_ALWAYS_INLINE {
    dest(to_f, 0);
    mask = kMaskZ;
    flags = kZ;
  };
  auto subwf = [&](auto to_f) SIM_ALWAYS_INLINE {
    const uint32_t f = readf();
    uint32_t w = readw();
    uint32_t r = (f - w) & 0xFF;
    dest(to_f, r);
    mask = kMaskCDCZ;
    flags = static_cast<uint8_t>((f >= w ? kC : 0) | ((f & 0xF) >= (w & 0xF) ? kDC : 0) | zero(r));
  };
  auto decf = [&](auto to_f) SIM_ALWAYS_INLINE { const uint32_t f = readf(); dest(to_f, (f - 1) & 0xFF); mask = kMaskZ; flags = zero(f - 1); };
  auto iorwf = [&](auto to_f) SIM_ALWAYS_INLINE { const uint32_t f = readf(); uint32_t r = readw() | f; dest(to_f, r); mask = kMaskZ; flags = zero(r); };
  auto andwf = [&](auto to_f) SIM_ALWAYS_INLINE { const uint32_t f = readf(); uint32_t r = readw() & f; dest(to_f, r); mask = kMaskZ; flags = zero(r); };
  auto xorwf = [&](auto to_f) SIM_ALWAYS_INLINE { const uint32_t f = readf(); uint32_t r = readw() ^ f; dest(to_f, r); mask = kMaskZ; flags = zero(r); };
  auto addwf = [&](auto to_f) SIM_ALWAYS_INLINE {
    const uint32_t f = readf();
    uint32_t w = readw();
    uint32_t r = w + f;
    dest(to_f, r & 0xFF);
    mask = kMaskCDCZ;
    flags = static_cast<uint8_t>((r > 0xFF ? kC : 0) | ((w & 0xF) + (f & 0xF) > 0xF ? kDC : 0) | zero(r));
  };
  auto movf = [&](auto to_f) SIM_ALWAYS_INLINE { const uint32_t f = readf(); dest(to_f, f); mask = kMaskZ; flags = zero(f); };
  auto comf = [&](auto to_f) SIM_ALWAYS_INLINE { const uint32_t f = readf(); dest(to_f, ~f & 0xFF); mask = kMaskZ; flags = zero(~f); };
  auto incf = [&](auto to_f) SIM_ALWAYS_INLINE { const uint32_t f = readf(); dest(to_f, (f + 1) & 0xFF); mask = kMaskZ; flags = zero(f + 1); };
  auto decfsz = [&](auto to_f) SIM_ALWAYS_INLINE {
    const uint32_t f = readf();
    dest(to_f, (f - 1) & 0xFF);
    if (((f - 1) & 0xFF) == 0) SkipOn(cs);
  };
  auto rrf = [&](auto to_f) SIM_ALWAYS_INLINE {
    const uint32_t f = readf();
    dest(to_f, ((carry() << 7) | (f >> 1)) & 0xFF);
    mask = kMaskC;
    flags = f & 1 ? kC : 0;
  };
  auto rlf = [&](auto to_f) SIM_ALWAYS_INLINE {
    const uint32_t f = readf();
    dest(to_f, ((f << 1) | carry()) & 0xFF);
    mask = kMaskC;
    flags = f & 0x80 ? kC : 0;
  };
  auto swapf = [&](auto to_f) SIM_ALWAYS_INLINE { const uint32_t f = readf(); dest(to_f, ((f << 4) | (f >> 4)) & 0xFF); };
  auto incfsz = [&](auto to_f) SIM_ALWAYS_INLINE {
    const uint32_t f = readf();
    dest(to_f, (f + 1) & 0xFF);
    if (((f + 1) & 0xFF) == 0) SkipOn(cs);
  };
  auto lslf = [&](auto to_f) SIM_ALWAYS_INLINE {
    uint32_t f = readf();
    uint32_t r = (f & 0x7F) << 1;
    dest(to_f, r);
    mask = kMaskCZ;
    flags = static_cast<uint8_t>((f & 0x80 ? kC : 0) | zero(r));
  };
  auto lsrf = [&](auto to_f) SIM_ALWAYS_INLINE {
    uint32_t f = readf();
    uint32_t r = f >> 1;
    dest(to_f, r);
    mask = kMaskCZ;
    flags = static_cast<uint8_t>((f & 1 ? kC : 0) | zero(r));
  };
  auto asrf = [&](auto to_f) SIM_ALWAYS_INLINE {
    uint32_t f = readf();
    uint32_t r = (f >> 1) | (f & 0x80);
    dest(to_f, r);
    mask = kMaskCZ;
    flags = static_cast<uint8_t>((f & 1 ? kC : 0) | zero(r));
  };
  auto subwfb = [&](auto to_f) SIM_ALWAYS_INLINE {
    uint32_t f = readf(), w = readw(), r = 0;
    flags = AddWithCarry(f, ~w & 0xFF, carry(), &r);
    dest(to_f, r);
    mask = kMaskCDCZ;
  };
  auto addwfc = [&](auto to_f) SIM_ALWAYS_INLINE {
    uint32_t f = readf(), w = readw(), r = 0;
    flags = AddWithCarry(f, w, carry(), &r);
    dest(to_f, r);
    mask = kMaskCDCZ;
  };
  switch (op) {
    case kNop:
    case kMark:
      break;
    case kReset:
      cs.OutAll();
      ResetCore();
      cs.InAll();
      cs.completion = 0;
      return;
    case kReturn:
      SetProgramCounterOn(cs, static_cast<uint32_t>(Pop()));
      cs.completion = 2;
      break;
    case kRetfie:
      // The core's own hooks and GIE's store touch none of the held state.
      if (restore_quiet_) {
        ShadowRestoreQuiet();
      } else {
        cs.Out();
        ShadowRestore();
        cs.In();
      }
      // On the plain core, in the calm loop, which took entry_quiet_.
      if (S::kPlainCore && entry_quiet_)
        SetProgramCounterOn(cs, static_cast<uint32_t>(PopInline<true>()));
      else
        SetProgramCounterOn(cs, static_cast<uint32_t>(PopInline()));
      if (interrupts_) interrupts_->SetGie();
      cs.completion = 2;
      break;
    case kCallw: {
      Push(static_cast<int32_t>(cs.pc));
      const uint32_t lath = peek_pclath();
      SetProgramCounterOn(cs, ((lath & 0x7F) << 8) | peekw());
      break;
    }
    case kBrw:
      SetProgramCounterOn(cs, cs.pc + peekw());
      break;
    case kMoviwModified: {  // MOVIW / MOVWI with pre/post modification
      int n = (word >> 2) & 1;
      int32_t fsr = Fsr(n);
      int32_t at = fsr, next = fsr;
      switch (word & 3) {
        case 0: at = next = (fsr + 1) & 0xFFFF; break;
        case 1: at = next = (fsr - 1) & 0xFFFF; break;
        case 2: next = (fsr + 1) & 0xFFFF; break;
        case 3: next = (fsr - 1) & 0xFFFF; break;
      }
      if (word & 0x08) {
        uint8_t w = static_cast<uint8_t>(peekw());
        SetFsr(n, next);
        if (static_cast<uint32_t>(at) < map_.size()) map_.Write(static_cast<uint32_t>(at), w, cs);
      } else {
        cs.Out();  // an indirect read may run a hook
        uint8_t v = ReadIndirect(at, true);
        cs.In();
        SetFsr(n, next);
        writew(v);
        mask = kMaskZ;
        flags = zero(v);
      }
      break;
    }
    case kMovlb:
      if constexpr (S::kPlainCore)
        bsr_->WritePlain(static_cast<uint8_t>(word & 0x1F));
      else if (bsr_)
        bsr_->Store(static_cast<uint8_t>(word & 0x1F));
      break;
    case kSleep:
      sleeping_ = 1;
      break;
    case kMovwf:
      writef(peekw());
      break;
    case kClr: clr(kToW); break;  // CLRW
    case kClrF: clr(kToF); break;
    case kSubwf: subwf(kToW); break;
    case kSubwfF: subwf(kToF); break;
    case kDecf: decf(kToW); break;
    case kDecfF: decf(kToF); break;
    case kIorwf: iorwf(kToW); break;
    case kIorwfF: iorwf(kToF); break;
    case kAndwf: andwf(kToW); break;
    case kAndwfF: andwf(kToF); break;
    case kXorwf: xorwf(kToW); break;
    case kXorwfF: xorwf(kToF); break;
    case kAddwf: addwf(kToW); break;
    case kAddwfF: addwf(kToF); break;
    case kMovf: movf(kToW); break;
    case kMovfF: movf(kToF); break;
    case kComf: comf(kToW); break;
    case kComfF: comf(kToF); break;
    case kIncf: incf(kToW); break;
    case kIncfF: incf(kToF); break;
    case kDecfsz: decfsz(kToW); break;
    case kDecfszF: decfsz(kToF); break;
    case kRrf: rrf(kToW); break;
    case kRrfF: rrf(kToF); break;
    case kRlf: rlf(kToW); break;
    case kRlfF: rlf(kToF); break;
    case kSwapf: swapf(kToW); break;
    case kSwapfF: swapf(kToF); break;
    case kIncfsz: incfsz(kToW); break;
    case kIncfszF: incfsz(kToF); break;
    case kBcf: { const uint32_t f = readf(); writef(f & ~bit()); break; }
    case kBsf: { const uint32_t f = readf(); writef(f | bit()); break; }
    case kBtfsc: { const uint32_t f = readf(); if (!(f & bit())) SkipOn(cs); break; }
    case kBtfss: { const uint32_t f = readf(); if (f & bit()) SkipOn(cs); break; }
    case kCall:
      Push(static_cast<int32_t>(cs.pc));
      [[fallthrough]];
    case kGoto: {
      const uint32_t lath = peek_pclath();
      SetProgramCounterOn(cs, ((lath & 0x38) << 8) | (word & 0x7FF));
      break;
    }
    case kMovlw: writew(literal()); break;
    case kMovlp:
      if constexpr (S::kPlainCore)
        pclath_->WritePlain(static_cast<uint8_t>(word & 0x7F));
      else if (pclath_)
        pclath_->Write(static_cast<uint8_t>(word & 0x7F), cs);
      break;
    case kAddfsr: {
      int n = (word >> 6) & 1;
      SetFsr(n, (Fsr(n) + signed6(word & 0x3F)) & 0xFFFF);
      break;
    }
    case kBra: {
      int32_t offset = (word & 0x100) ? static_cast<int32_t>(word & 0x1FF) - 0x200 : static_cast<int32_t>(word & 0x1FF);
      SetProgramCounterOn(cs, static_cast<uint32_t>(static_cast<int32_t>(cs.pc) + offset));
      break;
    }
    case kRetlw:
      writew(literal());
      SetProgramCounterOn(cs, static_cast<uint32_t>(Pop()));
      cs.completion = 2;
      break;
    case kLslf: lslf(kToW); break;
    case kLslfF: lslf(kToF); break;
    case kLsrf: lsrf(kToW); break;
    case kLsrfF: lsrf(kToF); break;
    case kAsrf: asrf(kToW); break;
    case kAsrfF: asrf(kToF); break;
    case kIorlw: { uint32_t r = literal() | readw(); writew(r); mask = kMaskZ; flags = zero(r); break; }
    case kAndlw: { uint32_t r = literal() & readw(); writew(r); mask = kMaskZ; flags = zero(r); break; }
    case kXorlw: { uint32_t r = literal() ^ readw(); writew(r); mask = kMaskZ; flags = zero(r); break; }
    case kSubwfb: subwfb(kToW); break;
    case kSubwfbF: subwfb(kToF); break;
    case kSublw: {
      const uint32_t k = literal();
      uint32_t w = readw();
      uint32_t r = (k - w) & 0xFF;
      writew(r);
      mask = kMaskCDCZ;
      flags = static_cast<uint8_t>((k >= w ? kC : 0) | ((k & 0xF) >= (w & 0xF) ? kDC : 0) | zero(r));
      break;
    }
    case kAddwfc: addwfc(kToW); break;
    case kAddwfcF: addwfc(kToF); break;
    case kAddlw: {
      const uint32_t k = literal();
      uint32_t w = readw();
      uint32_t r = k + w;
      writew(r & 0xFF);
      mask = kMaskCDCZ;
      flags = static_cast<uint8_t>((r > 0xFF ? kC : 0) | ((k & 0xF) + (w & 0xF) > 0xF ? kDC : 0) | zero(r));
      break;
    }
    case kMoviwIndexed: {  // MOVIW k[n] / MOVWI k[n]
      int n = (word >> 6) & 1;
      int32_t at = (Fsr(n) + signed6(word & 0x3F)) & 0xFFFF;
      if (word & 0x80) {
        if (static_cast<uint32_t>(at) < map_.size()) map_.Write(static_cast<uint32_t>(at), static_cast<uint8_t>(peekw()), cs);
      } else {
        cs.Out();  // an indirect read may run a hook
        uint8_t v = ReadIndirect(at, true);
        cs.In();
        writew(v);
        mask = kMaskZ;
        flags = zero(v);
      }
      break;
    }
    case kInvalid:  // OPTION, TRIS, the unused words and words past 14 bits
      cs.completion = 1;
      break;
    default:  // the decoder yields the operations above only
      __builtin_unreachable();
  }
  if (mask != 0xFF) StoreFlags(mask, flags);
}

inline void CEnh14Core::ExecuteInline(int32_t word, uint32_t op) {
  MemberState members = Members();
  ExecuteOn(word, op, members);
}

// ---- state archive -------------------------------------------------------------

void CEnh14Core::archive(CArcStream& stream) {
  ArchiveClockAndRegisters(stream);
  stream.tag("Stack:");
  if (stack14_.valid)
    for (int32_t& e : stack14_.entries) stream.value(e);
  stream.tag("PC:");
  stream.value(pc_);
  stream.value(prefetched_);
  stream.value(stall_);
  stream.value(instr_);
  stream.value(completion_);
  if (!stream.storing()) {
    SetPrefetched(prefetched_);
  }
  stream.tag("FSR0_addr:");
  stream.value(fsr_index_[0]);
  stream.tag("FSR1_addr:");
  stream.value(fsr_index_[1]);
  UnsettleIndf();
  work_.family[kRequest] = 1;
  stream.tag("W reg:");
  uint8_t w = w_ ? w_->value() : 0;
  stream.value(w);
  if (w_ && !stream.storing()) *w_->value_ptr() = w;
  stream.tag("Sleeping:");
  stream.value(sleeping_);
  for (auto& p : peripherals_) p->archive(stream);
  for (size_t i = 0; i < pins_.size(); ++i) pins_[i]->archive(stream);
}

// The fetch, execution and end of cycle are inline in the loop: a call
// each per cycle would cost as much as the work of a simple instruction.
int CEnh14Core::RunInstructions(int count, const RunLimits& limits) {
  // The calm loop holds the PC as wide as the slot index (WideHeldState).
  auto advance = [](uintptr_t pc) SIM_ALWAYS_INLINE { return (pc + 1) & pc_mask_; };
  auto fetch_at = [](CTargetCore* core, uintptr_t pc) SIM_ALWAYS_INLINE {
    return static_cast<CEnh14Core*>(core)->FetchSlot(pc);  // the PC mask keeps it inside
  };
  // A stalled fetch (after an interrupt entry) runs the usual way.
  auto steady = [this]() SIM_ALWAYS_INLINE { return stall_ == 0; };
  auto fetch = [this]() SIM_ALWAYS_INLINE { return FetchInline(); };
  auto execute = [this](const FetchedWord& f) SIM_ALWAYS_INLINE { ExecuteInline(f.word, f.op); };
  auto execute_held = [](CTargetCore* core, const FetchedWord& f, auto& held) SIM_ALWAYS_INLINE {
    static_cast<CEnh14Core*>(core)->ExecuteOn(f.word, f.op, held);
  };
  auto finish = [this](uint8_t) SIM_ALWAYS_INLINE { return FinishInline(); };
  auto quiet = [this]() SIM_ALWAYS_INLINE { return CEnh14Core::QuietFinish(); };
  auto settle = [](CTargetCore* core) SIM_ALWAYS_INLINE {
    return static_cast<CEnh14Core*>(core)->SettleInterruptInputs();
  };
  // W and BSR, which nearly every instruction reads or writes, and PCLATH,
  // which every GOTO and CALL reads (STATUS has the core's own write hook).
  // Asked as the calm loop is entered, it also takes whether the shadows
  // and the stack registers have nobody to tell of the entry's saves and
  // push (EnterSaving) and of RETFIE's pop (entry_quiet_): that too stays
  // so to the loop's end.
  auto plain = [this]() SIM_ALWAYS_INLINE {
    entry_quiet_ = restore_quiet_ &&
                   CRegister::AllPlain(shad_[0], shad_[1], shad_[2], shad_[3], shad_[4], shad_[5], shad_[6], shad_[7]) &&
                   stack14_.valid && stack14_.stkptr->stores_plainly() && stack14_.tosl->stores_plainly() &&
                   stack14_.tosh->stores_plainly();
    return w_ && bsr_ && pclath_ && CRegister::AllPlain(w_, bsr_, pclath_);
  };
  // After a settle that found a request: given the loop's PC and clock,
  // the entry's saves and push (EnterFromSettle); on the loop's held
  // state, the forced cycles (the stalled fetch and the vector's); where
  // the loop hands the run over, the move to the vector.
  auto enter = [](CTargetCore* core, auto&... held) SIM_ALWAYS_INLINE {
    if constexpr (sizeof...(held) == 0) {
      static_cast<CEnh14Core*>(core)->EnterVector();
    } else if constexpr (sizeof...(held) == 2) {
      return static_cast<CEnh14Core*>(core)->EnterFromSettle(held...);
    } else {
      auto at = [&](auto& s) SIM_ALWAYS_INLINE {
        s.pc = kInterruptVector;
        const uint32_t entry = static_cast<CEnh14Core*>(core)->FetchSlot(kInterruptVector);
        s.prefetched = ProgramMemory::WordOf(entry);
        s.prefetched_op = ProgramMemory::OperationOf(entry);
        s.clock += 8;
        s.instr = -1;
      };
      at(held...);
    }
  };
  return RunWholeInstructions<kBreakpointMark, kMark>(count, limits, advance, fetch_at, steady, fetch, execute, execute_held, finish, quiet,
                              settle, plain, enter);
}

}  // namespace sim
}  // namespace tarvix
