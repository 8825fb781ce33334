// Expansion of pseudo-instructions into opcodes, per class and core family,
// with the skip guard, fresh labels, the shared messages and the dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/opcode_list.h"
#include "linker/opcodes/pic_opcodes.h"
#include "linker/front/pseudo_instruction.h"
#include "linker/front/pseudo_table.h"
#include "linker/model/register_file.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {
namespace {

constexpr uint32_t kTarget = 0xF0FF0000;  // a label id outside the fresh ids
constexpr uint32_t kX = 0xEEEE0001;       // stands for the byte variable x
constexpr uint32_t kY = 0xEEEE0002;       // the byte variable y
constexpr uint32_t kFlag = 0xEEEE0003;    // the bit variable flag (byte 0x24, bit 5)
constexpr uint32_t kPostInc1 = 0xFF00000A;

SInstrRecord Record(uint16_t code, uint8_t mode, uint32_t operand, uint16_t offset = 0, uint32_t extra = 0) {
  SInstrRecord r;
  r.code = code;
  r.mode = mode;
  r.file_id = 1;
  r.line = 10;
  r.operand = operand;
  r.byte_index = offset;
  r.extra = extra;
  return r;
}

class PseudoExpansionTest : public LinkTest {
 protected:
  void SetFamily(int family) {
    Reset(family);
    ResetPseudoInstructionFactory();
    vars_.reset(new CObjVarList);
    x_ = AddVar("x", 0x25)->id;
    y_ = AddVar("y", 0x26)->id;
    flag_ = AddBitVar("flag", 0x24 * 8 + 5)->id;
    // The fresh ids of an expansion count from here.
    base_ = IdMap().NewInternalId();
  }
  uint32_t Subst(uint32_t v) const { return v == kX ? x_ : v == kY ? y_ : v == kFlag ? flag_ : v; }

  // Link-wide operands: mode 2 records are given as 0x82.
  std::unique_ptr<CPINSTRUCT> Make(SInstrRecord r) {
    r.operand = Subst(r.operand);
    if (r.mode == 2) r.mode = 0x82;
    return CreatePseudoInstruction(r);
  }

  std::string Describe(COPCODE* op) {
    auto id_text = [this](uint32_t id) {
      if (id > base_ && id < base_ + 100) return "n+" + std::to_string(id - base_);
      if (id == kTarget) return std::string("T");
      return HexText(id, 8, true);
    };
    op->ResolveOperands();
    if (op->kind() == kLABEL) return "LABEL " + id_text(static_cast<LABEL*>(op)->GetLabelId());
    if (op->kind() == kOPCODE_MSG) return static_cast<OPCODE_MSG*>(op)->text;
    if (op->kind() == kGOTO) return "GOTO " + id_text(static_cast<GOTO*>(op)->GetLabelId());
    if (op->kind() == kCALL && std::string(op->GetName()) == "CALL")
      return std::string("CALL ") + id_text(static_cast<CALL*>(op)->GetLabelId()) +
             (static_cast<CALL*>(op)->fast.Get() ? " fast" : "");
    // The stack pointer's register is whatever an object declares under id 0.
    if (op->kind() == kADDWF && op->GetRegisterId() == 0 && !FindVar(0)) return "ADDWF var0";
    std::string text = Text(*op);
    if (!text.empty() && text[0] == '\t') text.erase(0, 1);
    std::replace(text.begin(), text.end(), '\t', ' ');
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    if (text.empty()) text = op->GetName();
    if (IsSkipInstruction(op)) text += " @" + id_text(AsLabelUser(op)->GetLabelId());
    return text;
  }

  std::vector<std::string> Expand(CPINSTRUCT& p, COpcodeList& list) {
    auto before = list.size();
    p.Expand(list);
    std::vector<std::string> out;
    auto it = list.begin();
    std::advance(it, before);
    for (; it != list.end(); ++it) out.push_back(Describe(*it));
    return out;
  }

  std::vector<std::string> ExpandRecord(const SInstrRecord& r, COpcodeList* list = nullptr) {
    COpcodeList own;
    std::unique_ptr<CPINSTRUCT> p = Make(r);
    return Expand(*p, list ? *list : own);
  }

