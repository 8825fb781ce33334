// drovex_client run for real: against Drovex_Server with stub compilers,
// and against a scripted server for the answers a real one rarely gives.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "drovex_test_server.h"
#include "packet/packet_frame.h"
#include "platform/platform.h"

namespace tarvix {
namespace buildclient {
namespace {

using testing::DrovexTestServer;
using testing::ReadFileText;

// The test name and process id keep the folders of parallel test processes apart. Anything left
// under the same name is removed first, so checks that a file does not exist can be relied on.
std::string TestFolder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string folder = std::string(TARVIX_TEST_TMP) + "/drovex_client/" + info->name() + "_" +
                       std::to_string(getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

struct ClientRun {
  int exit_code = -1;
  std::string out, err;
};

// The order is the one ClientMain expects, with the program path first. The tag goes into each
// file name, so that several clients can share a folder.
std::vector<std::string> ClientArgs(const std::string& port, const std::string& folder,
                                    const std::string& command, const std::string& tag = "") {
  return {std::string(TARVIX_BIN_DIR) + "/drovex_client", "7.44", "127.0.0.1", port,
          folder + "/main" + tag + ".pp", folder + "/main" + tag + ".obj",
          folder + "/main" + tag + ".log", command};
}

ClientRun RunClient(const std::vector<std::string>& argv, const std::string& folder,
                    const std::string& tag = "") {
  platform::ProcessOptions options;
  // The output goes to files that carry the tag too, so clients running side by side do not mix
  // their text.
  options.stdout_path = folder + "/client" + tag + ".out";
  options.stderr_path = folder + "/client" + tag + ".err";
  platform::ProcessResult run = platform::RunProgram(argv, 60000, options);
  ClientRun result;
  result.exit_code = run.exit_code;
  result.out = ReadFileText(options.stdout_path);
  result.err = ReadFileText(options.stderr_path);
  return result;
}

TEST(DrovexClient, WrongArgumentCountPrintsBannerAndUsage) {
  std::string folder = TestFolder();
  // The counts include the program path: 1 passes no arguments and 7 passes six, one short of what
  // the client needs.
  for (size_t count : {1u, 7u}) {
    std::vector<std::string> argv = ClientArgs("1", folder, "ardix_pic18");
    argv.resize(count);
    ClientRun run = RunClient(argv, folder);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out.rfind("Drovex Client Version 7.44\n", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "Usage: client <vers> <host> <port> <in> <out> <log> <cmd>\n");
  }
}

TEST(DrovexClient, UnresolvablePortEndsWithMinusOne) {
  std::string folder = TestFolder();
  ClientRun run = RunClient(ClientArgs("no-such-service-tarvix", folder, "ardix_pic18"), folder);
  // ClientMain returns -1 after the resolver throws, and an exit status keeps only the low eight
  // bits, hence 255.
  EXPECT_EQ(run.exit_code, 255);
  EXPECT_EQ(run.err.rfind("\nerror: ", 0), 0u) << run.err;
}

// Gives each test a running server in a subfolder of its own and a way to send one source through
// the client.
class ClientAgainstServer : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = TestFolder();
    server_.reset(new DrovexTestServer(folder_ + "/server"));
    ASSERT_TRUE(server_->Start()) << server_->Log();
  }
  ClientRun Run(const std::string& source, const std::string& command) {
    // The stream is a temporary, so the file is closed and complete before the client starts.
    std::ofstream(folder_ + "/main.pp", std::ios::binary) << source;
    return RunClient(ClientArgs(std::to_string(server_->port()), folder_, command), folder_);
  }
  std::string folder_;
  std::unique_ptr<DrovexTestServer> server_;
};

TEST_F(ClientAgainstServer, RemoteBuildWritesObjectAndLog) {
  ClientRun run = Run("int a;\n", "ardix_pic18 -O2 -t PIC18F452");
  EXPECT_EQ(run.exit_code, 0) << run.err << server_->Log();
  EXPECT_EQ(ReadFileText(folder_ + "/main.obj"), "OBJ[int a;\n]");
  std::string log = ReadFileText(folder_ + "/main.log");
  // rfind with position 0 tests for a prefix; whatever follows in the log is not compared.
  EXPECT_EQ(log.rfind("stub compiler\nargs: " + server_->folder() + "/ardix_pic18 -O2 -t PIC18F452 " +
                          server_->SessionFolder() + "/1_main.pp -o 1_main.pp.out",
                      0),
            0u)
      << log;
  EXPECT_EQ(run.err, "");
}

TEST_F(ClientAgainstServer, FailingCompileWritesOnlyTheLog) {
  ClientRun run = Run("FAIL", "ardix_pic18");
  EXPECT_EQ(run.exit_code, 1);
  // The client writes returned files without looking at the compiler's code, so the log arrives
  // although the build failed.
  EXPECT_NE(ReadFileText(folder_ + "/main.log").find("error: stub failure"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/main.obj"));
}

TEST_F(ClientAgainstServer, EmptyInputIsNotSent) {
  ClientRun run = Run("", "ardix_pic18");
  // The size is tested only after the server accepts the session. The client then leaves exit_code
  // at 0 and result_code at -1, which shows up as 255.
  EXPECT_EQ(run.exit_code, 255);
  EXPECT_EQ(run.err, "\nerror: input file '" + folder_ + "/main.pp' has zero length\n");
}

// A server that gives one scripted answer to INFO and, when that is OK, one
// to FILE, on a port of its own.
class ScriptedServer {
 public:
  // raw_start: bytes sent in place of the START packet when not empty.
  ScriptedServer(Drovex::Packet start, Drovex::Packet result, std::string raw_start = "")
      : start_(std::move(start)), result_(std::move(result)), raw_start_(std::move(raw_start)) {
    listen_fd_ = socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which asks the system for a free one; getsockname
    // reads back the port it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listen_fd_, 1);
    getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, when the socket already listens and port_ is set. A client may connect as soon
    // as the constructor returns, because the backlog holds it until Serve accepts.
    thread_ = std::thread([this] { Serve(); });
  }
  ~ScriptedServer() {
    // Serve uses listen_fd_, so the thread has to end before the descriptor is closed. The join
    // ends because each poll in Serve gives up after 20 seconds without activity.
    thread_.join();
    close(listen_fd_);
  }
  uint16_t port() const { return port_; }

 private:
  // Reads one byte at a time, so it never takes bytes beyond the end of the frame; the local
  // assembly would lose them for the next call. Gives false on a time-out, a closed connection, a
  // bad frame or after 1048576 bytes.
  bool Receive(int fd, Drovex::Packet* packet) {
    packet::FrameAssembly assembly;
    for (int i = 0; i < 1 << 20; ++i) {
      pollfd pfd = {fd, POLLIN, 0};
      if (poll(&pfd, 1, 20000) <= 0) return false;
      char byte;
      if (read(fd, &byte, 1) != 1) return false;
      int outcome = packet::ReadPacket(&byte, 1, assembly, packet);
      if (outcome != packet::kNeedMore) return outcome == packet::kPacketComplete;
    }
    return false;
  }
  void Serve() {
    pollfd pfd = {listen_fd_, POLLIN, 0};
    if (poll(&pfd, 1, 20000) <= 0) return;
    int fd = accept(listen_fd_, nullptr, nullptr);
    Drovex::Packet packet;
    std::string error;
    // Any complete packet counts as the INFO request; its contents are not checked.
    bool asked = Receive(fd, &packet);
    if (asked && !raw_start_.empty()) {
      packet::WriteFrame(fd, raw_start_, 5000, &error);
    } else if (asked && packet::WritePacket(fd, start_, 5000, &error) == 0 &&
               start_.session_start().status() == Drovex::Packet_SessionStart::OK &&
               Receive(fd, &packet)) {
      packet::WritePacket(fd, result_, 5000, &error);
    }
    // Wait, bounded, for the client to leave.
    pollfd done = {fd, POLLIN, 0};
    char byte;
    // Bytes still arriving are dropped, and read returns 0 once the client has closed its end.
    // Closing earlier would show the client an end of file during its wait.
    while (poll(&done, 1, 20000) > 0 && read(fd, &byte, 1) > 0) {
    }
    close(fd);
  }

  Drovex::Packet start_, result_;
  std::string raw_start_;
  int listen_fd_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
};

Drovex::Packet Start(Drovex::Packet_SessionStart_Status status, const char* text) {
  Drovex::Packet packet;
  packet.set_packet_type(Drovex::Packet::START);
  packet.mutable_session_start()->set_status(status);
  // The scripted results use session 9 too; the client would ignore a RES packet with another id
  // and time out.
  packet.mutable_session_start()->set_session_id(status == Drovex::Packet_SessionStart::OK ? 9 : 0);
  // Left unset when empty, so that has_text() is false and the client falls back to its own
  // wording, such as "unspecified".
  if (*text) packet.mutable_session_start()->set_text(text);
  return packet;
}

void AddFile(Drovex::Packet* packet, Drovex::Packet_FileData_FileType type,
             const std::string& contents, const std::string& server_name, int32_t declared_size) {
  // compressBound gives the largest size the output can need; compress then stores the real size,
  // to which the buffer is cut.
  uLongf size = compressBound(contents.size());
  std::string compressed(size, '\0');
  compress(reinterpret_cast<Bytef*>(&compressed[0]), &size,
           reinterpret_cast<const Bytef*>(contents.data()), contents.size());
  compressed.resize(size);
  Drovex::Packet_FileData* file = packet->mutable_result()->add_file_data();
  file->set_file_type(type);
  file->set_file_data(compressed);
  file->set_len(static_cast<int32_t>(size));
  file->set_compressed_file_size(static_cast<int32_t>(size));
  // Separate from the real size, so that a test can declare a wrong one.
  file->set_uncompressed_file_size(declared_size);
  file->set_file_name(server_name);
}

// Runs one client for each scripted answer and compares its exit code and error text, then checks
// which files were written.
TEST(DrovexClient, EachServerAnswerMapsToItsExitCode) {
  std::string folder = TestFolder();
  Drovex::Packet none;
  Drovex::Packet complete;
  complete.set_packet_type(Drovex::Packet::RES);
  complete.mutable_result()->set_session_id(9);
  complete.mutable_result()->set_status(Drovex::Packet_Result::Complete);
  complete.mutable_result()->set_code(0);
  // The server's names must not be where the files land.
  AddFile(&complete, Drovex::Packet_FileData::Object, "OBJECT", folder + "/evil.obj", 6);
  AddFile(&complete, Drovex::Packet_FileData::Log, "LOG", folder + "/evil.log", 3);
  Drovex::Packet oversized = complete;
  // 2147483647 is far above kMaxReturnedFileSize, 268435456, while the compressed bytes stay
  // valid.
  oversized.mutable_result()->mutable_file_data(0)->set_uncompressed_file_size(0x7fffffff);
  // The files stay in the packet, but the client does not look at them when the status is Error.
  Drovex::Packet error = complete;
  error.mutable_result()->set_status(Drovex::Packet_Result::Error);

  struct Case {
    Drovex::Packet start, result;
    int exit_code;
    std::string err;  // expected on standard error
    std::string raw_start = "";
  };
  // The order matters: each index becomes the tag of its files, and the checks at the end name
  // case 5 (complete) and case 6 (oversized) directly.
  const Case cases[] = {
      {Start(Drovex::Packet_SessionStart::Busy, "queue full"), none, 8,
       "\nerror: build server is busy: queue full\n"},
      {Start(Drovex::Packet_SessionStart::Unsupported, "x"), none, 7,
       "\nerror: build server error: unsupported toolchain (x)\n"},
      {Start(Drovex::Packet_SessionStart::Maintenance, "back at 5"), none, 11,
       "\nerror: build server maintenance break: back at 5\n"},
      {Start(Drovex::Packet_SessionStart::Error, ""), none, 2,
       "\nerror: build server error: unspecified\n"},
      {Start(Drovex::Packet_SessionStart::OK, ""), error, 2, "\nerror: unspecified server error\n"},
      {Start(Drovex::Packet_SessionStart::OK, ""), complete, 0, ""},
      {Start(Drovex::Packet_SessionStart::OK, ""), oversized, 1, "(not enough room"},
      // A frame of length 0: only the client's own text, not the library's.
      {none, none, 1, "\nerror: packet deserialisation error\n", std::string(4, '\0')},
  };
  // The refusals end only when the client's 8-second wait expires, so the
  // cases run side by side.
  std::vector<std::unique_ptr<ScriptedServer>> servers;
  std::vector<std::thread> runs;
  // Sized before the threads start, so each one fills its own element and the vector never moves.
  std::vector<ClientRun> results(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string tag = std::to_string(i);
    std::ofstream(folder + "/main" + tag + ".pp") << "int b;";
    servers.emplace_back(new ScriptedServer(cases[i].start, cases[i].result, cases[i].raw_start));
    std::vector<std::string> argv =
        ClientArgs(std::to_string(servers.back()->port()), folder, "ardix_pic18", tag);
    // argv, tag and i change with each pass and are captured by value; results and folder outlive
    // the threads and are captured by reference.
    runs.emplace_back([&, argv, tag, i] { results[i] = RunClient(argv, folder, tag); });
  }
  // The clients are joined first, because a server thread finishes only when its client has left.
  for (std::thread& run : runs) run.join();
  servers.clear();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(results[i].exit_code, cases[i].exit_code) << i << results[i].err;
    EXPECT_NE(results[i].err.find(cases[i].err), std::string::npos) << i << results[i].err;
    // The protobuf library would log parse errors under this name; ClientMain installs its log
    // handler before anything else.
    EXPECT_EQ(results[i].err.find("libprotobuf"), std::string::npos) << i << results[i].err;
    // An empty string is found in any text, so a case that expects silence needs this exact
    // comparison.
    if (cases[i].err.empty()) {
      EXPECT_EQ(results[i].err, "") << i;
    }
  }
  EXPECT_EQ(ReadFileText(folder + "/main5.obj"), "OBJECT");
  EXPECT_EQ(ReadFileText(folder + "/main5.log"), "LOG");
  // The files arrived under the paths given on the command line, and the names sent by the server
  // were not used.
  EXPECT_FALSE(std::filesystem::exists(folder + "/evil.obj"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/evil.log"));
  // Unpacking fails before the output is opened, so the oversized object leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(folder + "/main6.obj"));
}

}  // namespace
}  // namespace buildclient
}  // namespace tarvix
