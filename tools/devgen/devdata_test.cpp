// The generated device data read back through libtgx.so and checked against
// the independent sources: gpasm's processor listing and the gputils include
// files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tgx/config_defaults.h"
#include "tgx/target_description.h"
#include "tgx/tgx_library.h"

namespace {

using tarvix::tgx::ConfigDescription;
using tarvix::tgx::TargetConfig;
using tarvix::tgx::TargetDescription;
using tarvix::tgx::TgxLibrary;

const std::string kBin = TARVIX_BIN_DIR;
// Built from kBin and so defined after it: within one source file such objects are initialised in
// the order of their definitions.
const std::string kConfig = kBin + "/config/";
const std::string kGputils = "/usr/share/gputils/";

// The settings of a description without the per-word default records.
std::vector<TargetConfig> NamedSettings(const TargetDescription& d) {
  // The order of the registers is kept, because the tests pair these settings by index with
  // configuration groups and with gpasm's directives.
  std::vector<TargetConfig> settings;
  for (const TargetConfig& c : d.configRegisters)
    if (!tarvix::tgx::IsConfigWordDefault(c)) settings.push_back(c);
  return settings;
}

std::string Lower(std::string s) {
  // The cast to unsigned char comes first because tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string TempFolder(const std::string& name) {
  // The process id keeps test programs that run side by side apart. Within one process the same
  // name gives the same folder again: mkdir then fails on the existing folder, and that result is
  // ignored.
  std::string dir = std::string(TARVIX_TEST_TMP) + "/devdata_" + name + "_" +
                    std::to_string(getpid());
  mkdir(TARVIX_TEST_TMP, 0755);
  mkdir(dir.c_str(), 0755);
  return dir;
}

// Sends the program's standard output to out_path and reads the file back once the program has
// ended. A program that did not exit by itself yields the code -1, so a caller that compares with
// 0 catches that case too.
std::string RunAndCapture(const std::vector<std::string>& argv, const std::string& out_path,
                          int* exit_code) {
  tarvix::platform::ProcessOptions options;
  options.stdout_path = out_path;
  options.search_path = true;
  auto result = tarvix::platform::RunProgram(argv, 60000, options);
  *exit_code = result.outcome == tarvix::platform::ProcessOutcome::Exited ? result.exit_code : -1;
  std::string text;
  tarvix::platform::ReadWholeFile(out_path, &text);
  return text;
}

// Map entries in file order: device name and file name.
std::vector<std::pair<std::string, std::string>> ReadMap() {
  std::string text;
  EXPECT_TRUE(tarvix::platform::ReadWholeFile(kConfig + "map.txt", &text));
  std::vector<std::pair<std::string, std::string>> entries;
  std::istringstream in(text);
  // Entries are pairs of words split at white space, so neither part may contain a blank. The
  // quotes around the file name are cut by position: "PIC16F84A.tgx" is 15 characters with them,
  // and substr(1, 13) leaves the 13 between.
  std::string name, quoted;
  while (in >> name >> quoted) entries.emplace_back(name, quoted.substr(1, quoted.size() - 2));
  return entries;
}

// Loads the library once for a whole suite, since loading it anew for each of the tests would only
// repeat work. The pointer is static and shared with FullDeviceTest, whose suite runs the same
// set-up and tear-down again; resetting it to null keeps a deleted library from being reached
// between the two.
class DevdataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    library_ = new TgxLibrary;
    ASSERT_TRUE(library_->Load(kBin, &error)) << error;
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }
  static TgxLibrary* library_;

  TargetDescription Parse(const std::string& device) {
    TargetDescription description;
    std::string error;
    // A failed parse is recorded without ending the test, because a fatal ASSERT cannot be used in
    // a function that returns a value. The caller goes on with whatever the description holds.
    EXPECT_TRUE(library_->ParseTgx(kConfig + device + ".tgx", &description, &error))
        << device << ": " << error;
    return description;
  }
};
TgxLibrary* DevdataTest::library_ = nullptr;

