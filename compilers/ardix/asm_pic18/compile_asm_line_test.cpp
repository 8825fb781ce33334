/*
 * Compiles single lines of PIC18 assembly and checks the instruction records, the operand that
 * comes back and the messages reported. The fixture declares the variables and functions the lines
 * name and makes fn the current scope, which the label tests depend on. Operands are handed from
 * call to call: a line that compiles returns its operand and a line that fails deletes it, so the
 * tests take care who owns one at each step. Branches are followed from their pending form to the
 * resolved one, and on to the object file.
 */
#include "asm_common/compile_asm_line.h"

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "asm_common/asm_line_test_support.h"
#include "model/function.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {
namespace {

// The expected text "t.c(12)" in LabelMessages spells this number out, so the two must change
// together.
constexpr uint16_t kLine = 12;

class AsmPic18LineTest : public AsmLineTest {
 protected:
  AsmPic18LineTest() : AsmLineTest(kLine) {}

  void SetUp() override {
    AsmLineTest::SetUp();
    CDataType* byte = Type("unsigned char");
    // Assembly lines write these with a leading '_': "_x" finds x, while a bare "count" is an
    // unknown identifier.
    for (const char* name : {"x", "buf", "a", "b", "count", "g"}) global->AddVar(name, byte, 0, nullptr, nullptr);
    fn = global->CreateFunction("fn", Type("void"), 0, nullptr);
    // A local variable, so that "_n" exercises lookup in the current function as well as among the
    // globals.
    fn->AddVar("n", byte, 0, nullptr, nullptr);
    sub = global->CreateFunction("sub", Type("void"), 0, nullptr);
    // Has a parameter, to show that "call init" gives the same plain record as a call to a
    // function without one.
    CFunction* init = global->CreateFunction("init", Type("void"), 0, nullptr);
    init->AddParam(new CVar(AllocObjectId(), "v", byte, 0));
    // Has to be set before a line with a label is compiled, since labels go into the current
    // function; with the global scope current, "x:" fails.
    SetCurrentScope(fn);
  }
};

TEST_F(AsmPic18LineTest, RecordsOfEachForm) {
  // A record lists code, kind, operand, byte_index, extra, the second operand and its byte_index;
  // an operand given as text stands for the variable or function of that name. What byte_index and
  // extra hold depends on the group: "bcf _x+1, 3" has the offset 1 in byte_index and the bit 3 in
  // extra, while "lfsr 2, _buf+3" has the register number 2 in byte_index and the offset 3 in
  // extra.
  const struct {
    const char* line;
    std::vector<Rec> records;
  } kCases[] = {
      {"nop", {{197, 0, 0u, 0, 0, 0u, 0}}},
      {"nop xyz", {{197, 0, 0u, 0, 0, 0u, 0}}},
      {"nop ; caf\xC3\xA9 // any byte", {{197, 0, 0u, 0, 0, 0u, 0}}},
      {"\"movlw 5\"", {{64, 1, 5u, 0, 0, 0u, 0}}},
      {"\"nop", {{197, 0, 0u, 0, 0, 0u, 0}}},
      {"nop\"", {{197, 0, 0u, 0, 0, 0u, 0}}},
      {"movlw5", {{64, 1, 5u, 0, 0, 0u, 0}}},
      {"  MovLw 0ffh ; comment", {{64, 1, 255u, 0, 0, 0u, 0}}},
      {"movlw -1", {{64, 1, 0xFFFFFFFFu, 0, 0, 0u, 0}}},
      // The literal group stored kind 1 and failed for want of an operand;
      // the no-operand group overwrites what it stores itself.
      {"return", {{200, 0, 0u, 0, 0, 0u, 0}}},
      {"return 1", {{200, 1, 1u, 0, 0, 0u, 0}}},
      {"retfie 1", {{201, 1, 1u, 0, 0, 0u, 0}}},
      {"retlw 7", {{65, 1, 7u, 0, 0, 0u, 0}}},
      {"movlb 3", {{220, 1, 3u, 0, 0, 0u, 0}}},
      {"addlw 2*3+4", {{160, 1, 10u, 0, 0, 0u, 0}}},
      // A quote after the letter makes a number, not a name.
      {"movlw h'1F'", {{64, 1, 31u, 0, 0, 0u, 0}}},
      {"iorlw b'101'", {{165, 1, 5u, 0, 0, 0u, 0}}},
      {"andlw D'10'", {{166, 1, 10u, 0, 0, 0u, 0}}},
      {"movlw HIGH(_x)", {{182, 2, "x", 0, 0, 0u, 0}}},
      {"movlw low ( _x )", {{174, 2, "x", 0, 0, 0u, 0}}},
      {"movlw _x+1", {{174, 2, "x", 1, 0, 0u, 0}}},
      {"addwf _x, 0", {{160, 2, "x", 0, 0, 0u, 0}}},
      {"addwf _x, 1", {{99, 2, "x", 0, 0, 0u, 0}}},
      {"addwf _x, 5", {{99, 2, "x", 0, 0, 0u, 0}}},
      {"addwf _x, 1, 0", {{99, 2, "x", 0, 0, 0u, 0}}},
      {"MOVF _x, 1", {{103, 2, "x", 0, 0, 0u, 0}}},
      {"movf _a, 0", {{96, 2, "a", 0, 0, 0u, 0}}},
      {"subwfb _x, 1", {{127, 2, "x", 0, 0, 0u, 0}}},
      {"subwf _x, 1", {{100, 2, "x", 0, 0, 0u, 0}}},
      {"decfsz _x, 0", {{172, 2, "x", 0, 0, 0u, 0}}},
      {"decfsz _n, 1", {{123, 2, "n", 0, 0, 0u, 0}}},
      {"rlf _x, 1", {{112, 2, "x", 0, 0, 0u, 0}}},
      {"rlcf _x, 1", {{112, 2, "x", 0, 0, 0u, 0}}},
      {"incf _x-1, 1", {{105, 2, "x", 65535, 0, 0u, 0}}},
      {"movwf _g", {{102, 2, "g", 0, 0, 0u, 0}}},
      {"clrf _buf+2, 1", {{104, 2, "buf", 2, 0, 0u, 0}}},
      {"movwf STATUS", {{102, 2, 0xFF000001u, 0, 0, 0u, 0}}},
      {"bcf _x+1, 3", {{115, 2, "x", 1, 3, 0u, 0}}},
      {"btg _x, 7, 0", {{118, 2, "x", 0, 7, 0u, 0}}},
      {"movff _a+1, _b", {{142, 2, "a", 1, 0, "b", 0}}},
      {"movff POSTINC0, _x", {{142, 2, 0xFF000006u, 0, 0, "x", 0}}},
      {"lfsr 2, _buf+3", {{219, 2, "buf", 2, 3, 0u, 0}}},
      {"lfsr FSR1, 0x100", {{219, 1, 0x100u, 1, 0, 0u, 0}}},
      {"lfsr fsr2, 0x80", {{219, 1, 0x80u, 2, 0, 0u, 0}}},
      {"tblrd*+", {{225, 0, 0u, 0, 0, 0u, 0}}},
      {"TBLWT+*", {{231, 0, 0u, 0, 0, 0u, 0}}},
      {"tblrd*", {{224, 0, 0u, 0, 0, 0u, 0}}},
      {"goto 0x100", {{199, 0, 0x100u, 0, 1, 0u, 0}}},
      {"goto ffh", {{199, 0, 0xFFu, 0, 1, 0u, 0}}},
      {"bz 0xF0", {{213, 0, 0xF0u, 0, 1, 0u, 0}}},
      {"call 0x200, 1", {{198, 0, 0x200u, 1, 1, 0u, 0}}},
      {"call sub", {{198, 0, "sub", 0, 0, 0u, 0}}},
      {"call init", {{198, 0, "init", 0, 0, 0u, 0}}},
      // The flag is stored before the code check rejects it.
      {"rcall sub, 1", {{214, 0, "sub", 1, 0, 0u, 0}}},
      {"data 1, 2, 3", {{66, 1, 1u, 0, 0, 0u, 0}, {66, 1, 2u, 0, 0, 0u, 0}, {66, 1, 3u, 0, 0, 0u, 0}}},
      {"DATA 0x10", {{66, 1, 16u, 0, 0, 0u, 0}}},
      {"data 1+2, \"x\"", {{66, 1, 3u, 0, 0, 0u, 0}, {66, 1, 120u, 0, 0, 0u, 0}, {66, 1, 0u, 0, 0, 0u, 0}}},
      {"data \"a\\nb\"",
       {{66, 1, 97u, 0, 0, 0u, 0}, {66, 1, 10u, 0, 0, 0u, 0}, {66, 1, 98u, 0, 0, 0u, 0}, {66, 1, 0u, 0, 0, 0u, 0}}},
      {"data \"\\\"", {{66, 1, 92u, 0, 0, 0u, 0}, {66, 1, 0u, 0, 0, 0u, 0}}},
      {"data \"\"", {{66, 1, 0u, 0, 0, 0u, 0}}},
      {"data \"a;b\", 5,", {{66, 1, 97u, 0, 0, 0u, 0}, {66, 1, 59u, 0, 0, 0u, 0}, {66, 1, 98u, 0, 0, 0u, 0},
                           {66, 1, 0u, 0, 0, 0u, 0}, {66, 1, 5u, 0, 0, 0u, 0}}},
  };
  for (const auto& c : kCases) ExpectRecords(c.line, c.records);
  // The call and rcall lines above name sub, and compiling them marks it as called, so this check
  // must follow the loop.
  EXPECT_TRUE(sub->called);
}

TEST_F(AsmPic18LineTest, MarkersBracketAnInstructionUnlessKeptOptimisable) {
  std::unique_ptr<COperand> marked = Compile("nop", false);
  ASSERT_NE(marked, nullptr);
  const InstrList& list = *marked->GetCodeList(1);
  // One instruction gives three records: a marker with operand 0, the nop itself, and a marker
  // with operand 0xFFFFFFFF.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].code, 284u);
  EXPECT_EQ(list[0].operand, 0u);
  EXPECT_EQ(list[1].code, 197u);
  EXPECT_EQ(list[2].code, 284u);
  EXPECT_EQ(list[2].operand, 0xFFFFFFFFu);
  // The markers carry the same source position as the instruction they enclose.
  for (const SInstr& r : list) {
    EXPECT_EQ(r.file_id, file_id);
    EXPECT_EQ(r.line, kLine);
    EXPECT_EQ(r.kind, 0);
  }
  // A data directive doesn't count as an instruction (the top grammar's attribute is false for
  // it), so its two values stay two records without markers even though the flag is false.
  std::unique_ptr<COperand> data = Compile("data 1, 2", false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetCodeList(1)->size(), 2u);
  std::unique_ptr<COperand> kept = Compile("nop", true);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetCodeList(1)->size(), 1u);
}

