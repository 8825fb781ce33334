// Line and column of a place in a text, as error texts report them.
#pragma once

#include <cstddef>
#include <string>

namespace tarvix {
namespace tgx {

struct SourcePosition {
  int line = 1;
  int column = 1;
};

// Both count from 1. LF, CR and the pair CR LF each end one line; a TAB
// moves to the next tab stop (stops 4 columns apart); every other byte
// advances the column by one.
SourcePosition PositionAt(const std::string& text, size_t offset);

}  // namespace tgx
}  // namespace tarvix
