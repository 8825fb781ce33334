// The four functions libtgx.so exports with C linkage. Callers bind them by
// name at run time; the function pointer types below are what they bind.
#pragma once

#ifdef __cplusplus
#include <cstdint>
#else
#include <stdbool.h>
#include <stdint.h>
#endif

// Every caller of the suite passes this as the reserved first argument.
#define TGX_RESERVED_ARGUMENT 110

// Callers pass error text arrays of at least this many bytes; the library
// never writes more (255 characters and the terminating zero).
#define TGX_ERROR_TEXT_SIZE 256

#ifdef __cplusplus
extern "C" {
#endif

// Parses a .tgx file. On success *result holds a block in the flat layout of
// a target description (tgx/tgx_buffer.h) and error_text (when not null) is
// empty; on failure *result is left as it was.
bool tgxParseTgx(int32_t reserved, const char* path, void** result, char* error_text);

// Parses a configuration file into the flat layout of a ConfigDescription.
bool tgxParseCfg(int32_t reserved, const char* path, void** result, char* error_text);

// Looks a device name up in a map file, ignoring letter case. On success
// *file_name holds a new zero-terminated text; error_text is left untouched.
bool tgxTgxFromName(int32_t reserved, const char* map_path, const char* device_name,
                    char** file_name, char* error_text);

// Releases a block returned by any of the three functions above; null is fine.
void tgxClean(void* block);

typedef bool (*TgxParseTgxFunction)(int32_t, const char*, void**, char*);
typedef bool (*TgxParseCfgFunction)(int32_t, const char*, void**, char*);
typedef bool (*TgxTgxFromNameFunction)(int32_t, const char*, const char*, char**, char*);
typedef void (*TgxCleanFunction)(void*);
#ifdef __cplusplus
}
#endif