TEST_F(DevdataTest, EveryDescriptionParsesAndIsFoundInAnyLetterCase) {
  auto entries = ReadMap();
  // Guards against a short or empty map, with which the loop below would pass while checking next
  // to nothing.
  ASSERT_GT(entries.size(), 500u);
  std::set<std::string> names;
  for (const auto& [name, file] : entries) {
    // Names go into the set in lower case, so two entries that differ only in letter case count as
    // the same device, as they do for the lookup.
    EXPECT_TRUE(names.insert(Lower(name)).second) << "twice in the map: " << name;
    std::string mixed = Lower(name);
    // Gives a third spelling that is neither the map's nor all lower case: PIC18F452 is asked for
    // as Pic18f452.
    mixed[0] = 'P';
    for (const std::string& asked : {name, Lower(name), mixed}) {
      std::string found, error;
      ASSERT_TRUE(library_->TgxFromName(kConfig + "map.txt", asked, &found, &error)) << error;
      EXPECT_EQ(found, file);
    }
    TargetDescription d = Parse(name);
    EXPECT_EQ(d.formatVersion, "1.0") << name;
    EXPECT_GE(d.instructionSet, 1u) << name;
    EXPECT_LE(d.instructionSet, 3u) << name;
    EXPECT_FALSE(d.stackDepth.absent) << name;
    EXPECT_GT(d.programMemoryEnd, 0u) << name;
    EXPECT_FALSE(d.sfRegisters.empty()) << name;
    // Ties the two fields both ways: instruction set 3 must have a split, and sets 1 and 2 must
    // not.
    EXPECT_EQ(d.accessBankSplit.present(), d.instructionSet == 3) << name;
    // No data address is described twice, as a register, a mirror or RAM.
    std::set<uint32_t> used;
    // The set takes in register addresses first and RAM bytes after them, so one failed insert
    // reveals an overlap of either kind. A register at 0x03 and 0x83 claims both addresses, and a
    // later RAM block reaching 0x83 would fail.
    for (const auto& r : d.sfRegisters)
      for (uint32_t a : r.addresses) EXPECT_TRUE(used.insert(a).second) << name << " " << r.name;
    for (const auto& g : d.gpRegisters) {
      // Fatal, as the size is the bound of the innermost loop and means nothing when absent.
      ASSERT_TRUE(g.size.present()) << name;
      for (uint32_t start : g.addresses)
        for (uint32_t k = 0; k < g.size.value; ++k)
          EXPECT_TRUE(used.insert(start + k).second) << name << " RAM at " << start + k;
    }
  }
  for (const char* target : {"PIC18F8720", "PIC16F690", "PIC16F628"})
    EXPECT_TRUE(names.count(Lower(target))) << target;
}

// The COFF processor ids beside map.txt: one per device, in map order, none
// of them 0 (gpvo names no processor for 0).
TEST(DevdataCoffTest, EveryDeviceHasItsCoffProcessorId) {
  std::string text;
  ASSERT_TRUE(tarvix::platform::ReadWholeFile(kConfig + "coff_processors.txt", &text));
  std::istringstream in(text);
  std::vector<std::string> names;
  std::map<std::string, unsigned long> ids;
  std::string name, id;
  while (in >> name >> id) {
    names.push_back(name);
    // Base 16 reads the id with or without a leading 0x. Text that holds no number makes stoul
    // throw, which fails the test.
    ids[name] = std::stoul(id, nullptr, 16);
    EXPECT_NE(0u, ids[name]) << name;
  }
  std::vector<std::string> mapped;
  for (const auto& entry : ReadMap()) mapped.push_back(entry.first);
  // Comparing whole vectors checks count, spelling and order at once; a device missing from either
  // file shows up here.
  EXPECT_EQ(mapped, names);
  // The index operator adds a 0 for an unknown name, so a missing device fails the comparison
  // instead of stopping the run.
  EXPECT_EQ(0x452Fu, ids["PIC18F452"]);
  EXPECT_EQ(0x877Au, ids["PIC16F877A"]);
}

