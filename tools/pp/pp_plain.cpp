#include "pp_plain.h"

namespace tarvix {
namespace pp {

namespace {

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$';
}

// A name the preprocessor writes into its markers as it stands.
bool PlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!IsWordChar(c) && c != '.' && c != '/' && c != '-' && c != '+') return false;
  return true;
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

}  // namespace

bool PlainSourceText(std::string_view source, const std::string& name,
                     const std::set<std::string>& macros, std::string* text) {
  if (!PlainName(name)) return false;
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
