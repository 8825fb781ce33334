// The PIC18 inline assembler through its entry: the records of every
// mnemonic and operand form, labels and branches, directives, messages, the
// syntax check and the constant look-up of template instances.
#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <cctype>
#include <string>
#include <thread>
#include <vector>

#include "asm_common/asm_skipper.h"
#include "asm_common/asm_test_support.h"
#include "asm_pic18/asm_pic18_grammars.h"
#include "asm_pic18/assemble_text.h"
#include "asm_pic18/assembly_statement_parser.h"
#include "ir/label.h"
#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {
namespace {

using asm_testing::AsmProgram;
using asm_testing::Messages;
using asm_testing::TextStart;

// ok tells whether an operand came back, not whether the statement was free of errors: an unknown
// name is reported in messages while ok stays true.
struct Assembled {
  bool ok = false;
  InstrList all;      // with the markers
  InstrList records;  // between the markers
  std::string messages;
};

// A record's fields in the order the tests name them.
struct Fields {
  uint32_t code;
  int kind;
  int64_t value;
  // Offset of a register operand, so 2 for _total+2. For lfsr it is the FSR number instead, and
  // for call the fast flag.
  uint32_t byte_index;
  // Bit number for bcf and its kin, offset for lfsr, and 1 when call or goto gets an address and
  // not a function or label.
  uint32_t extra;
};

std::string Show(const SInstr& r) {
  return std::to_string(r.code) + " kind " + std::to_string(r.kind) + " value " +
         std::to_string(int32_t(r.operand)) + " index " + std::to_string(r.byte_index) +
         " extra " + std::to_string(r.extra);
}

class AssembleTextTest : public ::testing::Test {
 protected:
  // Calls within one test share program_, so a label or list string made by one call is there for
  // the next. The line number ends up in the records and messages.
  Assembled Assemble(const std::string& text, uint32_t line = 1) {
    Assembled result;
    result.messages = Messages([&] {
      my_position_iterator first = TextStart(text, line);
      auto code = AssembleText(program_.context, first, end_of(first, text.data() + text.size()),
                               program_.function);
      // A refused text leaves ok false and both lists empty, but its messages are still captured.
      if (!code) return;
      result.ok = true;
      result.all = code->get_code();
    });
    // Strips the first and last record, the two markers. The size check keeps begin() + 1 and
    // end() - 1 from crossing on a list of none or one; with exactly two, records comes out empty.
    if (result.all.size() >= 2)
      result.records.assign(result.all.begin() + 1, result.all.end() - 1);
    return result;
  }

  // One statement through a grammar of the test's own: its records and the
  // text it leaves.
  InstrList ParseOne(const std::string& text, bool syntax_only, std::string* rest) {
    SInstr record;
    InstrList output;
    // The grammar writes to record and output through references, so both are declared ahead of it
    // and outlive it.
    grammar_asm grammar(program_.context, record, output, syntax_only);
    asm_skipper skipper;
    my_position_iterator first = TextStart(text);
    const my_position_iterator last = end_of(first, text.data() + text.size());
    // With dont_postskip the iterator stays where the grammar stopped, so the text handed back in
    // rest still has the blanks or line end that a final skip would have eaten.
    bool ok = qi::phrase_parse(first, last, grammar(boost::phoenix::val(asm_scope(program_.function))),
                               skipper, qi::skip_flag::dont_postskip);
    *rest = ok ? std::string(first.position, last.position) : "<fail>";
    return output;
  }

  // Demands an empty message list as well, so it suits only statements whose names all resolve.
  void ExpectOne(const std::string& text, const Fields& want) {
    Assembled result = Assemble(text);
    // A failed ASSERT leaves this helper only; a caller looping over a table goes on with its next
    // case.
    ASSERT_TRUE(result.ok) << text << "\n" << result.messages;
    ASSERT_EQ(result.records.size(), 1u) << text;
    const SInstr& r = result.records[0];
    EXPECT_EQ(r.code, want.code) << text << ": " << Show(r);
    EXPECT_EQ(r.kind, want.kind) << text << ": " << Show(r);
    // Both sides are cut to 32 bits, so the signedness of the stored operand does not affect the
    // comparison.
    EXPECT_EQ(int32_t(r.operand), int32_t(want.value)) << text << ": " << Show(r);
    EXPECT_EQ(r.byte_index, want.byte_index) << text << ": " << Show(r);
    EXPECT_EQ(r.extra, want.extra) << text << ": " << Show(r);
    EXPECT_EQ(result.messages, "") << text;
  }