TEST_F(AsmPic18LineTest, BlankLinesKeepTheOperand) {
  // A lone quote counts as blank, and so does '#' followed by a number; "# x" in the next test is
  // a failure.
  for (const char* text : {"", "   ; only a comment", "// another", "# 12", "\"", "\t\r\n"}) {
    SCOPED_TRACE(text);
    std::unique_ptr<COperand> fresh = Compile(text);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->GetCodeList(1)->empty());
    COperand* passed = NewCodeOperand();
    // One record put in beforehand shows that a blank line neither appends to the list nor clears
    // it.
    passed->GetCodeList(1)->push_back(SInstr());
    std::unique_ptr<COperand> same = Compile(text, true, passed);
    EXPECT_EQ(same.get(), passed);
    EXPECT_EQ(same->GetCodeList(1)->size(), 1u);
  }
}

// These lines fit no rule of the grammar. "addwf _x" lacks its destination and "addwf _x, W" has a
// name where a number belongs, while "database 1" and "data_1" show that data must stand as a word
// of its own.
TEST_F(AsmPic18LineTest, FailedLinesDeleteTheOperand) {
  // The operand passed in goes with the line, earlier records included; a
  // leak checker would see one that survived.
  for (const char* text : {"xyz", "addwf _x", "addwf _x, W", "database 1", "data_1", "data", "# x", "1a"}) {
    SCOPED_TRACE(text);
    // Held by a plain pointer because the failing call deletes it; an owner here would delete it a
    // second time.
    COperand* passed = NewCodeOperand();
    passed->GetCodeList(1)->push_back(SInstr());
    EXPECT_EQ(CompileAsmLine(text, file_id, kLine, passed, "error in built-in assembly", true), nullptr);
  }
  // A line that doesn't parse is told by the null result alone, whereas the faults in the next
  // test also report a message.
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front();
}

