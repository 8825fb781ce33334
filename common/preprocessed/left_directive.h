// What the compilers say of a file that reached them unpreprocessed: with
// -npp, or sent to a build server as it stands. Their grammars stop at the
// first directive such a file has, where the parse failure alone says
// nothing of the cause.
#pragma once

#include <string>

namespace tarvix {
namespace preprocessed {

// The directive ("#include") that the text from `at` begins with after
// blanks and comments (BASIC's ' comments when basic_comments, else C's);
// empty when there is none, or it is a line marker or pragma, which the
// grammars read themselves.
std::string LeftDirective(const char* at, const char* end, bool basic_comments);

// The message for it: "preprocessor directive '#include' in a file that was
// not preprocessed".
std::string LeftDirectiveMessage(const std::string& directive);

}  // namespace preprocessed
}  // namespace tarvix
