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
  // The byte the input registers' stores set (the core's, so that the end
  // of a cycle asks it together with others); before the first update.
  void set_inputs_changed_flag(uint8_t* flag) {
    inputs_changed_ = flag;
    *flag = 1;
  }
  void Update(uint8_t clocks) {
    (void)clocks;
    // The requests depend on nothing but the values of the flag, enable and
    // priority registers and of GIEH: while no store has changed one of
    // them since the requests were worked out, they stay as they are. The
    // byte is also set wherever values change without a store (a reset's
    // clear, a restored state) or the inputs are released; and it stays
    // set while the inputs are compared by value.
    if (!*inputs_changed_) return;
    if (!bound_) return;
    if (!inputs_ready_) CollectInputs();
    // GIE/GIEH clear holds back every interrupt in both schemes; entering the
    // high-priority handler clears it, so a low-priority request cannot nest
    // inside that handler. It also makes a program without interrupts cheap.
    if (!(gieh_.reg()->Peek() & gieh_.mask())) {  // bound: GIEH is there
      high_request_ = low_request_ = false;
      snapshot_valid_ = false;
    } else if (!compare_inputs_ || !SameInputs()) {
      // Compared by value, the requests are worked out again only when a
      // value differs (SameInputs takes the new ones).
      snapshot_valid_ = true;
      high_request_ = low_request_ = false;
      UpdateEnabled();
    }
    *inputs_changed_ = compare_inputs_ ? 1 : 0;
  }
  // Update works the requests out once per store to an input: bound, its
  // inputs collected, none of them compared by value.
  bool updates_on_stores() const { return bound_ && inputs_ready_ && !compare_inputs_; }
  bool high_request() const { return high_request_; }
  bool low_request() const { return low_request_; }
  bool any_request() const { return high_request_ | low_request_; }
  void AcknowledgeHigh();
  void AcknowledgeLow();
  void ReturnFromInterrupt();
  void Reset();
  void Clear();
  bool bound() const { return bound_ != 0; }
  void archive(CArcStream& stream) override;

 private:
  void UpdateEnabled();
  // True when every input register holds the value it had when the
  // requests were last worked out; otherwise takes the new values.
  bool SameInputs();
  void CollectInputs();

  void ReleaseInputs();

  std::vector<CRegister*> inputs_;
  std::vector<uint8_t> snapshot_;
  bool snapshot_valid_ = false;
  bool inputs_ready_ = false;
  // An input with a read hook can change without a store: then every input
  // is compared with its last value instead.
  bool compare_inputs_ = false;
  // Set by the input registers' stores, and wherever the requests must be
  // worked out again; cleared by Update.
  uint8_t own_inputs_changed_ = 1;
  uint8_t* inputs_changed_ = &own_inputs_changed_;

  uint8_t bound_ = 0;
  // Not plain bytes: a store through one may alias anything, and the core
  // stores them every cycle.
  bool high_request_ = false;
  bool low_request_ = false;
  std::vector<Source> peripheral_group_;
  std::vector<Source> core_group_;
  // The sources of each group without priorities, as whole registers: the
  // sources whose flags are in one register, their enables in another and
  // each enable as far from its flag share one entry (its masks have all
  // their bits). Made with the inputs.
  struct Pending {
    CRegister* flag;
    CRegister* enable;
    uint8_t flag_mask;
    uint8_t enable_mask;
    // Each enable bit sits `shift` places above its flag (below when
    // negative); false: one source of masks not one bit wide.
    int8_t shift;
    bool shifted;
  };
  static void CollectPending(const std::vector<Source>& group, std::vector<Pending>* pending);
  // kStored: the registers are read as their stored bytes, which is what
  // a read without side effects gives while no input has a read hook.
  template <bool kStored>
  static bool AnyPending(const std::vector<Pending>& pending);
  std::vector<Pending> peripheral_pending_;
  std::vector<Pending> core_pending_;
  CRegisterBit gieh_, giel_, ipen_;
};

}  // namespace sim
}  // namespace tarvix
