/*
 * Feeds single lines of PIC12/16 assembly to the line compiler and compares the instruction
 * records it appends, or the null result and the messages when a line fails. The fixture supplies
 * the variables, functions and current scope that names in the lines resolve against. The core
 * setting is read anew for every line, so a test may switch it between two lines, and has to
 * choose it before the first.
 */
#include "asm_common/compile_asm_line.h"

#include <memory>
#include <string>
#include <vector>

#include "asm_common/asm_line_test_support.h"
#include "model/function.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {
namespace {

// Shared by the fixture and the direct calls of CompileAsmLine, so both compile at the same line
// number.
constexpr uint16_t kLine = 7;
// The caller's own message. CompileAsmLine takes it but leaves it unused, which is why no expected
// list contains it.
constexpr const char* kFailed = "error in built-in assembly";

// Each test chooses the core with Enhanced, since the same text can read differently on the two
// cores.
class AsmPic16LineTest : public AsmLineTest {
 protected:
  AsmPic16LineTest() : AsmLineTest(kLine) {}

  void SetUp() override {
    // Must come first: the lines after it add to the global scope that the base prepares.
    AsmLineTest::SetUp();
    GetModelSettings().Pic16Build = true;
    for (const char* name : {"x", "y"}) global->AddVar(name, Type("unsigned char"), 0, nullptr, nullptr);
    // Two bytes wide, so that _w+1 names a real second byte. The function name in "callw" is also
    // w, but no function of that name exists.
    global->AddVar("w", Type("unsigned int"), 0, nullptr, nullptr);
    fn = global->CreateFunction("fn", Type("void"), 0, nullptr);
    sub = global->CreateFunction("sub", Type("void"), 0, nullptr);
    // Labels in the compiled lines belong to the current function, so the label test finds them
    // through fn.
    SetCurrentScope(fn);
  }

  void Enhanced(bool on) { GetModelSettings().EnhancedCore = on; }

