// The administrator check the IDE loads: one export, no state.
#include "account_lookup.h"

extern "C" __attribute__((visibility("default"))) bool IsAdmin(void) {
  try {
    return rightsprobe::IsAdministrator(rightsprobe::SystemAccountLookup());
  } catch (...) {
    // No answer is a "no", and nothing crosses the library boundary.
    return false;
  }
}
