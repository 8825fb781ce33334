// The I/O ports: PORTx, TRISx and (on PIC18) LATx joined to the port's eight
// pins. The program writes the latch and the direction; what it reads from
// PORTx follows the pins' solved digital values.
#pragma once

#include <cstdint>
#include <string>

#include "core/target_core.h"

namespace tarvix {
namespace sim {

class CIoPort : public CPicPeripheral {
 public:
  // has_latch: the family has LATx registers (PIC18); without them the port
  // keeps no latch value of its own.
  CIoPort(const std::string& letter, bool has_latch);

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override;
  void Reset() override;
  void archive(CArcStream& stream) override;

  // The register hooks, and what a port built on this one does in them,
  // keep to the port, its pins' drive and registers: the core need not
  // hand over its PC, pipeline and clocks around them
  // (CRegister::set_hooks_keep_apart).
  virtual void WriteLatch(uint8_t v);
  virtual uint8_t ReadPort(uint8_t flag);
  uint8_t ReadLatch(uint8_t) { return latch_value_; }
  // WriteLatch of this class, inline for the write that leaves the pins'
  // latch as it is (most writes do).
  void WriteLatchOwn(uint8_t v) {
    if (bound_ && pins_latch_known_ && v == pins_latch_) {
      latch_value_ = v;
      return;
    }
    CIoPort::WriteLatch(v);
  }
  virtual void PinChanged(int bit);
  virtual void TrisWrite(uint8_t v);

  bool bound() const { return bound_ != 0; }
  CPin* pin(int bit) const { return pins_[bit]; }
  uint8_t port_value() const { return port_value_; }
  uint8_t tris_value() const { return tris_value_; }

 protected:
  // Gives every bound pin its electrical parameters and queues it.
  virtual void SetPinParameters();
  // False for a port whose WriteLatch or ReadPort is its own: the hooks of
  // the others call this class's without asking which it is.
  virtual bool latch_and_port_own() const { return true; }
  void SetPinParametersWithInput(const DrivePair& input);

  std::string letter_;
  bool has_latch_;
  CPin* pins_[8] = {};
  CRegister* tris_ = nullptr;
  CRegister* port_ = nullptr;
  CRegister* lat_ = nullptr;
  uint8_t port_value_ = 0;
  uint8_t latch_value_ = 0;
  uint8_t tris_value_ = 0;
  uint8_t implemented_ = 0;
  uint8_t bound_ = 0;
  // The latch bits the pins hold, as far as the port knows them: a write
  // needs to reach only the pins whose bit changes. Unknown after a state
  // is loaded (the pins load theirs later, and a port without latch
  // registers does not keep its value), when the next write sets every pin.
  uint8_t pins_latch_ = 0;
  bool pins_latch_known_ = true;
};

// RA4 is open drain: it pulls low but never drives high.
class CPORTA : public CIoPort {
 public:
  explicit CPORTA(bool has_latch) : CIoPort("A", has_latch) {}
  bool WantsInstructionTicks() const override { return true; }

 protected:
  void SetPinParameters() override;
};

}  // namespace sim
}  // namespace tarvix
