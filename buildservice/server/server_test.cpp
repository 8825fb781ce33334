// Drovex_Server run for real on loopback, with stub compilers, driven by a
// scripted client.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "drovex_test_server.h"
#include "listener.h"

namespace tarvix {
namespace buildserver {
namespace {

using testing::DrovexTestServer;
using testing::EntryContents;
using testing::FilePacket;
using testing::InfoPacket;
using testing::ScriptedClient;

std::string TestFolder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(TARVIX_TEST_TMP) + "/drovex_server/" + info->name() + "_" +
         std::to_string(getpid());
}

// One row of dx_session as column name -> text ("NULL" for null).
std::map<std::string, std::string> SessionRow(const std::string& folder, int64_t id) {
  std::map<std::string, std::string> row;
  sqlite3* db = nullptr;
  sqlite3_open_v2((folder + "/Drovex_Server.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM dx_session WHERE id = ?1", -1, &statement, nullptr);
  sqlite3_bind_int64(statement, 1, id);
  if (sqlite3_step(statement) == SQLITE_ROW) {
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const unsigned char* text = sqlite3_column_text(statement, i);
      row[sqlite3_column_name(statement, i)] =
          text ? reinterpret_cast<const char*>(text) : "NULL";
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return row;
}

// The session deletes a job's files just after it has sent the answer.
bool WaitUntilEmpty(const std::string& folder) {
  for (int waited = 0; waited < 5000; waited += 20) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec) && std::filesystem::is_empty(folder, ec))
      return true;
    platform::SleepMs(20);
  }
  return false;
}

class ServerTest : public ::testing::Test {
 protected:
  void StartServer(const std::string& settings = "") {
    server_.reset(new DrovexTestServer(TestFolder(), settings));
    ASSERT_TRUE(server_->Start()) << server_->Log();
  }

  // INFO accepted; returns the session id.
  int32_t OpenSession(ScriptedClient& client, const std::string& version = "7.44") {
    EXPECT_TRUE(client.Send(InfoPacket(version)));
    Drovex::Packet start;
    EXPECT_TRUE(client.Receive(&start));
    EXPECT_EQ(start.packet_type(), Drovex::Packet::START);
    EXPECT_EQ(start.session_start().status(), Drovex::Packet_SessionStart::OK);
    return start.session_start().session_id();
  }

  // Sends a FILE and reads RES packets until one that is not Busy.
  Drovex::Packet Build(ScriptedClient& client, int32_t session_id, const std::string& name,
                       const std::string& source, const std::string& command) {
    EXPECT_TRUE(client.Send(FilePacket(session_id, name, source, command)));
    Drovex::Packet result;
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(client.Receive(&result, 15000));
      EXPECT_EQ(result.packet_type(), Drovex::Packet::RES);
      if (result.result().status() != Drovex::Packet_Result::Busy) break;
      EXPECT_EQ(result.result().timeout(), 10000);
    }
    return result;
  }

  std::unique_ptr<DrovexTestServer> server_;
};

TEST_F(ServerTest, InfoGetsStartWithConsecutiveSessionIds) {
  StartServer();
  ScriptedClient first(server_->port());
  ScriptedClient second(server_->port());
  // The suite's own compilers send their own versions.
  EXPECT_EQ(OpenSession(first, "8.01"), 1);
  EXPECT_EQ(OpenSession(second, "7.40"), 2);
}

