#include "container/object_envelope.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "container/blowfish_oracle.h"
#include "container/container_format.h"
#include "container/image_writer.h"
#include "container/object_key.h"
#include "container/object_records.h"
#include "platform/platform.h"

namespace tarvix {
namespace container {
namespace {

const std::string kKey = kDefaultObjectKey;

std::string ImageOfLength(size_t length) {
  std::string image = "VESKA";
  for (size_t i = image.size(); i < length; ++i) image += char(i * 13 + 1);
  return image.substr(0, length);
}

// A small but complete image as a compiler writes it: prologue, one user
// data record, files, sizes, ROM, global scope block, one function.
std::string SampleImage() {
  ImageWriter out;
  ImagePrologue prologue;
  prologue.reserved.compiler_id = kCompilerArdix;
  prologue.core_family = kCorePic18;
  WriteImagePrologue(out, prologue);
  WriteUserData(out, UserDataRecord{0x300000, {0x22}});
  out.Tag(kTagFileSection);
  out.U16(1);
  out.U32(2);
  out.Text("/src/main.c");
  out.Tag(kTagEnd);
  out.U8(2);
  out.U8(1);
  out.Tag(kTagRomSection);
  out.U16(0);
  out.Tag(kTagEnd);
  for (uint32_t scope : {1u, 3u}) {
    if (scope == 3) {
      FunctionHead head;
      head.id = 3;
      head.name = "main";
      head.file_id = 2;
      head.line = 1;
      head.return_type = BuiltinTypeId("void");
      WriteFunctionHead(out, head);
      out.Tag(kTagVarSection);
      out.U16(0);
      out.Tag(kTagEnd);
    }
    out.Tag(kTagScopeStart);
    out.U32(scope);
    out.Tag(kTagStructSection);
    out.U16(0);
    out.Tag(kTagEnd);
    out.Tag(kTagVarSection);
    out.U16(0);
    out.Tag(kTagEnd);
    out.Tag(kTagCode);
    size_t count = out.PlaceholderU16();
    if (scope == 3) {
      OpcodeRecord ret;
      ret.code = 200;
      ret.file_id = 2;
      ret.line = 1;
      WriteOpcode(out, ret);
      out.PatchU16(count, 1);
    }
    out.Tag(kTagEnd);
    out.Tag(kTagEnd);
    if (scope == 3) out.Tag(kTagEnd);
  }
  out.Tag(kTagEnd);
  return out.bytes();
}

std::string Envelope(uint8_t envelope_version, uint16_t version, uint32_t length,
                     const std::string& body, const char* magic = "VESKA") {
  ImageWriter out;
  out.Bytes(magic, 5);
  out.U8(envelope_version);
  out.U16(version);
  out.U32(length);
  out.Bytes(body.data(), body.size());
  return out.bytes();
}

TEST(ObjectEnvelope, RoundTripPadsToWholeBlocks) {
  struct Case {
    size_t image, body;
  } cases[] = {{13, 16}, {64, 64}, {65, 72}, {8, 8}};
  for (const Case& c : cases) {
    std::string image = ImageOfLength(c.image);
    std::string file = EncodeContainer(image, kKey);
    ASSERT_EQ(file.size(), kEnvelopeHeaderLength + c.body) << c.image;
    EXPECT_EQ(file.substr(0, 5), "VESKA");
    EXPECT_EQ(ToHex(file.substr(5, 3)), "017100");
    uint32_t length = uint8_t(file[8]) | uint8_t(file[9]) << 8 | uint8_t(file[10]) << 16 |
                      uint32_t(uint8_t(file[11])) << 24;
    EXPECT_EQ(length, c.body);
    EXPECT_EQ(file.find(image.substr(0, 8)), std::string::npos) << "not enciphered";

    size_t offset = 0;
    std::string read;
    uint16_t version;
    ASSERT_EQ(ReadNextContainer(file, &offset, kKey, &read, &version), EnvelopeStatus::kImage);
    EXPECT_EQ(read, image + std::string(c.body - c.image, '\0'));
    EXPECT_EQ(offset, file.size());
    EXPECT_EQ(ReadNextContainer(file, &offset, kKey, &read, &version), EnvelopeStatus::kEnd);
  }
}

TEST(ObjectEnvelope, LibraryIsContainersInFileOrder) {
  std::string library;
  for (size_t length : {20, 30, 40}) library += EncodeContainer(ImageOfLength(length), kKey);
  size_t offset = 0;
  std::string image;
  uint16_t version;
  for (size_t length : {20, 30, 40}) {
    ASSERT_EQ(ReadNextContainer(library, &offset, kKey, &image, &version),
              EnvelopeStatus::kImage);
    EXPECT_EQ(image.substr(0, length), ImageOfLength(length));
  }
  EXPECT_EQ(ReadNextContainer(library, &offset, kKey, &image, &version), EnvelopeStatus::kEnd);
}

TEST(ObjectEnvelope, MalformedContainersGetTheLinkersMessages) {
  const std::string good = EncodeContainer(ImageOfLength(16), kKey);
  const std::string body = good.substr(kEnvelopeHeaderLength);
  struct Case {
    const char* what;
    std::string file;
    EnvelopeStatus status;
    std::string message;
  } cases[] = {
      {"empty file", "", EnvelopeStatus::kEnd, ""},
      {"wrong magic", Envelope(1, 113, 16, body, "VESKB"), EnvelopeStatus::kBadHeader,
       "Error: Bad .obj file header"},
      {"zero in magic", Envelope(1, 113, 16, body, "VES\0A"), EnvelopeStatus::kBadHeader,
       "Error: Bad .obj file header"},
      {"envelope byte", Envelope(2, 113, 16, body), EnvelopeStatus::kBadHeader,
       "Error: Bad .obj file header"},
      {"short header", "VES", EnvelopeStatus::kBadHeader, "Error: Bad .obj file header"},
      {"garbage after a container", good + "junk-junk-junk", EnvelopeStatus::kBadHeader,
       "Error: Bad .obj file header"},
      {"version 112", Envelope(1, 112, 16, body), EnvelopeStatus::kBadVersion,
       "Error: .obj or .lib file Incompatible version! (file uses V112, linker requires "
       "V113 to V113)"},
      {"length 12", Envelope(1, 113, 12, body), EnvelopeStatus::kCorrupted,
       "Error: corrupted input file"},
      {"length 0", Envelope(1, 113, 0, ""), EnvelopeStatus::kCorrupted,
       "Error: corrupted input file"},
      {"body cut short", Envelope(1, 113, 24, body), EnvelopeStatus::kTruncated, ""},
      {"header cut short", good.substr(0, 9), EnvelopeStatus::kTruncated, ""},
      {"huge length", Envelope(1, 113, 0xFFFFFFF8, body), EnvelopeStatus::kTruncated, ""},
  };
  for (const Case& c : cases) {
    size_t offset = 0;
    std::string image;
    uint16_t version = 0;
    EnvelopeStatus status = ReadNextContainer(c.file, &offset, kKey, &image, &version);
    if (status == EnvelopeStatus::kImage)  // the good container in front
      status = ReadNextContainer(c.file, &offset, kKey, &image, &version);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(EnvelopeMessage(status, version), c.message) << c.what;
  }
}

TEST(ObjectEnvelope, WrongKeyGivesNoMagic) {
  std::string file = EncodeContainer(SampleImage(), kKey);
  size_t offset = 0;
  std::string image;
  uint16_t version;
  ASSERT_EQ(ReadNextContainer(file, &offset, std::string(41, 'x'), &image, &version),
            EnvelopeStatus::kImage);
  EXPECT_NE(image.substr(0, 5), "VESKA");
}

// An object written with a known TARVIX_OBJ_KEY deciphers with an independent
// Blowfish to exactly our image, padding included.
TEST(ObjectEnvelope, IndependentBlowfishDeciphersTheObjectFile) {
  const std::string own_key = "Independent-check key of 41 characters...";
  ASSERT_EQ(own_key.size(), kObjectKeyLength);
  ASSERT_EQ(setenv(kObjectKeySetting, own_key.c_str(), 1), 0);
  std::string key, error;
  ASSERT_TRUE(ReadObjectKey(&key, &error)) << error;

  std::string path = TestFolder("independent") + "/main.obj";
  std::string image = SampleImage();
  ASSERT_TRUE(WriteObjectFile(path, image, key, &error)) << error;

  std::string deciphered;
  ASSERT_TRUE(OracleDecipherObjectFile(path, own_key, &deciphered));
  EXPECT_EQ(deciphered.substr(0, 5), "VESKA");
  std::string padded = image;
  padded.resize((image.size() + 7) / 8 * 8, '\0');
  EXPECT_EQ(ToHex(deciphered), ToHex(padded));
}

TEST(ObjectEnvelope, WriteIntoMissingFolderLeavesNoFile) {
  std::string path = TestFolder("missing") + "/no/such/folder/main.obj";
  std::string error;
  EXPECT_FALSE(WriteObjectFile(path, SampleImage(), kKey, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(platform::FileExists(path));
}

}  // namespace
}  // namespace container
}  // namespace tarvix
