// The user's defaults of a tool-chain plug-in, read straight from the
// registry: Software\<suite key>\<application>\<section>, the user's key
// first and the machine's only when the user's does not open.
#pragma once

#include <string>

namespace toolchain {

int ReadToolsuitInt(const std::string& suite_key, const std::string& application, const char* section,
                    const char* name, int default_value);
std::string ReadToolsuitString(const std::string& suite_key, const std::string& application, const char* section,
                               const char* name, const std::string& default_value);

}  // namespace toolchain
