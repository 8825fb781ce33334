// `COMPILER -pp 127.0.0.1:PORT` against a Drovex_Server that runs the real
// compiler in its session folder: the program linked from the returned
// object is debugged at source level as a locally built one is.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "drovex_test_server.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

namespace fs = std::filesystem;

const std::string kBin = TARVIX_BIN_DIR;

// A source with a header of the user's, found through a relative -I folder.
const char kChecksum[] =
    "#include <system.h>\n"
    "#include \"twice.h\"\n"
    "unsigned char data[4] = {1, 2, 3, 4};\n"
    "unsigned char sum;\n"
    "void main(void)\n"
    "{\n"
    "    unsigned char i;\n"
    "    sum = 0;\n"
    "    for (i = 0; i < 4; i++)\n"
    "        sum += data[i];\n"
    "    sum = twice(sum);\n"
    "    for (;;)\n"
    "        ;\n"
    "}\n";
const char kTwice[] =
    "unsigned char twice(unsigned char v)\n"
    "{\n"
    "    return v + v;\n"
    "}\n";

std::string TestFolder(const std::string& leaf) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->name());
  for (char& c : name)
    if (c == '/') c = '_';
  return oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/remote_build",
                             name + "_" + leaf + "_" + std::to_string(getpid()));
}

// A server whose compilers are the real ones (each finds its own folder,
// and with it its device data, through the link).
std::unique_ptr<testing::DrovexTestServer> RealCompilerServer(const std::string& folder) {
  auto server = std::make_unique<testing::DrovexTestServer>(folder);
  for (const char* name : {"ardix_pic18", "halcyra_pic18"}) {
    fs::remove(folder + "/" + name);
    fs::create_symlink(kBin + "/" + name, folder + "/" + name);
  }
  return server;
}

// The files the COFF's line table names, from gpvo's line-number lines
// ("line  address  file").
std::set<std::string> LineTableFiles(const std::string& dump) {
  std::set<std::string> files;
  static const std::regex line(R"(^\s*\d+\s+0x[0-9a-fA-F]+\s+(/\S+)\s*$)");
  std::smatch m;
  std::istringstream lines(dump);
  for (std::string text; std::getline(lines, text);)
    if (std::regex_match(text, m, line)) files.insert(m[1]);
  return files;
}

class RemoteBuild : public ::testing::TestWithParam<std::string> {};

TEST_P(RemoteBuild, LinkedProgramNamesTheClientsSource) {
  const std::string compiler = GetParam();
  auto server = RealCompilerServer(TestFolder("server"));
  ASSERT_TRUE(server->Start()) << server->Stderr();

  const std::string client = TestFolder("client");
  fs::create_directories(client + "/inc");
  ASSERT_TRUE(platform::WriteFileAtomically(client + "/checksum.c", kChecksum));
  ASSERT_TRUE(platform::WriteFileAtomically(client + "/inc/twice.h", kTwice));
  oracle::ToolRun compiled = oracle::RunIn(
      client, {kBin + "/" + compiler, "-pp", "127.0.0.1:" + std::to_string(server->port()),
               "-t", "PIC18F452", "-Iinc", "checksum.c"});
  ASSERT_EQ(compiled.code, 0) << compiled.output << server->Log();
  // It was built there, not here.
  ASSERT_NE(server->Log().find("build succeeded"), std::string::npos) << server->Log();

  oracle::ToolRun linked = oracle::RunIn(
      client, {kBin + "/lintrel_picmicro", "-t", "PIC18F452", "-ld", kBin + "/lib",
               "libc.pic18.lib", "checksum.obj", "-p", "main"});
  ASSERT_EQ(linked.code, 0) << linked.output;

  oracle::ToolResult dump = oracle::DumpCoff(client + "/main.cof");
  ASSERT_TRUE(dump.ok) << dump.error;
  const std::set<std::string> files = LineTableFiles(dump.output);
  EXPECT_EQ(files.count(client + "/checksum.c"), 1u) << dump.output;
  EXPECT_EQ(files.count(client + "/inc/twice.h"), 1u) << dump.output;
  // Nothing of the COFF (line table, file symbols) names the server's copy.
  EXPECT_EQ(dump.output.find(server->folder()), std::string::npos) << dump.output;

  const std::string casm = oracle::ReadText(client + "/main.casm");
  for (const char* line : {"sum += data[i];", "return v + v;"})
    EXPECT_NE(casm.find(line), std::string::npos) << line << "\n" << casm;
}

// A source sent as it stands (-npp): the server's compiler cannot read
// its directives, and the messages the client shows say so.
TEST_P(RemoteBuild, RawSourceIsReportedAsNotPreprocessed) {
  const std::string compiler = GetParam();
  auto server = RealCompilerServer(TestFolder("server"));
  ASSERT_TRUE(server->Start()) << server->Stderr();
  const std::string client = TestFolder("client");
  ASSERT_TRUE(platform::WriteFileAtomically(client + "/raw.c", "#include <system.h>\nint a;\n"));
  oracle::ToolRun compiled = oracle::RunIn(
      client, {kBin + "/" + compiler, "-npp", "-pp",
               "127.0.0.1:" + std::to_string(server->port()), "-t", "PIC18F452", "raw.c"});
  EXPECT_NE(compiled.code, 0);
  EXPECT_NE(compiled.output.find(
                "error: preprocessor directive '#include' in a file that was not preprocessed"),
            std::string::npos)
      << compiled.output;
  EXPECT_NE(compiled.output.find("error: remote build failed"), std::string::npos)
      << compiled.output;
  EXPECT_FALSE(platform::FileExists(client + "/raw.obj"));
}

INSTANTIATE_TEST_SUITE_P(Compilers, RemoteBuild,
                         ::testing::Values(std::string("ardix_pic18"),
                                           std::string("halcyra_pic18")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace tarvix
