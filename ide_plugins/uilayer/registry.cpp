/*
 * Serves registry calls from INI files: a key is a section, a value is an entry, and each of the
 * two roots has its own file. Open resolves a root and sub-key into a heap-allocated OpenKey whose
 * address is the handle; later calls get it back through AsKey, and RegCloseKey deletes it. File
 * contents are not kept between calls: a query reads the file again, and a change reads, edits and
 * writes it whole under g_mutex.
 */
#include "registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "ini_file.h"
#include "platform/platform.h"

namespace uilayer {
namespace {

// Guards the settings below and the read, change and write of a store. It is not recursive, so
// code that holds it must not call MayWrite, UserRegistryPath or MachineRegistryPath, which lock
// it themselves.
std::mutex g_mutex;
// Empty means the default, worked out on each request; otherwise it ends in a slash.
std::string g_user_folder;
std::string g_machine_path;
// When empty, DefaultMayWrite decides.
std::function<bool(const std::string&)> g_write_check;

// What a key handle points to. It holds names, not contents, so an open handle sees values written
// after it was opened. Whether it may write is settled once, at opening.
struct OpenKey {
  std::string store;  // INI file
  std::string path;   // section name
  bool writable;
};

// An empty variable counts as unset. With HOME at /home/u and no XDG_CONFIG_HOME the result is
// /home/u/.config/tarvix/.
std::string DefaultUserFolder() {
  const char* xdg = getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/tarvix/";
  const char* home = getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/tarvix/";
}

// The file when it exists, else the nearest folder above it that does (the
// folders between are made on the first write).
bool DefaultMayWrite(const std::string& path) {
  // For /a/b/registry.ini with only /a present, this steps up to /a/b, then to /a, and asks
  // whether /a can be written.
  std::string at = path;
  while (access(at.c_str(), F_OK) != 0) {
    size_t slash = at.rfind('/');
    // A relative path of which no part exists would be made in the current folder.
    if (slash == std::string::npos) return access(".", W_OK) == 0;
    // Just below the root the cut would leave an empty string, so "/" is put in by hand.
    at = slash == 0 ? "/" : at.substr(0, slash);
  }
  return access(at.c_str(), W_OK) == 0;
}

bool MayWrite(const std::string& path) {
  std::function<bool(const std::string&)> check;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    // The check is copied and called without the lock, so it may use functions here that take the
    // lock.
    check = g_write_check;
  }
  return check ? check(path) : DefaultMayWrite(path);
}

// Key paths use '\' and match without regard to case; a trailing '\' and a
// doubled one say nothing.
std::string CleanKeyPath(const std::string& path) {
  // For example, \Software//App/ becomes Software\App. Case is kept as given.
  std::string out;
  for (char c : path) {
    // Changed before the test for doubles, so that a mix such as \/ also shrinks to one separator.
    if (c == '/') c = '\\';
    if (c == '\\' && (out.empty() || out.back() == '\\')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

std::string StoreOf(HKEY root) {
  if (root == HKEY_CURRENT_USER) return UserRegistryPath();
  if (root == HKEY_LOCAL_MACHINE) return MachineRegistryPath();
  // An empty store tells Open that the handle is not one of the known roots.
  return std::string();
}

// A key exists when its section does, or a section below it.
bool KeyExists(const IniText& ini, const std::string& path) {
  // The empty path is the root itself, which exists even when its file has no sections.
  if (path.empty() || ini.HasSection(path)) return true;
  // The separator at the end keeps Soft from matching Software\App, while Software does match.
  std::string prefix = path + "\\";
  for (const std::string& s : ini.Sections())
    if (s.size() > prefix.size() && EqualNoCase(s.substr(0, prefix.size()), prefix)) return true;
  return false;
}

// Puts a backslash before quotes and backslashes, which ParseValue takes off again: a"b is stored
// as "a\"b".
std::string QuoteText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Parses a stored value into its type and bytes; false for a form we do not know.
bool ParseValue(const std::string& raw, DWORD* type, std::string* bytes) {
  if (raw.size() >= 2 && raw[0] == '"' && raw.back() == '"') {
    bytes->clear();
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
      // Skips the backslash and takes the character after it as it stands. A single backslash
      // right before the closing quote has nothing to escape and is kept.
      if (raw[i] == '\\' && i + 2 < raw.size()) ++i;
      *bytes += raw[i];
    }
    *type = REG_SZ;
    return true;
  }
  const char* forms[] = {"dword:", "dword_be:"};
  for (int f = 0; f < 2; ++f) {
    size_t n = strlen(forms[f]);
    if (raw.size() > n && EqualNoCase(raw.substr(0, n), forms[f])) {
      std::string digits = raw.substr(n);
      char* end = nullptr;
      unsigned long v = strtoul(digits.c_str(), &end, 16);
      // Takes one to eight hex digits and nothing after them: dword:1f is 31, dword:1g is refused.
      // More than eight digits could exceed 32 bits.
      if (digits.empty() || digits.size() > 8 || *end) return false;
      uint32_t value = static_cast<uint32_t>(v);
      bytes->assign(reinterpret_cast<const char*>(&value), 4);
      *type = f == 0 ? REG_DWORD : REG_DWORD_BIG_ENDIAN;
      return true;
    }
  }
  return false;
}

void MakeFolders(const std::string& folder) {
  // Makes each folder from the top down: /a/b makes /a, then /a/b. The index starts at 1 to pass
  // over a leading slash. Results are ignored because folders that exist already fail here too; a
  // real failure shows when the file is written.
  for (size_t i = 1; i <= folder.size(); ++i)
    if (i == folder.size() || folder[i] == '/') ::mkdir(folder.substr(0, i).c_str(), 0777);
}

OpenKey* AsKey(HKEY key) {
  // The roots are fixed handle values and not OpenKey objects, so they must be sorted out before
  // the cast.
  if (!key || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) return nullptr;
  return reinterpret_cast<OpenKey*>(key);
}

LSTATUS Open(HKEY root, const char* sub_key, REGSAM access, bool create, HKEY* result) {
  if (!result) return ERROR_INVALID_HANDLE;
  *result = nullptr;
  std::string store;
  std::string path = CleanKeyPath(sub_key ? sub_key : "");
  if (OpenKey* parent = AsKey(root)) {
    store = parent->store;
    // Cleaning the joined path drops the leading separator that an empty parent path leaves, so ""
    // and App give App.
    path = CleanKeyPath(parent->path + "\\" + path);
  } else {
    store = StoreOf(root);
  }
  if (store.empty()) return ERROR_INVALID_HANDLE;
  // Creating a key asks for write access, whatever access the caller named.
  bool want_write = create || (access & (KEY_SET_VALUE | 0x0004 /* create sub-key */)) != 0;
  // Comes before the search for the key, so a store that cannot be written gives access denied
  // even when the key is missing. It also has to come before g_mutex is taken below, as MayWrite
  // locks it.
  if (want_write && !MayWrite(store)) return ERROR_ACCESS_DENIED;
  IniText ini = ReadIniFile(store);
  if (!KeyExists(ini, path)) {
    if (!create) return ERROR_FILE_NOT_FOUND;
    std::lock_guard<std::mutex> g(g_mutex);
    // Read again under the lock: another thread may have changed the file since the first read,
    // and writing the older copy back would lose that change.
    IniText fresh = ReadIniFile(store);
    if (!fresh.HasSection(path)) {
      // Set brings the section into being, and Remove takes the placeholder out again, so the new
      // key starts without a default value.
      fresh.Set(path, "@", "\"\"");
      fresh.Remove(path, "@");
      // Settings folders are made on first write.
      size_t slash = store.rfind('/');
      if (slash != std::string::npos) MakeFolders(store.substr(0, slash));
      if (!WriteIniFile(store, fresh)) return ERROR_ACCESS_DENIED;
    }
  }
  *result = reinterpret_cast<HKEY>(new OpenKey{store, path, want_write});
  return ERROR_SUCCESS;
}

}  // namespace

void SetUserSettingsFolder(const std::string& folder) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_user_folder = folder;
  // UserRegistryPath appends the file name directly and relies on this slash.
  if (!g_user_folder.empty() && g_user_folder.back() != '/') g_user_folder += '/';
}

void SetMachineRegistryPath(const std::string& path) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_machine_path = path;
}

