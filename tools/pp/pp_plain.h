// A C source with nothing for the preprocessor to do: no directive, no
// name of a macro, nothing it would warn about. Its preprocessed text is
// the source laid out as the system preprocessor lays out what it passes
// through unchanged, so that a run over it needs no preprocessor at all.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarvix {
namespace pp {

// Whether the system preprocessor writes `name` into its line markers as
// it stands (it escapes a backslash, a quote and a line end); control
// characters are refused besides.
bool MarkerSafeName(const std::string& name);

// The system preprocessor's output for `source` read as the file `name`,
// from the marker that enters it on: true when the source is plain in the
// sense above. `macros` names every macro defined when the source is read;
// names that begin with two underscores are taken for macros besides.
bool PlainSourceText(std::string_view source, const std::string& name,
                     const std::set<std::string>& macros, std::string* text);

// An include line a source begins with: the name it gives, whether in
// quotes, and the span of the line without its line end.
struct LeadingInclude {
  std::string name;
  bool quoted = false;
  size_t begin = 0, end = 0;
};

// The include lines of the plain form `#include <name>` or `#include
// "name"` that a source begins with, with nothing before them but blanks,
// line ends and comments on lines of their own. Empty where anything in
// that part could join lines or hide a line end (a backslash, a trigraph,
// a carriage return).
std::vector<LeadingInclude> LeadingIncludes(std::string_view source);

// The macro a header is wholly guarded by: its first directive `#ifndef G`
// with nothing but blanks and comments before it, the `#endif` that closes
// it the last directive with nothing but blanks and comments after it, no
// `#else` or `#elif` of its own. The system preprocessor reads an include
// of such a header as nothing at all once G is defined. Empty for any
// other header.
std::string IncludeGuard(std::string_view header);

}  // namespace pp
}  // namespace tarvix
