#include "instr/instruction_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarvix {
namespace instr {
namespace {

// Every code the Halcyra instruction texts and list operations name, and the
// ones both families write into objects: each must have a name.
TEST(InstructionCodes, EveryCodeBothFamiliesWriteHasOneName) {
  const uint32_t codes[] = {
      0,   3,   4,   5,   6,   7,   8,   9,   10,  17,  39,  40,  41,  42,  43,  44,  45,
      46,  47,  64,  65,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108,
      109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125,
      126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142,
      160, 161, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 182,
      193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 204, 205, 206, 207, 208, 209, 210,
      211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 224, 225, 226, 227, 228, 229, 230,
      231, 272, 274, 278, 279, 280, 281, 282, 283, 284, 285, 286, 0x2000, 0x2001, 0x2002,
      0x2003, 0x2004, 0x2005};
  for (uint32_t code : codes) EXPECT_FALSE(InstructionCodeName(code).empty()) << code;
}

TEST(InstructionCodes, NamesAndNumbersAreOneToOne) {
  std::set<std::string> seen;
  for (uint32_t code = 0; code < 0x2200; ++code) {
    std::string name = InstructionCodeName(code);
    if (name.empty()) continue;
    EXPECT_TRUE(seen.insert(name).second) << name;
    uint32_t back = 0xFFFFFFFF;
    ASSERT_TRUE(InstructionCodeByName(name, &back)) << name;
    EXPECT_EQ(back, code) << name;
  }
  uint32_t code = 0;
  EXPECT_FALSE(InstructionCodeByName("NO_SUCH_CODE", &code));
  EXPECT_TRUE(InstructionCodeName(162).empty());
}

TEST(InstructionCodes, TableNamesAndSharedNumbers) {
  struct Case {
    uint32_t code;
    const char* name;
  } const cases[] = {
      {INSTR_NUM_TO_W, "NUM_TO_W"},  {INSTR_LABEL, "LABEL"},
      {INSTR_LIST, "LIST"},          {INSTR_OPERATION_MARK, "OPERATION_MARK"},
      {INSTR_GOTO_END, "GOTO_END"},  {INSTR_RELATIVE_W_CALL, "RELATIVE_W_CALL"},
      // The Halcyra meanings of two template codes keep the Ardix names.
      {INSTR_JUMP_START, "ZERO_TO_W"}, {INSTR_GOTO_LABEL, "SKIP_IF_NOT_Z"},
  };
  for (const Case& c : cases) EXPECT_EQ(InstructionCodeName(c.code), c.name) << c.code;
  EXPECT_EQ(uint32_t(INSTR_JUMP_START), 10u);
  EXPECT_EQ(uint32_t(INSTR_GOTO_LABEL), 17u);
}

}  // namespace
}  // namespace instr
}  // namespace tarvix
