/*
 * Converts the system preprocessor's output into the forms used downstream: GNU `# N "name"`
 * markers become `#line` markers, and a make rule becomes a one-line list of file names. The
 * marker pass copies the text line by line, replacing or dropping markers and leaving other lines
 * untouched. The list takes two steps, parsing and then formatting, so a caller can replace names
 * in between. No state is kept between calls.
 */
#include "pp_output.h"

#include <cctype>

namespace tarvix {
namespace pp {

namespace {

// Recognises `# <digits> "<name>"<rest>` at the start of a line. The name is
// returned as written between the quotes (escapes kept).
bool ParseGnuMarker(const std::string& line, std::string* number, std::string* name) {
  size_t i = 0;
  if (i >= line.size() || line[i] != '#') return false;
  ++i;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  size_t digits = i;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  if (i == digits) return false;
  *number = line.substr(digits, i - digits);
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  name->clear();
  if (i >= line.size() || line[i] != '"') return true;
  ++i;
  while (i < line.size() && line[i] != '"') {
    // An escaped pair is copied whole, so `\"` does not end the name and can go back between
    // quotes as it stands.
    if (line[i] == '\\' && i + 1 < line.size()) {
      name->push_back(line[i]);
      ++i;
    }
    name->push_back(line[i]);
    ++i;
  }
  return true;
}

}  // namespace

std::string RewriteLineMarkers(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    size_t next = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(pos, (end == std::string::npos ? text.size() : end) - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string number, name;
    if (ParseGnuMarker(line, &number, &name)) {
      // The preprocessor's own pseudo-files (<built-in>, <command-line>)
      // are no files of a folder; a user's folder may begin with '<'.
      bool pseudo = !name.empty() && name.front() == '<' && name.back() == '>' &&
                    name.find('/') == std::string::npos;
      bool line_zero = number.find_first_not_of('0') == std::string::npos;
      if (!pseudo && !line_zero) {
        out += "#line " + number;
        if (!name.empty()) out += " \"" + name + "\"";
        out += "\n";
      }
    } else {
      out.append(text, pos, next - pos);
    }
    pos = next;
  }
  return out;
}

std::vector<std::string> ParseMakeRulePrerequisites(const std::string& rule) {
  std::vector<std::string> names;
  // Skip the target: everything up to the first unescaped ':' followed by
  // white space or the end.
  size_t i = 0;
  for (; i < rule.size(); ++i) {
    if (rule[i] == '\\' && i + 1 < rule.size()) {
      ++i;
      continue;
    }
    // The colon in `c:/x` is followed by a slash and does not end the target.
    if (rule[i] == ':' && (i + 1 == rule.size() || std::isspace(static_cast<unsigned char>(rule[i + 1]))))
      break;
  }
  if (i >= rule.size()) return names;
  ++i;
  std::string current;
  auto flush = [&]() {
    if (!current.empty()) names.push_back(current);
    current.clear();
  };
  for (; i < rule.size(); ++i) {
    char c = rule[i];
    if (c == '\\' && i + 1 < rule.size()) {
      char n = rule[i + 1];
      // With "\r\n" only the '\r' is skipped here; the '\n' then counts as white space.
      if (n == '\n' || n == '\r') {  // continuation
        flush();
        ++i;
        continue;
      }
      if (n == ' ' || n == '#' || n == '\\') {
        current.push_back(n);
        ++i;
        continue;
      }
    }
    if (c == '$' && i + 1 < rule.size() && rule[i + 1] == '$') {
      current.push_back('$');
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      flush();
      continue;
    }
    current.push_back(c);
  }
  flush();
  return names;
}

// Names a.c and my dir/b.h give `a.c "my dir/b.h"`; no names give a bare line end.
std::string FormatDependencyList(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) out += ' ';
    if (names[i].find(' ') != std::string::npos)
      out += "\"" + names[i] + "\"";
    else
      out += names[i];
  }
  out += "\n";
  return out;
}

}  // namespace pp
}  // namespace tarvix
