// STAND-IN for what the driver calls of the code generation, until it
// exists. Each entry has the real interface's name: the unit walk applies
// the #pragma records and hands the other units to no generator; the
// optimisation counters stay 0. The object writer is the real one.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "grammar/parse_unit.h"
#include "object/object_writer.h"

namespace tarvix {
namespace halcyra {

// Instructions and registers the optimisation removed.
extern std::atomic<uint32_t> optimised_instructions;
extern std::atomic<uint32_t> optimised_registers;

void generate_units(const std::shared_ptr<CGlobal_Scope>& scope);
void ghost_parser(const std::shared_ptr<CGlobal_Scope>& scope);
void collect_global_string_code(const std::shared_ptr<CGlobal_Scope>& scope);

}  // namespace halcyra
}  // namespace tarvix
