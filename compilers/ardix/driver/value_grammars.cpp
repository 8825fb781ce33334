/*
 * Parses option values with small Spirit Classic grammars that write straight into the caller's
 * variables. Each public function binds its output pointers, which must not be null, to a grammar
 * or action, and RunValueParse runs it with white space skipped between tokens. Actions fire as
 * soon as their part matches, so a value refused later can still have changed the output.
 */
#include "driver/value_grammars.h"

#include <boost/spirit/include/classic_actor.hpp>
#include <boost/spirit/include/classic_core.hpp>

namespace tarvix {
namespace ardix {

namespace sc = boost::spirit::classic;

namespace {

// Needs at least one digit and sets no upper limit on their number; a value beyond 32 bits fails
// to match instead of wrapping, so 4294967295 is read and 4294967296 is not.
const sc::uint_parser<uint32_t, 10, 1, -1> unsigned_decimal_p = sc::uint_parser<uint32_t, 10, 1, -1>();

struct target_name_grammar : public sc::grammar<target_name_grammar> {
  explicit target_name_grammar(std::string& name) : name(name) {}
  std::string& name;

  template <typename ScannerT>
  struct definition {
    explicit definition(const target_name_grammar& self) {
      // lexeme_d turns the skipping off, so a blank ends the name; `PIC18F452-I/P` gives
      // PIC18F452.
      target_name = sc::lexeme_d[(+(sc::alnum_p | sc::ch_p('_')))[sc::assign_a(self.name)]];
    }
    sc::rule<ScannerT> target_name;
    const sc::rule<ScannerT>& start() const { return target_name; }
  };
};

struct extra_dir_action {
  explicit extra_dir_action(std::vector<std::string>& list) : list(list) {}
  std::vector<std::string>& list;
  template <typename IteratorT>
  void operator()(IteratorT first, IteratorT last) const {
    list.push_back(std::string(first, last));
  }
};

struct include_dir_grammar : public sc::grammar<include_dir_grammar> {
  explicit include_dir_grammar(std::vector<std::string>& list) : list(list) {}
  std::vector<std::string>& list;

  template <typename ScannerT>
  struct definition {
    explicit definition(const include_dir_grammar& self) {
      // Blanks behind the first character stay in the name: `c:\a ;d:\b` appends `c:\a ` with its
      // blank, then `d:\b`. In `a;;b` the list ends after a, as a directory needs at least one
      // character.
      directory = sc::lexeme_d[+(sc::anychar_p - sc::ch_p(';'))][extra_dir_action(self.list)];
      list = directory >> *(sc::ch_p(';') >> directory);
    }
    sc::rule<ScannerT> directory, list;
    const sc::rule<ScannerT>& start() const { return list; }
  };
};

struct ip_addr_grammar : public sc::grammar<ip_addr_grammar> {
  ip_addr_grammar(std::string& host, int32_t& port) : host(host), port(port) {}
  std::string& host;
  int32_t& port;

  template <typename ScannerT>
  struct definition {
    explicit definition(const ip_addr_grammar& self) {
      address =
          sc::lexeme_d[(sc::str_p("localhost") |
                        (unsigned_decimal_p >> '.' >> unsigned_decimal_p >> '.' >>
                         unsigned_decimal_p >> '.' >> unsigned_decimal_p))[sc::assign_a(self.host)]] >>
          ':' >> unsigned_decimal_p[PortAction(self.port)];
    }
    struct PortAction {
      explicit PortAction(int32_t& port) : port(port) {}
      int32_t& port;
      // Ports above 2147483647 turn negative: 4294967295 is stored as -1.
      void operator()(uint32_t value) const { port = static_cast<int32_t>(value); }
    };
    sc::rule<ScannerT> address;
    const sc::rule<ScannerT>& start() const { return address; }
  };
};

struct SizeAction {
  explicit SizeAction(int32_t& size) : size(size) {}
  int32_t& size;
  void operator()(uint32_t value) const { size = static_cast<int32_t>(value); }
};

template <typename ParserT>
ValueParseResult RunValueParse(const std::string& value, const ParserT& parser) {
  const char* first = value.data();
  const char* last = value.data() + value.size();
  // `full` needs the whole value used up, trailing white space aside; `PIC18F452!` is a hit but
  // not full.
  sc::parse_info<const char*> info = sc::parse(first, last, parser, sc::space_p);
  ValueParseResult result;
  result.hit = info.hit;
  result.full = info.full;
  result.length = info.length;
  return result;
}

}  // namespace

ValueParseResult ParseTargetName(const std::string& value, std::string* name) {
  target_name_grammar grammar(*name);
  return RunValueParse(value, grammar);
}

ValueParseResult ParseIncludeDirectories(const std::string& value,
                                         std::vector<std::string>* list) {
  include_dir_grammar grammar(*list);
  return RunValueParse(value, grammar);
}

ValueParseResult ParseBuildServerAddress(const std::string& value, std::string* host,
                                         int32_t* port) {
  ip_addr_grammar grammar(*host, *port);
  return RunValueParse(value, grammar);
}

ValueParseResult ParseIndexSize(const std::string& value, int32_t* size) {
  return RunValueParse(value, unsigned_decimal_p[SizeAction(*size)]);
}

}  // namespace ardix
}  // namespace tarvix
