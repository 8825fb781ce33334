/*
 * Checks ReadOptions on its own: the arguments go in as a list, and the tests look at what arrived
 * in the settings, the scan and the pool. No makefile is read and no job is started.
 */
#include "make_options.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace make {
namespace {

TEST(MakeOptions, ValuesFlagsAndTargets) {
  MakeSettings settings;
  ScanContext scan;
  SJobPool pool;
  // "-all" acts as -a and adds no target, "3x" counts as 3, and the second -f replaces the first.
  // The "-i" takes the empty string as its value and adds no folder.
  ASSERT_EQ(ReadOptions({"-all", "first", "-j", "3x", "-fproject.mak", "-f", "other.mak", "-c", "-n",
                         "-dDEBUG", "-dLEVEL=2", "-d", "X=abc", "-d1X", "-i", "", "-iinc", "/abs/t"},
                        settings, scan, pool),
            OptionsOutcome::Build);
  EXPECT_TRUE(settings.forced);
  EXPECT_TRUE(settings.combine);
  EXPECT_TRUE(settings.prefix_lines);
  EXPECT_EQ(settings.makefile, "other.mak");
  EXPECT_EQ(settings.targets, (std::vector<std::string>{"first", "/abs/t"}));
  EXPECT_EQ(pool.count(), 3);
  EXPECT_EQ(scan.include_dirs, std::vector<std::string>{"inc"});
  // The definitions from the command line must still be there after a reset.
  scan.defines.Reset();
  EXPECT_TRUE(scan.defines.IsDefined("DEBUG"));
  EXPECT_EQ(scan.defines.ValueOf("DEBUG"), -1);
  EXPECT_EQ(scan.defines.ValueOf("LEVEL"), 2);
  // A bad value drops the whole definition, so not even the name before '=' is defined.
  EXPECT_FALSE(scan.defines.IsDefined("X"));
  EXPECT_FALSE(scan.defines.IsDefined("1X"));
}

TEST(MakeOptions, DefaultsAndUsage) {
  MakeSettings settings;
  ScanContext scan;
  SJobPool pool;
  // The value of "-j-2" is "-2", which the pool refuses, so its count stays 1.
  ASSERT_EQ(ReadOptions({"-v", "-j-2"}, settings, scan, pool), OptionsOutcome::Build);
  EXPECT_EQ(settings.targets, std::vector<std::string>{"all"});
  EXPECT_EQ(settings.makefile, "Makefile");
  EXPECT_EQ(pool.count(), 1);
  MakeSettings later;
  EXPECT_EQ(ReadOptions({"x", "-?"}, later, scan, pool), OptionsOutcome::Usage);
}

}  // namespace
}  // namespace make
}  // namespace tarvix
