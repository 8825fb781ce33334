#include "container/blowfish.h"

#include <algorithm>
#include <cstring>

#include "container/blowfish_tables.h"

namespace tarvix {
namespace container {

namespace {

void CheckBufferLength(size_t length) {
  if (length == 0 || length % kBlowfishBlockSize != 0)
    throw BlowfishError("Incorrect buffer length");
}

int NormaliseMode(int mode) {
  return (mode == kBlowfishCbc || mode == kBlowfishCfb) ? mode : kBlowfishEcb;
}

}  // namespace

void BlowfishLoadBlock(const uint8_t* bytes, uint32_t* left, uint32_t* right) {
  *left = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) |
          (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
  *right = (uint32_t(bytes[4]) << 24) | (uint32_t(bytes[5]) << 16) |
           (uint32_t(bytes[6]) << 8) | uint32_t(bytes[7]);
}

void BlowfishStoreBlock(uint32_t left, uint32_t right, uint8_t* bytes) {
  for (int i = 0; i < 4; ++i) {
    bytes[i] = uint8_t(left >> (24 - 8 * i));
    bytes[4 + i] = uint8_t(right >> (24 - 8 * i));
  }
}

BlowfishCipher& BlowfishCipher::BlowfishSetKey(const uint8_t* key, size_t key_length,
                                               uint32_t iv_left, uint32_t iv_right) {
  if (key_length == 0) throw BlowfishError("Incorrect key length");
  key_length = std::min(key_length, kBlowfishMaxKeyLength);
  iv_left_ = iv_left;
  iv_right_ = iv_right;
  std::memcpy(p_, kBlowfishInitialP, sizeof p_);
  std::memcpy(s_, kBlowfishInitialS, sizeof s_);

  size_t k = 0;
  for (uint32_t& entry : p_) {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
      word = (word << 8) | key[k];
      k = (k + 1) % key_length;
    }
    entry ^= word;
  }

  uint32_t left = 0, right = 0;
  for (size_t i = 0; i < 18; i += 2) {
    EncryptBlock(&left, &right);
    p_[i] = left;
    p_[i + 1] = right;
  }
  for (auto& box : s_) {
    for (size_t i = 0; i < 256; i += 2) {
      EncryptBlock(&left, &right);
      box[i] = left;
      box[i + 1] = right;
    }
  }
  return *this;
}

void BlowfishCipher::BlowfishEncryptBlock(uint32_t* left, uint32_t* right) const {
  EncryptBlock(left, right);
}

void BlowfishCipher::BlowfishDecryptBlock(uint32_t* left, uint32_t* right) const {
  DecryptBlock(left, right);
}

void BlowfishCipher::BlowfishEncrypt(const uint8_t* input, uint8_t* output,
                                     size_t length, int mode) const {
  CheckBufferLength(length);
  mode = NormaliseMode(mode);
  uint32_t v_left = iv_left_, v_right = iv_right_;
  for (size_t at = 0; at < length; at += kBlowfishBlockSize) {
    uint32_t l, r;
    BlowfishLoadBlock(input + at, &l, &r);
    if (mode == kBlowfishCbc) {
      l ^= v_left;
      r ^= v_right;
      EncryptBlock(&l, &r);
      v_left = l;
      v_right = r;
    } else if (mode == kBlowfishCfb) {
      uint32_t kl = v_left, kr = v_right;
      EncryptBlock(&kl, &kr);
      l ^= kl;
      r ^= kr;
      v_left = l;
      v_right = r;
    } else {
      EncryptBlock(&l, &r);
    }
    BlowfishStoreBlock(l, r, output + at);
  }
}

void BlowfishCipher::BlowfishDecrypt(const uint8_t* input, uint8_t* output,
                                     size_t length, int mode) const {
  CheckBufferLength(length);
  mode = NormaliseMode(mode);
  uint32_t v_left = iv_left_, v_right = iv_right_;
  for (size_t at = 0; at < length; at += kBlowfishBlockSize) {
    uint32_t c_left, c_right;
    BlowfishLoadBlock(input + at, &c_left, &c_right);
    uint32_t l = c_left, r = c_right;
    if (mode == kBlowfishCbc) {
      DecryptBlock(&l, &r);
      l ^= v_left;
      r ^= v_right;
      v_left = c_left;
      v_right = c_right;
    } else if (mode == kBlowfishCfb) {
      uint32_t kl = v_left, kr = v_right;
      EncryptBlock(&kl, &kr);
      l ^= kl;
      r ^= kr;
      v_left = c_left;
      v_right = c_right;
    } else {
      DecryptBlock(&l, &r);
    }
    BlowfishStoreBlock(l, r, output + at);
  }
}

}  // namespace container
}  // namespace tarvix
