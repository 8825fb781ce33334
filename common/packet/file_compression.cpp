#include "packet/file_compression.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace tarvix {
namespace packet {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int CompressFile(const std::string& path, std::string* compressed, uint32_t* file_size,
                 uint32_t* compressed_size, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "failed to open file '" + path + "'";
    return 6;
  }
  std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    *error = "failed to open file '" + path + "'";
    return 6;
  }
  uLongf capacity = static_cast<uLongf>(contents.size());
  int r = Z_BUF_ERROR;
  std::vector<Bytef> buffer;
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (attempt > 0) capacity = capacity * 2 < 200 ? 200 : capacity * 2;
    buffer.assign(capacity == 0 ? 1 : capacity, 0);
    uLongf out_size = capacity;
    r = compress(buffer.data(), &out_size, reinterpret_cast<const Bytef*>(contents.data()),
                 static_cast<uLong>(contents.size()));
    if (r == Z_OK) {
      compressed->assign(reinterpret_cast<const char*>(buffer.data()), out_size);
      *file_size = static_cast<uint32_t>(contents.size());
      *compressed_size = static_cast<uint32_t>(out_size);
      return 0;
    }
    if (r != Z_BUF_ERROR) break;
  }
  std::string reason = r == Z_BUF_ERROR   ? "(not enough room in the output buffer)"
                       : r == Z_MEM_ERROR ? "(not enough memory)"
                                          : "(unknown error)";
  *error = "failed to compress file '" + path + "' " + reason + "\n";
  return 1;
}

int UncompressBuffer(const char* data, size_t size, size_t first_capacity, int attempts,
                     size_t max_capacity, std::string* out) {
  size_t capacity = first_capacity;
  int r = Z_BUF_ERROR;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (attempt > 0) capacity = capacity * 2 < 200 ? 200 : capacity * 2;
    if (capacity > max_capacity) return Z_BUF_ERROR;
    std::vector<Bytef> buffer(capacity == 0 ? 1 : capacity);
    uLongf out_size = static_cast<uLongf>(capacity);
    r = uncompress(buffer.data(), &out_size, reinterpret_cast<const Bytef*>(data),
                   static_cast<uLong>(size));
    if (r == Z_OK) {
      out->assign(reinterpret_cast<const char*>(buffer.data()), out_size);
      return Z_OK;
    }
    if (r != Z_BUF_ERROR) return r;
  }
  return r;
}

std::string UncompressReason(int zlib_result) {
  switch (zlib_result) {
    case Z_BUF_ERROR: return "(not enough room in the output buffer)";
    case Z_MEM_ERROR: return "(not enough memory)";
    case Z_DATA_ERROR: return "(input data was corrupted or incomplete)";
    default: return "(unknown error)";
  }
}

std::string PackCommandText(const std::string& command_text, bool* ok) {
  uLongf capacity = static_cast<uLongf>(command_text.size() + 256);
  std::vector<Bytef> buffer(capacity);
  int r = compress(buffer.data(), &capacity, reinterpret_cast<const Bytef*>(command_text.data()),
                   static_cast<uLong>(command_text.size()));
  *ok = r == Z_OK;
  if (!*ok) return std::string();
  static const char kDigits[] = "0123456789abcdef";
  std::string packed;
  packed.reserve(capacity * 2 + 2);
  for (uLongf i = 0; i < capacity; ++i) {
    packed.push_back(kDigits[buffer[i] >> 4]);
    packed.push_back(kDigits[buffer[i] & 0xF]);
  }
  packed += "00";
  return packed;
}

bool UnpackCommandText(const std::string& packed, std::string* command_text) {
  if (packed.size() % 2 != 0) return false;
  std::string bytes;
  bytes.reserve(packed.size() / 2);
  for (size_t i = 0; i < packed.size(); i += 2) {
    int hi = HexDigit(packed[i]);
    int lo = HexDigit(packed[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes.push_back(static_cast<char>(hi << 4 | lo));
  }
  if (bytes.empty()) return false;
  // One try into twice the packed size, as the sender's compression of a
  // command line is expected to be no better than that.
  return UncompressBuffer(bytes.data(), bytes.size(), bytes.size() * 2, 1, bytes.size() * 2,
                          command_text) == Z_OK;
}

}  // namespace packet
}  // namespace tarvix