TEST_F(ServerTest, RefusalsAnswerWithTheirStatusAndText) {
  StartServer();
  struct Refusal {
    const char* maintenance;
    std::string version;
    Drovex::Packet_InfoRequest_CompilerType type;
    Drovex::Packet_SessionStart_Status status;
    const char* text;      // START text, "" for none
    const char* log_line;  // expected in the log, "" for none
  };
  const Refusal cases[] = {
      {"0", "7.4", Drovex::Packet_InfoRequest::Ardix, Drovex::Packet_SessionStart::Unsupported, "",
       "error: unsupported compiler version (expected 7.44, received 7.4)"},
      {"0", "7.44 ", Drovex::Packet_InfoRequest::Ardix, Drovex::Packet_SessionStart::Unsupported,
       "", "received 7.44 )"},
      {"0", "7.44", Drovex::Packet_InfoRequest::Zorbel, Drovex::Packet_SessionStart::Unsupported,
       "", "error: unsupported compiler type"},
      {"30", "7.44", Drovex::Packet_InfoRequest::VeskAsm, Drovex::Packet_SessionStart::Unsupported,
       "build server will enter maintenance mode in about 30 minutes", ""},
      {"-5", "7.44", Drovex::Packet_InfoRequest::Ardix, Drovex::Packet_SessionStart::Maintenance,
       "build server in maintenance mode (about 5 minutes left)",
       "error: build server in maintenance mode (about 5 minutes left)"},
      {"30", "7.44", Drovex::Packet_InfoRequest::Ardixpp, Drovex::Packet_SessionStart::OK,
       "build server will enter maintenance mode in about 30 minutes", ""},
  };
  for (const Refusal& c : cases) {
    // The setting is read anew at every request.
    server_->WriteSettings(std::string("Maintenance=") + c.maintenance + "\n");
    ScriptedClient client(server_->port());
    ASSERT_TRUE(client.Send(InfoPacket(c.version, c.type)));
    Drovex::Packet start;
    ASSERT_TRUE(client.Receive(&start)) << c.version;
    EXPECT_EQ(start.session_start().status(), c.status) << c.version;
    EXPECT_EQ(start.session_start().text(), c.text);
    EXPECT_EQ(start.session_start().has_text(), *c.text != '\0');
    if (c.status != Drovex::Packet_SessionStart::OK) {
      EXPECT_EQ(start.session_start().session_id(), 0);
    }
    if (*c.log_line) {
      EXPECT_TRUE(server_->WaitForLog(c.log_line)) << server_->Log();
    }
  }
  EXPECT_EQ(server_->Log().find("error: build server will enter"), std::string::npos);
}

TEST_F(ServerTest, BuildReturnsObjectAndLogAndRecordsTheJob) {
  StartServer();
  ScriptedClient client(server_->port());
  int32_t id = OpenSession(client);
  Drovex::Packet result =
      Build(client, id, "..\\..\\main.c", "int x;", "ardix_pic18 -O2 -t PIC18F452");
  ASSERT_EQ(result.result().status(), Drovex::Packet_Result::Complete) << server_->Log();
  EXPECT_EQ(result.result().session_id(), id);
  EXPECT_EQ(result.result().code(), 0);
  ASSERT_EQ(result.result().file_data_size(), 2);
  const Drovex::Packet_FileData& object = result.result().file_data(0);
  const Drovex::Packet_FileData& log = result.result().file_data(1);
  EXPECT_EQ(object.file_type(), Drovex::Packet_FileData::Object);
  EXPECT_EQ(EntryContents(object), "OBJ[int x;]");
  EXPECT_EQ(object.file_name(), server_->SessionFolder() + "/1_main.c.out");
  EXPECT_EQ(log.file_type(), Drovex::Packet_FileData::Log);
  std::string log_text = EntryContents(log);
  EXPECT_NE(log_text.find("-O2 -t PIC18F452 " + server_->SessionFolder() + "/1_main.c -o 1_main.c.out"),
            std::string::npos)
      << log_text;
  // The compiler runs in the session folder.
  EXPECT_NE(log_text.find("cwd: " + server_->SessionFolder() + "\n"), std::string::npos)
      << log_text;
  EXPECT_EQ(object.len(), object.compressed_file_size());
  EXPECT_EQ(static_cast<size_t>(log.uncompressed_file_size()), log_text.size());

  // The job's files are gone, the session folder stays.
  EXPECT_TRUE(WaitUntilEmpty(server_->SessionFolder()));

  auto row = SessionRow(server_->folder(), 1);
  EXPECT_EQ(row["ip"], "127.0.0.1");
  EXPECT_EQ(row["port"], std::to_string(server_->port()));
  EXPECT_EQ(row["result"], "1");
  EXPECT_EQ(row["result_code"], "0");
  EXPECT_EQ(row["file_name"], "1_main.c");
  EXPECT_EQ(row["cmd"], "ardix_pic18 -O2 -t PIC18F452");
  EXPECT_EQ(row["time"].size(), 19u);
  for (const char* column : {"time_start", "time_connect", "time_build", "time_end"})
    EXPECT_NE(row[column], "NULL") << column;
  EXPECT_LE(std::stoll(row["time_connect"]), std::stoll(row["time_build"]));
  EXPECT_LE(std::stoll(row["time_build"]), std::stoll(row["time_end"]));
  EXPECT_TRUE(server_->WaitForLog("build succeeded"));
}

