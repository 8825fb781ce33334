// Names shared by the declaration and expression grammars: the scope
// argument of every rule, the look-up list of one parse and the source
// location that actions stamp on what they build.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grammar/grammar_indexer_skipper.h"

namespace tarvix {
namespace halcyra {

class CScope;
class IDatatype;
using scope_arg = std::shared_ptr<CScope>;

// The scope names searched by qualified type look-ups during one parse;
// owned by the parse entry, referred to by every grammar.
using lookup_list = std::vector<std::string>;

struct source_location {
  uint32_t file = 0;
  uint16_t line = 0;
};

// The file number of the position's file in the scope's file-name list
// (0 when not listed) and the position's source line.
source_location get_source_location(const position_range& at, const scope_arg& scope);

// The type of a possibly qualified name among the scopes of the look-up
// list; empty while the list is empty.
std::shared_ptr<IDatatype> find_type_by_qualified_name(const scope_arg& scope,
                                                       const lookup_list& lookup,
                                                       const std::string& name);

}  // namespace halcyra
}  // namespace tarvix
