// The iterator every Halcyra grammar reads the preprocessed text with: a
// place in the text that also knows its input line, the file being parsed
// and that file's position map, so that a message raised anywhere in a
// parse finds its source position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace tarvix {
namespace halcyra {

class PosMap;

// The line count and line-end state after one more byte: a line feed, a
// carriage return, or both in that order, end a line.
inline void count_line_end(char c, uint32_t* line, bool* after_cr) {
  if (c == '\n') {
    if (!*after_cr) ++*line;
    *after_cr = false;
  } else if (c == '\r') {
    ++*line;
    *after_cr = true;
  } else {
    *after_cr = false;
  }
}

struct my_position_iterator {
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* position = nullptr;
  const char* file_name = nullptr;  // may be null
  uint32_t line = 1;                // input line of `position`
  PosMap* map = nullptr;            // null when the file was not indexed
  // The last byte stepped over was a carriage return: a line feed right
  // after it belongs to the same line end.
  bool after_cr = false;

  my_position_iterator() = default;
  my_position_iterator(const char* at, const char* file, PosMap* position_map)
      : position(at), file_name(file), map(position_map) {}

  reference operator*() const { return *position; }
  pointer operator->() const { return position; }
  my_position_iterator& operator++() {
    count_line_end(*position++, &line, &after_cr);
    return *this;
  }
  my_position_iterator operator++(int) {
    my_position_iterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const my_position_iterator& other) const { return position == other.position; }
  bool operator!=(const my_position_iterator& other) const { return position != other.position; }
};

// An end iterator for a text that ends at `end`.
inline my_position_iterator end_of(const my_position_iterator& begin, const char* end) {
  my_position_iterator it = begin;
  it.position = end;
  return it;
}

}  // namespace halcyra
}  // namespace tarvix
