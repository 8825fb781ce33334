/*
 * Checks the Ardix++ plug-in at three levels: its routines called directly, its commands and
 * makefiles asked for through one shared host, and single exports fetched from the library. Each
 * fixture test gets a fresh folder with its own registry, user settings, shell scripts in place of
 * the compiler and linker, and a scripted pp, so that command texts can be compared in full.
 * Project writes demo.prj anew, and tests change settings by rewriting that file between calls.
 * The make tests go further and run the written makefile, first over the scripts, counting their
 * starts in tools.log, then over the suite's own compiler and linker.
 */
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fstream>

#include <gtest/gtest.h>

#include "dialogs/property_sheet.h"
#include "dialogs/ui_script.h"
#include "ini_file.h"
#include "map_grammar.h"
#include "module.h"
#include "platform/platform.h"
#include "registry.h"
#include "settings.h"
#include "support/gputils_oracle.h"
#include "toolchain_host.h"

// The routines tried on their own run in this program's module.
UILAYER_MODULE(nullptr)

namespace {

namespace platform = tarvix::platform;

const std::string kBin = TARVIX_BIN_DIR;
const std::string kPlugin = kBin + "/libArdixpp.so";

std::string Fresh(const std::string& name) {
  return tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/ardixpp_test", name);
}

void Write(const std::string& path, const std::string& text, bool executable = false) {
  // An output stream makes no folders, so the part before the last slash is created first; the
  // path must hold a slash.
  std::string folder = path.substr(0, path.rfind('/'));
  platform::RunProgram({"/bin/mkdir", "-p", folder}, 10000);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // chmod and before a test starts it as a script.
  std::ofstream(path, std::ios::binary) << text;
  if (executable) chmod(path.c_str(), 0755);
}

std::string Read(const std::string& path) {
  std::string text;
  platform::ReadWholeFile(path, &text);
  return text;
}

// Stand-ins for the compiler and the linker: they log each start, honour
// -obj and -m, write their outputs and make no folder.
void WriteStubTools(const std::string& install, const std::string& log) {
  // With -m, "-obj Debug sub/u.cpp" writes "sub/u.cpp x.h" to Debug/u.pp.dep; without -m it writes
  // Debug/u.obj. The source's folder is dropped in both. If Debug is missing, the redirection
  // fails and the script ends with 1, its message discarded, so a command that forgets the folder
  // shows up as a failed build.
  Write(install + "/ardix++_pic18",
        "#!/bin/sh\necho \"cc $*\" >> " + log +
            "\nobj=.; srcs=; dep=0\n"
            "while [ $# -gt 0 ]; do case \"$1\" in -obj) obj=\"$2\"; shift;; -t|-d|-idx) shift;; -m) dep=1;; "
            "*.c|*.cpp|*.cxx|*.cc) srcs=\"$srcs $1\";; esac; shift; done\n"
            "for src in $srcs; do name=$(basename \"$src\"); name=${name%.*}\n"
            "if [ $dep = 1 ]; then echo \"$src x.h\" > \"$obj/$name.pp.dep\"; else echo obj > \"$obj/$name.obj\"; fi || exit 1\n"
            "done 2>/dev/null\n",
        true);
  Write(install + "/ardix++_pic16", Read(install + "/ardix++_pic18"), true);
  // Ends with 2 when an object named on its command line does not exist, so a link started before
  // its compiles are done fails instead of passing unnoticed. With "-d Debug -p demo" it writes
  // Debug/demo.hex and Debug/demo.lst.
  Write(install + "/lintrel_picmicro",
        "#!/bin/sh\necho \"ld $*\" >> " + log +
            "\ndir=; name=\n"
            "while [ $# -gt 0 ]; do case \"$1\" in -d) dir=\"$2\"; shift;; -p) name=\"$2\"; shift;; -ld|-t|-idx) shift;; "
            "*.obj) [ -f \"$1\" ] || exit 2;; esac; shift; done\n"
            "echo hex > \"$dir/$name.hex\" && echo lst > \"$dir/$name.lst\"\n",
        true);
}

// A pp that answers with a given dependency text.
std::string StubHostProgram(const std::string& folder, const std::string& dependencies) {
  // The script ignores its arguments and copies the ready text to .pp.dep in whatever folder it is
  // started in. Nothing is written at the returned path: only its folder matters, as pp is looked
  // for beside the host program.
  Write(folder + "/ppdep", dependencies);
  Write(folder + "/pp", "#!/bin/sh\ncat " + folder + "/ppdep > .pp.dep\n", true);
  return folder + "/ide";
}

class ArdixppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the running test's name, so no test sees files another one left.
    root_ = Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Both registry places are moved into the test's folder before the plug-in is asked for
    // anything, so settings on the developer's machine cannot change a result.
    uilayer::SetUserSettingsFolder(root_ + "/user");
    uilayer::SetMachineRegistryPath(root_ + "/machine/registry.ini");
    tools_ = root_ + "/tc";
    log_ = root_ + "/tools.log";
    WriteStubTools(tools_, log_);
    // This path is shared by the whole process and some tests point it at the real pp, so it is
    // set again for each test.
    uilayer::SetHostProgramPath(StubHostProgram(root_ + "/host", "main.c"));
  }

  // demo.prj in proj/, its Debug configuration, a PIC18F452 application.
  plughost::ToolProject Project(const std::string& settings, const std::string& compiler_extra = "",
                                const std::string& linker_extra = "") {
    std::string dir = root_ + "/proj";
    // The settings text comes right after the Target line, so it can add keys to [Settings] or
    // open sections of its own. A second call in the same test overwrites the file, and with it
    // any change made through WritePrivateProfileString.
    Write(dir + "/demo.prj", "[Settings]\nTarget=PIC18F452\n" + settings + "\n[Tools]\nVeskDir=" + tools_ + "\n");
    // Without extras no configuration file is written, so a test with none also covers the case
    // where that file does not exist.
    if (!compiler_extra.empty() || !linker_extra.empty())
      Write(dir + "/demo.Debug.cfg", "[Compiler]\nExtra=" + compiler_extra + "\n[Linker]\nExtra=" + linker_extra + "\n");
    // The last field stays empty, so the target comes from the project file, which is where the
    // tests change it.
    return {dir + "/demo.prj", dir + "/demo.Debug.cfg", "Debug", ""};
  }

  // The plug-in stays loaded for the whole program, as in the IDE.
  static void SetUpTestSuite() {
    std::string error;
    // ArdixppMakeTest inherits this function and GoogleTest runs it once for each suite, so Load
    // is called again on the same host_ and has to succeed then too.
    ASSERT_TRUE(host_.Load(kPlugin, &error)) << error;
  }

  std::string root_, tools_, log_;
  static plughost::ToolchainHost host_;
};

