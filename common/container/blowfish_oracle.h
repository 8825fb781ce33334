// Test helper: Blowfish from Python's cryptography package, an implementation
// independent of ours, run as a child process.
#pragma once

#include <string>

namespace tarvix {
namespace container {

// A folder of its own under the test temporary folder.
std::string TestFolder(const std::string& name);

std::string ToHex(const std::string& bytes);
std::string FromHex(const std::string& hex);

// Enciphers (or deciphers) data with mode "ECB", "CBC" or "CFB" and the given
// key and 8-byte initial vector. False when python3 could not do it.
bool OracleBlowfish(const std::string& mode, const std::string& key,
                    const std::string& iv, const std::string& data, bool decipher,
                    std::string* result);

// Deciphers the body of an object file with the oracle and returns the plain
// image (padding included).
bool OracleDecipherObjectFile(const std::string& path, const std::string& key,
                              std::string* image);

}  // namespace container
}  // namespace tarvix
