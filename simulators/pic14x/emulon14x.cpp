// libemulon14x.so: the simulator of the enhanced 14-bit core.
#include <memory>

#include "pic14x/enh14_core.h"

namespace tarvix {
namespace sim {

std::unique_ptr<CTargetCore> CreateSimulatorCore() {
  return std::unique_ptr<CTargetCore>(new CEnh14Core());
}

}  // namespace sim
}  // namespace tarvix
