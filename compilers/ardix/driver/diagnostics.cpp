/*
 * Formats messages about the source, holds back repeats and keeps the counts. Apart from internal
 * errors, the Report functions first check the mute flags; they then pass through a Print function
 * to PrintSuppressed and raise the count whether or not a line came out. Errors and warnings have
 * separate suppression states, so a warning cannot hide an error at the same place.
 */
#include "driver/diagnostics.h"

#include <iostream>

#include "driver/compiler_settings.h"
#include "driver/parse_node.h"

namespace tarvix {
namespace ardix {

int ErrorCount = 0;
int WarningCount = 0;
bool ErrorsMuted = false;
bool WarningsMuted = false;

namespace {

struct SuppressionState {
  std::string file;
  int line = -1;
  int column = -1;
  std::string text;
};

SuppressionState& ErrorState() {
  static SuppressionState state;
  return state;
}

SuppressionState& WarningState() {
  static SuppressionState state;
  return state;
}

// Flushes after each line, so a message is already out if the compiler stops abruptly.
void WriteLine(const std::string& text) {
  std::cerr << text << '\n';
  std::cerr.flush();
}

// Errors and warnings each remember the last line they showed, so that a
// parser backtracking over the same text does not repeat its complaints.
void PrintSuppressed(SuppressionState& state, const std::string& file, int line, int column,
                     const std::string& text, const std::string& kind) {
  if (file != state.file) {
    state.file = file;
    state.line = -1;
    state.column = -1;
  }
  // Within one line, a later column or a different text is enough to print: after "a" at 3:7, "a"
  // at 3:9 shows but "a" at 3:2 does not.
  bool show = line > state.line ||
              (line == state.line && (column > state.column || text != state.text));
  if (show) {
    std::string out = file + "(" + std::to_string(line);
    if (column != -1) out += ":" + std::to_string(column);
    out += "): " + kind + ": " + text;
    WriteLine(out);
  }
  state.text = text;
  state.line = line;
  if (column != -1) state.column = column;
}

// Level -1 passes any WarningLevel; otherwise a level above the setting is dropped uncounted, as
// level 2 is at setting 1. A warning treated as an error raises both counts.
void CountWarning(const std::string& file, int line, int column, const std::string& text,
                  int level) {
  const CompilerSettings& settings = Settings();
  if (WarningsMuted) return;
  if (level != -1 && level > settings.WarningLevel) return;
  PrintWarningDiagnostic(file, line, column, text,
                         settings.WarningsAsErrors ? "warning (as error)" : "warning");
  ++WarningCount;
  if (settings.WarningsAsErrors) ++ErrorCount;
}

}  // namespace

// Long enough for any name or operator, short enough that a message stays
// one readable line whatever the source holds.
constexpr size_t kMessageTextLimit = 200;

// The limit applies before the dots are added, so 201 bytes come back as 203.
std::string BoundedText(const std::string& text) {
  if (text.size() <= kMessageTextLimit) return text;
  return text.substr(0, kMessageTextLimit) + "...";
}

// Clears positions and texts only; the counts and mute flags keep their values.
void ResetDiagnosticStates() {
  ErrorState() = SuppressionState();
  WarningState() = SuppressionState();
}

void PrintErrorDiagnostic(const std::string& file, int line, int column, const std::string& text,
                          const std::string& kind) {
  PrintSuppressed(ErrorState(), file, line, column, text, kind);
}

void ReportErrorAt(const std::string& file, int line, const std::string& text) {
  if (ErrorsMuted) return;
  PrintErrorDiagnostic(file, line, -1, text, "error");
  ++ErrorCount;
}

// Ignores ErrorsMuted, so an internal error is counted even while ordinary errors are silenced.
void ReportInternalErrorAt(const std::string& file, int line, const std::string& text) {
  PrintErrorDiagnostic(file, line, -1, text, "internal error");
  ++ErrorCount;
}

void PrintErrorDiagnosticAtNode(const ParseNode& node, const std::string& text,
                                const std::string& kind) {
  PrintErrorDiagnostic(node.start.file, node.start.line, node.start.column, text, kind);
}

void ReportError(const ParseNode& node, const std::string& text) {
  if (ErrorsMuted) return;
  PrintErrorDiagnosticAtNode(node, text, "error");
  ++ErrorCount;
}

void ReportInternalError(const ParseNode& node, const std::string& text) {
  PrintErrorDiagnosticAtNode(node, text, "internal error");
  ++ErrorCount;
}

// Compares counts, not output, so an error held back as a repeat still counts as reported.
void ReportInternalErrorUnlessReported(int errors_before, const ParseNode& node,
                                       const std::string& text) {
  if (ErrorCount == errors_before) ReportInternalError(node, text);
}

// Has no position, so it skips both the suppression state and ErrorsMuted: every call prints and
// counts.
void PrintError(const std::string& text) {
  WriteLine("error: " + text);
  ++ErrorCount;
}

void PrintInternalError(const std::string& text) {
  WriteLine("internal error: " + text);
  ++ErrorCount;
}

void PrintWarningDiagnostic(const std::string& file, int line, int column,
                            const std::string& text, const std::string& kind) {
  PrintSuppressed(WarningState(), file, line, column, text, kind);
}

void ReportWarningAt(const std::string& file, int line, const std::string& text, int level) {
  CountWarning(file, line, -1, text, level);
}

void PrintWarningDiagnosticAtNode(const ParseNode& node, const std::string& text,
                                  const std::string& kind) {
  PrintWarningDiagnostic(node.start.file, node.start.line, node.start.column, text, kind);
}

void ReportWarning(const ParseNode& node, const std::string& text, int level) {
  CountWarning(node.start.file, node.start.line, node.start.column, text, level);
}

}  // namespace ardix
}  // namespace tarvix