  uint32_t x_ = 0, y_ = 0, flag_ = 0, base_ = 0;
};

using Lines = std::vector<std::string>;

struct ExpansionCase {
  const char* what;
  int family;
  SInstrRecord record;
  Lines expected;
  // Opcodes in the list before the expansion.
  std::function<void(COpcodeList&, uint32_t x)> before = nullptr;
};

void AfterDecfsz(COpcodeList& list, uint32_t x) {
  list.PushBack(new DECFSZ(kPos, 0u, x, 0, 1));
}
void AfterMovf(COpcodeList& list, uint32_t x) { list.PushBack(new MOVF(kPos, x, 0, 0)); }
void AfterSkipAndComment(COpcodeList& list, uint32_t x) {
  list.PushBack(new BTFSS(kPos, 0u, x, 0, 1));
  list.PushBack(new OPCODE_MSG(kPos, "; note"));
  list.PushBack(new LABEL(kPos, U32Operand(0xF0FE0000u), 0));
}

std::vector<ExpansionCase> Cases() {
  return {
      // Literals into W.
      {"NUM_TO_W byte 1 of 300", kPic16, Record(64, 1, 300, 1), {"MOVLW 0x01"}},
      {"NUM_TO_W byte 0 of 300", kPic18, Record(64, 1, 300, 0), {"MOVLW 0x2C"}},
      {"NUM_TO_W offset 4 wraps to byte 0", kPic16Ext, Record(64, 1, 0x1234, 4), {"MOVLW 0x34"}},
      {"NUM_TO_W link-time value", kPic18, Record(64, 5, 33, 1), {"MOVLW HIGH(__HEAPEND)"}},
      {"NUM_TO_W stack mode builds nothing", kPic16, Record(64, 3, 1), {}},
      {"LSHIFT_VAL_TO_W 0xC1", kPic16, Record(169, 1, 0xC1, 0), {"MOVLW 0x82"}},
      {"LSHIFT_VAL_TO_W 0xC1 byte 1", kPic16, Record(169, 1, 0xC1, 1), {"MOVLW 0x01"}},
      {"RSHIFT_VAL_TO_W 0x183", kPic18, Record(170, 1, 0x183, 0), {"MOVLW 0xC1"}},
      {"VAL_ADD_W_TO_W byte 2", kPic16, Record(160, 1, 0x00340000, 2), {"ADDLW 0x34"}},
      {"VAL_ADD_W_TO_W variable", kPic16, Record(160, 2, kX, 1), {"ADDWF x+D'1', W"}},
      {"COMP_VAL_TO_W", kPic16, Record(163, 1, 0x0F), {"MOVLW 0xF0"}},
      {"INC_VAL_TO_W wraps", kPic18, Record(167, 1, 0xFF), {"MOVLW 0x00"}},
      {"VAL_MUL_W silent on PIC16", kPic16, Record(176, 1, 3), {}},
      {"VAL_MUL_W link-time low byte", kPic18, Record(176, 5, 32, 1), {"MULLW LOW(__HEAPSTART)"}},
      {"VAL_AND_W_TO_W variable", kPic18, Record(166, 2, kX), {"ANDWF x, W"}},
      {"RETLW variable builds nothing", kPic16, Record(65, 2, kX), {}},
      // Moves.
      {"MEM_TO_W on PIC16", kPic16, Record(96, 2, kX, 1), {"MOVF x+D'1', W"}},
      {"MEM_TO_W of POSTINC1 on PIC16_EXT", kPic16Ext, Record(96, 2, kPostInc1), {"MOVIW INDF1++"}},
      {"W_TO_MEM on PIC18", kPic18, Record(102, 2, kX), {"MOVWF x"}},
      {"MEM_ADD_W_ADD_C_TO_MEM kept on PIC16", kPic16, Record(98, 2, kX), {"ADDWFC***Instruction not supported on target!"}},
      {"MEM_ADD_W_ADD_C_TO_W not on PIC16", kPic16, Record(97, 2, kX), {}},
      // Single-register classes.
      {"DEC_MEM_SKIP_IF_Z", kPic16, Record(123, 2, kX), {"DECFSZ x, F @n+1"}},
      {"MEM_SKIP_IF_EQU on PIC18", kPic18, Record(124, 2, kX), {"CPFSEQ x @n+1"}},
      {"MEM_SKIP_IF_EQU not on PIC16", kPic16, Record(124, 2, kX), {}},
      {"SET_BIT any mode", kPic16, Record(114, 1, kX, 0, 4), {"BSF x,4"}},
      // Toggle.
      {"TGL_BIT byte on PIC16", kPic16, Record(118, 2, kX, 0, 3), {"MOVF x, W", "XORLW 0x08", "MOVWF x"}},
      {"TGL_BIT bit variable on PIC16", kPic16, Record(118, 2, kFlag), {"MOVF flag, W", "XORLW 0x20", "MOVWF flag"}},
      {"TGL_BIT byte on PIC18", kPic18, Record(118, 2, kX, 0, 3), {"BTG x,3"}},
      {"TGL_BIT after a skip", kPic16Ext, Record(118, 2, kX, 0, 0),
       {"GOTO n+2", "GOTO n+1", "LABEL n+2", "MOVF x, W", "XORLW 0x01", "MOVWF x", "LABEL n+1"}, AfterDecfsz},
      // Conditional jumps.
      {"GOTO_IF_C plain", kPic16, Record(195, 0, 0, 0, kTarget), {"BTFSC STATUS,C @n+1", "GOTO T"}, AfterMovf},
      {"GOTO_IF_C after DECFSZ", kPic16, Record(195, 0, 0, 0, kTarget),
       {"GOTO n+2", "GOTO n+1", "LABEL n+2", "BTFSC STATUS,C @n+3", "GOTO T", "LABEL n+1"}, AfterDecfsz},
      {"GOTO_IF_NOT_Z after DECFSZ keeps the guard", kPic18, Record(194, 0, 0, 0, kTarget),
       {"GOTO n+2", "GOTO n+1", "LABEL n+2", "BTFSS STATUS,Z @n+3", "GOTO T", "LABEL n+1"}, AfterDecfsz},
      {"GOTO_IF_Z after MOVF", kPic16Ext, Record(193, 0, 0, 0, kTarget), {"BTFSC STATUS,Z @n+1", "GOTO T"}, AfterMovf},
      {"GOTO_IF_BIT_CLR on a bit variable", kPic18, Record(117, 2, kFlag, 0, kTarget), {"BTFSS flag,5 @n+1", "GOTO T"}},
      {"GOTO_IF_BIT_SET on a byte", kPic16, Record(116, 2, kX, 1, kTarget), {"BTFSC x+D'1',0 @n+1", "GOTO T"}},
      {"GOTO_IF_NEG past a comment and label", kPic16, Record(107, 2, kX, 1, kTarget),
       {"GOTO n+2", "GOTO n+1", "LABEL n+2", "BTFSC x+D'1',7 @n+3", "GOTO T", "LABEL n+1"}, AfterSkipAndComment},
      {"GOTO_IF_NOT_NEG first in the list", kPic18, Record(108, 2, kX, 0, kTarget), {"BTFSS x,7 @n+1", "GOTO T"}},
      // Indirect bank.
      {"INDIRECT_BANK of a variable on PIC16", kPic16, Record(175, 2, kX), {"BCF STATUS,IRP"}, AfterDecfsz},
      {"INDIRECT_BANK through a pointer on PIC16", kPic16, Record(175, 2, kX, 1, 1),
       {"BCF STATUS,IRP", "BTFSC x+D'1',0 @n+1", "BSF STATUS,IRP", "LABEL n+1"}},
      {"INDIRECT_BANK on PIC18", kPic18, Record(175, 2, kX), {"MOVLW HIGH(x)", "MOVWF FSR0H"}},
      {"INDIRECT_BANK through a pointer after a skip on PIC18", kPic18, Record(175, 2, kX, 1, 1),
       {"GOTO n+2", "GOTO n+1", "LABEL n+2", "MOVF x+D'1', W", "MOVWF FSR0H", "LABEL n+1"}, AfterDecfsz},
      // Calls, jumps and control.
      {"CALL fast on PIC18", kPic18, Record(198, 0x80, kTarget, 1), {"CALL T fast"}},
      {"CALL of an address", kPic16, Record(198, 0, 0x123, 0, 5), {"CALL 0x00000123"}},
      {"GOTO of an address", kPic16, Record(199, 0, 0x40, 0, 1), {"GOTO 0x00000040"}},
      {"GOTO extra 2 aims at a label", kPic18, Record(199, 0x80, kTarget, 0, 2), {"GOTO T"}},
      {"RETURN fast for any non-zero operand", kPic18, Record(200, 0, 5), {"RETURN 1"}},
      {"RETFIE fast on PIC18", kPic18, Record(201, 0, 1), {"RETFIE 1"}},
      {"RETFIE plain on PIC18", kPic18, Record(201, 0, 0), {"RETFIE"}},
      {"RETFIE on PIC16", kPic16, Record(201, 0, 0), {"RETFIE"}},
      {"SP on PIC18", kPic18, Record(256, 0, 4), {"MOVLW 0x04", "ADDWF var0"}},
      {"OPTIMIZATION off", kPic16, Record(284, 0, 0), {"OPTIMISE_OFF"}},
      {"OPTIMIZATION on", kPic18Ext, Record(284, 0, 7), {"OPTIMISE_ON"}},
      {"AVOID_CODE_BOUNDARY_END without a target", kNoCore, Record(0xFFF4, 0, 0), {"AVOID_CODE_BOUNDARY_END"}},
      {"JUMP_TABLE_BEGIN needs a target", kPic18Ext, Record(0xFFF5, 0, 3), {}},
      // Second group.
      {"BRANCH_IF_Z not on PIC16_EXT", kPic16Ext, Record(213, 0, kTarget), {}},
      {"LBSR of 0x0300 byte 1", kPic18, Record(220, 1, 0x0300, 1), {"MOVLB 0x03"}},
      {"ADD_NUM_TO_FSR on FSR1", kPic16Ext, Record(8288, 1, 0xFF000008, 0, 2), {"ADDFSR 1, 0x02"}},
      {"ADD_NUM_TO_FSR in mode 2 still built", kPic16Ext, Record(8288, 2, kX, 0, 1), {"ADDFSR 0, 0x01"}},
      {"LFSR of a number", kPic18, Record(219, 1, 0x123, 2), {"LFSR 0x02, 0x00000123"}},
      {"LFSR of an unhandled kind", kPic18, Record(219, 3, 0x123, 2), {}},
      {"DIRECT data word", kPic16, Record(66, 0, 0x3FFF), {"DW 0x3FFF"}},
      {"BRANCH_IF_C on PIC18", kPic18, Record(205, 0, kTarget), {"BC label" + std::to_string(kTarget)}},
  };
}

TEST_F(PseudoExpansionTest, ExpansionsByClassAndFamily) {
  for (const ExpansionCase& c : Cases()) {
    SetFamily(c.family);
    if (c.family == kNoCore || c.family == kPic18Ext) SetCoreFamily(c.family);
    COpcodeList list;
    if (c.before) c.before(list, x_);
    testing::internal::CaptureStderr();
    Lines got = ExpandRecord(c.record, &list);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// The "not available" and "mode error" lines, text for text.
TEST_F(PseudoExpansionTest, InternalErrorTexts) {
  SetFamily(kPic16);
  CObjProgram program;
  program.source_files.emplace_back(new CObjSrcFile{1, "src/main.c"});
  CurrentProgram() = &program;
  COpcodeList list;

  testing::internal::CaptureStderr();
  std::unique_ptr<CPINSTRUCT> skip = Make(Record(124, 2, kX));
  skip->Expand(list);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Internal Error:Pseudo instruction:INSTR_MEM_SKIP_IF_EQU not available on target!\n");
  EXPECT_TRUE(list.empty());

  testing::internal::CaptureStderr();
  std::unique_ptr<CPINSTRUCT> test = Make(Record(103, 1, x_));
  test->Expand(list);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Internal Error:Pseudo instruction mode error:INSTR_TEST_MEM, in source file:'src/main.c' line:10\n");
  ASSERT_EQ(list.size(), 1u);  // built from the number as a register id
  EXPECT_EQ(list.LastCodeElement()->GetRegisterId(), x_);

  testing::internal::CaptureStderr();
  SInstrRecord unknown_file = Record(166, 3, 0);
  unknown_file.file_id = 9;
  unknown_file.line = 65535;
  Make(unknown_file)->Expand(list);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Internal Error:Pseudo instruction mode error:INSTR_VAL_AND_W_TO_W, in source file:Unknown line:65535\n");
  EXPECT_EQ(list.size(), 1u);
  CurrentProgram() = nullptr;

  // Both lines when mode and core are wrong.
  SetCoreFamily(kPic18Ext);
  testing::internal::CaptureStderr();
  Make(Record(165, 3, 0))->Expand(list);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Internal Error:Pseudo instruction mode error:INSTR_VAL_OR_W_TO_W, in source file:Unknown line:10\n"
            "Internal Error:Pseudo instruction:INSTR_VAL_OR_W_TO_W not available on target!\n");
}

TEST_F(PseudoExpansionTest, FailuresThatEndTheLink) {
  SetFamily(kPic18);
  COpcodeList list;
  try {
    Make(Record(162, 0, 0))->Expand(list);
    FAIL() << "no exception";
  } catch (const CGeneralException& e) {
    EXPECT_EQ(e.Text(), "\nUnrecognised Instruction ID:0x00A2");
  }
  try {
    Make(Record(kCodeScopeEnd, 0, 17))->Expand(list);
    FAIL() << "no exception";
  } catch (const CPseudoInstrException& e) {
    EXPECT_EQ(e.Text(), "Internal Error:Can't resolve scope ID:17");
  }
  try {
    Make(Record(kCodeScopeBegin, 0, 17))->Expand(list);
    FAIL() << "no exception";
  } catch (const CPseudoInstrException& e) {
    EXPECT_EQ(e.Text(), "Internal Error:Can't resolve scope ID:0x00000011");
  }
  // The toggle looks its variable up before anything else.
  Settings().dev_mode = true;
  EXPECT_THROW(Make(Record(118, 2, 0x12345678))->Expand(list), CGeneralException);
  EXPECT_TRUE(list.empty());
}

// Which fields a record's construction translates into link-wide ids.
TEST_F(PseudoExpansionTest, ConstructionTranslations) {
  SetFamily(kPic18);
  const uint32_t mapped = IdMap().MapId(5);
  struct Case {
    SInstrRecord record;
    uint32_t operand;
    uint32_t extra;
    uint32_t label_id;
  } cases[] = {
      {Record(198, 0, 5), mapped, 0, 0},             // CALL of a label
      {Record(198, 2, 5), mapped, 0, 0},             // translated once only
      {Record(198, 0x80, 5), 5, 0, 0},               // linker-made
      {Record(198, 0, 5, 0, 1), 5, 1, 0},            // CALL of an address
      {Record(199, 0, 5, 0, 1), 5, 1, 0},            // GOTO of an address
      {Record(199, 0, 5, 0, 2), mapped, 2, 0},
      {Record(193, 0, 5, 0, 5), 5, mapped, 0},       // GOTO_IF_Z: the target label
      {Record(272, 0, 5), 5, 0, mapped},             // LABEL
      {Record(174, 1, 5), mapped, 0, 0},             // ADDR_TO_W whatever the mode
      {Record(64, 4, 5), mapped, 0, 0},              // NUM_TO_W of a function
      {Record(64, 1, 5), 5, 0, 0},
      {Record(0xFFF2, 0, 5, 0, 2), 5, 2, 5},         // LABEL_ADDR_TO_W, untranslated
      {Record(96, 2, 5), mapped, 0, 0},
      {Record(96, 0x82, 5), 5, 0, 0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CPINSTRUCT> p = CreatePseudoInstruction(c.record);
    auto* t = static_cast<CTablePseudo*>(p.get());
    EXPECT_EQ(t->operand, c.operand) << c.record.code << " mode " << int(c.record.mode);
    EXPECT_EQ(t->extra, c.extra) << c.record.code;
    EXPECT_EQ(t->label_id, c.label_id) << c.record.code;
  }
}

TEST_F(PseudoExpansionTest, MovffPairAndParkedRecord) {
  SetFamily(kPic18);
  EXPECT_EQ(Make(Record(142, 2, kX, 1)), nullptr);
  std::unique_ptr<CPINSTRUCT> move = Make(Record(142, 2, kY, 0));
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->GetName(), "INSTR_MEM1_TO_MEM2");
  COpcodeList list;
  EXPECT_EQ(Expand(*move, list), Lines({"MOVFF x+D'1',  y"}));
  // The slot is empty again: the next 142 is parked anew.
  EXPECT_EQ(Make(Record(142, 2, kX)), nullptr);
  ResetPseudoInstructionFactory();
  // Not on the 14-bit cores.
  SetFamily(kPic16);
  Make(Record(142, 2, kX));
  move = Make(Record(142, 2, kY));
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Expand(*move, list).empty());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("INSTR_MEM1_TO_MEM2 not available"), std::string::npos);
}

