/*
 * Exercises the converter through the two exported functions of the built shared library, as a
 * host program would, and calls read_source_file directly for the short-read case. The fixture
 * loads the library once for the suite and gives each test its own folder with a small device
 * header under include, beside the host path the converter searches from. Convert writes a source,
 * runs the conversion and gathers result, text and messages for exact comparison. Backups and
 * temporary files are then checked on disk, since the conversion replaces the source in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "convert_file.h"
#include "cstring.h"
#include "module.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace {

namespace fs = std::filesystem;
namespace platform = tarvix::platform;
using tarvix::oracle::ReadText;

using IsSupportedFn = int (*)(const char*, const char*, CString*);
using ConvertFileFn = int (*)(const char*, CString*, CStringList*, const char*);

// Repeated word for word, because the library is reached through its exports and this copy is
// compared with the text it hands back. The two must change together.
const char kQuestion[] =
    "This file looks like it was written to use with Hi-Tech C compiler. Do you want to convert it to Ardix "
    "format?\nWarning: This is an experimental feature. File will be partially converted and will likely require "
    "firther\ninspection and modificatons. Proceed with caution!";

// Gives PORTB the variable portb with bits RB0 and RB1, and TMR0 the variable tmr0 with no bits.
// So PORTB becomes portb and RB1 becomes portb.RB1, while RB2 and TRISB match nothing and stay.
const char kHeader[] =
    "// Registers of the test device\n"
    "volatile char portb @ PORTB;\n"
    "volatile char tmr0 @ TMR0;\n"
    "//// PORTB Bits ////\n"
    "#define RB0 0x00\n"
    "#define RB1 0x01\n";

// What one call left behind, copied out so that a test can compare it after the call's own strings
// and list are gone.
struct Conversion {
  // Starts at a value that ConvertFile does not return, as it gives only 0 or 1.
  int result = -1;
  std::string text;  // the file afterwards
  std::vector<std::string> messages;
  std::string converted_path;
};

// The library and its functions are static because gtest builds a new fixture object for each
// test, while the library is opened once. The folder belongs to the object and is named after the
// running test, which keeps the files of two tests apart.
class DialectfixTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(library_.Open(std::string(TARVIX_BIN_DIR) + "/libdialectfix.so", &error)) << error;
    // The exports are extern "C", so they are found by their plain names. The lookup cannot check
    // a signature: the pointer types above must be kept in step with the exports by hand.
    is_supported_ = library_.Function<IsSupportedFn>("IsSupported");
    convert_file_ = library_.Function<ConvertFileFn>("ConvertFile");
    ASSERT_NE(nullptr, is_supported_);
    ASSERT_NE(nullptr, convert_file_);
  }
  void SetUp() override {
    dir_ = tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/dialectfix_test",
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ + "/include");
    Write(dir_ + "/include/PIC18F452.h", kHeader);
    // Only the folder of this path matters here: no file named ide is created, and the target
    // header is found as include/PIC18F452.h beside it. Setting it for each test also undoes a
    // path that an earlier test has set.
    uilayer::SetHostProgramPath(dir_ + "/ide");
  }

  static void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(platform::WriteFileAtomically(path, text)) << path;
  }

  // Writes the source, converts it and reads the file back even when the conversion fails, so that
  // a test can show that the source survived.
  Conversion Convert(const std::string& name, const std::string& source, const char* target = "PIC18F452") {
    std::string path = dir_ + "/" + name;
    Write(path, source);
    CString converted;
    CStringList messages;
    // A message put in beforehand shows that ConvertFile appends to the list. It must still be at
    // the head afterwards, and is taken off before the rest is gathered.
    messages.AddTail("earlier");
    Conversion c;
    c.result = convert_file_(path.c_str(), &converted, &messages, target);
    c.text = ReadText(path);
    EXPECT_EQ("earlier", std::string(messages.RemoveHead()));
    for (POSITION p = messages.GetHeadPosition(); p;) c.messages.push_back(messages.GetNext(p).str());
    c.converted_path = converted.str();
    return c;
  }

  std::string dir_;
  static platform::SharedLibrary library_;
  static IsSupportedFn is_supported_;
  static ConvertFileFn convert_file_;
};

platform::SharedLibrary DialectfixTest::library_;
IsSupportedFn DialectfixTest::is_supported_;
ConvertFileFn DialectfixTest::convert_file_;

TEST_F(DialectfixTest, ConvertsAVendorSourceWithItsBackup) {
  // Register names are renamed only after a vendor include in angle brackets: the quoted one does
  // not count, so PORTB on the second line stays. The later include, comments, strings, a bit
  // already written behind its register and the differently cased Portb are left alone too. The
  // two bytes above 0x7f check that a comment may hold non-ASCII text.
  const std::string source =
      "#include \"htc.h\"\r\n"
      "PORTB = 1;\r\n"
      "#include <HTC.H>\r\n"
      "#include <pic18.h>\r\n"
      "/* PORTB RB0 \xe9\xff */\r\n"
      "// RB0 in a line comment\r\n"
      "const char* s = \"PORTB RB0\";\r\n"
      "void main(void)\r\n"
      "{\r\n"
      "  PORTB = 0; RB0 = 1;\r\n"
      "  portb.RB0 = 0; x = 1.5; Portb = 2; RB2 = 3;\r\n"
      "}\r\n";
  Conversion c = Convert("main.c", source);
  EXPECT_EQ(1, c.result);
  EXPECT_EQ(
      "#include \"htc.h\"\r\n"
      "PORTB = 1;\r\n"
      "#include <system.h>\r\n"
      "#include <pic18.h>\r\n"
      "/* PORTB RB0 \xe9\xff */\r\n"
      "// RB0 in a line comment\r\n"
      "const char* s = \"PORTB RB0\";\r\n"
      "void main(void)\r\n"
      "{\r\n"
      "  portb = 0; portb.RB0 = 1;\r\n"
      "  portb.RB0 = 0; x = 1.5; Portb = 2; RB2 = 3;\r\n"
      "}\r\n",
      c.text);
  // Messages follow the order of the text and show the matched spelling on the left. The backup
  // line comes last because it is added after both renames.
  EXPECT_EQ((std::vector<std::string>{"HTC.H -> system.h", "PORTB -> portb", "RB0 -> portb.RB0",
                                      "original file saved as " + dir_ + "/main.c.backup"}),
            c.messages);
  EXPECT_EQ(source, ReadText(dir_ + "/main.c.backup"));
  EXPECT_EQ(dir_ + "/main.c", c.converted_path);
  EXPECT_FALSE(platform::FileExists(dir_ + "/main.c.tmp"));
}

