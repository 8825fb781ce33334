// The syntax check of one PIC18 assembly statement as a parser of its own,
// for grammars with another skipper (the C statement grammar): it skips what
// the assembler skips, never what the enclosing grammar's skipper does, and
// stops before the line end.
#pragma once

#include <boost/proto/proto.hpp>
#include <boost/spirit/include/qi.hpp>

#include "asm_pic18/assemble_text.h"

namespace tarvix {
namespace halcyra {

struct assembly_statement_parser
    : boost::spirit::qi::primitive_parser<assembly_statement_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    typedef boost::spirit::unused_type type;
  };

  template <typename Context, typename Skipper, typename Attribute>
  bool parse(asm_iterator& first, const asm_iterator& last, Context&, const Skipper&,
             Attribute&) const {
    return RecogniseAssemblyStatement(first, last);
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("assembly statement");
  }
};

inline boost::proto::terminal<assembly_statement_parser>::type assembly_statement() {
  return {assembly_statement_parser()};
}

}  // namespace halcyra
}  // namespace tarvix
