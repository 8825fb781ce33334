#include "packet/file_compression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace tarvix {
namespace packet {
namespace {

std::string TempFile(const std::string& name, const std::string& contents) {
  std::string folder = std::string(TARVIX_TEST_TMP) + "/packet_compression";
  std::filesystem::create_directories(folder);
  std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

TEST(FileCompression, FileRoundTrips) {
  std::string contents;
  for (int i = 0; i < 5000; ++i) contents += static_cast<char>(i * 7);
  std::string path = TempFile("round.bin", contents);
  std::string compressed, error, back;
  uint32_t size = 0, compressed_size = 0;
  ASSERT_EQ(CompressFile(path, &compressed, &size, &compressed_size, &error), 0) << error;
  EXPECT_EQ(size, contents.size());
  EXPECT_EQ(compressed_size, compressed.size());
  ASSERT_EQ(UncompressBuffer(compressed.data(), compressed.size(), size, 3, 1 << 20, &back), Z_OK);
  EXPECT_EQ(back, contents);
}

TEST(FileCompression, EmptyFileCompressesToZlibsEmptyForm) {
  std::string path = TempFile("empty.bin", "");
  std::string compressed, error;
  uint32_t size = 1, compressed_size = 0;
  ASSERT_EQ(CompressFile(path, &compressed, &size, &compressed_size, &error), 0);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(compressed_size, 8u);  // zlib header, empty block, Adler-32
}

TEST(FileCompression, MissingFileGives6) {
  std::string compressed, error;
  uint32_t size = 0, compressed_size = 0;
  EXPECT_EQ(CompressFile("/nonexistent/x.c", &compressed, &size, &compressed_size, &error), 6);
  EXPECT_EQ(error, "failed to open file '/nonexistent/x.c'");
}

TEST(FileCompression, OutputCapacityIsBounded) {
  std::string big(100000, 'a');
  bool ok = false;
  std::string packed = PackCommandText(big, &ok);
  ASSERT_TRUE(ok);
  std::string out;
  // Compressed far better than 2:1, so one try at twice the size fails.
  EXPECT_FALSE(UnpackCommandText(packed, &out));
  std::string bytes;
  std::string compressed;
  uLongf cap = compressBound(big.size());
  compressed.resize(cap);
  compress(reinterpret_cast<Bytef*>(&compressed[0]), &cap,
           reinterpret_cast<const Bytef*>(big.data()), big.size());
  compressed.resize(cap);
  EXPECT_EQ(UncompressBuffer(compressed.data(), compressed.size(), 10, 30, 4096, &out), Z_BUF_ERROR);
  EXPECT_EQ(UncompressBuffer(compressed.data(), compressed.size(), 10, 30, 1 << 20, &out), Z_OK);
}

TEST(FileCompression, CommandTextPacking) {
  bool ok = false;
  std::string packed = PackCommandText("ardix_pic18 -O2 -t PIC18F452", &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(packed.size() % 2, 0u);
  EXPECT_EQ(packed.substr(packed.size() - 2), "00");
  EXPECT_EQ(packed.find_first_not_of("0123456789abcdef"), std::string::npos);
  std::string text;
  ASSERT_TRUE(UnpackCommandText(packed, &text));
  EXPECT_EQ(text, "ardix_pic18 -O2 -t PIC18F452");

  std::string upper = packed;
  for (char& c : upper) c = static_cast<char>(toupper(c));
  ASSERT_TRUE(UnpackCommandText(upper, &text));
  EXPECT_EQ(text, "ardix_pic18 -O2 -t PIC18F452");

  for (const std::string& bad : {std::string(""), packed.substr(1), packed.substr(0, 4) + " " +
                                 packed.substr(4), packed.substr(0, 4) + "\n" + packed.substr(5)})
    EXPECT_FALSE(UnpackCommandText(bad, &text)) << bad;
}

}  // namespace
}  // namespace packet
}  // namespace tarvix