TEST_F(DevdataTest, ConfigurationFilesListTheSettingsOfTheDescription) {
  for (const auto& [name, file] : ReadMap()) {
    TargetDescription d = Parse(name);
    ConfigDescription c;
    std::string error;
    ASSERT_TRUE(library_->ParseCfg(kConfig + name + ".cfg", &c, &error)) << error;
    std::vector<TargetConfig> settings = NamedSettings(d);
    // Fatal because the loop indexes both lists with one counter. The parser keeps just the first
    // of groups with equal names, so a setting name used twice in a description would show here as
    // a difference in count.
    ASSERT_EQ(c.configGroups.size(), settings.size()) << name;
    for (size_t i = 0; i < settings.size(); ++i) {
      const auto& group = c.configGroups[i];
      const auto& setting = settings[i];
      EXPECT_EQ(group.settingName, setting.name) << name;
      EXPECT_FALSE(group.description.empty()) << name;
      // The option lists are walked in step as well, so their sizes must agree before any element
      // is read.
      ASSERT_EQ(group.options.size(), setting.settings.size()) << name << " " << setting.name;
      for (size_t k = 0; k < group.options.size(); ++k)
        EXPECT_EQ(group.options[k].name, setting.settings[k].name) << name;
    }
  }
}

// ---- RAM against the linker scripts ------------------------------------------

// Bytes of RAM the device has: every block once, however many addresses
// reach it.
uint32_t PhysicalRam(const TargetDescription& d) {
  uint32_t bytes = 0;
  // Adds the size and leaves the addresses aside: a block of 80 bytes reached at two addresses
  // adds 80, not 160.
  for (const auto& g : d.gpRegisters) bytes += g.size.value;
  return bytes;
}

// One RAM line of a linker script, with the kind in upper case and the name in lower case, so that
// later comparisons need no case handling. The end is the last address inside the section: 0x20 to
// 0x7F is 96 bytes.
struct LinkerSection {
  std::string kind, name;
  uint32_t start = 0, end = 0;
  bool protected_ = false;
};

// The RAM sections of a linker script, its conditional parts read as the
// plain build (no symbol defined).
std::vector<LinkerSection> RamSections(const std::string& text) {
  std::vector<LinkerSection> sections;
  // A stack with one entry per open conditional, whose top tells whether the current line counts.
  // The bottom entry stands for text outside all conditionals and is not popped, so back() is
  // valid even after a stray #FI.
  std::vector<bool> taken = {true};
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Without a comment find gives npos, and substr then keeps the whole line.
    line = line.substr(0, line.find("//"));
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind)) continue;
    std::string upper = kind;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "#IFDEF" || upper == "#IFNDEF") {
      // With no symbol defined an #IFDEF branch is skipped, and an #IFNDEF branch is taken if the
      // text around it is.
      taken.push_back(taken.back() && upper == "#IFNDEF");
    } else if (upper == "#ELSE") {
      // The enclosing level decides first: in an #IFDEF nested inside a skipped branch, the #ELSE
      // must stay skipped too, though its own first half was not taken.
      bool parent = taken.size() > 1 ? taken[taken.size() - 2] : true;
      taken.back() = parent && !taken.back();
    } else if (upper == "#FI") {
      if (taken.size() > 1) taken.pop_back();
    } else if (taken.back() &&
               (upper == "DATABANK" || upper == "SHAREBANK" || upper == "ACCESSBANK")) {
      LinkerSection section;
      section.kind = upper;
      std::string word;
      while (words >> word) {
        auto eq = word.find('=');
        // A word without '=' becomes the key as a whole, which is how the bare PROTECTED is
        // recognised; its value is empty.
        std::string key = word.substr(0, eq);
        for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
        if (key == "NAME") section.name = Lower(value);
        // Base 0 lets the prefix choose the number system: 0x20 is read as 32, and 20 as twenty.
        if (key == "START") section.start = static_cast<uint32_t>(std::stoul(value, nullptr, 0));
        if (key == "END") section.end = static_cast<uint32_t>(std::stoul(value, nullptr, 0));
        if (key == "PROTECTED") section.protected_ = true;
      }
      // Finding the text at position 0 is a prefix test, so gpr0 and gpr1 pass, while sections
      // with other names, such as those for special registers, are left out.
      bool ram = section.name.rfind("gpr", 0) == 0 || section.name.rfind("dpr", 0) == 0 ||
                 section.name == "accessram";
      // Dropping a section that ends before it starts keeps the unsigned size, end - start + 1,
      // from wrapping round in ScriptRam.
      if (ram && section.end >= section.start) sections.push_back(section);
    }
  }
  return sections;
}

