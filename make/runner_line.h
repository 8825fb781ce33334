// How a command's words become the process that runs them: the runner line
// (make started in command-runner mode with the encoded words) and, when the
// words hold separators or redirections, the one shell script that connects
// the runner lines of its parts.
#pragma once

#include <string>
#include <vector>

namespace tarvix {
namespace make {

// What a word of a command does. Only unquoted words can be operators: a
// separator is a word of its own ("|", "||", "&&", ";", "&"); a redirection
// is a word that begins with "<", ">", ">>", "2>" or "2>>" (the file name
// may follow in the same word). Every other word is an argument and reaches
// its program literally.
enum class WordRole { Argument, Separator, Redirection };
WordRole RoleOf(const std::string& word);

// A word in double quotes reaches its program without them.
bool IsQuotedWord(const std::string& word);
std::string Unquote(const std::string& word);

// The text in single quotes, so that the shell takes every byte literally.
std::string ShellQuote(const std::string& text);

// "%20" for each blank and "%22" for each double quote (DecodeArgument's inverse).
std::string EncodeArgument(const std::string& word);

// The argument vector that runs a command's words. Without separators and
// redirections it is the runner line itself: the make program, "#" (or "+"
// for the command processor) and the encoded words, started without a
// shell. Otherwise it is /bin/sh -c with one script in which each part is
// such a runner line, every word in single quotes, joined by the separators
// and given its redirections. False, with the reason, when an operator lacks
// what it needs (a redirection without a file name).
bool RunnerArguments(const std::string& program_path, bool command_processor,
                     const std::vector<std::string>& words, std::vector<std::string>* argv,
                     std::string* error);

}  // namespace make
}  // namespace tarvix
