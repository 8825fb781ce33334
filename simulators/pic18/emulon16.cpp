// libemulon16.so: the simulator of the PIC18 core.
#include <memory>

#include "pic18/pic18_core.h"

namespace tarvix {
namespace sim {

std::unique_ptr<CTargetCore> CreateSimulatorCore() {
  return std::unique_ptr<CTargetCore>(new CPic18Core());
}

}  // namespace sim
}  // namespace tarvix
