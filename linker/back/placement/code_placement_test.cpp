// Placing code lists: avoid-boundary padding, the fit check, and the PIC18
// branch shortening, whose BRA window gpasm confirms at its edges.
#include "linker/back/placement/code_placement.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace linker {
namespace {

constexpr uint32_t kStatus = 0xFF000001;
constexpr uint32_t kL1 = 0xF0FF0101;
constexpr uint32_t kL2 = 0xF0FF0102;

class CodePlacementTest : public LinkTest {
 protected:
  // `before` NOPs, a region of `inside` NOPs bounded by `boundary`, 2 NOPs.
  void Region(COpcodeList& list, int before, int inside, int boundary) {
    for (int i = 0; i < before; ++i) list.PushBack(new NOP(kPos));
    begin_ = new AVOID_CODE_BOUNDARY_BEGIN(kPos, boundary);
    list.PushBack(begin_);
    for (int i = 0; i < inside; ++i) list.PushBack(new NOP(kPos));
    end_ = new AVOID_CODE_BOUNDARY_END(kPos);
    list.PushBack(end_);
    list.PushBack(new NOP(kPos));
    list.PushBack(new NOP(kPos));
  }
  AVOID_CODE_BOUNDARY_BEGIN* begin_ = nullptr;
  COPCODE* end_ = nullptr;
};

std::string Failure(COpcodeList& list) {
  try {
    PlaceCodeList(list, 0);
  } catch (const CGeneralException& e) {
    return e.Text();
  }
  return "no exception";
}

TEST_F(CodePlacementTest, RegionsArePaddedToTheirBoundary) {
  Reset(kPic16);
  struct Case {
    int start, inside, boundary, padding;
    bool fits;
  };
  const Case cases[] = {
      {250, 10, 256, 6, true},   // crosses 256: starts there, the rest moves by 6
      {256, 256, 256, 0, true},  // exactly one block at a multiple
      {257, 256, 256, 255, true},
      {250, 257, 256, 0, false},  // longer than the block: left alone
  };
  for (const Case& c : cases) {
    COpcodeList list;
    Region(list, 0, c.inside, c.boundary);
    const uint32_t end = PlaceCodeList(list, c.start);
    EXPECT_EQ(c.padding, begin_->size()) << c.start << "/" << c.inside;
    EXPECT_EQ(static_cast<uint32_t>(c.start + c.padding + c.inside + 2), end);
    EXPECT_EQ(c.fits, AvoidBoundariesFit(list));
    // Placing again keeps the padding.
    EXPECT_EQ(end, PlaceCodeList(list, c.start));
  }
}

TEST_F(CodePlacementTest, NestedAndOpenRegionsFail) {
  Reset(kPic16);
  COpcodeList nested;
  nested.PushBack(new AVOID_CODE_BOUNDARY_BEGIN(kPos, 16));
  nested.PushBack(new AVOID_CODE_BOUNDARY_BEGIN(kPos, 16));
  nested.PushBack(new AVOID_CODE_BOUNDARY_END(kPos));
  EXPECT_EQ("Error: Avoid Code Boundarys cannot be nested", Failure(nested));
  COpcodeList open;
  open.PushBack(new AVOID_CODE_BOUNDARY_BEGIN(kPos, 16));
  open.PushBack(new NOP(kPos));
  EXPECT_EQ("Error: No matching Avoid Code Boundary End", Failure(open));
}

class ShortenTest : public LinkTest {
 protected:
  void SetUp() override { Reset(kPic18); }
  COPCODE* Skip(bool on_clear, int bit) {
    if (on_clear) return new BTFSC(kPos, U32Operand(0u), U32Operand(kStatus), I32Operand(0), I32Operand(bit));
    return new BTFSS(kPos, U32Operand(0u), U32Operand(kStatus), I32Operand(0), I32Operand(bit));
  }
  // A skip (or nothing) and a GOTO to L1 `nops` NOPs ahead of it.
  void Forward(COpcodeList& list, COPCODE* skip, int nops) {
    if (skip) list.PushBack(skip);
    list.PushBack(new GOTO(kPos, U32Operand(kL1), 0));
    for (int i = 0; i < nops; ++i) list.PushBack(new NOP(kPos));
    list.PushBack(new LABEL(kPos, U32Operand(kL1), 0));
    list.PushBack(new NOP(kPos));
  }
  // L1, `nops` NOPs, then a GOTO back to L1.
  void Backward(COpcodeList& list, int nops) {
    list.PushBack(new LABEL(kPos, U32Operand(kL1), 0));
    for (int i = 0; i < nops; ++i) list.PushBack(new NOP(kPos));
    list.PushBack(new GOTO(kPos, U32Operand(kL1), 0));
  }
  std::string Shortened(COpcodeList& list) {
    PlaceCodeList(list, 0);
    const bool changed = ShortenBranches(list);
    PlaceCodeList(list, 0);
    std::string names = changed ? "" : "unchanged ";
    for (COPCODE* op : list)
      if (op->size() > 0 && op->kind() != kNOP) names += std::string(op->GetName()) + " ";
    return names;
  }
};

TEST_F(ShortenTest, SkipsOnStatusBeforeNearGotosBecomeBranches) {
  struct Case {
    bool on_clear;
    int bit;
    const char* result;
  };
  const Case cases[] = {
      {true, 0, "BC "},  {true, 2, "BZ "},  {true, 3, "BOV "},  {true, 4, "BN "},
      {false, 0, "BNC "}, {false, 2, "BNZ "}, {false, 3, "BNOV "}, {false, 4, "BNN "},
      {true, 1, "BTFSC BRA "},  // DC has no branch; the GOTO alone gets shorter
  };
  for (const Case& c : cases) {
    COpcodeList list;
    Forward(list, Skip(c.on_clear, c.bit), 3);
    EXPECT_EQ(c.result, Shortened(list)) << c.bit;
    if (c.bit != 1) EXPECT_EQ(static_cast<uint32_t>(kL1), AsLabelUser(list.front())->GetLabelId());
  }
}

// The skip before the pair lands on the GOTO when it skips: the pair stays,
// its GOTO only gets shorter, also with a label between the two skips.
TEST_F(ShortenTest, APairBehindAnotherSkipStaysTwoInstructions) {
  for (bool label_between : {false, true}) {
    COpcodeList list;
    list.PushBack(Skip(false, 2));
    if (label_between) list.PushBack(new LABEL(kPos, U32Operand(kL1 + 1), 0));
    Forward(list, Skip(false, 0), 3);
    EXPECT_EQ("BTFSS BTFSS BRA ", Shortened(list)) << label_between;
  }
}

TEST_F(ShortenTest, ConditionalBranchWindow) {
  // GOTO address - destination from -254 ... destination - GOTO up to 254.
  {
    COpcodeList near_list;
    Forward(near_list, Skip(true, 2), 125);  // destination 4 + 250 bytes after the GOTO
    EXPECT_EQ("BZ ", Shortened(near_list));
  }
  COpcodeList far_list;
  Forward(far_list, Skip(true, 2), 126);  // 256 bytes
  EXPECT_EQ("BTFSC BRA ", Shortened(far_list));
}

TEST_F(ShortenTest, NothingInsideOptimiseOffAndNoBraIntoAnotherFunction) {
  COpcodeList off;
  off.PushBack(new OPTIMISE_OFF(kPos));
  Forward(off, Skip(true, 2), 1);
  off.PushBack(new OPTIMISE_ON(kPos));
  EXPECT_EQ("unchanged BTFSC GOTO ", Shortened(off));

  std::unique_ptr<CObjFunction> callee(new CObjFunction);
  callee->id = 0x10000555;
  callee->name = callee->assembler_name = "g";
  COpcodeList other;
  other.PushBack(new FUNCTION_BEGIN(kPos, callee.get()));
  other.PushBack(new NOP(kPos));
  COpcodeList list;
  list.PushBack(new GOTO(kPos, U32Operand(0x10000555u), 0));
  PlaceCodeList(other, 0x20);
  EXPECT_EQ("unchanged GOTO ", Shortened(list));
  other.Clear();
}

// The BRA window, checked by gpasm at its edges: the BRA we make must be
// the instruction gpasm makes of the same text, and the GOTOs left outside
// the window would not reach as BRA.
TEST_F(ShortenTest, BraWindowEdges) {
  struct Case {
    bool backward;
    int nops;
    const char* result;
  };
  const Case cases[] = {
      {true, 1023, "BRA "},   // -2046
      {true, 1024, "GOTO "},  // -2048
      {true, 1025, "GOTO "},  // -2050
      {false, 1020, "BRA "},  // +2044
      {false, 1021, "GOTO "},  // +2046
  };
  for (const Case& c : cases) {
    COpcodeList list;
    if (c.backward)
      Backward(list, c.nops);
    else
      Forward(list, nullptr, c.nops);
    const std::string got = Shortened(list);
    EXPECT_EQ(std::string(c.result) == "BRA " ? "BRA " : "unchanged GOTO ", got) << c.nops;
    std::ostringstream source;
    source << "\tprocessor 18f452\n\tORG 0\n";
    for (COPCODE* op : list) op->WriteText(source, false, false);
    source << "\tEND\n";
    const std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, "bra_window_" + std::to_string(c.nops) + "_" + std::to_string(::getpid()));
    oracle::ToolResult assembled = oracle::Assemble(folder, "prog", "18f452", source.str());
    if (assembled.error.rfind("cannot start", 0) == 0) GTEST_SKIP() << "gputils not available";
    ASSERT_TRUE(assembled.ok) << assembled.error << assembled.output;
    oracle::ToolResult listing = oracle::Disassemble(folder + "/prog.hex", "p18f452");
    ASSERT_TRUE(listing.ok) << listing.error;
    // gpdasm lists PIC18 code by byte address.
    std::map<unsigned, unsigned> words = oracle::DisassembledWords(listing.output);
    for (COPCODE* op : list) {
      if (op->size() == 0) continue;
      op->Encode();
      for (int i = 0; i < op->size() / 2; ++i)
        ASSERT_EQ(op->Word(i), words[op->address() + 2 * i]) << op->GetName() << " at " << op->address();
    }
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
