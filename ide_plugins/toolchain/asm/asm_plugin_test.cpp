/*
 * Exercises the built libasm.so and checks the command lines, device answers and dialogs it
 * produces. Each test writes a small project file into its own folder, and the settings in that
 * text come back as switches of the composed command. Command tests go through the shared host_,
 * while the dialog tests open the library themselves and call single exports. Dialog steps are
 * queued before the export is called, because the call returns only once the dialog has closed.
 * One test also runs a composed command, with shell scripts in the place of the outside tools.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

#include "dialogs/property_sheet.h"
#include "dialogs/ui_script.h"

#include "ini_file.h"
#include "platform/platform.h"
#include "registry.h"
#include "support/gputils_oracle.h"
#include "toolchain_host.h"

namespace {

namespace platform = tarvix::platform;

const std::string kPlugin = std::string(TARVIX_BIN_DIR) + "/libasm.so";
const std::string kDefault = "C:\\PROGRA~1\\MPLABI~1\\MCHIP_~1\\MPASMWIN.EXE   /aINHX8M /p%target% /rHEX /w2 /q";
// The folder of kDefault's program written with '/', which is how the expected link and hex steps
// name the programs beside the assembler.
const std::string kTools = "C:/PROGRA~1/MPLABI~1/MCHIP_~1/";

class AsmPluginTest : public ::testing::Test {
 protected:
  // The library is loaded once for the whole suite, so state kept inside the plug-in carries over
  // from test to test; only the files on disk are renewed by SetUp.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(host_.Load(kPlugin, &error)) << error;
  }
  // Both settings stores are pointed into the folder named after the running test, so a history or
  // registry value written by one test is not read by another.
  void SetUp() override {
    dir_ = tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/asm_plugin_test",
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    uilayer::SetUserSettingsFolder(dir_ + "/user");
    uilayer::SetMachineRegistryPath(dir_ + "/machine.ini");
  }
  plughost::ToolProject Project(const std::string& text, const std::string& configuration = "x.Debug.y") {
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // plug-in reads it. Each call overwrites the same p.prj, so only the latest project of a test
    // exists.
    std::ofstream(dir_ + "/p.prj") << text;
    return {dir_ + "/p.prj", dir_ + "/" + configuration, "Debug", ""};
  }

  std::string dir_;
  static plughost::ToolchainHost host_;
};

plughost::ToolchainHost AsmPluginTest::host_;

// An empty project file leaves each switch at its default, so this pins the defaults as well as
// the order of the three steps.
TEST_F(AsmPluginTest, TheAssembleCommandOfANewProject) {
  plughost::ToolProject project = Project("");
  plughost::ToolCommand c = host_.CommandFor(0, project, {"main.asm"}, 600);
  ASSERT_TRUE(c.made);
  // The steps are joined by " && ", so a failed one stops the rest. The placeholder %name% stays
  // in the command, while the output paths below already carry "p", the title of p.prj. The
  // linker's /p drops the "PIC" that the assembler's /p keeps.
  EXPECT_EQ(kDefault +
                " /pPIC16F84 /q /eDebug/%name%.err /lDebug/%name%.lst /oDebug/%name%.O /xDebug/%name%.ref main.asm"
                " && " + kTools + "MPLINK.EXE /oDebug/%name%.cof Debug/%name%.O /p16F84 16F84_g.lkr"
                " && " + kTools + "MP2HEX.EXE Debug/%name%.cof",
            c.command);
  EXPECT_EQ((std::vector<std::string>{dir_ + "/Debug/p.hex", dir_ + "/Debug/p.lst", dir_ + "/Debug/p.cof"}), c.outputs);
  EXPECT_EQ(dir_ + "/Debug/p.err", c.aux);
  EXPECT_EQ("Assembling...", c.message);
  EXPECT_EQ(-1, c.time_limit);
  struct stat st;
  // Nothing has been run yet, so asking for the command is what created the output folder.
  EXPECT_TRUE(stat((dir_ + "/Debug").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
  // These are bare names without the folder, and the .cof listed among the command's outputs is
  // not one of them.
  EXPECT_EQ((std::vector<std::string>{"p.hex", "p.lst"}), host_.OutputFiles(0, project, {"main.asm"}));
  EXPECT_EQ("assemble", host_.ActionName(0));
  // The low 16 bits of 65536 are 0, so an action number cut to 16 bits would wrongly answer
  // "assemble" here.
  EXPECT_EQ("", host_.ActionName(65536));
  EXPECT_FALSE(host_.CommandFor(3, project, {}, 600).made);
}

// Each row gives a project text, a configuration path and the inputs, then pieces the command must
// and must not contain. The spaces around a piece pin a whole switch: " /t4 " does not match
// "/t40". Tab sizes 8 and 17 both yield no /t. With SX28 the link and hex programs appear without
// a folder, and rf675f, having no "PIC" in front, reaches the linker unshortened.
TEST_F(AsmPluginTest, CommandVariants) {
  const struct {
    const char* project;
    const char* configuration;
    std::vector<std::string> inputs;
    std::vector<const char*> holds;
    std::vector<const char*> lacks;
  } cases[] = {
      {"[Settings]\nTarget=rf675f\n", "x.Debug.y", {"a.asm"}, {" /prf675f rf675f_g.lkr"}, {}},
      {"[Settings]\nTarget=SX28\n", "x.Debug.y", {"a.asm"}, {" && MPLINK.EXE", " && MP2HEX.EXE"}, {"C:"}},
      {"[Tools]\nAssembler=\"/opt/my tools/mpasm\" -x\n", "x.Debug.y", {"a.asm"},
       {" && /opt/my tools/MPLINK.EXE /o", " && /opt/my tools/MP2HEX.EXE "}, {}},
      {"[Assembler]\nTabSize=4\n", "x.Debug.y", {"a.asm"}, {" /t4 "}, {}},
      {"[Assembler]\nTabSize=8\n", "x.Debug.y", {"a.asm"}, {}, {" /t"}},
      {"[Assembler]\nTabSize=17\nCase=0\nRadix=1\n", "x.Debug.y", {"a.asm"}, {" /c- ", " /rDEC "}, {" /t"}},
      // An unnamed configuration: no folder and no leading separator.
      {"", "p.cfg", {"a.asm"}, {" /e%name%.err ", " /o%name%.cof %name%.O "}, {"/%name%"}},
      // A dot in a folder of the configuration's path names no configuration.
      {"", "v1.2/p.cfg", {"a.asm"}, {" /e%name%.err ", " /o%name%.cof %name%.O "}, {"/%name%"}},
      // Only assembler sources add an object to the link.
      {"", "x.Debug.y", {"a.asm", "m.lib", "d.inc"}, {" a.asm m.lib d.inc && ", ".cof Debug/%name%.O /p"}, {}},
  };
  for (const auto& k : cases) {
    plughost::ToolCommand c = host_.CommandFor(0, Project(k.project, k.configuration), k.inputs, 600);
    ASSERT_TRUE(c.made);
    for (const char* text : k.holds) EXPECT_NE(std::string::npos, c.command.find(text)) << text << " in " << c.command;
    for (const char* text : k.lacks) EXPECT_EQ(std::string::npos, c.command.find(text)) << text << " in " << c.command;
  }
  plughost::ToolCommand c = host_.CommandFor(0, Project("[Settings]\nTarget=SX28\n"), {"a.asm"}, 600);
  // With SX28 the command starts directly with the switches and names no assembler; the ten
  // characters compared are the leading space through "/q".
  EXPECT_EQ(" /pSX28 /q", c.command.substr(0, 10));
  c = host_.CommandFor(0, Project("", "p.cfg"), {"a.asm"}, 600);
  EXPECT_EQ(dir_ + "/p.hex", c.outputs.front());
  // Action 2 hands back the Simulator entry of the project word for word, with %name% still in it.
  c = host_.CommandFor(2, Project("[Tools]\nSimulator=sim -x %name%\n"), {"a.asm"}, 600);
  EXPECT_EQ("sim -x %name%", c.command);
  EXPECT_EQ("Simulating...", c.message);
}

TEST_F(AsmPluginTest, DevicesAndTheTargetDialog) {
  platform::SharedLibrary plugin;
  ASSERT_TRUE(plugin.Open(kPlugin));
  auto valid = plugin.Function<ToolIsValidTargetExport>("toolIsValidTarget");
  auto choose = plugin.Function<ToolTargetExport>("toolTarget");
  ASSERT_TRUE(valid && choose);

  // Reads the list from the source tree and puts every name to the built library, so a device
  // listed there but not built in fails by name.
  std::ifstream list(std::string(TARVIX_SOURCE_DIR) + "/ide_plugins/toolchain/asm/devices.txt");
  std::set<std::string> folded;
  size_t count = 0;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++count;
    EXPECT_EQ(1, valid(nullptr, line.c_str())) << line;
    std::string f = line;
    // The cast to unsigned char comes first because tolower is undefined for negative char values.
    for (char& ch : f) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    // insert reports false for a name already in the set. Names differing only in case count as
    // duplicates, since toolIsValidTarget ignores case and could not tell them apart.
    EXPECT_TRUE(folded.insert(f).second) << "twice: " << line;
  }
  // The fixed count also catches a list that could not be opened, for which the loop would check
  // nothing. It has to change along with devices.txt.
  EXPECT_EQ(698u, count);
  EXPECT_EQ(1, valid(nullptr, "pic16f84"));
  // Case is ignored but length is not: one extra letter makes the name unknown.
  EXPECT_EQ(0, valid(nullptr, "PIC16F84X"));

  plughost::ToolProject project = Project("[Settings]\nTarget=PIC16F84\n");
  // Points into project, so it holds only until project is assigned again; the last call of this
  // test takes a new pointer for that reason.
  const char* prj = project.project_file.c_str();
  // A marker value: toolTarget may assign the target only when it returns IDOK.
  CString target = "unchanged";
  uilayer::QueueDialogScript({uilayer::OkStep()});  // the current target stays selected
  EXPECT_EQ(IDCANCEL, choose(prj, &target, nullptr));
  EXPECT_EQ("unchanged", target.str());
  // Control 1020 is the target list of the dialog. Choosing another device is what turns the
  // result into IDOK and writes the project file.
  uilayer::QueueDialogScript({uilayer::SelectStep(1020, "PIC16F628"), uilayer::OkStep()});
  EXPECT_EQ(IDOK, choose(prj, &target, nullptr));
  EXPECT_EQ("PIC16F628", target.str());
  char stored[64];
  GetPrivateProfileString("Settings", "Target", "", stored, sizeof stored, prj);
  EXPECT_STREQ("PIC16F628", stored);

  // A lower-case target is valid but matches no entry exactly.
  project = Project("[Settings]\nTarget=pic16f84\n");
  // Emptied first so that the message searched for below can only come from this dialog.
  uilayer::ClearUiLog();
  // With nothing selected, OK shows the message and leaves the dialog open, so a second step is
  // needed to end it.
  uilayer::QueueDialogScript({uilayer::OkStep(), uilayer::CancelStep()});
  EXPECT_EQ(IDCANCEL, choose(project.project_file.c_str(), &target, nullptr));
  std::string log;
  for (const std::string& line : uilayer::UiLog()) log += line + "\n";
  EXPECT_NE(std::string::npos, log.find("No target selected")) << log;
}

// The stream is closed before the mode is set, so the script is complete by then. The execute bits
// are needed because the command starts the script by its path.
void WriteScript(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
  chmod(path.c_str(), 0755);
}

// Shims that take the composed switches of the outside tool-chain and run
// gputils instead: the plug-in's command builds what a direct gpasm build
// of the same code builds.
TEST_F(AsmPluginTest, TheComposedCommandBuildsWithAShimOverGputils) {
  const std::string tools = dir_ + "/tools";
  mkdir(tools.c_str(), 0755);
  // Turns the switches into a gpasm call: /pPIC16F84 loses "/p" and then "PIC", giving 16F84, and
  // /oDebug/p.O gives the object name. Any other word starting with '/' is dropped as a switch, so
  // the source must be a relative name.
  WriteScript(tools + "/mpasm",
              "#!/bin/sh\ndev=; obj=; src=\n"
              "for a in \"$@\"; do case \"$a\" in /p*) dev=$(echo \"${a#/p}\" | sed 's/^[Pp][Ii][Cc]//');; "
              "/o*) obj=\"${a#/o}\";; /*) ;; *) src=\"$a\";; esac; done\n"
              // gpasm names its object .o whatever it is told
              "gpasm -q -c -p \"$dev\" -o \"$obj\" \"$src\" && mv \"${obj%.*}.o\" \"$obj\"\n");
  // /oDebug/p.cof becomes the gplink output Debug/p.hex, so the hex file already exists after this
  // step. The /p switch and the .lkr script are dropped, and what remains is taken as objects.
  WriteScript(tools + "/MPLINK.EXE",
              "#!/bin/sh\nout=; objs=\n"
              "for a in \"$@\"; do case \"$a\" in /o*) out=\"${a#/o}\";; /p*|*.lkr) ;; *) objs=\"$objs $a\";; esac; done\n"
              "exec gplink -q -o \"${out%.cof}.hex\" $objs\n");
  // Has nothing left to convert; it fails the command if linking left no hex file.
  WriteScript(tools + "/MP2HEX.EXE", "#!/bin/sh\ntest -f \"${1%.cof}.hex\"\n");
  std::ofstream(dir_ + "/main.asm") << "\tlist p=16f84\nRST\tCODE 0x0000\n\tmovlw 0x2A\n\tmovwf 0x0C\n"
                                       "\tincf 0x0C, f\nloop\tgoto loop\n\tend\n";

  // Only the assembler is named. The other two steps are looked up in its folder, so their shims
  // must lie beside it under these exact names.
  plughost::ToolProject project = Project("[Tools]\nAssembler=" + tools + "/mpasm\n");
  project.target = "PIC16F84";
  plughost::ToolCommand c = host_.CommandFor(0, project, {"main.asm"}, 600);
  ASSERT_TRUE(c.made);
  plughost::ToolRunResult run = host_.Run(c.command, project, 60);
  ASSERT_TRUE(run.ok) << run.error << "\n" << c.command;
  ASSERT_EQ(3u, run.steps_run);

  // The same four instructions, placed by org 0 instead of by a relocatable CODE section.
  tarvix::oracle::ToolResult direct = tarvix::oracle::Assemble(
      dir_, "direct", "p16f84", "\tlist p=16f84\n\torg 0\n\tmovlw 0x2A\n\tmovwf 0x0C\n\tincf 0x0C, f\nloop\tgoto loop\n\tend\n");
  ASSERT_TRUE(direct.ok) << direct.error << direct.output;
  tarvix::oracle::ToolResult ours = tarvix::oracle::Disassemble(dir_ + "/Debug/p.hex", "p16f84");
  tarvix::oracle::ToolResult theirs = tarvix::oracle::Disassemble(dir_ + "/direct.hex", "p16f84");
  ASSERT_TRUE(ours.ok && theirs.ok) << ours.error << theirs.error;
  std::map<unsigned, unsigned> words = tarvix::oracle::DisassembledWords(ours.output);
  // One word for each of movlw, movwf, incf and goto. Without this count, two empty disassemblies
  // would compare as equal.
  EXPECT_EQ(4u, words.size());
  EXPECT_EQ(tarvix::oracle::DisassembledWords(theirs.output), words);
}

// A page as the host would add it to the sheet, noting its name whenever it is shown. The log is
// borrowed and must outlive the page.
class HostPage : public CPropertyPage {
 public:
  HostPage(const char* name, std::vector<std::string>* log) : CPropertyPage(146), name_(name), log_(log) {}
  BOOL OnSetActive() override {
    log_->push_back(name_);
    return TRUE;
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

TEST_F(AsmPluginTest, OptionsSheet) {
  platform::SharedLibrary plugin;
  ASSERT_TRUE(plugin.Open(kPlugin));
  auto configure = plugin.Function<ToolConfigureExport>("toolConfigure");
  ASSERT_TRUE(configure);

  // Defaults shown and written back whole; the host's pages last one first.
  plughost::ToolProject project = Project("");
  const char* prj = project.project_file.c_str();
  std::vector<std::string> shown;
  HostPage a("A", &shown), b("B", &shown);
  CPropertyPage* pages[] = {&a, &b};
  // Pages count from 0 and the plug-in's own come first, so the two host pages are 2 and 3. Given
  // as A, B, they show up as B, A.
  uilayer::QueueDialogScript({uilayer::PageStep(2), uilayer::PageStep(3), uilayer::OkStep()});
  EXPECT_EQ(IDOK, configure(prj, nullptr, nullptr, pages, 2));
  EXPECT_EQ((std::vector<std::string>{"B", "A"}), shown);
  std::ifstream in(project.project_file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The newline put before each key makes it match only at the start of a line, so no longer key
  // that ends the same way can satisfy the search.
  for (const char* line : {"Case=1", "Macro=1", "Quiet=1", "Format=0", "Messages=0", "Radix=0", "TabSize=8", "Extra=",
                           "ErrFileEn=1", "LstFileEn=1", "ObjFileEn=1", "RefFileEn=0", "RefFile=", "ObjFile=",
                           "LstFile=", "ErrFile=", "Simulator="})
    EXPECT_NE(std::string::npos, text.find(std::string("\n") + line)) << line << " in\n" << text;
  EXPECT_NE(std::string::npos, text.find("Assembler=" + kDefault)) << text;

  // A tab size chosen on the page reaches the command line.
  for (const auto& tab : std::vector<std::pair<const char*, const char*>>{{"4", " /t4 "}, {"8", ""}}) {
    uilayer::QueueDialogScript({uilayer::SelectStep(26011, tab.first), uilayer::OkStep()});
    EXPECT_EQ(IDOK, configure(prj, nullptr, nullptr, nullptr, 0));
    plughost::ToolCommand c = host_.CommandFor(0, project, {"a.asm"}, 600);
    // Size 4 must give a /t switch and size 8 none, so the empty text in the table stands for "no
    // switch at all".
    EXPECT_EQ(*tab.second != 0, c.command.find(" /t") != std::string::npos) << c.command;
    if (*tab.second) EXPECT_NE(std::string::npos, c.command.find(tab.second)) << c.command;
  }

  // Leaving the tools page stores its history; cancelling writes no project.
  std::ifstream again(project.project_file);
  const std::string before((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  // Moving from page 1 back to page 0 is the step that stores the history; the cancel after it
  // must not undo that.
  uilayer::QueueDialogScript({uilayer::PageStep(1), uilayer::TypeStep(1022, "sim -q"), uilayer::PageStep(0),
                              uilayer::CancelStep()});
  EXPECT_EQ(IDCANCEL, configure(prj, nullptr, nullptr, nullptr, 0));
  std::ifstream after(project.project_file);
  EXPECT_EQ(before, std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()));
  std::string stored;
  // The history belongs to the user, not to the project. Simulator0 is the key prefix followed by
  // index 0, the newest entry.
  EXPECT_TRUE(uilayer::ReadRegistryString(HKEY_CURRENT_USER, "Software\\TarvixIDE\\Assembler Toolsuit\\asm\\Settings",
                                          "Simulator0", &stored));
  EXPECT_EQ("sim -q", stored);
}

}  // namespace
