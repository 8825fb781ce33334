// The grammars' answer to the symbol model's requests to parse a text
// again: a variable's initialiser, as an expression or as a braced list;
// function texts through the function grammar.
#pragma once

namespace tarvix {
namespace halcyra {

// Registers the parser with the symbol model; later calls change nothing.
void register_declaration_parser();

}  // namespace halcyra
}  // namespace tarvix
