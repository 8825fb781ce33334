// The heap functions of the run-time library over a 256-byte heap: one
// program allocates until exhaustion, frees in another order (with a double
// free and pointers alloc never gave), allocates again, compacts and asks
// for the heap's state. It runs in gpsim (translated by the Ardix
// translation, the heap's placeholders set to 0x400-0x4FF) and on the host
// (the same sources compiled by the host's C compiler over an array); both
// must agree, and with the values the allocator's rules give.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/runtime_program.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace runtime_test {
namespace {

const HeapRun kHeap = {0x400, 0x4FF};

// Reads the heap state through ___get_heap_info, written to 0x3F0 (free
// bytes) and 0x3F2 (largest allocation), outside the heap.
const char* const kScenario = R"(
unsigned short p1, p2, p3, p4, p5, q, f0, f1, f2, f3, f4, f5;
unsigned char b0, b1, b2, b3, b4, b5, n, h0, h1, h2, done;
unsigned short info_free;
unsigned char info_big;
void *vp;

void info(void)
{
    unsigned short *where_free;
    unsigned char *where_big;
    unsigned char low;
    where_free = (unsigned short *)0x3F0;
    where_big = (unsigned char *)0x3F2;
    ___get_heap_info(where_free, where_big);
    info_free = __heap_read(0x3F1);
    info_free = info_free << 8;
    low = __heap_read(0x3F0);
    info_free = info_free | low;
    info_big = __heap_read(0x3F2);
}

void release(unsigned short at)
{
    vp = (void *)at;
    free(vp);
}

void main(void)
{
    ___heap_init();
    info();
    f0 = info_free;
    b0 = info_big;
    vp = alloc(100);
    p1 = (unsigned short)vp;
    vp = alloc(100);
    p2 = (unsigned short)vp;
    vp = alloc(30);
    p3 = (unsigned short)vp;
    vp = alloc(0);
    p5 = (unsigned short)vp;
    n = 0;
    vp = alloc(10);
    q = (unsigned short)vp;
    while (q != 0) {
        n++;
        vp = alloc(10);
        q = (unsigned short)vp;
    }
    info();
    f1 = info_free;
    b1 = info_big;
    release(p2);
    release(p2);
    release(0x466);
    release(0x466);
    q = p1 + 1;
    release(q);
    release(0x50);
    release(0);
    info();
    f2 = info_free;
    b2 = info_big;
    vp = alloc(105);
    p4 = (unsigned short)vp;
    release(p4);
    release(0x471);
    release(p1);
    release(0x4E6);
    release(0x4F1);
    ___heap_compact();
    h0 = __heap_read(0x400);
    h1 = __heap_read(0x465);
    h2 = __heap_read(0x4E5);
    info();
    f3 = info_free;
    b3 = info_big;
    vp = alloc(127);
    q = (unsigned short)vp;
    vp = alloc(127);
    p5 = p5 | (unsigned short)vp;
    vp = alloc(100);
    p3 = p3 | (unsigned short)vp;
    info();
    f4 = info_free;
    b4 = info_big;
    done = 1;
}
)";

const std::vector<std::string> kNames = {"p1", "p2", "p3", "p4", "p5", "q",  "f0", "f1", "f2", "f3",
                                         "f4", "b0", "b1", "b2", "b3", "b4", "n",  "h0", "h1", "h2",
                                         "done"};

// The heap functions for the host, the placeholders replaced by the run.
std::string HeapSource() {
  std::string text = LibraryText("runtime/heap.c");
  for (auto [placeholder, value] : {std::pair<std::string, std::string>{"0x5555", "0x400"}, {"0x7777", "0x4FF"}})
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
      text.replace(at, placeholder.size(), value);
  return text;
}

// The scenario compiled by the host's C compiler: the same library sources,
// memory an array of the data addresses.
std::map<std::string, uint64_t> HostValues() {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "heap_host");
  std::string source = LibraryText("include/ardix.h") + LibraryText("runtime/heap_access.h") +
                       "static unsigned char memory[65536];\n"
                       "unsigned char __heap_read(unsigned short at) { return memory[at]; }\n"
                       "void __heap_write(unsigned short at, unsigned char value) { memory[at] = value; }\n" +
                       HeapSource() + "#define main program_main\n" + kScenario +
                       "#undef main\n#include <stdio.h>\nint main(void) {\n  program_main();\n";
  for (const std::string& name : kNames)
    source += "  printf(\"" + name + " %lu\\n\", (unsigned long)" + name + ");\n";
  source += "  return 0;\n}\n";
  std::ofstream(folder + "/host.c") << source;
  std::map<std::string, uint64_t> values;
  platform::ProcessResult built =
      platform::RunProgram({"/usr/bin/cc", "-w", "-o", folder + "/host", folder + "/host.c"}, 60000);
  if (built.exit_code != 0) return values;
  platform::ProcessOptions options;
  options.stdout_path = folder + "/host.txt";
  platform::RunProgram({folder + "/host"}, 10000, options);
  std::ifstream out(options.stdout_path);
  std::string name;
  for (uint64_t value; out >> name >> value;) values[name] = value;
  return values;
}

