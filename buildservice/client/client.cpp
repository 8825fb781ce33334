/*
 * Carries one compile job over a socket as a chain of asynchronous steps: each handler checks what
 * arrived, then starts the next read or lets the session end, and io.run() returns once no read or
 * timer is pending. Packets go out synchronously, while incoming bytes gather in assembly_ until a
 * packet is complete. A single timer guards the waits. A nonzero exit_code also marks a failure as
 * already reported, which OnDeadline and WriteReturnedFiles rely on. The handlers capture a bare
 * this, so the client must outlive the loop.
 */
#include "client.h"

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "packet/file_compression.h"
#include "platform/platform.h"

namespace tarvix {
namespace buildclient {

namespace {

// Limit for one connect attempt or one wait for the server; a Busy answer adds its own time-out to
// it.
constexpr int kWaitMs = 8000;
// Uploads go out in one synchronous write; a server that stops reading must
// not hold the client forever.
constexpr int kWriteLimitMs = 60000;

}  // namespace

// A null suffix is skipped. Callers whose message already ends in a line end pass nullptr to drop
// the default one.
std::string ReportClientError(const std::string& message, const char* first_suffix,
                              const char* second_suffix) {
  std::string text = "\nerror: " + message;
  if (first_suffix) text += first_suffix;
  if (second_suffix) text += second_suffix;
  std::cerr << text << std::flush;
  return text;
}

// Both slash kinds count as separators, and the last one stays with the location, so location plus
// name gives the path back: "src/main.pp" splits into "src/" and "main.pp". A bare name has an
// empty location.
std::string ExtractFileLocation(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string ExtractFileName(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

int UncompressToFile(const std::string& data, int32_t size, int32_t compressed_size,
                     const std::string& path, std::string* error) {
  // The sizes come from the server: never trust them further than the bytes
  // at hand and the largest file the client accepts.
  int r;
  std::string contents;
  // The sign test must come first: a negative size cast to size_t would turn into a huge value.
  if (compressed_size < 0 || static_cast<size_t>(compressed_size) > data.size()) {
    r = Z_DATA_ERROR;
  } else {
    r = packet::UncompressBuffer(data.data(), static_cast<size_t>(compressed_size),
                                 size < 0 ? 0 : static_cast<size_t>(size), 3,
                                 kMaxReturnedFileSize, &contents);
  }
  if (r != Z_OK) {
    *error = "failed to uncompress file '" + path + "' " + packet::UncompressReason(r);
    return 1;
  }
  // Reached only with fully unpacked contents, so bad data never touches the target path.
  platform::AtomicFile out(path);
  if (!out.Open() || !out.Write(contents) || !out.Commit()) {
    *error = "failed to open file '" + path + "'";
    return 6;
  }
  return 0;
}

client::client(boost::asio::io_context& io, const tcp::resolver::results_type& endpoints,
               const std::string& version, const std::string& input_path,
               const std::string& object_path, const std::string& log_path,
               const std::string& command_text)
    : io_(io),
      socket_(io),
      timer_(io),
      version_(version),
      input_path_(input_path),
      object_path_(object_path),
      log_path_(log_path),
      command_text_(command_text),
      endpoints_(endpoints) {
  // This only queues the first connect; nothing happens until the caller runs io. The endpoint
  // list must not be empty, as StartConnect dereferences the iterator at once.
  StartConnect(endpoints_.begin());
}

// Setting a new expiry cancels the wait still pending. Its handler then runs with
// operation_aborted, which OnDeadline ignores, so rearming does not end the session.
void client::ArmTimer(int milliseconds) {
  timer_.expires_after(std::chrono::milliseconds(milliseconds));
  timer_.async_wait([this](const boost::system::error_code& error) { OnDeadline(error); });
}

void client::StartConnect(EndpointIterator endpoint) {
  tcp::endpoint target = *endpoint;
  ++endpoint;
  // The handler gets the iterator already moved on, so HandleConnect knows which address to try
  // next. Each attempt has a full kWaitMs of its own.
  socket_.async_connect(target, [this, endpoint](const boost::system::error_code& error) {
    HandleConnect(error, endpoint);
  });
  ArmTimer(kWaitMs);
}

void client::HandleConnect(const boost::system::error_code& error, EndpointIterator next) {
  if (error) {
    boost::system::error_code ignored;
    if (next != endpoints_.end()) {
      // async_connect opens a closed socket for the protocol of its target, so closing here lets
      // an IPv6 address be followed by an IPv4 one.
      socket_.close(ignored);
      StartConnect(next);
      return;
    }
    ReportClientError(error.message());
    exit_code = 1;
    Stop();
    return;
  }
  // An exception that left this handler would pass through io.run() and end the thread running it,
  // and with it the process.
  try {
    Drovex::Packet packet;
    packet.set_packet_type(Drovex::Packet::INFO);
    packet.mutable_info_request()->set_compiler_type(Drovex::Packet_InfoRequest::Ardix);
    packet.mutable_info_request()->set_compiler_version(version_);
    std::string failure;
    int written = packet::WritePacket(socket_.native_handle(), packet, kWriteLimitMs, &failure);
    // WritePacket's 1 stands for a packet that could not be serialised and becomes 9; other
    // nonzero results carry their reason in failure and become 5.
    if (written == 1) {
      ReportClientError("failed to serialise INFO packet");
      exit_code = 9;
      Stop();
      return;
    }
    if (written != 0) {
      ReportClientError(failure);
      exit_code = 5;
      Stop();
      return;
    }
    ReadSessionStart();
  } catch (const std::exception& e) {
    ReportClientError(e.what());
    exit_code = 9;
    Stop();
  }
}

// Arms the deadline with each read, so a START packet that arrives in pieces gets a new kWaitMs
// for each piece.
void client::ReadSessionStart() {
  socket_.async_read_some(boost::asio::buffer(receive_buffer_),
                          [this](const boost::system::error_code& error, size_t bytes) {
                            HandleSessionStart(error, bytes);
                          });
  ArmTimer(kWaitMs);
}

// Leaves the timer alone, unlike ReadSessionStart: the callers decide whether an answer earns more
// time.
void client::ReadResult() {
  socket_.async_read_some(boost::asio::buffer(receive_buffer_),
                          [this](const boost::system::error_code& error, size_t bytes) {
                            HandleResult(error, bytes);
                          });
}

void client::HandleSessionStart(const boost::system::error_code& error, size_t bytes) {
  if (error == boost::asio::error::eof) return;  // the timer ends the session
  if (error) {
    ReportClientError(error.message());
    exit_code = 1;
    return;
  }
  Drovex::Packet packet;
  int outcome = packet::ReadPacket(receive_buffer_.data(), bytes, assembly_, &packet);
  // The partial frame stays in assembly_, so the next read continues where this one ended.
  if (outcome == packet::kNeedMore) {
    ReadSessionStart();
    return;
  }
  if (outcome != packet::kPacketComplete) {
    ReportClientError("packet deserialisation error");
    exit_code = 1;
    Stop();
    return;
  }
  if (packet.packet_type() != Drovex::Packet::START) {
    ReportClientError("unexpected packet type");
    exit_code = 9;
    return;
  }
  const Drovex::Packet_SessionStart& start = packet.session_start();
  const std::string& text = start.text();
  // Only OK goes on. A refusal sets exit_code and starts no read, so the pending timer is the last
  // work in the loop; when it expires, OnDeadline closes the socket and keeps the code.
  switch (start.status()) {
    case Drovex::Packet_SessionStart::OK:
      Upload(start);
      break;
    case Drovex::Packet_SessionStart::Error:
      ReportClientError("build server error: " + (start.has_text() ? text : "unspecified"));
      exit_code = 2;
      break;
    case Drovex::Packet_SessionStart::Busy:
      ReportClientError("build server is busy" + (start.has_text() ? ": " + text : ""));
      exit_code = 8;
      break;
    case Drovex::Packet_SessionStart::Unsupported:
      ReportClientError("build server error: unsupported toolchain" +
                        (start.has_text() ? " (" + text + ")" : ""));
      exit_code = 7;
      break;
    case Drovex::Packet_SessionStart::Maintenance:
      ReportClientError("build server maintenance break" + (start.has_text() ? ": " + text : ""));
      exit_code = 11;
      break;
    default:
      break;
  }
}

// Runs inside the START handler and blocks the loop while it compresses and sends. The deadline
// armed for START cannot fire meanwhile, because its handler needs the same thread, and it is
// replaced after the send.
void client::Upload(const Drovex::Packet_SessionStart& start) {
  if (start.has_text()) std::cout << start.text() << std::endl;
  {
    // The input must exist and be open for update, as the compiler that
    // started the client has finished writing it.
    std::fstream input(input_path_, std::ios::in | std::ios::out | std::ios::binary);
    if (!input) {
      std::cerr << "failed to open file '" << input_path_ << "'" << std::endl;
      Stop();
      return;
    }
    input.seekg(0, std::ios::end);
    std::streamoff size = input.tellg();
    input_size_ = size > 0 ? static_cast<uint32_t>(size) : 0;
  }
  // exit_code stays 0 here and result_code is still -1, so ClientMain returns -1.
  if (input_size_ == 0) {
    ReportClientError("input file '" + input_path_ + "' has zero length\n", nullptr);
    Stop();
    return;
  }
  std::string error;
  uint32_t size = 0;
  int r = packet::CompressFile(input_path_, &data_, &size, &compressed_size_, &error);
  if (r != 0) {
    ReportClientError(error);
    exit_code = r;
    return;
  }
  // The packet states the size CompressFile reported, not the one measured above.
  input_size_ = size;
  // Must be set before SendFile, which puts it in the packet; HandleResult later uses it to
  // recognise answers to this job.
  session_id_ = start.session_id();
  if (SendFile()) {
    ReadResult();
    ArmTimer(kWaitMs);
  } else {
    Stop();
  }
}

bool client::SendFile() {
  Drovex::Packet packet;
  packet.set_packet_type(Drovex::Packet::FILE);
  Drovex::Packet_FileData* file = packet.mutable_file_data();
  file->set_session_id(session_id_);
  file->set_file_type(Drovex::Packet_FileData::Source);
  file->set_file_location(ExtractFileLocation(input_path_));
  file->set_file_name(ExtractFileName(input_path_));
  file->set_command_line(command_text_);
  file->set_compressed_file_size(static_cast<int32_t>(compressed_size_));
  file->set_uncompressed_file_size(static_cast<int32_t>(input_size_));
  file->set_file_data(data_);
  // len counts the bytes in file_data, which here are exactly the compressed file, so both fields
  // carry the same number.
  file->set_len(static_cast<int32_t>(compressed_size_));
  std::string failure;
  int written = packet::WritePacket(socket_.native_handle(), packet, kWriteLimitMs, &failure);
  if (written == 1) {
    ReportClientError("failed to serialise FILE packet");
    exit_code = 9;
    return false;
  }
  if (written != 0) {
    ReportClientError(failure);
    exit_code = 5;
    return false;
  }
  return true;
}

void client::HandleResult(const boost::system::error_code& error, size_t bytes) {
  if (error == boost::asio::error::eof) return;
  if (error) {
    timer_.cancel();
    ReportClientError(error.message());
    exit_code = 1;
    return;
  }
  Drovex::Packet packet;
  int outcome = packet::ReadPacket(receive_buffer_.data(), bytes, assembly_, &packet);
  // Each piece of a long answer renews the deadline, so a large result may take longer than
  // kWaitMs in total as long as bytes keep coming.
  if (outcome == packet::kNeedMore) {
    ReadResult();
    ArmTimer(kWaitMs);
    return;
  }
  if (outcome != packet::kPacketComplete) {
    ReportClientError("packet deserialisation error");
    exit_code = 1;
    Stop();
    return;
  }
  if (packet.packet_type() != Drovex::Packet::RES) {
    ReportClientError("unexpected packet type");
    exit_code = 9;
    return;
  }
  const Drovex::Packet_Result& result = packet.result();
  // An answer for another session is dropped. Since the timer is not rearmed, such answers cannot
  // prolong the wait.
  if (result.session_id() != session_id_) {
    ReadResult();  // the timer keeps its expiry
    return;
  }
  switch (result.status()) {
    case Drovex::Packet_Result::Busy:
      ReadResult();
      // The server names how long it expects to need, in milliseconds: a timeout of 5000 gives a
      // deadline of 13000.
      ArmTimer(result.timeout() + kWaitMs);
      break;
    case Drovex::Packet_Result::Error:
      ReportClientError("unspecified server error\n", nullptr);
      exit_code = 2;
      break;
    case Drovex::Packet_Result::Complete:
      // Cleared before the files are written, because WriteReturnedFiles stops at a nonzero code
      // and may set one itself. result_code does not stop it, so a failed compile can still
      // deliver its log.
      exit_code = 0;
      result_code = result.code();
      WriteReturnedFiles(result);
      timer_.cancel();
      break;
    default:
      break;
  }
}

void client::WriteReturnedFiles(const Drovex::Packet_Result& result) {
  for (const Drovex::Packet_FileData& file : result.file_data()) {
    // The first file that fails ends the loop, so its code is the one kept; files written before
    // it stay.
    if (exit_code != 0) break;
    // Only the client's own output paths are written, never a name the
    // server sends.
    const std::string* target = nullptr;
    if (file.file_type() == Drovex::Packet_FileData::Object) target = &object_path_;
    if (file.file_type() == Drovex::Packet_FileData::Log) target = &log_path_;
    if (!target) {
      ReportClientError("server returned unexpected file type\n", nullptr);
      exit_code = 2;
      break;
    }
    std::string data;
    if (file.len() > 0)
      data = file.file_data().substr(0, static_cast<size_t>(file.len()));
    std::string error;
    // len is checked against the bytes received before UncompressToFile checks
    // compressed_file_size against len. A bad len takes the comma expression, which sets the
    // message and yields 1.
    int r = file.len() < 0 || static_cast<size_t>(file.len()) > file.file_data().size()
                ? (error = "failed to uncompress file '" + *target + "' " +
                           packet::UncompressReason(Z_DATA_ERROR),
                   1)
                : UncompressToFile(data, file.uncompressed_file_size(),
                                   file.compressed_file_size(), *target, &error);
    if (r != 0) {
      ReportClientError(error);
      exit_code = r;
    }
  }
}

void client::OnDeadline(const boost::system::error_code& error) {
  // The wait was cancelled or replaced, not expired.
  if (error == boost::asio::error::operation_aborted) return;
  boost::system::error_code ignored;
  socket_.close(ignored);
  // A refusal has already been reported and has its own code, so the time-out is neither printed
  // nor stored over it.
  if (exit_code == 0) {
    ReportClientError("operation timed out");
    exit_code = 1;
  }
}

// Called where no read is pending, so without the timer io.run() has no work left and returns. The
// socket stays open until the client is destroyed.
void client::Stop() { timer_.cancel(); }

}  // namespace buildclient
}  // namespace tarvix
