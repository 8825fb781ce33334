#include "toolsuit_profile.h"

#include "registry.h"

namespace toolchain {
namespace {

// A key that cannot be opened is no error to the caller. Both stores are
// opened for reading, so that users without write access to the machine
// store still reach it.
template <typename Query>
bool ReadToolsuit(const std::string& suite_key, const std::string& application, const char* section, Query query) {
  const std::string key = "Software\\" + suite_key + "\\" + application + "\\" + section;
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    try {
      CRegistryKey opened(root, key.c_str(), KEY_READ);
      return query(opened);
    } catch (const CRegistryError&) {
    }
  }
  return false;
}

}  // namespace

int ReadToolsuitInt(const std::string& suite_key, const std::string& application, const char* section,
                    const char* name, int default_value) {
  DWORD value = 0;
  if (ReadToolsuit(suite_key, application, section, [&](const CRegistryKey& key) { return key.QueryDWORD(name, &value); }))
    return static_cast<int>(value);
  return default_value;
}

std::string ReadToolsuitString(const std::string& suite_key, const std::string& application, const char* section,
                               const char* name, const std::string& default_value) {
  CString value;
  if (ReadToolsuit(suite_key, application, section, [&](const CRegistryKey& key) { return key.QueryString(name, &value); }))
    return value.str();
  return default_value;
}

}  // namespace toolchain
