#include "model/tgx_path.h"

#include <strings.h>

#include <filesystem>
#include <system_error>

#include "model/model_services.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {

namespace {

// The file as named when it exists, else a file of the folder whose name
// differs only in letter case, else the name as composed.
std::string FindIgnoringCase(const std::string& folder, const std::string& file_name) {
  std::string path = folder + file_name;
  std::error_code error;
  if (std::filesystem::exists(path, error)) return path;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    if (strcasecmp(name.c_str(), file_name.c_str()) == 0) return folder + name;
  }
  return path;
}

}  // namespace

std::string GetTgxFilePathFor(const std::string& program_folder) {
  const ModelSettings& settings = GetModelSettings();
  std::string folder;
  if (!settings.TgxDirectory.empty()) {
    folder = settings.TgxDirectory;
    char last = folder.back();
    if (last != '/' && last != '\\') folder += '/';
  } else if (program_folder.empty()) {
    Reporter().PrintInternalError("failed to parse module name");
  } else {
    folder = program_folder;
    if (folder.back() != '/') folder += '/';
    folder += "config/";
  }
  return FindIgnoringCase(platform::NormaliseSeparators(folder), settings.TargetName + ".tgx");
}

std::string GetTgxFilePath() { return GetTgxFilePathFor(platform::ProgramFolder()); }

}  // namespace ardix
}  // namespace tarvix
