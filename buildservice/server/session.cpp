#include "session.h"

#include <atomic>
#include <chrono>
#include <filesystem>

#include "packet/file_compression.h"
#include "platform/platform.h"
#include "server_log.h"
#include "server_settings.h"
#include "session_database.h"

namespace tarvix {
namespace buildserver {

namespace {

// Versions of the suite's own compilers, besides the server's own text.
const char* const kAcceptedVersions[] = {"7.44", "8.01", "7.40"};

bool IsAcceptedVersion(const std::string& version) {
  for (const char* accepted : kAcceptedVersions)
    if (version == accepted) return true;
  return false;
}

// Uploads are not allowed to grow beyond this when uncompressed.
constexpr size_t kMaxUploadSize = 256u * 1024u * 1024u;

}  // namespace

int32_t NextSessionId() {
  static std::atomic<int32_t> counter{0};
  return ++counter;
}

std::string StoredFileName(int32_t session_id, const std::string& client_file_name) {
  size_t cut = client_file_name.find_last_of("\\/:");
  std::string base = cut == std::string::npos ? client_file_name : client_file_name.substr(cut + 1);
  for (char& c : base) {
    bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '.' || c == '_' || c == '+' || c == '-';
    if (!safe) c = '_';
  }
  if (base.empty() || base == "." || base == "..") return std::string();
  return std::to_string(session_id) + "_" + base;
}

session::session(boost::asio::io_context& io) : io_(io), socket_(io), timer_(io) {}

session::~session() {
  boost::system::error_code ignored;
  timer_.cancel(ignored);
  if (!client_address_.empty())
    LogLine("(" + FormatTimestamp() + ") disconnected from " + client_address_);
  socket_.close(ignored);
}

void session::Start(uint16_t listening_port) {
  boost::system::error_code error;
  auto remote = socket_.remote_endpoint(error);
  if (error) return;  // the peer reset the connection at once
  auto local = socket_.local_endpoint(error);
  if (error) return;
  client_address_ = remote.address().to_string();
  LogLine("(" + FormatTimestamp() + ") connected to " + client_address_);

  const std::string local_address = local.address().to_string();
  row_id_ = Database().InsertSession(local_address, local.port(), Tick32());

  std::string port_folder = Settings().output_folder + std::to_string(listening_port);
  folder_ = port_folder + "/" + local_address;
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);

