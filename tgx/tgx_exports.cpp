// The exports of libtgx.so. No exception crosses the library boundary: a
// failure of any kind becomes a false result and, where possible, a text.

#include "tgx/tgx_exports.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tgx/device_map.h"
#include "tgx/error_text.h"
#include "tgx/source_position.h"
#include "tgx/tgx_buffer.h"
#include "tgx/tgx_parser.h"

// Keeps a function visible to callers of the library even when it is built with hidden symbols by
// default.
#define TGX_EXPORT __attribute__((visibility("default")))

namespace {

using namespace tarvix::tgx;

const char kOutOfMemoryText[] = "out of memory";

// Steps shared by both parse exports: read the file, parse it, and hand back
// one block of exactly the flat size.
template <typename Description, typename ParseText>
bool ParseFileExport(const char* path, void** result, char* error_text, ParseText parse_text) {
  // Cleared up front, so after a success the caller does not find the text of an earlier failure.
  if (error_text) error_text[0] = '\0';
  if (!path) {
    SetErrorText(error_text, kNullFileNameText);
    return false;
  }
  try {
    std::string text;
    if (!tarvix::platform::ReadTextFile(path, &text)) {
      SetErrorText(error_text, CouldNotOpenText(path));
      return false;
    }
    Description description;
    ParseOutcome outcome = parse_text(text, &description);
    if (!outcome.ok) {
      // The parser reports a byte offset; the place is worked out from the same text it was given,
      // and only on failure.
      SourcePosition pos = PositionAt(text, outcome.stop_offset);
      SetErrorText(error_text, ParseErrorText(path, pos.line, pos.column));
      return false;
    }
    size_t size = FlatSize(description);
    // Allocated with malloc because tgxClean releases it with free. WriteFlat fills exactly this
    // many bytes.
    uint8_t* block = static_cast<uint8_t*>(std::malloc(size));
    if (!block) {
      SetErrorText(error_text, kOutOfMemoryText);
      return false;
    }
    WriteFlat(description, block);
    // The caller now owns the block and gives it back through tgxClean. On failure *result is not
    // touched. A null result makes the call a mere check of the file, and the block is released
    // here.
    if (result) *result = block;
    else std::free(block);
    return true;
  } catch (const std::bad_alloc&) {
    SetErrorText(error_text, kOutOfMemoryText);
  } catch (...) {
    SetErrorText(error_text, "internal error");
  }
  return false;
}

}  // namespace

extern "C" {

TGX_EXPORT bool tgxParseTgx(int32_t /*reserved*/, const char* path, void** result,
                            char* error_text) {
  // The Description type selects the FlatSize and WriteFlat overloads, so it must be the type the
  // given parser fills.
  return ParseFileExport<TargetDescription>(path, result, error_text, &ParseTgxText);
}

TGX_EXPORT bool tgxParseCfg(int32_t /*reserved*/, const char* path, void** result,
                            char* error_text) {
  return ParseFileExport<ConfigDescription>(path, result, error_text, &ParseCfgText);
}

TGX_EXPORT bool tgxTgxFromName(int32_t /*reserved*/, const char* map_path,
                               const char* device_name, char** file_name, char* error_text) {
  if (!map_path) {
    SetErrorText(error_text, kNullFileNameText);
    return false;
  }
  const std::string name = device_name ? device_name : "";
  try {
    std::string text;
    if (!tarvix::platform::ReadTextFile(map_path, &text)) {
      SetErrorText(error_text, MapOpenErrorText(map_path));
      return false;
    }
    MapEntry found;
    // A null device name skips the search and ends in the no-mapping error with an empty name. The
    // entry points at found, which therefore has to outlive this line.
    const MapEntry* entry = device_name && FindDeviceInText(text, name, &found) ? &found : nullptr;
    if (!entry) {
      SetErrorText(error_text, NoMappingText(name));
      return false;
    }
    // One byte more than the name for the closing zero: "a.tgx" needs 6.
    char* copy = static_cast<char*>(std::malloc(entry->fileName.size() + 1));
    if (!copy) {
      SetErrorText(error_text, kOutOfMemoryText);
      return false;
    }
    std::memcpy(copy, entry->fileName.data(), entry->fileName.size());
    copy[entry->fileName.size()] = '\0';
    // Ownership passes to the caller as with a parse result, and tgxClean frees this text too.
    if (file_name) *file_name = copy;
    else std::free(copy);
    return true;
  } catch (const std::bad_alloc&) {
    SetErrorText(error_text, kOutOfMemoryText);
  } catch (...) {
    SetErrorText(error_text, "internal error");
  }
  return false;
}

// Releases what the other exports hand out, using the library's own free to match its malloc. Null
// is allowed and does nothing.
TGX_EXPORT void tgxClean(void* block) { std::free(block); }

}  // extern "C"
