// Runs a copy of Drovex_Server in a folder of its own, with stub compilers
// next to it, on a free loopback port; and a blocking client for scripting
// the protocol.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "packet.pb.h"
#include "platform/platform.h"

namespace tarvix {
namespace testing {

// A port on 127.0.0.1 that nothing listens on right now.
uint16_t FreeLoopbackPort();

std::string ReadFileText(const std::string& path);

class DrovexTestServer {
 public:
  // folder: a fresh folder for this server; settings: extra lines of the
  // Settings section.
  DrovexTestServer(const std::string& folder, const std::string& settings = "");
  ~DrovexTestServer();

  bool Start();  // false when it does not listen within a few seconds
  // SIGTERM, bounded wait; false when the server had to be killed.
  bool Stop();

  uint16_t port() const { return port_; }
  const std::string& folder() const { return folder_; }
  std::string log_path() const { return folder_ + "/Drovex_Server.log"; }
  std::string Log() const { return ReadFileText(log_path()); }
  // What the server wrote to its standard error.
  std::string Stderr() const { return ReadFileText(folder_ + "/stderr.txt"); }
  std::string SessionFolder() const;
  void WriteSettings(const std::string& settings);
  // Waits (bounded) until the log holds the text.
  bool WaitForLog(const std::string& text, int timeout_ms = 5000) const;

 private:
  std::string folder_;
  uint16_t port_;
  platform::Process process_;
};

// A blocking client connection for scripted exchanges.
class ScriptedClient {
 public:
  explicit ScriptedClient(uint16_t port);
  ~ScriptedClient();
  bool connected() const { return fd_ >= 0; }
  bool Send(const Drovex::Packet& packet);
  bool SendRaw(const std::string& bytes);
  // Waits up to timeout_ms for one whole packet.
  bool Receive(Drovex::Packet* packet, int timeout_ms = 5000);
  // True when the server closed the connection within timeout_ms.
  bool ClosedByPeer(int timeout_ms);

 private:
  int fd_ = -1;
};

Drovex::Packet InfoPacket(const std::string& version,
                          Drovex::Packet_InfoRequest_CompilerType type =
                              Drovex::Packet_InfoRequest::Ardix);
Drovex::Packet FilePacket(int32_t session_id, const std::string& file_name,
                          const std::string& contents, const std::string& command_text);
// The uncompressed bytes a returned file entry carries.
std::string EntryContents(const Drovex::Packet_FileData& entry);

}  // namespace testing
}  // namespace tarvix
