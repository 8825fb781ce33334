// Threads, depths, sharing, recursion, the software-stack marks and the
// stack check of the call tree.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "linker/back/calls/call_tree.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

// A test declares every function with Fn, then calls MakeBlocks once, then Build. Settings that
// Build or the reports depend on are changed before the call they should affect.
class CallTreeTest : public LinkTest {
 protected:
  void SetUp() override {
    Reset(kPic18);
    Settings().hardware_stack_depth = 31;
  }
  void TearDown() override {
    blocks_.DeleteAll();
    LinkTest::TearDown();
  }
  // A function whose block calls the named functions in order; "_startup"
  // jumps to main by name.
  CObjFunction* Fn(const std::string& name, std::vector<std::string> calls = {}) {
    // Ids count up in the order of the Fn calls, so each function gets its own.
    CObjFunction* f = AddFunction(name, next_function_++);
    calls_[name] = std::move(calls);
    return f;
  }
  // The blocks, once every function exists.
  void MakeBlocks() {
    // The map is walked in name order, so blocks are not created in the order in which the test
    // declared its functions.
    for (auto& entry : calls_) {
      CObjFunction* f = FunctionTable().FindFunctionByName(entry.first);
      CCodeBlock& block = blocks_.AddBlock();
      block.BeginFunction(f);
      // The lookup result is dereferenced at once for its id, so a callee that was never declared
      // with Fn would crash here. That is why blocks are made in a separate step.
      for (const std::string& callee : entry.second)
        block.opcodes.PushBack(new CALL(kPos, U32Operand(FunctionTable().FindFunctionByName(callee)->id), 0));
      if (entry.first == "_startup") block.opcodes.PushBack(new GOTO(kPos, "main"));
      block.opcodes.PushBack(new RETURN(kPos, 0));
      block.EndFunction();
    }
  }
  // May be called again on the same blocks, as some tests do to change the allowances or to check
  // that a warning is not repeated.
  void Build(int32_t s1 = -1, int32_t s2 = -1, int32_t s3 = -1) {
    tree_.SetAllowances(s1, s2, s3);
    tree_.FindRoots();
    tree_.Build(blocks_);
  }
  CObjFunction* F(const std::string& name) { return FunctionTable().FindFunctionByName(name); }

  CodeBlocks blocks_;
  CCallTree tree_;
  std::map<std::string, std::vector<std::string>> calls_;
  uint32_t next_function_ = 0x10000200;
};

// The jump from _startup counts as a call: main gets depth 1 and call count 1 in thread 0. A
// function that no root reaches keeps thread number 9999 and depth 0.
TEST_F(CallTreeTest, StartupAndMainMakeOneThread) {
  Fn("_startup");
  Fn("main");
  Fn("unused");
  MakeBlocks();
  Build();
  EXPECT_EQ(0u, F("_startup")->thread_number);
  EXPECT_EQ(0u, F("main")->thread_number);
  EXPECT_EQ(1u, F("main")->call_info.call_depth);
  EXPECT_EQ(1u, F("main")->call_info.call_count);
  EXPECT_EQ(9999u, F("unused")->thread_number);
  EXPECT_EQ(0u, F("unused")->call_info.call_depth);
}

// The startup code takes thread 0 and the interrupt thread 1, so the shared f becomes the root of
// thread 2. Its callee g is reached only through f and joins that thread, and therefore only f is
// named in the warning.
TEST_F(CallTreeTest, AFunctionOfTwoAsynchronousThreadsIsSharedAndWarned) {
  Fn("_startup");
  Fn("main", {"f"});
  Fn("interrupt", {"f"});
  Fn("f", {"g"});
  Fn("g");
  MakeBlocks();
  Build();
  EXPECT_EQ(1u, F("interrupt")->thread_number);
  EXPECT_EQ(2u, F("f")->thread_number);  // its own thread after the roots
  EXPECT_EQ(2u, F("g")->thread_number);
  std::ostringstream out;
  tree_.WarnSharedFunctions(out);
  EXPECT_EQ("Serious Warning: Possible sw stack corruption, function 'f' called by more than one asynchronous "
            "thread (main/Task, interrupt, interrupt low)\n",
            out.str());
}

// Both tasks call f, yet no warning is expected, since tasks do not interrupt each other in the
// sense of this check; only main or a task against an interrupt counts.
TEST_F(CallTreeTest, TasksCountAsOneThreadWithMain) {
  Fn("_startup");
  Fn("main");
  Fn("Task1", {"f"});
  Fn("Task2", {"f"});
  Fn("f");
  MakeBlocks();
  Build();
  std::ostringstream out;
  tree_.WarnSharedFunctions(out);
  EXPECT_EQ("", out.str());
}

