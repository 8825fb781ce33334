// The frame that carries one packet on a build-service connection: a 4-byte
// little-endian length, then the serialised Packet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "packet.pb.h"

namespace tarvix {
namespace packet {

// Largest packet body a peer accepts unless its settings say otherwise. The
// format itself has no bound, but a peer must not let a stranger make it
// allocate any amount of memory.
constexpr uint32_t kDefaultMaxPacketLength = 64u * 1024u * 1024u;

// State of one packet being gathered from successive reads.
struct FrameAssembly {
  uint32_t expected = 0;      // length of the packet being gathered
  uint32_t received = 0;      // body bytes gathered so far
  bool in_body = false;       // the length prefix is complete
  unsigned prefix_bytes = 0;  // bytes of the length prefix gathered so far
  unsigned char prefix[4] = {0, 0, 0, 0};
  std::vector<char> data;     // the body, allocated once its length is known
};

enum ReadOutcome {
  kPacketComplete = 0,  // a whole packet arrived and parsed
  kNeedMore = 1,        // more bytes are needed
  kParseFailed = 2,     // a whole packet arrived but does not parse
  kTooLarge = 3,        // the announced length is above the bound
};

// Adds n received bytes to the packet being gathered. Bytes past the end of a
// completed packet are dropped, as the protocol sends one packet at a time.
int ReadPacket(const char* buffer, size_t n, FrameAssembly& state, Drovex::Packet* packet,
               uint32_t max_length = kDefaultMaxPacketLength);

// The frame of a serialised packet: its length prefix and the bytes.
std::string FramePacket(const std::string& body);

// Serialises a packet; false when it cannot be (a required field unset).
bool SerialisePacket(const Drovex::Packet& packet, std::string* body);

// Writes a whole frame to a connected socket, waiting at most timeout_ms
// (negative: no limit) for the peer to take the bytes, so a peer that stops
// reading cannot hold the writer forever. On failure error holds "write: "
// and the system's description.
bool WriteFrame(int socket_fd, const std::string& frame, int timeout_ms, std::string* error);

// Serialises and frames a packet in one buffer and writes it (WriteFrame).
// Returns 0 on success, 1 when it cannot be serialised, 2 when the write fails.
int WritePacket(int socket_fd, const Drovex::Packet& packet, int timeout_ms, std::string* error);

// The protocol library writes its own lines about a packet that does not
// parse to standard error; the programs report such packets in their own
// texts, so the library's lines are dropped. Call once at start, before any
// other thread runs.
void InstallLibraryLogHandler();

}  // namespace packet
}  // namespace tarvix
