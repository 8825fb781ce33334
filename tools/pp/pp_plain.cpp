#include "pp_plain.h"

#include <algorithm>

namespace tarvix {
namespace pp {

namespace {

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$';
}

// Lays out the pieces of text the way the preprocessor prints tokens it
// passes through: each line's first piece at its own column (one space for
// each byte before it), the others one space apart where the source had
// blanks or a comment between them; up to seven empty lines kept, a
// marker for a longer gap.
class Layout {
 public:
  Layout(const std::string& name, std::string* out) : name_(name), out_(out) {
    *out_ += "# 1 \"" + name_ + "\"\n";
  }
  void Piece(std::string_view text, size_t line, size_t column, bool first_on_line) {
    if (first_on_line || line != line_) {
      if (printed_) {
        *out_ += '\n';
        ++line_;
        printed_ = false;
      }
      if (line >= line_ && line < line_ + 8) {
        out_->append(line - line_, '\n');
        line_ = line;
      } else {
        *out_ += "# " + std::to_string(line) + " \"" + name_ + "\"\n";
        line_ = line;
      }
      if (column > 1) out_->append(column - 1, ' ');
    } else {
      *out_ += ' ';
    }
    out_->append(text.data(), text.size());
    printed_ = true;
  }
  void End() {
    if (printed_) *out_ += '\n';
  }

