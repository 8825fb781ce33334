// Assembly text and listing columns of the opcodes.
#include <gtest/gtest.h>

#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/opcode_text.h"
#include "linker/opcodes/pic_opcodes.h"
#include "linker/model/register_file.h"

#include <sstream>

namespace tarvix {
namespace linker {
namespace {

// Adds nothing to LinkTest; it only gives these tests their own suite name.
class OpcodeTextTest : public LinkTest {};

TEST_F(OpcodeTextTest, RegisterOperandsDestinationAndAccessFlag) {
  Reset(kPic16);
  // Offset 1 turns into +D'1' and destination 1 into F; PIC16 lines carry no access flag.
  ADDWF add14(kPos, AddVar("x", 0x20)->id, 1, 1);
  EXPECT_EQ(Text(add14), "\tADDWF x+D'1', F\n");
  // The class is RLCF, but the text uses the PIC16 mnemonic RLF.
  RLCF rlf(kPos, AddVar("y", 0x21)->id, 0, 0);
  EXPECT_EQ(Text(rlf), "\tRLF y, W\n");
  Reset(kPic18);
  // Address 0x160 + 1 lies in bank 1, so the flag 1 is written. The RLCF below, at 0x21, shows
  // that the flag is left out altogether instead of being written as 0.
  ADDWF add18(kPos, AddVar("x", 0x160)->id, 1, 1);
  EXPECT_EQ(Text(add18), "\tADDWF x+D'1', F, 1\n");
  RLCF rlcf(kPos, AddVar("y", 0x21)->id, 0, 0);
  EXPECT_EQ(Text(rlcf), "\tRLCF y, W\n");
  MOVWF negative(kPos, AddVar("z", 0x30)->id, -1);
  EXPECT_EQ(Text(negative), "\tMOVWF z-D'1'\n");
}

TEST_F(OpcodeTextTest, BitOperands) {
  Reset(kPic16);
  BSF status_z(kPos, kStatusId, 0, 2);
  EXPECT_EQ(Text(status_z), "\tBSF STATUS,Z\n");
  BSF rp0(kPos, kStatusId, 0, 5);
  EXPECT_EQ(Text(rp0), "\tBSF STATUS,RP0\n");
  // The bit passed is 0, yet 3 is expected: it comes from the bit variable itself, 0x123 & 7 = 3.
  BCF bit_var(kPos, AddBitVar("flag", 0x123)->id, 0, 0);
  EXPECT_EQ(Text(bit_var), "\tBCF flag,3\n");
  Reset(kPic18);
  // Bit 5 is RP0 on PIC16 but has no name in the PIC18 row, so the number is written.
  BSF bit5(kPos, kStatusId, 0, 5);
  EXPECT_EQ(Text(bit5), "\tBSF STATUS,5\n");
}

TEST_F(OpcodeTextTest, NotSupportedLines) {
  Reset(kPic16);
  // The message follows the mnemonic without a leading tab or a space between them.
  CPFSEQ cpfseq(kPos, 0u, AddVar("x", 0x20)->id, 0);
  EXPECT_EQ(Text(cpfseq), "CPFSEQ***Instruction not supported on target!\n");
  TBLRDxp table_read(kPos);
  EXPECT_EQ(Text(table_read), "***Instruction not supported on target!\n");
  // The expected mnemonic is RSET, which differs from the class name; this line pins that
  // spelling.
  RESET reset(kPos);
  EXPECT_EQ(Text(reset), "RSET***Instruction not supported on target!\n");
  Reset(kPic18Ext);
  ADDWF add(kPos, 1u, 0, 0);
  EXPECT_EQ(Text(add), "\n");
  NOP nop(kPos);
  EXPECT_EQ(Text(nop), "\n");
}

TEST_F(OpcodeTextTest, BranchTargetsAndLiterals) {
  Reset(kPic18);
  LABEL l1(kPos, std::string("L1"));
  BC to_name(kPos, std::string("L1"));
  EXPECT_EQ(Text(to_name), "\tBC\tL1\n");
  // No label name is given with this id, so the label number set next decides the text.
  BC to_number(kPos, 0xF0000300u);
  to_number.set_label_number(7);
  EXPECT_EQ(Text(to_number), "\tBC\tlabel7\n");
  // The address form writes +D'0' even for a zero offset, unlike an ordinary register operand.
  MOVLW low(kPos, AddVar("buf", 0x40)->id, 0, U8Operand(0), 0);
  EXPECT_EQ(Text(low), "\tMOVLW LOW(buf+D'0')\n");
  MOVLW plain(kPos, 0x1F5);
  EXPECT_EQ(Text(plain), "\tMOVLW 0xF5\n");
  // Literal 32 picks the first heap symbol and kind + 1 picks HIGH.
  MOVLW heap(kPos, 32, kLiteralLinkTime + 1);
  EXPECT_EQ(Text(heap), "\tMOVLW HIGH(__HEAPSTART)\n");
  RETURN fast(kPos, 1);
  EXPECT_EQ(Text(fast), "\tRETURN 1\n");
  CALL_ADDR call(kPos, 0x1234u, 1);
  EXPECT_EQ(Text(call), "\tCALL 0x00001234, 1\n");
}

TEST_F(OpcodeTextTest, BankSelectionLines) {
  Reset(kPic16);
  BANK bank(kPos, 2);
  // Mask 3 lets both bank bits be written: bank 2 is binary 10, so RP0 is cleared and RP1 set. The
  // second BANK has no mask set and writes nothing.
  bank.mask = 3;
  EXPECT_EQ(Text(bank), "\tBCF STATUS, RP0\n\tBSF STATUS, RP1\n");
  BANK none(kPos, 2);
  EXPECT_EQ(Text(none), "");
  Reset(kPic18);
  BANK movlb(kPos, 5);
  movlb.SetBankChange(0, -1);
  EXPECT_EQ(Text(movlb), "\tMOVLB 0x05\n");
}

TEST_F(OpcodeTextTest, MarkersWriteTheirCommentsOnlyWhenAsked) {
  Reset(kPic18);
  CObjFunction* main_function = AddFunction("main", 0x10000040);
  FUNCTION_BEGIN begin(kPos, main_function);
  EXPECT_EQ(Text(begin, false, true), "main\n; { main ; function begin\n");
  EXPECT_EQ(Text(begin, false, false), "");
  OPTIMISE_OFF off(kPos);
  EXPECT_EQ(Text(off, false, true), "");
  // This marker follows the verbose setting, not the last argument: it is silent above with true
  // and written below with false.
  Settings().verbose = true;
  EXPECT_EQ(Text(off, false, false), " ; OPTIMISE_OFF\n");
  OPCODE_MSG message(kPos, "; INSTR_MEM_TO_W");
  EXPECT_EQ(Text(message, true, false), "; INSTR_MEM_TO_W\n");
  SCOPE_END scope_end(kPos);
  EXPECT_EQ(Text(scope_end, true, true), "");
}

TEST_F(OpcodeTextTest, ListingColumns) {
  Reset(kPic18);
  LABEL target(kPos, U32Operand(0xF0000400u), 1);
  target.Place(0x20468);
  GOTO jump(kPos, 0xF0000400u, 0);
  jump.Place(0x100);
  std::ostringstream out;
  jump.WriteListingPrefix(out);
  const uint8_t* code = jump.GetCode();
  char expected[64];
  // The expected text is built from the opcode's own bytes, so this checks the columns and the
  // byte order, not the GOTO encoding.
  snprintf(expected, sizeof expected, "0100  %02X%02X%02X%02X  ", code[1], code[0], code[3], code[2]);
  EXPECT_EQ(out.str(), expected);

  Reset(kPic16);
  DIRECTIVE_DW word(kPos, 0x3FFF);
  word.Place(0x10);
  std::ostringstream out14;
  word.WriteListingPrefix(out14);
  EXPECT_EQ(out14.str(), "0010  3FFF  ");
  // Without a Place call the address column is missing; the 0102 expected below is the code word.
  DIRECTIVE_DW unplaced(kPos, 0x0102);
  std::ostringstream none;
  unplaced.WriteListingPrefix(none);
  EXPECT_EQ(none.str(), "0102  ");
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
