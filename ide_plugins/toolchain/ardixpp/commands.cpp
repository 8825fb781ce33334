/*
 * Builds the command lines that compile, link and program a project, and names the files those
 * steps produce. toolGetToolCmdLine picks the step by its action number: 0 goes through
 * BuildCompilerCommand, 1 through BuildLinkerCommand, and 2 wraps the programmer command. The
 * builders append to an option string in a fixed order, and later steps search that string again
 * for options already present. GetObjectFolder and ObjectFileOf are shared with
 * toolGetOutputFiles, so both entry points must keep using them for object names to agree.
 */
#include "commands.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "cpath.h"
#include "cstring.h"
#include "module.h"
#include "process_args.h"
#include "settings.h"
#include "tool_exports.h"

namespace ardixpp {
namespace {

// "pic16f1937", "PIC16LF1947": the enhanced 14-bit core.
bool IsEnhancedPic16(const std::string& target) {
  if (!StartsWithNoCase(target, "pic16")) return false;
  size_t i = 5;
  // Skips the optional "l", so "pic16f1937" and "pic16lf1947" both reach the "f1" test, while
  // "pic16f877" leaves "f877" and fails it.
  if (i < target.size() && (target[i] == 'l' || target[i] == 'L')) ++i;
  return StartsWithNoCase(target.substr(i), "f1");
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string ExtraOptions(const char* configuration, const char* section) {
  return ProjectString(configuration, section, "Extra", "");
}

// The language text serves as the format string and receives the path as its one argument, so a
// translation must keep a single string placeholder.
std::string MissingProgram(const std::string& path) {
  CString text;
  text.Format(LangText(1).c_str(), path.c_str());
  return text.str();
}

}  // namespace

// Undoes the quoting that QuoteIfBlank may have added, for calls that need a bare path. The length
// test keeps a lone quote character from counting as both the opening and the closing one.
std::string ProgramPath(const std::string& program) {
  if (program.size() >= 2 && program.front() == '"' && program.back() == '"')
    return program.substr(1, program.size() - 2);
  return program;
}

// Accepts a hit only at the start of the text or after a blank: for "a-idx -idx 2" and "-idx" the
// hit at 1 is rejected and 6 is returned. The end of the word is not checked, so "-d" also finds
// "-dev".
size_t FindOptionWord(const std::string& text, const char* option) {
  for (size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1))
    if (at == 0 || IsBlank(text[at - 1])) return at;
  return std::string::npos;
}

// An -idx in the section's Extra options wins: nothing is appended here, because the callers add
// the Extra text themselves. The compiler builder ignores the result; the linker builder takes
// nonzero to mean the large library folder.
int AppendIndexSizeOption(const char* configuration, const char* project, std::string* options, const char* section,
                          const std::string& target) {
  std::string extra = ExtraOptions(configuration, section);
  size_t at = FindOptionWord(extra, "-idx");
  if (at != std::string::npos) {
    // Steps over the four characters of "-idx" and then any spaces, so "-idx 2" and "-idx2" both
    // read as 2. Without digits the size stays 0 and the result is 0.
    at += 4;
    while (at < extra.size() && extra[at] == ' ') ++at;
    int size = 0;
    while (at < extra.size() && extra[at] >= '0' && extra[at] <= '9') size = size * 10 + (extra[at++] - '0');
    return size == 2;
  }
  int model = ProjectInt(project, "Settings", "Model", 0);
  if (model == 1) {
    *options += StartsWithNoCase(target, "pic16") ? " -idx 1 " : " -idx 2 ";
    return 1;
  }
  *options += " -idx 1 ";
  return model;
}

// Returns the folder of the first -obj, or an empty string when there is none. A nonempty result
// ends in a slash or backslash, because ObjectFileOf joins the file name directly onto it: -obj
// "my out" gives my out/.
std::string GetObjectFolder(const std::string& options) {
  size_t at = FindOptionWord(options, "-obj");
  if (at == std::string::npos) return std::string();
  at += 4;
  while (at < options.size() && IsBlank(options[at])) ++at;
  std::string value;
  if (at < options.size() && options[at] == '"') {
    size_t end = options.find('"', at + 1);
    // A quote that is never closed takes the rest of the text as the folder.
    value = options.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
  } else {
    size_t end = at;
    while (end < options.size() && !IsBlank(options[end])) ++end;
    value = options.substr(at, end - at);
  }
  if (!value.empty() && value.back() != '/' && value.back() != '\\') value += '/';
  return value;
}

bool IsCompiledSource(const std::string& path) {
  std::string ext = CPath(path.c_str()).GetExtension().str();
  // Drops a leading dot so that the comparison works whether or not GetExtension includes it.
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  for (const char* known : {"c", "cpp", "cxx", "cc"})
    if (uilayer::EqualNoCase(ext, known)) return true;
  return false;
}

// A given object folder replaces the source's own folder: "src/main.c" with "Debug/" becomes
// "Debug/main.obj". Only without one does the object go beside the source, with a relative source
// placed under the project's folder.
std::string ObjectFileOf(const std::string& source, const std::string& object_folder, const char* project) {
  CPath path(source.c_str());
  if (!object_folder.empty()) return object_folder + path.GetTitle().str() + ".obj";
  if (path.IsAbsolute()) return path.GetDriveAndFolder().str() + path.GetTitle().str() + ".obj";
  return CPath(project).GetDriveAndFolder().str() + path.GetDriveAndFolder().str() + path.GetTitle().str() + ".obj";
}

// Appends the names found to the list and leaves it untouched when the file can't be opened. Names
// are split at blanks unless quoted; quoted ones keep their quotes, and backslashes become
// slashes, so "a b\c.h" in quotes comes out as "a b/c.h", still quoted.
void ReadDependencyFile(const std::string& path, std::vector<std::string>* names) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t i = 0; i < text.size();) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    bool quoted = text[i] == '"';
    size_t start = quoted ? i + 1 : i;
    size_t end = start;
    while (end < text.size() && (quoted ? text[end] != '"' : !IsBlank(text[end]))) ++end;
    std::string name = text.substr(start, end - start);
    // Moves past the closing quote, which would otherwise be taken as the opening of another name.
    i = quoted && end < text.size() ? end + 1 : end;
    size_t first = name.find_first_not_of(" \t\r\n");
    size_t last = name.find_last_not_of(" \t\r\n");
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    for (char& c : name)
      if (c == '\\') c = '/';
    names->push_back(quoted ? '"' + name + '"' : name);
  }
}

