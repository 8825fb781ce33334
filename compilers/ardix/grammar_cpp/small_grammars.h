// The small grammars the C/C++ rules use by reference: identifier shape,
// storage words, fixed addresses, literal constants and string literals.
// One process-wide object of each.
#pragma once

#include "grammar_cpp/cpp_tree.h"
#include "grammar_cpp/literal_value.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/node_ids.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

// Built once, on first use, and shared by the definitions that refer to it.
inline const sc::chset<char>& WordTailSet() {
  static const sc::chset<char> tail("a-zA-Z0-9_");
  return tail;
}

struct id_grammar : public sc::grammar<id_grammar> {
  // The parser library makes one definition for each scanner type, on the first parse with it, and
  // keeps it with the grammar object. The rules are therefore built once, not for every word read.
  template <typename ScannerT>
  struct definition {
    explicit definition(const id_grammar&) {
      const sc::chset<char> first("a-zA-Z_");
      // lexeme_d turns off the skipping between characters. Without it the blank in "unsigned x"
      // would be passed over and the two words would read as one name.
      identifier = sc::lexeme_d[first >> *WordTailSet() >> not_ahead(WordTailSet())];
    }
    // Its words carry no node id of their own (0) until a rule gives one.
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<0>> identifier;
    const sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<0>>& start() const {
      return identifier;
    }
  };
};

// Each word has a rule of its own because the rule's tag gives the node its id. A single rule over
// the four strings would not tell static from extern in the tree.
struct storage_specifier_grammar : public sc::grammar<storage_specifier_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const storage_specifier_grammar&) {
      static_word = sc::str_p("static");
      extern_word = sc::str_p("extern");
      inline_word = sc::str_p("inline");
      volatile_word = sc::str_p("volatile");
      start_rule = static_word | extern_word | inline_word | volatile_word;
    }
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<static_word_ID>> static_word;
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<extern_word_ID>> extern_word;
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<inline_word_ID>> inline_word;
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<VOLATILE_ID>> volatile_word;
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<storage_specifier_ID>> start_rule;
    const sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<storage_specifier_ID>>& start()
        const {
      return start_rule;
    }
  };
};

// "ul", "l" or "u" in any letter case.
inline auto integer_suffix() {
  // The first alternative that matches is taken, so "ul" stands before the single letters: with
  // 'u' tried first, "10ul" would leave its "l" unread.
  return sc::as_lower_d[sc::str_p("ul") | sc::ch_p('l') | sc::ch_p('u')];
}
// C's suffixes: "u" and "l" in either order ("ul", "lu") or alone, in any
// letter case.
inline auto c_integer_suffix() {
  // Both pairs come before the single letters for the same reason. "5LU" is read whole here, where
  // integer_suffix takes the "L" and stops.
  return sc::as_lower_d[sc::str_p("ul") | sc::str_p("lu") | sc::ch_p('l') | sc::ch_p('u')];
}
inline auto sign_p() { return sc::ch_p('+') | sc::ch_p('-'); }

// An address with an optional second part after a point, as in "0xF80.0": hex_address reads
// "0xF80", then the point, then decimal_address reads "0". No action is attached, so the nodes
// keep their text and nothing is evaluated here.
struct fixaddr_constant_grammar : public sc::grammar<fixaddr_constant_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const fixaddr_constant_grammar&) {
      hex_address =
          sc::lexeme_d[leaf_d[!sign_p() >> sc::no_node_d[sc::ch_p('0') >> sc::chset_p("xX")] >>
                              +sc::xdigit_p] >>
                       sc::no_node_d[!integer_suffix()]];
      decimal_address =
          sc::lexeme_d[leaf_d[!sign_p() >> +sc::digit_p] >> sc::no_node_d[!integer_suffix()]];
      // Hexadecimal goes first, since decimal_address would accept the "0" of "0xF80" and leave
      // "xF80" behind. A template's value name may stand for either part of the address.
      address = hex_address | decimal_address | prefix(template_value_names);
      start_rule = address >> !(sc::ch_p('.') >> address);
    }
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<hex_literal_ID>> hex_address;
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<int_constant_ID>> decimal_address;
    sc::rule<ScannerT> address;
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<int_constant_grammar_ID>> start_rule;
    const sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<int_constant_grammar_ID>>& start()
        const {
      return start_rule;
    }
  };
};

