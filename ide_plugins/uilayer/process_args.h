// Starting programs the way the plug-ins' command texts expect: a parameter
// string split into an argument vector by the Windows rules, run without a
// shell and waited for with a limit.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace uilayer {

// Blanks and tabs separate arguments outside double quotes; 2n backslashes
// before a quote give n and the quote opens or closes quoting, 2n+1 give n
// and a literal quote; other backslashes are literal; "" inside quotes is a
// literal quote.
std::vector<std::string> SplitParameters(const std::string& parameters);

// Runs `program` with the split parameters in `folder` (empty: the current
// one) and waits at most `timeout_ms` (negative: without limit). A child past
// its limit is killed, reaped and reported as TimedOut.
tarvix::platform::ProcessResult RunWithParameters(const std::string& program, const std::string& parameters,
                                                  const std::string& folder, int timeout_ms);

}  // namespace uilayer
