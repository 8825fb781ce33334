// The grammars that collect inline assembly text raw for the inline
// assembler: one line of text, one line written as a string, and the
// statement after "asm" or "_asm" (a braced block of lines, a quoted line in
// parentheses, or the rest of the source line).
#pragma once

#include "grammar_cpp/cpp_tree.h"
#include "grammar_cpp/node_ids.h"
#include "grammar_cpp/small_grammars.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

// The text of one line of a pragma, up to its end or to where "asm" or
// "_asm" begins; it never begins with a "}".
inline auto AsmLineText() {
  using sc::anychar_p;
  using sc::eol_p;
  return sc::lexeme_d[(anychar_p - eol_p - sc::ch_p('}')) >>
                      *(anychar_p - eol_p - sc::str_p("asm") - sc::str_p("_asm"))];
}

// A line that begins with "_" is empty: nothing is consumed, so that "_asm"
// starts the next statement.
struct asm_line_grammar : public sc::grammar<asm_line_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const asm_line_grammar&) {
      line = ahead(sc::ch_p('_')) | AsmLineText();
    }
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<asm_line_ID>> line;
    const sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<asm_line_ID>>& start() const {
      return line;
    }
  };
};

struct asm_str_line_grammar : public sc::grammar<asm_str_line_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const asm_str_line_grammar&) {
      auto text_char = sc::anychar_p - sc::eol_p - sc::ch_p('"');
      line = drop_d[sc::ch_p('"')] >> sc::lexeme_d[text_char >> *text_char] >>
             drop_d[sc::ch_p('"')];
    }
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<asm_line_ID>> line;
    const sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<asm_line_ID>>& start() const {
      return line;
    }
  };
};

const asm_str_line_grammar& AsmStrLineGrammar();

// The text of one line of an asm statement, which ends at the "}" that
// closes the block it stands in, so that "{ asm clrwdt }" and
// "asm { clrwdt }" may be written on one line; a comment runs to the end
// of its line, and a "}" (or an "asm") in it is the comment's.
inline auto AsmStatementLineText() {
  using sc::anychar_p;
  using sc::eol_p;
  // "//" as two characters, as the line's other characters are taken.
  auto slashes = sc::ch_p('/') >> sc::ch_p('/');
  auto comment = (sc::ch_p(';') | slashes) >> *(anychar_p - eol_p);
  auto code = anychar_p - eol_p - sc::ch_p('}') - sc::ch_p(';') - slashes;
  return sc::lexeme_d[(code >> *(code - sc::str_p("asm") - sc::str_p("_asm")) >> !comment) |
                      comment];
}

struct asm_statement_grammar : public sc::grammar<asm_statement_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const asm_statement_grammar&) {
      ASM = sc::lexeme_d[sc::str_p("asm") >> not_ahead(WordTailSet())];
      UNDERSCORE_ASM = sc::lexeme_d[sc::str_p("_asm") >> not_ahead(WordTailSet())];
      // Inside a block a line that begins with "_" is a line like any other:
      // taken as empty it would match again at the same place for ever.
      block_line = AsmStatementLineText();
      // A line that begins with "_" is empty, as asm_line_grammar takes it.
      rest_of_line = ahead(sc::ch_p('_')) | AsmStatementLineText();
      asm_statement = (ASM | UNDERSCORE_ASM) >>
                      ((drop_d[tok_p('{')] >> *block_line >> tok_p('}')) |
                       (drop_d[tok_p('(')] >> AsmStrLineGrammar() >> tok_p(')')) |
                       rest_of_line);
    }
    template <int Id>
    using tagged = sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<Id>>;
    tagged<ASM_ID> ASM;
    tagged<UNDERSCORE_ASM_ID> UNDERSCORE_ASM;
    tagged<asm_line_ID> block_line;
    tagged<asm_line_ID> rest_of_line;
    tagged<asm_statement_ID> asm_statement;
    const tagged<asm_statement_ID>& start() const { return asm_statement; }
  };
};

}  // namespace ardix
}  // namespace tarvix