TEST_F(ServerTest, HalcyraObjectIsCollectedAndFailuresReturnOnlyTheLog) {
  StartServer();
  {
    ScriptedClient client(server_->port());
    int32_t id = OpenSession(client, "7.40");
    Drovex::Packet result = Build(client, id, "main.c", "int y;", "halcyra_pic18 -npp -O1");
    ASSERT_EQ(result.result().status(), Drovex::Packet_Result::Complete) << server_->Log();
    ASSERT_EQ(result.result().file_data_size(), 2);
    EXPECT_EQ(EntryContents(result.result().file_data(0)), "OBJ[int y;]");
    std::string log_text = EntryContents(result.result().file_data(1));
    EXPECT_EQ(log_text.find("unrecognised"), std::string::npos) << log_text;
    EXPECT_EQ(log_text.find("error:"), std::string::npos) << log_text;
  }
  for (const char* source : {"FAIL", "EXIT2"}) {
    ScriptedClient client(server_->port());
    int32_t id = OpenSession(client);
    Drovex::Packet result = Build(client, id, "main.c", source, "ardix++_pic16");
    EXPECT_EQ(result.result().status(), Drovex::Packet_Result::Complete);
    EXPECT_EQ(result.result().code(), source[0] == 'F' ? 1 : 2);
    ASSERT_EQ(result.result().file_data_size(), 1);
    EXPECT_EQ(result.result().file_data(0).file_type(), Drovex::Packet_FileData::Log);
  }
}

TEST_F(ServerTest, RefusedCommandLinesRunNothing) {
  StartServer();
  const char* refused[] = {
      "ardix_pic18 -O2 ; touch pwned",
      "ardix_pic18 -O2 `touch pwned`",
      "ardix_pic18 -O2 $(touch pwned)",
      "ardix_pic18 -o \"pwned\"",
      "ardix_pic18 -log pwned",
      "/bin/sh -c touch",
      "ardix_pic99 -O2",
      // A word that begins with '/' is a path, never an option.
      "ardix_pic18 /O2",
      "ardix_pic18 -O2 /etc",
  };
  int64_t row_id = 0;
  for (const char* command : refused) {
    ScriptedClient client(server_->port());
    ++row_id;
    int32_t id = OpenSession(client);
    Drovex::Packet result = Build(client, id, "main.c", "int z;", command);
    EXPECT_EQ(result.result().status(), Drovex::Packet_Result::Error) << command;
    EXPECT_FALSE(result.result().has_code()) << command;
    auto row = SessionRow(server_->folder(), row_id);
    EXPECT_EQ(row["result"], "0") << command;
    EXPECT_EQ(row["result_code"], "0") << command;
    EXPECT_NE(row["time_connect"], "NULL") << command;
    EXPECT_NE(row["time_end"], "NULL") << command;
    EXPECT_EQ(row["time_build"], "NULL") << command;
    EXPECT_EQ(row["file_name"], "NULL") << command;
    EXPECT_EQ(row["cmd"], "NULL") << command;
  }
  EXPECT_TRUE(server_->WaitForLog("error: error parsing command line 'ardix_pic18 -O2\""));
  EXPECT_TRUE(server_->WaitForLog("error: error parsing command line 'ardix_pic18\""));
  // No compiler ran: none of them wrote a log.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(server_->SessionFolder()))
    EXPECT_NE(entry.path().extension(), ".log") << entry.path();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(server_->folder()))
    EXPECT_EQ(entry.path().filename().string().find("pwned"), std::string::npos) << entry.path();
}

TEST_F(ServerTest, HostileFileNameStaysInTheSessionFolder) {
  StartServer();
  ScriptedClient client(server_->port());
  int32_t id = OpenSession(client);
  Drovex::Packet result =
      Build(client, id, "../../x;touch pwned $(id).c", "int w;", "ardix_pic18 -O1");
  ASSERT_EQ(result.result().status(), Drovex::Packet_Result::Complete) << server_->Log();
  EXPECT_EQ(result.result().file_data(0).file_name(),
            server_->SessionFolder() + "/1_x_touch_pwned___id_.c.out");
  EXPECT_TRUE(WaitUntilEmpty(server_->SessionFolder()));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(server_->folder()))
    EXPECT_EQ(entry.path().filename().string().find("pwned"), std::string::npos) << entry.path();
}

TEST_F(ServerTest, NamesInOptionsAreNamesInTheSessionFolder) {
  StartServer();
  ScriptedClient client(server_->port());
  int32_t id = OpenSession(client);
  // The value word is handed on as it stands; the compiler takes it for an
  // input file, which it looks for in the session folder only.
  Drovex::Packet result = Build(client, id, "main.c", "int u;", "ardix_pic18 -W1 Drovex_Server");
  ASSERT_EQ(result.result().status(), Drovex::Packet_Result::Complete) << server_->Log();
  ASSERT_GE(result.result().file_data_size(), 1);
  const int files = result.result().file_data_size();
  std::string log_text = EntryContents(result.result().file_data(files - 1));
  EXPECT_NE(log_text.find("cannot open Drovex_Server\n"), std::string::npos) << log_text;
}

