// Opcode base, encodings, label users and markers.
#include <gtest/gtest.h>

#include "linker/model/label_registry.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"
#include "linker/model/register_file.h"
#include "linker/model/renumber_table.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {
namespace {

using Words16 = std::vector<uint16_t>;

class OpcodeTest : public LinkTest {};

TEST_F(OpcodeTest, PlaceAndSizesByFamily) {
  Reset(kPic18);
  OPTIMISE_OFF marker(kPos);
  EXPECT_EQ(marker.Place(0x40), 0x40u);
  EXPECT_TRUE(marker.placed());
  EXPECT_EQ(ADDWF(kPos, 1u, 0, 1).size(), 2);
  for (int family : {kPic16, kPic16Ext, kPic18Ext}) {
    Reset(family);
    EXPECT_EQ(ADDWF(kPos, 1u, 0, 1).size(), 1) << family;
  }
  Reset(kPic16);
  EXPECT_EQ(MOVFF(kPos, 1u, 0, 2u, 0).size(), 4);
  EXPECT_EQ(RCALL(kPos, 5).size(), 0);
  EXPECT_EQ(CALL(kPos, 5u, 0).size(), 1);
}

TEST_F(OpcodeTest, LinkTimeLiteralValues) {
  Reset(kPic18);
  Settings().link_time_values[33 - 32] = 0x1234;
  MOVLW high(kPos, 33, kLiteralLinkTime + 1);
  EXPECT_EQ(high.GetLiteralValue() & 0xFF, 0x12);
  MOVLW unknown(kPos, 46, kLiteralLinkTime + 1);
  EXPECT_EQ(unknown.GetLiteralValue(), 0);
}

TEST_F(OpcodeTest, MatchesBindsUnboundPatternOperandsUntilReset) {
  Reset(kPic18);
  CObjVar* v = AddVar("v", 0x30);
  CObjVar* w = AddVar("w", 0x31);
  U32Operand pattern_reg = U32Operand::Shared(0, false, true);
  ADDWF pattern(kPos, pattern_reg, 0, 1);
  ADDWF code(kPos, v->id, 0, 1);
  ADDWF other_code(kPos, w->id, 0, 1);
  EXPECT_TRUE(pattern.Matches(code));
  EXPECT_EQ(pattern.GetRegisterId(), v->id);
  EXPECT_FALSE(pattern.Matches(other_code));
  pattern.ResetBindings();
  EXPECT_TRUE(pattern.Matches(other_code));
  EXPECT_EQ(pattern.GetRegisterId(), w->id);
}

TEST_F(OpcodeTest, MatchesStopsAtTheFirstDifference) {
  Reset(kPic18);
  BCF pattern(kPos, 1u, I32Operand::Shared(0, false, true), I32Operand(2, true));
  BCF code(kPos, 1u, 4, 3);
  EXPECT_FALSE(pattern.Matches(code));
  EXPECT_TRUE(pattern.offset.IsBound());
  EXPECT_EQ(pattern.offset.Get(), 4);
}

TEST_F(OpcodeTest, FixedAddressRegistersMatchByAddress) {
  Reset(kPic18);
  CObjVar* a = AddVar("PORTA", 0xF80);
  CObjVar* b = AddVar("porta", 0xF80);
  a->fixed_address = b->fixed_address = 1;
  MOVWF first(kPos, a->id, 0), second(kPos, b->id, 0);
  EXPECT_TRUE(first.Matches(second));
  b->fixed_address = 0;
  MOVWF third(kPos, a->id, 0), fourth(kPos, b->id, 0);
  EXPECT_FALSE(third.Matches(fourth));
}

TEST_F(OpcodeTest, PairedKindCodes) {
  Reset(kPic18);
  RCALL rcall(kPos, 5);
  CALL call(kPos, 5u, 0);
  EXPECT_EQ(rcall.kind(), call.kind());
  EXPECT_TRUE(call.Matches(rcall));
  MOVIW_IDX load(kPos, 0, 1);
  MOVWI_IDX store(kPos, 0, 1);
  EXPECT_EQ(load.kind(), store.kind());
  Reset(kPic16Ext);
  MOVIW_IDX load2(kPos, 1, 5);
  MOVWI_IDX store2(kPos, 1, 5);
  EXPECT_EQ(Words(load2), Words16{0x3F45});
  EXPECT_EQ(Words(store2), Words16{0x3FC5});
}

TEST_F(OpcodeTest, CodePageOf) {
  Reset(kPic16);
  EXPECT_EQ(CodePageOf(0x1800), 3u);
  Reset(kPic18);
  EXPECT_EQ(CodePageOf(0x1800), 0u);
}

TEST_F(OpcodeTest, EncodingsOfTheWorkedValues) {
  Reset(kPic16);
  EXPECT_EQ(Words(*std::unique_ptr<COPCODE>(new ADDWF(kPos, AddVar("a", 0x1A5)->id, 0, 0))), Words16{0x0725});
  struct MovlbCase {
    int family;
    Words16 words;
  } movlb_cases[] = {{kPic16, {0x0000}}, {kPic16Ext, {0x002A}}, {kPic18, {0x012A}}};
  for (const MovlbCase& c : movlb_cases) {
    Reset(c.family);
    MOVLB movlb(kPos, 0x2A);
    EXPECT_EQ(Words(movlb), c.words) << c.family;
  }
  Reset(kPic18);
  LFSR lfsr(kPos, 2, 0x10, 0x1F0, 0);
  EXPECT_EQ(Words(lfsr), (Words16{0xEE22, 0xF000}));
  Reset(kPic16);
  CObjVar* r = AddVar("r1", 0x20);
  RLNCF rlncf14(kPos, r->id, 0, 1);
  EXPECT_EQ(rlncf14.size(), 1);
  EXPECT_EQ(Words(rlncf14), Words16{0x0000});
}

TEST_F(OpcodeTest, OperandsResolvedFromAddresses) {
  Reset(kPic18);
  CObjVar* var = AddVar("big", 0x1234);
  MOVLW high(kPos, var->id, 2, U8Operand(0), 1);
  high.ResolveOperands();
  EXPECT_EQ(high.literal.Get(), 0x12);
  MOVLW low(kPos, var->id, 2, U8Operand(1), 0);
  low.ResolveOperands();
  EXPECT_EQ(low.literal.Get(), 0x37);
  CObjVar* flag = AddBitVar("flag", 0x20 * 8 + 7);
  XORLW mask(kPos, 0, 0, flag->id);
  mask.ResolveOperands();
  EXPECT_EQ(mask.literal.Get(), 0x80);
  XORLW byte_mask(kPos, 0x11, 0, var->id);
  byte_mask.ResolveOperands();
  EXPECT_EQ(byte_mask.literal.Get(), 0x11);
  CObjVar* bit5 = AddBitVar("bit5", 0x21 * 8 + 5);
  BSF bsf(kPos, bit5->id, 0, 1);
  EXPECT_EQ(Words(bsf), Words16{0x8A21});
}

TEST_F(OpcodeTest, CpfseqOnTheFourteenBitCoresSaysSoAndWritesNothing) {
  Reset(kPic16);
  CPFSEQ cpfseq(kPos, 0u, AddVar("c", 0x20)->id, 0);
  testing::internal::CaptureStderr();
  Words16 words = Words(cpfseq);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "CPFSEQ***Instruction not supported on target!");
  EXPECT_EQ(words, Words16{0x0000});
  EXPECT_EQ(cpfseq.size(), 1);
}

