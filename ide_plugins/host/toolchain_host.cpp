/*
 * Turns a plug-in's answers into commands and runs them. Load must succeed first, because
 * ActionCount and CommandFor call their exports without checking for null, while the optional
 * exports are looked up and checked at the time of use. CommandFor returns the command with its
 * macros still in place; Run expands them, splits the steps and stops at the first failure.
 * Exports that take a project run inside a CurrentFolderScope, and their list and string results
 * are copied into standard types before they are returned.
 */
#include "toolchain_host.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "cpath.h"
#include "cstring.h"
#include "process_args.h"

namespace plughost {
namespace {

// Keeps the trailing slash: "/w/blink.prj" gives "/w/".
std::string ProjectFolder(const ToolProject& project) {
  return CPath(project.project_file.c_str()).GetDriveAndFolder().str();
}

std::vector<std::string> ListOf(const CStringList& list) {
  std::vector<std::string> out;
  // GetNext also advances p, which becomes null after the last item; an empty list starts null and
  // gives an empty vector.
  for (POSITION p = list.GetHeadPosition(); p;) out.push_back(list.GetNext(p).str());
  return out;
}

// "PIC18F452" -> "18F452".
std::string ShortTarget(const std::string& target) {
  size_t i = 0;
  while (i < target.size() && ((target[i] >= 'A' && target[i] <= 'Z') || (target[i] >= 'a' && target[i] <= 'z'))) ++i;
  // A name made of letters alone has nothing left after the prefix and is returned whole.
  return i < target.size() ? target.substr(i) : target;
}

}  // namespace

// The old folder is saved before the change. If chdir fails, clearing it tells the destructor that
// there is nothing to restore, and the scope's body runs in the old folder. The current folder
// belongs to the whole process, so relative paths on other threads are affected too while a scope
// is open.
CurrentFolderScope::CurrentFolderScope(const std::string& folder) : previous_(tarvix::platform::CurrentFolder()) {
  if (!folder.empty() && chdir(folder.c_str()) != 0) previous_.clear();
}

CurrentFolderScope::~CurrentFolderScope() {
  if (!previous_.empty() && chdir(previous_.c_str()) != 0) perror("chdir");
}

bool ToolchainHost::Load(const std::string& library_path, std::string* error) {
  if (!library_.Open(library_path, error)) return false;
  // These two exports are what makes a library a tool-chain; the others may be absent. A library
  // lacking either is closed again.
  if (!Bind<ToolGetToolsNumberExport>("toolGetToolsNumber") || !Bind<ToolGetToolCmdLineExport>("toolGetToolCmdLine")) {
    *error = library_path + " is not a tool-chain plug-in";
    library_.Close();
    return false;
  }
  // Made absolute now, since a relative path would mean another place once the current folder
  // changes.
  folder_ = CPath(tarvix::platform::FullPath(library_path).c_str()).GetDriveAndFolder().str();
  return true;
}

bool ToolchainHost::Offers(const std::string& export_name) const { return library_.Symbol(export_name.c_str()) != nullptr; }

std::string ToolchainHost::ToolName() {
  auto f = Bind<ToolGetToolNameExport>("toolGetToolName");
  if (!f) return std::string();
  // The name is taken from the return value, so no CString is passed to be filled.
  const char* name = f(nullptr);
  return name ? name : "";
}

int ToolchainHost::ActionCount() { return Bind<ToolGetToolsNumberExport>("toolGetToolsNumber")(); }

// The text is copied at once, as a plug-in may reuse one buffer for its names and overwrite it at
// the next call. A missing export or a null name gives an empty string.
std::string ToolchainHost::ActionName(int action) {
  auto f = Bind<ToolGetToolActionNameExport>("toolGetToolActionName");
  const char* name = f ? f(action) : nullptr;
  return name ? name : "";
}

ToolCommand ToolchainHost::CommandFor(int action, const ToolProject& project, const std::vector<std::string>& inputs,
                                      int default_time_limit) {
  ToolCommand result;
  // An action out of range is not passed to the plug-in; the result keeps made false and a time
  // limit of -1.
  if (action < 0 || action >= ActionCount()) return result;
  CString command, aux, message;
  CStringList in, out, dependencies;
  for (const auto& i : inputs) in.AddTail(i.c_str());
  int time_limit = default_time_limit;
  {
    CurrentFolderScope scope(ProjectFolder(project));
    result.made = Bind<ToolGetToolCmdLineExport>("toolGetToolCmdLine")(
                      action, &command, &aux, &message, &in, &out, &dependencies, &time_limit,
                      project.project_file.c_str(), project.configuration_file.c_str()) != 0;
  }
  // These are copied even when the export returned 0, so callers must look at `made` before using
  // the command.
  result.command = command.str();
  result.aux = aux.str();
  result.message = message.str();
  result.outputs = ListOf(out);
  result.dependencies = ListOf(dependencies);
  result.time_limit = time_limit;
  return result;
}

std::vector<std::string> ToolchainHost::OutputFiles(int action, const ToolProject& project,
                                                    const std::vector<std::string>& files) {
  auto f = Bind<ToolGetOutputFilesExport>("toolGetOutputFiles");
  // The list is both input and output: the export edits it in place, and without the export the
  // files come back unchanged.
  CStringList list;
  for (const auto& file : files) list.AddTail(file.c_str());
  if (f) {
    CurrentFolderScope scope(ProjectFolder(project));
    f(action, &list, project.project_file.c_str(), project.configuration_file.c_str());
  }
  return ListOf(list);
}

bool ToolchainHost::MakeOptions(const ToolProject& project, std::string* options) {
  auto f = Bind<ToolGenMakeAttrExport>("toolGenMakeAttr");
  if (!f) return false;
  // The plug-in starts from the caller's current options and may extend or replace them. They are
  // written back even when it reports failure, but stay untouched when the export is absent.
  CString text(options->c_str());
  int ok;
  {
    CurrentFolderScope scope(ProjectFolder(project));
    ok = f(&text, project.project_file.c_str());
  }
  *options = text.str();
  return ok != 0;
}

bool ToolchainHost::GenerateMakefile(const ToolProject& project, const std::vector<std::string>& sources,
                                     const std::string& makefile, std::string* message) {
  auto f = Bind<ToolGenMakeExport>("toolGenMake");
  if (!f) {
    *message = "the tool-chain writes no makefile";
    return false;
  }
  tarvix::platform::AtomicFile file(makefile);
  if (!file.Open()) {
    *message = "cannot write '" + makefile + "'";
    return false;
  }
  FILE* stream = fopen(file.temp_path().c_str(), "wb");
  if (!stream) {
    *message = "cannot write '" + makefile + "'";
    return false;
  }
  CStringList in, out;
  for (const auto& s : sources) in.AddTail(s.c_str());
  CString text;
  int ok;
  {
    CurrentFolderScope scope(ProjectFolder(project));
    ok = f(&in, &out, stream, &text, project.project_file.c_str(), project.configuration_file.c_str());
  }
  // Buffered text may fail to reach the disk as late as fclose, so its result decides along with
  // the export's before Commit is reached.
  bool closed = fclose(stream) == 0;
  *message = text.str();
  if (!ok || !closed) return false;
  // The stream wrote the temporary file; keep what it wrote.
  return file.Commit();
}

std::string ToolchainHost::ExpandMacros(const std::string& text, const ToolProject& project) const {
  CPath path(project.project_file.c_str());
  std::string appdir = folder_;
  // Lets a command write "%appdir%/x" without a double slash; a plain "/" is kept.
  if (appdir.size() > 1 && appdir.back() == '/') appdir.pop_back();
  const std::pair<const char*, std::string> macros[] = {
      {"%name%", path.GetTitle().str()},  {"%shortname%", path.GetTitle().str()},
      {"%target%", project.target},       {"%shorttarget%", ShortTarget(project.target)},
      {"%appdir%", appdir},               {"%config%", project.configuration},
  };
  std::string out;
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == '%')
      for (const auto& m : macros) {
        size_t n = strlen(m.first);
        // Macro names match in any letter case. With blink.prj and configuration Debug,
        // "%name%.%config%.out" becomes "blink.Debug.out".
        if (text.size() - i >= n && uilayer::EqualNoCase(text.substr(i, n), m.first)) {
          out += m.second;
          // Scanning resumes after the macro in the source text, so a '%' inside an inserted value
          // is not expanded again.
          i += n;
          replaced = true;
          break;
        }
      }
    // A '%' that starts no known macro is copied alone and the scan moves on by one character:
    // "50%%name%" gives "50%blink".
    if (!replaced) out += text[i++];
  }
  return out;
}

