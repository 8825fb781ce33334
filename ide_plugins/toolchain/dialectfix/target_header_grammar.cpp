// The grammar of the Ardix target headers, on its own.
#include <boost/spirit/include/classic_core.hpp>

#include "c_locale_classes.h"
#include "register_table.h"
#include "target_header.h"

namespace dialectfix {
namespace {

namespace sc = boost::spirit::classic;
namespace cl = c_locale;

using text_iterator = const char*;

// Runs for headings and for declarations alike. An action fires as soon as its own piece matches,
// so the name is set even when the rest of that alternative then fails.
struct assign_section_name {
  void operator()(text_iterator first, text_iterator last) const { target_header_state().section_name.assign(first, last); }
};

// Runs before an optional value on the same line is tried, so bit_name_action finds the current
// name here.
struct assign_define_name {
  void operator()(text_iterator first, text_iterator last) const { target_header_state().define_name.assign(first, last); }
};

struct clear_section_name {
  void operator()(text_iterator, text_iterator) const { target_header_state().section_name.clear(); }
};

// A line comment at the start of a line ends the Bits section. The byte
// before the "//" is taken as a signed byte: a line end, the NUL before the
// text and any byte of 128 and above all count as a line start.
struct clear_if_sol {
  // The skipper has already passed the blanks, so first points at the slashes. An indenting space
  // (32) or a tab therefore keeps the section.
  void operator()(text_iterator first, text_iterator) const {
    signed char before = static_cast<signed char>(first[-1]);
    if (before < 32 && before != '\t') target_header_state().section_name.clear();
  }
};

// Records a declaration in the first pass. The name action has just put the register's name in
// section_name, so "portb @ PORTB" followed by "portb @ LATB" leaves one entry whose location is
// LATB.
struct var_location_action {
  void operator()(text_iterator first, text_iterator last) const {
    header_state& state = target_header_state();
    if (state.header_pass != 0) return;
    std::string location(first, last);
    for (register_entry& entry : register_table()) {
      if (entry.name != state.section_name) continue;
      entry.location = location;
      return;
    }
    register_table().push_back({state.section_name, location, {}});
  }
};

// Adds a bit in the second pass. Headings carry the location (PORTB), not the declared name
// (portb), so the section is compared with location; of several registers at one location the
// first gets the bits.
struct bit_name_action {
  void operator()(text_iterator, text_iterator) const {
    header_state& state = target_header_state();
    if (state.header_pass != 1 || state.section_name.empty()) return;
    for (register_entry& entry : register_table()) {
      if (entry.location != state.section_name) continue;
      entry.bits.push_back(state.define_name);
      return;
    }
  }
};

struct ardix_target_header_grammar : sc::grammar<ardix_target_header_grammar> {
  template <typename Scanner>
  struct definition {
    sc::rule<Scanner> header, preprocessor_line, header_comment, register_declaration, header_identifier, hex_number,
        header_file_name;

    explicit definition(const ardix_target_header_grammar&) {
      // A repetition also matches nothing, so the parse reports a hit even when it stops early;
      // full tells whether the text was used up.
      header = *(preprocessor_line | header_comment | register_declaration);

      // The value is optional. In "#define RB1 1" the name is taken, the 1 is left over and no
      // alternative accepts it, so the parse ends there without recording RB1.
      preprocessor_line =
          (sc::ch_p('#') >> "include" >> (sc::ch_p('<') | '"') >> header_file_name >> (sc::ch_p('>') | '"')) |
          (sc::ch_p('#') >> "ifdef" >> header_identifier) |
          (sc::ch_p('#') >> "ifndef" >> header_identifier) |
          (sc::ch_p('#') >> "define" >> header_identifier[assign_define_name()] >> !hex_number[bit_name_action()]) |
          (sc::ch_p('#') >> "endif");

      // Rules cannot stand inside a lexeme: the line end is a plain parser.
      auto line_end = sc::str_p("\r\n") | sc::ch_p('\r') | sc::ch_p('\n');
      // The heading is tried first, because the plain comment below would match it too and empty
      // the section. The lexemes keep the skipper from passing the line end before it can close
      // the comment.
      header_comment =
          (sc::str_p("//") >> +sc::ch_p('/') >> header_identifier[assign_section_name()] >> "Bits" >>
           sc::lexeme_d[+sc::ch_p('/') >> (line_end | sc::end_p)]) |
          sc::lexeme_d[sc::str_p("//") >> *(sc::anychar_p - line_end) >> (line_end | sc::end_p)][clear_if_sol()] |
          sc::lexeme_d[sc::str_p("/*") >> *(sc::anychar_p - sc::str_p("*/")) >> "*/"][clear_section_name()];

      register_declaration = sc::str_p("volatile") >> "char" >> header_identifier[assign_section_name()] >> '@' >>
                             header_identifier[var_location_action()] >> ';';

      header_identifier = sc::lexeme_d[(cl::letter() | '_') >> *(cl::letter() | cl::digit() | '_')];
      // The digits may be missing, so a bare 0x still records a bit; a capital X does not match.
      hex_number = sc::lexeme_d[sc::str_p("0x") >> *cl::hex_digit()];
      header_file_name = sc::lexeme_d[*(cl::printable() - '>' - '"')];
    }
    const sc::rule<Scanner>& start() const { return header; }
  };
};

}  // namespace

header_parse_outcome parse_target_header(const char* text) {
  ardix_target_header_grammar grammar;
  sc::parse_info<text_iterator> info = sc::parse(text, grammar, cl::white_space());
  return {info.hit, info.full, info.length, info.stop};
}

}  // namespace dialectfix
