/*
 * Keeps integer tool flags in the "Tool State" section, the project's in its own file and the
 * user's default in the application profile.
 */
#include "tool_state.h"

#include "ini_file.h"
#include "module.h"

int ProjectToolState(const char* project, const std::string& name, int user_default) {
  return static_cast<int>(GetPrivateProfileInt("Tool State", name.c_str(), user_default, project ? project : ""));
}

void WriteToolState(const char* project, const std::string& name, int active, bool as_default) {
  if (as_default) {
    AfxGetApp()->WriteProfileInt("Tool State", name.c_str(), active);
    // The project's own value stays as it is.
    return;
  }
  WritePrivateProfileString("Tool State", name.c_str(), std::to_string(active).c_str(), project ? project : "");
}