plughost::ToolchainHost ArdixppTest::host_;

TEST(ArdixppRoutines, ConfigurationNamesRelativePathsAndQuotes) {
  // The name is what stands between the last two dots; project.cfg has a single dot and so gives
  // an empty name.
  EXPECT_EQ("Debug", ardixpp::GetConfigurationName("/x/proj/demo.Debug.cfg"));
  EXPECT_EQ("", ardixpp::GetConfigurationName("/x/proj/project.cfg"));
  const struct {
    const char* path;
    const char* relative;
  } cases[] = {
      {"/x/proj/src/a.c", "src/a.c"},
      {"/x/other dir/a.c", "\"/x/other dir/a.c\""},
      {"/x/proj2/a.c", "/x/proj2/a.c"},  // a sibling whose name begins with the project's folder
      {"/x/Proj/a.c", "/x/Proj/a.c"},    // letter case tells folders apart
      {"/x/proj/my dir/a.c", "\"my dir/a.c\""},
  };
  // Quotes depend on a blank in the resulting path, not on where the file lies: "my dir/a.c" is
  // quoted after being shortened, while /x/proj2/a.c stays absolute and bare.
  for (const auto& c : cases) EXPECT_EQ(c.relative, ardixpp::MakeRelativeToFolder(c.path, "/x/proj/demo.prj")) << c.path;
  const std::string command = "\"/opt/prog\" -p \"%target%\"";
  // True puts a backslash before each quote and false takes it away again, so the two calls must
  // cancel out. The options sheet depends on this, as it shows the programmer line unescaped and
  // stores it escaped.
  std::string escaped = ardixpp::EscapeQuotes(command, true);
  EXPECT_EQ("\\\"/opt/prog\\\" -p \\\"%target%\\\"", escaped);
  EXPECT_EQ(command, ardixpp::EscapeQuotes(escaped, false));
}

TEST_F(ArdixppTest, RegistryDefaultsFollowTheUserKeyFirst) {
  const std::string key = "Software\\TarvixIDE\\Ardix++ Toolsuit\\Ardixpp\\Tools";
  std::string options;
  plughost::ToolProject project = Project("");
  EXPECT_FALSE(host_.MakeOptions(project, &options));  // no key anywhere: 1 thread
  ASSERT_TRUE(uilayer::WriteRegistryDword(HKEY_LOCAL_MACHINE, key, "BuildThreadNum", 4));
  ASSERT_TRUE(host_.MakeOptions(project, &options));  // no user key: the machine's value
  EXPECT_EQ(" -j4", options);
  // From here on the user's key exists and hides the machine's key as a whole: BuildThreadNum is
  // still 4 there, yet it is no longer read.
  ASSERT_TRUE(uilayer::WriteRegistryDword(HKEY_CURRENT_USER, key, "PrefixWithBuildThreadNum", 1));
  EXPECT_FALSE(host_.MakeOptions(project, &options));  // the user's key without the value: the default
  ASSERT_TRUE(uilayer::WriteRegistryString(HKEY_CURRENT_USER, key, "BuildThreadNum", "4"));
  EXPECT_FALSE(host_.MakeOptions(project, &options));  // a number stored as text: the default
  ASSERT_TRUE(uilayer::WriteRegistryDword(HKEY_CURRENT_USER, key, "BuildThreadNum", 4));
  // The old text shows that a successful call replaces the string and does not append to it.
  options = "kept";
  ASSERT_TRUE(host_.MakeOptions(project, &options));
  EXPECT_EQ(" -j4 -n", options);
  // The project's own number goes before the registry's 4. One thread needs no option and 17 is
  // above the limit of 16; in both cases the call fails and leaves the caller's string alone, even
  // with the prefix setting still on.
  for (int threads : {1, 17}) {
    options = "kept";
    EXPECT_FALSE(host_.MakeOptions(Project("[Tools]\nBuildThreadNum=" + std::to_string(threads)), &options));
    EXPECT_EQ("kept", options);
  }
}

TEST_F(ArdixppTest, ActionsAndTheirState) {
  EXPECT_EQ("Ardix++", host_.ToolName());
  EXPECT_EQ(3, host_.ActionCount());
  EXPECT_EQ("Compile", host_.ActionName(0));
  EXPECT_EQ("Program", host_.ActionName(2));
  EXPECT_EQ("", host_.ActionName(65536));
  // Actions run from 0 to 2, so 3 is the first number for which no command is made.
  EXPECT_FALSE(host_.CommandFor(3, Project(""), {}, 5).made);
}