// Each source follows a vendor include unless it holds one itself.
TEST_F(DialectfixTest, RewritingRules) {
  const std::string include = "#include <htc.h>\n";
  // Makes a match of 14 + 300 + 3 = 317 characters, so that neither the replaced length nor its
  // message may be cut at 255.
  const std::string long_gap(300, ' ');
  // The expected text leaves out the leading include, and the rewrites leave out the messages for
  // that include and for the backup; the loop adds them. The NUL case passes explicit lengths, as
  // a plain literal would end at the NUL: 18 bytes go in and 24 come out, since "portb." adds six.
  const struct {
    const char* name;
    std::string source;
    std::string converted;
    std::vector<std::string> rewrites;
  } cases[] = {
      {"low_priority_form", include + "void interrupt low_priority isr(void) {}\n",
       "void interrupt_low(void) {}\n", {"void interrupt low_priority isr -> void interrupt_low"}},
      {"two_word_form", include + "interrupt void isr(void) {}\n", "void interrupt(void) {}\n",
       {"interrupt void isr -> void interrupt"}},
      {"three_word_orders",
       include + "void low_priority interrupt a(void);\nlow_priority interrupt void b(void);\n"
                 "low_priority void interrupt c(void);\ninterrupt low_priority void d(void);\n"
                 "interrupt void low_priority e(void);\n",
       "void interrupt_low(void);\nvoid interrupt_low(void);\nvoid interrupt_low(void);\nvoid interrupt_low(void);\n"
       "void interrupt_low(void);\n",
       {"void low_priority interrupt a -> void interrupt_low", "low_priority interrupt void b -> void interrupt_low",
        "low_priority void interrupt c -> void interrupt_low", "interrupt low_priority void d -> void interrupt_low",
        "interrupt void low_priority e -> void interrupt_low"}},
      {"words_end_at_a_boundary", include + "void interrupt_init(void);\nvoid interrupt_low(void) {}\n",
       "void interrupt_init(void);\nvoid interrupt_low(void) {}\n", {}},
      // The register name inside the declaration goes with it.
      {"register_as_function_name", include + "void interrupt TMR0(void) { TMR0 = 1; }\n",
       "void interrupt(void) { tmr0 = 1; }\n", {"void interrupt TMR0 -> void interrupt", "TMR0 -> tmr0"}},
      {"declaration_over_lines", include + "void\r\n  interrupt\tisr(void)\n", "void interrupt(void)\n",
       {"void\r\n  interrupt\tisr -> void interrupt"}},
      {"longer_than_255", include + "void interrupt" + long_gap + "isr(void) { PORTB = 1; }\n",
       "void interrupt(void) { portb = 1; }\n",
       {"void interrupt" + long_gap + "isr -> void interrupt", "PORTB -> portb"}},
      {"declaration_before_the_include", "interrupt void isr(void);\n#include <PIC.H>\n",
       "void interrupt(void);\n#include <system.h>\n", {"interrupt void isr -> void interrupt", "PIC.H -> system.h"}},
      {"backslash_stops_the_parse", include + "PORTB = 1; c = '\\n'; PORTB = 2;\n",
       "portb = 1; c = '\\n'; PORTB = 2;\n", {"PORTB -> portb"}},
      {"nul_byte_stops_the_parse", include + std::string("RB1 = 1;\0RB1 = 2;\n", 18),
       std::string("portb.RB1 = 1;\0RB1 = 2;\n", 24), {"RB1 -> portb.RB1"}},
      {"numbers_and_unknown_names", include + "TRISB = 0x1F; X = 10;\n", "TRISB = 0x1F; X = 10;\n", {}},
  };
  for (const auto& c : cases) {
    // Names the case in a failure, as all cases share the checks below.
    SCOPED_TRACE(c.name);
    Conversion result = Convert(c.name, c.source);
    ASSERT_EQ(1, result.result);
    // A source that starts with the shared include expects it rewritten at the head. The one that
    // brings its own include further down spells out its whole result, which shows that a
    // declaration is rewritten even ahead of the include.
    std::string head = c.source.compare(0, include.size(), include) == 0 ? "#include <system.h>\n" : "";
    EXPECT_EQ(head + c.converted, result.text);
    std::vector<std::string> messages;
    if (!head.empty()) messages.push_back("htc.h -> system.h");
    messages.insert(messages.end(), c.rewrites.begin(), c.rewrites.end());
    messages.push_back("original file saved as " + dir_ + "/" + c.name + ".backup");
    // Comparing whole lists makes an extra, missing or misplaced message fail as well.
    EXPECT_EQ(messages, result.messages);
  }
}

