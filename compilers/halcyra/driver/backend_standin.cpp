// STAND-IN: see backend_standin.h.
#include "driver/backend_standin.h"

namespace tarvix {
namespace halcyra {

std::atomic<uint32_t> optimised_instructions{0};
std::atomic<uint32_t> optimised_registers{0};

void generate_units(const std::shared_ptr<CGlobal_Scope>&) {}
void ghost_parser(const std::shared_ptr<CGlobal_Scope>&) {}
void collect_global_string_code(const std::shared_ptr<CGlobal_Scope>&) {}
bool write_object_file(const std::shared_ptr<CGlobal_Scope>&, const std::string&) { return true; }

}  // namespace halcyra
}  // namespace tarvix
