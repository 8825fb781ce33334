// The PIC12/16 inline assembler: the mnemonic rules with the enhanced-core
// flag clear and set, every table row through the entry, the operand forms
// without an access operand, the enhanced core's indirect forms and the
// syntax check.
#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <cctype>
#include <string>
#include <thread>
#include <vector>

#include "asm_common/asm_skipper.h"
#include "asm_common/asm_test_support.h"
#include "asm_pic16/asm_pic16_grammars.h"
#include "asm_pic16/assemble_text.h"
#include "asm_pic16/enhanced_core.h"
#include "asm_pic16/indirect_form.h"
#include "driver/settings.h"
#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {
namespace {

using asm_testing::AsmProgram;
using asm_testing::Messages;
using asm_testing::TextStart;

// The two states of the enhanced_core setting, named so that the case tables read as flag clear or
// flag set.
constexpr bool kClear = false;
constexpr bool kSet = true;

// Result of one Assemble call. A statement can be accepted and still print an error, so ok and
// messages have to be checked separately.
struct Assembled {
  bool ok = false;
  InstrList records;  // between the markers
  std::string messages;
};

// The record a statement should give, compared field by field in ExpectOne. value is matched
// against the record's operand, and negative offsets are written in their unsigned form, -1 as
// 65535.
struct Fields {
  uint32_t code;
  int kind;
  uint32_t value;
  uint32_t byte_index;
  uint32_t extra;
};

// Prints the fields in the order the Fields initialisers use, so that a failing row can be
// compared with its table entry directly.
std::string Show(const SInstr& r) {
  return std::to_string(r.code) + " kind " + std::to_string(r.kind) + " value " +
         std::to_string(r.operand) + " index " + std::to_string(r.byte_index) + " extra " +
         std::to_string(r.extra);
}

// What the groups, tried in the statement grammar's order, make of a text:
// the first group that reads a mnemonic, its code or pair, and the text it
// leaves.
struct GroupAnswer {
  std::string group;  // empty: none
  // The byte and branch groups give both codes; the other groups write one code into the record,
  // reported here as that code and 0.
  code_pair codes;
  std::string rest;
};

// Fixture that runs statements through the entry (Assemble) or through the bare mnemonic grammars
// (Groups). The tests change settings that outlive them, so SetUp begins with the flag clear and
// TearDown puts the PIC18 variant back.
class Pic16AsmTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCore(kClear); }
  void TearDown() override { reset_settings(Pic18Variant()); }

  // The reset has to come before the assignment, since it would otherwise undo the flag. A call in
  // mid-test therefore switches the core and drops other changes to the settings as well.
  void SetCore(bool enhanced) {
    reset_settings(Pic16Variant());
    settings().enhanced_core = enhanced;
  }

  Assembled Assemble(const std::string& text) {
    Assembled result;
    result.messages = Messages([&] {
      my_position_iterator first = TextStart(text);
      auto code = AssembleText(program_.context, first, end_of(first, text.data() + text.size()),
                               program_.function);
      // An empty answer is a failed parse. The return leaves the lambda alone, so the captured
      // messages still reach the caller, with ok false and records empty.
      if (!code) return;
      result.ok = true;
      const InstrList& all = code->get_code();
      // One instruction gives three entries: marker, record, marker. Cutting both ends leaves the
      // record, and the size test keeps the iterator range valid for shorter code.
      if (all.size() >= 2) result.records.assign(all.begin() + 1, all.end() - 1);
    });
    return result;
  }

  // Expects exactly one record and no output. A failed ASSERT ends this helper but not its caller,
  // so a loop over a table goes on to the next row.
  void ExpectOne(const std::string& text, const Fields& want) {
    Assembled result = Assemble(text);
    ASSERT_TRUE(result.ok) << text << "\n" << result.messages;
    ASSERT_EQ(result.records.size(), 1u) << text;
    const SInstr& r = result.records[0];
    EXPECT_EQ(r.code, want.code) << text << ": " << Show(r);
    EXPECT_EQ(r.kind, want.kind) << text << ": " << Show(r);
    EXPECT_EQ(r.operand, want.value) << text << ": " << Show(r);
    EXPECT_EQ(r.byte_index, want.byte_index) << text << ": " << Show(r);
    EXPECT_EQ(r.extra, want.extra) << text << ": " << Show(r);
    EXPECT_EQ(result.messages, "") << text;
  }

  // `read_as` is what a message of the statement's actions says before it
  // fails (a shorter mnemonic read with the rest taken for its operand).
  void ExpectFailure(const std::string& text, const std::string& read_as = "") {
    Assembled result = Assemble(text);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_EQ(result.messages, read_as + "t.c(1):  error: failed to parse built-in assembly\n")
        << text;
  }

  template <typename Grammar, typename Value>
  bool Try(const Grammar& grammar, const std::string& text, Value* value, std::string* rest) {
    asm_skipper skipper;
    my_position_iterator first = TextStart(text);
    const my_position_iterator last = end_of(first, text.data() + text.size());
    // Without the skip after the match, rest shows exactly what the grammar itself consumed: "goto
    // x" leaves " x", while "asrf x" leaves "x". The iterator moves in place, so rest is
    // meaningful after a failure too.
    const bool ok = qi::phrase_parse(first, last, grammar, skipper, qi::skip_flag::dont_postskip,
                                     *value);
    *rest = std::string(first.position, last.position);
    return ok;
  }

  // Tries the mnemonic grammars without their operands, and the first match wins. A shorter word
  // can match the front of a longer one: with the flag clear "subwfb x" is read as subwf, and "b
  // x" is left.
  GroupAnswer Groups(const std::string& text) {
    // Five groups write their code into this record and have no attribute to collect; byteop and
    // branch return a code_pair instead, which is why they are tried outside the loop.
    SInstr record;
    code_pair pair;
    std::string rest;
    grammar_asm_byteop byteop;
    grammar_asm_fileop fileop(record);
    grammar_asm_literal literal(record);
    grammar_asm_bitop bitop(record);
    grammar_asm_control control(record);
    grammar_asm_call call(record);
    grammar_asm_branch branch;
    if (Try(byteop, text, &pair, &rest)) return {"byte", pair, rest};
    qi::unused_type none;
    const struct {
      const char* name;
      const grammar_asm_code_group* grammar;
    } code_groups[] = {{"file", &fileop},       {"literal", &literal}, {"bit", &bitop},
                       {"control", &control}, {"call", &call}};
    for (const auto& g : code_groups) {
      // Cleared before each try, so that the check below notices a group that fails but has
      // already written a code the next group would inherit.
      record.code = 0;
      if (Try(*g.grammar, text, &none, &rest)) return {g.name, {record.code, 0}, rest};
      EXPECT_EQ(record.code, 0u) << g.name << " wrote a code for " << text;
    }
    if (Try(branch, text, &pair, &rest)) return {"branch", pair, rest};
    // Nothing matched, so rest is what the branch group, tried last, has left.
    return {"", {0, 0}, rest};
  }

  // All statements of one test are assembled in this program's function, so what one statement
  // declares there is still known to the next. Each test gets a fresh fixture and program.
  AsmProgram program_;
};

