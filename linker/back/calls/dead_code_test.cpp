// The shared walk rules, the reachability search and the removal of dead
// code, unreferenced functions and variable-only code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linker/back/calls/dead_code.h"
#include "linker/back/finishing/flow_walk.h"
#include "linker/back/calls/unused_vars.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

// Each helper returns a fresh element for a hand-built list. The tests give labels, variables and
// functions ids of their own, because branches and operands name their target by id alone.
class DeadCodeTest : public LinkTest {
 protected:
  void SetUp() override { Reset(kPic18); }
  // "1" for each marked element, "0" for the others.
  static std::string Marks(COpcodeList& list) {
    // One character per element in list order, so an expected string lines up with the
    // initializer: "110" for NOP, RETURN, NOP says that only the last one was missed.
    std::string marks;
    for (COPCODE* op : list) marks += op->reachable > 0 ? '1' : '0';
    return marks;
  }
  static COPCODE* Label(uint32_t id) { return new LABEL(kPos, U32Operand(id), 0); }
  static COPCODE* Goto(uint32_t id) { return new GOTO(kPos, U32Operand(id), 0); }
  static COPCODE* Nop() { return new NOP(kPos); }
  static COPCODE* Return() { return new RETURN(kPos, 0); }
  static COPCODE* Bz(uint32_t id) { return new BZ(kPos, U32Operand(id)); }
};

// The order of `ops` is the order in which control falls through, so moving an element changes
// which paths the walk finds.
void Fill(COpcodeList& list, std::vector<COPCODE*> ops) {
  for (COPCODE* op : ops) list.PushBack(op);
}

// Turns the exception into its text. A walk that does not throw gives "no exception", so a missing
// failure shows up as a plain text mismatch. The result of MarkReachable is dropped because only
// the throw matters here.
std::string WalkFailure(COpcodeList& list) {
  try {
    MarkReachable(list);
  } catch (const CGeneralException& e) {
    return e.Text();
  }
  return "no exception";
}

TEST_F(DeadCodeTest, WalkRules) {
  // A GOTO that carries a name instead of a label id ends its path without a search for a label in
  // the list: the expected marks are "10", and no exception is thrown.
  auto* by_name = new GOTO(kPos, "main");
  // No case holds a label 0x10000009. With mode 1 the GOTO counts as a call, so the walk goes on
  // behind it; with mode 2 it counts as a return and the path ends. Neither mode looks for the
  // target, whereas a plain GOTO throws when its label is absent.
  auto* call_by_goto = new GOTO(kPos, U32Operand(0x10000009u), 0);
  call_by_goto->mode.Set(1);
  auto* return_by_goto = new GOTO(kPos, U32Operand(0x10000009u), 0);
  return_by_goto->mode.Set(2);
  // In "optimise off" the start path marks element 0 and ends at its RETURN; the second start,
  // OPTIMISE_OFF at index 2, marks 2 to 4 up to the next RETURN, which gives "101110". In "jump
  // table" both entries are reached although the first one ends in RETURN. JMP_TABLE_END stays
  // unmarked because the last entry returns too, so nothing falls through to it or to the NOP
  // behind it.
  struct Case {
    const char* name;
    std::vector<COPCODE*> ops;
    const char* marks;
  } cases[] = {
      {"return", {Nop(), Return(), Nop()}, "110"},
      {"optimise off", {Return(), Nop(), new OPTIMISE_OFF(kPos), Nop(), Return(), Nop()}, "101110"},
      {"branch", {Bz(0x10000001u), Return(), Nop(), Label(0x10000001u), Nop()}, "11011"},
      {"goto", {Goto(0x10000002u), Nop(), Label(0x10000002u), Return()}, "1011"},
      {"goto by name", {by_name, Nop()}, "10"},
      {"call by goto", {call_by_goto, Nop(), Return()}, "111"},
      {"return by goto", {return_by_goto, Nop()}, "10"},
      {"call", {new CALL(kPos, U32Operand(0x10000009u), 0), Nop(), Return()}, "111"},
      {"jump table",
       {new JMP_TABLE_BEGIN(kPos), new JMP_TABLE_ENTRY(kPos), Return(), new JMP_TABLE_ENTRY(kPos), Nop(),
        Return(), new JMP_TABLE_END(kPos), Nop()},
       "11111100"},
  };
  for (Case& c : cases) {
    COpcodeList list;
    Fill(list, c.ops);
    // A false result would mean that the step limit cut the walk short, and comparing incomplete
    // marks would say nothing about the rules.
    ASSERT_TRUE(MarkReachable(list));
    EXPECT_EQ(c.marks, Marks(list)) << c.name;
  }
}