TEST_F(PseudoExpansionTest, MovffSecondOperandTranslation) {
  SetFamily(kPic18);
  IdMap().NewId(7);  // the object declared its id 7
  CreatePseudoInstruction(Record(142, 0x82, x_));
  SInstrRecord second = Record(142, 2, 7);
  std::unique_ptr<CPINSTRUCT> move = CreatePseudoInstruction(second);
  auto* pair = static_cast<CINSTR_MEM1_TO_MEM2*>(move.get());
  EXPECT_EQ(pair->second.operand, IdMap().MapId(7));
  EXPECT_EQ(pair->second.mode, 2);
  // An id the object never declared.
  CreatePseudoInstruction(Record(142, 0x82, x_));
  EXPECT_THROW(CreatePseudoInstruction(Record(142, 2, 99)), CGeneralException);
  ResetPseudoInstructionFactory();
}

// Developer mode puts the printed name before every expansion but the five
// structural markers; it stays when the target lacks the instruction.
TEST_F(PseudoExpansionTest, DeveloperAnnotations) {
  SetFamily(kPic16);
  Settings().dev_mode = true;
  EXPECT_EQ(ExpandRecord(Record(204, 0, 0)), Lines({"; INSTR_", "CLRWDT"}));
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExpandRecord(Record(130, 2, kX)), Lines({"; INSTR_SET_MEM"}));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ExpandRecord(Record(0xFFF3, 0, 4)), Lines({"AVOID_CODE_BOUNDARY_BEGIN"}));
  // A comment does not hide a skip from the guard.
  COpcodeList list;
  list.PushBack(new DECFSZ(kPos, 0u, x_, 0, 1));
  Lines got = ExpandRecord(Record(195, 0, 0, 0, kTarget), &list);
  EXPECT_EQ(got, Lines({"; INSTR_GOTO_IF_C", "GOTO n+2", "GOTO n+1", "LABEL n+2", "BTFSC STATUS,C @n+3", "GOTO T",
                        "LABEL n+1"}));
}

