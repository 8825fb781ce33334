#include "container/blowfish_oracle.h"

#include <unistd.h>

#include <filesystem>

#include "platform/platform.h"

namespace tarvix {
namespace container {

namespace {

const char kOracleScript[] = R"(
import sys
from cryptography.hazmat.decrepit.ciphers.algorithms import Blowfish
from cryptography.hazmat.primitives.ciphers import Cipher, modes
mode, key, iv, data, direction = sys.argv[1:6]
key, iv, data = bytes.fromhex(key), bytes.fromhex(iv), bytes.fromhex(data)
m = {'ECB': lambda: modes.ECB(), 'CBC': lambda: modes.CBC(iv), 'CFB': lambda: modes.CFB(iv)}[mode]()
c = Cipher(Blowfish(key), m)
op = c.decryptor() if direction == 'd' else c.encryptor()
sys.stdout.write((op.update(data) + op.finalize()).hex())
)";

}  // namespace

std::string TestFolder(const std::string& name) {
  std::string folder = std::string(TARVIX_TEST_TMP) + "/container_" + name + "_" +
                       std::to_string(getpid());
  std::filesystem::create_directories(folder);
  return folder;
}

std::string ToHex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

bool OracleBlowfish(const std::string& mode, const std::string& key,
                    const std::string& iv, const std::string& data, bool decipher,
                    std::string* result) {
  static int call = 0;
  std::string out_path = TestFolder("oracle") + "/out" + std::to_string(++call) + ".txt";
  platform::ProcessOptions options;
  options.search_path = true;
  options.stdout_path = out_path;
  platform::ProcessResult run = platform::RunProgram(
      {"python3", "-c", kOracleScript, mode, ToHex(key), ToHex(iv), ToHex(data),
       decipher ? "d" : "e"},
      60000, options);
  if (run.outcome != platform::ProcessOutcome::Exited || run.exit_code != 0) return false;
  std::string hex;
  if (!platform::ReadWholeFile(out_path, &hex)) return false;
  *result = FromHex(hex);
  return true;
}

bool OracleDecipherObjectFile(const std::string& path, const std::string& key,
                              std::string* image) {
  std::string file;
  if (!platform::ReadWholeFile(path, &file) || file.size() < 12) return false;
  return OracleBlowfish("ECB", key, std::string(8, '\0'), file.substr(12), true, image);
}

}  // namespace container
}  // namespace tarvix