TEST_F(OpcodeTest, BranchesAndCalls) {
  Reset(kPic18);
  LABEL target(kPos, U32Operand(0xF0000100u), 1);
  target.Place(0x1100);
  BRA far_bra(kPos, 0xF0000100u);
  far_bra.Place(0x100);
  EXPECT_EQ(Words(far_bra), Words16{0xD000 | (((0x1100 - 0x100 - 2) >> 1) & 0x7FF)});
  LABEL at1234(kPos, U32Operand(0xF0000101u), 1);
  at1234.Place(0x1234);
  MOV_LBL_ADDR_W high(kPos, 0xF0000101u, 1);
  EXPECT_EQ(Words(high), Words16{0x0E12});
  Reset(kPic16);
  LABEL at1234b(kPos, U32Operand(0xF0000101u), 1);
  at1234b.Place(0x1234);
  MOV_LBL_ADDR_W high14(kPos, 0xF0000101u, 1);
  EXPECT_EQ(Words(high14), Words16{0x3012});
  RCALL rcall(kPos, 0xF0000101u);
  EXPECT_EQ(rcall.size(), 0);
}

TEST_F(OpcodeTest, UnresolvableTargetsName) {
  Reset(kPic18);
  GOTO by_id(kPos, 0u, 0);
  try {
    by_id.GetLabelAddress();
    FAIL();
  } catch (const CGeneralException& e) {
    EXPECT_STREQ(e.what(), "Internal Error: Unable to resolve label ID:0 - 0x00000000");
  }
  GOTO by_name(kPos, std::string("missing"));
  try {
    by_name.GetLabelAddress();
    FAIL();
  } catch (const CGeneralException& e) {
    EXPECT_STREQ(e.what(), "Internal Error: Unable to resolve label :missing");
  }
  EXPECT_STREQ(BNN(kPos, 1u).GetName(), "BNN");
  EXPECT_STREQ(BN(kPos, 1u).GetName(), "BN");
}