// The same text can change its group with the core. retfie is a control word with the flag clear
// and a literal one with it set; callw is "call" with "w" left over (198) or a control word of its
// own (8449); subwfb gives the pair 161 and 100 of subwf, or its own 128 and 127.
TEST_F(Pic16AsmTest, MnemonicRulesFollowTheEnhancedCoreFlag) {
  const struct {
    bool enhanced;
    const char* text;
    const char* group;
    code_pair codes;
    const char* rest;
  } cases[] = {
      {kClear, "bra x", "branch", {199, 17}, " x"},
      {kSet, "bra x", "branch", {212, 46}, " x"},
      {kClear, "goto x", "branch", {199, 17}, " x"},
      {kClear, "retfie", "control", {201, 0}, ""},
      {kSet, "retfie 0", "literal", {201, 0}, "0"},
      {kClear, "subwfb x", "byte", {161, 100}, "b x"},
      {kSet, "subwfb x", "byte", {128, 127}, "x"},
      {kClear, "callw", "call", {198, 0}, "w"},
      {kSet, "CALLW", "control", {8449, 0}, ""},
      {kSet, "asrf x", "byte", {8193, 8192}, "x"},
      {kSet, "lslf x", "byte", {8195, 8194}, "x"},
      {kSet, "lsrf x", "byte", {8197, 8196}, "x"},
      {kSet, "movlp 1", "literal", {8272, 0}, "1"},
      {kSet, "movlb 1", "literal", {220, 0}, "1"},
      {kSet, "brw", "control", {8448, 0}, ""},
      {kSet, "reset", "control", {218, 0}, ""},
      {kClear, "clrwdt", "control", {204, 0}, ""},
      {kClear, "clrw", "control", {203, 0}, ""},
      {kClear, "decfsz x", "byte", {172, 123}, " x"},
      {kClear, "decf x", "byte", {168, 106}, " x"},
      {kClear, "incfsz x", "byte", {171, 122}, " x"},
      {kClear, "incf x", "byte", {167, 105}, " x"},
      {kClear, "movf x", "byte", {96, 103}, " x"},
      {kClear, "comf x", "byte", {163, 101}, " x"},
      {kClear, "BCF x", "bit", {115, 0}, " x"},
      {kSet, "Bcf x", "bit", {115, 0}, " x"},
      {kClear, "movlwx", "literal", {64, 0}, "x"},
      {kClear, "movwf x", "file", {102, 0}, " x"},
      {kClear, "  call f", "call", {198, 0}, " f"},
  };
  for (const auto& c : cases) {
    SetCore(c.enhanced);
    GroupAnswer answer = Groups(c.text);
    EXPECT_EQ(answer.group, c.group) << c.text << " enhanced " << c.enhanced;
    EXPECT_EQ(answer.codes, c.codes) << c.text << " enhanced " << c.enhanced;
    EXPECT_EQ(answer.rest, c.rest) << c.text << " enhanced " << c.enhanced;
  }

  // Refused words, and words of no group, fail every group with nothing
  // consumed but the blanks in front.
  SetCore(kClear);
  // The list mixes words of the enhanced core, refused while the flag is clear, with PIC18 words.
  // moviw, movwi and addfsr have grammars of their own outside these groups. The expected rest
  // lacks the two leading blanks, because they are skipped before a word is tried.
  for (const char* word : {"movlp", "movlb", "brw", "reset", "asrf", "lslf", "lsrf", "movwi",
                           "moviw", "addfsr", "rcall", "lfsr", "tblrd*", "btg", "daw"}) {
    GroupAnswer answer = Groups(std::string("  ") + word + " 1");
    EXPECT_EQ(answer.group, "") << word;
    EXPECT_EQ(answer.rest, std::string(word) + " 1") << word;
  }
  // With the flag set the control group refuses retfie: exactly one group
  // takes it on either core.
  SetCore(kSet);
  // Groups tries the literal group first, and that group reads retfie on this core, so the control
  // grammar must be tried by itself to show its refusal.
  SInstr record;
  grammar_asm_control control(record);
  qi::unused_type none;
  std::string rest;
  EXPECT_FALSE(Try(control, "retfie", &none, &rest));
  EXPECT_EQ(rest, "retfie");
  // A refused word must leave the code untouched, since the groups of a statement grammar share
  // one record.
  EXPECT_EQ(record.code, 0u);
}

