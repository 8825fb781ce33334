// The server side of one client connection: INFO, START, FILE, then RES
// packets until the job's result has been sent.
#pragma once

#include <boost/asio.hpp>
#include <cstdint>
#include <memory>
#include <string>

#include "build_queue.h"
#include "packet/packet_frame.h"

namespace tarvix {
namespace buildserver {

// Read deadline and the interval of Busy answers.
constexpr int kReadDeadlineMs = 8000;
constexpr int kPollIntervalMs = 10000;
// A reply that the peer does not take within this time ends the write.
constexpr int kWriteLimitMs = 8000;

class session : public std::enable_shared_from_this<session> {
 public:
  explicit session(boost::asio::io_context& io);
  ~session();
  session(const session&) = delete;
  session& operator=(const session&) = delete;

  boost::asio::ip::tcp::socket& socket() { return socket_; }
  void Start(uint16_t listening_port);

 private:
  using Buffer = std::shared_ptr<std::array<char, 1024>>;

  void StartRead();
  void ArmDeadline();
  void DispatchPacket(const boost::system::error_code& error, size_t bytes, Buffer buffer);
  void OnInfoRequest(const Drovex::Packet& packet);
  void OnFileData(const Drovex::Packet& packet);
  void PollBuild(int32_t job_id);
  void OnDeadline(const boost::system::error_code& error);
  bool SendSessionStart(Drovex::Packet_SessionStart_Status status, const std::string& text);
  void SendBuildFailed();
  // False when the packet cannot be serialised or written; failure says why.
  bool SendPacket(const Drovex::Packet& packet, std::string* failure);
  // The final RES of a finished job (result transfer), then the job's files
  // are deleted.
  void SendResult(const CBuildQueue::Entry& entry);

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::socket socket_;
  boost::asio::steady_timer timer_;
  std::string folder_;
  std::string client_address_;
  int32_t session_id_ = 0;
  uint32_t info_tick_ = 0;
  int64_t row_id_ = 0;
  packet::FrameAssembly assembly_;
};

// The next session id of the run (the first is 1).
int32_t NextSessionId();

// The stored name of an upload: the session id, "_" and the last component
// of the client's file name, with every character but letters, digits and
// "._+-" replaced by "_". Empty when no usable name is left.
std::string StoredFileName(int32_t session_id, const std::string& client_file_name);

}  // namespace buildserver
}  // namespace tarvix