ToolRunResult ToolchainHost::Run(const std::string& command, const ToolProject& project, int time_limit_seconds) const {
  ToolRunResult result;
  std::string expanded = ExpandMacros(command, project);
  std::vector<std::string> steps;
  for (size_t start = 0;;) {
    // Splitting looks only for the four characters " && ", without regard to quotes. "a && b" is
    // found at 1, giving "a", and the next step starts at 5.
    size_t at = expanded.find(" && ", start);
    steps.push_back(expanded.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 4;
  }
  // Seconds become milliseconds, so 1 gives 1000; zero or less becomes -1, for no limit. The limit
  // applies to each step separately, not to the whole command.
  int limit_ms = time_limit_seconds > 0 ? time_limit_seconds * 1000 : -1;
  for (const std::string& step : steps) {
    std::vector<std::string> argv = uilayer::SplitParameters(step);
    // A blank step is skipped and not counted in steps_run.
    if (argv.empty()) continue;
    tarvix::platform::ProcessOptions options;
    options.working_folder = ProjectFolder(project);
    // A bare program name such as "sleep" is looked up on the search path; one with a slash, such
    // as "/bin/sh", is used as given.
    options.search_path = argv[0].find('/') == std::string::npos;
    result.last = tarvix::platform::RunProgram(argv, limit_ms, options);
    ++result.steps_run;
    // Later steps rely on earlier ones, so the first that does not exit with 0 ends the run, with
    // `last` holding its result.
    if (result.last.outcome != tarvix::platform::ProcessOutcome::Exited || result.last.exit_code != 0) {
      result.error = result.last.outcome == tarvix::platform::ProcessOutcome::TimedOut
                         ? "'" + argv[0] + "' ran past its time limit"
                     : result.last.outcome == tarvix::platform::ProcessOutcome::NotStarted
                         ? "'" + argv[0] + "' could not be started: " + result.last.error
                         : "'" + argv[0] + "' failed with exit code " + std::to_string(result.last.exit_code);
      return result;
    }
  }
  result.ok = true;
  return result;
}

}  // namespace plughost