// Appends to the options rather than replacing them. The program is set before the file check, so
// the caller has a path to show even when this returns false with a message.
bool BuildCompilerCommand(std::string* message, const char* configuration, std::string* program,
                          std::string* options, const char* project) {
  std::string target = ProjectTarget(project);
  std::string path = InstallFolder(project) + (StartsWithNoCase(target, "pic18") ? "ardix++_pic18" : "ardix++_pic16");
  *program = QuoteIfBlank(path);
  if (!FileIsPresent(path)) {
    *message = MissingProgram(path);
    return false;
  }
  if (IsEnhancedPic16(target)) *options += "-16x ";
  if (!IsLibraryProject(project)) {
    std::string device = target;
    // Only a final "a" is raised, so "pic16f877a" is passed as "pic16f877A" and the rest of the
    // name keeps its case.
    if (!device.empty() && device.back() == 'a') device.back() = 'A';
    *options += "-t " + device + " ";
  }
  AppendIndexSizeOption(configuration, project, options, "Compiler", target);
  int warnings = ProjectInt(project, "Settings", "Warnings", 1);
  if (warnings == 0) *options += "-W0 ";
  if (warnings == 2) *options += "-W2 ";
  std::string extra = ExtraOptions(configuration, "Compiler");
  if (!extra.empty()) *options += extra + " ";
  // The configuration name serves twice: "Debug" gives the default "-obj Debug" and the macro "-d
  // _DEBUG".
  std::string name = GetConfigurationName(configuration);
  // The compiler keeps the last -obj it is given, while the commands, the
  // makefile and toolGetOutputFiles name the first: an object folder of
  // the user's own is the only one the compiler sees.
  if (FindOptionWord(extra, "-obj") == std::string::npos) *options += "-obj " + name + " ";
  *options += "-d _" + Upper(name);
  return true;
}