TEST_F(Pic16AsmTest, TheFlagIsReadWhenTheTextIsParsedNotWhenTheGrammarIsBuilt) {
  // One object serves both tries. Were the flag copied in the constructor, the second try would
  // refuse asrf just as the first does.
  grammar_asm_byteop byteop;
  code_pair pair;
  std::string rest;
  EXPECT_FALSE(Try(byteop, "asrf x", &pair, &rest));
  settings().enhanced_core = true;
  ASSERT_TRUE(Try(byteop, "asrf x", &pair, &rest));
  EXPECT_EQ(pair, code_pair(8193, 8192));
  // The entry's grammar, built by the first call, follows the flag too.
  settings().enhanced_core = false;
  ExpectFailure("asrf _a, 1");
  settings().enhanced_core = true;
  // Destination 1 picks the second code of the pair, 8192; destination 0 would give 8193.
  ExpectOne("asrf _a, 1", {8192, 2, program_.VarId("a"), 0, 0});
}

// Walks the mnemonic tables themselves, so a row added to one of them is covered without a change
// here. Each offered word is assembled in three spellings, and the groups with two codes are
// assembled a second time to reach the other code.
TEST_F(Pic16AsmTest, EveryRowInEveryLetterCaseOnBothCores) {
  struct Group {
    const asm_mnemonic_table_rows* rows;
    // For the groups with a pair, this tail selects the first code: destination 0 for a byte
    // operation, a numeric address for a branch.
    const char* operands;  // after the word
    bool pair;
  };
  const Group groups[] = {
      {&kByteopMnemonics, " _a, 0", true},    {&kFileopMnemonics, " _a", false},
      {&kLiteralMnemonics, " 5", false},      {&kBitopMnemonics, " _flags, 3", false},
      {&kControlMnemonics, "", false},        {&kCallMnemonics, " 0x200", false},
      {&kBranchMnemonics, " 0x40", true},
  };
  // Gives the word as it is, in capitals, and with the characters at odd indexes raised: movlw,
  // MOVLW, mOvLw.
  auto spellings = [](const std::string& word) {
    std::string upper = word, mixed = word;
    for (size_t i = 0; i < word.size(); ++i) {
      // The cast keeps the argument in the range that toupper accepts, even where char is signed.
      upper[i] = char(std::toupper(static_cast<unsigned char>(word[i])));
      if (i % 2) mixed[i] = upper[i];
    }
    return std::vector<std::string>{word, upper, mixed};
  };
  // Runs on across cores, rows and spellings, so that every branch statement below names a label
  // not used before in the shared function.
  int label = 0;
  for (bool enhanced : {kClear, kSet}) {
    SetCore(enhanced);
    for (const Group& group : groups) {
      for (const asm_mnemonic_row& row : *group.rows) {
        // Rows marked kAlways or kChosen exist on both cores. For the rest, the comparison offers
        // a kWhenTrue row when the flag is set and the remaining kind when it is clear.
        const bool offered = row.test == asm_row_test::kAlways ||
                             row.test == asm_row_test::kChosen ||
                             (row.test == asm_row_test::kWhenTrue) == enhanced;
        // A kChosen row carries a pair for each core: first and second with the flag set,
        // other_first and other_second with it clear.
        code_pair codes(row.first, row.second);
        if (row.test == asm_row_test::kChosen && !enhanced)
          codes = {row.other_first, row.other_second};
        // The enhanced core's retfie is a literal statement, the others' has
        // no operand.
        const std::string operands =
            group.rows == &kLiteralMnemonics && std::string(row.word) == "retfie" ? " 0"
                                                                                  : group.operands;
        for (const std::string& word : spellings(row.word)) {
          Assembled result = Assemble(word + operands);
          if (!offered) {
            // The core's other group may read the word with other operands.
            if (result.ok) EXPECT_NE(result.records[0].code, row.first) << word;
            continue;
          }
          ASSERT_TRUE(result.ok) << word << " enhanced " << enhanced << "\n" << result.messages;
          ASSERT_EQ(result.records.size(), 1u) << word;
          EXPECT_EQ(result.records[0].code, codes.first) << word << " enhanced " << enhanced;
          if (!group.pair) continue;
          // The second code: the result to the register, or a new label.
          std::string second = group.rows == &kBranchMnemonics
                                   ? word + " fresh" + std::to_string(label++)
                                   : word + " _a, 1";
          result = Assemble(second);
          ASSERT_TRUE(result.ok) << second << "\n" << result.messages;
          EXPECT_EQ(result.records[0].code, codes.second) << second << " enhanced " << enhanced;
        }
      }
    }
  }
}

