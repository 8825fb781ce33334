/*
 * Turns a project's settings into one shell line whose steps are joined by &&, so that the linker
 * and the converter start only if the step before them succeeded. BuildAssembleCommand draws on
 * the rest: GetConfigurationName supplies the folder for the products, the project readers supply
 * the switches, and GetExecutableFolder finds the other two programs beside the assembler. Tool
 * commands come from the project file, then from the user's registry default, then from a built-in
 * text. Placeholders such as %name% stay unexpanded in the command, while the output paths
 * returned with it carry the project's real title.
 */
#include "asm_commands.h"

#include <sys/stat.h>

#include <vector>

#include "cpath.h"
#include "cstring.h"
#include "ini_file.h"
#include "module.h"
#include "toolsuit_profile.h"

namespace asmtool {
namespace {

std::string ApplicationName() {
  CWinApp* app = AfxGetStaticModuleState()->app();
  return app ? app->m_strAppName.str() : AfxGetStaticModuleState()->name();
}

std::string ProjectString(const char* project, const char* section, const char* key, const std::string& def,
                          size_t size = 260) {
  // The closing zero takes one place of the buffer, so a size of 48 returns 47 characters at most.
  std::vector<char> buffer(size);
  GetPrivateProfileString(section, key, def.c_str(), buffer.data(), static_cast<DWORD>(size), project ? project : "");
  return buffer.data();
}

int ProjectInt(const char* project, const char* section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileInt(section, key, def, project ? project : ""));
}

// A name inside the configuration's folder; an unnamed configuration has
// no folder, so the name stands alone rather than at the root.
std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

std::string ReadProfileString(const char* section, const char* name, const std::string& default_value) {
  return toolchain::ReadToolsuitString(kRegistryKey, ApplicationName(), section, name, default_value);
}

int ReadProfileInt(const char* section, const char* name, int default_value) {
  return toolchain::ReadToolsuitInt(kRegistryKey, ApplicationName(), section, name, default_value);
}

std::string ProjectTarget(const char* project, size_t size) {
  // The default stands in for a missing key only; a key stored with no value gives an empty
  // target, which callers must expect.
  return ProjectString(project, "Settings", "Target", "PIC16F84", size);
}

std::string GetDefaultAssembler(const char* project) {
  std::string target = ProjectTarget(project, 47);
  std::string built_in;
  // An empty target, or one beginning with s or S, gets no built-in assembler, so the result is
  // empty unless the user has stored a default.
  if (!target.empty() && target[0] != 's' && target[0] != 'S') {
    CString text;
    // Format turns each doubled percent sign into one, leaving /p%target% in the command. Used
    // without Format, the text would keep both signs.
    text.Format("C:\\PROGRA~1\\MPLABI~1\\MCHIP_~1\\MPASMWIN.EXE   /aINHX8M /p%%target%% /rHEX /w2 /q");
    built_in = text.str();
  }
  return ReadProfileString("Tools", "DefAssembler", built_in);
}

std::string GetDefaultProgrammer() { return ReadProfileString("Tools", "DefProgrammer", ""); }
std::string GetDefaultSimulator() { return ReadProfileString("Tools", "DefSimulator", ""); }

std::string GetConfigurationName(const std::string& configuration) {
  // The name stands between the last two dots of the file's own name; a dot
  // in a folder of its path is no part of it.
  std::string title = CPath(configuration.c_str()).GetTitle().str();
  size_t dot = title.rfind('.');
  return dot == std::string::npos ? std::string() : title.substr(dot + 1);
}

// Isolates the program at the head of a command line: /opt/mp/asm /q is cut to /opt/mp/asm and
// gives /opt/mp/. A program path with blanks must be quoted, or it is cut at the first blank.
// Blank text and an unclosed quote give an empty result.
std::string GetExecutableFolder(const std::string& command) {
  size_t first = command.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  std::string text = command.substr(first, command.find_last_not_of(" \t") - first + 1);
  if (text[0] == '"') {
    size_t close = text.find('"', 1);
    if (close == std::string::npos) return std::string();
    text = text.substr(0, close + 1);
  } else {
    // When there are no arguments the search returns npos, and substr then keeps the whole text.
    text = text.substr(0, text.find_first_of(" \t"));
  }
  return CPath(text.c_str()).GetDriveAndFolder().str();
}

AssembleCommand BuildAssembleCommand(const char* project, const char* configuration,
                                     const std::vector<std::string>& inputs) {
  AssembleCommand result;
  const std::string c = GetConfigurationName(configuration ? configuration : "");
  struct stat st;
  // The bare name is looked up in the current directory, whereas the outputs below are placed
  // under the project's folder; the two agree when the project's folder is current.
  if (!c.empty() && stat(c.c_str(), &st) != 0) mkdir(c.c_str(), 0777);  // the assembler reports a missing folder

  const std::string assembler = ProjectString(project, "Tools", "Assembler", GetDefaultAssembler(project));
  std::string& cmd = result.command;
  cmd = assembler;
  const std::string target = ProjectTarget(project);
  if (!target.empty()) cmd += " /p" + target;
  // A switch is added only where the setting departs from what the command does without it: Case
  // and Macro when they are off, Quiet when it is on. For Format, Messages and Radix the numbers
  // are the list positions on the options page, and 0 or an unknown number adds nothing.
  if (ProjectInt(project, "Assembler", "Case", 1) == 0) cmd += " /c-";
  if (ProjectInt(project, "Assembler", "Macro", 1) == 0) cmd += " /m-";
  if (ProjectInt(project, "Assembler", "Quiet", 1) != 0) cmd += " /q";
  const int format = ProjectInt(project, "Assembler", "Format", 0);
  if (format == 1) cmd += " /aINHX8S";
  if (format == 2) cmd += " /aINHX32";
  const int messages = ProjectInt(project, "Assembler", "Messages", 0);
  if (messages == 1) cmd += " /w1";
  if (messages == 2) cmd += " /w2";
  const int radix = ProjectInt(project, "Assembler", "Radix", 0);
  if (radix == 1) cmd += " /rDEC";
  if (radix == 2) cmd += " /rOCT";
  const int tab = ProjectInt(project, "Assembler", "TabSize", 8);
  // Width 4 adds /t4; 8 counts as the default and adds nothing, as does a width outside 1..16.
  if (tab >= 1 && tab <= 16 && tab != 8) cmd += " /t" + std::to_string(tab);
  const std::string extra = ProjectString(project, "Assembler", "Extra", "");
  if (!extra.empty()) cmd += " " + extra;
  // With the configuration Debug the first switch reads /eDebug/%name%.err, and without a
  // configuration /e%name%.err.
  cmd += " /e" + InFolder(c, "%name%.err") + " /l" + InFolder(c, "%name%.lst") + " /o" + InFolder(c, "%name%.O") +
         " /x" + InFolder(c, "%name%.ref");
  for (const std::string& input : inputs) cmd += " " + input;

  // An assembler given as a bare name has an empty folder, so the linker and the converter are
  // then left to the shell's search path as well.
  const std::string folder = GetExecutableFolder(ProjectString(project, "Tools", "Assembler", GetDefaultAssembler(project)));
  cmd += " && " + folder + "MPLINK.EXE /o" + InFolder(c, "%name%.cof");
  for (const std::string& input : inputs)
    if (uilayer::EqualNoCase(CPath(input.c_str()).GetExtension().str(), "asm"))
      cmd += " " + InFolder(c, "%name%.O");
  // The linker takes the device without its family prefix: PIC16F84 becomes 16F84, which gives
  // /p16F84 and the script 16F84_g.lkr. A target without the prefix is used whole.
  const std::string short_target =
      target.size() >= 3 && uilayer::EqualNoCase(target.substr(0, 3), "pic") ? target.substr(3) : target;
  cmd += " /p" + short_target + " " + short_target + "_g.lkr";
  cmd += " && " + folder + "MP2HEX.EXE " + InFolder(c, "%name%.cof");

  CPath path(project ? project : "");
  // For the project /w/x.prj and the configuration Debug the base is /w/Debug/x, so the first
  // output is /w/Debug/x.hex.
  const std::string base = path.GetDriveAndFolder().str() + InFolder(c, path.GetTitle().str());
  for (const char* ext : {".hex", ".lst", ".cof"}) result.outputs.push_back(base + ext);
  result.error_file = base + ".err";
  return result;
}

}  // namespace asmtool