// Every row of the table expands on every family without failing, and two
// skips in a row take consecutive fresh labels.
TEST_F(PseudoExpansionTest, EveryCodeOnEveryFamily) {
  // Scope markers need a scope, the toggle a variable, and 142 comes in pairs.
  const uint16_t kSkipCodes[] = {0xFFF0, 0xFFF1, 118, 142};
  for (int family : {kNoCore, kPic16, kPic16Ext, kPic18, kPic18Ext}) {
    for (uint32_t code = 1; code < 0x10000; ++code) {
      const PseudoRow& row = PseudoRowOf(static_cast<uint16_t>(code));
      if (row.code != code || std::find(std::begin(kSkipCodes), std::end(kSkipCodes), code) != std::end(kSkipCodes))
        continue;
      SetFamily(kPic16);
      SetCoreFamily(family);
      COpcodeList list;
      testing::internal::CaptureStderr();
      EXPECT_NO_THROW(Make(Record(static_cast<uint16_t>(code), 2, kX, 0, 0))->Expand(list)) << code;
      const std::string messages = testing::internal::GetCapturedStderr();
      if (family != kNoCore && family != kPic18Ext) continue;
      // Without a usable core only the markers that check no core expand.
      const bool no_core_check = code == 0xFFF3 || code == 0xFFF4 || code == 284 || code == 285;
      EXPECT_EQ(list.size(), no_core_check ? 1u : 0u) << code;
      const std::string line = "Internal Error:Pseudo instruction:" + Make(Record(code, 0, 0))->GetName() +
                               " not available on target!\n";
      if (no_core_check)
        EXPECT_EQ(messages, "") << code;
      else
        EXPECT_EQ(messages.substr(messages.size() - std::min(messages.size(), line.size())), line) << code;
    }
  }
  SetFamily(kPic18);
  COpcodeList list;
  ExpandRecord(Record(123, 2, kX), &list);
  ExpandRecord(Record(124, 2, kX), &list);
  EXPECT_EQ(Describe(list.items().back()), "CPFSEQ x @n+2");
  EXPECT_EQ(IdMap().NewInternalId(), base_ + 3);
}

