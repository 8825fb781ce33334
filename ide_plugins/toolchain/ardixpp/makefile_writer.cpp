/*
 * Writes the makefile of one configuration into a file the caller has opened: a rule for the
 * output folder, one rule for each compiled source, the link rule, then `all` and `clean`.
 * toolGenMake gets its command lines from the builders in commands.h and the prerequisites from a
 * run of pp on each source. The object names collected by the compile rules then feed the linker
 * command, the link rule and `clean`, so the compile rules have to be written first.
 * toolGenMakeAttr stands apart and gives the options make itself is started with.
 */
#include "makefile_writer.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "commands.h"
#include "cpath.h"
#include "cstring.h"
#include "module.h"
#include "process_args.h"
#include "settings.h"
#include "tool_exports.h"

namespace ardixpp {
namespace {

// `macro` must not be empty: an empty text is found at every position and the loop would not end.
std::string ReplaceAll(const std::string& text, const std::string& macro, const std::string& value) {
  std::string out = text;
  // The search goes on behind the inserted text, so a value holding the
  // macro does not expand again.
  for (size_t at = out.find(macro); at != std::string::npos; at = out.find(macro, at + value.size()))
    out.replace(at, macro.size(), value);
  return out;
}

// Macro texts supply their own separator after %appdir%. A folder that is just "/" keeps its one
// character.
std::string PluginFolderWithoutSeparator() {
  std::string folder = PluginFolder();
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

// A file that can't be opened reads as empty text.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::string ShortTarget(const std::string& target) {
  if (StartsWithNoCase(target, "PIC")) return target.substr(3);
  if (StartsWithNoCase(target, "SX")) return target.substr(2);
  return target;
}

std::string ExpandMacros(const char* project, const std::string& text, const char* configuration) {
  // No short file names on Linux: %shortname% is the title as well.
  std::string title = CPath(project).GetTitle().str();
  std::string target = ProjectTarget(project);
  // The percent signs at both ends keep %name% from matching inside %shortname%, and %target%
  // inside %shorttarget%. Each step works on the result of the one before, so a title that holds a
  // later macro has it expanded too.
  std::string out = ReplaceAll(text, "%name%", title);
  out = ReplaceAll(out, "%shortname%", title);
  out = ReplaceAll(out, "%target%", target);
  out = ReplaceAll(out, "%shorttarget%", ShortTarget(target));
  out = ReplaceAll(out, "%appdir%", PluginFolderWithoutSeparator());
  out = ReplaceAll(out, "%config%", GetConfigurationName(configuration));
  return out;
}

// Runs the pp beside the host program, which leaves its result in .pp.dep in the current folder.
// The names are fixed, so two scans must not share a folder at the same time. `prerequisites`
// keeps its old value when that file is missing, but is filled even when pp ends with an error.
// PIC16F84A defines _PIC16F84A and _PIC16; an empty target defines _16F628 and _PIC16.
bool RunDependencyScan(const std::string& source, const std::vector<std::string>& defines,
                       std::string* prerequisites, const std::string& target) {
  std::string host = uilayer::HostModule()->path();
  size_t slash = host.rfind('/');
  if (slash == std::string::npos) return false;
  std::string program = host.substr(0, slash + 1) + "pp";
  // The scan defines what the compiler defines for the target's family.
  std::string parameters = QuoteIfBlank(source) + " -d _" + (target.empty() ? "16F628" : target) +
                           " -la -c2 -o .pp -v -d _ARDIX -d _ARDIXPP " +
                           (StartsWithNoCase(target, "pic18") ? "-d _PIC18 " : "-d _PIC16 ");
  for (const std::string& define : defines)
    if (!define.empty()) parameters += "-d " + define + " ";
  parameters += " -m";
  // Leftovers of an earlier run go first, or a pp that wrote nothing would seem to have found the
  // old dependencies.
  std::remove(".pp");
  std::remove(".pp.dep");
  auto run = uilayer::RunWithParameters(program, parameters, "", 20000);
  if (run.outcome == tarvix::platform::ProcessOutcome::NotStarted) return false;
  // A run that started but did not exit by itself counts as failed.
  int exit_code = run.outcome == tarvix::platform::ProcessOutcome::Exited ? run.exit_code : -1;
  if (FileIsPresent(".pp.dep")) {
    std::string text = ReadText(".pp.dep");
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    *prerequisites = text;
  }
  std::remove(".pp");
  std::remove(".pp.dep");
  return exit_code == 0;
}

}  // namespace ardixpp

using namespace ardixpp;

namespace {

std::vector<std::string> ToVector(const CStringList* list) {
  std::vector<std::string> out;
  if (list)
    for (POSITION p = list->GetHeadPosition(); p;) out.push_back(list->GetNext(p).str());
  return out;
}

// Jobs run in parallel and no rule orders a compile after the folder rule,
// so each command that writes into a folder makes it first; mkdir -p
// succeeds when the folder is there already or another job made it.
void WriteMakeFolder(FILE* makefile, const std::string& file) {
  // Quotes come off before the path is cut and go on again around the folder alone. A file name
  // without a folder writes no command.
  std::string folder = CPath(ProgramPath(file).c_str()).GetDriveAndFolder().str();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (!folder.empty()) fprintf(makefile, "\t@mkdir -p %s\n", QuoteIfBlank(folder).c_str());
}

}  // namespace

TOOL_EXPORT int toolGetActive(int action, const char* project);

// Returns 1 when the makefile is complete, or 0 with `message` set when a command can't be built.
// In that case the lines written so far stay in the file and `outputs` is not touched.
TOOL_EXPORT int toolGenMake(CStringList* sources, CStringList* outputs, FILE* makefile, CString* message,
                            const char* project, const char* configuration) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const std::string config_name = GetConfigurationName(configuration);
  const std::string project_folder = CPath(project).GetDriveAndFolder().str();
  const std::string title = CPath(project).GetTitle().str();
  const bool library = IsLibraryProject(project);
  const std::string folder = MakeRelativeToFolder(project_folder + config_name, project);
  const std::string image = MakeRelativeToFolder(project_folder + config_name + "/" + title + (library ? ".lib" : ".hex"),
                                                 project);

