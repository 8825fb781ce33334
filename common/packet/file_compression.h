// zlib compression of the files and command texts a build-service packet
// carries; shared by the server and the client.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvix {
namespace packet {

// Reads a whole file and compresses it (zlib format, default level). Returns
// 0 on success, 1 when compression failed and 6 when the file cannot be
// opened; error then holds the report text.
int CompressFile(const std::string& path, std::string* compressed, uint32_t* file_size,
                 uint32_t* compressed_size, std::string* error);

// Uncompresses data into out, starting with an output capacity of
// first_capacity and doubling it (at least 200 bytes) while zlib reports that
// the output does not fit, for at most `attempts` tries in all. No capacity
// above max_capacity is ever allocated: a size that would need more counts as
// "no room". Returns the zlib result (Z_OK on success).
int UncompressBuffer(const char* data, size_t size, size_t first_capacity, int attempts,
                     size_t max_capacity, std::string* out);

// The parenthesised reason a report gives for a zlib result.
std::string UncompressReason(int zlib_result);

// The command text as the client sends it: zlib-compressed, each byte written
// as two lower-case hexadecimal digits, then "00". Empty when compression
// fails.
std::string PackCommandText(const std::string& command_text, bool* ok);

// Turns a packed command text back into the command text: the hexadecimal
// byte pairs must make up the whole text, and the bytes must uncompress into
// twice their number of bytes. False otherwise.
bool UnpackCommandText(const std::string& packed, std::string* command_text);

}  // namespace packet
}  // namespace tarvix
