/*
 * Compares listing lines with literal strings, so a change in spacing, digit count or wording
 * makes a case fail. The first test runs a table of records through InstrDescriptionLine, with one
 * variable and two functions set up in the fixture's global scope for the lookups. The second
 * fills the lists of a code operand and checks what PrintCode writes on standard output.
 */
#include "model/instr_description.h"

#include <cstdio>

#include "model/model_test_support.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {
namespace {

class InstrDescriptionTest : public ModelTest {
 protected:
  // Has no parameter for byte_index2; a case that needs it sets the field afterwards, as movff
  // does.
  static SInstr Record(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index,
                       uint32_t extra = 0) {
    SInstr record;
    record.code = code;
    record.kind = kind;
    record.operand = operand;
    record.byte_index = byte_index;
    record.extra = extra;
    return record;
  }
  // Uses the same %X form as the listing, for function ids that the test reads back from the scope
  // instead of fixing them.
  static std::string ToHex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
  }
};

TEST_F(InstrDescriptionTest, Lines) {
  CVar* var = global->AddVar("v", Type("unsigned int"), 0, nullptr, nullptr);
  var->id = 0x21;
  CDataType* box = Compound(kComplexClass, "class Box");
  CFunction* method = global->CreateFunction("get", Type("void"), 0, nullptr);
  // The owner makes the call print as Box::get, with the keyword of "class Box" removed; main has
  // no owner and prints its bare name.
  method->owner_class = box;
  CFunction* plain = global->CreateFunction("main", Type("void"), 0, nullptr);

  SInstr movff = Record(3, 0, 0, 1);
  movff.byte_index2 = 2;
  // Each row stands alone, so rows can be added in any place. Several codes appear more than once
  // to cover different kinds, operands or values of extra.
  const struct {
    SInstr record;
    std::string line;
  } kCases[] = {
      {Record(96, 5, 0x21, 1), "\tV(0x21)[1] -> W   (heap targeted instruction)\n"},
      {Record(214, 0, 0, 0), "\t*unknown instruction* (0xd6)\n"},
      {Record(199, 0, 0, uint16_t(-3)), "\tGOTO $ - 3\n"},
      {Record(199, 0, 0, 4), "\tGOTO $ + 4\n"},
      {Record(199, 0, 17, 0), "\tGOTO label 17\n"},
      {Record(199, 0, 0x1234, 0, 1), "\tGOTO 0x1234\n"},
      {Record(284, 0, 0, 0), ""},
      {Record(96, 2, 0xFF000002, 0), "\tINDF[0] -> W\n"},
      // STATUS is not one of 96's registers: the built-in variable instead.
      {Record(96, 2, 0xFF000001, 0), "\tV(0xFF000001)[0] -> W\n"},
      {Record(96, 2, 0x55, 2), "\tV(0x?\?)[2] -> W\n"},
      {Record(104, 2, 0xFF000013, 0), "\t0 -> PREINC0[0]\n"},
      {Record(102, 2, 0xFF000013, 1), "\tW -> PREINC[1]\n"},
      {Record(160, 1, 0x1F, 0), "\tN(0x1F)[0] + W -> W\n"},
      {Record(96, 1, 0x1F, 0), "\tV(0x?\?)[0] -> W\n"},  // 96 takes no numbers
      {Record(119, 2, 0xFF000001, 0, 2), "\tskip if STATUS[0].2) set\n"},
      {Record(107, 2, 0x21, 0, 9), "\tif NEG V(0x21)[0] goto label 9\n"},
      {movff, "\tV1[1] + V2[2] -> W\n"},
      {Record(64, 4, 0x12345, 0), "\tfptr(0x2345) -> W\n"},
      {Record(64, 1, 0xAB, 1), "\tN(0xAB)[1] -> W\n"},
      {Record(65, 1, 200, 0), "\tRETLW 200\n"},
      {Record(174, 1, 0x12, 0), "\tRom obj(0x0012) -> W\n"},
      {Record(174, 2, 0x21, 1, 3), "\t&V(0x21)[1][3] -> W\n"},
      {Record(175, 2, 0x21, 0), "\t&V(0x21).high -> FSR0H\n"},
      {Record(182, 1, 0x12, 0), "\tRom obj(high?](0x0012) -> W\n"},
      {Record(198, 0, method->id, 0), "\tCALL Box::get (" + ToHex(method->id) + ")\n"},
      {Record(198, 0, plain->id, 2), "\tCALL main (" + ToHex(plain->id) + "), 2\n"},
      {Record(198, 0, 0x999, 0), "\tCALL ???\n"},
      {Record(198, 4, 0x21, 0), "\tCALL (func pointer 0x21)\n"},
      {Record(198, 0, 0x400, 0, 1), "\tCALL 0x400\n"},
      {Record(200, 0, 0, 0), "\tRETURN\n"},
      {Record(201, 0, 12, 0), "\tRETFIE 12\n"},
      {Record(205, 0, 0, 0), "\t\n"},
      {Record(212, 0, 8, 0), "\tBRANCH to label 8\n"},
      {Record(219, 2, 0x21, 0), "\t&V(0x21) -> FSRH:FSRL\n"},
      {Record(272, 2, 7, 0), "\tlabel: 7\n"},
      {Record(280, 0, 0x1A, 0), "\tFunction start (0x1A)\n"},
      {Record(285, 0, 0x21, 0, 1), "\tSlave code start (0x21)\n"},
      {Record(285, 0, 0x21, 0, 0), "\tSlave code end (0x21)\n"},
      {Record(8320, 2, 0xFF000008, 3), "\tINDF1[3] -> W\n"},
      {Record(8321, 2, 0xFF000002, 0), "\tW -> INDF0[0]\n"},
      {Record(8320, 2, 0xFF000003, 0), "\tINDF?[0] -> W\n"},
      {Record(8448, 0, 0, 0), "\tBRANCH to W\n"},
  };
  // The message gives only the code; where a code has several rows, such as 96 or 198, the
  // compared strings show which one failed.
  for (const auto& c : kCases)
    EXPECT_EQ(InstrDescriptionLine(c.record), c.line) << "code " << c.record.code;
}

// Records of list 1 must appear in order, and code 284 must leave no trace, not even an empty
// line. The 204 put in list 2 would print CLRWDT, so its absence shows that PrintCode leaves that
// list out.
TEST_F(InstrDescriptionTest, PrintCodeWritesListOneOnStandardOutput) {
  std::unique_ptr<COperand> code(NewCodeOperand());
  code->GetCodeList(1)->push_back(Record(197, 0, 0, 0));
  code->GetCodeList(1)->push_back(Record(284, 0, 0, 0));
  code->GetCodeList(1)->push_back(Record(203, 0, 0, 0));
  code->GetCodeList(2)->push_back(Record(204, 0, 0, 0));
  // Capturing has to start before PrintCode runs; GetCapturedStdout ends it and returns the text.
  testing::internal::CaptureStdout();
  code->PrintCode();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\tNOP\n\tCLRW\n");
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
