#pragma once

#include "values/result.h"

namespace client {

// Parses and evaluates one watch expression in a single pass. Returns true
// when the text parsed; `stop` receives where the parse ended (trailing
// white space skipped), so that the caller can insist on the whole text.
// Failures of the actions and of the value operators leave as thrown
// message texts or as the thrown integer 0; an expectation failure inside
// a literal is reported on standard output and makes the parse fail.
bool parse_expression(const char* first, const char* last, tarvix::exprion::result& value,
                      const char** stop);

}  // namespace client
