// The Blowfish block cipher that enciphers the body of every object and
// library container, with the three buffer modes the tool-chain uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvix {
namespace container {

// Raised for a key or buffer the cipher cannot take; what() is the text the
// tools report ("Incorrect key length", "Incorrect buffer length").
class BlowfishError : public std::runtime_error {
 public:
  explicit BlowfishError(const std::string& text) : std::runtime_error(text) {}
};

// Buffer modes. Any other value behaves as ECB.
enum BlowfishMode : int {
  kBlowfishEcb = 0,
  kBlowfishCbc = 1,
  kBlowfishCfb = 2,
};

constexpr size_t kBlowfishBlockSize = 8;
constexpr size_t kBlowfishMaxKeyLength = 56;

// Two 32-bit halves of one block: bytes 0-3 (most significant first) are the
// left half, bytes 4-7 the right half.
void BlowfishLoadBlock(const uint8_t* bytes, uint32_t* left, uint32_t* right);
void BlowfishStoreBlock(uint32_t left, uint32_t right, uint8_t* bytes);

class BlowfishCipher {
 public:
  BlowfishCipher() = default;

  // Runs the key schedule (a key longer than 56 bytes is cut to 56) and keeps
  // the initial vector from which every buffer operation starts its chain.
  // Throws BlowfishError("Incorrect key length") for an empty key.
  BlowfishCipher& BlowfishSetKey(const uint8_t* key, size_t key_length,
                                 uint32_t iv_left = 0, uint32_t iv_right = 0);
  BlowfishCipher& BlowfishSetKey(const std::string& key) {
    return BlowfishSetKey(reinterpret_cast<const uint8_t*>(key.data()), key.size());
  }

  void BlowfishEncryptBlock(uint32_t* left, uint32_t* right) const;
  void BlowfishDecryptBlock(uint32_t* left, uint32_t* right) const;

  // Process length bytes; length must be a non-zero multiple of 8, else
  // BlowfishError("Incorrect buffer length") is thrown and nothing is touched.
  // input and output may be the same buffer.
  void BlowfishEncrypt(const uint8_t* input, uint8_t* output, size_t length,
                       int mode) const;
  void BlowfishDecrypt(const uint8_t* input, uint8_t* output, size_t length,
                       int mode) const;
  // The name the Halcyra writer knows the buffer encipher by.
  void BlowfishEncryptBuffer(const uint8_t* input, uint8_t* output, size_t length,
                             int mode) const {
    BlowfishEncrypt(input, output, length, mode);
  }
  void BlowfishEncryptInPlace(uint8_t* buffer, size_t length, int mode) const {
    BlowfishEncrypt(buffer, buffer, length, mode);
  }
  void BlowfishDecryptInPlace(uint8_t* buffer, size_t length, int mode) const {
    BlowfishDecrypt(buffer, buffer, length, mode);
  }

 private:
  // The round function and the block steps, inline for the buffer loops and
  // the key schedule of this file.
  static uint32_t Round(const uint32_t (&s)[4][256], uint32_t x) {
    return ((s[0][x >> 24] + s[1][(x >> 16) & 0xFF]) ^ s[2][(x >> 8) & 0xFF]) + s[3][x & 0xFF];
  }
  void EncryptBlock(uint32_t* left, uint32_t* right) const {
    uint32_t l = *left, r = *right;
    for (int i = 0; i < 16; i += 2) {
      l ^= p_[i];
      r ^= Round(s_, l);
      r ^= p_[i + 1];
      l ^= Round(s_, r);
    }
    *left = r ^ p_[17];
    *right = l ^ p_[16];
  }
  void DecryptBlock(uint32_t* left, uint32_t* right) const {
    uint32_t l = *left, r = *right;
    for (int i = 17; i > 1; i -= 2) {
      l ^= p_[i];
      r ^= Round(s_, l);
      r ^= p_[i - 1];
      l ^= Round(s_, r);
    }
    *left = r ^ p_[0];
    *right = l ^ p_[1];
  }

  uint32_t iv_left_ = 0;
  uint32_t iv_right_ = 0;
  uint32_t p_[18] = {};
  uint32_t s_[4][256] = {};
};

}  // namespace container
}  // namespace tarvix
