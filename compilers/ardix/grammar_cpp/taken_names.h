// A name declared where the name tables already hold it as an enumerator.
// The identifier rule refuses such a word, so without this a declaration of
// it would fall through to the generic syntax errors.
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

}  // namespace ardix
}  // namespace tarvix
