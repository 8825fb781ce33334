// Where the Ardix tool-chain keeps its settings: the project file, the
// configuration file and the user's defaults in the registry, read afresh
// at every call. Also the small path and text routines its commands share.
#pragma once

#include <string>

namespace ardixpp {

constexpr const char* kRegistryKey = "TarvixIDE\\Ardix++ Toolsuit";

// Values under <user or machine>\Software\<kRegistryKey>\<application>\<section>;
// the machine store is asked only when the user's key does not open.
int ReadToolsuitInt(const char* section, const char* name, int default_value);
std::string ReadToolsuitString(const char* section, const char* name, const std::string& default_value);

std::string GetDefaultProgrammer();
// The plug-in's own folder (ending in '/') unless the user chose another.
std::string GetDefaultInstallFolder();
std::string PluginFolder();

// Project and configuration file values.
std::string ProjectString(const char* project, const char* section, const char* key, const std::string& def,
                          size_t size = 260);
int ProjectInt(const char* project, const char* section, const char* key, int def);
std::string DefaultTarget(const char* project);
std::string ProjectTarget(const char* project);
bool IsLibraryProject(const char* project);
// "Tools"/"VeskDir", ending in '/' when not empty.
std::string InstallFolder(const char* project);
std::string ProgrammerCommand(const char* project);  // as stored (escaped)

// demo.Debug.cfg -> "Debug"; project.cfg -> "".
std::string GetConfigurationName(const char* configuration);
// A path inside the project's folder made relative to it; a result holding
// a blank comes back in double quotes.
std::string MakeRelativeToFolder(const std::string& path, const char* project);
std::string EscapeQuotes(const std::string& text, bool escape);

// Blanks are the bytes 0..32.
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
std::string QuoteIfBlank(const std::string& path);
bool StartsWithNoCase(const std::string& text, const char* prefix);
bool FileIsPresent(const std::string& path);  // exists and is not a folder

// The language library's texts.
std::string LangText(unsigned id);

}  // namespace ardixpp