// The RAM bytes of the sections that are no mirror: a protected section is a
// mirror when its name also has unprotected sections (the shared banks), or
// when it lies two banks above unprotected RAM (the 14-bit devices whose
// banks 2 and 3 reach banks 0 and 1 again). A shared bank counts once.
uint32_t ScriptRam(const std::vector<LinkerSection>& sections, uint32_t bank_size) {
  // Collected in a pass of its own, as a protected section may stand in the script ahead of the
  // unprotected one that shares its name.
  std::set<std::string> owned;
  for (const auto& s : sections)
    if (!s.protected_) owned.insert(s.name);
  // The range must lie inside a single unprotected section; one that spans two neighbouring
  // sections is not recognised.
  auto in_owned_ram = [&](uint32_t first, uint32_t last) {
    for (const auto& s : sections)
      if (!s.protected_ && s.start <= first && last <= s.end) return true;
    return false;
  };
  uint32_t bytes = 0;
  std::set<std::pair<std::string, uint32_t>> shared_counted;
  for (const auto& s : sections) {
    if (s.protected_ && owned.count(s.name)) continue;
    // With banks of 0x80 bytes, a protected section 0x120 to 0x17F is moved down by 0x100 and
    // looked up as 0x20 to 0x7F. The test on the start comes first, so that the unsigned
    // subtraction cannot wrap for a section in the first two banks.
    if (s.protected_ && s.start >= 2 * bank_size &&
        in_owned_ram(s.start - 2 * bank_size, s.end - 2 * bank_size))
      continue;
    uint32_t size = s.end - s.start + 1;
    // A shared bank listed at 0x70 to 0x7F and again at 0xF0 to 0xFF under one name adds its 16
    // bytes once. The size is part of the key, so sections of one name but different sizes are
    // counted separately.
    if (s.kind == "SHAREBANK" && !shared_counted.insert({s.name, size}).second) continue;
    bytes += size;
  }
  return bytes;
}

// The linker scripts give some mirror banks names of their own, or one name
// to mirrors of different banks; described as RAM they would be bytes the
// device does not have. Where each reaches comes from the data sheets (and
// gpsim, where it models the device).
TEST_F(DevdataTest, MirroredBanksAreAddressesOfTheRamTheyReach) {
  // The expected RAM and reach of one device. The pairs sample both ends of the mirrored ranges,
  // which catches a block with a wrong start as well as one with a wrong length.
  struct MirrorDevice {
    const char* name;
    uint32_t ram;                                // bytes, from the data sheet
    std::vector<std::pair<uint32_t, uint32_t>> reach;  // mirror address -> RAM address
  } devices[] = {
      {"PIC16F72", 128, {{0x120, 0x20}, {0x13F, 0x3F}, {0x1A0, 0xA0}, {0x1BF, 0xBF}}},
      {"PIC16F73", 192, {{0x120, 0x20}, {0x17F, 0x7F}, {0x1A0, 0xA0}, {0x1FF, 0xFF}}},
      {"PIC16F74", 192, {{0x120, 0x20}, {0x17F, 0x7F}, {0x1A0, 0xA0}, {0x1FF, 0xFF}}},
      {"PIC16F818", 128, {{0x120, 0x20}, {0x13F, 0x3F}, {0x1A0, 0x20}, {0x1BF, 0x3F}}},
      {"PIC16F819", 256, {{0x1A0, 0x20}, {0x1EF, 0x6F}}},
      {"PIC16F870", 128, {{0x120, 0x20}, {0x16F, 0x6F}, {0x1A0, 0xA0}, {0x1BF, 0xBF}}},
      {"PIC16F871", 128, {{0x120, 0x20}, {0x16F, 0x6F}, {0x1A0, 0xA0}, {0x1BF, 0xBF}}},
      {"PIC16F872", 128, {{0x120, 0x20}, {0x16F, 0x6F}, {0x1A0, 0xA0}, {0x1BF, 0xBF}}},
  };
  for (const MirrorDevice& device : devices) {
    TargetDescription d = Parse(device.name);
    EXPECT_EQ(PhysicalRam(d), device.ram) << device.name;
    // Maps each RAM address to the same offset in its block's first address, which serves as the
    // home. For a 96-byte block at 0x20 and 0x120, address 0x17F is offset 0x5F and maps to 0x7F.
    std::map<uint32_t, uint32_t> home_of;
    for (const auto& g : d.gpRegisters)
      for (uint32_t a : g.addresses)
        for (uint32_t k = 0; k < g.size.value; ++k) home_of[a + k] = g.addresses[0] + k;
    for (const auto& [mirror, home] : device.reach) {
      // Checked before the index operator is used, which would otherwise add the address with home
      // 0.
      ASSERT_TRUE(home_of.count(mirror)) << device.name << " " << mirror;
      EXPECT_EQ(home_of[mirror], home) << device.name << " " << mirror;
    }
  }
}

