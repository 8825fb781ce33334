// A registry store on INI files: one section per key path, typed values
// ("Name=dword:0000000a", "Name=\"text\""). The user store lives in a
// settings folder, the machine store in bin/config/registry.ini.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "cstring.h"
#include "types.h"

typedef DWORD REGSAM;
typedef LONG LSTATUS;

#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002u)))

enum : LONG { ERROR_SUCCESS = 0, ERROR_FILE_NOT_FOUND = 2, ERROR_ACCESS_DENIED = 5, ERROR_INVALID_HANDLE = 6,
              ERROR_MORE_DATA = 234 };
enum : DWORD { REG_NONE = 0, REG_SZ = 1, REG_EXPAND_SZ = 2, REG_BINARY = 3, REG_DWORD = 4, REG_DWORD_BIG_ENDIAN = 5 };
enum : REGSAM { KEY_QUERY_VALUE = 0x0001, KEY_SET_VALUE = 0x0002, KEY_READ = 0x20019, KEY_WRITE = 0x20006,
                KEY_ALL_ACCESS = 0xF003F };

namespace uilayer {

// Where the stores live; tests point them at folders of their own.
void SetUserSettingsFolder(const std::string& folder);
void SetMachineRegistryPath(const std::string& path);
std::string UserRegistryPath();
std::string MachineRegistryPath();
// Whether the caller may write a file: write access asked of a store the
// caller may not write fails to open. By default the file system decides.
void SetWriteAccessCheck(std::function<bool(const std::string& path)> check);

// Plain readers and writers used by the application object's profile calls.
bool ReadRegistryDword(HKEY root, const std::string& key, const std::string& name, DWORD* value);
bool ReadRegistryString(HKEY root, const std::string& key, const std::string& name, std::string* value);
bool WriteRegistryDword(HKEY root, const std::string& key, const std::string& name, DWORD value);
bool WriteRegistryString(HKEY root, const std::string& key, const std::string& name, const std::string& value);
// True when the value is gone afterwards (a missing one counts as gone).
bool DeleteRegistryValue(HKEY root, const std::string& key, const std::string& name);

}  // namespace uilayer

LSTATUS RegOpenKeyEx(HKEY root, const char* sub_key, DWORD options, REGSAM access, HKEY* result);
LSTATUS RegCreateKeyEx(HKEY root, const char* sub_key, DWORD reserved, char* class_name, DWORD options,
                       REGSAM access, void* security, HKEY* result, DWORD* disposition);
LSTATUS RegQueryValueEx(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LSTATUS RegSetValueEx(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LSTATUS RegDeleteValue(HKEY key, const char* name);
LSTATUS RegCloseKey(HKEY key);

// The registry-key wrapper: opening throws, the readers report a missing
// value or one of another type by false.
class CRegistryError : public std::runtime_error {
 public:
  CRegistryError(const std::string& what, LONG code) : std::runtime_error(what), code_(code) {}
  LONG code() const { return code_; }

 private:
  LONG code_;
};

class CRegistryKey {
 public:
  CRegistryKey() = default;
  CRegistryKey(HKEY root, const char* path, REGSAM access) { Open(root, path, access); }
  ~CRegistryKey() { Close(); }
  CRegistryKey(const CRegistryKey&) = delete;
  CRegistryKey& operator=(const CRegistryKey&) = delete;

  void Open(HKEY root, const char* path, REGSAM access);  // throws CRegistryError
  bool QueryDWORD(const char* name, DWORD* value) const;  // REG_DWORD or REG_DWORD_BIG_ENDIAN, 4 bytes
  bool QueryString(const char* name, CString* value) const;  // REG_SZ or REG_EXPAND_SZ, as stored
  void Close();
  bool IsOpen() const { return key_ != nullptr; }

 private:
  HKEY key_ = nullptr;
};