  void ExpectRecord(const std::string& text, const Rec& want) { ExpectRecords(text, {want}); }
};

// Besides the plain forms, the table holds loose spellings that must keep working: mnemonics in
// capitals, no space before the operand ("movwf_x"), letters after a complete instruction ("nopx")
// and a destination where none is needed ("movwf _x, 1"). For movf, destination 0 gives code 96,
// and both 1 and 2 give 103, since any value but 0 selects the register form.
TEST_F(AsmPic16LineTest, RecordsOfEachForm) {
  Enhanced(true);
  const struct {
    const char* line;
    // In order: the code, the operand kind (0 none, 1 number, 2 register or variable), the
    // operand, the byte index and an extra value. The byte index keeps 16 bits, so _w-1 gives
    // 0xFFFF. The extra value is the bit number for bsf and its like, the offset for addfsr (-32
    // is 0xFFFFFFE0), and for call and goto 1 with a numeric address, 0 with a name.
    Rec record;
  } kCases[] = {
      {"movf _x, 0", {96, 2, "x", 0, 0}},
      {"movf _x, 1", {103, 2, "x", 0, 0}},
      {"movf _x, 2", {103, 2, "x", 0, 0}},
      {"MOVF _x,0", {96, 2, "x", 0, 0}},
      {"addwf _w+1, 1", {99, 2, "w", 1, 0}},
      {"addwf _w-1, 0", {160, 2, "w", 0xFFFF, 0}},
      {"addwf STATUS, 0", {160, 2, 0xFF000001u, 0, 0}},
      {"decfsz _x,1", {123, 2, "x", 0, 0}},
      {"decf _x,1", {106, 2, "x", 0, 0}},
      {"incfsz _x,0", {171, 2, "x", 0, 0}},
      {"swapf INDF,1", {121, 2, 0xFF000002u, 0, 0}},
      {"asrf _x,1", {8192, 2, "x", 0, 0}},
      {"lslf _x,0", {8195, 2, "x", 0, 0}},
      {"lsrf _x,1", {8196, 2, "x", 0, 0}},
      {"subwfb _x,1", {127, 2, "x", 0, 0}},
      {"addwfc _x,0", {97, 2, "x", 0, 0}},
      {"clrf _x", {104, 2, "x", 0, 0}},
      {"movwf_x", {102, 2, "x", 0, 0}},
      {"movwf _x, 1", {102, 2, "x", 0, 0}},
      {"movwf FSR", {102, 2, 0xFF000003u, 0, 0}},
      {"addlw 5", {160, 1, 5u, 0, 0}},
      {"sublw -128", {161, 1, 0xFFFFFF80u, 0, 0}},
      {"retlw 255", {65, 1, 255u, 0, 0}},
      {"movlw HIGH(_x)", {182, 2, "x", 0, 0}},
      {"movlw HIGH(_w)+1", {182, 2, "w", 1, 0}},
      {"movlw _x", {174, 2, "x", 0, 0}},
      {"movlw LOW(_x)", {174, 2, "x", 0, 0}},
      {"movlw low (_x)", {174, 2, "x", 0, 0}},
      {"movlb 31", {220, 1, 31u, 0, 0}},
      {"movlp 127", {8272, 1, 127u, 0, 0}},
      {"retfie 1", {201, 1, 1u, 0, 0}},
      {"retfie", {201, 0, 0u, 0, 0}},
      {"bsf STATUS, 5", {114, 2, 0xFF000001u, 0, 5}},
      {"bcf _w+1, 7", {115, 2, "w", 1, 7}},
      {"btfsc _x,0", {120, 2, "x", 0, 0}},
      {"btfss _x,3", {119, 2, "x", 0, 3}},
      {"clrwdt", {204, 0, 0u, 0, 0}},
      {"nopx", {197, 0, 0u, 0, 0}},
      {"sleep", {202, 0, 0u, 0, 0}},
      {"clrw", {203, 0, 0u, 0, 0}},
      {"return", {200, 0, 0u, 0, 0}},
      {"brw", {8448, 0, 0u, 0, 0}},
      {"callw", {8449, 0, 0u, 0, 0}},
      {"reset", {218, 0, 0u, 0, 0}},
      {"call 0x200", {198, 0, 0x200u, 0, 1}},
      {"call sub", {198, 0, "sub", 0, 0}},
      {"goto 0x100", {199, 0, 0x100u, 0, 1}},
      // The number forms come first: "beach" is the hexadecimal 0xBEAC.
      {"goto beach", {199, 0, 0xBEACu, 0, 1}},
      {"moviw ++FSR1", {96, 2, 0xFF000014u, 0, 0}},
      {"movwi --FSR0", {102, 2, 0xFF000019u, 0, 0}},
      {"movwi --INDF1", {102, 2, 0xFF000020u, 0, 0}},
      {"moviw FSR0++", {96, 2, 0xFF000006u, 0, 0}},
      {"movwi FSR0--", {102, 2, 0xFF000007u, 0, 0}},
      {"moviw INDF1--", {96, 2, 0xFF00000Bu, 0, 0}},
      {"moviw 3[FSR1]", {8320, 2, 0xFF000008u, 3, 0}},
      {"moviw -1[FSR1]", {8320, 2, 0xFF000008u, 0xFFFF, 0}},
      {"movwi INDF0", {8321, 2, 0xFF000002u, 0, 0}},
      {"movwi 1", {8321, 2, 0xFF000008u, 0, 0}},
      {"addfsr 1, 5", {8288, 1, 1u, 0, 5}},
      {"addfsr 0, -32", {8288, 1, 0u, 0, 0xFFFFFFE0u}},
  };
  for (const auto& c : kCases) ExpectRecord(c.line, c.record);
  // The streamed text is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front();
  // Set by the "call sub" row: compiling a call also marks the function as called.
  EXPECT_TRUE(sub->called);
}

// Covers a jump back to a placed label, two jumps to a label that comes later, and data, where the
// string "a" becomes one record per character and a closing 0.
TEST_F(AsmPic16LineTest, LabelsDataAndPendingJumps) {
  Enhanced(true);
  // (a name that begins like the number "ah", 0xA, is a label all the same)
  std::unique_ptr<COperand> code = Compile("back: nop");
  ASSERT_NE(code, nullptr);
  // A raw pointer for the loop, because each call takes the operand built so far and returns the
  // one to go on with. The unique_ptr takes it back once it is known not to be null.
  COperand* op = code.release();
  for (const char* line : {"goto back", "goto ahead", "bra ahead", "ahead:", "data 1, \"a\""})
    op = CompileAsmLine(line, file_id, kLine, op, kFailed, true);
  ASSERT_NE(op, nullptr);
  code.reset(op);
  InstrList& all = *code->GetCodeList(1);
  const CLabel* back = fn->FindLabel("back");
  const CLabel* later = fn->FindLabel("ahead");
  ASSERT_TRUE(back && later);
  ASSERT_GE(all.size(), 4u);
  // Until the label is placed, a forward jump carries a number that is not known beforehand, so it
  // is read from the goto. The table then requires the bra to carry the same one.
  const uint32_t pending = all[3].operand;
  const std::vector<std::pair<uint32_t, uint32_t>> want = {
      {272, back->id}, {197, 0}, {199, back->id}, {16, pending}, {46, pending},
      {272, later->id}, {66, 1}, {66, 'a'}, {66, 0}};
  ASSERT_EQ(all.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(all[i].code, want[i].first) << i;
    EXPECT_EQ(all[i].operand, want[i].second) << i;
  }
  // Placing the label resolves both pending jumps.
  EXPECT_TRUE(fn->ResolveLabelsInList(&all));
  // The pending goto, 16, turns into the same 199 that "goto back" got at once, and the pending
  // bra, 46, into 212.
  EXPECT_EQ(all[3].code, 199u);
  EXPECT_EQ(all[4].code, 212u);
  EXPECT_EQ(all[4].operand, later->id);
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front();
}

// Enhanced-only mnemonics fail without the enhanced core and read with it.
TEST_F(AsmPic16LineTest, EnhancedCoreGate) {
  const char* kEnhancedOnly[] = {
      "asrf _x,1", "lslf _x,1", "lsrf _x,0", "subwfb _x,1", "addwfc _x,1", "movlb 3", "movlp 3",
      "retfie", "retfie 1", "brw", "reset", "bra 0x10", "addfsr 1, 5", "moviw ++FSR1",
      "movwi FSR0--", "moviw 3[FSR1]"};
  // The same lines run on both cores, so a line that fails with the core off is shown to fail
  // because of the core and not because of its spelling.
  for (bool enhanced : {false, true}) {
    Enhanced(enhanced);
    for (const char* line : kEnhancedOnly) {
      SCOPED_TRACE(std::string(line) + (enhanced ? " (enhanced)" : ""));
      std::unique_ptr<COperand> code = Compile(line);
      EXPECT_EQ(code != nullptr, enhanced);
    }
  }
  // Without the enhanced core callw is the call of a function named w.
  Enhanced(false);
  // Drops what the failing lines above may have reported, so that the comparison below sees the
  // message of callw alone.
  reporter.messages.clear();
  std::unique_ptr<COperand> call = Compile("callw");
  // An unknown function is reported but does not fail the line: a call record, 198, is still made.
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->GetCodeList(1)->front().code, 198u);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{At("unknown function 'w'")});
}

