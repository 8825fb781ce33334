#include "packet/packet_frame.h"

#include <errno.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>

#include <google/protobuf/stubs/logging.h>

#include <algorithm>

#include "platform/platform.h"

namespace tarvix {
namespace packet {

namespace {

void DiscardLibraryMessage(google::protobuf::LogLevel, const char*, int, const std::string&) {}

}  // namespace

void InstallLibraryLogHandler() { google::protobuf::SetLogHandler(&DiscardLibraryMessage); }

int ReadPacket(const char* buffer, size_t n, FrameAssembly& state, Drovex::Packet* packet,
               uint32_t max_length) {
  size_t pos = 0;
  if (!state.in_body) {
    // The prefix may itself be split over reads.
    while (state.prefix_bytes < 4 && pos < n)
      state.prefix[state.prefix_bytes++] = static_cast<unsigned char>(buffer[pos++]);
    if (state.prefix_bytes < 4) return kNeedMore;
    state.expected = static_cast<uint32_t>(state.prefix[0]) |
                     static_cast<uint32_t>(state.prefix[1]) << 8 |
                     static_cast<uint32_t>(state.prefix[2]) << 16 |
                     static_cast<uint32_t>(state.prefix[3]) << 24;
    state.prefix_bytes = 0;
    if (state.expected > max_length) {
      state.expected = 0;
      return kTooLarge;
    }
    state.in_body = true;
    state.received = 0;
    state.data.assign(state.expected, 0);
  }
  size_t take = std::min<size_t>(n - pos, state.expected - state.received);
  if (take > 0) std::copy(buffer + pos, buffer + pos + take, state.data.begin() + state.received);
  state.received += static_cast<uint32_t>(take);
  if (state.received != state.expected) return kNeedMore;

  state.in_body = false;
  uint32_t length = state.expected;
  state.expected = 0;
  packet->Clear();
  if (!packet->ParseFromArray(state.data.data(), static_cast<int>(length))) return kParseFailed;
  return kPacketComplete;
}

std::string FramePacket(const std::string& body) {
  uint32_t length = static_cast<uint32_t>(body.size());
  std::string frame;
  frame.reserve(body.size() + 4);
  for (int i = 0; i < 4; ++i) frame.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
  frame += body;
  return frame;
}

bool SerialisePacket(const Drovex::Packet& packet, std::string* body) {
  body->clear();
  return packet.IsInitialized() && packet.SerializeToString(body);
}

bool WriteFrame(int socket_fd, const std::string& frame, int timeout_ms, std::string* error) {
  uint64_t deadline = platform::TickCount() + static_cast<uint64_t>(timeout_ms < 0 ? 0 : timeout_ms);
  size_t sent = 0;
  while (sent < frame.size()) {
    ssize_t r = ::send(socket_fd, frame.data() + sent, frame.size() - sent,
                       MSG_NOSIGNAL | MSG_DONTWAIT);
    if (r > 0) {
      sent += static_cast<size_t>(r);
      continue;
    }
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      int wait = -1;
      if (timeout_ms >= 0) {
        uint64_t now = platform::TickCount();
        if (now >= deadline) {
          if (error) *error = std::string("write: ") + strerror(ETIMEDOUT);
          return false;
        }
        wait = static_cast<int>(deadline - now);
      }
      struct pollfd pfd = {socket_fd, POLLOUT, 0};
      int pr = ::poll(&pfd, 1, wait);
      if (pr < 0 && errno != EINTR) {
        if (error) *error = std::string("write: ") + strerror(errno);
        return false;
      }
      continue;
    }
    if (error) *error = std::string("write: ") + strerror(r < 0 ? errno : EPIPE);
    return false;
  }
  return true;
}

int WritePacket(int socket_fd, const Drovex::Packet& packet, int timeout_ms, std::string* error) {
  std::string body;
  if (!SerialisePacket(packet, &body)) return 1;
  return WriteFrame(socket_fd, FramePacket(body), timeout_ms, error) ? 0 : 2;
}

}  // namespace packet
}  // namespace tarvix