TEST_F(DevdataTest, EveryDeviceHasTheRamOfItsLinkerScript) {
  // Bank size and linker script of every processor gpasm knows, by name.
  std::map<std::string, std::pair<uint32_t, std::string>> scripts;
  {
    int code = 0;
    std::string text = RunAndCapture({"gpasm", "-s"}, TempFolder("ram") + "/listing", &code);
    ASSERT_EQ(code, 0);
    std::istringstream in(text);
    std::string line, device;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string first, second, colon, value;
      // The words are named for keys of two words, as in "Bank Size : 128 bytes", where value
      // becomes 128. After the one-word key "Names" the colon lands in second, and the variable
      // colon holds "pic16f818,", whose comma the next line cuts off.
      words >> first >> second >> colon >> value;
      // "Names : pic16f818, p16f818, 16f818", "Bank Size : 128 bytes"
      if (first == "Names") device = Lower(colon.substr(0, colon.find(',')));
      // Entries belong to the last device named, so this relies on the Names line coming before
      // the other lines of its processor.
      if (first == "Bank" && second == "Size") scripts[device].first = std::stoul(value);
      if (first == "Linker" && second == "Script") scripts[device].second = value;
    }
  }
  size_t compared = 0;
  for (const auto& [name, file] : ReadMap()) {
    // A device gpasm does not list gets an empty entry here and is passed over by the next line,
    // before its bank size of 0 could be used.
    const auto& [bank_size, script] = scripts[Lower(name)];
    if (script.empty()) continue;
    std::string text;
    ASSERT_TRUE(tarvix::platform::ReadWholeFile(kGputils + "lkr/" + script, &text)) << script;
    EXPECT_EQ(PhysicalRam(Parse(name)), ScriptRam(RamSections(text), bank_size)) << name;
    ++compared;
  }
  // Since devices without a script are skipped, this makes sure that the listing was understood
  // and the comparison really took place.
  EXPECT_GT(compared, 500u);
}

// ---- Against gpasm and the include files ------------------------------------

struct GpasmSetting {
  std::string name;
  std::vector<std::pair<std::string, uint32_t>> options;
};
struct GpasmWord {
  // The settings keep the order of gpasm's directives, which the full device test follows with a
  // single running index.
  uint32_t address = 0, mask = 0, default_value = 0;
  std::vector<GpasmSetting> settings;
};
// What gpasm lists for one processor. The long fields start at -1, which means that the listing
// had no such line and cannot be confused with a real address of 0.
struct GpasmDevice {
  std::string klass;
  uint32_t program_size = 0;
  std::string program_unit;
  long access_split = -1;
  long eeprom_first = -1, eeprom_last = -1;
  std::vector<GpasmWord> words;
};

// Conversion stops at the first character that is no hex digit, so "0x27," gives 0x27. Callers
// rely on this for words that still carry their comma.
uint32_t Hex(const std::string& s) { return static_cast<uint32_t>(std::stoul(s, nullptr, 16)); }