// The warning goes to standard output during Build, so capture starts first. Building twice must
// still give one line. The depth of f stays 2 (_startup 0, main 1, f 2), as the call to itself
// adds no level.
TEST_F(CallTreeTest, RecursionIsWarnedOncePerLink) {
  Fn("_startup");
  Fn("main", {"f"});
  Fn("f", {"f"});
  MakeBlocks();
  testing::internal::CaptureStdout();
  Build();
  Build();
  EXPECT_EQ("Warning: Recursion may cause call stack overflow in function:'f'\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ(2u, F("f")->call_info.call_depth);
}

// One digit per function, in the order of the loop's names, so a failure shows which mark differs.
// Only i1, a leaf at height 0 in the interrupt's thread, keeps the hardware stack.
TEST_F(CallTreeTest, SoftwareStackAllowances) {
  Settings().hardware_call_stack = false;
  Fn("_startup");
  Fn("main", {"a"});
  Fn("a", {"b"});
  Fn("b", {"c"});
  Fn("c", {"d"});
  Fn("d", {"Sys_Yield"});
  Fn("Sys_Yield");
  Fn("interrupt", {"i1"});
  Fn("i1");
  MakeBlocks();
  Build(4, 2, 2);
  std::string marked;
  for (const char* name : {"_startup", "main", "a", "b", "c", "d", "Sys_Yield", "interrupt", "i1"})
    marked += F(name)->software_return ? '1' : '0';
  // Heights: _startup 6, main 5, a 4, ... d 1; interrupt 1, i1 0. The call of
  // Sys_Yield makes its callers yield, and so use the stack.
  EXPECT_EQ("111111110", marked);
}

// The chain main, f, g needs two return addresses, because main itself is reached by a jump. With
// an allowance of 1 the same two are split into one hardware and one software entry.
TEST_F(CallTreeTest, StackReportAndOverflow) {
  Settings().verbose = true;
  Fn("_startup");
  Fn("main", {"f"});
  Fn("f", {"g"});
  Fn("g");
  MakeBlocks();
  Build();
  std::ostringstream hardware;
  tree_.CheckStackUsage(hardware);
  EXPECT_EQ("\nCall Stack Usage Report\n=======================\n main and Task(s): hw used:2, exceeded by:0\n\n",
            hardware.str());
  Settings().hardware_call_stack = false;
  // The tree is built again because the new allowance and stack setting must be in place before
  // the functions are marked.
  Build(1);
  std::ostringstream software;
  tree_.CheckStackUsage(software);
  EXPECT_NE(std::string::npos, software.str().find(" main and Task(s): hw allocated:1, hw used:1, sw used:1\n"));
}

// The loop links main to f0, f0 to f1 and so on up to f8, which the last Fn declares as a leaf.
// That makes nine nested calls, one more than the depth of 8.
TEST_F(CallTreeTest, DeepChainsOverflowTheHardwareStack) {
  Settings().hardware_stack_depth = 8;
  Fn("_startup");
  std::string previous = "main";
  for (int i = 0; i < 9; ++i) {
    const std::string name = "f" + std::to_string(i);
    Fn(previous, {name});
    previous = name;
  }
  Fn(previous);
  MakeBlocks();
  Build();
  std::ostringstream out;
  tree_.CheckStackUsage(out);
  // Position 0 means that the output starts with the warning; whatever follows it is not checked.
  EXPECT_EQ(0u, out.str().find("Serious Warning: Call stack usage exceeds:8!\n")) << out.str();
}

// Main's chain of five calls uses 5 entries. The interrupt makes one call but uses 2, as its own
// entry also pushes a return address. Together that is 7 of the 31 available, so nothing is
// printed until verbose is set.
TEST_F(CallTreeTest, AStackWithinTheTargetsDepthIsReportedOnlyWhenVerbose) {
  Fn("_startup");
  Fn("main", {"m1"});
  Fn("m1", {"m2"});
  Fn("m2", {"m3"});
  Fn("m3", {"m4"});
  Fn("m4", {"m5"});
  Fn("m5");
  Fn("interrupt", {"i1"});
  Fn("i1");
  MakeBlocks();
  Build();
  std::ostringstream quiet;
  tree_.CheckStackUsage(quiet);
  EXPECT_EQ("", quiet.str());
  Settings().verbose = true;
  std::ostringstream verbose;
  tree_.CheckStackUsage(verbose);
  EXPECT_EQ("\nCall Stack Usage Report\n=======================\n main and Task(s): hw used:5, exceeded by:0\n"
            " interrupt: hw used:2, exceeded by:0\n\n",
            verbose.str());
}

}  // namespace
}  // namespace linker
}  // namespace tarvix

namespace tarvix {
namespace linker {
namespace {

// The nested braces share lines with the next indentation, so the leaf f ends in a brace pair with
// four spaces between.
TEST_F(CallTreeTest, TreeAndResourceDumps) {
  Fn("_startup");
  Fn("main", {"f"});
  Fn("f");
  MakeBlocks();
  Build();
  std::ostringstream tree;
  tree_.WriteTreeDump(tree);
  EXPECT_EQ("// Tarvix Linker Call Tree Dump\n\n"
            "_startup:\"NoSourceFile\",line = 0\n{"
            "  main:\"NoSourceFile\",line = 0\n  {"
            "    f:\"NoSourceFile\",line = 0\n    {    }"
            "  }"
            "}",
            tree.str());
  std::ostringstream stat;
  // The 20 bits passed in must appear as 2.4, two bytes and four bits.
  tree_.WriteResourceDump(stat, 20);
  EXPECT_EQ(0u, stat.str().find("// Tarvix Linker Function Resource Usage Dump\n\n"
                                "#GLOBAL:\"global\",line = 0,ram = 2.4,rom = 0;\n"))
      << stat.str();
  EXPECT_NE(std::string::npos, stat.str().find("f(void):\"NoSourceFile\",line = 0,ram = 0.0,rom = 0;\n")) << stat.str();
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
