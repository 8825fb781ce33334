#include "container/blowfish.h"

#include <gtest/gtest.h>

#include <string>

#include "container/blowfish_oracle.h"

namespace tarvix {
namespace container {
namespace {

std::string EncryptBlockHex(const std::string& key, const std::string& plain) {
  BlowfishCipher cipher;
  cipher.BlowfishSetKey(key);
  uint32_t left, right;
  BlowfishLoadBlock(reinterpret_cast<const uint8_t*>(plain.data()), &left, &right);
  cipher.BlowfishEncryptBlock(&left, &right);
  uint8_t out[8];
  BlowfishStoreBlock(left, right, out);
  return ToHex(std::string(reinterpret_cast<char*>(out), 8));
}

std::string Cipher(const BlowfishCipher& cipher, std::string data, int mode, bool decipher) {
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&data[0]);
  if (decipher)
    cipher.BlowfishDecryptInPlace(bytes, data.size(), mode);
  else
    cipher.BlowfishEncryptInPlace(bytes, data.size(), mode);
  return data;
}

TEST(Blowfish, PublishedVectors) {
  struct Case {
    std::string key, plain, cipher;
  } cases[] = {
      {FromHex("0000000000000000"), FromHex("0000000000000000"), "4ef997456198dd78"},
      {FromHex("ffffffffffffffff"), FromHex("ffffffffffffffff"), "51866fd5b85ecb8a"},
      {"abcdefghijklmnopqrstuvwxyz", "BLOWFISH", "324ed0fef413a203"},
      {FromHex("3000000000000000"), FromHex("1000000000000001"), "7d856f9a613063f2"},
      {FromHex("1111111111111111"), FromHex("1111111111111111"), "2466dd878b963c9d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncryptBlockHex(c.key, c.plain), c.cipher) << c.cipher;
    BlowfishCipher cipher;
    cipher.BlowfishSetKey(c.key);
    EXPECT_EQ(Cipher(cipher, FromHex(c.cipher), kBlowfishEcb, true), c.plain);
  }
}

TEST(Blowfish, EmptyKeyIsRefused) {
  BlowfishCipher cipher;
  try {
    cipher.BlowfishSetKey(reinterpret_cast<const uint8_t*>(""), 0);
    FAIL() << "no exception";
  } catch (const BlowfishError& e) {
    EXPECT_STREQ(e.what(), "Incorrect key length");
  }
}

TEST(Blowfish, BufferLengthMustBeWholeBlocks) {
  BlowfishCipher cipher;
  cipher.BlowfishSetKey("key");
  for (size_t length : {size_t(0), size_t(12), size_t(7)}) {
    std::string buffer(16, 'x');
    try {
      cipher.BlowfishEncryptInPlace(reinterpret_cast<uint8_t*>(&buffer[0]), length, 0);
      FAIL() << "no exception for " << length;
    } catch (const BlowfishError& e) {
      EXPECT_STREQ(e.what(), "Incorrect buffer length");
    }
    EXPECT_EQ(buffer, std::string(16, 'x')) << "touched for " << length;
    EXPECT_THROW(cipher.BlowfishDecryptInPlace(reinterpret_cast<uint8_t*>(&buffer[0]),
                                               length, 1),
                 BlowfishError);
  }
}

TEST(Blowfish, KeyIsCutTo56Bytes) {
  std::string long_key(60, '\0');
  for (size_t i = 0; i < long_key.size(); ++i) long_key[i] = char(i * 7 + 1);
  std::string data = "sixteen byte msg";
  BlowfishCipher full, cut;
  full.BlowfishSetKey(long_key);
  cut.BlowfishSetKey(long_key.substr(0, 56));
  EXPECT_EQ(Cipher(full, data, 0, false), Cipher(cut, data, 0, false));
}

// Chained modes against an independent implementation, with a non-zero
// initial vector, and back again with ours.
TEST(Blowfish, ModesAgreeWithIndependentImplementation) {
  std::string key = "Tarvix mode test key";
  std::string iv = FromHex("0123456789abcdef");
  std::string data = "Four blocks of plain text, here!";
  data.resize(32);
  BlowfishCipher cipher;
  cipher.BlowfishSetKey(reinterpret_cast<const uint8_t*>(key.data()), key.size(),
                        0x01234567, 0x89abcdef);
  struct Mode {
    int mode;
    const char* name;
  } modes[] = {{kBlowfishEcb, "ECB"}, {kBlowfishCbc, "CBC"}, {kBlowfishCfb, "CFB"}};
  for (const Mode& m : modes) {
    std::string expected;
    ASSERT_TRUE(OracleBlowfish(m.name, key, iv, data, false, &expected)) << m.name;
    std::string ours = Cipher(cipher, data, m.mode, false);
    EXPECT_EQ(ToHex(ours), ToHex(expected)) << m.name;
    EXPECT_EQ(Cipher(cipher, ours, m.mode, true), data) << m.name;
  }
}

TEST(Blowfish, EveryCallStartsFromTheInitialVector) {
  BlowfishCipher cipher;
  cipher.BlowfishSetKey(reinterpret_cast<const uint8_t*>("k3y"), 3, 5, 7);
  std::string data = "0123456789abcdefFEDCBA9876543210";
  for (int mode : {kBlowfishEcb, kBlowfishCbc, kBlowfishCfb}) {
    std::string whole = Cipher(cipher, data, mode, false);
    EXPECT_EQ(Cipher(cipher, data, mode, false), whole) << mode;
    std::string halves = Cipher(cipher, data.substr(0, 16), mode, false) +
                         Cipher(cipher, data.substr(16), mode, false);
    if (mode == kBlowfishEcb)
      EXPECT_EQ(halves, whole);
    else
      EXPECT_NE(halves, whole) << mode;
  }
}

TEST(Blowfish, UnknownModeWorksAsEcb) {
  BlowfishCipher cipher;
  cipher.BlowfishSetKey(reinterpret_cast<const uint8_t*>("k3y"), 3, 5, 7);
  std::string data = "0123456789abcdef";
  EXPECT_EQ(Cipher(cipher, data, 5, false), Cipher(cipher, data, kBlowfishEcb, false));
  EXPECT_EQ(Cipher(cipher, Cipher(cipher, data, 5, false), 5, true), data);
}

}  // namespace
}  // namespace container
}  // namespace tarvix
