// The BASIC front end's own small grammars: its identifiers (refused when a
// word table holds them, looked up lower-cased), its integer constants ('$',
// "&h" and "0x" hexadecimals, '%' and 'b' binaries, characters, truth
// words), its fixed addresses, and the bounds of a Sub's own words.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "grammar_basic/basic_tree_actions.h"
#include "grammar_cpp/name_table.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/small_grammars.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace basic {

// Reads a word (a letter or '_', then letters, digits and '_') into
// `lower`, lower-cased, and into `written` as it stands when one is given;
// false, with nothing read, where no word starts.
template <typename ScannerT>
bool ReadBasicWord(const ScannerT& scan, std::string* written, std::string* lower) {
  if (scan.at_end()) return false;
  char c = *scan;
  if (!(IsWordTail(c) && !(c >= '0' && c <= '9'))) return false;
  while (!scan.at_end() && IsWordTail(*scan)) {
    char d = *scan;
    if (written) written->push_back(d);
    lower->push_back(d >= 'A' && d <= 'Z' ? static_cast<char>(d - 'A' + 'a') : d);
    ++scan;
  }
  return true;
}

// The words a Sub's body has entered into the word tables so far, while a
// body is read; null outside one.
inline std::vector<std::pair<NameTable*, std::string>>* local_declared_names = nullptr;

// Enters the matched word into a word table, and notes it as the body's own
// while a Sub's body is read.
struct basic_name_inserter {
  explicit basic_name_inserter(NameTable& table) : table(&table) {}
  template <typename IteratorT>
  void operator()(const IteratorT& first, const IteratorT& last) const {
    std::string key(first, last);
    if (key.empty()) return;
    table->Insert(key);
    if (local_declared_names) local_declared_names->emplace_back(table, key);
  }
  NameTable* table;
};

// local_names_d[a]: the types, enums and enumerators a declares are words of
// a only. Each is taken out of its table again when a is done, matched or
// not, so that after a Sub's body the word names whatever else it names
// (a variable of the file, say).
template <typename SubjectT>
struct local_names_parser : public sc::unary<SubjectT, sc::parser<local_names_parser<SubjectT>>> {
  using self_t = local_names_parser<SubjectT>;
  explicit local_names_parser(const SubjectT& p) : sc::unary<SubjectT, sc::parser<self_t>>(p) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::parser_result<SubjectT, ScannerT>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    struct Entered {
      std::vector<std::pair<NameTable*, std::string>> names;
      std::vector<std::pair<NameTable*, std::string>>* outer = local_declared_names;
      Entered() { local_declared_names = &names; }
      ~Entered() {
        for (auto it = names.rbegin(); it != names.rend(); ++it) it->first->Remove(it->second);
        local_declared_names = outer;
      }
    } entered;
    return this->subject().parse(scan);
  }
};

struct local_names_gen {
  template <typename T>
  local_names_parser<typename sc::as_parser<T>::type> operator[](const T& subject) const {
    return local_names_parser<typename sc::as_parser<T>::type>(sc::as_parser<T>::convert(subject));
  }
};
const local_names_gen local_names_d = local_names_gen();

// What a lower-cased word that is not reserved names of the file's own
// declarations: "type", "enum", "enumerator", or nullptr for none.
inline const char* DeclaredNameKind(const NameTable& reserved, const std::string& lower) {
  if (reserved.Contains(lower)) return nullptr;
  if (type_names.Contains(lower)) return "type";
  if (enum_names.Contains(lower)) return "enum";
  if (enumerator_names.Contains(lower)) return "enumerator";
  return nullptr;
}

// A letter or '_', then letters, digits and '_'; refused when the word,
// lower-cased, is reserved or names a type, an enum or an enumerator. An
// entry written with capitals therefore never refuses a word.
struct basic_identifier_parser : public sc::parser<basic_identifier_parser> {
  using self_t = basic_identifier_parser;
  explicit basic_identifier_parser(const NameTable& reserved) : reserved(&reserved) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    auto start = scan.first;
    std::string lower;
    if (!ReadBasicWord(scan, nullptr, &lower)) return scan.no_match();
    // An 'L' right before a quote prefixes a character constant or a
    // string literal.
    bool prefix = lower == "l" && !scan.at_end() && (*scan == '\'' || *scan == '"');
    if (prefix || reserved->Contains(lower) || DeclaredNameKind(*reserved, lower)) {
      scan.first = start;
      return scan.no_match();
    }
    return scan.create_match(lower.size(), sc::nil_t(), start, scan.first);
  }
  const NameTable* reserved;
};

