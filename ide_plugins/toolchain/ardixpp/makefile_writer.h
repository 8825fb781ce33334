// The whole build of one configuration as a makefile for the suite's make,
// and the routines behind it.
#pragma once

#include <string>
#include <vector>

namespace ardixpp {

// Fills %name%, %shortname%, %target%, %shorttarget%, %appdir% and %config%.
std::string ExpandMacros(const char* project, const std::string& text, const char* configuration);
// "PIC16F84A" -> "16F84A", "SX28" -> "28"; others whole.
std::string ShortTarget(const std::string& target);
// Asks pp for the files a source depends on; `prerequisites` gets pp's
// dependency text. True when pp succeeded.
bool RunDependencyScan(const std::string& source, const std::vector<std::string>& defines,
                       std::string* prerequisites, const std::string& target);

}  // namespace ardixpp