TEST_F(OpcodeTest, LabelsRegisterOnceAndLeaveTheRegistry) {
  Reset(kPic18);
  {
    LABEL first(kPos, U32Operand(77u), 1);
    try {
      LABEL second(kPos, U32Operand(77u), 1);
      FAIL();
    } catch (const CGeneralException& e) {
      EXPECT_STREQ(e.what(), "Internal Error: Duplicate Label ID:77");
    }
    U32Operand shared = U32Operand::Shared(77, true);
    LABEL pattern(kPos, shared, 1);  // a shared id registers nothing
    std::unique_ptr<COPCODE> copy(first.Clone());
    EXPECT_EQ(LabelRegistry().Find(77), &first);
  }
  EXPECT_EQ(LabelRegistry().Find(77), nullptr);
  LABEL named(kPos, std::string("start"));
  EXPECT_THROW(LABEL(kPos, std::string("start")), CGeneralException);
}

TEST_F(OpcodeTest, CopiesHoldOwnBoundValuesAndRenumberLocalIds) {
  Reset(kPic18);
  CObjVar* local = AddVar("local", 0x20);
  local->global = 0;
  CObjVar* global = AddVar("global", 0x21);
  U32Operand shared = U32Operand::Shared(local->id, true);
  ADDWF original(kPos, shared, 1, 1);
  std::unique_ptr<COPCODE> clone(original.Clone());
  EXPECT_FALSE(clone->reg.IsShared());
  EXPECT_EQ(clone->GetRegisterId(), local->id);
  EXPECT_EQ(clone->kind(), kADDWF);
  EXPECT_FALSE(clone->placed());
  CRenumberTable table;
  std::unique_ptr<COPCODE> renumbered(original.CopyRenumbered(table));
  EXPECT_EQ(renumbered->GetRegisterId(), 1u);
  MOVFF movff(kPos, global->id, 0, local->id, 0);
  std::unique_ptr<COPCODE> moved(movff.CopyRenumbered(table));
  EXPECT_EQ(moved->GetRegisterId(), global->id);
  EXPECT_EQ(moved->GetSecondRegisterId(), 1u);
  EXPECT_EQ(OPTIMISE_ON(kPos).Clone(), nullptr);
}