TEST_F(AsmPic18LineTest, LineFaultsAreReportedAndAppendNothing) {
  // One line is too deep, with 20000 nested parentheses, and the other too long, with 50000
  // additions and no nesting; both must end in the same message.
  const std::string deep = "movlw " + std::string(20000, '(') + "1" + std::string(20000, ')');
  std::string long_sum = "movlw 1";
  for (int i = 0; i < 50000; ++i) long_sum += "+1";
  // Dividing -2147483648 by -1 would give 2147483648, one more than a signed 32-bit value can
  // hold, so it is reported, and '%' with the same operands likewise. "return _x" reaches the
  // literal group before the bare return; the refusal there is thrown, which keeps the parser from
  // going on to accept "return" and leave "_x" unread.
  const struct {
    std::string line;
    const char* message;
  } kCases[] = {
      {"movlw 1/0", "division by zero in assembly expression"},
      {"movlw 5%0", "division by zero in assembly expression"},
      {"data 1, 2/0", "division by zero in assembly expression"},
      {"movlw (-2147483647-1)/-1", "overflow in assembly expression: -2147483648 divided by -1"},
      {"movlw (-2147483647-1)%-1", "overflow in assembly expression: -2147483648 divided by -1"},
      {"addlw _x", "'addlw' can't take an address; only movlw loads one"},
      {"sublw LOW(_x)", "'sublw' can't take an address; only movlw loads one"},
      {"retlw HIGH(_x)", "'retlw' can't take an address; only movlw loads one"},
      {"movlb HIGH(_buf)", "'movlb' can't take an address; only movlw loads one"},
      {"return _x", "'return' takes a number, not a name"},
      {"retfie FAST", "'retfie' takes a number, not a name"},
      {deep, "assembly expression too long or nested too deeply"},
      {long_sum, "assembly expression too long or nested too deeply"},
  };
  for (const auto& c : kCases) {
    // The two generated lines are 40007 and 100007 characters long, so the trace shows just their
    // beginning.
    SCOPED_TRACE(c.line.substr(0, 40));
    // Without this, messages of earlier cases would break the comparison with a single expected
    // one.
    reporter.messages.clear();
    COperand* passed = NewCodeOperand();
    EXPECT_EQ(CompileAsmLine(c.line, file_id, kLine, passed, "error in built-in assembly", false), nullptr);
    EXPECT_EQ(reporter.messages, std::vector<std::string>{At(c.message)});
  }
  // Nesting of a sensible depth still reads.
  std::unique_ptr<COperand> nested = Compile("movlw " + std::string(40, '(') + "7" + std::string(40, ')'));
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->GetCodeList(1)->front().operand, 7u);
}

