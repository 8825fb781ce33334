// PIC18 interrupt controller: two priorities (IPEN, GIEH/GIEL) and the
// compatibility scheme (GIE/PEIE), fed by the sources peripherals register.
#pragma once

#include <cstdint>
#include <vector>

#include "core/arc_stream.h"
#include "core/register.h"

namespace tarvix {
namespace sim {

class CPic18InterruptController : public CXArchive {
 public:
  struct Source {
    CRegisterBit flag;
    CRegisterBit enable;
    CRegisterBit priority;  // unbound: no priority bit
  };

  bool Bind(const CRegisterMap& map);
  void RegisterSource(const Source& source, bool core_group);
  void Update(uint8_t clocks) {
    (void)clocks;
    if (!bound_) return;
    high_request_ = low_request_ = 0;
    // GIE/GIEH clear holds back every interrupt in both schemes; entering the
    // high-priority handler clears it, so a low-priority request cannot nest
    // inside that handler. It also makes a program without interrupts cheap.
    if (gieh_.Peek()) UpdateEnabled();
  }
  bool high_request() const { return high_request_ != 0; }
  bool low_request() const { return low_request_ != 0; }
  void AcknowledgeHigh();
  void AcknowledgeLow();
  void ReturnFromInterrupt();
  void Reset();
  void Clear();
  bool bound() const { return bound_ != 0; }
  void archive(CArcStream& stream) override;

 private:
  void UpdateEnabled();

  uint8_t bound_ = 0;
  uint8_t high_request_ = 0;
  uint8_t low_request_ = 0;
  std::vector<Source> peripheral_group_;
  std::vector<Source> core_group_;
  CRegisterBit gieh_, giel_, ipen_;
};

}  // namespace sim
}  // namespace tarvix
