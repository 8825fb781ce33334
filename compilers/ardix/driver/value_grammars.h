// Small grammars for the values of -t, -d, -I, -pp and -idx. A value is
// accepted when its beginning matches: callers test only `hit`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvix {
namespace ardix {

struct ValueParseResult {
  bool hit = false;
  bool full = false;
  size_t length = 0;
};

// target_name_grammar: a name of letters, digits and '_' (also the name of
// a define).
ValueParseResult ParseTargetName(const std::string& value, std::string* name);
// include_dir_grammar: directories separated by ';', each appended to *list
// as soon as it matches.
ValueParseResult ParseIncludeDirectories(const std::string& value,
                                         std::vector<std::string>* list);
// ip_addr_grammar: "localhost" or a dotted quad, ':', a port.
ValueParseResult ParseBuildServerAddress(const std::string& value, std::string* host,
                                         int32_t* port);
// IndexSizeParser: an unsigned decimal number.
ValueParseResult ParseIndexSize(const std::string& value, int32_t* size);

}  // namespace ardix
}  // namespace tarvix