TEST_F(AsmPic18LineTest, NameMessages) {
  // The hint about '_' appears for count because a variable of that name exists; nosuch has none
  // and gets the short message. "status" is unknown although STATUS is a register, so case matters
  // in register names.
  const struct {
    const char* line;
    const char* message;
  } kCases[] = {
      {"movwf count", "unknown assembly identifier 'count' (did you forget to put '_' in front of variable name)"},
      {"movwf nosuch", "unknown assembly identifier 'nosuch'"},
      {"movwf status", "unknown assembly identifier 'status'"},
      {"movwf _", "unknown assembly identifier '_'"},
      {"movlw ffh", "unknown assembly identifier 'ffh'"},
      {"call nosuch", "unknown function 'nosuch'"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    reporter.messages.clear();
    std::unique_ptr<COperand> code = Compile(c.line);
    // The line still compiles; the error count fails the compilation.
    ASSERT_NE(code, nullptr);
    // An unknown name leaves operand 0 in a record that is still appended.
    EXPECT_EQ(code->GetCodeList(1)->front().operand, 0u);
    EXPECT_EQ(reporter.messages, std::vector<std::string>{At(c.message)});
  }
  // The literal group tries a name before a number, so "ffh" becomes the address form, code 174
  // with kind 2, and not the constant 255. Branch targets go the other way: "goto ffh" is address
  // 0xFF.
  std::unique_ptr<COperand> name = Compile("movlw ffh");
  EXPECT_EQ(name->GetCodeList(1)->front().code, 174u);
  EXPECT_EQ(name->GetCodeList(1)->front().kind, 2);
}

TEST_F(AsmPic18LineTest, LabelsAndBranches) {
  // A target that reads as a number is an address: "beach" is 0xBEAC.
  std::unique_ptr<COperand> number = Compile("goto beach");
  EXPECT_EQ(number->GetCodeList(1)->front().code, 199u);
  EXPECT_EQ(number->GetCodeList(1)->front().operand, 0xBEACu);
  // In a branch record, extra 1 marks the operand as an address and 0 as a label.
  EXPECT_EQ(number->GetCodeList(1)->front().extra, 1u);
  // A name only begun by one is a label, here one still to come.
  std::unique_ptr<COperand> named = Compile("goto ahead");
  // Code 16 is goto waiting for its label; once the target is known the record has code 199.
  EXPECT_EQ(named->GetCodeList(1)->front().code, 16u);
  EXPECT_EQ(named->GetCodeList(1)->front().extra, 0u);
  // A backward target is known at once.
  std::unique_ptr<COperand> code = Compile("back: decfsz _n, 1", false);
  ASSERT_NE(code, nullptr);
  const CLabel* back = fn->FindLabel("back");
  ASSERT_NE(back, nullptr);
  InstrList& list = *code->GetCodeList(1);
  // The label record comes first, then a marker, decfsz and the closing marker, as the line was
  // compiled with keep_optimisable false. That puts decfsz at index 2.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].code, 272u);
  EXPECT_EQ(list[0].operand, back->id);
  EXPECT_EQ(list[0].kind, 0);
  EXPECT_EQ(list[2].code, 123u);

  // Each call below takes the operand over and returns it, or deletes it on failure, so code must
  // give it up first and takes it back after the loop.
  COperand* op = code.release();
  for (const char* line : {"goto back", "bra back", "goto forth", "bz forth", "bnov nowhere", "forth :", "bnc forth"})
    op = CompileAsmLine(line, file_id, kLine, op, "error in built-in assembly", true);
  ASSERT_NE(op, nullptr);
  code.reset(op);
  InstrList& all = *code->GetCodeList(1);
  // The first four records plus one for each of the seven lines, which get no markers because
  // keep_optimisable is true here.
  ASSERT_EQ(all.size(), 11u);
  const CLabel* ahead = fn->FindLabel("forth");
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(all[4].code, 199u);
  EXPECT_EQ(all[4].operand, back->id);
  EXPECT_EQ(all[5].code, 212u);
  EXPECT_EQ(all[5].operand, back->id);
  // Forward branches are stored with pending codes, 16 for goto, 47 for bz and 43 for bnov,
  // because "forth" isn't defined until two lines after bz.
  EXPECT_EQ(all[6].code, 16u);
  EXPECT_EQ(all[7].code, 47u);
  EXPECT_EQ(all[6].operand, all[7].operand);  // one pending label
  // The pending label has an id of its own, so the operand has to be replaced when the branch is
  // resolved.
  EXPECT_NE(all[6].operand, ahead->id);
  EXPECT_EQ(all[8].code, 43u);
  EXPECT_EQ(all[9].code, 272u);
  EXPECT_EQ(all[9].operand, ahead->id);
  EXPECT_EQ(all[10].code, 207u);  // defined by now
  EXPECT_EQ(all[10].operand, ahead->id);

  // Resolving rewrites code and operand in place: record 6 turns from 16 into 199 and record 7
  // from 47 into 213, both now with the id of "forth". The result is true even though "nowhere"
  // stays open.
  EXPECT_TRUE(fn->ResolveLabelsInList(&all));
  EXPECT_EQ(all[6].code, 199u);
  EXPECT_EQ(all[6].operand, ahead->id);
  EXPECT_EQ(all[7].code, 213u);
  EXPECT_EQ(all[7].operand, ahead->id);
  EXPECT_EQ(all[8].code, 43u);  // never defined: stays pending
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(AsmPic18LineTest, ANeverDefinedTargetFailsTheObject) {
  std::unique_ptr<COperand> code = Compile("bnov nowhere");
  ASSERT_NE(code, nullptr);
  // Succeeds with the target still undefined; the error doesn't come until the object file is
  // written.
  ASSERT_TRUE(fn->ResolveLabels(code.get()));
  SInstr start, end;
  start.code = INSTR_FUNCTION_START;
  end.code = INSTR_FUNCTION_END;
  start.operand = end.operand = fn->id;
  // The smallest body that holds the pending branch: start and end records with the function's id
  // around it.
  fn->code = {start, code->GetCodeList(1)->front(), end};
  // The process id keeps test runs that share the directory from writing to the same file.
  const std::string path = std::string(TARVIX_TEST_TMP) + "/asm_pic18_pending_" + std::to_string(::getpid()) + ".obj";
  EXPECT_FALSE(global->WriteObjectFile(path));
  EXPECT_EQ(reporter.messages, std::vector<std::string>{At("label lookup error")});
}

TEST_F(AsmPic18LineTest, LabelMessages) {
  std::unique_ptr<COperand> first = Compile("loop:");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetCodeList(1)->size(), 1u);
  // Kept to check later that a refused second definition leaves the first one in force.
  const uint32_t loop_id = fn->FindLabel("loop")->id;
  // Label names are case-sensitive, so "Loop" is a new label beside "loop" and gives a label
  // record as well as the nop.
  std::unique_ptr<COperand> Loop = Compile("Loop: nop");
  ASSERT_NE(Loop, nullptr);
  EXPECT_EQ(Loop->GetCodeList(1)->size(), 2u);
  EXPECT_TRUE(reporter.messages.empty());

  // The second definition: no record, the instruction still comes.
  std::unique_ptr<COperand> again = Compile("loop: nop");
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->GetCodeList(1)->size(), 1u);
  EXPECT_EQ(again->GetCodeList(1)->front().code, 197u);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{At("label 'loop' redefined")});
  std::unique_ptr<COperand> jump = Compile("goto loop");
  // The branch still leads to the first definition.
  EXPECT_EQ(jump->GetCodeList(1)->front().operand, loop_id);

  // A refused label alone leaves the list empty: the line fails.
  reporter.messages.clear();
  EXPECT_EQ(Compile("loop:"), nullptr);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{At("label 'loop' redefined")});

  // Outside every function no label can be made, and a branch stores nothing.
  SetCurrentScope(global.get());
  reporter.messages.clear();
  EXPECT_EQ(Compile("x:"), nullptr);
  // Written out in full, as this message is marked as an internal error.
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"t.c(12): internal error: can't add label 'x'"});
  std::unique_ptr<COperand> outside = Compile("goto somewhere");
  // The line compiles even so, with a record whose code and operand are both 0.
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(outside->GetCodeList(1)->front().code, 0u);
  EXPECT_EQ(outside->GetCodeList(1)->front().operand, 0u);

  // Labels of one name in two functions do not collide.
  SetCurrentScope(sub);
  reporter.messages.clear();
  EXPECT_NE(Compile("loop:"), nullptr);
  EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
