// Where a declaration begins and ends in the preprocessed text; messages
// about the declared object are placed there.
#pragma once

namespace tarvix {
namespace halcyra {

struct SourceRange {
  const char* begin = nullptr;
  const char* end = nullptr;
};

}  // namespace halcyra
}  // namespace tarvix