TEST_F(ArdixppTest, CompileAndLinkCommandsOfTheDemoProject) {
  plughost::ToolProject project = Project("Type=0\nWarnings=1\nModel=0");
  plughost::ToolCommand compile = host_.CommandFor(0, project, {"main.c", "notes.txt"}, 5);
  ASSERT_TRUE(compile.made) << compile.message;
  // The whole text is compared, down to the double blank before -idx. notes.txt is no source and
  // drops out of both the command and the outputs, and _DEBUG comes with the Debug configuration.
  EXPECT_EQ(tools_ + "/ardix++_pic18 -t PIC18F452  -idx 1 -obj Debug -d _DEBUG main.c", compile.command);
  EXPECT_EQ(std::vector<std::string>{"Debug/main.obj"}, compile.outputs);
  EXPECT_EQ(5, compile.time_limit);
  EXPECT_FALSE(platform::FileExists(project.project_file.substr(0, project.project_file.rfind('/')) +
                                    "/Debug/main.pp.dep"));

  // The library is named in the link command only when its file exists, so it is written before
  // the command is asked for. The demo makefile below has no such file, and there nothing follows
  // the -ld folder.
  Write(tools_ + "/lib/libc.pic18.lib", "");
  plughost::ToolCommand link = host_.CommandFor(1, project, compile.outputs, 5);
  ASSERT_TRUE(link.made);
  EXPECT_EQ(tools_ + "/lintrel_picmicro  -idx 1  -ld " + tools_ + "/lib libc.pic18.lib Debug/main.obj -t PIC18F452 -d \"Debug\" -p demo",
            link.command);
  // The compile command kept the limit of 5 it was given; the link gets 600 in its place.
  EXPECT_EQ(600, link.time_limit);
  EXPECT_EQ((std::vector<std::string>{"Debug/demo.hex", "Debug/demo.lst", "Debug/demo.asm", "Debug/demo.casm"}),
            link.outputs);
  // The link command lists four outputs, while this call for the same step names the hex file
  // alone.
  EXPECT_EQ(std::vector<std::string>{"Debug/demo.hex"}, host_.OutputFiles(1, project, {}));
}

TEST_F(ArdixppTest, TheDependencyScanReadsAndDeletesTheCompilersList) {
  plughost::ToolProject project = Project("");
  // Writing a file is what makes the Debug folder here; the compiler script needs it for its
  // dependency lists.
  Write(root_ + "/proj/Debug/keep", "");
  plughost::ToolCommand compile = host_.CommandFor(0, project, {"main.c", "sub/u.cpp"}, 5);
  ASSERT_TRUE(compile.made);
  // The script answers each source with its own name and x.h, so x.h comes twice: the lists are
  // joined in source order and repeats are kept.
  EXPECT_EQ((std::vector<std::string>{"main.c", "x.h", "sub/u.cpp", "x.h"}), compile.dependencies);
  EXPECT_FALSE(platform::FileExists(root_ + "/proj/Debug/main.pp.dep"));
  // The list for sub/u.cpp is found and deleted under its bare name, u.pp.dep.
  EXPECT_FALSE(platform::FileExists(root_ + "/proj/Debug/u.pp.dep"));
}

TEST_F(ArdixppTest, CommandVariants) {
  // Model=1 takes its library from lib/large, so the file has to lie there to be named in the link
  // command.
  Write(tools_ + "/lib/large/libc.pic16x.lib", "");
  {  // the enhanced 14-bit core with its index size named in both Extra options
    plughost::ToolProject project = Project("Model=1", "-idx 2", "-idx 2");
    WritePrivateProfileString("Settings", "Target", "pic16f1937", project.project_file.c_str());
    plughost::ToolCommand c = host_.CommandFor(0, project, {"main.c"}, 5);
    // The -idx 2 of the Extra options stands in place of the default -idx 1; both together would
    // give the compiler two sizes.
    EXPECT_EQ(tools_ + "/ardix++_pic16 -16x -t pic16f1937 -idx 2 -obj Debug -d _DEBUG main.c", c.command);
    plughost::ToolCommand l = host_.CommandFor(1, project, c.outputs, 5);
    EXPECT_EQ(tools_ + "/lintrel_picmicro  -ld " + tools_ + "/lib/large libc.pic16x.lib Debug/main.obj -t pic16f1937 -idx 2  -d \"Debug\" -p demo",
              l.command);
  }
  {  // a library
    plughost::ToolProject project = Project("Type=1");
    plughost::ToolCommand c = host_.CommandFor(0, project, {"main.c"}, 5);
    // A library is not built for a single device, so the compile command names no target.
    EXPECT_EQ(std::string::npos, c.command.find("-t "));
    plughost::ToolCommand l = host_.CommandFor(1, project, c.outputs, 5);
    // The last six characters are the option with a blank on each side.
    EXPECT_EQ(" -lib ", l.command.substr(l.command.size() - 6));
    EXPECT_EQ(std::vector<std::string>{"Debug/demo.lib"}, l.outputs);
  }
  {  // objects elsewhere: both exports name the same folder, for every source kind
    plughost::ToolProject project = Project("", "-obj out");
    plughost::ToolCommand c = host_.CommandFor(0, project, {"main.c", "sub/x.cxx"}, 5);
    EXPECT_EQ((std::vector<std::string>{"out/main.obj", "out/x.obj"}), c.outputs);
    // sub/x.cxx becomes out/x.obj without its folder, and x.h yields no object.
    EXPECT_EQ(c.outputs, host_.OutputFiles(0, project, {"main.c", "sub/x.cxx", "x.h"}));
  }
  {  // option searches look at whole words only
    const struct {
      const char* linker_extra;
      const char* library;
      bool own_folder_option;
    } cases[] = {{"-v", "my-data/m.lib", true}, {"-d out", "m.lib", false}, {"-dev", "m.lib", true}};
    // The plug-in adds its own -d "Debug" unless the user's options already hold -d as a word.
    // "-dev" only begins with it and "my-data" only contains it, so just "-d out" makes the
    // plug-in leave its own option out.
    for (const auto& k : cases) {
      plughost::ToolProject project = Project("", "-W1", k.linker_extra);
      // The library is listed in the project file by absolute path and is not among the objects
      // passed in, so its short name in the command shows that the plug-in added it and made it
      // relative.
      Write(project.project_file, Read(project.project_file) + "[Files]\nCount=2\nFile0=main.c\nFile1=" +
                                      root_ + "/proj/" + k.library + "\n");
      plughost::ToolCommand l = host_.CommandFor(1, project, {"Debug/main.obj"}, 5);
      EXPECT_EQ(k.own_folder_option, l.command.find(" -d \"Debug\"") != std::string::npos) << l.command;
      EXPECT_NE(std::string::npos, l.command.find(std::string(" ") + k.library + " ")) << l.command;
    }
  }
}

