#include "target_header.h"

#include <dirent.h>

#include "converter_state.h"
#include "cpath.h"
#include "cstring.h"
#include "module.h"
#include "platform/platform.h"
#include "register_table.h"

namespace dialectfix {

namespace platform = tarvix::platform;

header_state& target_header_state() {
  static header_state state;
  return state;
}

void read_target_header(const std::string& text) {
  // A NUL in front counts as a line start for the first comment; the parse
  // ends at the first NUL after it.
  std::string buffer(1, '\0');
  buffer += text;
  buffer += '\0';
  header_state& state = target_header_state();
  state.section_name.clear();
  state.header_pass = 0;
  parse_target_header(buffer.c_str() + 1);
  state.header_pass = 1;
  parse_target_header(buffer.c_str() + 1);
}

std::string target_header_path(const std::string& program_path, const std::string& target) {
  // The target names a file in one folder and nothing beyond it.
  if (target.empty() || target.find_first_of("/\\") != std::string::npos) return "";
  CString folder = CPath(program_path.c_str()).GetDriveAndFolder();
  std::string include = folder.str();
  if (!include.empty() && include.back() != '/' && include.back() != '\\') include += '/';
  include += "include/";
  std::string wanted = target + ".h";
  if (platform::FileExists(include + wanted)) return include + wanted;
  // The shipped headers carry the device's own spelling (pic18F452.h).
  std::string found;
  if (DIR* dir = opendir(include.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (!uilayer::EqualNoCase(entry->d_name, wanted)) continue;
      found = include + entry->d_name;
      break;
    }
    closedir(dir);
  }
  return found;
}

void load_target_header() {
  register_table().clear();
  const char* target = converter().target_name;
  if (!target) return;
  // The exports leave the module state alone, so this is the host program.
  char program[4096];
  GetModuleFileName(AfxGetInstanceHandle(), program, sizeof program);
  std::string path = target_header_path(program, target);
  std::string text;
  if (path.empty() || !platform::ReadWholeFile(path, &text)) return;
  read_target_header(text);
}

}  // namespace dialectfix
