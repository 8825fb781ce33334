/*
 * Binds the four exports of libtgx.so at run time and wraps them in calls that take and return C++
 * types. Load must succeed first; each wrapper then passes a local error array and a null pointer
 * to the library, copies or decodes the block it gets, and hands the block back to the library's
 * own clean function. The four pointers are set together or not at all, which lets IsLoaded test
 * just one.
 */
#include "tgx/tgx_library.h"

#include "tgx/tgx_buffer.h"

namespace tarvix {
namespace tgx {

const char kTgxLibraryFileName[] = "libtgx.so";

bool TgxLibrary::Load(const std::string& folder, std::string* error) {
  // Whatever was loaded before is dropped first, so a failed Load also ends the use of the earlier
  // library.
  Unload();
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += kTgxLibraryFileName;
  if (!library_.Open(path, error)) return false;
  parse_tgx_ = library_.Function<TgxParseTgxFunction>("tgxParseTgx");
  parse_cfg_ = library_.Function<TgxParseCfgFunction>("tgxParseCfg");
  tgx_from_name_ = library_.Function<TgxTgxFromNameFunction>("tgxTgxFromName");
  clean_ = library_.Function<TgxCleanFunction>("tgxClean");
  if (!parse_tgx_ || !parse_cfg_ || !tgx_from_name_ || !clean_) {
    // The message is built before Unload, and a single missing export rejects the whole library.
    if (error) *error = path + " lacks the tgx exports";
    Unload();
    return false;
  }
  return true;
}

bool TgxLibrary::LoadFromProgramFolder(std::string* error) {
  return Load(platform::ProgramFolder(), error);
}

void TgxLibrary::Unload() {
  // The pointers lead into the library's code and must not outlive it, so they are cleared along
  // with closing it.
  parse_tgx_ = nullptr;
  parse_cfg_ = nullptr;
  tgx_from_name_ = nullptr;
  clean_ = nullptr;
  library_.Close();
}

bool TgxLibrary::ParseTgx(const std::string& path, TargetDescription* description,
                          std::string* error) {
  if (!IsLoaded()) return false;
  char text[TGX_ERROR_TEXT_SIZE] = {};
  void* block = nullptr;
  if (!parse_tgx_(TGX_RESERVED_ARGUMENT, path.c_str(), &block, text)) {
    if (error) *error = text;
    return false;
  }
  bool ok = DecodeTgxBuffer(block, description);
  // The block is released whether or not decoding worked, and only after the decoder has finished
  // reading it.
  clean_(block);
  if (!ok && error) *error = "malformed target description buffer";
  return ok;
}

bool TgxLibrary::ParseCfg(const std::string& path, ConfigDescription* description,
                          std::string* error) {
  if (!IsLoaded()) return false;
  char text[TGX_ERROR_TEXT_SIZE] = {};
  void* block = nullptr;
  if (!parse_cfg_(TGX_RESERVED_ARGUMENT, path.c_str(), &block, text)) {
    if (error) *error = text;
    return false;
  }
  bool ok = DecodeCfgBuffer(block, description);
  clean_(block);
  if (!ok && error) *error = "malformed configuration buffer";
  return ok;
}

bool TgxLibrary::TgxFromName(const std::string& map_path, const std::string& device_name,
                             std::string* file_name, std::string* error) {
  if (!IsLoaded()) return false;
  char text[TGX_ERROR_TEXT_SIZE] = {};
  char* name = nullptr;
  if (!tgx_from_name_(TGX_RESERVED_ARGUMENT, map_path.c_str(), device_name.c_str(), &name,
                      text)) {
    if (error) *error = text;
    return false;
  }
  // The assignment copies the text, which must happen before clean_ frees it.
  if (file_name) *file_name = name;
  clean_(name);
  return true;
}

}  // namespace tgx
}  // namespace tarvix
