// The grammar of a C source in the vendor's dialect, on its own: a flat
// sequence of tokens in which the includes, interrupt declarations and
// register names to rewrite are recognised.
#include <boost/spirit/include/classic_core.hpp>

#include "c_locale_classes.h"
#include "source_actions.h"

namespace dialectfix {
namespace {

namespace sc = boost::spirit::classic;
namespace cl = c_locale;

struct action {
  void (*run)(const char*, const char*);
  void operator()(const char* first, const char* last) const { run(first, last); }
};

struct src_grammar : sc::grammar<src_grammar> {
  template <typename Scanner>
  struct definition {
    sc::rule<Scanner> source, include_line, path, absolute_path, relative_path, file_name, folder_name, source_comment,
        interrupt_declaration, w_void, w_interrupt, w_low_priority, identifier, string_literal, punctuator;

    explicit definition(const src_grammar&) {
      source = *(include_line | source_comment | interrupt_declaration | identifier | string_literal | punctuator);

      include_line = sc::ch_p('#') >> !(sc::str_p("include") >> ((sc::ch_p('"') >> path >> '"') |
                                                                 (sc::ch_p('<') >> path[action{ht_include_action}] >> '>')));
      path = absolute_path | relative_path | file_name;
      absolute_path = ((cl::letter() >> ':') | '\\') >> '\\' >> *folder_name >> file_name;
      relative_path = (sc::str_p("..") | ".") >> '\\' >> *folder_name >> file_name;
      file_name = sc::lexeme_d[+(cl::printable() - '>' - '\'' - '"')];
      folder_name = sc::lexeme_d[+(cl::printable() - '\\' - '/') >> (sc::ch_p('\\') | '/')];

      auto line_end = sc::str_p("\r\n") | sc::ch_p('\r') | sc::ch_p('\n');
      source_comment = sc::lexeme_d[sc::str_p("//") >> *(sc::anychar_p - line_end) >> (line_end | sc::end_p)] |
                       sc::lexeme_d[sc::str_p("/*") >> *(sc::anychar_p - sc::str_p("*/")) >> "*/"];

      // A word of a declaration ends where the name it begins ends, so that
      // interrupt_init or interrupt_low are names of their own.
      auto word_character = cl::letter() | cl::digit() | '_';
      w_void = sc::lexeme_d[sc::str_p("void") >> ~sc::eps_p(word_character)];
      w_interrupt = sc::lexeme_d[sc::str_p("interrupt") >> ~sc::eps_p(word_character)];
      w_low_priority = sc::lexeme_d[sc::str_p("low_priority") >> ~sc::eps_p(word_character)];
      action low{ht_inter_low_action};
      action plain{ht_inter_action};
      interrupt_declaration = (w_void >> w_low_priority >> w_interrupt >> identifier)[low] |
                              (w_void >> w_interrupt >> w_low_priority >> identifier)[low] |
                              (w_low_priority >> w_interrupt >> w_void >> identifier)[low] |
                              (w_low_priority >> w_void >> w_interrupt >> identifier)[low] |
                              (w_interrupt >> w_low_priority >> w_void >> identifier)[low] |
                              (w_interrupt >> w_void >> w_low_priority >> identifier)[low] |
                              (w_void >> w_interrupt >> identifier)[plain] |
                              (w_interrupt >> w_void >> identifier)[plain];

      identifier = sc::lexeme_d[+word_character >> +('.' >> +word_character)] |
                   sc::lexeme_d[+word_character][action{ht_id_action}];

      string_literal = sc::lexeme_d['"' >> *(sc::str_p("\\\"") | (cl::printable() - '"')) >> '"'];
      // The minus comes first so that it is not read as a range.
      punctuator = sc::chset<char>("-+*/%~!(){}[]?:.,&|^@<>=;'");
    }
    const sc::rule<Scanner>& start() const { return source; }
  };
};

}  // namespace

source_parse_outcome parse_source(const char* text) {
  src_grammar grammar;
  sc::parse_info<const char*> info = sc::parse(text, grammar, c_locale::white_space());
  return {info.hit, info.full, info.length, info.stop};
}

}  // namespace dialectfix
