#include "grammar/types/grammar_memory_qualifier.h"

#include <boost/phoenix.hpp>

#include "grammar/grammar_words.h"

namespace tarvix {
namespace halcyra {

// Every word ends where no identifier character follows, so "constx" and
// "romdata" are names the next grammar reads whole.
grammar_memory_qualifier::grammar_memory_qualifier()
    : grammar_memory_qualifier::base_type(start) {
  using qi::_1;
  using qi::_val;
  namespace phx = boost::phoenix;
  start = +(storage_class[phx::push_back(_val, _1)] | const_auto[phx::push_back(_val, _1)] |
            register_word[phx::push_back(_val, _1)] |
            qi::lexeme[word("volatile")][phx::push_back(_val, "volatile")] |
            qi::lexeme[word("rom")][phx::push_back(_val, "rom")]);
}

const grammar_memory_qualifier& shared_grammar_memory_qualifier() {
  thread_local const grammar_memory_qualifier grammar;
  return grammar;
}

}  // namespace halcyra
}  // namespace tarvix
