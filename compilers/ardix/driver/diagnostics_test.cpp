/*
 * Checks the exact text written to std::cerr and the resulting counts. The fixture redirects
 * std::cerr into a string stream and resets the global settings, counts, mute flags and
 * suppression states before each test, because all of these outlive a single test.
 */
#include "driver/diagnostics.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "driver/compiler_settings.h"
#include "driver/parse_node.h"

namespace tarvix {
namespace ardix {
namespace {

class DiagnosticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings() = CompilerSettings();
    ResetDiagnosticStates();
    ErrorCount = WarningCount = 0;
    ErrorsMuted = WarningsMuted = false;
    saved_ = std::cerr.rdbuf(captured_.rdbuf());
  }
  void TearDown() override {
    // The old buffer must go back before captured_ is destroyed, or std::cerr would keep a
    // dangling pointer.
    std::cerr.rdbuf(saved_);
    ErrorsMuted = WarningsMuted = false;
  }
  std::string Output() { return captured_.str(); }

  std::ostringstream captured_;
  std::streambuf* saved_ = nullptr;
};

// The second message prints because column 5 is past the stored -1. ErrorCount ends at 2 since the
// PrintErrorDiagnostic calls do not count; only the last two calls do.
TEST_F(DiagnosticsTest, LineShapes) {
  PrintErrorDiagnostic("main.c", 12, -1, "x", "error");
  PrintErrorDiagnostic("main.c", 12, 5, "x", "error");
  PrintError("plain");
  PrintInternalError("deep");
  EXPECT_EQ(Output(),
            "main.c(12): error: x\nmain.c(12:5): error: x\nerror: plain\ninternal error: deep\n");
  EXPECT_EQ(ErrorCount, 2);
}

// Six reports give three lines but a count of six, since suppression affects output alone.
TEST_F(DiagnosticsTest, RepeatsAndEarlierLinesAreSuppressedButCounted) {
  ReportErrorAt("main.c", 11, "same");
  ReportErrorAt("main.c", 11, "same");   // repeat
  ReportErrorAt("main.c", 11, "other");  // new text, same line
  ReportErrorAt("main.c", 10, "before");  // earlier line
  ReportErrorAt("b.c", 1, "file");       // a new file resets
  ReportErrorAt("b.c", 1, "file");
  EXPECT_EQ(Output(),
            "main.c(11): error: same\nmain.c(11): error: other\nb.c(1): error: file\n");
  EXPECT_EQ(ErrorCount, 6);
}

// The stored column goes 7, 7, 9, so the final report at column 2 is behind it and stays silent.
TEST_F(DiagnosticsTest, ColumnsOnOneLine) {
  ParseNode node;
  node.start = {"m.c", 3, 7};
  ReportError(node, "a");
  ReportError(node, "a");        // same column, same text
  node.start.column = 9;
  ReportError(node, "a");        // later column
  node.start.column = 2;
  ReportError(node, "a");        // earlier column, same text
  EXPECT_EQ(Output(), "m.c(3:7): error: a\nm.c(3:9): error: a\n");
}

// The rows cover levels below, at and above the setting, with -1 shown even at setting 0.
TEST_F(DiagnosticsTest, WarningLevelsAndWarningsAsErrors) {
  struct Case {
    int warning_level;
    bool as_errors;
    int level;
    bool shown;
  } cases[] = {
      {0, false, 1, false}, {0, false, 2, false}, {0, false, -1, true}, {0, false, 0, true},
      {1, false, 1, true},  {1, false, 2, false}, {2, false, 2, true},  {1, true, 1, true},
  };
  // The line number rises with each case, so repeat suppression cannot hide a warning that the
  // level lets through. The expected text uses line - 1 because the call has already advanced it.
  int line = 1;
  for (const Case& c : cases) {
    Settings().WarningLevel = c.warning_level;
    Settings().WarningsAsErrors = c.as_errors;
    ErrorCount = WarningCount = 0;
    captured_.str("");
    ReportWarningAt("w.c", line++, "w", c.level);
    std::string expected;
    if (c.shown)
      expected = "w.c(" + std::to_string(line - 1) + "): " +
                 (c.as_errors ? "warning (as error)" : "warning") + ": w\n";
    EXPECT_EQ(Output(), expected) << c.warning_level << " " << c.level;
    EXPECT_EQ(WarningCount, c.shown ? 1 : 0);
    EXPECT_EQ(ErrorCount, c.shown && c.as_errors ? 1 : 0);
  }
}

TEST_F(DiagnosticsTest, SuppressedWarningStillCounts) {
  ReportWarningAt("w.c", 5, "w", 1);
  ReportWarningAt("w.c", 5, "w", 1);
  EXPECT_EQ(Output(), "w.c(5): warning: w\n");
  EXPECT_EQ(WarningCount, 2);
}

// Muted errors leave no trace in the suppression state either, as they return before reaching it.
// The final warning has level -1, which passes the level check, so only WarningsMuted can keep its
// count at 0.
TEST_F(DiagnosticsTest, MutedErrorsButNotInternalErrors) {
  ParseNode node;
  node.start = {"m.c", 4, 1};
  ErrorsMuted = true;
  ReportError(node, "quiet");
  ReportErrorAt("m.c", 4, "quiet");
  EXPECT_EQ(ErrorCount, 0);
  ReportInternalError(node, "loud");
  EXPECT_EQ(Output(), "m.c(4:1): internal error: loud\n");
  EXPECT_EQ(ErrorCount, 1);
  WarningsMuted = true;
  ReportWarning(node, "w", -1);
  EXPECT_EQ(WarningCount, 0);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
