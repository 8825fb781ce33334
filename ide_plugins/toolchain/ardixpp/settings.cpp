/*
 * Settings are resolved through a chain of fallbacks: the project file is asked first, with the
 * user's registry default as its default, and that default may itself fall back to a built-in one.
 * InstallFolder, for instance, asks the project, then the registry, then takes PluginFolder. The
 * fallback is worked out before the project is read, so the registry is consulted even when the
 * project has a value. A null project becomes an empty file name. The path and quoting routines
 * work on their text and, FileIsPresent apart, do not look for the file itself.
 */
#include "settings.h"

#include <sys/stat.h>

#include <vector>

#include "cpath.h"
#include "cstring.h"
#include "ini_file.h"
#include "module.h"
#include "toolsuit_profile.h"

namespace ardixpp {
namespace {

// Gives the application part of the registry path; a module without an application object is known
// by its own name instead.
std::string ApplicationName() {
  CWinApp* app = AfxGetStaticModuleState()->app();
  return app ? app->m_strAppName.str() : AfxGetStaticModuleState()->name();
}

}  // namespace

int ReadToolsuitInt(const char* section, const char* name, int default_value) {
  return toolchain::ReadToolsuitInt(kRegistryKey, ApplicationName(), section, name, default_value);
}

std::string ReadToolsuitString(const char* section, const char* name, const std::string& default_value) {
  return toolchain::ReadToolsuitString(kRegistryKey, ApplicationName(), section, name, default_value);
}

std::string GetDefaultProgrammer() { return ReadToolsuitString("Tools", "DefProgrammer", ""); }

std::string PluginFolder() {
  std::string folder = AfxGetStaticModuleState()->folder();
  // The empty test must come first, since back() needs at least one character. InstallFolder,
  // unlike this, leaves an empty folder empty.
  if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
  return folder;
}

std::string GetDefaultInstallFolder() { return ReadToolsuitString("Tools", "DefVeskDir", PluginFolder()); }

std::string ProjectString(const char* project, const char* section, const char* key, const std::string& def,
                          size_t size) {
  // The size counts the closing zero, so at most size - 1 characters come back (259 by default),
  // and size must be at least 1.
  std::vector<char> buffer(size);
  GetPrivateProfileString(section, key, def.c_str(), buffer.data(), static_cast<DWORD>(size), project ? project : "");
  return buffer.data();
}

int ProjectInt(const char* project, const char* section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileInt(section, key, def, project ? project : ""));
}

std::string DefaultTarget(const char* project) {
  // The whole && chain is the condition of the ?:. Only a named project of Type 1, a library,
  // defaults to a family; a null or empty name gives the single device.
  return project && *project && ProjectInt(project, "Settings", "Type", 0) == 1 ? "PIC16" : "PIC16F648A";
}

std::string ProjectTarget(const char* project) {
  return ProjectString(project, "Settings", "Target", DefaultTarget(project), 48);
}

bool IsLibraryProject(const char* project) { return ProjectInt(project, "Settings", "Type", 0) == 1; }

std::string InstallFolder(const char* project) {
  std::string folder = ProjectString(project, "Tools", "VeskDir", GetDefaultInstallFolder());
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

std::string ProgrammerCommand(const char* project) {
  return ProjectString(project, "Tools", "Programmer", GetDefaultProgrammer());
}

std::string GetConfigurationName(const char* configuration) {
  std::string title = CPath(configuration ? configuration : "").GetTitle().str();
  // The title has already lost its last extension, so the name is what follows the last dot left:
  // a.b.Release.cfg becomes a.b.Release and then Release.
  size_t dot = title.rfind('.');
  return dot == std::string::npos ? std::string() : title.substr(dot + 1);
}

// Compares folders as text. With the project /w/p/x.prj, the path /w/p/src/a.asm has the folder
// /w/p/src/, loses /w/p/ and gives src/a.asm. Only the project is expanded to a full path, so a
// path that is already relative normally matches nothing and keeps its text.
std::string MakeRelativeToFolder(const std::string& path, const char* project) {
  CPath project_path(CPath(project ? project : "").GetFullPath());
  std::string folder = project_path.GetDriveAndFolder().str();
  CPath own(path.c_str());
  std::string own_folder = own.GetDriveAndFolder().str();
  std::string result = path;
  // Linux paths differ by letter case, so the folder must match exactly.
  // Only a path that lost the folder loses its leading separators: on
  // Linux they are what makes any other path absolute.
  if (!folder.empty() && own_folder.size() >= folder.size() && own_folder.compare(0, folder.size(), folder) == 0) {
    result = own_folder.substr(folder.size()) + own.GetFileName().str();
    size_t lead = result.find_first_not_of("/\\");
    result.erase(0, lead == std::string::npos ? result.size() : lead);
  }
  if (!result.empty() && result[0] != '"' && result.find(' ') != std::string::npos) result = '"' + result + '"';
  return result;
}

// Works both ways: with escape set each double quote gains a backslash, otherwise a backslash
// directly before a quote is taken out.
std::string EscapeQuotes(const std::string& text, bool escape) {
  std::string out;
  if (escape) {
    for (char c : text) {
      if (c == '"') out += '\\';
      out += c;
    }
    return out;
  }
  out = text;
  // Runs from the end so that erasing does not shift the characters still to be looked at. After
  // the erase, i is the quote's new place, so each quote loses one backslash at most. The bound
  // stops at index 1, which always has a neighbour before it, and an empty text skips the loop.
  for (size_t i = out.size(); i-- > 1;)
    if (out[i] == '"' && out[i - 1] == '\\') out.erase(--i, 1);
  return out;
}

std::string QuoteIfBlank(const std::string& path) {
  // Only the space character counts here, not the wider range of IsBlank, and a text that already
  // opens with a quote is not quoted twice.
  if (!path.empty() && path[0] != '"' && path.find(' ') != std::string::npos) return '"' + path + '"';
  return path;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  // The prefix is measured without a test, so it must not be null.
  size_t n = std::char_traits<char>::length(prefix);
  return text.size() >= n && uilayer::EqualNoCase(text.substr(0, n), prefix);
}

bool FileIsPresent(const std::string& path) {
  struct stat st;
  // stat follows symbolic links: a link to a folder counts as a folder, and a link whose target is
  // gone as absent.
  return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string LangText(unsigned id) {
  // Makes this module's state current, so that LoadString looks in the plug-in's resources and not
  // in those of the calling program.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CString text;
  text.LoadString(id);
  return text.str();
}

}  // namespace ardixpp