// Reads the listing line by line as "key : value". Directive and Option lines name no owner: they
// go to the last configuration word and the last setting read, so a Config Word must come before
// its directives and a directive before its options.
GpasmDevice RunGpasm(const std::string& device) {
  std::string dir = TempFolder("gpasm");
  int code = 0;
  std::string text = RunAndCapture({"gpasm", "-s", "-p", Lower(device)}, dir + "/" + device, &code);
  EXPECT_EQ(code, 0) << device;
  GpasmDevice g;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string key = line.substr(0, colon);
    // Keys are indented and padded with blanks, which both ends lose here. A key of blanks alone
    // becomes empty and matches none of the branches.
    key.erase(0, key.find_first_not_of(' '));
    key.erase(key.find_last_not_of(' ') + 1);
    std::istringstream value(line.substr(colon + 1));
    if (key == "Class") {
      value >> g.klass;
    } else if (key == "Program Size") {
      value >> g.program_size >> g.program_unit;
    } else if (key == "Access Split") {
      std::string v;
      value >> v;
      g.access_split = Hex(v);
    } else if (key == "EEPROM Range") {
      std::string a, dash, b;
      value >> a >> dash >> b;
      g.eeprom_first = Hex(a);
      g.eeprom_last = Hex(b);
    } else if (key == "Config Word") {
      // " address = 0x300001, mask = 0x27, default = 0x27"
      std::string w[9];
      // Split at white space the example gives nine words: the numbers are w[2], w[5] and w[8],
      // with names, equal signs and commas around them.
      for (auto& s : w) value >> s;
      GpasmWord word;
      word.address = Hex(w[2]);
      word.mask = Hex(w[5]);
      word.default_value = Hex(w[8]);
      g.words.push_back(word);
    } else if (key == "Directive") {
      std::string name;
      value >> name;
      g.words.back().settings.push_back({name, {}});
    } else if (key == "Option") {
      std::string name, eq, v;
      value >> name >> eq >> v;
      g.words.back().settings.back().options.emplace_back(name, Hex(v));
    }
  }
  return g;
}

// Register names and addresses of the register section of an include file.
std::map<std::string, uint32_t> IncludeRegisters(const std::string& device) {
  // The file name drops "pic" and puts "p" in its place: PIC16F628 becomes p16f628.inc.
  std::string text;
  EXPECT_TRUE(tarvix::platform::ReadWholeFile(kGputils + "header/p" + Lower(device).substr(3) +
                                                  ".inc",
                                              &text));
  std::map<std::string, uint32_t> regs;
  std::istringstream in(text);
  std::string line;
  bool in_registers = false;
  while (std::getline(in, line)) {
    // Section headings are comment lines that begin with dashes. The one for register files
    // switches collecting on, and one for bits switches it off, so that bit numbers are not taken
    // for addresses.
    if (line.rfind(";-----", 0) == 0) {
      if (line.find("Register Files") != std::string::npos) in_registers = true;
      else if (line.find(" Bits") != std::string::npos) in_registers = false;
      continue;
    }
    if (!in_registers) continue;
    std::istringstream words(line);
    std::string name, equ, value;
    if (!(words >> name >> equ >> value) || equ != "EQU" || value.rfind("H'", 0) != 0) continue;
    // Cuts H' from the front and the quote from the end: H'0003' has 7 characters, and the 4 from
    // position 2 are 0003.
    regs[name] = Hex(value.substr(2, value.size() - 3));
  }
  return regs;
}

// Facts that the test cannot take from gpasm's listing. The order of port letters and peripherals
// matters, as both are compared as whole sequences.
struct DeviceFacts {
  const char* name;
  uint32_t stack_depth;
  const char* ports;  // letters of the ports
  std::vector<std::string> peripherals;
};

const DeviceFacts kFullDevices[] = {
    {"PIC16F84A", 8, "AB", {}},
    {"PIC16F628", 8, "AB", {"TIMER1", "TIMER2", "CCP1"}},
    {"PIC16F628A", 8, "AB", {"TIMER1", "TIMER2", "CCP1"}},
    {"PIC16F690", 8, "ABC", {"ADC10Bit", "TIMER1", "TIMER2", "CCP1"}},
    {"PIC16F877A", 8, "ABCDE", {"ADC10Bit", "TIMER1", "TIMER2", "CCP1", "CCP2"}},
    {"PIC16F1827", 16, "AB", {"ADC10Bit", "TIMER1", "TIMER2", "CCP1", "CCP2"}},
    {"PIC18F452", 31, "ABCDE", {"ADC10Bit", "TIMER1", "TIMER2", "CCP1", "CCP2"}},
    {"PIC18F4520", 31, "ABCDE", {"ADC10Bit", "TIMER1", "TIMER2", "CCP1", "CCP2"}},
    {"PIC18F8720", 31, "ABCDEFGHJ", {"ADC10Bit", "TIMER1", "TIMER2", "CCP1", "CCP2"}},
};