  fputs("\n", makefile);
  fprintf(makefile, "%s:\n\t@mkdir -p $@\n\n", folder.c_str());

  std::string program, options, text;
  if (!BuildCompilerCommand(&text, configuration, &program, &options, project)) {
    *message = text.c_str();
    return 0;
  }
  fprintf(makefile, "CC = %s\n\n", ExpandMacros(project, program, configuration).c_str());

  std::string target = ProjectTarget(project);
  // The target becomes part of a macro name in the scan, and those are case-sensitive: PIC16F84a
  // has to define _PIC16F84A.
  if (!target.empty() && target.back() == 'a') target.back() = 'A';
  const std::string object_folder = GetObjectFolder(options);
  const bool has_configuration = FileIsPresent(configuration ? configuration : "");
  std::vector<std::string> objects;
  for (const std::string& source : ToVector(sources)) {
    if (!IsCompiledSource(source)) continue;
    std::string prerequisites;
    RunDependencyScan(source, {}, &prerequisites, target);
    // With the configuration file as a prerequisite, changed options recompile the sources.
    if (has_configuration) {
      if (!prerequisites.empty()) prerequisites += ' ';
      prerequisites += MakeRelativeToFolder(configuration, project);
    }
    std::string object = MakeRelativeToFolder(ObjectFileOf(source, object_folder, project), project);
    std::string relative = MakeRelativeToFolder(source, project);
    objects.push_back(object);
    fprintf(makefile, "%s: %s\n", object.c_str(), prerequisites.empty() ? relative.c_str() : prerequisites.c_str());
    WriteMakeFolder(makefile, object);
    // $< stands for the first prerequisite, so it can be used only when that is the source itself.
    // The character behind the match decides: for led.c, "led.c led.h" passes, while "led.cpp
    // led.h" matches five characters but goes on with 'p', so the source is named outright.
    bool first = prerequisites.compare(0, relative.size(), relative) == 0 &&
                 (prerequisites.size() == relative.size() || IsBlank(prerequisites[relative.size()]));
    if (first)
      fprintf(makefile, "\t$(CC) $< %s\n\n", options.c_str());
    else
      fprintf(makefile, "\t$(CC) %s %s\n\n", relative.c_str(), options.c_str());
  }

