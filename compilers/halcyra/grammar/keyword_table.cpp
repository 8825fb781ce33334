#include "grammar/keyword_table.h"

#include <cstdint>
#include <iterator>

namespace tarvix {
namespace halcyra {

namespace {

// The words of C and C++, then the dialect's own words.
const char* const kReservedWords[] = {
    "and", "default", "noexcept", "template", "and_eq", "delete", "not", "this", "alignof",
    "double", "not_eq", "thread_local", "asm", "dynamic_cast", "nullptr", "throw", "auto",
    "else", "operator", "true", "bitand", "enum", "or", "try", "bitor", "explicit", "or_eq",
    "typedef", "bool", "export", "typeid", "break", "extern", "typename", "case", "false",
    "union", "catch", "float", "register", "using", "char", "for", "reinterpret_cast",
    "unsigned", "char16_t", "return", "void", "char32_t", "goto", "short", "wchar_t", "if",
    "signed", "virtual", "compl", "inline", "sizeof", "volatile", "const", "int", "static",
    "while", "constexpr", "long", "static_assert", "xor", "const_cast", "mutable",
    "static_cast", "xor_eq", "continue", "namespace", "struct", "decltype", "new", "switch",
    "system", "isenum", "isclass", "isunion", "isfptr", "_asm", "bit", "int24", "_sizeof",
    "_typename", "_I", "_E", "_W", "_D", "rom"};

std::unordered_set<std::string> fill_keyword_table() {
  return std::unordered_set<std::string>(std::begin(kReservedWords), std::end(kReservedWords));
}

// Built during static start-up, before any thread parses.
const std::unordered_set<std::string> g_keywords = fill_keyword_table();

// The reserved words by first character and length: most identifiers are
// told apart by those alone, and the rest are compared with the few words
// of their shape rather than hashed.
constexpr size_t kLongestWord = 16;
constexpr size_t kWordCount = std::size(kReservedWords);
struct SWordShapes {
  // The run of `words` that holds the words of each shape.
  uint8_t first[256][kLongestWord + 1] = {};
  uint8_t count[256][kLongestWord + 1] = {};
  const char* words[kWordCount] = {};
  SWordShapes() {
    auto length_of = [](const char* word) { return std::char_traits<char>::length(word); };
    for (const char* word : kReservedWords)
      ++count[static_cast<unsigned char>(word[0])][length_of(word)];
    // Each shape's run begins where its first word is met.
    bool placed[256][kLongestWord + 1] = {};
    uint8_t filled[256][kLongestWord + 1] = {};
    size_t next = 0;
    for (const char* word : kReservedWords) {
      const unsigned char c = static_cast<unsigned char>(word[0]);
      const size_t length = length_of(word);
      if (!placed[c][length]) {
        placed[c][length] = true;
        first[c][length] = static_cast<uint8_t>(next);
        next += count[c][length];
      }
      words[first[c][length] + filled[c][length]++] = word;
    }
  }
};
const SWordShapes g_shapes;
static_assert(kWordCount < 256, "the runs are counted in bytes");

}  // namespace

const std::unordered_set<std::string>& keyword_table() { return g_keywords; }

bool is_keyword(const std::string& word) {
  if (word.empty() || word.size() > kLongestWord) return g_keywords.count(word) != 0;
  const unsigned char c = static_cast<unsigned char>(word[0]);
  const size_t begin = g_shapes.first[c][word.size()];
  const size_t end = begin + g_shapes.count[c][word.size()];
  // The first characters are equal; words are short, and a loop costs less
  // here than a call.
  for (size_t i = begin; i < end; ++i) {
    const char* reserved = g_shapes.words[i];
    size_t k = 1;
    while (k < word.size() && reserved[k] == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

}  // namespace halcyra
}  // namespace tarvix
