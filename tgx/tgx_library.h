// Loads libtgx.so and binds its four exports, for the compilers, the linker
// and the simulators. Blocks the library returns are given back through
// Clean before the library is closed.
#pragma once

#include <string>

#include "platform/platform.h"
#include "tgx/target_description.h"
#include "tgx/tgx_exports.h"

namespace tarvix {
namespace tgx {

extern const char kTgxLibraryFileName[];  // "libtgx.so"

class TgxLibrary {
 public:
  TgxLibrary() = default;
  TgxLibrary(const TgxLibrary&) = delete;
  TgxLibrary& operator=(const TgxLibrary&) = delete;

  // Loads libtgx.so from the folder (with or without a trailing '/') and
  // binds all four exports. On failure error says why; nothing stays loaded.
  bool Load(const std::string& folder, std::string* error = nullptr);
  // The same from the running program's own folder.
  bool LoadFromProgramFolder(std::string* error = nullptr);
  void Unload();
  bool IsLoaded() const { return parse_tgx_ != nullptr; }

  TgxParseTgxFunction parse_tgx() const { return parse_tgx_; }
  TgxParseCfgFunction parse_cfg() const { return parse_cfg_; }
  TgxTgxFromNameFunction tgx_from_name() const { return tgx_from_name_; }
  TgxCleanFunction clean() const { return clean_; }

  // Parses a .tgx file and decodes the result; the block is released before
  // returning. On failure error holds the library's error text.
  bool ParseTgx(const std::string& path, TargetDescription* description, std::string* error);
  bool ParseCfg(const std::string& path, ConfigDescription* description, std::string* error);
  // Looks a device up in a map file and returns the file name written there.
  bool TgxFromName(const std::string& map_path, const std::string& device_name,
                   std::string* file_name, std::string* error);

 private:
  platform::SharedLibrary library_;
  TgxParseTgxFunction parse_tgx_ = nullptr;
  TgxParseCfgFunction parse_cfg_ = nullptr;
  TgxTgxFromNameFunction tgx_from_name_ = nullptr;
  TgxCleanFunction clean_ = nullptr;
};

}  // namespace tgx
}  // namespace tarvix
