/*
 * Checks the length-prefixed framing of Drovex packets when reading and when writing, in memory
 * and over Unix socket pairs. Reading goes through a FrameAssembly, which carries a partly
 * received frame from one ReadPacket call to the next, so each frame here starts with a fresh one.
 * Bodies come from SerialisePacket or are written by hand, and FramePacket puts the prefix in
 * front.
 */
#include "packet/packet_frame.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvix {
namespace packet {
namespace {

std::string Framed(const std::string& body) { return FramePacket(body); }

// Feeds a frame to ReadPacket in pieces of the given size; returns the
// outcome of the last call and how many calls were made.
int Feed(const std::string& frame, size_t piece, Drovex::Packet* packet, int* calls) {
  FrameAssembly state;
  int outcome = kNeedMore;
  *calls = 0;
  for (size_t pos = 0; pos < frame.size(); pos += piece) {
    // Looks at the outcome of the call before. A 10-byte frame in pieces of 3 goes in as 3, 3, 3
    // and 1 bytes: the first three calls must ask for more, and the fourth outcome is returned for
    // the caller to judge.
    EXPECT_EQ(outcome, kNeedMore) << "completed before the last byte";
    outcome = ReadPacket(frame.data() + pos, std::min(piece, frame.size() - pos), state, packet);
    ++*calls;
  }
  return outcome;
}

TEST(PacketFrame, PacketSplitOverManyReadsCompletesOnLastByte) {
  Drovex::Packet sent;
  sent.set_packet_type(Drovex::Packet::INFO);
  sent.mutable_info_request()->set_compiler_type(Drovex::Packet_InfoRequest::Ardix);
  sent.mutable_info_request()->set_compiler_version("7.44");
  std::string body;
  ASSERT_TRUE(SerialisePacket(sent, &body));
  // Pieces of 1 and 3 cut through the 4-byte prefix, 5 brings the prefix with one byte of body,
  // and 1024 takes the whole frame in one call.
  for (size_t piece : {1u, 3u, 5u, 1024u}) {
    Drovex::Packet got;
    int calls = 0;
    EXPECT_EQ(Feed(Framed(body), piece, &got, &calls), kPacketComplete) << piece;
    EXPECT_EQ(got.info_request().compiler_version(), "7.44");
  }
}

TEST(PacketFrame, LengthPrefixIsLittleEndian) {
  std::string frame = Framed(std::string(300, 'x'));
  ASSERT_EQ(frame.size(), 304u);
  // 300 is 0x12C, so the low byte 2C comes first, then 01. The explicit length 4 keeps the zero
  // bytes, at which a plain C string would end.
  EXPECT_EQ(frame.substr(0, 4), std::string("\x2C\x01\x00\x00", 4));
}

// Bodies written byte by byte so that values the schema does not list can be
// put on the wire.
struct ParseCase {
  const char* name;
  std::string body;
  bool parses;
};

// Under proto2 an enum value the schema does not list is set aside as an unknown field. A required
// field then counts as missing and the parse fails, while an optional one reads as its default.
TEST(PacketFrame, ParsesByProto2Rules) {
  const ParseCase cases[] = {
      {"empty frame lacks packet_type", std::string(), false},
      {"packet_type 3", std::string("\x08\x03", 2), false},
      {"compiler_type 6", std::string("\x08\x00\x12\x05\x08\x06\x12\x01x", 9), false},
      {"session start without id", std::string("\x08\x01\x1a\x02\x08\x00", 6), false},
      {"empty file data", std::string("\x08\x02\x22\x00", 4), true},
      {"file_type 7", std::string("\x08\x02\x22\x02\x10\x07", 6), true},
  };
  for (const ParseCase& c : cases) {
    FrameAssembly state;
    Drovex::Packet packet;
    std::string frame = Framed(c.body);
    EXPECT_EQ(ReadPacket(frame.data(), frame.size(), state, &packet),
              c.parses ? kPacketComplete : kParseFailed)
        << c.name;
    if (c.parses && packet.has_file_data()) {
      EXPECT_EQ(packet.file_data().file_type(), Drovex::Packet_FileData::None) << c.name;
    }
  }
}

TEST(PacketFrame, ResultTimeoutDefaultsTo1000) {
  Drovex::Packet packet;
  packet.set_packet_type(Drovex::Packet::RES);
  packet.mutable_result()->set_session_id(4);
  packet.mutable_result()->set_status(Drovex::Packet_Result::Busy);
  std::string body;
  ASSERT_TRUE(SerialisePacket(packet, &body));
  FrameAssembly state;
  Drovex::Packet got;
  std::string frame = Framed(body);
  ASSERT_EQ(ReadPacket(frame.data(), frame.size(), state, &got), kPacketComplete);
  // The default is supplied on the reading side: the field is still unset after the trip.
  EXPECT_FALSE(got.result().has_timeout());
  EXPECT_EQ(got.result().timeout(), 1000);
}

TEST(PacketFrame, LengthAboveBoundIsRefusedBeforeAllocating) {
  // Little-endian 0x7FFFFFFF, far above the bound of 1024 passed below. No body follows, so the
  // refusal rests on the prefix alone.
  std::string prefix("\xff\xff\xff\x7f", 4);
  FrameAssembly state;
  Drovex::Packet packet;
  EXPECT_EQ(ReadPacket(prefix.data(), prefix.size(), state, &packet, 1024), kTooLarge);
  EXPECT_TRUE(state.data.empty());
}

TEST(PacketFrame, UnserialisablePacketIsNotWritten) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  Drovex::Packet incomplete;  // packet_type unset
  std::string error;
  EXPECT_EQ(WritePacket(fds[0], incomplete, 1000, &error), 1);
  Drovex::Packet ok;
  ok.set_packet_type(Drovex::Packet::START);
  ok.mutable_session_start()->set_status(Drovex::Packet_SessionStart::OK);
  ok.mutable_session_start()->set_session_id(1);
  // Goes to the same socket as the refused packet. Had that one left even a single byte behind,
  // the read below would start with it and the frame would not parse.
  EXPECT_EQ(WritePacket(fds[0], ok, 1000, &error), 0);
  char buffer[64];
  ssize_t n = read(fds[1], buffer, sizeof buffer);
  FrameAssembly state;
  Drovex::Packet got;
  ASSERT_GT(n, 0);
  EXPECT_EQ(ReadPacket(buffer, static_cast<size_t>(n), state, &got), kPacketComplete);
  EXPECT_EQ(got.session_start().session_id(), 1);
  close(fds[0]);
  close(fds[1]);
}

TEST(PacketFrame, WriteToPeerThatStopsReadingEndsAtTheLimit) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  std::string error;
  // Nothing reads fds[1], so 8 MiB fills the socket's buffers and the write stalls until the limit
  // of 50 ends it.
  EXPECT_FALSE(WriteFrame(fds[0], std::string(8 * 1024 * 1024, 'x'), 50, &error));
  EXPECT_EQ(error.rfind("write: ", 0), 0u);
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace packet
}  // namespace tarvix
