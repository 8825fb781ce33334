// The frame around every message about the source: position, repeat
// suppression, counts, warning levels and warnings as errors.
#pragma once

#include <string>

namespace tarvix {
namespace ardix {

struct ParseNode;

extern int ErrorCount;
extern int WarningCount;
extern bool ErrorsMuted;
extern bool WarningsMuted;

// Source text in messages is cut to a bounded length.
std::string BoundedText(const std::string& text);

// Forgets the repeat-suppression states (a new run).
void ResetDiagnosticStates();

void PrintErrorDiagnostic(const std::string& file, int line, int column, const std::string& text,
                          const std::string& kind);
void ReportErrorAt(const std::string& file, int line, const std::string& text);
void ReportInternalErrorAt(const std::string& file, int line, const std::string& text);
void PrintErrorDiagnosticAtNode(const ParseNode& node, const std::string& text,
                                const std::string& kind);
void ReportError(const ParseNode& node, const std::string& text);
void ReportInternalError(const ParseNode& node, const std::string& text);
// The internal error of a step that failed without a report of its own: one
// that failed with the user's error (an unknown identifier, a run-time
// routine the unit lacks) leaves it at that. `errors_before` is ErrorCount
// before the step.
void ReportInternalErrorUnlessReported(int errors_before, const ParseNode& node,
                                       const std::string& text);
void PrintError(const std::string& text);
void PrintInternalError(const std::string& text);

void PrintWarningDiagnostic(const std::string& file, int line, int column,
                            const std::string& text, const std::string& kind);
void ReportWarningAt(const std::string& file, int line, const std::string& text, int level);
void PrintWarningDiagnosticAtNode(const ParseNode& node, const std::string& text,
                                  const std::string& kind);
void ReportWarning(const ParseNode& node, const std::string& text, int level);

}  // namespace ardix
}  // namespace tarvix