  // Googletest builds a new fixture object for each test, so labels, variables and strings never
  // carry over from one test to another.
  AsmProgram program_;
};

TEST_F(AssembleTextTest, AStatementComesBetweenTheTwoOptimisationMarkers) {
  Assembled result = Assemble("movlw 5", 7);
  ASSERT_TRUE(result.ok) << result.messages;
  ASSERT_EQ(result.all.size(), 3u);
  const uint32_t file = program_.global->find_file_id("t.c");
  // Rules out zero first, so that the file_id checks below cannot pass merely because no file was
  // registered.
  EXPECT_NE(file, 0u);
  // Both markers have code 284 and differ in the operand alone: 0 before the statement, -1 after
  // it. The record between them is movlw with the number 5, hence kind 1.
  const struct {
    uint32_t code;
    int kind;
    int32_t value;
  } want[] = {{284, 0, 0}, {64, 1, 5}, {284, 0, -1}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(result.all[i].code, want[i].code) << i;
    EXPECT_EQ(result.all[i].kind, want[i].kind) << i;
    EXPECT_EQ(int32_t(result.all[i].operand), want[i].value) << i;
    EXPECT_EQ(result.all[i].file_id, file) << i;
    EXPECT_EQ(result.all[i].line, 7) << i;
  }
  // The entry holds on to nothing of the call.
  EXPECT_EQ(program_.context.use_count(), 1);
  // Comments, line ends and markers may follow the statement.
  for (const char* text : {"movlw 5 ; load W", "movlw 5 // load W", "movlw 5\n", "movlw 5\r\n  # 3\n",
                           "movlw 5\n; note\n"}) {
    EXPECT_TRUE(Assemble(text).ok) << text;
  }
}

TEST_F(AssembleTextTest, WhatIsNoStatementFailsOnceAtTheTextsStart) {
  // Nothing after a statement is dropped silently; a number where a file
  // register is named is read as far as bc f and then refused.
  for (const char* text : {"movx 5", "", "; only a comment", "movlw 5 junk", "nop 5", "bcf 0x80, 3",
                           "goto loop+2", "movlw _buffer*2", "tblrd* +", "movlw 1/0", "return",
                           "rcall init, 1", "loop: nop"}) {
    Assembled result = Assemble(text, 3);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_EQ(result.messages, "t.c(3):  error: failed to parse built-in assembly\n") << text;
  }
}

TEST_F(AssembleTextTest, EveryMnemonicInEveryLetterCase) {
  struct Group {
    const asm_mnemonic_table_rows* rows;
    const char* operands;  // after the word
    // Set for the tables whose rows hold two codes. The operands in the group select row.first; a
    // second statement, built in the loop, selects row.second.
    bool pair;
  };
  const Group groups[] = {
      {&kPic18MovffMnemonic, " _a, _b", false},  {&kPic18TableMnemonics, "", false},
      {&kPic18RegisterDestMnemonics, " _a, 0", true}, {&kPic18RegisterMnemonics, " _a", false},
      {&kPic18LiteralMnemonics, " 5", false},    {&kPic18BitMnemonics, " _flags, 3", false},
      {&kPic18InherentMnemonics, "", false},     {&kPic18CallMnemonics, " 0x200", false},
      {&kPic18BranchMnemonics, " 0x40", true},
  };
  // Gives three spellings of a word: movwf, MOVWF and mOvWf, the last taking its odd positions
  // from the upper-case one. Signs such as the * in tblrd* stay as they are.
  auto spellings = [](const std::string& word) {
    std::string upper = word, mixed = word;
    for (size_t i = 0; i < word.size(); ++i) {
      // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
      upper[i] = char(std::toupper(static_cast<unsigned char>(word[i])));
      if (i % 2) mixed[i] = upper[i];
    }
    return std::vector<std::string>{word, upper, mixed};
  };
  // Counts through the whole test, so each spelling branches to a name not used before (fresh0,
  // fresh1 and so on). A name used twice would be known the second time and give row.first.
  int label = 0;
  for (const Group& group : groups) {
    for (const asm_mnemonic_row& row : *group.rows) {
      for (const std::string& word : spellings(row.word)) {
        Assembled result = Assemble(word + group.operands);
        ASSERT_TRUE(result.ok) << word << "\n" << result.messages;
        ASSERT_EQ(result.records.size(), 1u) << word;
        // The expected code comes from the same table the grammar is built from, so this checks
        // that each row is reachable and wired to the right grammar. The code numbers themselves
        // are pinned by the literal values in the other tests.
        EXPECT_EQ(result.records[0].code, row.first) << word;
        if (!group.pair) continue;
        // The second code: the result to the register, or a new label.
        std::string second = group.rows == &kPic18BranchMnemonics
                                 ? word + " fresh" + std::to_string(label++)
                                 : word + " _a, 1";
        result = Assemble(second);
        ASSERT_TRUE(result.ok) << second << "\n" << result.messages;
        EXPECT_EQ(result.records[0].code, row.second) << second;
      }
    }
  }
}

TEST_F(AssembleTextTest, MnemonicsMatchAsPrefixesLongestFirst) {
  // Longer words have to be tried first. If bn were tried ahead of bnov, "bnov 4" would match bn
  // and leave "ov 4" as the operand. No blank is needed after a mnemonic, so "bcfflags, 3" reads
  // as bcf on flags.
  const struct {
    const char* text;
    uint32_t code;
    const char* rest;
  } cases[] = {
      {"addwfc _a, 0", 97, ""}, {"addwfc _a, 1", 98, ""}, {"tblrd*+", 225, ""},
      {"tblrd* +", 224, "+"},   {"decfsz _a, 0", 172, ""}, {"rlf _a, 0", 169, ""},
      {"rlcf _a, 1", 112, ""},  {"bnov 4", 209, ""},       {"bn 4", 206, ""},
      {"bnz 4", 210, ""},       {"movff _a, _b", 142, ""}, {"nopx", 197, "x"},
      {"JUMP_END", 9, ""},      {"bcfflags, 3", 115, ""},  {"mullw 3", 176, ""},
  };
  for (const auto& c : cases) {
    std::string rest;
    // Goes through ParseOne because the full entry refuses leftovers: "nopx" yields a nop record
    // here with "x" left over, and "tblrd* +" is tblrd* with "+" left, as the blank splits the
    // word.
    InstrList records = ParseOne(c.text, false, &rest);
    ASSERT_EQ(records.size(), 1u) << c.text;
    EXPECT_EQ(records[0].code, c.code) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST_F(AssembleTextTest, OperandFormsFillTheirFields) {
  // The program assigns the ids at run time, so the expected operands are looked up and not
  // written as numbers.
  const uint32_t total = program_.VarId("total");
  const uint32_t buffer = program_.VarId("buffer");
  const uint32_t flags = program_.VarId("flags");
  const uint32_t init = program_.init->get_id();
  // Widths show at the edges. An offset in byte_index keeps 16 bits, so _total-1 gives 65535, and
  // FSR number 65537 becomes 1. The lfsr offset in extra keeps 32 bits, so -1 gives 0xFFFFFFFF. A
  // destination of 1<<32 still selects the register form, code 99, although its low 32 bits are
  // zero. The access operand leaves no trace in these fields.
  const struct {
    const char* text;
    Fields want;
  } cases[] = {
      {"addwf _total, 0", {160, 2, total, 0, 0}},
      {"addwf _total, 1", {99, 2, total, 0, 0}},
      {"addwf _total, 1<<32", {99, 2, total, 0, 0}},
      {"addwf _total+2, 1, 0", {99, 2, total, 2, 0}},
      {"clrf _total-1", {104, 2, total, 65535, 0}},
      {"clrf _total + 1, 1", {104, 2, total, 1, 0}},
      {"clrf LIMIT", {104, 1, 64, 0, 0}},
      {"movlw HIGH(_buffer)", {182, 2, buffer, 0, 0}},
      {"movlw high ( _buffer )", {182, 2, buffer, 0, 0}},
      {"movlw LOW(_buffer)", {174, 2, buffer, 0, 0}},
      {"movlw _buffer", {174, 2, buffer, 0, 0}},
      {"movlw _buffer+1", {174, 2, buffer, 1, 0}},
      {"movlw LIMIT", {64, 1, 64, 0, 0}},
      {"movlw 0x12", {64, 1, 18, 0, 0}},
      {"movlw FPTR(3)", {64, 4, 3, 0, 0}},
      {"return 1", {200, 1, 1, 0, 0}},
      {"retfie 0", {201, 1, 0, 0, 0}},
      {"bcf _flags, 3", {115, 2, flags, 0, 3}},
      {"bsf _flags+1, 7", {114, 2, flags, 1, 7}},
      {"bcf _flags, 2+3", {115, 2, flags, 0, 5}},
      {"btfsc _flags, 2, 1", {120, 2, flags, 0, 2}},
      {"lfsr FSR0, 0x100", {219, 1, 256, 0, 0}},
      {"LFSR fsr0, 256", {219, 1, 256, 0, 0}},
      {"lfsr 2, _buffer", {219, 2, buffer, 2, 0}},
      {"lfsr 2, _buffer+4-1", {219, 2, buffer, 2, 3}},
      {"lfsr 2, _buffer-1", {219, 2, buffer, 2, 0xFFFFFFFF}},
      {"lfsr 1, LIMIT", {219, 1, 64, 1, 0}},
      {"lfsr 65537, 0", {219, 1, 0, 1, 0}},
      {"call 0x200", {198, 0, 512, 0, 1}},
      {"call init", {198, 0, init, 0, 0}},
      {"call init, 1", {198, 0, init, 1, 0}},
      {"call LIMIT", {198, 0, 64, 0, 1}},
      {"rcall init", {214, 0, init, 0, 0}},
      {"goto 0x100", {199, 0, 256, 0, 1}},
      {"goto LIMIT", {199, 0, 64, 0, 1}},
      {"nop", {197, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) ExpectOne(c.text, c.want);
  // movff is checked apart from the table because it fills operand2 and byte_index2 as well, which
  // Fields has no room for.
  Assembled movff = Assemble("movff _a+1, _b+2");
  ASSERT_EQ(movff.records.size(), 1u);
  EXPECT_EQ(movff.records[0].operand, program_.VarId("a"));
  EXPECT_EQ(movff.records[0].byte_index, 1);
  EXPECT_EQ(movff.records[0].operand2, program_.VarId("b"));
  EXPECT_EQ(movff.records[0].byte_index2, 2);
  EXPECT_EQ(movff.records[0].kind, 2);
}

TEST_F(AssembleTextTest, AddressFormsBelongToMovlwOnly) {
  for (const char* text : {"addlw HIGH(_buffer)", "andlw LOW(_buffer)", "addlw _buffer",
                           "retlw _total", "movlb _total"}) {
    Assembled result = Assemble(text);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_EQ(result.messages, "t.c(1):  error: failed to parse built-in assembly\n") << text;
  }
  // A named constant is still a valid literal: LIMIT is replaced by 64. Code 160 is also what
  // addwf with destination 0 gives, so kind 1 against kind 2 is what tells the two apart.
  ExpectOne("addlw LIMIT", {160, 1, 64, 0, 0});
}

TEST_F(AssembleTextTest, BranchesNameLabelsBeforeAndAfterTheirDefinition) {
  // The name is met here for the first time, so bz takes its new-label code, 47, and the label
  // exists from now on, though undefined.
  Assembled forward = Assemble("bz done", 1);
  ASSERT_EQ(forward.records.size(), 1u);
  EXPECT_EQ(forward.records[0].code, 47u);
  EXPECT_EQ(forward.records[0].extra, 0u);
  const uint32_t id = forward.records[0].operand;
  Assembled later = Assemble("bnz done", 2);
  // done is known by now, even without a definition, so bnz takes the code it also has for an
  // address, 210, and refers to the same label id.
  EXPECT_EQ(later.records[0].code, 210u);
  EXPECT_EQ(later.records[0].operand, id);
  Assembled definition = Assemble("done:", 3);
  ASSERT_EQ(definition.records.size(), 1u);
  EXPECT_EQ(definition.records[0].code, 272u);
  EXPECT_EQ(definition.records[0].operand, id);
  EXPECT_EQ(definition.records[0].line, 3);
  auto label = program_.function->find_label("done", false, 0);
  ASSERT_TRUE(label);
  // The two branches count as uses and the definition does not. The reference line stays that of
  // the first branch, 1, and is not moved to 2 by the second.
  EXPECT_EQ(label->GetUseCount(), 2);
  EXPECT_EQ(label->GetReferenceLine(), 1);

  // A duplicate definition is an error of meaning and not of syntax: it is reported, with the
  // place of the first definition, but the statement still parses and returns an operand.
  Assembled again = Assemble("done :", 9);
  EXPECT_TRUE(again.ok);
  EXPECT_EQ(again.messages, "t.c(9):  error: duplicate label 'done', already defined on t.c:3\n");
  // The record stays as it was before the label statement: cleared.
  EXPECT_EQ(again.records[0].code, 0u);

  // A label statement even when the name is a mnemonic.
  Assembled nop_label = Assemble("nop:", 4);
  EXPECT_EQ(nop_label.records[0].code, 272u);
  // A branch target is looked up as a label, so a name that is also a mnemonic works there too.
  Assembled back = Assemble("bra nop", 5);
  EXPECT_EQ(back.records[0].code, 212u);
}

TEST_F(AssembleTextTest, NamesAreResolvedOrReported) {
  // Lets "clrf tmp" resolve without an underscore: a bare name finds a variable stored with a
  // leading $. The ordinary variable count is not found that way and earns the hint about '_'.
  program_.Var("$tmp", program_.global->find_type("char", false));
  const struct {
    const char* text;
    const char* messages;
  } cases[] = {
      {"clrf count",
       "t.c(1):  error: unknown assembly identifier 'count' (did you forget to put '_' in front "
       "of variable name)\n"},
      {"clrf nothing", "t.c(1):  error: unknown assembly identifier 'nothing'\n"},
      {"clrf tmp", ""},
      {"clrf HALF",
       "t.c(1):  error: integer constant expected\n"
       "t.c(1):  error: unknown assembly identifier 'HALF'\n"},
      {"call nosuch", "t.c(1):  error: unknown function 'nosuch'\n"},
      {"call twice",
       "t.c(1):  error: assembly calls to overloaded functions are not supported (function "
       "'twice')\n"},
      {"movff _a, LIMIT", "t.c(1):  error: unknown assembly identifier 'LIMIT'\n"},
      {"addwf _a, W", "t.c(1):  error: unexpected identifier 'W'\n"},
      {"clrf _a, ACCESS", "t.c(1):  error: unexpected identifier 'ACCESS'\n"},
  };
  for (const auto& c : cases) {
    Assembled result = Assemble(c.text);
    // Each of these texts is well formed, so ok holds even where a name cannot be resolved. Only
    // the messages show the error, and the generic parse failure is not added to them.
    EXPECT_TRUE(result.ok) << c.text;
    EXPECT_EQ(result.messages, c.messages) << c.text;
  }
  // An unknown operand leaves the cleared record's operand alone.
  Assembled unknown = Assemble("clrf nothing");
  EXPECT_EQ(unknown.records[0].kind, 0);
  EXPECT_EQ(unknown.records[0].operand, 0u);
  // After an underscore the rest of the name is taken as written, so _$ret finds $ret.
  ExpectOne("clrf _$ret", {104, 2, program_.VarId("$ret"), 0, 0});
}

TEST_F(AssembleTextTest, DirectivesAppendTheirOwnRecords) {
  // Once C++ has read the literal, the assembler sees "a\tb" and "\\" with the escapes intact, and
  // has to decode them itself.
  Assembled data = Assemble("data \"a\\tb\", 1, 0xFFFFFFFF + 2, -1, \"\\\\\"");
  ASSERT_TRUE(data.ok) << data.messages;
  std::vector<int32_t> values;
  for (const SInstr& r : data.records) {
    EXPECT_EQ(r.code, 66u);
    EXPECT_EQ(r.kind, 1);
    values.push_back(int32_t(r.operand));
  }
  // A string gives one record per character and a closing 0: 97, 9, 98, 0 for the first, 92, 0 for
  // the last. 0xFFFFFFFF + 2 is 0x100000001, whose low 32 bits are 1.
  EXPECT_EQ(values, (std::vector<int32_t>{97, 9, 98, 0, 1, 1, -1, 92, 0}));
  // The byte 0xC3 lies outside ASCII, and the whole directive is refused because of it.
  Assembled high = Assemble("DATA \"\xC3\"");
  EXPECT_FALSE(high.ok);

  Assembled first = Assemble("list \"x\"");
  Assembled second = Assemble("LIST\"x\"");
  ASSERT_EQ(first.records.size(), 1u);
  EXPECT_EQ(first.records[0].code, 274u);
  EXPECT_EQ(first.records[0].kind, 0);
  // The operand is the id of the stored string. Equal text gets an equal id, and the missing blank
  // after LIST makes no difference.
  EXPECT_EQ(first.records[0].operand, second.records[0].operand);
  EXPECT_EQ(program_.global->get_list_string(first.records[0].operand), "x");
  EXPECT_FALSE(Assemble("listing \"x\"").ok);
  EXPECT_FALSE(Assemble("database 1").ok);
  // A label, not a directive.
  EXPECT_EQ(Assemble("data:").records[0].code, 272u);
}

TEST_F(AssembleTextTest, TheSyntaxCheckLooksNothingUp) {
  const struct {
    const char* text;
    bool ok;
    const char* rest;
  } cases[] = {
      {"movlw nosuch", true, ""}, {"call nosuch", true, ""},      {"clrf count, W", true, ""},
      {"bz nowhere", true, ""},   {"nowhere:", true, ""},          {"list \"y\"", true, ""},
      {"movlw 5\n", true, "\n"},  {"movlw 5 ; note\nnop", true, "\nnop"},
      {"movx 5", false, ""},      {"return", false, ""},
  };
  std::string printed = Messages([&] {
    for (const auto& c : cases) {
      // The iterators point into this string, so it has to stay alive until the rest has been
      // compared.
      const std::string text = c.text;
      my_position_iterator first = TextStart(text);
      const my_position_iterator last = end_of(first, text.data() + text.size());
      // The check gets neither context nor scope, so names that assembling would report, such as
      // nosuch or W, pass here. On success it moves first to the end of the statement and its
      // comment, short of the line end.
      EXPECT_EQ(RecogniseAssemblyStatement(first, last), c.ok) << c.text;
      if (c.ok) {
        EXPECT_EQ(std::string(first.position, last.position), c.rest) << c.text;
      }
    }
  });
  // Holds for the refused texts too: "movx 5" gives false without a message, which leaves the
  // reporting to the caller.
  EXPECT_EQ(printed, "");
  // Neither the branch to nowhere nor its definition may leave a label in the function.
  EXPECT_FALSE(program_.function->find_label("nowhere", true, 0));
  // With the flag set the plain stores still run and a record is appended.
  std::string rest;
  InstrList records = ParseOne("lfsr 2, _buffer", true, &rest);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].code, 219u);
  // Assembling the same text gives kind 2 and the id of buffer. Here the name is not looked up and
  // kind stays 1, while the FSR number 2 is stored all the same.
  EXPECT_EQ(records[0].kind, 1);
  EXPECT_EQ(records[0].byte_index, 2);
  // Unlike lfsr, data adds its records itself, and in a syntax check it adds none.
  EXPECT_TRUE(ParseOne("data 1, 2", true, &rest).empty());
}

TEST_F(AssembleTextTest, TheCheckServesAGrammarWithAnotherSkipper) {
  // A C grammar skips line ends; the statement stops before its own.
  qi::rule<asm_iterator, void(asm_scope), qi::standard::space_type> line = assembly_statement();
  const std::string text = "  bsf _x, 1 ; set\n}";
  my_position_iterator first = TextStart(text);
  const my_position_iterator last = end_of(first, text.data() + text.size());
  // An empty scope is enough, since the check resolves no names. dont_postskip matters here: the
  // outer skipper counts a line end as a blank and would eat it before the comparison below.
  EXPECT_TRUE(qi::phrase_parse(first, last, line(boost::phoenix::val(asm_scope())),
                               qi::standard::space, qi::skip_flag::dont_postskip));
  EXPECT_EQ(std::string(first.position, last.position), "\n}");
}

TEST_F(AssembleTextTest, ConstantsOfATemplateInstanceComeFromItsArguments) {
  // template <int N> inline void put() { asm("movlw N & 0xFF"); } used as
  // put<0x1234>(): the body is assembled in the template's scope while the
  // instance's arguments are bound in the context.
  auto integer = program_.global->find_type("int", false);
  // N is declared as a parameter standing for itself; the value comes from the arguments below,
  // which begin_call pairs with these parameters.
  const TemplateParams params{std::make_shared<template_val_param>(
      SourceRange(), "N", std::make_shared<CConstant>(SourceRange(), "N", integer))};
  auto templ = program_.global->add_template(
      create_template_scope(SourceRange(), program_.global, "put", params));
  auto body = std::make_shared<CFunction>(SourceRange(), "put", templ, nullptr, true, false);
  templ->add_function(body);
  const TemplateArgs arguments{
      std::make_shared<CConstant>(SourceRange(), const_value(int64_t{0x1234}), integer)};
  ASSERT_TRUE(program_.context->begin_call(body, SourceRange(), arguments, params));
  const std::string text = "movlw N & 0xFF";
  my_position_iterator first = TextStart(text);
  std::shared_ptr<COperand> code;
  std::string printed = Messages([&] {
    code = AssembleText(program_.context, first, end_of(first, text.data() + text.size()), body);
  });
  // Comes ahead of the checks because a failed ASSERT leaves the test at once and would skip it.
  program_.context->end_call();
  ASSERT_TRUE(code) << printed;
  InstrList records = code->get_code();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].code, 64u);
  EXPECT_EQ(records[1].kind, 1);
  // 0x1234 & 0xFF is 0x34, so N was replaced by the bound argument before the expression was
  // evaluated.
  EXPECT_EQ(records[1].operand, 0x34u);
}

// Both threads use the same context and function, while the iterators and the vector of results
// belong to one thread each, so the vectors need no lock.
TEST_F(AssembleTextTest, ParsesOnSeveralThreadsKeepTheirRecordsApart) {
  auto work = [this](int value, std::vector<uint32_t>* seen) {
    const std::string text = "movlw " + std::to_string(value);
    for (int i = 0; i < 50; ++i) {
      my_position_iterator first = TextStart(text);
      auto code = AssembleText(program_.context, first, end_of(first, text.data() + text.size()),
                               program_.function);
      // Index 1 is the movlw record, between the two markers.
      if (code) seen->push_back(code->get_code()[1].operand);
    }
    flush_thread_messages();
  };
  std::vector<uint32_t> seen1, seen2;
  std::thread one(work, 11, &seen1), two(work, 22, &seen2);
  one.join();
  two.join();
  // A failed parse adds nothing to its vector, so it shows up here as a length below 50, and a
  // record mixed up between the threads as a foreign value. The vectors are read only after both
  // joins.
  EXPECT_EQ(seen1, std::vector<uint32_t>(50, 11));
  EXPECT_EQ(seen2, std::vector<uint32_t>(50, 22));
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