// Needs the project's target, the objects and the Extra options in turn; the check for -d near the
// end relies on the Extra text having been appended already.
bool BuildLinkerCommand(std::string* message, const char* configuration, std::string* program,
                        std::string* options, const std::vector<std::string>& objects, const char* project) {
  std::string path = InstallFolder(project) + "lintrel_picmicro";
  *program = path;
  if (!FileIsPresent(path)) {
    *message = MissingProgram(path);
    return false;
  }
  *program = QuoteIfBlank(path);
  std::string target = ProjectTarget(project);
  bool large = AppendIndexSizeOption(configuration, project, options, "Linker", target) != 0;
  std::string library_folder = CPath(path.c_str()).GetDriveAndFolder().str() + "lib" + (large ? "/large" : "");
  *options += " -ld " + QuoteIfBlank(library_folder);
  if (!IsLibraryProject(project)) {
    const char* library = StartsWithNoCase(target, "pic18") ? "libc.pic18.lib"
                          : IsEnhancedPic16(target)         ? "libc.pic16x.lib"
                                                            : "libc.pic16.lib";
    // The runtime library is named only when it exists in the chosen folder, so a missing one adds
    // nothing to the command.
    if (FileIsPresent(library_folder + "/" + library)) *options += std::string(" ") + library;
  }
  for (const std::string& object : objects)
    if (!object.empty()) *options += " " + object;
  // Adds the .lib files listed in the project itself, under the keys File0 to File(Count - 1).
  // Empty entries are skipped, and paths are made relative to the project.
  int count = ProjectInt(project, "Files", "Count", 0);
  for (int i = 0; i < count; ++i) {
    std::string file = ProjectString(project, "Files", ("File" + std::to_string(i)).c_str(), "");
    if (file.empty()) continue;
    std::string ext = CPath(file.c_str()).GetExtension().str();
    if (uilayer::EqualNoCase(ext, ".lib") || uilayer::EqualNoCase(ext, "lib"))
      *options += " " + MakeRelativeToFolder(CPath(file.c_str()).GetFullPath().str(), project);
  }
  std::string device = target;
  // Subtracting 32 turns an ASCII lowercase letter into its capital; the range test keeps digits
  // unchanged.
  if (!device.empty() && device.back() >= 'a' && device.back() <= 'z') device.back() = static_cast<char>(device.back() - 32);
  *options += " -t " + device;
  std::string extra = ExtraOptions(configuration, "Linker");
  if (!extra.empty()) *options += " " + extra + " ";
  // Because "-d" also matches the start of "-dev", equal positions mean the first hit is really
  // -dev, and the default -d is still added. A -d of the user's own suppresses it.
  size_t d = FindOptionWord(*options, "-d");
  if (d == std::string::npos || d == FindOptionWord(*options, "-dev"))
    *options += " -d \"" + GetConfigurationName(configuration) + "\"";
  std::string title = CPath(project).GetTitle().str();
  if (!title.empty()) *options += " -p " + QuoteIfBlank(title);
  if (IsLibraryProject(project)) *options += " -lib ";
  return true;
}

}  // namespace ardixpp

using namespace ardixpp;

namespace {

// Gives an independent copy, empty for a null list, so a caller may clear the original and still
// walk the names.
std::vector<std::string> ToVector(const CStringList* list) {
  std::vector<std::string> out;
  if (list)
    for (POSITION p = list->GetHeadPosition(); p;) out.push_back(list->GetNext(p).str());
  return out;
}

// Asks the compiler which files each source depends on. The dependency
// files go in any case, read or not.
void ScanDependencies(const std::string& program, const std::string& options, const std::vector<std::string>& objects,
                      const char* project, CStringList* dependencies) {
  // The process is started from a bare path, hence ProgramPath. If it never starts, the function
  // returns before touching any dependency file.
  auto run = uilayer::RunWithParameters(ProgramPath(program), options + " -m", "", 60000);
  if (run.outcome == tarvix::platform::ProcessOutcome::NotStarted) return;
  bool ok = run.outcome == tarvix::platform::ProcessOutcome::Exited && run.exit_code == 0;
  for (const std::string& object : objects) {
    // The dependency file sits beside the object: "Debug/main.obj" leads to "Debug/main.pp.dep".
    // Quotes are stripped on both sides because opening and removing a file need the plain name.
    CPath path(ProgramPath(object).c_str());
    std::string dep_file = ProgramPath(
        MakeRelativeToFolder(path.GetDriveAndFolder().str() + path.GetTitle().str() + ".pp.dep", project));
    if (ok) {
      std::vector<std::string> names;
      ReadDependencyFile(dep_file, &names);
      for (const std::string& name : names) dependencies->AddTail(name.c_str());
    }
    std::remove(dep_file.c_str());
  }
}

// Link results go under the configuration's name in the project folder, whatever -obj says about
// objects.
std::string OutputFolder(const char* project, const char* configuration) {
  return CPath(project).GetDriveAndFolder().str() + GetConfigurationName(configuration) + "/";
}

}  // namespace