// Whether a process of that id still exists (reaped processes do not).
bool ProcessExists(const std::string& pid_text) {
  if (pid_text.empty()) return false;
  return kill(static_cast<pid_t>(std::stol(pid_text)), 0) == 0;
}

TEST_F(ServerTest, CompilerPastTheTimeLimitIsStoppedAndTheBuildFails) {
  StartServer("BuildTimeout=1\n");
  ScriptedClient client(server_->port());
  int32_t id = OpenSession(client);
  Drovex::Packet result = Build(client, id, "main.c", "SLEEP", "ardix_pic18 -O2");
  ASSERT_EQ(result.result().status(), Drovex::Packet_Result::Complete) << server_->Log();
  EXPECT_EQ(result.result().code(), 1);
  ASSERT_EQ(result.result().file_data_size(), 1);
  EXPECT_EQ(result.result().file_data(0).file_type(), Drovex::Packet_FileData::Log);
  const std::string message = "compiler 'ardix_pic18' stopped after the build time limit of 1 s";
  EXPECT_EQ(EntryContents(result.result().file_data(0)), "error: " + message + "\n");
  EXPECT_TRUE(server_->WaitForLog("error: " + message + "\n")) << server_->Log();
  EXPECT_FALSE(ProcessExists(testing::ReadFileText(server_->SessionFolder() + "/stub.pid")));
  // The builder is free again for the next job.
  ScriptedClient other(server_->port());
  int32_t other_id = OpenSession(other);
  Drovex::Packet next = Build(other, other_id, "next.c", "int t;", "ardix_pic18");
  EXPECT_EQ(next.result().status(), Drovex::Packet_Result::Complete);
  EXPECT_EQ(next.result().code(), 0);
}

TEST_F(ServerTest, StopEndsRunningCompilers) {
  StartServer();
  ScriptedClient client(server_->port());
  int32_t id = OpenSession(client);
  ASSERT_TRUE(client.Send(FilePacket(id, "main.c", "SLEEP", "ardix_pic18")));
  const std::string pid_file = server_->SessionFolder() + "/stub.pid";
  for (int waited = 0; waited < 5000 && testing::ReadFileText(pid_file).empty(); waited += 20)
    platform::SleepMs(20);
  std::string pid = testing::ReadFileText(pid_file);
  ASSERT_TRUE(ProcessExists(pid)) << server_->Log();
  uint64_t start = platform::TickCount();
  EXPECT_TRUE(server_->Stop());
  EXPECT_LT(platform::TickCount() - start, 5000u);
  EXPECT_FALSE(ProcessExists(pid));
  const std::string stop_line =
      "error: compiler 'ardix_pic18' stopped: the build server is stopping";
  EXPECT_NE(server_->Log().find(stop_line), std::string::npos) << server_->Log();
}

TEST_F(ServerTest, FileBeforeAcceptedInfoIsRefused) {
  StartServer();
  ScriptedClient client(server_->port());
  ASSERT_TRUE(client.Send(FilePacket(0, "main.c", "int v;", "ardix_pic18")));
  Drovex::Packet result;
  ASSERT_TRUE(client.Receive(&result));
  EXPECT_EQ(result.result().status(), Drovex::Packet_Result::Error);
  EXPECT_EQ(result.result().session_id(), 0);
  EXPECT_EQ(result.result().file_data_size(), 0);
  EXPECT_FALSE(std::filesystem::exists(server_->SessionFolder() + "/0_main.c"));
}

TEST_F(ServerTest, BadFramesEndTheSession) {
  StartServer("MaxPacket=4096\n");
  {
    ScriptedClient client(server_->port());
    ASSERT_TRUE(client.SendRaw(std::string("\x00\x00\x01\x00", 4)));  // 65536 bytes
    EXPECT_TRUE(client.ClosedByPeer(5000));
    EXPECT_TRUE(server_->WaitForLog("error: packet too large"));
  }
  {
    ScriptedClient client(server_->port());
    ASSERT_TRUE(client.SendRaw(std::string("\x00\x00\x00\x00", 4)));
    EXPECT_TRUE(server_->WaitForLog("error: packet deserialisation error"));
    // Only the server's own texts: the protocol library's lines are dropped.
    EXPECT_EQ(server_->Stderr(), "");
  }
  {
    Drovex::Packet start;
    start.set_packet_type(Drovex::Packet::START);
    start.mutable_session_start()->set_status(Drovex::Packet_SessionStart::OK);
    start.mutable_session_start()->set_session_id(3);
    ScriptedClient client(server_->port());
    ASSERT_TRUE(client.Send(start));
    EXPECT_TRUE(server_->WaitForLog("error: unexpected packet type"));
  }
}

