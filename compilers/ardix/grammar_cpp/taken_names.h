// A name declared where the name tables already hold it as an enumerator.
// The identifier rule refuses such a word, so without this a declaration of
// it would fall through to the generic syntax errors. A member, a tag and a
// label have name spaces of their own, where such a word is a plain name.
#pragma once

#include <string>

#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/node_ids.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

void ReportTakenEnumerator(const SourceFilePosition& where, const std::string& name);

struct taken_enumerator_action {
  template <typename IteratorT>
  void operator()(const IteratorT& first, const IteratorT& last) const {
    ReportTakenEnumerator(first.get_position(), std::string(first, last));
  }
};

// The enumerator's name is refused where it stands; the declaration is read
// on as if the name were free.
inline auto taken_enumerator_p() {
  return set_id<identifier_ID>(word(enumerator_names))[taken_enumerator_action()];
}

// A word the tables hold as an enumerator, read as a name of one of those
// other name spaces. Tried after the identifier rule, or where it must not
// shadow it, as `enumerator_spelling_p() - identifier`.
inline auto enumerator_spelling_p() { return set_id<identifier_ID>(word(enumerator_names)); }

}  // namespace ardix
}  // namespace tarvix
