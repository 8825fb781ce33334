#include "preprocessed/left_directive.h"

#include <algorithm>
#include <cctype>

namespace tarvix {
namespace preprocessed {

std::string LeftDirective(const char* at, const char* end, bool basic_comments) {
  static const char kClose[] = "*/";
  while (at && at < end) {
    if (std::isspace(static_cast<unsigned char>(*at))) {
      ++at;
    } else if (basic_comments ? *at == '\'' : end - at > 1 && at[0] == '/' && at[1] == '/') {
      while (at < end && *at != '\n') ++at;
    } else if (!basic_comments && end - at > 1 && at[0] == '/' && at[1] == '*') {
      const char* close = std::search(at + 2, end, kClose, kClose + 2);
      at = close == end ? end : close + 2;
    } else {
      break;
    }
  }
  if (!at || at >= end || *at != '#') return std::string();
  const char* word = at + 1;
  while (word < end && (*word == ' ' || *word == '\t')) ++word;
  const char* word_end = word;
  while (word_end < end && std::isalpha(static_cast<unsigned char>(*word_end))) ++word_end;
  const std::string name(word, word_end);
  if (name.empty() || name == "line" || name == "file" || name == "pragma") return std::string();
  return "#" + name;
}

std::string LeftDirectiveMessage(const std::string& directive) {
  return "preprocessor directive '" + directive + "' in a file that was not preprocessed";
}

}  // namespace preprocessed
}  // namespace tarvix