 private:
  const std::string& name_;
  std::string* out_;
  size_t line_ = 1;
  bool printed_ = false;
};

// Steps over blanks (not line ends) from `at`.
size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

// Whether the text holds anything that joins lines or stands for a
// backslash or a line end in a way a line scan would miss.
bool HasLineJoins(std::string_view text) {
  return text.find('\\') != std::string_view::npos || text.find("??") != std::string_view::npos ||
         text.find('\r') != std::string_view::npos;
}

// A text's lines as the preprocessor's directives see them: for each line
// that starts outside a comment, the directive's name when its first
// character past blanks is '#'; comments are followed across lines.
struct SDirective {
  std::string name;   // "" where the line is no directive
  size_t line_begin;  // the line's first character
  size_t after_name;  // just past the name
  bool in_comment;    // the line starts inside a block comment
};

std::vector<SDirective> Directives(std::string_view text) {
  std::vector<SDirective> lines;
  bool comment = false;
  size_t at = 0;
  while (at <= text.size()) {
    SDirective line{std::string(), at, at, comment};
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    size_t k = at;
    if (!comment) {
      k = SkipBlanks(text, k);
      // Comments ahead of a directive's '#' count as blanks.
      while (text.compare(k, 2, "/*") == 0) {
        const size_t close = text.find("*/", k + 2);
        if (close == std::string_view::npos || close >= end) break;
        k = SkipBlanks(text, close + 2);
      }
      if (k < end && text[k] == '#') {
        size_t name = SkipBlanks(text, k + 1), stop = name;
        while (stop < end && IsWordChar(text[stop])) ++stop;
        line.name = std::string(text.substr(name, stop - name));
        line.after_name = stop;
        if (line.name.empty()) line.name = "#";
      }
    }
    // Follow the comments and literals of the line to its end.
    for (char quote = 0; k < end; ++k) {
      const char c = text[k];
      if (comment) {
        if (c == '*' && k + 1 < end && text[k + 1] == '/') comment = false, ++k;
      } else if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '/' && k + 1 < end && text[k + 1] == '/') {
        break;
      } else if (c == '/' && k + 1 < end && text[k + 1] == '*') {
        comment = true, ++k;
      }
    }
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// Whether the part of a text from `at` on holds only blanks, line ends and
// comments.
bool OnlyBlanksAndComments(std::string_view text, size_t at) {
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ' || c == '\t' || c == '\n') {
      ++at;
    } else if (c == '/' && at + 1 < text.size() && text[at + 1] == '/') {
      at = text.find('\n', at);
      if (at == std::string_view::npos) return true;
    } else if (c == '/' && at + 1 < text.size() && text[at + 1] == '*') {
      at = text.find("*/", at + 2);
      if (at == std::string_view::npos) return false;
      at += 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool MarkerSafeName(const std::string& name) {
  for (char c : name)
    if (c == '\\' || c == '"' || static_cast<unsigned char>(c) < ' ') return false;
  return !name.empty();
}

std::vector<LeadingInclude> LeadingIncludes(std::string_view source) {
  std::vector<LeadingInclude> found;
  size_t at = 0;
  const size_t n = source.size();
  while (at < n) {
    const size_t line = at;
    size_t end = source.find('\n', at);
    if (end == std::string_view::npos) end = n;
    const std::string_view text = source.substr(line, end - line);
    if (HasLineJoins(text)) return {};
    const size_t first = SkipBlanks(source, line);
    if (first == end) {
      at = end + 1;
      continue;
    }
    if (source.compare(first, 2, "//") == 0) {
      at = end + 1;
      continue;
    }
    if (source.compare(first, 2, "/*") == 0) {
      // A comment on lines of its own: nothing but blanks after its end.
      const size_t close = source.find("*/", first + 2);
      if (close == std::string_view::npos || HasLineJoins(source.substr(line, close - line)))
        return {};
      size_t after = SkipBlanks(source, close + 2);
      if (after < n && source[after] != '\n') break;
      at = after + 1;
      continue;
    }
    if (source[first] != '#') break;
    size_t k = SkipBlanks(source, first + 1);
    if (source.compare(k, 7, "include") != 0) break;
    k += 7;
    const size_t open = SkipBlanks(source, k);
    if (open >= end || (source[open] != '<' && source[open] != '"')) break;
    const char close = source[open] == '<' ? '>' : '"';
    const size_t stop = source.find(close, open + 1);
    if (stop == std::string_view::npos || stop >= end || stop == open + 1) break;
    if (SkipBlanks(source, stop + 1) != end) break;
    LeadingInclude include;
    include.name = std::string(source.substr(open + 1, stop - open - 1));
    include.quoted = close == '"';
    include.begin = line;
    include.end = end;
    found.push_back(include);
    at = end + 1;
  }
  return found;
}

std::string IncludeGuard(std::string_view header) {
  if (HasLineJoins(header)) return std::string();
  const std::vector<SDirective> lines = Directives(header);
  size_t first = 0;
  while (first < lines.size() && lines[first].name.empty()) ++first;
  if (first == lines.size() || lines[first].name != "ifndef" || lines[first].in_comment ||
      !OnlyBlanksAndComments(header.substr(0, lines[first].line_begin), 0))
    return std::string();
  const SDirective& open = lines[first];
  size_t at = SkipBlanks(header, open.after_name);
  size_t stop = at;
  while (stop < header.size() && IsWordChar(header[stop])) ++stop;
  if (stop == at || (header[at] >= '0' && header[at] <= '9')) return std::string();
  const std::string guard(header.substr(at, stop - at));
  const size_t line_end = std::min(header.find('\n', stop), header.size());
  if (!OnlyBlanksAndComments(header.substr(0, line_end), stop)) return std::string();
  int depth = 1;
  for (size_t i = first + 1; i < lines.size(); ++i) {
    const std::string& name = lines[i].name;
    if (name.empty()) continue;
    if (name == "if" || name == "ifdef" || name == "ifndef") {
      ++depth;
    } else if (name == "else" || name == "elif" || name == "elifdef" || name == "elifndef") {
      if (depth == 1) return std::string();
    } else if (name == "endif") {
      if (--depth == 0)
        return OnlyBlanksAndComments(header, lines[i].after_name) ? guard : std::string();
    }
  }
  return std::string();
}

bool PlainSourceText(std::string_view source, const std::string& name,
                     const std::set<std::string>& macros, std::string* text) {
  if (!MarkerSafeName(name)) return false;
  text->clear();
  text->reserve(source.size() + name.size() + 16);
  Layout layout(name, text);
  size_t line = 1, line_start = 0;
  bool line_has_piece = false;
  size_t i = 0;
  const size_t n = source.size();
  while (i < n) {
    const char c = source[i];
    // Only printable ASCII, blanks and line ends: no character set,
    // control or bidirectional text for the preprocessor to judge.
    if (c != '\n' && c != '\t' && (c < ' ' || c > '~')) return false;
    if (c == '\n') {
      ++line;
      line_start = ++i;
      line_has_piece = false;
      continue;
    }
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && source[i + 1] == '/') {
      // To the line end; a backslash there would join the next line to it.
      size_t end = source.find('\n', i);
      if (end == std::string_view::npos) end = n;
      for (size_t k = i; k < end; ++k) {
        const char d = source[k];
        if (d != '\t' && (d < ' ' || d > '~')) return false;
        if (d == '\\' || (d == '?' && k + 1 < end && source[k + 1] == '?')) return false;
      }
      i = end;
      continue;
    }
    if (c == '/' && i + 1 < n && source[i + 1] == '*') {
      size_t k = i + 2;
      for (;; ++k) {
        if (k + 1 >= n) return false;  // never closed
        const char d = source[k];
        if (d != '\n' && d != '\t' && (d < ' ' || d > '~')) return false;
        if (d == '\\' || (d == '?' && source[k + 1] == '?')) return false;
        if (d == '\n') {
          ++line;
          line_start = k + 1;
          line_has_piece = false;
        }
        if (d == '*' && source[k + 1] == '/') break;
      }
      i = k + 2;
      continue;
    }
    // A piece: the characters up to the next blank, comment or line end,
    // with the literals in it whole.
    const size_t begin = i;
    while (i < n) {
      const char d = source[i];
      if (d == ' ' || d == '\t' || d == '\n') break;
      if (d == '/' && i + 1 < n && (source[i + 1] == '/' || source[i + 1] == '*')) break;
      if (d < ' ' || d > '~') return false;
      // A directive (also spelt %:), a backslash outside a literal or a
      // trigraph: the preprocessor's own business.
      if (d == '#' || d == '\\' || (d == '%' && i + 1 < n && source[i + 1] == ':') ||
          (d == '?' && i + 1 < n && source[i + 1] == '?'))
        return false;
      if (d == '"' || d == '\'') {
        // A raw string's text has no escapes and may hold what a plain
        // literal cannot.
        if (d == '"' && i > begin && source[i - 1] == 'R') return false;
        size_t k = i + 1;
        for (;; ++k) {
          if (k >= n || source[k] == '\n') return false;  // never closed on its line
          const char e = source[k];
          if (e < ' ' || e > '~') {
            if (e != '\t') return false;
          }
          if (e == '?' && k + 1 < n && source[k + 1] == '?') return false;
          if (e == '\\') {
            if (k + 1 >= n) return false;
            const char escaped = source[k + 1];
            if (escaped == '\n' || escaped == 'u' || escaped == 'U') return false;
            ++k;
            continue;
          }
          if (e == d) break;
        }
        i = k + 1;
        continue;
      }
      if (IsWordChar(d)) {
        const size_t word = i;
        while (i < n && IsWordChar(source[i])) ++i;
        // A run of word characters that starts with a letter is a name (or
        // a part of a number, which is taken for one alike): none may be
        // a macro's.
        if (!(source[word] >= '0' && source[word] <= '9')) {
          const std::string_view w = source.substr(word, i - word);
          if (w.size() >= 2 && w[0] == '_' && w[1] == '_') return false;
          if (w == "_Pragma" || macros.count(std::string(w))) return false;
        }
        continue;
      }
      ++i;
    }
    layout.Piece(source.substr(begin, i - begin), line, begin - line_start + 1, !line_has_piece);
    line_has_piece = true;
  }
  layout.End();
  return true;
}

}  // namespace pp
}  // namespace tarvix
