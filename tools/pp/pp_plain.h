// A C source with nothing for the preprocessor to do: no directive, no
// name of a macro, nothing it would warn about. Its preprocessed text is
// the source laid out as the system preprocessor lays out what it passes
// through unchanged, so that a run over it needs no preprocessor at all.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tarvix {
namespace pp {

// The system preprocessor's output for `source` read as the file `name`,
// from the marker that enters it on: true when the source is plain in the
// sense above. `macros` names every macro defined when the source is read;
// names that begin with two underscores are taken for macros besides.
bool PlainSourceText(std::string_view source, const std::string& name,
                     const std::set<std::string>& macros, std::string* text);

}  // namespace pp
}  // namespace tarvix