// Adds a parameter to the plain fixture, so its tests run once for each row of kFullDevices and
// reuse the loading and Parse from DevdataTest.
class FullDeviceTest : public DevdataTest, public ::testing::WithParamInterface<DeviceFacts> {};

TEST_P(FullDeviceTest, MatchesGpasmAndTheIncludeFile) {
  const DeviceFacts& facts = GetParam();
  TargetDescription d = Parse(facts.name);
  GpasmDevice g = RunGpasm(facts.name);

  // Program memory: words on the 14-bit cores, bytes on PIC18.
  uint32_t expected_set = g.klass == "PIC14" ? 1 : g.klass == "PIC14E" ? 2 : 3;
  EXPECT_EQ(d.instructionSet, expected_set);
  EXPECT_EQ(g.program_unit, expected_set == 3 ? "bytes" : "words");
  EXPECT_EQ(d.programMemoryStart, 0u);
  // gpasm gives a size and the description the last address: 1024 words end at 1023.
  EXPECT_EQ(d.programMemoryEnd, g.program_size - 1);

  // The access bank split is stored as the last address of the lower access RAM.
  if (g.access_split >= 0) {
    ASSERT_TRUE(d.accessBankSplit.present());
    // gpasm gives the first address above the lower part, so a split of 0x80 is stored as 0x7F.
    EXPECT_EQ(d.accessBankSplit.value, static_cast<uint32_t>(g.access_split - 1));
  } else {
    EXPECT_FALSE(d.accessBankSplit.present());
  }
  ASSERT_GE(g.eeprom_first, 0) << "every listed device has a data EEPROM";
  ASSERT_TRUE(d.eepromSize.present());
  // Both ends of the range belong to it: 0x2100 to 0x217F is 128 bytes.
  EXPECT_EQ(d.eepromSize.value, static_cast<uint32_t>(g.eeprom_last - g.eeprom_first + 1));

  // Every configuration word's default, and every setting in gpasm's order.
  std::vector<TargetConfig> settings = NamedSettings(d);
  // Runs on across all words, so settings must follow one another in gpasm's order; the check
  // after the loops finds any left over.
  size_t index = 0;
  for (const auto& word : g.words) {
    uint32_t recorded = 0;
    EXPECT_TRUE(tarvix::tgx::FindConfigWordDefault(d, word.address, &recorded)) << word.address;
    // Words of the 14-bit cores are compared without the bits above the fourteenth: 0xFFFF becomes
    // 0x3FFF.
    uint32_t written = expected_set == 3 ? word.default_value : word.default_value & 0x3FFF;
    EXPECT_EQ(recorded, written) << word.address;
    for (const auto& setting : word.settings) {
      ASSERT_LT(index, settings.size());
      const auto& tc = settings[index++];
      EXPECT_EQ(tc.name, setting.name);
      EXPECT_EQ(tc.regAddr, word.address) << tc.name;
      uint32_t mask = 0;
      ASSERT_EQ(tc.settings.size(), setting.options.size()) << tc.name;
      for (size_t k = 0; k < setting.options.size(); ++k) {
        EXPECT_EQ(tc.settings[k].name, setting.options[k].first) << tc.name;
        EXPECT_EQ(tc.settings[k].value, setting.options[k].second) << tc.name;
        EXPECT_EQ(tc.settings[k].value & ~tc.bitMask, 0u) << tc.name;
        // Collects the bits used by any option. Values 0, 1, 2 and 3 give the mask 3, which
        // bitMask must equal exactly: a bit too many is an error just like a missing one.
        mask |= setting.options[k].second;
      }
      EXPECT_EQ(tc.bitMask, mask) << tc.name;
      EXPECT_EQ(tc.bitMask & ~word.mask, 0u) << tc.name;
    }
  }
  EXPECT_EQ(index, settings.size());

  // Register addresses: each register's home address is the include file's,
  // and every address of the include file's register section is described.
  auto regs = IncludeRegisters(facts.name);
  ASSERT_FALSE(regs.empty());
  std::set<uint32_t> homes, all;
  for (const auto& r : d.sfRegisters) {
    // Fatal, so that the index operator on the next line cannot add an unknown name with address
    // 0.
    ASSERT_TRUE(regs.count(r.name)) << r.name;
    EXPECT_EQ(r.addresses.at(0), regs[r.name]) << r.name;
    EXPECT_TRUE(homes.insert(r.addresses[0]).second) << r.name;
    for (uint32_t a : r.addresses) EXPECT_TRUE(all.insert(a).second) << r.name;
    if (!r.bitNames.empty()) {
      EXPECT_EQ(r.bitNames.size(), 8u) << r.name;
    }
  }
  // Looks for the address and not the name, because an include file may give one address several
  // names while the description holds one register there.
  for (const auto& [name, address] : regs) EXPECT_TRUE(homes.count(address)) << name;
  if (expected_set == 1) {
    // The core registers are reached from every bank.
    for (const auto& r : d.sfRegisters) {
      if (r.name == "STATUS") {
        EXPECT_GE(r.addresses.size(), 2u);
      }
    }
  }

  // Datasheet facts.
  EXPECT_EQ(d.stackDepth.value, facts.stack_depth);
  std::string letters;
  for (const auto& port : d.ports) {
    letters += port.name;
    ASSERT_FALSE(port.pinNames.empty());
    for (const auto& pin : port.pinNames) {
      ASSERT_FALSE(pin.empty());
      // The first name of a pin must start with R and the port's letter: RB0 gives RB for port B.
      // Taking two characters presumes port names of one letter.
      EXPECT_EQ(pin[0].substr(0, 2), "R" + port.name) << pin[0];
    }
  }
  EXPECT_EQ(letters, facts.ports);
  EXPECT_EQ(d.peripherals, facts.peripherals);
  EXPECT_FALSE(d.gpRegisters.empty());
}

