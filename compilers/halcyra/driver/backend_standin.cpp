// STAND-IN: see backend_standin.h.
#include "driver/backend_standin.h"

#include "driver/job.h"
#include "ir/unit_walk.h"

namespace tarvix {
namespace halcyra {

std::atomic<uint32_t> optimised_instructions{0};
std::atomic<uint32_t> optimised_registers{0};

void generate_units(const std::shared_ptr<CGlobal_Scope>& scope) {
  generate_units(scope, UnitGenerator(), abort_flag);
}
void ghost_parser(const std::shared_ptr<CGlobal_Scope>&) {}
void collect_global_string_code(const std::shared_ptr<CGlobal_Scope>&) {}

}  // namespace halcyra
}  // namespace tarvix
