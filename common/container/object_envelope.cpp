#include "container/object_envelope.h"

#include <cstring>

#include "container/blowfish.h"
#include "container/container_format.h"
#include "container/image_reader.h"
#include "container/image_writer.h"
#include "platform/platform.h"

namespace tarvix {
namespace container {

namespace {

// The key schedule costs as much as deciphering a few kilobytes, and a run
// uses one key for every container of every file: the cipher of the last key
// is kept (per thread, for the compilers that write objects in parallel).
const BlowfishCipher& CipherFor(const std::string& key) {
  struct Cached {
    bool valid = false;
    std::string key;
    BlowfishCipher cipher;
  };
  thread_local Cached cached;
  if (!cached.valid || cached.key != key) {
    cached.valid = false;
    cached.cipher.BlowfishSetKey(key);
    cached.key = key;
    cached.valid = true;
  }
  return cached.cipher;
}

}  // namespace

std::string EncodeContainer(const std::string& image, const std::string& key) {
  std::string body = image;
  body.resize((body.size() + kBlowfishBlockSize - 1) / kBlowfishBlockSize *
                  kBlowfishBlockSize,
              '\0');
  CipherFor(key).BlowfishEncryptInPlace(reinterpret_cast<uint8_t*>(&body[0]),
                                        body.size(), kBlowfishEcb);
  ImageWriter out;
  out.Bytes(kMagic, kMagicLength);
  out.U8(kEnvelopeVersion);
  out.U16(kFormatVersion);
  out.U32(uint32_t(body.size()));
  out.Bytes(body.data(), body.size());
  return out.bytes();
}

bool WriteObjectFile(const std::string& path, const std::string& image,
                     const std::string& key, std::string* error) {
  std::string contents;
  try {
    contents = EncodeContainer(image, key);
  } catch (const BlowfishError& e) {
    *error = e.what();
    return false;
  }
  if (!platform::WriteFileAtomically(path, contents)) {
    *error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

EnvelopeStatus ReadNextContainer(const std::string& file, size_t* offset,
                                 const std::string& key, std::string* image,
                                 uint16_t* version) {
  *version = 0;
  if (*offset >= file.size()) return EnvelopeStatus::kEnd;
  ImageReader in(file.data() + *offset, file.size() - *offset);

  std::string magic = in.Bytes(kMagicLength);
  uint8_t envelope_version = in.U8();
  if (in.overrun() || std::memcmp(magic.data(), kMagic, kMagicLength) != 0 ||
      envelope_version != kEnvelopeVersion)
    return EnvelopeStatus::kBadHeader;

  *version = in.U16();
  if (in.overrun()) return EnvelopeStatus::kTruncated;
  if (*version != kFormatVersion) return EnvelopeStatus::kBadVersion;

  uint32_t length = in.U32();
  if (in.overrun()) return EnvelopeStatus::kTruncated;
  // An empty body would hand the cipher a zero-length buffer; it can never
  // come from a writer, so it is as corrupt as a length off the block size.
  if (length % kBlowfishBlockSize != 0 || length == 0) return EnvelopeStatus::kCorrupted;
  if (length > in.size() - in.position()) return EnvelopeStatus::kTruncated;

  *image = in.Bytes(length);
  CipherFor(key).BlowfishDecryptInPlace(reinterpret_cast<uint8_t*>(&(*image)[0]),
                                        image->size(), kBlowfishEcb);
  *offset += in.position();
  return EnvelopeStatus::kImage;
}

std::string IncompatibleVersionMessage(uint16_t version) {
  return "Error: .obj or .lib file Incompatible version! (file uses V" +
         std::to_string(version) + ", linker requires V" + std::to_string(kFormatVersion) +
         " to V" + std::to_string(kFormatVersion) + ")";
}

std::string EnvelopeMessage(EnvelopeStatus status, uint16_t version) {
  switch (status) {
    case EnvelopeStatus::kBadHeader:
      return "Error: Bad .obj file header";
    case EnvelopeStatus::kBadVersion:
      return IncompatibleVersionMessage(version);
    case EnvelopeStatus::kCorrupted:
      return "Error: corrupted input file";
    default:
      return std::string();
  }
}

}  // namespace container
}  // namespace tarvix
