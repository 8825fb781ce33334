/*
 * Exercises the oracle functions end to end on a four-instruction PIC18 program, then on a source
 * that must fail to assemble. The first test feeds the HEX file from Assemble to both the
 * disassembler and the simulator.
 */
#include "gputils_oracle.h"

#include <gtest/gtest.h>

using namespace tarvix;

TEST(Oracle, AssembledProgramRunsInGpsim) {
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "oracle-sim");
  oracle::ToolResult a = oracle::Assemble(dir, "store", "p18f452",
                                          "  org 0\n"
                                          "  movlw 0x5A\n"
                                          "  movwf 0x20, 0\n"
                                          "  incf 0x20, 1, 0\n"
                                          "loop:\n"
                                          "  bra loop\n"
                                          "  end\n");
  ASSERT_TRUE(a.ok) << a.error;

  oracle::ToolResult d = oracle::Disassemble(dir + "/store.hex", "p18f452");
  ASSERT_TRUE(d.ok) << d.error;
  auto words = oracle::DisassembledWords(d.output);
  // Keys are byte addresses and each instruction here takes two bytes, so movlw is at 0, movwf at
  // 2 and bra at 6.
  EXPECT_EQ(words[0], 0x0E5Au);
  EXPECT_EQ(words[2], 0x6E20u);
  EXPECT_EQ(words[6], 0xD7FFu);

  oracle::SimulationResult s = oracle::Simulate(dir + "/store.hex", "p18f452", 100, {0x20, 0xFD8});
  ASSERT_TRUE(s.ok) << s.error;
  // The incf writes 0x5A + 1 back to the register, so W keeps 0x5A; the branch to itself holds pc
  // at 6.
  EXPECT_EQ(s.memory[0x20], 0x5Bu);
  EXPECT_EQ(s.w, 0x5Au);
  EXPECT_EQ(s.pc, 6u);
}

TEST(Oracle, AssemblerErrorsAreReported) {
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "oracle-bad");
  oracle::ToolResult a = oracle::Assemble(dir, "bad", "p18f452", "  notaninstruction 1\n  end\n");
  EXPECT_FALSE(a.ok);
  EXPECT_NE(a.error.find("notaninstruction"), std::string::npos) << a.error;
}
