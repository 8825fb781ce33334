/*
 * Prepares a folder with a server binary, stub compilers and a settings file, runs the server
 * there on a loopback port, and speaks its packet protocol from a client socket. The constructor
 * fixes the folder and port, on which the settings file, the log wait and the session path all
 * build. Start reports success only once the log shows the listening line, so a client is created
 * after it. The packet builders make requests for Send, and EntryContents unpacks a file entry
 * taken from a reply.
 */
#include "drovex_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "packet/file_compression.h"
#include "packet/packet_frame.h"

namespace tarvix {
namespace testing {

namespace fs = std::filesystem;

uint16_t FreeLoopbackPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick an unused port; getsockname then reads the choice back.
  address.sin_port = 0;
  socklen_t size = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  close(fd);
  return ntohs(address.sin_port);
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

DrovexTestServer::DrovexTestServer(const std::string& folder, const std::string& settings)
    : folder_(folder), port_(FreeLoopbackPort()) {
  // Clearing the folder also removes an earlier run's log, whose listening line could otherwise
  // satisfy WaitForLog too early.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  fs::copy_file(std::string(TARVIX_BIN_DIR) + "/Drovex_Server", folder_ + "/Drovex_Server");
  // One stub binary serves under three names: it looks at its own name when run, and the halcyra
  // prefix makes it name the object after the source.
  for (const char* name : {"ardix_pic18", "ardix++_pic16", "halcyra_pic18"})
    fs::copy_file(DROVEX_STUB_COMPILER, folder_ + "/" + name);
  WriteSettings(settings);
}

DrovexTestServer::~DrovexTestServer() { Stop(); }

// Replaces the whole file. The extra lines come last, so they belong to the Settings section
// unless they open another one. The temporary stream closes at the end of the statement, so the
// file is complete on return.
void DrovexTestServer::WriteSettings(const std::string& settings) {
  std::ofstream(folder_ + "/Drovex_Server.ini")
      << "[Settings]\nPorts=" << port_ << "\nLogging=1\nMaxThread=2\n" << settings;
}

bool DrovexTestServer::Start() {
  platform::ProcessOptions options;
  options.working_folder = folder_;
  options.stderr_path = folder_ + "/stderr.txt";
  if (!process_.Start({folder_ + "/Drovex_Server"}, options)) return false;
  // When the line does not appear in time the process is still running, and Stop or the destructor
  // ends it.
  return WaitForLog("waiting for connection on port " + std::to_string(port_) + "...");
}

// True as well when nothing is running, so the destructor may follow an explicit Stop. The exit
// code is not reported.
bool DrovexTestServer::Stop() {
  if (!process_.Running()) return true;
  kill(process_.pid(), SIGTERM);
  int code = 0;
  if (process_.Wait(10000, &code)) return true;
  process_.Kill();
  return false;
}

std::string DrovexTestServer::SessionFolder() const {
  return folder_ + "/" + std::to_string(port_) + "/127.0.0.1";
}

bool DrovexTestServer::WaitForLog(const std::string& text, int timeout_ms) const {
  // The log is read afresh on each round, and the <= gives one look even with a timeout of 0.
  for (int waited = 0; waited <= timeout_ms; waited += 20) {
    if (Log().find(text) != std::string::npos) return true;
    platform::SleepMs(20);
  }
  return false;
}

ScriptedClient::ScriptedClient(uint16_t port) {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd_);
    // -1 is what connected() tests and what keeps the destructor from closing the descriptor
    // twice.
    fd_ = -1;
  }
}

ScriptedClient::~ScriptedClient() {
  if (fd_ >= 0) close(fd_);
}

bool ScriptedClient::Send(const Drovex::Packet& packet) {
  std::string error;
  // WritePacket reports success as 0, whereas WriteFrame below reports it as true.
  return packet::WritePacket(fd_, packet, 5000, &error) == 0;
}

bool ScriptedClient::SendRaw(const std::string& bytes) {
  std::string error;
  return packet::WriteFrame(fd_, bytes, 5000, &error);
}

bool ScriptedClient::Receive(Drovex::Packet* packet, int timeout_ms) {
  // The assembly carries the partial packet from one byte to the next, so it has to outlive the
  // loop's rounds.
  packet::FrameAssembly assembly;
  uint64_t deadline = platform::TickCount() + static_cast<uint64_t>(timeout_ms);
  for (;;) {
    uint64_t now = platform::TickCount();
    if (now >= deadline) return false;
    pollfd pfd = {fd_, POLLIN, 0};
    // Each wait gets only the time left, so a peer that trickles bytes cannot stretch the total.
    if (poll(&pfd, 1, static_cast<int>(deadline - now)) <= 0) return false;
    // One byte at a time, so that nothing of a following packet is lost.
    char byte;
    if (read(fd_, &byte, 1) != 1) return false;
    int outcome = packet::ReadPacket(&byte, 1, assembly, packet);
    if (outcome == packet::kPacketComplete) return true;
    if (outcome != packet::kNeedMore) return false;
  }
}

// A closed connection polls as readable and then reads 0 bytes or an error. Pending data gives
// false and loses one byte, so replies should be received first.
bool ScriptedClient::ClosedByPeer(int timeout_ms) {
  pollfd pfd = {fd_, POLLIN, 0};
  if (poll(&pfd, 1, timeout_ms) <= 0) return false;
  char byte;
  return read(fd_, &byte, 1) <= 0;
}

Drovex::Packet InfoPacket(const std::string& version,
                          Drovex::Packet_InfoRequest_CompilerType type) {
  Drovex::Packet packet;
  packet.set_packet_type(Drovex::Packet::INFO);
  packet.mutable_info_request()->set_compiler_type(type);
  packet.mutable_info_request()->set_compiler_version(version);
  return packet;
}

Drovex::Packet FilePacket(int32_t session_id, const std::string& file_name,
                          const std::string& contents, const std::string& command_text) {
  // compressBound gives the worst-case size; compress then overwrites size with the real one,
  // which the resize and the length fields below depend on.
  uLongf size = compressBound(contents.size());
  std::string compressed(size, '\0');
  compress(reinterpret_cast<Bytef*>(&compressed[0]), &size,
           reinterpret_cast<const Bytef*>(contents.data()), contents.size());
  compressed.resize(size);
  bool ok = false;
  Drovex::Packet packet;
  packet.set_packet_type(Drovex::Packet::FILE);
  Drovex::Packet_FileData* file = packet.mutable_file_data();
  file->set_session_id(session_id);
  file->set_file_type(Drovex::Packet_FileData::Source);
  file->set_file_name(file_name);
  file->set_file_location("/client/");
  file->set_command_line(packet::PackCommandText(command_text, &ok));
  file->set_compressed_file_size(static_cast<int32_t>(size));
  file->set_uncompressed_file_size(static_cast<int32_t>(contents.size()));
  file->set_file_data(compressed);
  file->set_len(static_cast<int32_t>(size));
  return packet;
}

std::string EntryContents(const Drovex::Packet_FileData& entry) {
  std::string out;
  packet::UncompressBuffer(entry.file_data().data(), static_cast<size_t>(entry.len()),
                           static_cast<size_t>(entry.uncompressed_file_size()), 3, 1 << 24, &out);
  return out;
}

}  // namespace testing
}  // namespace tarvix
