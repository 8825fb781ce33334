/*
 * Takes one source from disk to translated model state: the text is read into a buffer, leading
 * markers are filtered out, the grammar of the current variant parses it, and the plugged-in
 * translator receives the tree. A false result means the file could not be read, did not parse
 * completely or had errors counted by then. Errors that the translator reports do not change the
 * result; they show only in the shared ErrorCount, which the caller has to look at after true. The
 * current source position must be set before the parse, because the start position is read back
 * from it.
 */
#include "driver/compile_file.h"

#include <algorithm>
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
#include "preprocessed/left_directive.h"

namespace tarvix {
namespace ardix {

namespace {

UnitTranslator unit_translator = nullptr;
GlobalCodeLister global_code_lister = nullptr;

void PrintDone(uint64_t started) {
  std::cout << "done (" << (platform::TickCount() - started) << "ms)" << std::endl;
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
  // Two zero bytes follow the text, so a file of 10 bytes gets a buffer of 12 and an empty file
  // still gives a valid pointer.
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
  // Computed after the filter, which takes the length by address and may change it.
  const char* last = buffer.data() + length;
  UnitParse unit = FrontEndParser()(first, last, start);
  bool complete = unit.full;
  bool basic = CurrentVariant().front_end == FrontEnd::Basic;
  // A parse that stopped early still counts as complete when TrailingInputCheck accepts what lies
  // between the stop and the end.
  if (unit.hit && !unit.full && TrailingInputCheck(unit.stop_pointer, last, basic))
    complete = true;
  if (settings.DevMode) {
    PrintDone(started);
    if (unit.hit) DumpParseTree(std::cout, unit.nodes.begin(), unit.nodes.end(), 0);
  }

  // Said before the stop, which stands last as for every failed parse.
  if (unit.too_deep) {
    ReportErrorAt(unit.deep_at.file, unit.deep_at.line, unit.deep_message);
    // Excessive nesting fails the file even if the check above accepted the rest.
    complete = false;
  }
  if (!complete) {
    // A file that reached the compiler unpreprocessed stops at its first
    // directive: say so before the failure.
    const std::string directive =
        preprocessed::LeftDirective(unit.stop_pointer ? unit.stop_pointer : first, last, basic);
    if (!directive.empty())
      ReportErrorAt(unit.furthest.file, unit.furthest.line,
                    preprocessed::LeftDirectiveMessage(directive));
    // BASIC reports where its parse stopped: at the first token no rule took.
    if (basic && unit.hit)
      ReportErrorAt(unit.stop.file,
                    unit.stop.line + LineBreaksBeforeNextToken(unit.stop_pointer, last, true),
                    " failure");
    else
      ReportErrorAt(unit.furthest.file, unit.furthest.line, " failure");
    return false;
  }
  // Reached when the parse got to the end but reported errors on the way. The count has to be
  // zeroed before each file, or an earlier file's errors would fail this one.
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
