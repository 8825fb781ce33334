// The routines the linker makes, read back as the instruction records of
// their bodies.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "linker/front/pseudo_table.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/rom_map.h"
#include "linker/model/var_table.h"
#include "linker/routines/delay_routines.h"
#include "linker/routines/fptr_dispatch.h"
#include "linker/routines/linker_routines.h"
#include "linker/routines/routine_builder.h"

namespace tarvix {
namespace linker {
namespace {

using namespace instr;

// One line per record: the name without "INSTR_", then the operand: #n for
// a number, a variable's name (registers by name) with [byte], labels as
// L0, L1, ... in order of appearance, and /x for a third operand.
class Listing {
 public:
  // Walks the whole body at once, so the lines are a snapshot; later changes to the function don't
  // show.
  explicit Listing(CObjFunction& f) { Walk(f.body); }
  std::vector<std::string> lines;
  std::string Text() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
  // The lines between the first line equal to `from` and the next `to`.
  std::vector<std::string> Between(const std::string& from, const std::string& to, size_t skip = 0) const;

 private:
  // A label gets its name when it first appears, even if that is in a jump ahead of its
  // definition. The expected texts therefore don't depend on the ids the routines happened to
  // draw.
  std::string Label(uint32_t id) {
    auto it = labels_.find(id);
    if (it == labels_.end()) it = labels_.emplace(id, "L" + std::to_string(labels_.size())).first;
    return it->second;
  }
  // Registers are looked up first and any other id must be a known variable. A variable without a
  // name prints as "?" and its parameter number. Only names are shown, so two variables of
  // different functions that share a name look alike in a line.
  std::string VarText(uint32_t id, uint16_t byte) {
    static const std::map<uint32_t, std::string> kRegisters = {
        {kRegStatus, "STATUS"}, {kRegPcl, "PCL"}, {kRegPclath, "PCLATH"}, {kRegPclatu, "PCLATU"},
        {kRegTblptru, "TBLPTRU"}, {kRegTblptrh, "TBLPTRH"}, {kRegTblptrl, "TBLPTRL"}, {kRegTablat, "TABLAT"}};
    auto reg = kRegisters.find(id);
    std::string name = reg != kRegisters.end() ? reg->second : FindVarById(id)->name;
    if (name.empty()) name = "?" + std::to_string(FindVarById(id)->parameter_number);
    return name + "[" + std::to_string(byte) + "]";
  }
  void Walk(CObjScope& scope) {
    // Code elements are nested scopes or single records. Braces around a nested scope let the
    // tests cut out one dispatch stub with Between.
    for (CObjCodeElem* element : scope.code.elements()) {
      if (auto* nested = dynamic_cast<CObjScope*>(element)) {
        lines.push_back("{");
        Walk(*nested);
        lines.push_back("}");
        continue;
      }
      CPINSTRUCT& p = *static_cast<CObjOpcode*>(element)->instruction;
      std::string name = p.GetName();
      if (name.compare(0, 6, "INSTR_") == 0) name = name.substr(6);
      std::ostringstream line;
      line << name;
      const auto& table = static_cast<CTablePseudo&>(p);
      if (p.code >= kCodeJumpTableBegin && p.code <= kCodeJumpTableEnd) {
        // One table a routine: its id says nothing more.
      } else if (p.code == INSTR_LABEL) {
        line << " " << Label(table.label_id);
      } else if (p.code == 0xFFF2) {
        static const char* const kBytes[] = {"low", "high", "upper"};
        line << " " << Label(table.label_id) << " " << kBytes[table.byte_selector];
      } else if (p.code == INSTR_MEM1_TO_MEM2) {
        const auto& move = static_cast<CINSTR_MEM1_TO_MEM2&>(p);
        line << " " << VarText(p.operand, p.offset) << " " << VarText(move.second.operand, move.second.byte_index);
      } else if (p.code == INSTR_GOTO_IF_NOT_Z) {
        // This record keeps its label in the third operand, unlike the plain jumps below, which
        // have it in the first.
        line << " " << Label(p.extra);
      } else if (p.code == INSTR_CALL) {
        line << " " << FindFunctionById(p.operand)->name;
      } else if (p.code == INSTR_GOTO || p.code == INSTR_BRANCH || p.code == INSTR_BRANCH_IF_NOT_Z) {
        line << " " << Label(p.operand);
      } else if (p.mode == kModeNumber) {
        line << " #" << p.operand;
      } else if (p.mode == kModeVar) {
        // The suffix appears only when the third operand is not zero: the zero flag, bit 2, prints
        // as "STATUS[0]/2", but the carry, bit 0, as plain "STATUS[0]".
        line << " " << VarText(p.operand, p.offset);
        if (p.extra) line << "/" << p.extra;
      } else if (p.operand) {
        line << " " << p.operand;
      }
      lines.push_back(line.str());
    }
  }
  std::map<uint32_t, std::string> labels_;
};

// skip is counted down only on lines that match, so skip = 1 starts at the second match. If from
// is missing the result is empty; if to is missing it runs to the last line, which the tests use
// with "-" as an end that never comes.
std::vector<std::string> Listing::Between(const std::string& from, const std::string& to, size_t skip) const {
  std::vector<std::string> out;
  size_t i = 0;
  for (; i < lines.size(); ++i)
    if (lines[i] == from && skip-- == 0) break;
  for (++i; i < lines.size() && lines[i] != to; ++i) out.push_back(lines[i]);
  return out;
}

// Compares prefixes only, so the caller picks how much to give: "BRANCH L" counts the plain
// branches and leaves out BRANCH_IF_NOT_Z.
size_t Count(const std::vector<std::string>& lines, const std::string& prefix) {
  size_t n = 0;
  for (const std::string& line : lines) n += line.compare(0, prefix.size(), prefix) == 0;
  return n;
}

// Runs the routine builders without expanding any code and checks the records, the function
// numbers and the messages. The functions list owns what the builders append, so the routine just
// made is at its back.
class LinkerRoutinesTest : public LinkTest {
 protected:
  // Each function leaves the global table before it is deleted, and the delay table, which points
  // to the delay routines, is emptied before the base class cleans up.
  void TearDown() override {
    for (CObjFunction* f : functions) {
      FunctionTable().UnregisterFunction(f);
      delete f;
    }
    functions.clear();
    ResetDelayTable();
    LinkTest::TearDown();
  }
  // The ids run from 0x10000501, since the size is taken after the object is added. Objects are
  // held by pointer, so the reference stays good when more are added.
  CObjRomObject& Object(std::vector<uint8_t> bytes) {
    objects.emplace_back(new CObjRomObject);
    objects.back()->id = 0x10000500 + static_cast<uint32_t>(objects.size());
    objects.back()->data = std::move(bytes);
    return *objects.back();
  }
  // What a call tree without any call of the routines leaves.
  void NothingCalled() {
    // No call tree is built in these tests, so the two fields ReportDelays goes by are set by
    // hand. A test then marks single routines as called.
    for (CObjFunction* f : functions) {
      f->call_info.call_depth = 0;
      f->thread_number = 9999;
    }
  }
  CObjFunction* Find(const std::string& name) const {
    for (CObjFunction* f : functions)
      if (f->name == name) return f;
    return nullptr;
  }
  // A function with a body; parameters of the given byte sizes.
  CObjFunction* UserFunction(const std::string& name, uint32_t id, std::vector<int> params, int ret_bytes) {
    // A size of 1 gives the one-byte type and any other the two-byte type; ret_bytes of 0 leaves
    // out $ret, which is how a function without a result looks. The address counts as taken unless
    // the test clears the mark.
    CObjFunction* f = AddFunction(name, id);
    uint8_t index = 0;
    for (int bytes : params) {
      const uint32_t type = bytes == 1 ? 0xF0000001 : 0xF0000007;
      f->parameters.AddVar(new CObjVar(NextVarId(), name + "_p" + std::to_string(index), type, 0, id, index));
      ++index;
    }
    if (ret_bytes)
      f->body.variables().AddVar(
          new CObjVar(NextVarId(), "$ret", ret_bytes == 1 ? 0xF0000001 : 0xF0000007, 0, 0xFFFFFFFF, 0));
    f->address_taken = 1;
    return f;
  }

