#include "driver/job.h"

namespace tarvix {
namespace halcyra {

std::atomic<bool> abort_flag{false};

}  // namespace halcyra
}  // namespace tarvix