// The device name becomes the last part of the test's name, so it must be unique among the rows
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, FullDeviceTest, ::testing::ValuesIn(kFullDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// The register header of a PIC18 device through the compilers' preprocessor,
// called as the compilers call it. Where pp is not built, the system C
// preprocessor it stands for reads the header instead.
TEST(DevdataHeaderTest, Pic18F452HeaderPassesThroughThePreprocessor) {
  std::string dir = TempFolder("pp");
  std::string source = dir + "/main.c";
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(
      source, "#include <pic18F452.h>\nvoid main()\n{\n  PORTB = 1;\n  RB0 = 1;\n}\n"));
  std::string out = dir + "/main.pp";
  std::string pp = kBin + "/pp";
  std::vector<std::string> argv;
  if (tarvix::platform::FileExists(pp)) {
    argv = {pp, source, "-i", kBin + "/include", "-d", "_PIC18F452", "-la", "-c2", "-o", out,
            "-v", "-d", "_ARDIX", "-d", "_ARDIXPP", "-d", "_PIC18", "-d", "_CHAR_INDEX"};
  } else {
    argv = {"cpp", "-P", "-I", kBin + "/include", "-D_PIC18F452", source, "-o", out};
  }
  int code = 0;
  RunAndCapture(argv, dir + "/stdout", &code);
  // Checked before the output is read, so a preprocessor that failed is reported by name instead
  // of as a missing file.
  ASSERT_EQ(code, 0) << argv[0];
  std::string text;
  ASSERT_TRUE(tarvix::platform::ReadWholeFile(out, &text));
  EXPECT_NE(text.find("volatile unsigned char PORTB @ 0xF81;"), std::string::npos);
  // The bit is written as the address of its register and a bit number: RB0 is bit 0 of PORTB at
  // 0xF81.
  EXPECT_NE(text.find("volatile bit RB0 @ 0xF81.0;"), std::string::npos);
  EXPECT_NE(text.find("volatile unsigned int TMR1 @ 0xFCE;"), std::string::npos);
}

}  // namespace