// SetUp writes a header for PIC18F452 only, so for this target PORTB and RB0 stay as they are. The
// include and the interrupt declaration are rewritten without a header, and the conversion still
// counts as done.
TEST_F(DialectfixTest, WithoutATargetHeaderNoNameIsRenamed) {
  Conversion c = Convert("a.c", "#include <pic18.h>\nvoid interrupt isr(void) { PORTB = 1; RB0 = 0; }\n", "PIC16F84");
  EXPECT_EQ(1, c.result);
  EXPECT_EQ("#include <system.h>\nvoid interrupt(void) { PORTB = 1; RB0 = 0; }\n", c.text);
  EXPECT_EQ((std::vector<std::string>{"pic18.h -> system.h", "void interrupt isr -> void interrupt",
                                      "original file saved as " + dir_ + "/a.c.backup"}),
            c.messages);
}

// The shipped header already declares the vendor's names: nothing to rename.
TEST_F(DialectfixTest, ShippedHeaderKeepsTheVendorNames) {
  // Overrides the path from SetUp, so that the header is looked for beside the built binaries
  // instead of in the test folder.
  uilayer::SetHostProgramPath(std::string(TARVIX_BIN_DIR) + "/ide");
  Conversion c = Convert("a.c", "#include <htc.h>\nvoid main(void) { TRISB = 0; PORTB = 0; RB0 = 1; }\n");
  EXPECT_EQ(1, c.result);
  EXPECT_EQ("#include <system.h>\nvoid main(void) { TRISB = 0; PORTB = 0; RB0 = 1; }\n", c.text);
  EXPECT_EQ((std::vector<std::string>{"htc.h -> system.h", "original file saved as " + dir_ + "/a.c.backup"}),
            c.messages);
}