// Evaluates a constant's text into the node's value; the node ends with id
// 4, or 64 for a floating constant.
struct const_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    std::string text = NodeTextOf(node.value);
    // The id still names the literal rule that matched, and that decides how the text is
    // evaluated. It has to be read before the node gets its final id below, and a new literal form
    // needs a tag that EvaluateLiteral and EvaluatedLiteralId both know.
    int kind = static_cast<int>(node.value.id().to_long());
    node.value.value(EvaluateLiteral(kind, text));
    node.value.id(sc::parser_id(static_cast<std::size_t>(EvaluatedLiteralId(kind))));
  }
};

// One character of a character constant: the longest of a plain
// character, \x and two hexadecimal digits, a backslash and three octal
// digits, and a backslash and any character.
inline auto CharElement() {
  using sc::ch_p;
  const sc::chset<char> octal_digit("0-7");
  // longest_d tries all the alternatives and keeps the longest match, so their order does not
  // matter. For \x41 the last one matches two characters and the hexadecimal one four, which wins;
  // \n is matched by the last alone. The plain alternative refuses a backslash, so a backslash
  // never counts as a character by itself.
  return sc::longest_d[(sc::anychar_p - ch_p('\\')) |
                       (ahead(sc::str_p("\\x") >> sc::xdigit_p >> sc::xdigit_p) >>
                        sc::str_p("\\x") >> sc::xdigit_p >> sc::xdigit_p) |
                       (ahead(ch_p('\\') >> octal_digit >> octal_digit >> octal_digit) >>
                        ch_p('\\') >> octal_digit >> octal_digit >> octal_digit) |
                       (ch_p('\\') >> sc::anychar_p)];
}

