// The state archive: one binary record of the whole simulated state, written
// and read through the same archive(stream) operation of every saved object.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tarvix {
namespace sim {

class CArcStream {
 public:
  CArcStream() = default;
  ~CArcStream();
  CArcStream(const CArcStream&) = delete;
  CArcStream& operator=(const CArcStream&) = delete;

  bool OpenTemporary();  // a fresh, empty temporary file
  void Close();          // closes and deletes the file

  bool storing() const { return storing_; }
  void set_storing(bool storing) { storing_ = storing; }
  bool good() const { return file_ != nullptr && good_; }

  // Storing: writes n bytes; reading: reads n bytes into the address.
  void bytes(void* address, size_t n);
  // Storing: writes the text with its terminating zero; reading: reads as
  // many bytes and fails the stream when they differ.
  void tag(const std::string& text);

  template <typename T>
  void value(T& v) {
    bytes(&v, sizeof v);
  }

  bool SeekTo(long position);
  long Position();

 private:
  FILE* file_ = nullptr;
  std::string path_;
  bool storing_ = true;
  bool good_ = true;
};

class CXArchive {
 public:
  virtual ~CXArchive() = default;
  virtual void archive(CArcStream& stream) = 0;
};

// A ring of 100 snapshot slots in one temporary file.
class SnapshotStore {
 public:
  SnapshotStore();
  bool Save(CXArchive& core);
  bool Restore(CXArchive& core);
  // Starts the ring afresh (a new device has records of another size).
  void Reset();

 private:
  static const int kSlots = 100;
  int oldest_ = 0;
  int next_ = 0;
  long record_size_ = -1;
  CArcStream stream_;
};

}  // namespace sim
}  // namespace tarvix
