// The envelope of the object container: the clear 12-byte header and the
// enciphered body around one object image. A library file is several
// envelopes one after another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvix {
namespace container {

// Pads the image with zeros to a multiple of 8, enciphers it (Blowfish ECB,
// the given key) and puts the envelope header in front. The image is never
// empty (it starts with the magic); an empty one throws BlowfishError.
std::string EncodeContainer(const std::string& image, const std::string& key);

// Writes EncodeContainer's result under a temporary name and renames it into
// place, so a failed write leaves no object file behind.
bool WriteObjectFile(const std::string& path, const std::string& image,
                     const std::string& key, std::string* error);

enum class EnvelopeStatus {
  kImage,       // one container read; image holds its deciphered body
  kEnd,         // nothing left in the file
  kBadHeader,   // wrong magic or envelope byte
  kBadVersion,  // format version other than 113
  kCorrupted,   // body length not a multiple of 8 (or 0)
  kTruncated,   // the file ends inside the header or the body
};

// Reads the container that starts at *offset of a whole file's bytes and
// moves *offset past it. The deciphered image keeps its padding. *version is
// the envelope's format version when the header got that far.
EnvelopeStatus ReadNextContainer(const std::string& file, size_t* offset,
                                 const std::string& key, std::string* image,
                                 uint16_t* version);

// The linker's message for a status (without line end); empty for kImage,
// kEnd and kTruncated, which the linker reports without a text of its own.
std::string EnvelopeMessage(EnvelopeStatus status, uint16_t version);
// "Error: .obj or .lib file Incompatible version! (file uses V<v>, linker
// requires V113 to V113)", for the envelope and the image header alike.
std::string IncompatibleVersionMessage(uint16_t version);

}  // namespace container
}  // namespace tarvix