TEST_F(DialectfixTest, BackupAndTemporaryFile) {
  // An old backup is replaced by the file's current content.
  Write(dir_ + "/a.c.backup", "old backup");
  Conversion c = Convert("a.c", "#include <htc.h>\n");
  EXPECT_EQ(1, c.result);
  EXPECT_EQ("#include <htc.h>\n", ReadText(dir_ + "/a.c.backup"));

  // A backup name that cannot be taken keeps what is there and the file.
  fs::create_directories(dir_ + "/b.c.backup/kept");
  // A file cannot be renamed onto a directory, so the backup step fails after the temporary file
  // has been written. The source has not moved by then and must read as before.
  c = Convert("b.c", "#include <htc.h>\nPORTB = 1;\n");
  EXPECT_EQ(0, c.result);
  EXPECT_EQ("#include <htc.h>\nPORTB = 1;\n", c.text);
  // Rewrites are reported while the converted text is put together, ahead of the renames, so they
  // are listed although the file did not change.
  EXPECT_EQ((std::vector<std::string>{"htc.h -> system.h", "PORTB -> portb",
                                      "operation failed (could not create a backup file)"}),
            c.messages);
  EXPECT_TRUE(fs::is_directory(dir_ + "/b.c.backup/kept"));
  EXPECT_FALSE(fs::exists(dir_ + "/b.c.tmp"));

  // A link under the temporary name is replaced, not written through.
  Write(dir_ + "/elsewhere.txt", "elsewhere");
  fs::create_symlink(dir_ + "/elsewhere.txt", dir_ + "/d.c.tmp");
  c = Convert("d.c", "#include <htc.h>\n");
  EXPECT_EQ(1, c.result);
  EXPECT_EQ("#include <system.h>\n", c.text);
  EXPECT_EQ("elsewhere", ReadText(dir_ + "/elsewhere.txt"));
  EXPECT_FALSE(fs::exists(dir_ + "/d.c.tmp"));

  // unlink does not remove a directory, so the exclusive create after it fails. That comes before
  // the replacements are applied, which is why the failure is the only message and no backup is
  // made.
  fs::create_directories(dir_ + "/c.c.tmp");
  c = Convert("c.c", "#include <htc.h>\n");
  EXPECT_EQ(0, c.result);
  EXPECT_EQ("#include <htc.h>\n", c.text);
  EXPECT_EQ((std::vector<std::string>{"operation failed (could not create a temporary file)"}), c.messages);
  EXPECT_FALSE(fs::exists(dir_ + "/c.c.backup"));
}

TEST_F(DialectfixTest, ConvertedFileKeepsTheSourcesAccessBits) {
  std::string path = dir_ + "/shared.c";
  Write(path, "#include <htc.h>\n");
  // Sets mode 0664. Under a umask of 022 a file created with 0666 ends up as 0644 and loses the
  // group's write bit, so this passes there only when the bits are copied on purpose.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read);
  CString converted;
  CStringList messages;
  EXPECT_EQ(1, convert_file_(path.c_str(), &converted, &messages, "PIC18F452"));
  EXPECT_EQ("#include <system.h>\n", ReadText(path));
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                fs::perms::others_read,
            fs::status(path).permissions() & fs::perms::all);
}

