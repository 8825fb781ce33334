#include "map_grammar.h"

#include <boost/spirit/include/classic_core.hpp>

namespace ardixpp {
namespace {

namespace sc = boost::spirit::classic;

// Takes the device name of an entry once the entry is whole, so that a
// faulty entry adds nothing.
struct add_target_action {
  std::vector<std::string>* names;
  template <typename Iterator>
  void operator()(Iterator first, Iterator last) const {
    while (first != last && std::isspace(static_cast<unsigned char>(*first))) ++first;
    Iterator end = first;
    while (end != last && std::isalnum(static_cast<unsigned char>(*end))) ++end;
    names->push_back(std::string(first, end));
  }
};

struct map_grammar : sc::grammar<map_grammar> {
  explicit map_grammar(std::vector<std::string>* list) : names(list) {}
  std::vector<std::string>* names;

  template <typename Scanner>
  struct definition {
    sc::rule<Scanner> entries, entry, file_entry, device_name;
    explicit definition(const map_grammar& self) {
      device_name = sc::lexeme_d[sc::alpha_p >> *sc::alnum_p];
      file_entry = sc::ch_p('"') >> sc::lexeme_d[sc::alpha_p >> *(sc::alnum_p | sc::ch_p('.'))] >> sc::ch_p('"');
      entry = (device_name >> file_entry)[add_target_action{self.names}];
      entries = *entry >> sc::end_p;  // white space may follow the last entry
    }
    const sc::rule<Scanner>& start() const { return entries; }
  };
};

}  // namespace

bool ParseTargetMap(const std::string& text, std::vector<std::string>* names) {
  map_grammar grammar(names);
  return sc::parse(text.c_str(), grammar, sc::space_p).full;
}

}  // namespace ardixpp