// In these rows kind 1 is a number, 2 a variable and 4 an FPTR value, while calls, jumps and bare
// mnemonics have kind 0. A call or jump to a number sets extra to 1, and a call of a function
// leaves it 0. Bit statements put the bit there instead: 2+5 gives 7.
TEST_F(Pic16AsmTest, OperandFormsHaveNoAccessOperand) {
  SetCore(kSet);
  // Records name variables and functions by id, so the expected values are taken from the program
  // rather than written as fixed numbers.
  const uint32_t total = program_.VarId("total");
  const uint32_t buffer = program_.VarId("buffer");
  const uint32_t flags = program_.VarId("flags");
  const uint32_t init = program_.init->get_id();
  // _total-1 becomes the variable's id with byte index 65535, the low 16 bits of -1. LIMIT is a
  // constant, so it reads as the number 64 and not as a variable.
  const struct {
    const char* text;
    Fields want;
  } cases[] = {
      {"addwf _total, 0", {160, 2, total, 0, 0}},
      {"addwf _total+2, 1", {99, 2, total, 2, 0}},
      {"subwfb _total, 1", {127, 2, total, 0, 0}},
      {"clrf _total-1", {104, 2, total, 65535, 0}},
      {"movwf LIMIT", {102, 1, 64, 0, 0}},
      {"bcf _flags, 3", {115, 2, flags, 0, 3}},
      {"btfss _flags+1, 2+5", {119, 2, flags, 1, 7}},
      {"movlw HIGH(_buffer)", {182, 2, buffer, 0, 0}},
      {"movlw _buffer+1", {174, 2, buffer, 1, 0}},
      {"movlw FPTR(3)", {64, 4, 3, 0, 0}},
      {"movlp 0x12", {8272, 1, 18, 0, 0}},
      {"movlb 2", {220, 1, 2, 0, 0}},
      {"retfie 0", {201, 1, 0, 0, 0}},
      {"retlw LIMIT", {65, 1, 64, 0, 0}},
      {"call init", {198, 0, init, 0, 0}},
      {"call 0x200", {198, 0, 512, 0, 1}},
      {"bra 0x100", {212, 0, 256, 0, 1}},
      {"goto LIMIT", {199, 0, 64, 0, 1}},
      {"callw", {8449, 0, 0, 0, 0}},
      {"jump_end", {9, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) ExpectOne(c.text, c.want);
  // These have an operand too many, lack one this core wants (retfie), or use a word the family
  // does not have. addlw HIGH(_buffer) fails because the address forms belong to movlw alone.
  for (const char* text : {"addwf _a, 0, 0", "clrf _a, 1", "bcf _flags, 1, 0", "call init, 1",
                           "retfie", "rcall init", "lfsr 0, 1", "tblrd*", "btg _a, 1",
                           "addlw HIGH(_buffer)"})
    ExpectFailure(text);
  // PIC18 words whose beginning is a word of this family.
  ExpectFailure("movff _a, _b", "t.c(1):  error: unknown assembly identifier 'f'\n");
  // addwf is read first and "c" is taken for its register, which the action reports; the parse
  // then stops at _a, where a comma should stand, and the general error follows.
  ExpectFailure("addwfc _a, 1", "t.c(1):  error: unknown assembly identifier 'c'\n");

  SetCore(kClear);
  // The statement that gave code 212 with the flag set gives 199 here, the code of goto.
  ExpectOne("bra 0x100", {199, 0, 256, 0, 1});
  ExpectOne("retfie", {201, 0, 0, 0, 0});
  for (const char* text : {"retfie 0", "movlb 2", "brw", "reset"}) ExpectFailure(text);
  ExpectFailure("subwfb _a, 1",
                "t.c(1):  error: unknown assembly identifier 'b' (did you forget to put '_' in "
                "front of variable name)\n");
  // callw on these cores is a call of w.
  Assembled callw = Assemble("callw");
  // An unknown function is reported without failing the parse, so the statement counts as
  // assembled although it printed an error.
  EXPECT_TRUE(callw.ok);
  EXPECT_EQ(callw.messages, "t.c(1):  error: unknown function 'w'\n");
}

// The mode and the FSR are recorded together as one register number in value. Increment and
// decrement forms use codes 96 and 102, the same as movf with destination 0 and movwf; the plain
// and indexed forms use 8320 and 8321.
TEST_F(Pic16AsmTest, IndirectFormsRecordTheRegisterOfTheirMode) {
  SetCore(kSet);
  // Equals the program's constant LIMIT, used below as an index and as the literal of addfsr.
  const uint32_t limit = 64;
  // FSRn, INDFn and the bare number n mean the same register. FSR7 gives 0xFF000006, the
  // post-increment register of FSR0, because numbers other than 1 and 2 fall back to FSR0. addfsr
  // puts the FSR number in the byte index (LIMIT-63 is 1) and its literal in value, where -3
  // becomes 0xFFFFFFFD.
  const struct {
    const char* text;
    Fields want;
  } cases[] = {
      {"moviw --FSR0", {96, 2, 0xFF000019, 0, 0}},
      {"moviw --INDF0", {96, 2, 0xFF000019, 0, 0}},
      {"moviw --0", {96, 2, 0xFF000019, 0, 0}},
      {"moviw --1", {96, 2, 0xFF000020, 0, 0}},
      {"movwi --2", {102, 2, 0xFF000021, 0, 0}},
      {"moviw ++FSR1", {96, 2, 0xFF000014, 0, 0}},
      {"movwi ++ INDF2", {102, 2, 0xFF000015, 0, 0}},
      {"movwi 5[FSR1]", {8321, 2, 0xFF000008, 5, 0}},
      {"movwi 5[1]", {8321, 2, 0xFF000008, 5, 0}},
      {"MOVIW 3 [ INDF1 ]", {8320, 2, 0xFF000008, 3, 0}},
      {"moviw -3[FSR0]", {8320, 2, 0xFF000002, 0xFFFD, 0}},
      {"moviw LIMIT[FSR2]", {8320, 2, 0xFF00000C, limit, 0}},
      {"moviw FSR2++", {96, 2, 0xFF00000E, 0, 0}},
      {"moviw FSR7++", {96, 2, 0xFF000006, 0, 0}},
      {"movwi INDF1++", {102, 2, 0xFF00000A, 0, 0}},
      {"movwi FSR0--", {102, 2, 0xFF000007, 0, 0}},
      {"moviw 1--", {96, 2, 0xFF00000B, 0, 0}},
      {"moviw FSR1", {8320, 2, 0xFF000008, 0, 0}},
      {"movwi 0", {8321, 2, 0xFF000002, 0, 0}},
      {"ADDFSR 1, -3", {8288, 1, 0xFFFFFFFD, 1, 0}},
      {"addfsr 0, LIMIT", {8288, 1, limit, 0, 0}},
      {"addfsr LIMIT-63, 0x1F", {8288, 1, 0x1F, 1, 0}},
  };
  for (const auto& c : cases) ExpectOne(c.text, c.want);

  // A name where a number belongs is reported; the statement reads on.
  for (const char* name : {"moviw fsr0++", "moviw ++fsr0", "movwi fsr0", "addfsr 0, fsr0"}) {
    Assembled result = Assemble(name);
    EXPECT_TRUE(result.ok) << name;
    EXPECT_EQ(result.messages, "t.c(1):  error: unexpected identifier 'fsr0'\n") << name;
  }
  Assembled variable = Assemble("addfsr 0, _total");
  EXPECT_EQ(variable.messages, "t.c(1):  error: unexpected identifier '_total'\n");
  // The refused name counts as 0, so the record still has a defined literal.
  EXPECT_EQ(variable.records[0].operand, 0u);
  // Here the form itself is broken, by an open bracket, a missing comma or operand, or text left
  // over, so the parse fails instead of reporting a name.
  for (const char* text : {"moviw 5[FSR1", "addfsr 1 2", "moviw", "movwi [FSR0]", "addfsr 1,",
                           "moviw ++FSR0 1"})
    ExpectFailure(text);

  SetCore(kClear);
  // Forms accepted above must fail once the flag is clear, since these mnemonics belong to the
  // enhanced core.
  for (const char* text : {"ADDFSR 1, -3", "moviw ++FSR0", "movwi 5[1]", "moviw FSR1"})
    ExpectFailure(text);
}

TEST_F(Pic16AsmTest, ApplyIndirectFormPicksRegisterAndCode) {
  // Plain and indexed forms of a mnemonic expect the same code and registers; what tells them
  // apart is the index, which this function leaves to its caller.
  const struct {
    uint32_t form;
    uint32_t code;
    // Indexed by FSR number, 0 to 2.
    uint32_t registers[3];
  } forms[] = {
      {kMoviwPreIncrement, 96, {0xFF000013, 0xFF000014, 0xFF000015}},
      {kMoviwPreDecrement, 96, {0xFF000019, 0xFF000020, 0xFF000021}},
      {kMoviwPostIncrement, 96, {0xFF000006, 0xFF00000A, 0xFF00000E}},
      {kMoviwPostDecrement, 96, {0xFF000007, 0xFF00000B, 0xFF00000F}},
      {kMoviwPlain, 8320, {0xFF000002, 0xFF000008, 0xFF00000C}},
      {kMovwiPreIncrement, 102, {0xFF000013, 0xFF000014, 0xFF000015}},
      {kMovwiPreDecrement, 102, {0xFF000019, 0xFF000020, 0xFF000021}},
      {kMovwiPostIncrement, 102, {0xFF000006, 0xFF00000A, 0xFF00000E}},
      {kMovwiPostDecrement, 102, {0xFF000007, 0xFF00000B, 0xFF00000F}},
      {kMovwiPlain, 8321, {0xFF000002, 0xFF000008, 0xFF00000C}},
      {kMoviwIndexed, 8320, {0xFF000002, 0xFF000008, 0xFF00000C}},
      {kMovwiIndexed, 8321, {0xFF000002, 0xFF000008, 0xFF00000C}},
  };
  // Every number but 1 and 2 is FSR0, those that are 1 or 2 only in their
  // low bits included.
  const struct {
    // Held in 64 bits so that (1 << 32) + 1 can be given: cut to 32 bits it would be 1 and wrongly
    // select FSR1.
    int64_t number;
    int fsr;
  } numbers[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {(int64_t{1} << 32) + 1, 0},
                 {int64_t{1} << 32, 0}, {-2, 0}};
  for (const auto& f : forms) {
    for (const auto& n : numbers) {
      SInstr record;
      // Non-zero marks in two fields the call must not write; both are checked after it.
      record.byte_index = 7;
      record.kind = 2;
      apply_indirect_form(record, f.form, n.number);
      EXPECT_EQ(record.code, f.code) << f.form << " " << n.number;
      EXPECT_EQ(record.operand, f.registers[n.fsr]) << f.form << " " << n.number;
      EXPECT_EQ(record.byte_index, 7) << f.form;
      EXPECT_EQ(record.kind, 2) << f.form;
    }
  }
}

// Acceptance here is looser than in AssembleText. "bcf _x, 3, 0" passes with ", 0" left for the
// caller, whereas the entry refuses such text, and "moviw fsr0++" passes with no report of the
// name.
TEST_F(Pic16AsmTest, TheSyntaxCheckKnowsTheFamilysStatementsOnly) {
  const struct {
    bool enhanced;
    const char* text;
    bool ok;
    const char* rest;
  } cases[] = {
      {kClear, "movlw nosuch", true, ""},   {kClear, "call nosuch ; c", true, ""},
      {kClear, "bcf _x, 3\n}", true, "\n}"}, {kClear, "retfie", true, ""},
      {kClear, "moviw ++FSR0", false, ""}, {kClear, "movff _a, _b", false, ""},
      {kClear, "bcf _x, 3, 0", true, ", 0"}, {kSet, "moviw fsr0++", true, ""},
      {kSet, "addfsr 1, x", true, ""},     {kSet, "movwi 2[FSR1]\n", true, "\n"},
      {kSet, "lslf _x, 1", true, ""},      {kSet, "retfie", false, ""},
  };
  // One capture spans the whole loop, so refused statements are also shown to print nothing.
  std::string printed = Messages([&] {
    for (const auto& c : cases) {
      SetCore(c.enhanced);
      // The iterators point into this string, so it must stay alive until rest has been compared.
      const std::string text = c.text;
      my_position_iterator first = TextStart(text);
      const my_position_iterator last = end_of(first, text.data() + text.size());
      EXPECT_EQ(RecogniseAssemblyStatement(first, last), c.ok) << c.text;
      // Checked for accepted statements only; the position after a refusal is not fixed by this
      // test.
      if (c.ok) EXPECT_EQ(std::string(first.position, last.position), c.rest) << c.text;
    }
  });
  EXPECT_EQ(printed, "");
}

// Each thread has its own grammar, and a call keeps nothing of its own.
TEST_F(Pic16AsmTest, ThreadsAssembleApartAndNothingOfACallIsKept) {
  SetCore(kSet);
  // The two threads assemble different indexes at the same time. Parse state shared between them,
  // such as the record being filled, would show as the other thread's number in seen.
  auto work = [this](int index, std::vector<uint32_t>* seen) {
    for (int i = 0; i < 50; ++i) {
      const std::string text = "moviw " + std::to_string(index) + "[FSR1]";
      my_position_iterator first = TextStart(text);
      auto code = AssembleText(program_.context, first, end_of(first, text.data() + text.size()),
                               program_.function);
      // Entry 0 is the leading marker, so the instruction is entry 1.
      if (code) seen->push_back(code->get_code()[1].byte_index);
    }
    flush_thread_messages();
  };
  // Each thread fills its own vector, and both are read after the joins, so no lock is needed.
  std::vector<uint32_t> seen1, seen2;
  std::thread one(work, 11, &seen1), two(work, 22, &seen2);
  one.join();
  two.join();
  // Comparing with exactly 50 values also catches failed statements, since those append nothing.
  EXPECT_EQ(seen1, std::vector<uint32_t>(50, 11));
  EXPECT_EQ(seen2, std::vector<uint32_t>(50, 22));
  // A count of 1 shows that no call, on either thread, has left a reference to the context behind.
  EXPECT_EQ(program_.context.use_count(), 1);
}

}  // namespace
}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