TEST_F(ServerTest, SessionTableHasItsSchemaAndRowsOfIdleClients) {
  StartServer();
  {
    ScriptedClient client(server_->port());
    OpenSession(client);
  }
  server_->Stop();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((server_->folder() + "/Drovex_Server.sqlite").c_str(), &db,
                            SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'dx_session'", -1,
                     &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
            "CREATE TABLE dx_session (id INTEGER PRIMARY KEY ASC, ip TEXT not null, port INTEGER, "
            "time INTEGER not null, time_start INTEGER not null, time_connect INTEGER null, "
            "time_build INTEGER null, time_end INTEGER null, result INTEGER null, result_code "
            "INTEGER null, file_name TEXT null, cmd TEXT null)");
  sqlite3_finalize(statement);
  sqlite3_close(db);
  auto row = SessionRow(server_->folder(), 1);
  EXPECT_NE(row["time_start"], "NULL");
  EXPECT_EQ(row["time_connect"], "NULL");
  EXPECT_EQ(row["cmd"], "NULL");
  std::string log = server_->Log();
  EXPECT_EQ(log.find("service started"), 0u) << log;
  EXPECT_NE(log.find("session " + std::to_string(server_->port()) + " has ended"), std::string::npos);
  EXPECT_NE(log.find("disconnected from db 'Drovex_Server.sqlite'"), std::string::npos);
  EXPECT_NE(log.find("service finished"), std::string::npos);
}

TEST_F(ServerTest, FrequentConnectionsAreDelayedAndLogged) {
  StartServer();
  const std::string warning = "warning: too frequent connection from 127.0.0.1:" +
                              std::to_string(server_->port()) + " (delayed ";
  // The gap is measured between accepts, and each accept writes a session
  // row first: on a busy machine one burst of two may already be 100 ms apart,
  // so a few bursts are tried.
  bool logged = false;
  for (int burst = 0; burst < 8 && !logged; ++burst) {
    ScriptedClient first(server_->port());
    ScriptedClient second(server_->port());
    OpenSession(first);
    OpenSession(second);
    logged = server_->WaitForLog(warning, 1000);
  }
  EXPECT_TRUE(logged) << server_->Log();
}

TEST(ServiceCommands, HelpPrintsUsageAndUnknownArgumentsAreLogged) {
  DrovexTestServer server(TestFolder());
  struct Case {
    const char* argument;
    const char* printed;
    const char* logged;
  };
  const Case cases[] = {
      {"/?", "usage: Drovex_Server install      install build service\n"
             "       Drovex_Server remove       remove build service\n", ""},
      {"HELP", "usage: Drovex_Server install", ""},
      {"xyz", "", "error: unknown command line argument xyz (ignored)\n"},
  };
  for (const Case& c : cases) {
    platform::ProcessOptions options;
    options.working_folder = server.folder();
    options.stdout_path = server.folder() + "/stdout.txt";
    platform::ProcessResult run =
        platform::RunProgram({server.folder() + "/Drovex_Server", c.argument}, 10000, options);
    EXPECT_EQ(run.exit_code, 0) << c.argument;
    std::string printed = testing::ReadFileText(options.stdout_path);
    if (*c.printed) {
      EXPECT_EQ(printed.rfind(c.printed, 0), 0u) << printed;
    } else {
      EXPECT_EQ(printed, "");
    }
    if (*c.logged) {
      EXPECT_NE(server.Log().find(c.logged), std::string::npos) << server.Log();
    }
  }
  EXPECT_EQ(server.Log().rfind("Tarvix Build Server Version 7.44 (service)\n", 0), 0u);
}

TEST(FloodGuard, DelaysAClientThatComesBackWithin100ms) {
  FloodGuard guard;
  EXPECT_EQ(guard.DelayFor("10.0.0.1", 1000), 0u);
  guard.Record("10.0.0.1", 1000);
  EXPECT_EQ(guard.DelayFor("10.0.0.1", 1030), 70u);
  EXPECT_EQ(guard.DelayFor("10.0.0.1", 1100), 0u);
  EXPECT_EQ(guard.DelayFor("10.0.0.2", 1030), 0u);
  guard.Record("10.0.0.3", 0xFFFFFFF0u);  // the tick count wraps
  EXPECT_EQ(guard.DelayFor("10.0.0.3", 0x10u), 68u);
}

}  // namespace
}  // namespace buildserver
}  // namespace tarvix