TEST_F(DeadCodeTest, WalkFailures) {
  // The list ends inside the table, so the walk runs out of elements before it meets a
  // JMP_TABLE_END.
  COpcodeList no_end;
  Fill(no_end, {new JMP_TABLE_BEGIN(kPos), new JMP_TABLE_ENTRY(kPos), Nop()});
  EXPECT_EQ("Linker Internal Error: End of code before end of jump table.", WalkFailure(no_end));
  COpcodeList no_branch_target;
  Fill(no_branch_target, {Bz(0x10000001u), Return()});
  EXPECT_EQ("Linker Internal Error: Cant find Conditional Branch destination", WalkFailure(no_branch_target));
  // This GOTO has an id and the default mode, so its label must be in the same list.
  COpcodeList no_goto_target;
  Fill(no_goto_target, {Goto(0x10000001u), Return()});
  EXPECT_EQ("Linker Internal Error: Cant find Goto destination", WalkFailure(no_goto_target));
}

TEST_F(DeadCodeTest, ABreakoutStopsTheSearchWithItsMessage) {
  CodeBlocks blocks;
  CCodeBlock& block = blocks.AddBlock();
  Fill(block.opcodes, {Nop(), Nop(), Nop(), Return(), Nop()});
  testing::internal::CaptureStdout();
  EXPECT_FALSE(MarkReachable(block.opcodes, 2));
  EXPECT_EQ("*** dead code search - infinite breakout!!\n", testing::internal::GetCapturedStdout());
  // With a limit of 2 three elements carry a mark: the step that goes over the limit still marks
  // its element before the walk gives up. The fourth, RETURN, is reachable but was not visited, so
  // after a breakout an unmarked element is not proof of dead code.
  EXPECT_EQ("11100", Marks(block.opcodes));
}