// Lines that do not fit the grammar, such as a missing destination or a lower-case fsr0, fail
// without a message of their own. Lines that fit but hold a bad value name it. Literals run from
// -128 to 255, so that a byte may be written signed or unsigned. The addfsr row with -2147483648 /
// -1 has a quotient one above the largest 32-bit int, so it must be caught before dividing.
TEST_F(AsmPic16LineTest, FailingLines) {
  Enhanced(true);
  const struct {
    const char* line;
    std::vector<std::string> messages;  // besides the caller's own
  } kCases[] = {
      {"movwf 0x20", {}},
      {"moviw ++fsr0", {}},
      {"xyz", {}},
      {"movf _x", {}},
      {"bsf _x", {}},
      {"movlw 256", {"literal 256 out of range -128..255"}},
      {"addlw -129", {"literal -129 out of range -128..255"}},
      {"bsf _x, 8", {"bit number 8 out of range 0..7"}},
      {"bcf _x, -1", {"bit number -1 out of range 0..7"}},
      {"moviw ++FSR5", {"FSR number 5 out of range 0..1"}},
      {"movwi INDF2", {"FSR number 2 out of range 0..1"}},
      {"addfsr 2, 1", {"FSR number 2 out of range 0..1"}},
      {"addfsr 1, 32", {"FSR offset 32 out of range -32..31"}},
      {"moviw -33[FSR0]", {"FSR offset -33 out of range -32..31"}},
      {"movlb 32", {"bank number 32 out of range 0..31"}},
      {"movlp 128", {"code page 128 out of range 0..127"}},
      {"movlw 1/0", {"division by zero in assembly expression"}},
      {"bsf _x, 3%0", {"division by zero in assembly expression"}},
      {"addfsr 1, (-2147483647-1)/-1", {"overflow in assembly expression: -2147483648 divided by -1"}},
      {"addlw _x", {"'addlw' can't take an address; only movlw loads one"}},
      {"addlw HIGH(_x)", {"'addlw' can't take an address; only movlw loads one"}},
      {"retlw LOW(_x)", {"'retlw' can't take an address; only movlw loads one"}},
      {"retfie _x", {"'retfie' takes a number, not a name"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    reporter.messages.clear();
    // The operand already holds a record, so a failing line must give null even when earlier lines
    // produced code. It is handed over to the call, hence a new one for each case.
    COperand* passed = NewCodeOperand();
    passed->GetCodeList(1)->push_back(SInstr());
    EXPECT_EQ(CompileAsmLine(c.line, file_id, kLine, passed, kFailed, true), nullptr);
    std::vector<std::string> want;
    for (const std::string& m : c.messages) want.push_back(At(m));
    // The whole list is compared, so a second message for the same fault fails too.
    EXPECT_EQ(reporter.messages, want);
  }
  // Without the enhanced core subwf matches, then b is the register and
  // the comma is missing.
  Enhanced(false);
  reporter.messages.clear();
  EXPECT_EQ(Compile("subwfb _x,1"), nullptr);
  // The name is looked up as soon as it is read, before the comma is expected, so its message
  // stays although the line then fails.
  EXPECT_EQ(reporter.messages, std::vector<std::string>{At("unknown assembly identifier 'b'")});
}

// An unknown name is reported but still gives a record, with operand 0, so the lines after it can
// be compiled and checked as well. The hint about '_' appears for x, which exists as a variable,
// and not for foo, which does not.
TEST_F(AsmPic16LineTest, NameMessages) {
  const struct {
    const char* line;
    const char* message;
  } kCases[] = {
      {"movwf x", "unknown assembly identifier 'x' (did you forget to put '_' in front of variable name)"},
      {"movwf foo", "unknown assembly identifier 'foo'"},
      {"movwf _foo", "unknown assembly identifier '_foo'"},
      {"call nosuch", "unknown function 'nosuch'"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    reporter.messages.clear();
    std::unique_ptr<COperand> code = Compile(c.line);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->GetCodeList(1)->front().operand, 0u);
    EXPECT_EQ(reporter.messages, std::vector<std::string>{At(c.message)});
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