TEST_F(OpcodeTest, InvertedBitTestSharesTheRegister) {
  Reset(kPic18);
  U32Operand reg = U32Operand::Shared(5, true);
  BTFSC test(kPos, 9u, reg, 1, 3);
  std::unique_ptr<BTFSS> inverted(test.Invert());
  EXPECT_EQ(inverted->kind(), kBTFSS);
  EXPECT_EQ(inverted->reg.cell(), test.reg.cell());
  EXPECT_EQ(inverted->GetLabelId(), 9u);
  EXPECT_EQ(inverted->bit.Get(), 3);
}

TEST_F(OpcodeTest, KindTests) {
  Reset(kPic18);
  GOTO jump(kPos, 1u, 0);
  EXPECT_TRUE(EndsFlow(&jump));
  jump.mode.SetBound(2);
  EXPECT_FALSE(EndsFlow(&jump));
  BZ bz(kPos, 1u);
  EXPECT_TRUE(IsConditionalBranch(&bz));
  EXPECT_NE(AsLabelUser(&bz), nullptr);
  ADDWF add(kPos, 1u, 0, 0);
  EXPECT_EQ(AsLabelUser(&add), nullptr);
  RET_TABLE_END end(kPos);
  EXPECT_TRUE(EndsFlow(&end));
}

TEST_F(OpcodeTest, DataWordsAndBankSelection) {
  for (int family : {kPic16, kPic16Ext, kPic18}) {
    Reset(family);
    DIRECTIVE_DW dw(kPos, 0x12345);
    EXPECT_EQ(Words(dw), Words16{0x2345}) << family;
  }
  Reset(kPic16);
  BANK bank2(kPos, 2);
  bank2.SetBankChange(0, 0);
  EXPECT_EQ(bank2.mask, 2);
  EXPECT_EQ(bank2.size(), 1);
  EXPECT_EQ(Words(bank2), Words16{0x1703});
  BANK all(kPos, 1);
  all.SetBankChange(0, -1);
  EXPECT_EQ(all.mask, 3);
  EXPECT_EQ(Words(all), (Words16{0x1683, 0x1303}));
  Settings().ram_bank_count = 0;
  BANK one(kPos, 1);
  one.SetBankChange(0, -1);
  EXPECT_EQ(one.mask, 1);
  EXPECT_EQ(Words(one), Words16{0x1683});
  Reset(kPic18);
  BANK same(kPos, 5);
  same.SetBankChange(5, 0);
  EXPECT_EQ(same.mask, 0);
  EXPECT_EQ(same.size(), 0);
}

TEST_F(OpcodeTest, CodePageSwitches) {
  Reset(kPic16);
  CODEPAGE_SWITCH page_switch(nullptr);
  page_switch.page = 3;
  page_switch.mask = 3;
  page_switch.set_size(2);
  EXPECT_EQ(Words(page_switch), (Words16{0x158A, 0x160A}));
  Reset(kPic16Ext);
  CODEPAGE_SWITCH enhanced(nullptr);
  enhanced.page = 3;
  enhanced.mask = 3;
  enhanced.set_size(1);
  EXPECT_EQ(Words(enhanced), Words16{0x3198});
  LABEL target(kPos, U32Operand(0xF0000200u), 1);
  target.Place(0x1805);
  std::unique_ptr<GOTO> jump(new GOTO(kPos, 0xF0000200u, 0));
  CODEPAGE_SWITCH served(jump.get());
  EXPECT_EQ(served.partner(), jump.get());
  served.UpdateTargetPage(false);
  EXPECT_EQ(served.page, 3);
  jump.reset();
  EXPECT_EQ(served.partner(), nullptr);
  BANK_HOLDER holder(kPos);
  holder.states = {0x102, 0x003};
  EXPECT_TRUE(holder.HasState(2, 1));
  EXPECT_EQ(holder.GetBankBits(), 3u);
  EXPECT_EQ(holder.GetChangedBits(), 1u | (2u ^ 3u));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