TEST_F(DeadCodeTest, VerboseListingAtLevelZeroKeepsTheCode) {
  Settings().verbose = true;
  CObjFunction* main = AddFunction("main", 0x10000020);
  COpcodeList list;
  Fill(list, {new FUNCTION_BEGIN(kPos, main), Return(), Nop(), new OPTIMISE_OFF(kPos), Nop(),
              new OPTIMISE_ON(kPos), new FUNCTION_END(kPos, main)});
  // The start path marks FUNCTION_BEGIN and RETURN, and the start at OPTIMISE_OFF marks everything
  // from there to the end. Only the NOP at index 2 is left unmarked.
  MarkReachable(list);
  // The walk did reach FUNCTION_END through OPTIMISE_OFF, so its mark is cleared by hand to put
  // the exception for markers to the test.
  list.items().back()->reachable = 0;  // markers never go, reached or not
  testing::internal::CaptureStdout();
  EXPECT_FALSE(RemoveDeadCode(list, 0, main));
  EXPECT_EQ("Dead code - but NOT removed from:main(void)\n\tNOP\n\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ(7u, list.size());
  testing::internal::CaptureStdout();
  // The marks of the single walk above serve this second call as well. Without a function the
  // heading names none, and only now does the result become true, because an element really went.
  EXPECT_TRUE(RemoveDeadCode(list, 1, nullptr));
  EXPECT_EQ("Dead code being removed:\n\tNOP\n\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ("FUNCTION_BEGIN RETURN OPTIMISE_OFF NOP OPTIMISE_ON FUNCTION_END", Shape(list));
}

TEST_F(DeadCodeTest, CleanUpOfEveryBlockLeavesSkipsWithoutLabels) {
  CodeBlocks blocks;
  // Both blocks live in the same CodeBlocks, so the second round cleans the first block again, but
  // it compares only its own. The label id depends on the level, which keeps the two labels
  // distinct.
  for (int level : {0, 1}) {
    CCodeBlock& block = blocks.AddBlock();
    Fill(block.opcodes, {new BTFSC(kPos, U32Operand(0u), U32Operand(0xFF000001u), I32Operand(0), I32Operand(1)),
                         Nop(), Return(), Nop(), Label(0x10000040u + static_cast<uint32_t>(level)), Nop()});
    blocks.CleanUpAllBlocks(level);
    // Nothing jumps to the label, so it goes at both levels. At level 0 the two NOPs behind RETURN
    // stay; at level 1 they go as dead code.
    EXPECT_EQ(level == 0 ? "BTFSC>0 NOP RETURN NOP NOP" : "BTFSC>0 NOP RETURN", Shape(block.opcodes));
  }
  blocks.DeleteAll();
}

TEST_F(DeadCodeTest, UnreferencedFunctionsGoWithTheirBlocks) {
  CObjProgram program;
  CurrentProgram() = &program;
  program.source_files.emplace_back(new CObjSrcFile{5, "demo.c"});
  // The function goes into the program's list and into the function table, as removal has to take
  // it out of both. Thread number 9999 stands for a function the call tree did not reach.
  auto add = [&](const std::string& name, uint32_t id, uint32_t thread, bool library) {
    CObjFunction* f = new CObjFunction;
    f->id = id;
    f->name = f->assembler_name = name;
    f->source_file_id = 5;
    f->thread_number = thread;
    f->from_library = library ? 1 : 0;
    program.functions.push_back(f);
    FunctionTable().RegisterFunction(f);
    return f;
  };
  CodeBlocks blocks;
  // Both rounds remove the same functions. Verbose only adds the library function to the message;
  // without it `libfn` goes unmentioned.
  for (int verbose : {0, 1}) {
    Settings().verbose = verbose != 0;
    CObjFunction* main = add("main", 0x10000020, 0, false);
    CObjFunction* unused = add("unused", 0x10000021, 9999, false);
    add("libfn", 0x10000022, 9999, true);
    // A local of the removed function that a scope of main still lists.
    CObjVar local(0x10000100, "t", 0xF0000001, 0, unused->id, 0);
    for (CObjFunction* f : std::vector<CObjFunction*>(program.functions.begin(), program.functions.end())) {
      CCodeBlock& block = blocks.AddBlock();
      block.BeginFunction(f);
      auto* scope = new SCOPE_BEGIN(kPos, nullptr);
      scope->variables.push_back(&local);
      block.opcodes.PushBack(scope);
      block.EndFunction();
    }
    // A block without a function has no thread number to be judged by and must survive. Of the
    // four blocks, `main` and this one remain.
    blocks.AddBlock().name = "UserData";
    testing::internal::CaptureStdout();
    blocks.RemoveUnreferencedFunctions();
    const std::string out = testing::internal::GetCapturedStdout();
    if (verbose)
      EXPECT_EQ("Warning unreferenced functions removed:\n\t unused\t in: demo.c\n  Lib function:\t libfn\t in: demo.c\n\n", out);
    else
      EXPECT_EQ("Warning unreferenced functions removed:\n\t unused\t in: demo.c\n\n", out);
    ASSERT_EQ(2u, blocks.size());
    EXPECT_EQ("main", blocks[0].GetName());
    EXPECT_EQ("UserData", blocks[1].GetName());
    EXPECT_EQ(nullptr, FunctionTable().FindFunctionById(0x10000021));
    // The scope is the second element, behind the one BeginFunction puts in. `local` is an
    // automatic object of this test, so the scope may only drop its pointer and must not delete
    // it.
    EXPECT_TRUE(static_cast<SCOPE_BEGIN*>(*std::next(blocks[0].opcodes.begin()))->variables.empty());
    // The next round registers the same ids again, so the blocks and `main` have to be gone by
    // then.
    blocks.DeleteAll();
    program.RemoveFunction(main);
  }
  // `program` is local to the test, so the global pointer must not outlive it.
  CurrentProgram() = nullptr;
}

// Kept code that still names a variable of a removed function (what stays
// of an assembly body whose call went) loses those elements, whichever of
// several removed functions owned the variable; its other elements stay.
TEST_F(DeadCodeTest, KeptCodeLosesWhatNamesVariablesOfRemovedFunctions) {
  CObjProgram program;
  CurrentProgram() = &program;
  program.source_files.emplace_back(new CObjSrcFile{5, "demo.c"});
  auto add = [&](const std::string& name, uint32_t id, uint32_t thread) {
    CObjFunction* f = new CObjFunction;
    f->id = id;
    f->name = f->assembler_name = name;
    f->source_file_id = 5;
    f->thread_number = thread;
    program.functions.push_back(f);
    FunctionTable().RegisterFunction(f);
    return f;
  };
  CObjFunction* main = add("main", 0x10000030, 0);
  CObjFunction* first = add("first", 0x10000031, 9999);
  CObjFunction* second = add("second", 0x10000032, 9999);
  auto* a = new CObjVar(0x10000200, "a", 0xF0000001, 1, first->id, 0);
  auto* b = new CObjVar(0x10000201, "b", 0xF0000001, 1, second->id, 0);
  first->body.variables().AddVar(a);
  second->body.variables().AddVar(b);
  CObjVar* global = AddVar("g", 0x20);
  CodeBlocks blocks;
  // The blocks of `first` and `second` name each other's variable, and every scope lists both.
  // Whichever function goes first, the other's block still refers to a variable that goes with it,
  // so the result must not depend on the order of removal.
  for (CObjFunction* f : {main, first, second}) {
    CCodeBlock& block = blocks.AddBlock();
    block.BeginFunction(f);
    auto* scope = new SCOPE_BEGIN(kPos, nullptr);
    scope->variables = {a, b};
    block.opcodes.PushBack(scope);
    if (f == main)
      Fill(block.opcodes, {new MOVWF(kPos, U32Operand(b->id), I32Operand(0)), Nop(),
                           new MOVWF(kPos, U32Operand(global->id), I32Operand(0)),
                           new MOVF(kPos, U32Operand(a->id), I32Operand(0), U8Operand(0))});
    else
      block.opcodes.PushBack(new MOVF(kPos, U32Operand((f == first ? b : a)->id), I32Operand(0), U8Operand(0)));
    block.EndFunction();
  }
  testing::internal::CaptureStdout();
  blocks.RemoveUnreferencedFunctions();
  EXPECT_EQ("Warning unreferenced functions removed:\n\t first\t in: demo.c\n\t second\t in: demo.c\n\n",
            testing::internal::GetCapturedStdout());
  ASSERT_EQ(1u, blocks.size());
  EXPECT_EQ(nullptr, FindVar(0x10000200));
  EXPECT_EQ(nullptr, FindVar(0x10000201));
  auto scope = blocks[0].opcodes.begin();
  while ((*scope)->kind() != kSCOPE_BEGIN) ++scope;
  EXPECT_TRUE(static_cast<SCOPE_BEGIN*>(*scope)->variables.empty());
  const std::string shape = Shape(blocks[0].opcodes);
  // "MOVWF" does not contain "MOVF", so this search finds only the read of `a`. In the next check
  // NOP directly behind SCOPE_BEGIN shows that the write to `b` went, and the MOVWF after it is
  // the write to the global.
  EXPECT_EQ(std::string::npos, shape.find("MOVF")) << shape;
  EXPECT_NE(std::string::npos, shape.find("SCOPE_BEGIN NOP MOVWF")) << shape;
  blocks.DeleteAll();
  program.RemoveFunction(main);
  CurrentProgram() = nullptr;
}

TEST_F(DeadCodeTest, CodeOfUnusedVariablesGoesUnlessFixedOrOpen) {
  CObjVar* unused = AddVar("unused", 0xFFFFFFFF);
  CObjVar* fixed = AddVar("fixed", 0x20);
  fixed->fixed_address = 1;
  CObjVar* used = AddVar("used", 0xFFFFFFFF);
  COpcodeList list;
  Fill(list, {new CODE_DEP_BEGIN(kPos, unused->id), new MOVLW(kPos, 5), new CODE_DEP_END(kPos, unused->id), new CODE_DEP_BEGIN(kPos, fixed->id),
              new MOVWF(kPos, U32Operand(fixed->id), I32Operand(0)), new CODE_DEP_END(kPos, fixed->id),
              new CODE_DEP_BEGIN(kPos, used->id), new MOVWF(kPos, U32Operand(used->id), I32Operand(0)),
              new CODE_DEP_END(kPos, used->id), new MOVF(kPos, U32Operand(used->id), I32Operand(0), U8Operand(0)),
              new CODE_DEP_BEGIN(kPos, unused->id), Nop()});
  CodeBlocks blocks;
  // The swap hands the elements over to the block and leaves `list` with the block's former, empty
  // contents.
  blocks.AddBlock().opcodes.items().swap(list.items());
  // The counts must be up to date before RemoveAllUnusedVarCode runs, since it goes by them.
  // `used` gets 2: the MOVWF between its markers and the MOVF behind them.
  blocks.CountVarReferences();
  EXPECT_EQ(0u, unused->reference_count);  // the markers do not count
  EXPECT_EQ(2u, used->reference_count);
  // The first group goes whole, markers included. The last CODE_DEP_BEGIN names the same unused
  // variable but has no matching end, so it and the NOP behind it stay.
  blocks.RemoveAllUnusedVarCode();
  EXPECT_EQ("CODE_DEP_BEGIN MOVWF CODE_DEP_END CODE_DEP_BEGIN MOVWF CODE_DEP_END MOVF CODE_DEP_BEGIN NOP",
            Shape(blocks[0].opcodes));
  blocks.DeleteAll();
}

TEST_F(DeadCodeTest, ScopesForgetTheirUnreferencedLocals) {
  CObjVar* kept = AddVar("kept", 0xFFFFFFFF);
  // No counting pass runs in this test, so the count is set by hand. `fixed` gets none and has to
  // stay all the same.
  kept->reference_count = 1;
  CObjVar* fixed = AddVar("fixed", 0x30);
  fixed->fixed_address = 1;
  CObjVar* dropped = AddVar("dropped", 0xFFFFFFFF);
  CodeBlocks blocks;
  auto* scope = new SCOPE_BEGIN(kPos, nullptr);
  scope->variables = {kept, fixed, dropped};
  blocks.AddBlock().opcodes.PushBack(scope);
  blocks.RemoveAllUnreferencedLocalVars();
  EXPECT_EQ((std::list<CObjVar*>{kept, fixed}), scope->variables);
  blocks.DeleteAll();
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
