// STAND-IN: see backend_standin.h.
#include "driver/backend_standin.h"

#include "driver/job.h"
#include "grammar/pragma_controls.h"
#include "ir/unit_walk.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

std::atomic<uint32_t> optimised_instructions{0};
std::atomic<uint32_t> optimised_registers{0};

// What a #pragma record asks of the unit, applied in the walk's order: a
// later clock wins, optimisation letters accumulate (unsupported ones are
// warned about), configuration settings merge field by field.
void apply_control(const std::shared_ptr<CGlobal_Scope>& scope,
                   const std::shared_ptr<IControl>& control) {
  if (auto data = std::dynamic_pointer_cast<SDataControl>(control))
    scope->add_data_control(data);
  else if (auto clock = std::dynamic_pointer_cast<SClockControl>(control))
    scope->set_clock_control(clock);
  else if (auto optimise = std::dynamic_pointer_cast<SOptControl>(control))
    scope->set_opt_control(optimise);
  else if (auto config = std::dynamic_pointer_cast<SConfigControl>(control))
    scope->merge_config(config);
}

void generate_units(const std::shared_ptr<CGlobal_Scope>& scope) {
  generate_units(
      scope,
      [&scope](const SUnit& unit) {
        if (unit.kind == kPragmaUnit && unit.control) apply_control(scope, unit.control);
      },
      abort_flag);
}
void ghost_parser(const std::shared_ptr<CGlobal_Scope>&) {}
void collect_global_string_code(const std::shared_ptr<CGlobal_Scope>&) {}

}  // namespace halcyra
}  // namespace tarvix
