/*
 * Connects a port's PORT, TRIS and optional LAT registers to up to eight pins. Register writes go
 * through the hooks to the pins' latches and directions, and pin changes come back through
 * observers into port_value_, so a read of PORT gives the pins' levels and not the latch. Pins the
 * device lacks stay null, and implemented_ keeps their bits at 0 in the PORT and TRIS values. The
 * hooks hold a plain pointer to the port, so Unbind must remove them before it goes away.
 */
#include "peripherals/io_port.h"

namespace tarvix {
namespace sim {

namespace {

void PortWrite(void* ctx, int, uint8_t* v) { static_cast<CIoPort*>(ctx)->WriteLatch(*v); }
uint8_t PortRead(void* ctx, int, uint8_t* flag) { return static_cast<CIoPort*>(ctx)->ReadPort(*flag); }
// The same for a port whose WriteLatch and ReadPort are CIoPort's.
void OwnPortWrite(void* ctx, int, uint8_t* v) { static_cast<CIoPort*>(ctx)->WriteLatchOwn(*v); }
uint8_t OwnPortRead(void* ctx, int, uint8_t*) { return static_cast<CIoPort*>(ctx)->port_value(); }
uint8_t LatRead(void* ctx, int, uint8_t* flag) { return static_cast<CIoPort*>(ctx)->ReadLatch(*flag); }
void TrisWriteHook(void* ctx, int, uint8_t* v) { static_cast<CIoPort*>(ctx)->TrisWrite(*v); }
uint8_t TrisRead(void* ctx, int, uint8_t*) { return static_cast<CIoPort*>(ctx)->tris_value(); }
void PinObserverHook(void* ctx, int bit, void*) { static_cast<CIoPort*>(ctx)->PinChanged(bit); }

}  // namespace

CIoPort::CIoPort(const std::string& letter, bool has_latch)
    : CPicPeripheral("PORT" + letter), letter_(letter), has_latch_(has_latch) {
  // The plain port's instruction tick is empty; a port with a tick of its
  // own switches it on.
  set_instruction_ticks_active(false);
}

bool CIoPort::Bind(CTargetCore& core) {
  port_ = core.map().FindByName("PORT" + letter_);
  tris_ = core.map().FindByName("TRIS" + letter_);
  lat_ = has_latch_ ? core.map().FindByName("LAT" + letter_) : nullptr;
  // A missing LAT register is an error only for a port that should have one.
  if (!port_ || !tris_ || (has_latch_ && !lat_)) return false;
  const bool own = latch_and_port_own();
  WriteHookFn write = own ? &OwnPortWrite : &PortWrite;
  port_->SetWriteHook({this, write, 0});
  port_->SetReadHook({this, own ? &OwnPortRead : &PortRead, 0});
  if (lat_) {
    lat_->SetWriteHook({this, write, 0});
    lat_->SetReadHook({this, &LatRead, 0});
  }
  tris_->SetWriteHook({this, &TrisWriteHook, 0});
  tris_->SetReadHook({this, &TrisRead, 0});
  // The port's hooks change its latch, its pins' drive (solved at the end
  // of the cycle) and its own registers only (io_port.h).
  for (CRegister* r : {port_, lat_, tris_})
    if (r) r->set_hooks_keep_apart(true);
  implemented_ = 0;
  for (int n = 0; n < 8; ++n) {
    pins_[n] = core.FindPin("R" + letter_ + std::to_string(n));
    if (!pins_[n]) continue;
    // The bit number travels with the observer and tells PinChanged which pin moved. Unbind must
    // pass the same number to remove it.
    pins_[n]->AddObserver({this, &PinObserverHook, n});
    // A port with only pins 0 to 4 ends up with 0x1F.
    implemented_ |= static_cast<uint8_t>(1u << n);
  }
  bound_ = 1;
  // Newly found pins have not been given this latch yet, so the first write must reach them all.
  pins_latch_known_ = false;
  SetPinParameters();
  return true;
}

void CIoPort::Unbind() {
  for (CRegister* r : {port_, lat_, tris_}) {
    if (!r) continue;
    r->SetWriteHook({});
    r->SetReadHook({});
  }
  for (CPin*& p : pins_) {
    if (p) p->RemoveObserver({this, &PinObserverHook, static_cast<int>(&p - pins_)});
    p = nullptr;
  }
  port_ = tris_ = lat_ = nullptr;
  bound_ = 0;
}

void CIoPort::SetPinParametersWithInput(const DrivePair& input) {
  for (CPin* p : pins_)
    if (p) p->SetParameters(kPortHigh, kPortLow, kPortHighThreshold, kPortLowThreshold, input);
}

void CIoPort::SetPinParameters() { SetPinParametersWithInput(kInputBias); }

void CIoPort::WriteLatch(uint8_t v) {
  if (!bound_) return;
  latch_value_ = v;
  // Most writes leave the latch as the pins hold it already.
  if (pins_latch_known_ && v == pins_latch_) return;
  // Only pins whose bit differs are touched: 0x0F followed by 0x1E gives 0x11, so pins 0 and 4 are
  // set. While the pins' latch is unknown, all eight count as changed.
  uint8_t changed = pins_latch_known_ ? static_cast<uint8_t>(v ^ pins_latch_) : 0xFF;
  pins_latch_ = v;
  pins_latch_known_ = true;
  // Each round clears the lowest set bit, so the loop runs once per changed bit and __builtin_ctz
  // never sees 0.
  for (; changed != 0; changed = static_cast<uint8_t>(changed & (changed - 1))) {
    const int n = __builtin_ctz(changed);
    if (pins_[n]) pins_[n]->SetLatch((v >> n) & 1);
  }
}

uint8_t CIoPort::ReadPort(uint8_t) { return port_value_; }

void CIoPort::TrisWrite(uint8_t v) {
  if (!bound_) return;
  for (int n = 0; n < 8; ++n)
    if (pins_[n]) pins_[n]->SetInput((v >> n) & 1);
  // A 1 makes the pin an input. Writing 0xFF to a port with pins 0 to 4 stores 0x1F.
  tris_value_ = v & implemented_;
  tris_->Store(tris_value_);
}

void CIoPort::PinChanged(int bit) {
  if (!bound_ || bit < 0 || bit > 7 || !pins_[bit]) return;
  uint8_t mask = static_cast<uint8_t>(1u << bit);
  port_value_ = static_cast<uint8_t>((port_value_ & ~mask) | (pins_[bit]->digital ? mask : 0));
  port_value_ &= implemented_;
  port_->Store(port_value_);
}

// Clears the latch, then makes every pin an input. Both go through Write so that the hooks reach
// the pins.
void CIoPort::PowerOnReset() {
  if (!bound_) return;
  port_->Write(0);
  tris_->Write(implemented_);
}

// The latch keeps its value here, unlike at power-on.
void CIoPort::Reset() {
  if (!bound_) return;
  tris_->Write(implemented_);
}

void CIoPort::archive(CArcStream& stream) {
  stream.value(port_value_);
  if (has_latch_) stream.value(latch_value_);
  stream.value(tris_value_);
  // The pins may hold another latch than the loaded one, so the next write drives them all, even
  // if its value is unchanged.
  if (!stream.storing()) pins_latch_known_ = false;
}

void CPORTA::SetPinParameters() {
  // Sets all pins, pin 4 included, so it must come before the open-drain setting, which differs
  // only in the high drive.
  CIoPort::SetPinParameters();
  if (pins_[4])
    pins_[4]->SetParameters(kOpenDrainHigh, kPortLow, kPortHighThreshold, kPortLowThreshold, kInputBias);
}

}  // namespace sim
}  // namespace tarvix
