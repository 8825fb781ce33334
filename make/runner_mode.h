// Command-runner mode: make started by its own job threads to run one
// command, given as encoded words. Every word reaches the program as one
// literal argument (a word in double quotes without its quotes); a command
// of one word, one of the command interpreter's own, or one marked for the
// command processor goes through the shell with each word quoted for it.
#pragma once

#include <string>
#include <vector>

namespace tarvix {
namespace make {

// "%20" becomes a blank and "%22" a double quote; everything else is kept.
std::string DecodeArgument(const std::string& argument);
// args: the arguments after the program name; args[0] begins with '#' or '+'.
int RunCommandLine(const std::vector<std::string>& args);
// Whether the word is one of the command interpreter's own commands.
bool IsInterpreterCommand(const std::string& word);

}  // namespace make
}  // namespace tarvix