// Interrupt context save and restore: which registers go where.
TEST_F(PseudoExpansionTest, ContextSaveAndRestore) {
  auto shape = [this](const SInstrRecord& r) {
    COpcodeList list;
    Make(r)->Expand(list);
    std::vector<std::string> out;
    for (COPCODE* op : list) {
      std::string s = op->GetName();
      if (op->GetRegisterId() != 0) s += " " + HexText(op->GetRegisterId() & 0xFFFF, 2, false) + "[" +
                                         std::to_string(op->offset.Get()) + "]";
      if (op->kind() == kMOVFF)
        s += " > " + HexText(op->GetSecondRegisterId() & 0xFFFF, 2, false) + "[" +
             std::to_string(static_cast<MOVFF*>(op)->second_offset.Get()) + "]";
      out.push_back(s);
    }
    return out;
  };
  SetFamily(kPic18);
  EXPECT_EQ(shape(Record(278, 0, 0)), Lines({"OPTIMISE_OFF", "MOVFF 10[0] > 00[0]", "MOVFF 03[0] > 00[1]",
                                             "MOVFF 05[0] > 00[2]", "MOVFF 04[0] > 00[3]", "OPTIMISE_ON"}));
  EXPECT_EQ(shape(Record(279, 0, 1)),
            Lines({"OPTIMISE_OFF", "MOVF 02[6]", "MOVFF 02[5] > 04[0]", "MOVFF 02[4] > 05[0]", "MOVFF 02[3] > 03[0]",
                   "MOVFF 02[2] > 10[0]", "MOVFF 02[1] > 86[0]", "MOVFF 02[0] > 01[0]", "OPTIMISE_ON"}));
  Settings().isr_no_shadow = true;
  Lines full = shape(Record(278, 0, 0));
  ASSERT_EQ(full.size(), 9u);
  EXPECT_EQ(full[1], "MOVFF 01[0] > 00[0]");
  EXPECT_EQ(full[7], "MOVWF 00[6]");
  Settings().isr_no_context = true;
  EXPECT_TRUE(shape(Record(278, 0, 1)).empty());
  EXPECT_TRUE(shape(Record(279, 0, 1)).empty());
  // The 14-bit restore ignores -isrnocontext; the save is empty there.
  SetFamily(kPic16);
  Settings().isr_no_context = true;
  EXPECT_TRUE(shape(Record(278, 0, 0)).empty());
  EXPECT_EQ(shape(Record(279, 0, 0)),
            Lines({"OPTIMISE_OFF", "SWAPF 01[2]", "MOVWF 03[0]", "SWAPF 01[1]", "MOVWF 88[0]", "SWAPF 01[0]",
                   "BANK_OFF", "MOVWF 01[0]", "SWAPF 00[0]", "SWAPF 00[0]", "BANK_ON", "OPTIMISE_ON"}));
  SetFamily(kPic16Ext);
  EXPECT_TRUE(shape(Record(279, 0, 0)).empty());
}