TEST_F(ArdixppTest, InstallFolderWithABlankAndAMissingCompiler) {
  std::string spaced = root_ + "/My Tools";
  WriteStubTools(spaced, log_);
  plughost::ToolProject project = Project("");
  WritePrivateProfileString("Tools", "VeskDir", spaced.c_str(), project.project_file.c_str());
  plughost::ToolCommand c = host_.CommandFor(0, project, {"main.c"}, 5);
  // The 19 is one opening quote, 14 characters of "/ardix++_pic18", one closing quote and the
  // three of " -t".
  EXPECT_EQ("\"" + spaced + "/ardix++_pic18\" -t", c.command.substr(0, spaced.size() + 19));
  plughost::ToolCommand l = host_.CommandFor(1, project, c.outputs, 5);
  EXPECT_NE(std::string::npos, l.command.find("-ld \"" + spaced + "/lib\"")) << l.command;

  // No file exists under this folder, so the call has to fail with a message that holds the full
  // path instead of returning a command that cannot run.
  WritePrivateProfileString("Tools", "VeskDir", (root_ + "/none").c_str(), project.project_file.c_str());
  c = host_.CommandFor(0, project, {"main.c"}, 5);
  EXPECT_FALSE(c.made);
  EXPECT_EQ("Cannot find the program " + root_ + "/none/ardix++_pic18", c.message);
}

TEST_F(ArdixppTest, TheDemoMakefile) {
  plughost::ToolProject project = Project("");
  std::string message;
  ASSERT_TRUE(host_.GenerateMakefile(project, {"main.c", "readme.txt"}, root_ + "/proj/Makefile", &message)) << message;
  std::string clean;
  // The makefile is compared as one text, so this order of extensions is part of what is checked.
  for (const char* ext : {".hex", ".asm", ".lst", ".map", ".cof", ".casm", ".stat", ".tree"})
    clean += std::string("\t@if exist Debug/demo") + ext + " del Debug/demo" + ext + "\n";
  // The scan answered just "main.c", the source itself, so the rule can use $<, the first name
  // after the colon. $+ in the link rule stands for all the objects.
  EXPECT_EQ("\n"
            "Debug:\n\t@mkdir -p $@\n\n"
            "CC = " + tools_ + "/ardix++_pic18\n\n"
            "Debug/main.obj: main.c\n\t@mkdir -p Debug\n\t$(CC) $< -t PIC18F452  -idx 1 -obj Debug -d _DEBUG\n\n"
            "LD = " + tools_ + "/lintrel_picmicro\n\n"
            "Debug/demo.hex: Debug/main.obj \n\t@mkdir -p Debug\n"
            "\t$(LD)  -idx 1  -ld " + tools_ + "/lib $+ -t PIC18F452 -d \"Debug\" -p demo\n"
            "\nall: Debug Debug/demo.hex\n"
            "\nclean:\n\t@if exist Debug/main.obj del Debug/main.obj\n" + clean,
            Read(root_ + "/proj/Makefile"));
}

TEST_F(ArdixppTest, MakefileRulesProgrammerLineAndTargetMacros) {
  // This scan answer starts with main.cpp although the source is main.c. $< would then mean the
  // wrong file, so the rule has to write main.c out.
  uilayer::SetHostProgramPath(StubHostProgram(root_ + "/host", "main.cpp x.h"));
  // Programming is off by default, so it is switched on under [Tool State] before its line can
  // appear in the makefile.
  plughost::ToolProject project = Project("[Tool State]\nProgram=1\n[Tools]\nProgrammer=prog -p %shorttarget% -d %target% -a %appdir%");
  std::string message;
  ASSERT_TRUE(host_.GenerateMakefile(project, {"main.c"}, root_ + "/proj/Makefile", &message)) << message;
  std::string text = Read(root_ + "/proj/Makefile");
  EXPECT_NE(std::string::npos, text.find("Debug/main.obj: main.cpp x.h\n\t@mkdir -p Debug\n\t$(CC) main.c -t")) << text;

  // A leading SX or PIC is cut off in any letter case, and RF675 has neither and stays whole.
  // %target% keeps the name just as the project spells it.
  const struct {
    const char* target;
    const char* short_target;
  } cases[] = {{"SX28", "28"}, {"PIC16F84A", "16F84A"}, {"pic18f452", "18f452"}, {"RF675", "RF675"}};
  for (const auto& c : cases) {
    WritePrivateProfileString("Settings", "Target", c.target, project.project_file.c_str());
    ASSERT_TRUE(host_.GenerateMakefile(project, {"main.c"}, root_ + "/proj/Makefile", &message)) << message;
    text = Read(root_ + "/proj/Makefile");
    // %appdir% gives the plug-in's folder, kBin, and not root_/host, where the host program is
    // said to be. The hex file is added after the user's own text.
    std::string line = std::string("\tprog -p ") + c.short_target + " -d " + c.target + " -a " + kBin + " Debug/demo.hex\n";
    EXPECT_NE(std::string::npos, text.find(line)) << text;
  }
}

