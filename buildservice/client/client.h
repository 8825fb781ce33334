// One compile job of drovex_client: connect, INFO, START, FILE, then RES
// answers until the result; the outcome is left in exit_code and
// result_code.
#pragma once

#include <boost/asio.hpp>
#include <array>
#include <cstdint>
#include <string>

#include "packet/packet_frame.h"

namespace tarvix {
namespace buildclient {

constexpr const char* kClientVersion = "7.44";
// Largest file the client agrees to unpack from an answer.
constexpr size_t kMaxReturnedFileSize = 256u * 1024u * 1024u;

using tcp = boost::asio::ip::tcp;

class client {
 public:
  client(boost::asio::io_context& io, const tcp::resolver::results_type& endpoints,
         const std::string& version, const std::string& input_path,
         const std::string& object_path, const std::string& log_path,
         const std::string& command_text);

  int32_t exit_code = 0;
  int32_t result_code = -1;

 private:
  using EndpointIterator = tcp::resolver::results_type::const_iterator;

  void StartConnect(EndpointIterator endpoint);
  void HandleConnect(const boost::system::error_code& error, EndpointIterator next);
  void HandleSessionStart(const boost::system::error_code& error, size_t bytes);
  void Upload(const Drovex::Packet_SessionStart& start);
  bool SendFile();
  void HandleResult(const boost::system::error_code& error, size_t bytes);
  void WriteReturnedFiles(const Drovex::Packet_Result& result);
  void OnDeadline(const boost::system::error_code& error);
  void Stop();
  void ArmTimer(int milliseconds);
  void ReadSessionStart();
  void ReadResult();

  boost::asio::io_context& io_;
  tcp::socket socket_;
  boost::asio::steady_timer timer_;
  std::string version_;
  std::string input_path_;
  std::string object_path_;
  std::string log_path_;
  std::string command_text_;
  tcp::resolver::results_type endpoints_;
  int32_t session_id_ = 0;
  uint32_t input_size_ = 0;
  uint32_t compressed_size_ = 0;
  std::string data_;
  std::array<char, 2048> receive_buffer_;
  packet::FrameAssembly assembly_;
};

// Writes a line end, "error: ", the message and the suffixes to standard
// error; returns the text written.
std::string ReportClientError(const std::string& message, const char* first_suffix = "\n",
                              const char* second_suffix = nullptr);

// Uncompresses a returned file and writes it to path: 0, 1 (does not
// uncompress) or 6 (cannot be written); error says why.
int UncompressToFile(const std::string& data, int32_t size, int32_t compressed_size,
                     const std::string& path, std::string* error);

std::string ExtractFileLocation(const std::string& path);
std::string ExtractFileName(const std::string& path);

}  // namespace buildclient
}  // namespace tarvix
