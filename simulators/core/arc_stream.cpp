#include "arc_stream.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace tarvix {
namespace sim {

CArcStream::~CArcStream() { Close(); }

bool CArcStream::OpenTemporary() {
  Close();
  const char* dir = getenv("TMPDIR");
  std::string tmpl = std::string(dir && *dir ? dir : "/tmp") + "/emulon-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0) return false;
  file_ = fdopen(fd, "w+b");
  if (!file_) {
    close(fd);
    unlink(buf.data());
    return false;
  }
  path_ = buf.data();
  good_ = true;
  return true;
}

void CArcStream::Close() {
  if (file_) {
    fclose(file_);
    file_ = nullptr;
    unlink(path_.c_str());
  }
}

void CArcStream::bytes(void* address, size_t n) {
  if (!good()) return;
  if (storing_) {
    if (fwrite(address, 1, n, file_) != n) good_ = false;
  } else {
    if (fread(address, 1, n, file_) != n) good_ = false;
  }
}

void CArcStream::tag(const std::string& text) {
  if (!good()) return;
  size_t n = text.size() + 1;
  if (storing_) {
    bytes(const_cast<char*>(text.c_str()), n);
    return;
  }
  if (n > 256) {
    good_ = false;
    return;
  }
  char buf[256];
  bytes(buf, n);
  if (good() && std::memcmp(buf, text.c_str(), n) != 0) good_ = false;
}

bool CArcStream::SeekTo(long position) {
  if (!good()) return false;
  if (fseek(file_, position, SEEK_SET) != 0) good_ = false;
  return good();
}

long CArcStream::Position() { return file_ ? ftell(file_) : -1; }

SnapshotStore::SnapshotStore() { stream_.OpenTemporary(); }

void SnapshotStore::Reset() {
  oldest_ = next_ = 0;
  record_size_ = -1;
}

bool SnapshotStore::Save(CXArchive& core) {
  if (!stream_.good()) return false;
  if (record_size_ == -1) {
    stream_.SeekTo(0);
    stream_.set_storing(true);
    core.archive(stream_);
    record_size_ = stream_.Position();
    if (record_size_ <= 0) return false;
  }
  stream_.SeekTo(record_size_ * next_);
  stream_.set_storing(true);
  core.archive(stream_);
  next_ = (next_ + 1) % kSlots;
  if (next_ == oldest_) oldest_ = (oldest_ + 1) % kSlots;
  return stream_.good();
}

bool SnapshotStore::Restore(CXArchive& core) {
  if (!stream_.good()) return false;
  if (next_ == oldest_) return false;
  next_ = (next_ + kSlots - 1) % kSlots;
  stream_.SeekTo(record_size_ * next_);
  stream_.set_storing(false);
  core.archive(stream_);
  return stream_.good();
}

}  // namespace sim
}  // namespace tarvix