std::string UserRegistryPath() {
  std::lock_guard<std::mutex> g(g_mutex);
  return (g_user_folder.empty() ? DefaultUserFolder() : g_user_folder) + "registry.ini";
}

std::string MachineRegistryPath() {
  std::lock_guard<std::mutex> g(g_mutex);
  return g_machine_path.empty() ? tarvix::platform::ProgramFolder() + "config/registry.ini" : g_machine_path;
}

void SetWriteAccessCheck(std::function<bool(const std::string& path)> check) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_write_check = std::move(check);
}

// Returns false and leaves the result alone when the key or value is missing or is not a plain
// REG_DWORD. A big-endian one is refused here, though CRegistryKey::QueryDWORD takes it.
bool ReadRegistryDword(HKEY root, const std::string& key, const std::string& name, DWORD* value) {
  HKEY k = nullptr;
  if (RegOpenKeyEx(root, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
  DWORD type = 0, size = sizeof(DWORD), v = 0;
  LSTATUS rc = RegQueryValueEx(k, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&v), &size);
  RegCloseKey(k);
  if (rc != ERROR_SUCCESS || type != REG_DWORD || size != 4) return false;
  *value = v;
  return true;
}

bool ReadRegistryString(HKEY root, const std::string& key, const std::string& name, std::string* value) {
  HKEY k = nullptr;
  if (RegOpenKeyEx(root, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
  DWORD type = 0, size = 0;
  // Asks for type and size first; the second call then fills a buffer of that size. A value that
  // grew in between makes the second call fail.
  LSTATUS rc = RegQueryValueEx(k, name.c_str(), nullptr, &type, nullptr, &size);
  std::string buffer(size, '\0');
  if (rc == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ))
    rc = RegQueryValueEx(k, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&buffer[0]), &size);
  RegCloseKey(k);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  // The size counts the closing zero byte; going through c_str drops it from the result.
  value->assign(buffer.c_str());
  return true;
}

bool WriteRegistryDword(HKEY root, const std::string& key, const std::string& name, DWORD value) {
  HKEY k = nullptr;
  // Makes the key when it is missing, so callers need not create it first.
  if (RegCreateKeyEx(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) != ERROR_SUCCESS)
    return false;
  LSTATUS rc = RegSetValueEx(k, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
  RegCloseKey(k);
  return rc == ERROR_SUCCESS;
}

bool WriteRegistryString(HKEY root, const std::string& key, const std::string& name, const std::string& value) {
  HKEY k = nullptr;
  if (RegCreateKeyEx(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) != ERROR_SUCCESS)
    return false;
  // The size includes the closing zero byte: "abc" is passed as 4 bytes.
  LSTATUS rc = RegSetValueEx(k, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>(value.size() + 1));
  RegCloseKey(k);
  return rc == ERROR_SUCCESS;
}

bool DeleteRegistryValue(HKEY root, const std::string& key, const std::string& name) {
  HKEY k = nullptr;
  LSTATUS rc = RegOpenKeyEx(root, key.c_str(), 0, KEY_WRITE, &k);
  // A missing key or value counts as success, since the value is gone either way.
  if (rc == ERROR_FILE_NOT_FOUND) return true;
  if (rc != ERROR_SUCCESS) return false;
  rc = RegDeleteValue(k, name.c_str());
  RegCloseKey(k);
  return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

}  // namespace uilayer

LSTATUS RegOpenKeyEx(HKEY root, const char* sub_key, DWORD, REGSAM access, HKEY* result) {
  return uilayer::Open(root, sub_key, access, false, result);
}

LSTATUS RegCreateKeyEx(HKEY root, const char* sub_key, DWORD, char*, DWORD, REGSAM access, void*, HKEY* result,
                       DWORD* disposition) {
  if (disposition) *disposition = 0;
  return uilayer::Open(root, sub_key, access, true, result);
}

LSTATUS RegQueryValueEx(HKEY key, const char* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  uilayer::OpenKey* k = uilayer::AsKey(key);
  // A root itself is not accepted here; it must be opened first, with an empty sub-key if need be.
  if (!k) return ERROR_INVALID_HANDLE;
  uilayer::IniText ini = uilayer::ReadIniFile(k->store);
  std::string raw, bytes;
  DWORD t = REG_NONE;
  // A null or empty name means the key's default value, stored under "@". A stored text that
  // ParseValue cannot read is reported as not found.
  if (!ini.Find(k->path, name && *name ? name : "@", &raw) || !uilayer::ParseValue(raw, &t, &bytes))
    return ERROR_FILE_NOT_FOUND;
  // Callers get text with its closing zero, and the size counts it: "abc" needs 4 bytes.
  if (t == REG_SZ) bytes += '\0';
  if (type) *type = t;
  DWORD needed = static_cast<DWORD>(bytes.size());
  // Without a buffer the call only reports the type and the size needed.
  if (!data) {
    if (size) *size = needed;
    return ERROR_SUCCESS;
  }
  // Nothing is copied into a buffer that is too small, but the type and the needed size are
  // reported, so the caller can try again.
  if (!size || *size < needed) {
    if (size) *size = needed;
    return ERROR_MORE_DATA;
  }
  memcpy(data, bytes.data(), bytes.size());
  *size = needed;
  return ERROR_SUCCESS;
}

LSTATUS RegSetValueEx(HKEY key, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  uilayer::OpenKey* k = uilayer::AsKey(key);
  if (!k) return ERROR_INVALID_HANDLE;
  if (!k->writable) return ERROR_ACCESS_DENIED;
  std::string text;
  if (type == REG_SZ || type == REG_EXPAND_SZ) {
    std::string value(reinterpret_cast<const char*>(data), size);
    // c_str cuts at the first zero byte, so the size may count the terminator or not. Both text
    // types are stored in the same quoted form and read back as REG_SZ.
    text = uilayer::QuoteText(value.c_str());
  } else if ((type == REG_DWORD || type == REG_DWORD_BIG_ENDIAN) && size == 4) {
    uint32_t v;
    memcpy(&v, data, 4);
    char buffer[32];
    // 31 becomes dword:0000001f, with the eight digits that ParseValue allows at most.
    snprintf(buffer, sizeof buffer, "%s:%08x", type == REG_DWORD ? "dword" : "dword_be", v);
    text = buffer;
  } else {
    return ERROR_ACCESS_DENIED;
  }
  // Held from the read to the write, so that two threads setting different values do not undo each
  // other's change.
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  uilayer::IniText ini = uilayer::ReadIniFile(k->store);
  ini.Set(k->path, name && *name ? name : "@", text);
  return uilayer::WriteIniFile(k->store, ini) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LSTATUS RegDeleteValue(HKEY key, const char* name) {
  uilayer::OpenKey* k = uilayer::AsKey(key);
  if (!k) return ERROR_INVALID_HANDLE;
  if (!k->writable) return ERROR_ACCESS_DENIED;
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  uilayer::IniText ini = uilayer::ReadIniFile(k->store);
  std::string raw;
  // Leaves before the write, so a missing value does not touch the file.
  if (!ini.Find(k->path, name && *name ? name : "@", &raw)) return ERROR_FILE_NOT_FOUND;
  ini.Remove(k->path, name && *name ? name : "@");
  return uilayer::WriteIniFile(k->store, ini) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LSTATUS RegCloseKey(HKEY key) {
  // AsKey gives null for null and for the roots, and deleting null does nothing. For other handles
  // the object is gone, so they must not be used again.
  delete uilayer::AsKey(key);
  return ERROR_SUCCESS;
}

void CRegistryKey::Open(HKEY root, const char* path, REGSAM access) {
  // The old key is closed before the new one is tried, so after an exception the object holds no
  // key.
  Close();
  LSTATUS rc = RegOpenKeyEx(root, path, 0, access, &key_);
  if (rc != ERROR_SUCCESS) {
    key_ = nullptr;
    throw CRegistryError(std::string("cannot open registry key ") + (path ? path : ""), rc);
  }
}

bool CRegistryKey::QueryDWORD(const char* name, DWORD* value) const {
  DWORD type = 0, size = 4, v = 0;
  // The size starts at 4, so a longer value fails the query and is not copied.
  if (!key_ || RegQueryValueEx(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&v), &size) != ERROR_SUCCESS)
    return false;
  if ((type != REG_DWORD && type != REG_DWORD_BIG_ENDIAN) || size != 4) return false;
  *value = v;
  return true;
}

bool CRegistryKey::QueryString(const char* name, CString* value) const {
  DWORD type = 0, size = 0;
  if (!key_ || RegQueryValueEx(key_, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
  // The buffer has the size just reported, closing zero included; assigning through c_str leaves
  // that zero out.
  std::string buffer(size, '\0');
  if (RegQueryValueEx(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&buffer[0]), &size) != ERROR_SUCCESS)
    return false;
  *value = buffer.c_str();
  return true;
}

void CRegistryKey::Close() {
  if (key_) RegCloseKey(key_);
  // Cleared so that Close may be called again without deleting the key twice.
  key_ = nullptr;
}
