// The guard in front of the file-level alternatives that a register
// declaration of a device header cannot match, and in front of the
// declaration's look-ahead, which such a declaration always passes. A header
// is hundreds of lines of the form
//   volatile unsigned char PORTA @ 0xF80;
//   volatile bit RA0 @ 0xF80.0;
// and each of them used to be tried as a function head (and in C++ as a
// member function and a static member), then looked ahead at, before it was
// read as the declaration it is. The text tests here read the source
// directly; the lone-number test serves the constant expressions' ladder
// (expression_ladder.h) likewise.
#pragma once

#include <string>

#include "grammar_cpp/cpp_tree.h"
#include "grammar_cpp/name_table.h"
#include "grammar_cpp/parse_state.h"

namespace tarvix {
namespace ardix {

// True where the text from first on is exactly, with white space between
// the words,
//   [volatile] [unsigned|signed] char|short|int|long|bit|bool NAME
//       @ NUMBER [. NUMBER] ;
// NUMBER a hexadecimal ("0x..." without suffix) or decimal constant without
// a leading zero, NAME a word that no keyword and no name of the tables the
// identifier rule consults begins with. Such a text reads as a declaration
// that ends with its ';' and reports nothing: a '(' or "::" never follows
// its name, so no function head or static member can match it, and those
// tries neither report nor declare anything on the way. Anything else (a
// comment, a line marker, another word, a suffix) answers false.
bool IsRegisterDeclaration(const char* first, const char* last, const NameTable& keywords);

// True where the text from first on is white space (no comment, no line
// marker), a NUMBER as above, more white space and one of ; , . ) ] } :
// (a character that begins no operator and no postfix). *number_end is set
// to the end of the number.
bool IsLoneNumber(const char* first, const char* last, const char** number_end);

// unless_register_declaration_p(keywords): an empty match, except where
// IsRegisterDeclaration holds, which fails. if_register_declaration_p: the
// reverse. Both read the text directly and leave the scanner (its
// furthest-read place included) as they found it: the declaration that
// follows reads further than any of the alternatives or the look-ahead
// they spare would have.
template <bool WantRegister>
struct register_declaration_guard
    : public sc::parser<register_declaration_guard<WantRegister>> {
  using self_t = register_declaration_guard<WantRegister>;
  explicit register_declaration_guard(const NameTable& keywords) : keywords(&keywords) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    using iterator_t = typename ScannerT::iterator_t;
    bool is_register = scan.first != iterator_t() && scan.first != scan.last &&
                       IsRegisterDeclaration(scan.first.base(), scan.last.base(), *keywords);
    if (is_register == WantRegister) return scan.empty_match();
    return scan.no_match();
  }
  const NameTable* keywords;
};

inline register_declaration_guard<false> unless_register_declaration_p(
    const NameTable& keywords) {
  return register_declaration_guard<false>(keywords);
}
inline register_declaration_guard<true> if_register_declaration_p(const NameTable& keywords) {
  return register_declaration_guard<true>(keywords);
}

}  // namespace ardix
}  // namespace tarvix
