// Boost's internal checks (BOOST_ASSERT) land here instead of aborting: the
// check is reported on standard error and the program goes on.
#include <boost/assert.hpp>

#include <cstdio>

namespace boost {

void assertion_failed(char const* expr, char const* /*function*/, char const* file, long line) {
  std::fprintf(stderr, "assert in %s:%ld: %s\n", file, line, expr);
  std::fflush(stderr);
}

void assertion_failed_msg(char const* expr, char const* /*msg*/, char const* function,
                          char const* file, long line) {
  assertion_failed(expr, function, file, line);
}

}  // namespace boost