// Returns 1 when a command was produced, and 0 for an unknown action or a missing compiler or
// linker. The time limit is written only for actions 1 and 2.
TOOL_EXPORT int toolGetToolCmdLine(int action, CString* command, CString* aux, CString* message, CStringList* inputs,
                                   CStringList* outputs, CStringList* dependencies, int* time_limit,
                                   const char* project, const char* configuration) {
  // Switches MFC to this module's own state for the length of the call, so it has to come before
  // other work that may use MFC.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (action == 0) {
    std::string program, options, text;
    bool built = BuildCompilerCommand(&text, configuration, &program, &options, project);
    *command = program.c_str();
    if (!built) {
      *message = text.c_str();
      return 0;
    }
    // Read after the builder has finished, when the options hold either the user's -obj or the
    // default one.
    std::string object_folder = GetObjectFolder(options);
    std::vector<std::string> objects;
    for (const std::string& input : ToVector(inputs)) {
      if (!IsCompiledSource(input)) continue;
      options += " " + input;
      objects.push_back(MakeRelativeToFolder(ObjectFileOf(input, object_folder, project), project));
      outputs->AddTail(objects.back().c_str());
    }
    // The scan takes the options with the sources already appended, and runs the compiler before
    // this call returns. A null list skips it.
    if (dependencies) ScanDependencies(program, options, objects, project, dependencies);
    *command += (" " + options).c_str();
    return 1;
  }
  if (action == 1) {
    std::string program, options, text;
    bool built = BuildLinkerCommand(&text, configuration, &program, &options, ToVector(inputs), project);
    *command = program.c_str();
    if (!built) {
      *message = text.c_str();
      return 0;
    }
    *command += (" " + options).c_str();
    *message = LangText(7).c_str();
    *time_limit = 600;
    std::string base = OutputFolder(project, configuration) + CPath(project).GetTitle().str();
    if (IsLibraryProject(project)) {
      outputs->AddTail(MakeRelativeToFolder(base + ".lib", project).c_str());
    } else {
      for (const char* ext : {".hex", ".lst", ".asm", ".casm"})
        outputs->AddTail(MakeRelativeToFolder(base + ext, project).c_str());
    }
    aux->Empty();
    return 1;
  }
  if (action == 2) {
    std::string text = EscapeQuotes(ProgrammerCommand(project), false);
    for (const std::string& input : ToVector(inputs)) text += " " + input;
    *command = text.c_str();
    *message = LangText(5).c_str();
    *time_limit = -1;
    return 1;
  }
  return 0;
}

// For action 0 the list is both input and output: sources go in and their objects come out, with
// other files dropped. Action 1 replaces it with the single .lib or .hex, and other actions leave
// it as it was.
TOOL_EXPORT int toolGetOutputFiles(int action, CStringList* files, const char* project, const char* configuration) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (action == 0) {
    // The same folder the compile action names: the Extra options' -obj
    // when they have one, else the configuration's.
    std::string folder = GetObjectFolder(ProjectString(configuration, "Compiler", "Extra", ""));
    // Matches the default -obj of the compile command, with the slash that GetObjectFolder would
    // have added.
    if (folder.empty()) folder = GetConfigurationName(configuration) + "/";
    std::vector<std::string> sources = ToVector(files);
    files->RemoveAll();
    for (const std::string& source : sources)
      if (IsCompiledSource(source))
        files->AddTail(MakeRelativeToFolder(ObjectFileOf(source, folder, project), project).c_str());
  } else if (action == 1) {
    files->RemoveAll();
    files->AddTail(MakeRelativeToFolder(OutputFolder(project, configuration) + CPath(project).GetTitle().str() +
                                            (IsLibraryProject(project) ? ".lib" : ".hex"),
                                        project)
                       .c_str());
  }
  return 1;
}
