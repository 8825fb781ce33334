// Watch expressions over a real target: a PIC18 program assembled with
// gpasm fills an array, a structure and two pointers and runs in gpsim;
// the RAM gpsim shows becomes the test host's memory image, the program's
// symbols are written down by hand, and the evaluator must show what the
// simulator holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/gputils_oracle.h"
#include "test_host.h"

namespace tarvix {
namespace exprion {
namespace {

// arr: three signed 16-bit numbers at 0x20 (0x1234, 0x1245, 0x1256 | 0x8000);
// rec: { unsigned char a; int m; } at 0x30 with m = -2;
// p at 0x40 points to rec, q at 0x42 to arr[1]; pointers are 16 bits.
const char kProgram[] =
    "        include \"p18f452.inc\"\n"
    "        org 0\n"
    "        lfsr 0, 0x20\n"
    "        movlw 0x34\n"
    "        movwf 0x50, 0\n"
    "        movlw 3\n"
    "        movwf 0x51, 0\n"
    "again:  movff 0x50, POSTINC0\n"
    "        movlw 0x12\n"
    "        movff WREG, POSTINC0\n"
    "        movlw 0x11\n"
    "        addwf 0x50, 1, 0\n"
    "        decfsz 0x51, 1, 0\n"
    "        bra again\n"
    "        bsf 0x25, 7, 0\n"
    "        movlw 0x7F\n"
    "        movwf 0x30, 0\n"
    "        movlw 0xFE\n"
    "        movwf 0x31, 0\n"
    "        setf 0x32, 0\n"
    "        movlw 0x30\n"
    "        movwf 0x40, 0\n"
    "        clrf 0x41, 0\n"
    "        movlw 0x22\n"
    "        movwf 0x42, 0\n"
    "        clrf 0x43, 0\n"
    "stop:   clrwdt\n"
    "        bra stop\n"
    "        end\n";

enum : int32_t { kS16 = 1, kU8, kRecord };

constexpr unsigned kFirstAddress = 0x00;
constexpr unsigned kLastAddress = 0x5F;

class GpsimWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.Loaded()) << host_.LoadError();
    // ctest runs each test as a process of its own, possibly at once.
    std::string dir = oracle::FreshFolder(
        TARVIX_TEST_TMP, std::string("exprion-gpsim-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    oracle::ToolResult assembled = oracle::Assemble(dir, "watch", "p18f452", kProgram);
    ASSERT_TRUE(assembled.ok) << assembled.error;
    std::vector<unsigned> addresses;
    for (unsigned a = kFirstAddress; a <= kLastAddress; ++a) addresses.push_back(a);
    simulated_ = oracle::Simulate(dir + "/watch.hex", "p18f452", 500, addresses);
    ASSERT_TRUE(simulated_.ok) << simulated_.error;

    FakeHost& h = host_.host;
    for (const auto& byte : simulated_.memory) h.memory[byte.first] = static_cast<uint8_t>(byte.second);
    h.types[kS16] = {16, true, true, false, false};
    h.types[kU8] = {8, false, true, false, false};
    h.types[kRecord] = {24, false, false, false, true};
    h.symbols["arr"] = {kS16, 0, {3}, 0x20 * 8, true};
    h.symbols["rec"] = {kRecord, 0, {}, 0x30 * 8, true};
    h.symbols["p"] = {kRecord, 1, {}, 0x40 * 8, false};
    h.symbols["q"] = {kS16, 1, {}, 0x42 * 8, false};
    h.members[{kRecord, "a"}] = {kU8, 0, {}, 0};
    h.members[{kRecord, "m"}] = {kS16, 0, {}, 8};
    ASSERT_EQ(1, host_.InitFake());
  }

  // A signed 16-bit number from the RAM gpsim showed.
  int Simulated16(unsigned address) {
    return static_cast<int16_t>(simulated_.memory.at(address) | simulated_.memory.at(address + 1) << 8);
  }

  TestHost host_;
  oracle::SimulationResult simulated_;
};

TEST_F(GpsimWatchTest, ShowsWhatTheSimulatedTargetHolds) {
  ASSERT_EQ(0x30u, simulated_.memory.at(0x40)) << simulated_.log;
  int pointed = simulated_.memory.at(0x42) | simulated_.memory.at(0x43) << 8;

  EXPECT_EQ(std::to_string(Simulated16(0x24)), host_.Evaluate("arr[2]").output);
  EXPECT_EQ(std::to_string(Simulated16(0x31)), host_.Evaluate("p->m").output);
  EXPECT_EQ(std::to_string(Simulated16(pointed)), host_.Evaluate("*q").output);
  // And what the program meant to store there.
  EXPECT_EQ("-28074", host_.Evaluate("arr[2]").output);
  EXPECT_EQ("-2", host_.Evaluate("p->m").output);
  EXPECT_EQ("4677", host_.Evaluate("*q").output);
  EXPECT_EQ("#0x1245", host_.Evaluate("*q", 3).output);
  EXPECT_EQ("127", host_.Evaluate("rec.a").output);
  EXPECT_EQ("#true", host_.Evaluate("*q == arr[1] && p->m == rec.m").output);
  EXPECT_EQ("-28076", host_.Evaluate("arr[2] + p->m").output);
}

TEST_F(GpsimWatchTest, ReadsOnlyTheBytesOfWhatItShows) {
  host_.host.TakeCalls();
  ASSERT_EQ(1, host_.Evaluate("p->m").returned);
  std::vector<std::string> reads;
  for (const std::string& call : host_.host.TakeCalls()) {
    if (call.rfind("ReadMemoryByte", 0) == 0) reads.push_back(call);
  }
  EXPECT_EQ((std::vector<std::string>{"ReadMemoryByte 0x31", "ReadMemoryByte 0x32"}), reads);
}

// A watch on an element past the array's extent shows what the target holds
// there, as the program's own code would read it.
TEST_F(GpsimWatchTest, AnIndexPastTheExtentShowsTheMemoryBehindTheArray) {
  host_.host.symbols["bytes"] = {kU8, 0, {4}, 0x2C * 8, true};  // unsigned char bytes[4], just before rec
  const struct {
    const char* expression;
    unsigned address;
  } cases[] = {{"bytes[4]", 0x30}, {"bytes[5]", 0x31}, {"bytes[65535]", 0x2C + 65535u}};
  for (const auto& c : cases) {
    host_.host.TakeCalls();
    TestHost::outcome shown = host_.Evaluate(c.expression);
    std::vector<std::string> reads;
    for (const std::string& call : host_.host.TakeCalls()) {
      if (call.rfind("ReadMemoryByte", 0) == 0) reads.push_back(call);
    }
    char expected_read[40];
    std::snprintf(expected_read, sizeof expected_read, "ReadMemoryByte 0x%X", c.address);
    EXPECT_EQ(std::vector<std::string>{expected_read}, reads) << c.expression;
    if (simulated_.memory.count(c.address) != 0) {
      EXPECT_EQ(std::to_string(simulated_.memory.at(c.address)), shown.output) << c.expression;
    } else {
      EXPECT_EQ(0, shown.returned) << c.expression << " gave " << shown.output;
    }
  }
  EXPECT_EQ("127", host_.Evaluate("bytes[4]").output);  // rec.a
  EXPECT_EQ("254", host_.Evaluate("bytes[5]").output);  // the low byte of rec.m
  // arr[8] of three 16-bit numbers at 0x20 is the pair at 0x30.
  EXPECT_EQ(std::to_string(Simulated16(0x30)), host_.Evaluate("arr[8]").output);
  EXPECT_EQ("-385", host_.Evaluate("arr[8]").output);
}

}  // namespace
}  // namespace exprion
}  // namespace tarvix
