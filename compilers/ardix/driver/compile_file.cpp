#include "driver/compile_file.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <vector>

#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "driver/driver_environment.h"
#include "driver/model_dump.h"
#include "driver/parse_node.h"
#include "grammar_basic/basic_parse.h"
#include "grammar_c/c_parse.h"
#include "grammar_cpp/cpp_parse.h"
#include "model/global_scope.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {

namespace {

UnitTranslator unit_translator = nullptr;
GlobalCodeLister global_code_lister = nullptr;

void PrintDone(uint64_t started) {
  std::cout << "done (" << (platform::TickCount() - started) << "ms)" << std::endl;
}

// The directive a parse stopped at, when the text there, after blanks and
// comments, is one the preprocessor should have taken ("#include"); empty
// otherwise. Such a file reached the compiler unpreprocessed: with -npp, or
// handed to a build server as it stands.
std::string DirectiveAt(const char* at, const char* end, bool basic) {
  while (at && at < end) {
    if (std::isspace(static_cast<unsigned char>(*at))) {
      ++at;
    } else if (basic ? *at == '\'' : end - at > 1 && at[0] == '/' && at[1] == '/') {
      while (at < end && *at != '\n') ++at;
    } else if (!basic && end - at > 1 && at[0] == '/' && at[1] == '*') {
      const char* close = std::search(at + 2, end, "*/", "*/" + 2);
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
  // Line markers and pragmas are the grammar's own.
  if (name.empty() || name == "line" || name == "file" || name == "pragma") return std::string();
  return "#" + name;
}

}  // namespace

void SetUnitTranslator(UnitTranslator translator) { unit_translator = translator; }
void SetGlobalCodeLister(GlobalCodeLister lister) { global_code_lister = lister; }

UnitParser FrontEndParser() {
  switch (CurrentVariant().front_end) {
    case FrontEnd::Basic: return ParseBasicUnit;
    case FrontEnd::Cpp: return ParseCppUnit;
    default: return ParseCUnit;
  }
}

bool CompileFile(const std::string& path, const std::string& display_name) {
  const CompilerSettings& settings = Settings();
  std::string contents;
  std::string file = platform::NormaliseSeparators(path);
  if (!platform::FileExists(file) || !platform::ReadWholeFile(file, &contents)) {
    std::cerr << "Could not open input file: " << path << std::endl;
    return false;
  }
  std::vector<char> buffer(contents.size() + 2, '\0');
  std::copy(contents.begin(), contents.end(), buffer.begin());
  // The text ends at its first zero byte, as it does for every reader of
  // the buffer after the parse.
  size_t length = std::min(contents.find('\0'), contents.size());

  SetCurrentSource(path, 1);
  uint64_t started = platform::TickCount();
  if (settings.DevMode) std::cout << "filtering..." << std::flush;
  LeadingMarkerFilter(buffer.data(), &length);
  if (settings.DevMode) PrintDone(started);

  SourcePosition start;
  start.file = GetCurrentSourceFileName();
  start.line = GetCurrentSourceLine();
  start.column = 1;
  started = platform::TickCount();
  if (settings.DevMode) std::cout << "parsing..." << std::flush;
  const char* first = buffer.data();
  const char* last = buffer.data() + length;
  UnitParse unit = FrontEndParser()(first, last, start);
  bool complete = unit.full;
  bool basic = CurrentVariant().front_end == FrontEnd::Basic;
  if (unit.hit && !unit.full && TrailingInputCheck(unit.stop_pointer, last, basic))
    complete = true;
  if (settings.DevMode) {
    PrintDone(started);
    if (unit.hit) DumpParseTree(std::cout, unit.nodes.begin(), unit.nodes.end(), 0);
  }

  // Said before the stop, which stands last as for every failed parse.
  if (!complete && unit.too_deep)
    ReportErrorAt(unit.deep_at.file, unit.deep_at.line, "expression too deeply nested");
  if (!complete) {
    const std::string directive =
        DirectiveAt(unit.stop_pointer ? unit.stop_pointer : first, last, basic);
    if (!directive.empty())
      ReportErrorAt(unit.furthest.file, unit.furthest.line,
                    "preprocessor directive '" + directive +
                        "' in a file that was not preprocessed");
    // BASIC reports where its parse stopped: at the first token no rule took.
    if (basic && unit.hit)
      ReportErrorAt(unit.stop.file,
                    unit.stop.line + LineBreaksBeforeNextToken(unit.stop_pointer, last, true),
                    " failure");
    else
      ReportErrorAt(unit.furthest.file, unit.furthest.line, " failure");
    return false;
  }
  if (ErrorCount != 0) {
    std::cerr << display_name << " failure" << std::endl;
    return false;
  }

  started = platform::TickCount();
  if (settings.DevMode) std::cout << "generating..." << std::flush;
  if (unit_translator) unit_translator(unit);
  if (settings.DevMode) {
    PrintDone(started);
    std::cout << "Global code --------------------------------------" << std::endl;
    if (global_code_lister) global_code_lister();
    std::cout << "Function code ------------------------------------" << std::endl;
    if (GlobalScope()) DumpModelGlobalScope(std::cout, GlobalScope());
  }
  if (settings.Verbose) std::cout << display_name << " success" << std::endl;
  return true;
}

}  // namespace ardix
}  // namespace tarvix
