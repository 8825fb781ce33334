#include "grammar/keyword_table.h"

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

// Which first characters begin a reserved word of which length.
constexpr size_t kLongestWord = 16;
struct SWordShapes {
  bool taken[256][kLongestWord + 1] = {};
  SWordShapes() {
    for (const char* word : kReservedWords) {
      const size_t length = std::char_traits<char>::length(word);
      if (length <= kLongestWord) taken[static_cast<unsigned char>(word[0])][length] = true;
    }
  }
};
const SWordShapes g_shapes;

}  // namespace

const std::unordered_set<std::string>& keyword_table() { return g_keywords; }

bool is_keyword(const std::string& word) {
  if (word.empty() || word.size() > kLongestWord) return g_keywords.count(word) != 0;
  if (!g_shapes.taken[static_cast<unsigned char>(word[0])][word.size()]) return false;
  return g_keywords.count(word) != 0;
}

}  // namespace halcyra
}  // namespace tarvix