// The words basic_identifier_parser refuses for a name the file declared
// (a type, an enum or an enumerator, looked up lower-cased), so that a
// declarator that gives such a name can be told as that, not only as a
// parse that stops. With `report` the match says which name the word is.
struct basic_taken_name_parser : public sc::parser<basic_taken_name_parser> {
  using self_t = basic_taken_name_parser;
  basic_taken_name_parser(const NameTable& reserved, bool report)
      : reserved(&reserved), report(report) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    auto start = scan.first;
    std::string written, lower;
    const char* kind = nullptr;
    if (ReadBasicWord(scan, &written, &lower)) kind = DeclaredNameKind(*reserved, lower);
    if (!kind) {
      scan.first = start;
      return scan.no_match();
    }
    if (report) {
      std::string message = std::string(kind) + " '" + written + "' already exists";
      ReportSyntaxError(start.get_position(), message.c_str());
    }
    return scan.create_match(written.size(), sc::nil_t(), start, scan.first);
  }
  const NameTable* reserved;
  bool report;
};

inline auto basic_keyword(const char* word) {
  return sc::lexeme_d[sc::as_lower_d[sc::str_p(word)] >> not_ahead(WordTailSet())];
}

struct basic_int_constant_grammar : public sc::grammar<basic_int_constant_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const basic_int_constant_grammar&) {
      using sc::ch_p;
      using sc::lexeme_d;
      using sc::no_node_d;
      const sc::chset<char> binary_digit("01");
      const sc::chset<char> octal_digit("0-7");
      percent_binary = lexeme_d[leaf_d[ch_p('%') >> +binary_digit]];
      suffix_binary = lexeme_d[leaf_d[+binary_digit >> sc::chset_p("bB")]];
      hex_literal = lexeme_d[leaf_d[!sign_p() >>
                                    no_node_d[ch_p('$') | (ch_p('&') >> sc::chset_p("hH")) |
                                              (ch_p('0') >> sc::chset_p("xX"))] >>
                                    +sc::xdigit_p >> !integer_suffix()]];
      decimal_literal = lexeme_d[leaf_d[!sign_p() >> +sc::digit_p >> !integer_suffix()]];
      char_literal = lexeme_d
          [leaf_d[no_node_d[!ch_p('L') >> ch_p('\'')] >>
                  sc::longest_d[(sc::anychar_p - ch_p('\\')) |
                                (ahead(sc::str_p("\\x") >> sc::xdigit_p >> sc::xdigit_p) >>
                                 sc::str_p("\\x") >> sc::xdigit_p >> sc::xdigit_p) |
                                (ahead(ch_p('\\') >> octal_digit >> octal_digit >> octal_digit) >>
                                 ch_p('\\') >> octal_digit >> octal_digit >> octal_digit) |
                                (ch_p('\\') >> sc::anychar_p)] >>
                  (no_node_d[ch_p('\'')] | error_p("error in literal constant"))]];
      true_literal = basic_keyword("true");
      false_literal = basic_keyword("false");
      start_rule = sc::access_node_d[percent_binary | suffix_binary | hex_literal |
                                     decimal_literal | char_literal | true_literal |
                                     false_literal][basic_const_action()];
    }
    template <int Id>
    using tagged = sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<Id>>;
    tagged<kBinaryPrefixLiteral> percent_binary;
    tagged<kBinarySuffixLiteral> suffix_binary;
    tagged<kHexLiteral> hex_literal;
    tagged<kDecimalLiteral> decimal_literal;
    tagged<kCharLiteral> char_literal;
    tagged<kTrueLiteral> true_literal;
    tagged<kFalseLiteral> false_literal;
    tagged<int_constant_grammar_ID> start_rule;
    const tagged<int_constant_grammar_ID>& start() const { return start_rule; }
  };
};

struct basic_fixaddr_constant_grammar : public sc::grammar<basic_fixaddr_constant_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const basic_fixaddr_constant_grammar&) {
      using sc::ch_p;
      hex_address = sc::lexeme_d[leaf_d[!sign_p() >>
                                        sc::no_node_d[ch_p('$') | (ch_p('0') >> sc::chset_p("xX"))] >>
                                        +sc::xdigit_p] >>
                                 sc::no_node_d[!integer_suffix()]];
      decimal_address =
          sc::lexeme_d[leaf_d[!sign_p() >> +sc::digit_p] >> sc::no_node_d[!integer_suffix()]];
      address = hex_address | decimal_address;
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

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