  std::list<CObjFunction*> functions;
  RomObjects objects;
};

// Two bytes share a program word, the first in the low half: 1 and 2 give 1 + 2 * 256 = 513, 3 and
// 4 give 1027. The odd fifth byte stands alone with a high half of zero. The table pointer
// registers are loaded with the address of this data before the common tail.
TEST_F(LinkerRoutinesTest, Pic18RomDataArePairsOfBytesInWords) {
  Reset(kPic18);
  const uint32_t id = Object({1, 2, 3, 4, 5}).id;
  ASSERT_NE(nullptr, BuildRomGetPic18(functions, objects));
  const Listing listing(*functions.back());
  EXPECT_EQ((std::vector<std::string>{"DIRECT #513", "DIRECT #1027", "DIRECT #5", "DBG_OPTIMIZATION #1", "RETURN"}),
            listing.Between("LABEL L1", "-"));
  // The number of an object is its position in the list, not its id.
  EXPECT_EQ(0u, RomObjectNumber(id));
  // One object: no dispatch, its entry falls into the common tail.
  EXPECT_EQ((std::vector<std::string>{"DBG_OPTIMIZATION #0", "MEM_TO_W idx[0]", "W_TO_MEM romAddr[2]", "LABEL L0",
                                      "JUMP_TABLE_BEGIN", "JUMP_TABLE_ENTRY",
                                      "LABEL_ADDR_TO_W L1 upper", "W_TO_MEM TBLPTRU[0]", "LABEL_ADDR_TO_W L1 high",
                                      "W_TO_MEM TBLPTRH[0]", "LABEL_ADDR_TO_W L1 low", "W_TO_MEM TBLPTRL[0]",
                                      "JUMP_TABLE_END", "LABEL L2"}),
            std::vector<std::string>(listing.lines.begin(), listing.lines.begin() + 14))
      << listing.Text();
}

// The index is turned into an offset of 16 bytes an entry by four doublings of a two-byte number,
// which makes the eight shift records. When the table address is added, the carry of the high byte
// has to survive until the upper byte: loading W and clearing PCLATU leave it alone, so the add
// with carry can come after them.
TEST_F(LinkerRoutinesTest, Pic18DispatchOfSeveralObjects) {
  Reset(kPic18);
  Object({7});
  const uint32_t second = Object({8, 9}).id;
  ASSERT_NE(nullptr, BuildRomGetPic18(functions, objects));
  const Listing listing(*functions.back());
  EXPECT_EQ(1u, RomObjectNumber(second));
  EXPECT_EQ(8u, Count(listing.lines, "LSHIFT_MEM_TO_MEM")) << listing.Text();
  // Entries of 8 instructions (16 bytes); the last one falls through.
  EXPECT_EQ(7u, listing.Between("JUMP_TABLE_ENTRY", "JUMP_TABLE_ENTRY").size());
  // Seven records make eight words because GOTO takes two words on a PIC18. All entries but the
  // last need this length, or the computed jump would land inside an entry.
  EXPECT_EQ("GOTO L2", listing.Between("JUMP_TABLE_ENTRY", "JUMP_TABLE_ENTRY").back());
  EXPECT_EQ(6u, listing.Between("JUMP_TABLE_ENTRY", "JUMP_TABLE_END", 1).size());
  // The upper byte of the table address takes the carry of the high byte.
  EXPECT_EQ((std::vector<std::string>{"LABEL_ADDR_TO_W L0 upper", "CLR_MEM PCLATU[0]", "MEM_ADD_W_ADD_C_TO_MEM PCLATU[0]",
                                      "MEM_TO_W romAddr[1]"}),
            listing.Between("MEM_ADD_W_ADD_C_TO_MEM romAddr[1]", "W_TO_MEM PCLATH[0]"));
}

TEST_F(LinkerRoutinesTest, Pic16EntriesLoadPclathOnlyWithSeveralPages) {
  struct Case {
    uint32_t rom_end;
    size_t first_entry;
  };
  // ROM up to 0x7FF is a single 2048-word page, so an entry is four records. ROM up to 0x1FFF has
  // four pages, and the two extra records that load PCLATH make it six.
  for (const Case& c : {Case{0x7FF, 4}, Case{0x1FFF, 6}}) {
    Reset(kPic16);
    RomMap().AddRegion(0, c.rom_end, 0);
    objects.clear();
    Object({1, 2});
    Object({3});
    ASSERT_NE(nullptr, BuildRomGetPic16(functions, objects));
    const Listing listing(*functions.back());
    const std::vector<std::string> entry = listing.Between("JUMP_TABLE_ENTRY", "JUMP_TABLE_ENTRY");
    EXPECT_EQ(c.first_entry, entry.size()) << listing.Text();
    EXPECT_EQ("GOTO", entry.back().substr(0, 4));
    // The last entry falls through to the common tail, so it needs neither the GOTO nor the PCLATH
    // load before it and is three records in both cases.
    EXPECT_EQ(3u, listing.Between("JUMP_TABLE_ENTRY", "JUMP_TABLE_END", 1).size());
    // objNumb x 6: every addition carries into the high byte on its own.
    EXPECT_EQ(c.first_entry == 6 ? 3u : 1u, Count(listing.lines, "INC_MEM romAddr[0]")) << listing.Text();
    // The data of a PIC16 are RETLW records, one a byte, each returning its byte in W. Of the last
    // seven records the first five are the two labelled objects; the two that close the routine
    // are not looked at.
    const std::vector<std::string> data(listing.lines.end() - 7, listing.lines.end());
    EXPECT_EQ("LABEL", data[0].substr(0, 5));
    EXPECT_EQ((std::vector<std::string>{"RETLW #1", "RETLW #2"}), std::vector<std::string>(data.begin() + 1, data.begin() + 3));
    EXPECT_EQ("LABEL", data[3].substr(0, 5));
    EXPECT_EQ("RETLW #3", data[4]);
    for (CObjFunction* f : functions) delete f;
    functions.clear();
  }
}

TEST_F(LinkerRoutinesTest, RomDataLimits) {
  struct Case {
    int core;
    size_t objects;
    size_t bytes;
    const char* message;
  };
  // 256 objects of 256 bytes are the largest that pass on either core. On a PIC18 the data go out
  // in pairs, and the size message comes once for each word past byte 256: 257 bytes reach one
  // such word, 259 reach two.
  const Case cases[] = {
      {kPic18, 256, 256, ""},
      {kPic16, 256, 256, ""},
      {kPic18, 257, 1, "Error: ROM data max number of objects(256) exceeded!\n"},
      {kPic16, 257, 1, "Error: ROM data max number of objects(256) exceeded!\n"},
      {kPic16, 1, 257, "Error: ROM data max size of 255 bytes exceeded!\n"},
      {kPic18, 1, 257, "Error: ROM data max size of 256 bytes exceeded!\n"},
      {kPic18, 1, 259, "Error: ROM data max size of 256 bytes exceeded!\nError: ROM data max size of 256 bytes exceeded!\n"},
  };
  for (const Case& c : cases) {
    Reset(c.core);
    objects.clear();
    for (size_t i = 0; i < c.objects; ++i) Object(std::vector<uint8_t>(c.bytes, 0x5A));
    testing::internal::CaptureStderr();
    CObjFunction* made = c.core == kPic18 ? BuildRomGetPic18(functions, objects) : BuildRomGetPic16(functions, objects);
    EXPECT_EQ(c.message, testing::internal::GetCapturedStderr()) << c.objects << " x " << c.bytes;
    // An empty message in the table stands for success. On an error the builder returns null,
    // though it has already put the function into the list.
    EXPECT_EQ(*c.message == 0, made != nullptr);
    // The routine is there in any case.
    EXPECT_EQ("__rom_get", functions.back()->name);
    for (CObjFunction* f : functions) delete f;
    functions.clear();
  }
}

TEST_F(LinkerRoutinesTest, TooManyRomObjectsFailTheLink) {
  Reset(kPic18);
  // One byte each, so the count of objects is the only limit that can be broken.
  for (int i = 0; i < 257; ++i) Object({1});
  testing::internal::CaptureStderr();
  try {
    GenerateLinkerRoutines(kPic18, 4000000, functions, objects);
    ADD_FAILURE() << "no exception";
  } catch (const CGeneralException& e) {
    // The cause goes to stderr and the exception carries only the general text, so both have to be
    // checked.
    EXPECT_EQ("Error: ROM object generation Failed", e.Text());
  }
  EXPECT_EQ("Error: ROM data max number of objects(256) exceeded!\n", testing::internal::GetCapturedStderr());
}

TEST_F(LinkerRoutinesTest, RoutinesInOrderWithLinkerIds) {
  Reset(kPic16);
  Object({1});
  GenerateLinkerRoutines(kPic16, 4000000, functions, objects);
  std::vector<std::string> names;
  for (CObjFunction* f : functions) {
    names.push_back(f->name);
    // Ids from 0xF0000001 up mark what the linker made itself; the function, its scope, its
    // parameters and its locals all take theirs from that range.
    EXPECT_GE(f->id, 0xF0000001u);
    EXPECT_GE(f->body.id, 0xF0000001u);
    EXPECT_EQ(1, f->flags & 1);
    EXPECT_EQ(f, FindFunctionById(f->id));
    for (CObjVar* v : f->parameters.vars()) EXPECT_GE(v->id, 0xF0000001u);
    for (CObjVar* v : f->body.variables().vars()) EXPECT_GE(v->id, 0xF0000001u);
  }
  // delay_ms has to come before delay_s, which calls it by id and stores into its parameter.
  EXPECT_EQ((std::vector<std::string>{"delay_us", "delay_10us", "delay_100us", "delay_ms", "delay_s", "__rom_get",
                                      "__fptr"}),
            names);
}

TEST_F(LinkerRoutinesTest, DelaysAtFourMegahertz) {
  Reset(kPic16);
  GenerateLinkerRoutines(kPic16, 4000000, functions, objects);
  const SDelayTable& table = DelayTable();
  struct Row {
    const char* name;
    int resolution;
    int inexact;
    int no_zero_check;
    float unit_delay;
    float overhead;
  };
  // At 4 MHz a cycle lasts one microsecond. The shortest loop is 4 cycles, so delay_us can only
  // count in steps of 4 and is inexact, while the others reach their unit with one pass. The two
  // shortest delays do no zero test: an argument of 0 would be decremented to 255 and run 256
  // passes.
  const Row rows[] = {
      {"delay_us", 4, 1, 1, 0.001f, 0.01f},
      {"delay_10us", 1, 0, 1, 0.01f, 0},
      {"delay_100us", 1, 0, 0, 0.1f, 0},
      {"delay_ms", 1, 0, 0, 1.0f, 0},
  };
  for (size_t i = 0; i < 4; ++i) {
    const SDelayInfo& info = table.delays[i];
    EXPECT_EQ(rows[i].name, info.function->name);
    EXPECT_EQ(rows[i].resolution, info.resolution) << rows[i].name;
    EXPECT_EQ(rows[i].inexact, info.inexact) << rows[i].name;
    EXPECT_EQ(rows[i].no_zero_check, info.no_zero_check) << rows[i].name;
    EXPECT_FLOAT_EQ(rows[i].unit_delay, info.unit_delay) << rows[i].name;
    EXPECT_FLOAT_EQ(rows[i].overhead, info.overhead) << rows[i].name;
    EXPECT_EQ(0, info.error);
  }
  EXPECT_EQ("Listing", std::string("Listing"));
  // Rounds the argument up to passes of four: (del + 3) / 4. The shifts rotate through the carry,
  // so the ninth bit of the sum is kept but a stray bit can end up on top, which the mask removes.
  // For 254 the sum is 257, a byte of 1 with carry; the rotations give 128 and 192, and the mask
  // leaves 64. A pass is NOP, decrement and GOTO, 1 + 1 + 2 cycles.
  EXPECT_EQ("DBG_OPTIMIZATION #0\nNUM_TO_W #3\nMEM_ADD_W_TO_MEM del[0]\nRSHIFT_MEM_TO_MEM del[0]\n"
            "RSHIFT_MEM_TO_MEM del[0]\nNUM_TO_W #127\nMEM_AND_W_TO_MEM del[0]\nLABEL L0\nNOP\n"
            "DEC_MEM_SKIP_IF_Z del[0]\nGOTO L0\nDBG_OPTIMIZATION #1\nRETURN\n",
            Listing(*Find("delay_us")).Text());
  // Seven NOPs, the decrement and the GOTO make 7 + 1 + 2 = 10 cycles, ten microseconds a pass.
  EXPECT_EQ("DBG_OPTIMIZATION #0\nLABEL L0\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\n"
            "DEC_MEM_SKIP_IF_Z del[0]\nGOTO L0\nDBG_OPTIMIZATION #1\nRETURN\n",
            Listing(*Find("delay_10us")).Text());
  // An argument of 0 returns at once. Adding 255 counts W down by one, and the inner loop takes 4
  // cycles a pass but 3 on the last: 249 * 4 - 1 = 995. With the load of W, the NOP, the decrement
  // and the GOTO that is 995 + 1 + 1 + 1 + 2 = 1000 cycles.
  EXPECT_EQ("DBG_OPTIMIZATION #0\nTEST_MEM del[0]\nGOTO_IF_NOT_Z L0\nRETURN\nLABEL L0\nNUM_TO_W #249\nLABEL L1\n"
            "VAL_ADD_W_TO_W #255\nTEST_BIT_SKIP_IF_SET STATUS[0]/2\nGOTO L1\nNOP\n"
            "DEC_MEM_SKIP_IF_Z del[0]\nGOTO L0\nDBG_OPTIMIZATION #1\nRETURN\n",
            Listing(*Find("delay_ms")).Text());
  // delay_s: four times 250 ms a second, through delay_ms's own parameter.
  const Listing seconds(*Find("delay_s"));
  // Two variables print as del[0] here: the stores go to the parameter of delay_ms, the decrement
  // at the end to that of delay_s. The argument is loaded again before each call because delay_ms
  // counts it down to zero.
  EXPECT_EQ("LABEL L0\nNUM_TO_W #250\nW_TO_MEM del[0]\nCALL delay_ms\nNUM_TO_W #250\nW_TO_MEM del[0]\nCALL delay_ms\n"
            "NUM_TO_W #250\nW_TO_MEM del[0]\nCALL delay_ms\nNUM_TO_W #250\nW_TO_MEM del[0]\nCALL delay_ms\n"
            "DEC_MEM_SKIP_IF_Z del[0]\nGOTO L0\nRETURN\n",
            seconds.Text());
  // The first variable of the body stands in for the parameter of delay_ms and so carries that
  // function's id, not the id of delay_s.
  CObjVar* argument = Find("delay_s")->body.variables().vars().front();
  EXPECT_EQ(Find("delay_ms")->id, argument->function_id);
  EXPECT_EQ(0, table.delays[4].inexact);
}

// Jumps on a PIC18 are relative branches of one word. Skipping a two-word GOTO would cost a cycle
// more than skipping a branch, and the loop shapes would no longer hold for both cores.
TEST_F(LinkerRoutinesTest, Pic18DelaysBranch) {
  Reset(kPic18);
  GenerateLinkerRoutines(kPic18, 4000000, functions, objects);
  const Listing listing(*Find("delay_ms"));
  // Between stops before the label, so these four records are the whole zero test at the entry.
  EXPECT_EQ((std::vector<std::string>{"TEST_MEM del[0]", "NOP", "BRANCH_IF_NOT_Z L0", "RETURN"}),
            listing.Between("DBG_OPTIMIZATION #0", "LABEL L0"));
  EXPECT_EQ(2u, Count(listing.lines, "BRANCH L"));
  EXPECT_EQ(0u, Count(listing.lines, "GOTO"));
}

TEST_F(LinkerRoutinesTest, LoopShapes) {
  struct Case {
    double cycles;
    bool found;
    uint32_t i, j, k, t;
  };
  // A pass costs j + 4 + k * (i + 4) cycles. For 10 that is 1 + 4 + 1 * 5, and for 1000 it is 0 +
  // 4 + 249 * 4. The largest is 127 + 4 + 255 * 131 = 33536, so one cycle more has no shape.
  const Case cases[] = {
      {4, true, 0, 0, 0, 4},       {10, true, 1, 1, 1, 10},  {1000, true, 0, 0, 249, 1000},
      {33536, true, 127, 127, 255, 33536}, {33537, false, 0, 0, 0, 0}, {50000, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SLoopShape shape;
    EXPECT_EQ(c.found, FindLoopShape(c.cycles, &shape)) << c.cycles;
    // When no shape is found the output is not looked at; the zeros in those rows are only
    // fillers.
    if (!c.found) continue;
    EXPECT_EQ(c.t, shape.t) << c.cycles;
    EXPECT_EQ(c.t, shape.j + 4 + shape.k * (shape.i + 4));
    if (c.cycles != 33536) {
      EXPECT_EQ(c.i, shape.i);
      EXPECT_EQ(c.j, shape.j);
      EXPECT_EQ(c.k, shape.k);
    }
  }
}

// delay_us earns both cautions at this clock: it has no zero test, which gives the first, and it
// is inexact, which gives the second. The figures printed are those stored in the delay table when
// the routine was made.
TEST_F(LinkerRoutinesTest, CautionsForCalledDelaysOnly) {
  Reset(kPic16);
  GenerateLinkerRoutines(kPic16, 4000000, functions, objects);
  NothingCalled();
  testing::internal::CaptureStderr();
  ReportDelays();
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  CObjFunction* delay_us = Find("delay_us");
  delay_us->call_info.call_depth = 1;
  delay_us->thread_number = 0;
  Find("delay_ms")->call_info.call_depth = 2;  // exact, with zero test: silent
  testing::internal::CaptureStderr();
  ReportDelays();
  EXPECT_EQ("Caution: argument of 'delay_us' calls must have a value of 1 or more\n"
            "Caution: Delay inaccurrate: 'delay_us', Delay overhead:0.01ms, Unit delay:0.001ms, Delay resolution:4 units\n",
            testing::internal::GetCapturedStderr());
}

// Making a routine that does not fit the clock only sets its error mark; the link fails later, in
// ReportDelays, and only if the program calls that routine. At 200 MHz a millisecond is 200000000
// / 4 / 1000 = 50000 cycles, above the largest loop of 33536, while a microsecond is 50 cycles and
// fits.
TEST_F(LinkerRoutinesTest, ClockTooFastForACalledDelayFailsTheLink) {
  Reset(kPic18);
  GenerateLinkerRoutines(kPic18, 200000000, functions, objects);
  EXPECT_EQ(1, DelayTable().delays[3].error);  // delay_ms: 50,000 cycles a pass
  EXPECT_EQ(0, DelayTable().delays[0].error);
  NothingCalled();
  // Not called: no word of it.
  testing::internal::CaptureStderr();
  ReportDelays();
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  Find("delay_ms")->thread_number = 0;
  Find("delay_ms")->call_info.call_depth = 1;
  testing::internal::CaptureStderr();
  try {
    // The message naming the routine is written before the exception is thrown, so stderr is
    // compared after the catch.
    ReportDelays();
    ADD_FAILURE() << "no exception";
  } catch (const CGeneralException& e) {
    EXPECT_EQ("Error: Unavailable timing functions used!", e.Text());
  }
  EXPECT_EQ("Error: Unable to successfully create 'delay_ms' for target with clock freq 200000000 Hz\n",
            testing::internal::GetCapturedStderr());
}

// With no function to call, the argument block is just the number byte and $ret has no bytes, but
// the table still gets its entry 0.
TEST_F(LinkerRoutinesTest, DispatchWithoutNumberedFunctions) {
  Reset(kPic16);
  ASSERT_TRUE(BuildFptrPic16(functions));
  CObjFunction* fptr = functions.back();
  EXPECT_EQ("__fptr", fptr->name);
  EXPECT_EQ(1u, fptr->GetParam(0)->GetByteSize());
  CObjVar* ret = FindVarByName(fptr->body.variables(), "$ret");
  ASSERT_NE(nullptr, ret);
  EXPECT_EQ(0u, ret->GetByteSize());
  EXPECT_EQ(2u, FindVarByName(fptr->body.variables(), "data")->GetByteSize());
  // Both the one-byte parameter and the two-byte local are called data; the first two records copy
  // one to the other. The number is added to the table address with the carry taken by hand, and
  // PCLATH is written before PCL, as writing PCL makes the jump. For number 3 and a table at
  // 0x1FE, 0xFE + 3 gives 0x01 with carry, the high byte becomes 0x02, and the jump goes to 0x201.
  // Entry 0 jumps to the table itself, so a call through number 0 stays there.
  EXPECT_EQ("DBG_OPTIMIZATION #0\nAVOID_BOUNDARY_BEGIN #2048\nMEM_TO_W data[0]\nW_TO_MEM data[0]\n"
            "CLR_MEM data[1]\nLABEL_ADDR_TO_W L0 low\nMEM_ADD_W_TO_MEM data[0]\nLABEL_ADDR_TO_W L0 high\n"
            "TEST_BIT_SKIP_IF_CLR STATUS[0]\nINC_MEM data[1]\nVAL_ADD_W_TO_W data[1]\nW_TO_MEM PCLATH[0]\n"
            "MEM_TO_W data[0]\nW_TO_MEM PCL[0]\nLABEL L0\nJUMP_TABLE_BEGIN\nJUMP_TABLE_ENTRY\nGOTO L0\n"
            "JUMP_TABLE_END\nAVOID_BOUNDARY_END\nDBG_OPTIMIZATION #1\nRETURN\n",
            Listing(*fptr).Text());
}

// Numbers start at 1 and follow the ids, not the order in which the functions were added:
// 0x10000020, 0x10000028, 0x10000030. Task1 and Task2 stay at 0 although their address is taken.
TEST_F(LinkerRoutinesTest, FunctionsAPointerMayNameAreNumberedInIdOrder) {
  Reset(kPic18);
  CObjFunction* later = UserFunction("later", 0x10000030, {}, 0);
  CObjFunction* task = UserFunction("Task1", 0x10000010, {}, 0);
  UserFunction("Task2", 0x10000011, {}, 0);
  CObjFunction* first = UserFunction("first", 0x10000020, {}, 0);
  CObjFunction* plain = UserFunction("plain", 0x10000025, {}, 0);
  plain->address_taken = 0;
  // Only a prototype of it says its address is taken.
  CObjFunction* via_prototype = UserFunction("named", 0x10000028, {}, 0);
  via_prototype->address_taken = 0;
  // The prototype has an id of its own and is tied to the function by name alone. Its mark counts
  // for the function with the body, which gets the number; the prototype is not in the result.
  auto prototype = std::make_unique<CObjFunction>();
  prototype->id = 0x10000040;
  prototype->name = "named";
  prototype->prototype = 1;
  prototype->address_taken = 1;
  FunctionTable().RegisterFunction(prototype.get());

  const std::vector<CObjFunction*> numbered = NumberFptrFunctions();
  EXPECT_EQ((std::vector<CObjFunction*>{first, via_prototype, later}), numbered);
  EXPECT_EQ(1, first->function_number);
  EXPECT_EQ(2, via_prototype->function_number);
  EXPECT_EQ(3, later->function_number);
  EXPECT_EQ(0, task->function_number);
  EXPECT_EQ(0, plain->function_number);
  // The prototype is freed when the test ends, so the table must let go of it first.
  FunctionTable().UnregisterFunction(prototype.get());
}

// The same two functions are dispatched on both cores. The block holds the number in byte 0, and
// the arguments follow without gaps, so f finds its first parameter in byte 1 and its second in
// bytes 2 and 3.
TEST_F(LinkerRoutinesTest, StubsCopyArgumentsInAndReferencesAndResultsBack) {
  for (int core : {kPic16, kPic18}) {
    Reset(core);
    CObjFunction* f = UserFunction("f", 0x10000020, {1, 2}, 2);
    f->parameters.vars().back()->flags |= 8;  // b is a reference
    UserFunction("g", 0x10000021, {1}, 0);
    // The largest pointer type takes three argument bytes.
    auto type = std::make_unique<CObjDataType>();
    type->id = 0x10000090;
    type->kind = CObjDataType::kFunctionPointer;
    type->members.reset(new CObjVarList(type.get()));
    type->members->vars().push_back(new CObjVar(0, "", 0xF0000001, 0, 0xFFFFFFFF, 0));
    type->members->vars().push_back(new CObjVar(0, "", 0xF0000001, 0, 0xFFFFFFFF, 0));
    type->members->vars().push_back(new CObjVar(0, "", 0xF0000007, 0, 0xFFFFFFFF, 0));
    ASSERT_TRUE(RegisterType(type.get()));

    ASSERT_TRUE(core == kPic16 ? BuildFptrPic16(functions) : BuildFptrPic18(functions));
    CObjFunction* fptr = functions.back();
    // One byte for the number and three for the arguments of the pointer type. $ret is two bytes,
    // enough for the result of f, the only one there is.
    EXPECT_EQ(4u, fptr->GetParam(0)->GetByteSize());
    EXPECT_EQ(2u, FindVarByName(fptr->body.variables(), "$ret")->GetByteSize());
    const Listing listing(*fptr);
    std::vector<std::string> expected;
    auto copy = [&](const std::string& from, const std::string& to) {
      if (core == kPic18) {
        expected.push_back("MEM1_TO_MEM2 " + from + " " + to);
      } else {
        // A PIC16 has no move from memory to memory, so each byte goes through W in two records.
        expected.push_back("MEM_TO_W " + from);
        expected.push_back("W_TO_MEM " + to);
      }
    };
    copy("data[1]", "f_p0[0]");
    copy("data[2]", "f_p1[0]");
    copy("data[3]", "f_p1[1]");
    expected.push_back("CALL f");
    // Only the reference is copied back after the call; the first parameter is passed by value and
    // data[1] stays as it was. In the result lines the source is $ret of f and the target $ret of
    // the dispatch.
    copy("f_p1[0]", "data[2]");
    copy("f_p1[1]", "data[3]");
    copy("$ret[0]", "$ret[0]");
    copy("$ret[1]", "$ret[1]");
    EXPECT_EQ(expected, listing.Between("{", "}")) << listing.Text();
    expected.clear();
    // g takes one byte and returns nothing, so its stub ends with the call.
    copy("data[1]", "g_p0[0]");
    expected.push_back("CALL g");
    EXPECT_EQ(expected, listing.Between("{", "}", 1)) << listing.Text();
    // Entry 0 loops on the table, the others go to their stubs.
    EXPECT_EQ(3u, Count(listing.lines, "JUMP_TABLE_ENTRY"));
    EXPECT_EQ(core == kPic18 ? 3u : 0u, Count(listing.lines, "BRANCH L"));
    // The stub's scope lists stand-ins for f's parameters.
    const CObjScope* stub = nullptr;
    // The first nested scope is the stub of f, as f has the lower id and so the lower number.
    for (CObjCodeElem* e : fptr->body.code.elements())
      if (!stub) stub = dynamic_cast<CObjScope*>(e);
    ASSERT_NE(nullptr, stub);
    ASSERT_EQ(2u, stub->variables().vars().size());
    EXPECT_EQ(f->id, stub->variables().vars().back()->function_id);
    EXPECT_EQ(1, stub->variables().vars().back()->parameter_number);
    EXPECT_EQ(8, stub->variables().vars().back()->parameter_flags & 8);
    for (CObjFunction* made : functions) delete made;
    functions.clear();
    // The type is freed at the end of this pass and the next core registers the same id, so the
    // table entry has to go now.
    VarTable().RemoveDataType(type->id);
  }
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
