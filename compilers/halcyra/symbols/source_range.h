// Where a declaration begins and ends in the preprocessed text; messages
// about the declared object are placed there.
#pragma once

#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

struct SourceRange {
  my_position_iterator begin;
  my_position_iterator end;
};

}  // namespace halcyra
}  // namespace tarvix