  std::string linker, link_options;
  if (!BuildLinkerCommand(&text, configuration, &linker, &link_options, objects, project)) {
    *message = text.c_str();
    return 0;
  }
  fprintf(makefile, "LD = %s\n\n", ExpandMacros(project, linker, configuration).c_str());

  fprintf(makefile, "%s: ", image.c_str());
  std::string joined;
  for (const std::string& object : objects) {
    fprintf(makefile, "%s ", object.c_str());
    joined += (joined.empty() ? "" : " ") + object;
  }
  // The link rule's prerequisites are exactly these objects, and $+ gives them in order with
  // duplicates kept. The swap needs the linker options to hold the same names parted by single
  // blanks; otherwise they stay written out.
  if (!joined.empty()) {
    size_t at = link_options.find(joined);
    if (at != std::string::npos) link_options.replace(at, joined.size(), "$+");
  }
  fputs("\n", makefile);
  WriteMakeFolder(makefile, image);
  fprintf(makefile, "\t$(LD) %s\n", link_options.c_str());
  // The programmer is a further line of the link recipe, so it runs after a successful link and
  // not when the image is up to date.
  if (!library && toolGetActive(2, project)) {
    std::string programmer = EscapeQuotes(ProgrammerCommand(project), false);
    if (!programmer.empty())
      fprintf(makefile, "\t%s %s\n", ExpandMacros(project, programmer, configuration).c_str(), image.c_str());
  }
  fprintf(makefile, "\nall: %s %s\n", folder.c_str(), image.c_str());

  // `clean` below deletes what this list names, so an extension added here is cleaned as well.
  outputs->RemoveAll();
  const std::string base = folder + "/" + title;
  if (library) {
    outputs->AddTail((base + ".lib").c_str());
  } else {
    for (const char* ext : {".hex", ".asm", ".lst", ".map", ".cof", ".casm", ".stat", ".tree"})
      outputs->AddTail((base + ext).c_str());
  }

  // The objects clean deletes are the ones the compile rules make.
  fputs("\nclean:\n", makefile);
  for (const std::string& object : objects) fprintf(makefile, "\t@if exist %s del %s\n", object.c_str(), object.c_str());
  for (const std::string& output : ToVector(outputs)) {
    std::string relative = MakeRelativeToFolder(output, project);
    fprintf(makefile, "\t@if exist %s del %s\n", relative.c_str(), relative.c_str());
  }
  return 1;
}

// The project's own settings win over the suite's. A thread count outside 2 to 16 returns 0 and
// leaves `options` alone; 4 gives " -j4", or " -j4 -n" with the prefix setting on.
TOOL_EXPORT int toolGenMakeAttr(CString* options, const char* project) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  int threads = ProjectInt(project, "Tools", "BuildThreadNum", ReadToolsuitInt("Tools", "BuildThreadNum", 1));
  if (threads < 2 || threads > 16) return 0;
  int prefix = ProjectInt(project, "Tools", "PrefixWithBuildThreadNum",
                          ReadToolsuitInt("Tools", "PrefixWithBuildThreadNum", 0));
  options->Format(prefix ? " -j%d -n" : " -j%d", threads);
  return 1;
}