// Splits a dependency list into sorted words, so that two lists can be compared whatever their
// order; repeats still count. The backslash separates words because make rules use it to continue
// a line.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added blank ends the last word, which would otherwise never be pushed.
  for (char c : text + " ") {
    if (c == ' ' || c == '\n' || c == '\\' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  std::sort(words.begin(), words.end());
  return words;
}

// The exports the IDE's editor and project windows ask, taken from the
// plug-in the host holds.
TEST_F(ArdixppTest, EditorAndProjectExports) {
  platform::SharedLibrary plugin;
  ASSERT_TRUE(plugin.Open(kPlugin));
  auto header = plugin.Function<ToolTextOfExport>("toolEmptyHdrContent");
  auto source = plugin.Function<ToolTextOfExport>("toolEmptySrcContent");
  auto active = plugin.Function<ToolGetActiveExport>("toolGetActive");
  auto browse = plugin.Function<ToolGetExtraBrowseExport>("toolGetExtraBrowse");
  auto include = plugin.Function<ToolGetSysIncludeDirExport>("toolGetSysIncludeDir");
  ASSERT_TRUE(header && source && active && browse && include);

  EXPECT_STREQ("#ifndef _IO-PORT_H_\n#define _IO-PORT_H_\n\n\n#endif //_IO-PORT_H_\n", header("io-port"));
  // Kept as a copy, so the comparison after the next call does not depend on the first pointer
  // still being good.
  const std::string plain = source(nullptr);
  EXPECT_EQ("#include <system.h>\n\nvoid main()\n{\n\n}\n", plain);
  EXPECT_EQ(plain, source(""));
  EXPECT_STREQ("#include <system.h>\n#include \"main.h\"\n\nvoid main()\n{\n\n}\n", source("main"));

  plughost::ToolProject project = Project("");
  const char* prj = project.project_file.c_str();
  // No state is stored in the project, so these are the defaults: programming off, compiling on.
  EXPECT_EQ(0, active(2, prj));
  EXPECT_EQ(1, active(0, prj));

  // PIC18F452 with every header there: system.h, its device header,
  // ardix.h, the family header; a device without a header of its own: 3.
  char path[4096] = "untouched";
  // The result is the number of headers, whichever index is asked for; the path is the header at
  // that index, counted from 0.
  EXPECT_EQ(4, browse(prj, 1, path));
  EXPECT_EQ(kBin + "/include/pic18F452.h", std::string(path));
  WritePrivateProfileString("Settings", "Target", "PIC18F9999", prj);
  // The missing device header leaves no gap: ardix.h moves up from index 2 to index 1.
  EXPECT_EQ(3, browse(prj, 1, path));
  EXPECT_EQ(kBin + "/include/ardix.h", std::string(path));
  strcpy(path, "untouched");
  // With three headers the last index is 2. Index 3 still returns the count but must not write to
  // the buffer.
  EXPECT_EQ(3, browse(prj, 3, path));
  EXPECT_STREQ("untouched", path);
  WritePrivateProfileString("Settings", "Target", "SX28", prj);
  // An SX target has no headers to offer, so even index 0 finds nothing.
  EXPECT_EQ(0, browse(prj, 0, path));

  CString folder;
  EXPECT_EQ(tools_ + "/include", std::string(include(prj, &folder)));
  WritePrivateProfileString("Tools", "VeskDir", "", prj);
  // Without an install folder the answer is the bare relative name, not "/include".
  EXPECT_STREQ("include", include(prj, &folder));
}

TEST(ArdixppMapGrammar, DeviceFirstEntriesInFileOrder) {
  std::vector<std::string> names;
  // Accepts both kinds of line end, blanks inside the quotes and an empty last line.
  EXPECT_TRUE(ardixpp::ParseTargetMap("PIC16F84A \"pic16f84a.tgx\"\r\nPIC18F452 \" PIC18F452.tgx \"\n\n", &names));
  EXPECT_EQ((std::vector<std::string>{"PIC16F84A", "PIC18F452"}), names);
  // The faults in turn: an underscore in the name, a hyphen in the name, a file without quotes,
  // and the two parts swapped. Parsing stops there: the name before the fault is kept, and
  // PIC18F452 after it in the first text is not reached.
  const char* const faulty[] = {"PIC16F84A \"a.tgx\"\nPIC16_F1 \"b.tgx\"\nPIC18F452 \"c.tgx\"",
                                "PIC16F84A \"a.tgx\"\nPIC16-F1 \"b.tgx\"", "PIC16F84A \"a.tgx\"\nPIC16F1 b.tgx",
                                "PIC16F84A \"a.tgx\"\n\"b.tgx\" PIC16F1"};
  for (const char* text : faulty) {
    names.clear();
    EXPECT_FALSE(ardixpp::ParseTargetMap(text, &names)) << text;
    EXPECT_EQ(std::vector<std::string>{"PIC16F84A"}, names) << text;
  }
  names.clear();
  EXPECT_TRUE(ardixpp::ParseTargetMap(Read(kBin + "/config/map.txt"), &names));
  // The number of devices in the suite's own map, so a device added there changes this line too.
  EXPECT_EQ(586u, names.size());
}

TEST_F(ArdixppTest, TargetsOfTheMapAndTheTargetDialog) {
  // A copy of the plug-in in a folder of its own, with a map of our choice.
  const std::string folder = root_ + "/plugin";
  // The plug-in looks for its map and its language library beside itself, so a copy in another
  // folder can be given any map without touching the real one.
  for (const char* file : {"/libArdixpp.so", "/libardix.lang.so"}) Write(folder + file, Read(kBin + file));
  platform::SharedLibrary plugin;
  ASSERT_TRUE(plugin.Open(folder + "/libArdixpp.so"));
  auto valid = plugin.Function<ToolIsValidTargetExport>("toolIsValidTarget");
  auto choose = plugin.Function<ToolTargetExport>("toolTarget");
  ASSERT_TRUE(valid && choose);
  plughost::ToolProject project = Project("");
  const char* prj = project.project_file.c_str();

  EXPECT_EQ(0, valid(prj, "PIC18F452"));  // no map: only the text saying so
  EXPECT_EQ(1, valid(prj, "The target map file cannot be opened"));
  // The map is written after the calls above and still counts, so it is read anew and not
  // remembered from the first failure. Its third line breaks the grammar at the underscore: the
  // two names before it stay valid, and the fault's message joins them as an entry.
  Write(folder + "/config/map.txt", "PIC16F84A \"PIC16F84A.tgx\"\nPIC18F452 \"PIC18F452.tgx\"\nPIC_X \"x.tgx\"\n");
  EXPECT_EQ(1, valid(prj, "pic16f84a"));
  EXPECT_EQ(1, valid(prj, "The target map file is not valid"));
  // The beginning of a listed name is not enough; the whole name has to match, though letter case
  // does not count.
  EXPECT_EQ(0, valid(prj, "PIC"));
  plughost::ToolProject library = Project("Type=1");
  // For a library the valid targets are the families, not the devices, so PIC18F452 is turned down
  // below although the map lists it.
  for (const char* family : {"PIC16", "pic16f1x", "PIC18"}) EXPECT_EQ(1, valid(library.project_file.c_str(), family));
  EXPECT_EQ(0, valid(library.project_file.c_str(), "PIC18F452"));

  project = Project("");
  const std::string before = Read(project.project_file);
  CString target = "unchanged";
  uilayer::QueueDialogScript({uilayer::OkStep()});  // the project's own target stays selected
  EXPECT_EQ(IDCANCEL, choose(prj, &target, nullptr));
  EXPECT_EQ("unchanged", target.str());
  EXPECT_EQ(before, Read(project.project_file));

  uilayer::QueueDialogScript({uilayer::SelectStep(1020, "PIC16F84A"), uilayer::OkStep()});
  EXPECT_EQ(IDOK, choose(prj, &target, nullptr));
  EXPECT_EQ("PIC16F84A", target.str());
  EXPECT_EQ("PIC16F84A", ardixpp::ProjectString(prj, "Settings", "Target", ""));

  WritePrivateProfileString("Settings", "Target", "PIC99", prj);  // not listed: nothing selected
  // Emptied so that the message searched for below can only come from the next dialog.
  uilayer::ClearUiLog();
  uilayer::QueueDialogScript({uilayer::OkStep()});
  EXPECT_EQ(IDCANCEL, choose(prj, &target, nullptr));
  std::string log;
  for (const std::string& line : uilayer::UiLog()) log += line + "\n";
  EXPECT_NE(std::string::npos, log.find("No target selected")) << log;
}

// A page the host adds to the options sheet; it logs when it is shown.
class HostPage : public CPropertyPage {
 public:
  HostPage(const char* name, std::vector<std::string>* log) : CPropertyPage(145), name_(name), log_(log) {}
  // Returning TRUE lets the sheet show the page. The log belongs to the test and has to outlive
  // the page.
  BOOL OnSetActive() override {
    log_->push_back(name_);
    return TRUE;
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

TEST_F(ArdixppTest, OptionsSheet) {
  platform::SharedLibrary plugin;
  ASSERT_TRUE(plugin.Open(kPlugin));
  auto configure = plugin.Function<ToolConfigureExport>("toolConfigure");
  ASSERT_TRUE(configure);
  using uilayer::CheckStep;
  using uilayer::OkStep;
  using uilayer::PageStep;
  using uilayer::TypeStep;

  // An application made a library: its target becomes the device's family.
  const struct {
    const char* target;
    const char* family;
  } families[] = {{"PIC18F452", "PIC18"}, {"pic16lf1947", "PIC16F1x"}, {"PIC12F675", "PIC16"}};
  // The family comes from the device name in any letter case: pic16lf1947 belongs to PIC16F1x, and
  // PIC12F675 counts as PIC16.
  for (const auto& f : families) {
    plughost::ToolProject project = Project("Model=1");
    const char* prj = project.project_file.c_str();
    WritePrivateProfileString("Settings", "Target", f.target, prj);
    // The script is queued before the call, because configure returns only once the sheet has
    // closed. Clearing 4001 and setting 4002 turns the application into a library.
    uilayer::QueueDialogScript({CheckStep(4001, 0), CheckStep(4002, 1), OkStep()});
    EXPECT_EQ(IDOK, configure(prj, project.configuration_file.c_str(), nullptr, nullptr, 0));
    EXPECT_EQ(f.family, ardixpp::ProjectString(prj, "Settings", "Target", ""));
    EXPECT_EQ(1, ardixpp::ProjectInt(prj, "Settings", "Type", 0));
    // A PIC16 target has no model of its own: 0 goes back.
    EXPECT_EQ(ardixpp::StartsWithNoCase(f.target, "pic16") ? 0 : 1, ardixpp::ProjectInt(prj, "Settings", "Model", 9));
  }

  // The programmer shows unescaped and is stored escaped; the host's pages
  // follow the tools page, the last one first.
  plughost::ToolProject project = Project("[Tools]\nProgrammer=\\\"/opt/p\\\" -x");
  const char* prj = project.project_file.c_str();
  std::vector<std::string> shown;
  HostPage a("A", &shown), b("B", &shown);
  CPropertyPage* pages[] = {&a, &b};
  // Page 2 is B and page 3 is A, so visiting them in rising order logs "B", "A" for an array given
  // as A, B.
  uilayer::QueueDialogScript({TypeStep(4000, "-O1"), PageStep(2), PageStep(3), OkStep()});
  EXPECT_EQ(IDOK, configure(prj, project.configuration_file.c_str(), nullptr, pages, 2));
  EXPECT_EQ((std::vector<std::string>{"B", "A"}), shown);
  // Nobody edited the programmer line, so after being unescaped for display and escaped for
  // storage it must equal the text that was loaded.
  EXPECT_EQ("\\\"/opt/p\\\" -x", ardixpp::ProjectString(prj, "Tools", "Programmer", ""));
  EXPECT_EQ("-O1", ardixpp::ProjectString(project.configuration_file.c_str(), "Compiler", "Extra", ""));

  // 17 processes keep the tools page; the sheet ends cancelled, nothing
  // written.
  const std::string before = Read(project.project_file);
  uilayer::ClearUiLog();
  uilayer::QueueDialogScript({PageStep(1), TypeStep(4007, "17"), PageStep(0), OkStep()});
  EXPECT_EQ(IDCANCEL, configure(prj, project.configuration_file.c_str(), nullptr, nullptr, 0));
  EXPECT_EQ(before, Read(project.project_file));
  std::string log;
  for (const std::string& line : uilayer::UiLog()) log += line + "\n";
  EXPECT_NE(std::string::npos, log.find("between 1 and 16")) << log;
  // The refused page change is what proves that the tools page held on to the bad number.
  EXPECT_NE(std::string::npos, log.find("page 0 not shown")) << log;
}

// The written makefile driven by the suite's make over stub tools and the
// real pp.
class ArdixppMakeTest : public ArdixppTest {
 protected:
  platform::ProcessResult Make(const std::vector<std::string>& args, std::string* output) {
    std::vector<std::string> argv{kBin + "/make"};
    argv.insert(argv.end(), args.begin(), args.end());
    platform::ProcessOptions options;
    options.working_folder = root_ + "/proj";
    // Collected outside proj/ together with the error stream, so an empty text means that make had
    // nothing to run and nothing to report.
    options.stdout_path = root_ + "/make.out";
    options.stderr_to_stdout = true;
    platform::ProcessResult r = platform::RunProgram(argv, 60000, options);
    *output = Read(root_ + "/make.out");
    return r;
  }
};

TEST_F(ArdixppMakeTest, BuildsInParallelOnlyWhatIsOutOfDate) {
  // The scripted pp would name main.c alone; the real one is needed for the headers to reach the
  // makefile's rules.
  uilayer::SetHostProgramPath(kBin + "/plughost");
  plughost::ToolProject project = Project("", "-W1");
  const std::string dir = root_ + "/proj";
  Write(dir + "/shared.h", "#define N 1\n");
  Write(dir + "/main.c", "#include \"shared.h\"\nint main_n = N;\n");
  Write(dir + "/util.c", "#include \"shared.h\"\n#ifdef _PIC18\n#include \"pic18only.h\"\n#endif\nint util_n = N;\n");
  Write(dir + "/pic18only.h", "\n");
  std::string message, out;
  ASSERT_TRUE(host_.GenerateMakefile(project, {"main.c", "util.c"}, dir + "/Makefile", &message)) << message;
  ASSERT_NE(std::string::npos, Read(dir + "/Makefile").find("shared.h")) << Read(dir + "/Makefile");
  // The scan defines what the compiler defines for a PIC18 target.
  ASSERT_NE(std::string::npos, Read(dir + "/Makefile").find("pic18only.h")) << Read(dir + "/Makefile");

  platform::ProcessResult r = Make({"-j2", "all"}, &out);
  ASSERT_EQ(0, r.exit_code) << out;
  EXPECT_TRUE(platform::FileExists(dir + "/Debug/demo.hex"));
  std::string log = Read(log_);
  // One line for each start: two compiles and one link.
  EXPECT_EQ(3u, std::count(log.begin(), log.end(), '\n')) << log;

  r = Make({"-j2", "all"}, &out);
  EXPECT_EQ(0, r.exit_code);
  EXPECT_EQ("", out);
  // An unchanged log shows that no tool was started, which the empty output alone would not prove.
  EXPECT_EQ(log, Read(log_));

  // Five seconds ahead puts the edit clearly after the objects just built, even where file times
  // hold whole seconds only.
  struct utimbuf later{time(nullptr) + 5, time(nullptr) + 5};
  utime((dir + "/util.c").c_str(), &later);
  // Emptied so that the log holds only what the next run starts.
  Write(log_, "");
  r = Make({"-j2", "all"}, &out);
  EXPECT_EQ(0, r.exit_code) << out;
  log = Read(log_);
  EXPECT_NE(std::string::npos, log.find("util.c")) << log;
  EXPECT_EQ(std::string::npos, log.find("main.c")) << log;
  EXPECT_NE(std::string::npos, log.find("ld ")) << log;

  // util.c still carries its later time, so it may be compiled again in any case. main.c is the
  // one that shows the header's effect, as nothing else it depends on has changed.
  utime((dir + "/shared.h").c_str(), &later);
  Write(log_, "");
  r = Make({"-j2", "all"}, &out);
  log = Read(log_);
  EXPECT_NE(std::string::npos, log.find("main.c")) << log;
  EXPECT_NE(std::string::npos, log.find("ld ")) << log;

  // Two jobs at once may run in a different order each time, so one good build proves little. The
  // scripts make no folder and the linker script refuses missing objects, so a rule that leaves
  // out either dependency fails in some run. Debug is removed each time so that it too has to be
  // made again.
  for (int run = 0; run < 20; ++run) {
    ASSERT_EQ(0, Make({"clean"}, &out).exit_code) << out;
    ASSERT_EQ(0, platform::RunProgram({"/bin/rm", "-rf", dir + "/Debug"}, 10000).exit_code);
    ASSERT_EQ(0, Make({"-j2", "all"}, &out).exit_code) << "clean build " << run << ":\n" << out;
  }
  ASSERT_EQ(0, Make({"clean"}, &out).exit_code) << out;
  for (const char* left : {"/Debug/main.obj", "/Debug/util.obj", "/Debug/demo.hex", "/Debug/demo.lst"})
    EXPECT_FALSE(platform::FileExists(dir + left)) << left;
}

// The suite's own compiler and linker take every option the commands hold,
// and the compiler's dependency scan names what the host's preprocessor
// names.
TEST_F(ArdixppMakeTest, TheSuitesCompilerAndLinkerRunTheCommands) {
  plughost::ToolProject project = Project("Warnings=2", "-O1");
  // Replaces the script folder with the suite's own tools for the rest of this test.
  WritePrivateProfileString("Tools", "VeskDir", kBin.c_str(), project.project_file.c_str());
  const std::string dir = root_ + "/proj";
  Write(dir + "/shared.h", "#define N 5\n");
  Write(dir + "/main.c",
        "#include <system.h>\n#include \"shared.h\"\nunsigned char seen;\n"
        "void main(void)\n{\n    seen = N;\n    while (1)\n        ;\n}\n");
  // Makes the Debug folder, which the compiler's dependency scan writes into while the command is
  // being put together.
  Write(dir + "/Debug/keep", "");
  plughost::ToolCommand compile = host_.CommandFor(0, project, {"main.c"}, 60);
  ASSERT_TRUE(compile.made) << compile.message;
  EXPECT_FALSE(platform::FileExists(dir + "/Debug/main.pp.dep"));

  platform::ProcessOptions options;
  options.working_folder = dir;
  options.stdout_path = root_ + "/cpp.out";
  // -M prints a make rule of the files read. -nostdinc with a single -I keeps the system's own
  // headers out, and the macros repeat those the compiler sets, so that both sides take the same
  // branches of each #ifdef.
  ASSERT_EQ(0, platform::RunProgram({"cpp", "-M", "-nostdinc", "-I", kBin + "/include", "-D_PIC18F452", "-D_ARDIX", "-D_ARDIXPP",
                                     "-D_PIC18", "-D_CHAR_INDEX", "main.c"},
                                    30000, [&] {
                                      // cpp is given by bare name and has to be found through the
                                      // search path, unlike the suite's tools, which are started
                                      // by full path.
                                      options.search_path = true;
                                      return options;
                                    }())
                   .exit_code);
  std::vector<std::string> expected = Words(Read(root_ + "/cpp.out"));
  // The rule's own target is not a dependency, and the compiler's list has no such word.
  expected.erase(std::remove(expected.begin(), expected.end(), "main.o:"), expected.end());
  std::string listed;
  for (const std::string& name : compile.dependencies) listed += name + " ";
  EXPECT_EQ(expected, Words(listed));

  plughost::ToolRunResult run = host_.Run(compile.command, project, compile.time_limit);
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_TRUE(platform::FileExists(dir + "/Debug/main.obj"));
  // The objects named by the compile command go into the link unchanged, so this also checks that
  // the two steps agree on where objects lie.
  plughost::ToolCommand link = host_.CommandFor(1, project, compile.outputs, 60);
  ASSERT_TRUE(link.made) << link.message;
  run = host_.Run(link.command, project, link.time_limit);
  ASSERT_TRUE(run.ok) << run.error << "\n" << link.command;
  EXPECT_TRUE(platform::FileExists(dir + "/Debug/demo.hex"));

  // The same build written as a makefile, with the real pp.
  uilayer::SetHostProgramPath(kBin + "/plughost");
  std::string message, out;
  ASSERT_TRUE(host_.GenerateMakefile(project, {"main.c"}, dir + "/Makefile", &message)) << message;
  // The hex file of the direct build above has to go first; otherwise make could find it up to
  // date and build nothing.
  ASSERT_EQ(0, Make({"clean"}, &out).exit_code) << out;
  EXPECT_FALSE(platform::FileExists(dir + "/Debug/demo.hex"));
  ASSERT_EQ(0, Make({"-j2", "all"}, &out).exit_code) << out;
  EXPECT_TRUE(platform::FileExists(dir + "/Debug/demo.hex"));
  // A second run with no edit must print nothing, which shows that the real tools leave every
  // output the rules name.
  EXPECT_EQ(0, Make({"-j2", "all"}, &out).exit_code);
  EXPECT_EQ("", out);
}

}  // namespace
