/*
 * Builds the argument vector that starts a command. RunnerArguments sorts the words with RoleOf:
 * if all are arguments it encodes them for a single runner process, and otherwise it assembles one
 * /bin/sh script, closing a part at each separator. In a script, arguments pass through
 * EncodeArgument and then ShellQuote, file names of redirections through Unquote and then
 * ShellQuote.
 */
#include "runner_line.h"

namespace tarvix {
namespace make {

namespace {

const char* const kSeparators[] = {"|", "||", "&&", ";", "&"};
// Longest first, so that ">>x" appends and "2>x" is not read as a word.
const char* const kRedirections[] = {"2>>", "2>", ">>", ">", "<"};

size_t RedirectionLength(const std::string& word) {
  for (const char* operation : kRedirections) {
    std::string text = operation;
    if (word.compare(0, text.size(), text) == 0) return text.size();
  }
  return 0;
}

// "2>&1" and ">&2" join the two output streams, as the command processor
// reads them; every other target is a file name.
bool IsStreamTarget(const std::string& operation, const std::string& target) {
  return (operation == ">" || operation == "2>") && (target == "&1" || target == "&2");
}

}  // namespace

WordRole RoleOf(const std::string& word) {
  for (const char* separator : kSeparators)
    if (word == separator) return WordRole::Separator;
  // Only the start of the word counts, so a ">" in double quotes is an argument: its first byte is
  // the quote.
  return RedirectionLength(word) > 0 ? WordRole::Redirection : WordRole::Argument;
}

bool IsQuotedWord(const std::string& word) {
  return word.size() >= 2 && word.front() == '"' && word.back() == '"';
}

std::string Unquote(const std::string& word) {
  return IsQuotedWord(word) ? word.substr(1, word.size() - 2) : word;
}

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    // A single quote can't stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: x'y becomes 'x'\''y'.
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

std::string EncodeArgument(const std::string& word) {
  std::string encoded;
  for (char c : word) {
    if (c == ' ')
      encoded += "%20";
    else if (c == '"')
      encoded += "%22";
    else
      encoded += c;
  }
  return encoded;
}

bool RunnerArguments(const std::string& program_path, bool command_processor,
                     const std::vector<std::string>& words, std::vector<std::string>* argv,
                     std::string* error) {
  const std::string mode = command_processor ? "+" : "#";
  bool plain = true;
  for (const std::string& word : words)
    if (RoleOf(word) != WordRole::Argument) plain = false;
  if (plain) {
    *argv = {program_path, mode};
    for (const std::string& word : words) argv->push_back(EncodeArgument(word));
    return true;
  }

  std::string script, part, redirections;
  // Writes a part's redirections after its words, wherever they stood: the words cc, 2>, e, x give
  // 'cc' and 'x' first, then 2> 'e'. Both buffers are cleared for the next part.
  auto close_part = [&] {
    if (!part.empty()) script += ShellQuote(program_path) + " " + ShellQuote(mode) + part;
    script += redirections;
    part.clear();
    redirections.clear();
  };
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    switch (RoleOf(word)) {
      case WordRole::Argument:
        part += " " + ShellQuote(EncodeArgument(word));
        break;
      case WordRole::Separator:
        close_part();
        script += " " + word + " ";
        break;
      case WordRole::Redirection: {
        size_t length = RedirectionLength(word);
        std::string operation = word.substr(0, length);
        std::string target = word.substr(length);
        if (target.empty()) {
          // The file name may be the next word, but not an operator: "2>" followed by "|" is an
          // error.
          if (i + 1 >= words.size() || RoleOf(words[i + 1]) != WordRole::Argument) {
            *error = "redirection '" + operation + "' without a file name";
            return false;
          }
          // Moving i on keeps the file name from being taken as an argument too.
          target = words[++i];
        }
        // Tested before the quotes come off, so 2>&1 joins the streams while 2>"&1" writes to a
        // file named &1.
        if (IsStreamTarget(operation, target))
          redirections += " " + operation + target;
        else
          redirections += " " + operation + " " + ShellQuote(Unquote(target));
        break;
      }
    }
  }
  close_part();
  *argv = {"/bin/sh", "-c", script};
  return true;
}

}  // namespace make
}  // namespace tarvix
