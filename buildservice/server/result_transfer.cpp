// The final answer of a finished job: status, exit code, the object and log
// files; then the job's files are deleted.
#include <filesystem>

#include "build_execution.h"
#include "packet/file_compression.h"
#include "server_log.h"
#include "server_settings.h"
#include "session.h"

namespace tarvix {
namespace buildserver {

namespace {

bool AttachResultFile(const std::string& path, Drovex::Packet_FileData* file) {
  std::string compressed, error;
  uint32_t size = 0, compressed_size = 0;
  int r = packet::CompressFile(path, &compressed, &size, &compressed_size, &error);
  if (r != 0) {
    if (!error.empty() && error.back() == '\n') error.pop_back();
    LogError(error);
    return false;
  }
  file->set_file_data(compressed);
  file->set_len(static_cast<int32_t>(compressed_size));
  file->set_compressed_file_size(static_cast<int32_t>(compressed_size));
  file->set_uncompressed_file_size(static_cast<int32_t>(size));
  file->set_file_name(path);
  return true;
}

}  // namespace

void session::SendResult(const CBuildQueue::Entry& entry) {
  Drovex::Packet packet;
  packet.set_packet_type(Drovex::Packet::RES);
  Drovex::Packet_Result* result = packet.mutable_result();
  result->set_session_id(session_id_);
  if (Settings().logging) LogLine(entry.result ? "build succeeded" : "build failed");
  result->set_status(Drovex::Packet_Result::Complete);
  if (entry.result) {
    result->set_code(entry.result_code);
    if (entry.result_code == 0) {
      Drovex::Packet_FileData* object = result->add_file_data();
      object->set_file_type(Drovex::Packet_FileData::Object);
      if (!AttachResultFile(entry.folder + "/" + entry.object_file_name, object))
        result->set_status(Drovex::Packet_Result::Error);
    }
  } else {
    result->set_status(Drovex::Packet_Result::Error);
  }
  Drovex::Packet_FileData* log = result->add_file_data();
  log->set_file_type(Drovex::Packet_FileData::Log);
  if (!AttachResultFile(entry.folder + "/" + entry.log_file_name, log))
    result->set_status(Drovex::Packet_Result::Error);

  std::string failure;
  if (!SendPacket(packet, &failure)) {
    LogError(failure);
  } else if (Settings().logging) {
    info_tick_ = Tick32() - info_tick_;
    LogLine("done in " + std::to_string(info_tick_) + "ms");
  }

  std::error_code ignored;
  for (const std::string& name : {entry.log_file_name, entry.object_file_name, entry.file_name,
                                  HalcyraObjectName(entry.file_name)})
    std::filesystem::remove(entry.folder + "/" + name, ignored);
}

}  // namespace buildserver
}  // namespace tarvix
