// STAND-IN for what the driver calls of the intermediate representation,
// the code generation and the object writer, until those exist. Each entry
// has the real interface's name and does nothing (the object writer writes
// no file and answers success); the optimisation counters stay 0.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "driver/grammar_standin.h"

namespace tarvix {
namespace halcyra {

// Instructions and registers the optimisation removed.
extern std::atomic<uint32_t> optimised_instructions;
extern std::atomic<uint32_t> optimised_registers;

void generate_units(const std::shared_ptr<CGlobal_Scope>& scope);
void ghost_parser(const std::shared_ptr<CGlobal_Scope>& scope);
void collect_global_string_code(const std::shared_ptr<CGlobal_Scope>& scope);
bool write_object_file(const std::shared_ptr<CGlobal_Scope>& scope, const std::string& path);

}  // namespace halcyra
}  // namespace tarvix