TEST_F(PseudoExpansionTest, Dumps) {
  SetFamily(kPic18);
  auto pad = [](const std::string& name) { return std::string(26 - name.size(), ' ') + name + " "; };
  auto dump = [this](const SInstrRecord& r) {
    std::ostringstream out;
    Make(r)->Dump(out);
    return out.str();
  };
  SInstrRecord label_address = Record(kCodeLabelAddrToW, 0, 0x123, 0, 1);
  EXPECT_EQ(dump(label_address), "srcFileId:0x00000001: LineNo: 10 " + pad("INSTR_LABEL_ADDR_TO_W") +
                                     "oper:0x00000123 labelid:0x00000123 HiByte ");
  Settings().dev_mode = true;
  Settings().hide_source_positions = true;
  EXPECT_EQ(dump(Record(204, 0, 0)), pad("INSTR_"));
  EXPECT_EQ(dump(Record(0xFFF1, 0, 5)), "} " + pad("INSTR_SCOPE_END"));
  EXPECT_EQ(dump(Record(162, 1, 2, 3, 4)),
            " ***" + pad("INSTR_UNRECOGNISED") + "ID:0x00A2  oper:0x00000002  mode:NUMB  off:3  xtra:0x00000004 ");
  EXPECT_EQ(dump(Record(113, 7, 0x10, 2)), pad("INSTR_RSHIFT_MEM_TO_MEM") + "Reg Id:0x00000010 off:2 ");
  EXPECT_EQ(dump(Record(169, 5, 0x21)), pad("INSTR_LSHIFT_VAL_TO_W") + "mode:0x05 oper:0x00000021 ");
  EXPECT_EQ(dump(Record(272, 0, 0xF0000042)), "label" + std::to_string(0xF0000042u));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