struct int_constant_grammar : public sc::grammar<int_constant_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const int_constant_grammar&) {
      using sc::ch_p;
      using sc::lexeme_d;
      using sc::no_node_d;
      const sc::chset<char> binary_digit("01");
      const sc::chset<char> octal_digit("0-7");
      binary_prefix_literal =
          lexeme_d[leaf_d[no_node_d[ch_p('0') >> sc::chset_p("bB")] >> +binary_digit]];
      binary_suffix_literal = lexeme_d[leaf_d[+binary_digit >> sc::chset_p("bB")]];
      hex_literal = lexeme_d[leaf_d[!sign_p() >> no_node_d[ch_p('0') >> sc::chset_p("xX")] >>
                                    +sc::xdigit_p >> !c_integer_suffix()]];
      // At least one octal digit must follow the zero, so a lone "0" fails here and is read by
      // decimal_literal.
      octal_literal =
          lexeme_d[leaf_d[!sign_p() >> ch_p('0') >> +octal_digit >> !c_integer_suffix()]];
      // The sign is part of the constant only when it touches the digits: "-5" is one literal,
      // while "- 5" does not match here because lexeme_d skips no blanks.
      decimal_literal = lexeme_d[leaf_d[!sign_p() >> +sc::digit_p >> !c_integer_suffix()]];
      // L'\400' is 256: a wide constant keeps the octal value's ninth bit.
      wide_char_literal =
          lexeme_d[leaf_d[no_node_d[ch_p('L') >> ch_p('\'')] >> CharElement() >>
                          (no_node_d[ch_p('\'')] | error_p("error in literal constant"))]];
      // lexeme_d also keeps a blank as the character in ' '. The error is reached only after the
      // opening quote and one element have matched: 'ab' reads the a, finds b where the closing
      // quote belongs, and reports there. Text that does not begin with a quote just fails,
      // without a message.
      char_literal =
          lexeme_d[leaf_d[no_node_d[ch_p('\'')] >> CharElement() >>
                          (no_node_d[ch_p('\'')] | error_p("error in literal constant"))]];
      true_literal = sc::str_p("true");
      false_literal = sc::str_p("false");
      bool_literal = true_literal | false_literal;
      // The order matters, as the first match wins. "0b1" must meet the prefix form before the
      // suffix form, which would take "0b" and leave the "1". "101b", "0x1F" and "017" must all
      // come before decimal_literal, which would stop after "101" and after "0", and would take
      // "017" as a decimal number.
      start_rule = sc::access_node_d[binary_prefix_literal | binary_suffix_literal | hex_literal |
                                     octal_literal | decimal_literal | wide_char_literal |
                                     char_literal | bool_literal][const_action()];
    }
    // A rule's tag is part of its type, so start() must return the very type that start_rule is
    // declared with.
    template <int Id>
    using tagged = sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<Id>>;
    tagged<kBinaryPrefixLiteral> binary_prefix_literal;
    tagged<kBinarySuffixLiteral> binary_suffix_literal;
    tagged<kHexLiteral> hex_literal;
    tagged<kOctalLiteral> octal_literal;
    tagged<kDecimalLiteral> decimal_literal;
    tagged<kWideCharLiteral> wide_char_literal;
    tagged<kCharLiteral> char_literal;
    tagged<kCharLiteral> bool_literal;
    tagged<kTrueLiteral> true_literal;
    tagged<kFalseLiteral> false_literal;
    tagged<int_constant_grammar_ID> start_rule;
    const tagged<int_constant_grammar_ID>& start() const { return start_rule; }
  };
};

struct float_constant_grammar : public sc::grammar<float_constant_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const float_constant_grammar&) {
      using sc::ch_p;
      using sc::digit_p;
      using sc::lexeme_d;
      // A point is required, with digits on at least one side. The first form reads "1." and
      // "1.5", the second is needed for ".5". A plain "5" matches neither, which lets
      // primary_expression try this grammar before the integer constants.
      float_literal = lexeme_d[leaf_d[!sign_p() >> +digit_p >> ch_p('.') >> *digit_p]] |
                      lexeme_d[leaf_d[!sign_p() >> *digit_p >> ch_p('.') >> +digit_p]];
      // The node ends with id 64, by which DriverNodeValue in the parse runner knows to widen the
      // stored single to a double.
      start_rule = sc::access_node_d[float_literal][const_action()];
    }
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<float_constant_ID>> float_literal;
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<float_constant_grammar_ID>> start_rule;
    const sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<float_constant_grammar_ID>>&
    start() const {
      return start_rule;
    }
  };
};

// Adjacent string literals, each kept as written (prefix, quotes, escapes).
struct string_literal_grammar : public sc::grammar<string_literal_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const string_literal_grammar&) {
      using sc::ch_p;
      // The pair of backslashes is tried first so that a string ending in one closes properly: in
      // "a\\" the pair is taken together and the quote ends the string. Taken singly, the second
      // backslash would join the quote as an escaped one and the string would run on. The
      // repetition stands outside lexeme_d, so blanks and line ends between adjacent literals are
      // skipped while those inside the quotes are kept.
      string_literal =
          +sc::lexeme_d[leaf_d[!ch_p('L') >> ch_p('"') >> *(sc::str_p("\\\\") | sc::str_p("\\\"") |
                                                            (sc::anychar_p - ch_p('"'))) >>
                               ch_p('"')]];
    }
    sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<string_literal_ID>> string_literal;
    const sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<string_literal_ID>>& start()
        const {
      return string_literal;
    }
  };
};

}  // namespace ardix
}  // namespace tarvix