TEST_F(DialectfixTest, FilesThatAreNotConverted) {
  // These fail for different reasons: no text, a quoted include, include names that do not match,
  // a backtick that stops the parse ahead of the include, and no file at all.
  const struct {
    const char* name;
    const char* source;  // null: no file
  } cases[] = {
      {"empty.c", ""},
      {"quoted.c", "#include \"htc.h\"\nPORTB = 1;\n"},
      {"path.c", "#include <C:\\ht\\htc.h>\n#include <..\\htc.h>\n#include <htc.h >\n"},
      {"stopped.c", "int a = `1`;\n#include <htc.h>\n"},
      {"missing.c", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir_ + "/" + c.name;
    if (c.source) Write(path, c.source);
    CString question = "untouched";
    EXPECT_EQ(0, is_supported_(path.c_str(), "Ardix++", &question));
    // The question is set for a readable file even when the answer is no. Only the missing file
    // leaves it untouched.
    EXPECT_EQ(c.source ? kQuestion : "untouched", question.str());

    CString converted;
    CStringList messages;
    EXPECT_EQ(0, convert_file_(path.c_str(), &converted, &messages, "PIC18F452"));
    // ConvertFile fills in the path before it tries to convert, so the caller gets it on failure
    // too.
    EXPECT_EQ(path, converted.str());
    // A source that cannot be read or holds no vendor include fails without a message.
    EXPECT_EQ(0, messages.GetCount());
    EXPECT_EQ(c.source ? c.source : "", ReadText(path));
    EXPECT_FALSE(fs::exists(path + ".backup"));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
  }
}

TEST_F(DialectfixTest, IsSupportedAsksOnlyForArdix) {
  std::string path = dir_ + "/a.c";
  Write(path, "// vendor source\n#include <Pic.h>\n");
  // Case is ignored, but the name must match as a whole: a trailing blank is enough for a no. For
  // a refused tool-chain the file is not read and the question is not set.
  const struct {
    const char* toolchain;
    int result;
    const char* question;
  } cases[] = {
      {"ardix++", 1, kQuestion}, {"ARDIX", 1, kQuestion}, {"Ardix++ ", 0, "untouched"}, {"Halcyra", 0, "untouched"},
  };
  for (const auto& c : cases) {
    CString question = "untouched";
    EXPECT_EQ(c.result, is_supported_(path.c_str(), c.toolchain, &question)) << c.toolchain;
    EXPECT_EQ(c.question, question.str()) << c.toolchain;
  }
  // Asking never touches the file.
  EXPECT_EQ("// vendor source\n#include <Pic.h>\n", ReadText(path));
  EXPECT_FALSE(fs::exists(path + ".backup"));

  // Null arguments are refused before a file is opened, so the calls return 0 and the list stays
  // empty.
  CString question;
  CStringList messages;
  EXPECT_EQ(0, is_supported_(nullptr, "Ardix", &question));
  EXPECT_EQ(0, is_supported_(path.c_str(), nullptr, &question));
  EXPECT_EQ(0, convert_file_(path.c_str(), nullptr, &messages, "PIC18F452"));
  EXPECT_EQ(0, convert_file_(path.c_str(), &question, &messages, nullptr));
  EXPECT_EQ(0, messages.GetCount());
}

// A file that delivers fewer bytes than it reports is not taken as read:
// the rest of its text would be unknown.
TEST(SourceFile, ShortReadFails) {
  // A sysfs attribute typically reports a full page, such as 4096 bytes, while reading delivers
  // only the short text it holds. The read then returns 0 early and the byte count stays below the
  // reported length.
  const char kShort[] = "/sys/kernel/mm/transparent_hugepage/enabled";
  std::string text;
  if (!fs::exists(kShort)) GTEST_SKIP() << kShort << " is not there";
  ASSERT_GT(fs::file_size(kShort), 0u);
  EXPECT_FALSE(dialectfix::read_source_file(kShort, &text));
  std::string path = std::string(TARVIX_TEST_TMP) + "/dialectfix_test/whole.c";
  // The explicit length of 3 keeps the NUL in the file. The reader must return the bytes behind it
  // too; only the parser stops there.
  ASSERT_TRUE(platform::WriteFileAtomically(path, std::string("a\0b", 3)));
  ASSERT_TRUE(dialectfix::read_source_file(path, &text));
  EXPECT_EQ(std::string("a\0b", 3), text);
}

}  // namespace
