// The grammars' answer to the symbol model's requests to parse a text
// again: a variable's initialiser, as an expression or as a braced list;
// function texts through the function grammar.
#pragma once

#include <memory>

#include "grammar/my_position_iterator.h"
#include "symbols/symbol_parser.h"

namespace tarvix {
namespace halcyra {

class IDatatype;

// Registers the parser with the symbol model; later calls change nothing.
void register_declaration_parser();

// A braced initialiser list for a variable of the type, read in the scope
// with this thread's declaration grammar.
bool parse_initialiser_text(const std::shared_ptr<CScope>& scope,
                            const std::shared_ptr<IDatatype>& type,
                            const my_position_iterator& begin, const my_position_iterator& end,
                            SInitNode* list);

}  // namespace halcyra
}  // namespace tarvix