TEST(Heap, AllocFreeCompactAndInfoInGpsimAsOnTheHost) {
  std::map<std::string, uint64_t> host = HostValues();
  ASSERT_EQ(host.size(), kNames.size()) << "the host build of the scenario failed";
  // The library's own text: its placeholders become heap-targeted
  // operands, set to the run by the harness as the linker sets them.
  ProgramResult run = RunProgram(LibraryText("runtime/heap_access.c") + LibraryText("runtime/heap.c") + kScenario, kNames,
                                 2000000, "heap_scenario", &kHeap, true);
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_EQ(run.values["done"], 1u) << "the program did not finish";
  for (const std::string& name : kNames) EXPECT_EQ(run.values[name], host[name]) << name;

  // The rules, on the host's run. Two blocks of 127 data bytes to begin with.
  EXPECT_EQ(host["f0"], 254u);
  EXPECT_EQ(host["b0"], 127u);
  // One 100-byte block in each; 30 bytes fit nowhere; alloc(0) gives 0.
  EXPECT_EQ(host["p1"], 0x401u);
  EXPECT_EQ(host["p2"], 0x481u);
  EXPECT_EQ(host["p5"], 0u);
  // Four blocks of 10 in the two 27-byte rests (11 bytes each), until
  // exhaustion leaves two 4-byte rests.
  EXPECT_EQ(host["n"], 4u);
  EXPECT_EQ(host["f1"], 8u);
  EXPECT_EQ(host["b1"], 4u);
  // p2 merges with the free rest before it (4 + 1 + 100); the 10-byte block
  // freed twice counts once; the foreign pointers change nothing.
  EXPECT_EQ(host["f2"], 105u + 10u + 4u);
  EXPECT_EQ(host["b2"], 105u);
  // The merged block is found first-fit.
  EXPECT_EQ(host["p4"], 0x47Cu);
  // Everything freed, each block merged with its free neighbours as far as
  // a block can grow, and compacted: three free blocks.
  EXPECT_EQ(host["h0"], 100u);
  EXPECT_EQ(host["h1"], 127u);
  EXPECT_EQ(host["h2"], 26u);
  EXPECT_EQ(host["f3"], 100u + 127u + 26u);
  EXPECT_EQ(host["b3"], 127u);
  // The largest block once, then no second one; the first block fits 100.
  EXPECT_EQ(host["q"], 0x466u);
  EXPECT_EQ(host["p3"], 0x401u);
  EXPECT_EQ(host["f4"], 26u);
  EXPECT_EQ(host["b4"], 26u);
}

// A program without heap: the linker gives the empty run (the last address
// one below the first, 0). Nothing is written, alloc gives 0, and the info
// call reports nothing free.
TEST(Heap, TheEmptyRunGivesNothing) {
  const HeapRun empty = {0x0000, 0xFFFF};
  const char* scenario = R"(
unsigned char sentinel, big, done;
unsigned short got, free_bytes;
void *vp;
void main(void)
{
    sentinel = 0xA5;
    ___heap_init();
    vp = alloc(1);
    got = (unsigned short)vp;
    free(vp);
    ___heap_compact();
    free_bytes = 0x1234;
    big = 0x56;
    ___get_heap_info(&free_bytes, &big);
    done = 1;
}
)";
  ProgramResult run = RunProgram(LibraryText("runtime/heap_access.c") + LibraryText("runtime/heap.c") + scenario,
                                 {"sentinel", "got", "free_bytes", "big", "done"}, 200000, "heap_empty", &empty,
                                 true);
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_EQ(run.values["done"], 1u) << "the program did not finish";
  EXPECT_EQ(run.values["sentinel"], 0xA5u);
  EXPECT_EQ(run.values["got"], 0u);
  EXPECT_EQ(run.values["free_bytes"], 0u);
  EXPECT_EQ(run.values["big"], 0u);
}

}  // namespace
}  // namespace runtime_test
}  // namespace ardix
}  // namespace tarvix
