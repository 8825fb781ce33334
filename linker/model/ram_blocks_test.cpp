// RAM blocks and the placement of single variables.
#include "linker/model/ram_blocks.h"

#include <gtest/gtest.h>

#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/object_model.h"
#include "linker/model/register_file.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {
namespace {

// Each test builds its own target through Start, so the cases differ in core and in array index
// size.
class RamBlocksTest : public LinkTest {
 protected:
  // The records are keyed by variable pointer, so they go before the base class tears down.
  void TearDown() override {
    ResetRamAllocations();
    LinkTest::TearDown();
  }
  // A test may call this again for a fresh target. The old records are dropped too, because a new
  // variable could get the address of a deleted one and be taken for it. The blocks are built
  // last, from the registers that are free by then.
  void Start(int core, uint16_t index_size = 1) {
    Reset(core);
    ResetRamAllocations();
    Settings().array_index_size = index_size;
    RegisterFile().BuildRamBlocks();
  }
  // An unplaced variable of `bytes` bytes: an array of `elements` when
  // given.
  CObjVar* Unplaced(const std::string& name, uint16_t bytes, uint16_t elements = 0) {
    CObjVar* var = AddVar(name, 0xFFFFFFFF);
    var->SetDimensionCount(1);
    var->SetDimension(0, elements ? elements : bytes);
    if (elements) {
      // Elements of bytes / elements bytes: a struct-like type of that size.
      type_.reset(new CObjDataType);
      // The fixture holds one element type at a time: a second array replaces the type of the
      // first, so a test makes one array per Start.
      type_->id = 0x10009999;
      // The division comes first: 300 bytes in 100 elements give 3 * 8 = 24 bits, so `bytes`
      // should be a multiple of `elements`.
      type_->bit_size = static_cast<uint16_t>(bytes / elements * 8);
      RegisterType(type_.get());
      var->type_id = type_->id;
    } else if (bytes == 1) {
      var->SetDimensionCount(0);
    }
    return var;
  }
  std::string Failure(CObjVar& var) {
    bool changed = false;
    try {
      AllocateVar(var, changed);
    } catch (const CGeneralException& e) {
      return e.Text();
    }
    return "no exception";
  }
  std::unique_ptr<CObjDataType> type_;
};

TEST_F(RamBlocksTest, Pic16PlacementsStayInOneBank) {
  Start(kPic16);
  bool changed = false;
  // Bank 0 keeps 16 bytes after this one: too few for 20.
  CObjVar* big = Unplaced("big", 80);
  AllocateVar(*big, changed);
  CObjVar* next = Unplaced("next", 20);
  AllocateVar(*next, changed);
  CommitAllocations();
  // 0x20 + 80 is 0x70, which leaves 0x70 to 0x7F in bank 0; the 20 bytes go to offset 0x20 of bank
  // 1, which is 0xA0.
  EXPECT_EQ(0x20u, big->GetAddress());
  EXPECT_EQ(0xA0u, next->GetAddress());
  EXPECT_TRUE(changed);
}

TEST_F(RamBlocksTest, BitVariablesShareAByteAndPlacingAgainGivesTheSamePlace) {
  Start(kPic16);
  CObjVar* a = AddBitVar("a", 0xFFFFFFFF);
  CObjVar* b = AddBitVar("b", 0xFFFFFFFF);
  bool changed = false;
  AllocateVar(*a, changed);
  AllocateVar(*b, changed);
  CommitAllocations();
  EXPECT_EQ(a->GetAddress(), b->GetAddress());
  EXPECT_EQ(0u, a->GetBitIndex());
  EXPECT_EQ(1u, b->GetBitIndex());

  Start(kPic16);
  CObjVar* v = Unplaced("v", 4);
  changed = false;
  AllocateVar(*v, changed);
  EXPECT_TRUE(changed);
  SRamAllocation& record = RamAllocations()[v];
  // This frees the bits but leaves the record, whose stored place lets the next call answer
  // kPlacedAgain.
  FreeInBlocks(record);
  changed = false;
  EXPECT_EQ(kPlacedAgain, AllocateInBlocks(record));
  FreeInBlocks(record);
  AllocateVar(*v, changed);
  EXPECT_FALSE(changed);
}

TEST_F(RamBlocksTest, Pic18ArraysFollowTheElementRule) {
  Start(kPic18, 2);
  bool changed = false;
  CObjVar* three = Unplaced("a", 300, 100);
  AllocateVar(*three, changed);
  CommitAllocations();
  const uint32_t f = BankOffsetOf(three->GetAddress());
  EXPECT_GT(f, 1u);
  // 256 is 85 * 3 + 1, so elements that start at offset 1, 4, 7 and so on end exactly at the
  // bank's end and none straddles it.
  EXPECT_EQ(0u, (f - 1) % 3);
  EXPECT_NE(0u, three->GetAddress());

  Start(kPic18, 2);
  CObjVar* four = Unplaced("a", 300, 75);
  AllocateVar(*four, changed);
  CommitAllocations();
  const uint32_t g = BankOffsetOf(four->GetAddress());
  EXPECT_GT(g, 0u);
  // 256 is a multiple of 4, so an aligned start keeps each 4-byte element inside one bank.
  EXPECT_EQ(0u, g % 4);

  Start(kPic18, 2);
  // 600 bytes exceed two banks of 256. A start that suits 3-byte elements at the first bank border
  // fails at the second, since 256 is no multiple of 3.
  CObjVar* too_big = Unplaced("a", 600, 200);
  EXPECT_EQ(
      "Error: Memory allocation failed -  Array element size needs to be 2^n if total size is > 2 banks: 'a' "
      "size:600 bytes, element size:3 bytes",
      Failure(*too_big));
}

TEST_F(RamBlocksTest, Pic18NeverUsesAddressZero) {
  Start(kPic18);
  bool changed = false;
  CObjVar* v = Unplaced("v", 1);
  AllocateVar(*v, changed);
  CommitAllocations();
  EXPECT_NE(0u, v->GetAddress());
}

TEST_F(RamBlocksTest, CommitReportsBankCrossings) {
  Start(kPic16);
  // Four bytes from 0x7E reach 0x81, past the border at 0x80. The address is given here, so the
  // check under test is the one in CommitAllocations.
  CObjVar* v = AddVar("v", 0x7E);
  v->SetDimensionCount(1);
  v->SetDimension(0, 4);
  try {
    CommitAllocations();
    ADD_FAILURE() << "no exception";
  } catch (const CGeneralException& e) {
    EXPECT_EQ("Error: Failed to allocate memory for var 'v' at address:0x0000007E crosses RAM banks\n", e.Text());
  }
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