  StartRead();
}

void session::StartRead() {
  Buffer buffer = std::make_shared<std::array<char, 1024>>();
  auto self = shared_from_this();
  socket_.async_read_some(boost::asio::buffer(*buffer),
                          [self, buffer](const boost::system::error_code& error, size_t bytes) {
                            self->DispatchPacket(error, bytes, buffer);
                          });
  ArmDeadline();
}

void session::ArmDeadline() {
  timer_.expires_after(std::chrono::milliseconds(kReadDeadlineMs));
  auto self = shared_from_this();
  timer_.async_wait([self](const boost::system::error_code& error) { self->OnDeadline(error); });
}

void session::DispatchPacket(const boost::system::error_code& error, size_t bytes, Buffer buffer) {
  if (error) {
    if (error != boost::asio::error::eof) LogError("read error: ", error.message());
    boost::system::error_code ignored;
    socket_.close(ignored);
    return;
  }
  Drovex::Packet packet;
  switch (packet::ReadPacket(buffer->data(), bytes, assembly_, &packet, Settings().max_packet)) {
    case packet::kNeedMore:
      StartRead();
      return;
    case packet::kParseFailed:
      LogError("packet deserialisation error");
      return;
    case packet::kTooLarge: {
      LogError("packet too large (above ", std::to_string(Settings().max_packet), " bytes)");
      boost::system::error_code ignored;
      socket_.close(ignored);
      return;
    }
    default:
      break;
  }
  if (packet.packet_type() == Drovex::Packet::INFO)
    OnInfoRequest(packet);
  else if (packet.packet_type() == Drovex::Packet::FILE)
    OnFileData(packet);
  else
    LogError("unexpected packet type");
}

void session::OnInfoRequest(const Drovex::Packet& packet) {
  info_tick_ = Tick32();
  std::string config = ConfigFilePath();
  if (config.empty()) {
    LogError("GetModuleFileName failed (", std::to_string(errno), ")");
    return;
  }
  // Read at every request, so that a change takes effect at once.
  int maintenance = ReadIniInt(config, "Settings", "Maintenance", 0);
  if (maintenance < 0) {
    std::string text = "build server in maintenance mode (about " +
                       std::to_string(-static_cast<int64_t>(maintenance)) + " minutes left)";
    LogError(text);
    SendSessionStart(Drovex::Packet_SessionStart::Maintenance, text);
    return;
  }
  std::string announcement;
  if (maintenance > 0)
    announcement = "build server will enter maintenance mode in about " +
                   std::to_string(maintenance) + " minutes";

  auto type = packet.has_info_request() ? packet.info_request().compiler_type()
                                        : Drovex::Packet_InfoRequest::None;
  if (type != Drovex::Packet_InfoRequest::Ardix && type != Drovex::Packet_InfoRequest::Ardixpp &&
      type != Drovex::Packet_InfoRequest::Halcyra) {
    LogError("unsupported compiler type");
    SendSessionStart(Drovex::Packet_SessionStart::Unsupported, announcement);
    return;
  }
  const std::string& version = packet.info_request().compiler_version();
  if (!IsAcceptedVersion(version)) {
    LogError("unsupported compiler version (expected ", std::string(kServerVersion) + ", received ",
             version + ")");
    SendSessionStart(Drovex::Packet_SessionStart::Unsupported, announcement);
    return;
  }
  session_id_ = NextSessionId();
  if (SendSessionStart(Drovex::Packet_SessionStart::OK, announcement)) StartRead();
}

bool session::SendSessionStart(Drovex::Packet_SessionStart_Status status,
                               const std::string& text) {
  Drovex::Packet packet;
  packet.set_packet_type(Drovex::Packet::START);
  Drovex::Packet_SessionStart* start = packet.mutable_session_start();
  start->set_status(status);
  start->set_session_id(session_id_);
  if (!text.empty()) start->set_text(text);
  std::string failure;
  if (SendPacket(packet, &failure)) return true;
  LogError(failure);
  return false;
}

void session::OnFileData(const Drovex::Packet& packet) {
  const Drovex::Packet_FileData& file = packet.file_data();
  if (session_id_ == 0) {
    // Without an accepted INFO the client's version and kind were never
    // checked.
    SendBuildFailed();
    LogError("FILE packet before an accepted INFO request");
    return;
  }
  std::string contents;
  int zlib_result;
  if (file.len() < 0 || static_cast<size_t>(file.len()) > file.file_data().size()) {
    zlib_result = -3;  // Z_DATA_ERROR: fewer bytes than announced
  } else {
    size_t len = static_cast<size_t>(file.len());
    zlib_result = packet::UncompressBuffer(file.file_data().data(), len, 2 * len, 5,
                                           kMaxUploadSize, &contents);
  }
  if (zlib_result != 0) {
    SendBuildFailed();
    LogError("failed to uncompress file '", file.file_name(),
             "' " + packet::UncompressReason(zlib_result));
    return;
  }

  std::string stored = StoredFileName(session_id_, file.file_name());
  std::string path = folder_ + "/" + stored;
  platform::AtomicFile out(path);
  if (stored.empty() || !out.Open()) {
    SendBuildFailed();
    LogError("failed to open file '", path, "'");
    return;
  }
  if (!out.Write(contents) || !out.Commit()) {
    SendBuildFailed();
    LogError("failed to write file '", path, "'");
    return;
  }

  std::weak_ptr<session> weak = shared_from_this();
  boost::asio::io_context& io = io_;
  auto wake_up = [weak, &io] {
    boost::asio::post(io, [weak] {
      if (auto self = weak.lock()) self->timer_.expires_after(std::chrono::milliseconds(0));
    });
  };
  int32_t job_id = BuildQueue().Add(row_id_, folder_, stored, file.command_line(), wake_up);
  PollBuild(job_id);
}

void session::PollBuild(int32_t job_id) {
  Drovex::Packet packet;
  packet.set_packet_type(Drovex::Packet::RES);
  packet.mutable_result()->set_session_id(session_id_);
  std::shared_ptr<CBuildQueue::Entry> entry = BuildQueue().GetFinished(job_id);
  if (entry) {
    SendResult(*entry);
    return;
  }
  if (Settings().logging) LogLine("waiting for build");
  packet.mutable_result()->set_status(Drovex::Packet_Result::Busy);
  packet.mutable_result()->set_timeout(kPollIntervalMs);
  std::string failure;
  if (!SendPacket(packet, &failure)) {
    LogError(failure);
    return;
  }
  timer_.expires_after(std::chrono::milliseconds(kPollIntervalMs));
  auto self = shared_from_this();
  timer_.async_wait([self, job_id](const boost::system::error_code&) { self->PollBuild(job_id); });
}

void session::SendBuildFailed() {
  if (Settings().logging) LogLine("failed to start build");
  Drovex::Packet packet;
  packet.set_packet_type(Drovex::Packet::RES);
  packet.mutable_result()->set_session_id(session_id_);
  packet.mutable_result()->set_status(Drovex::Packet_Result::Error);
  std::string failure;
  if (!SendPacket(packet, &failure)) LogError(failure);
}

bool session::SendPacket(const Drovex::Packet& packet, std::string* failure) {
  switch (packet::WritePacket(socket_.native_handle(), packet, kWriteLimitMs, failure)) {
    case 0:
      return true;
    case 1:
      *failure = "failed to serialise SESSIONSTART packet";
      return false;
    default:
      return false;
  }
}

void session::OnDeadline(const boost::system::error_code& error) {
  if (error == boost::asio::error::operation_aborted) return;
  boost::system::error_code ignored;
  socket_.close(ignored);
  LogError("operation timed out");
}

}  // namespace buildserver
}  // namespace tarvix
