#include "service.h"

#include <errno.h>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include <boost/thread.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "build_queue.h"
#include "listener.h"
#include "packet/packet_frame.h"
#include "platform/platform.h"
#include "server_log.h"
#include "server_settings.h"
#include "session_database.h"

namespace tarvix {
namespace buildserver {

namespace {

constexpr const char* kServiceName = "Drovex_Server";
constexpr const char* kUnitFolder = "/etc/systemd/system/";

std::string UnitPath() { return std::string(kUnitFolder) + kServiceName + ".service"; }

// systemctl with an argument vector; its exit code, or -1 when it could not
// be started.
int Systemctl(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"systemctl"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  platform::ProcessOptions options;
  options.search_path = true;
  platform::ProcessResult run = platform::RunProgram(argv, 60000, options);
  return run.outcome == platform::ProcessOutcome::Exited ? run.exit_code : -1;
}

// The service runs as an ordinary user: the one who installs it through
// sudo, else the caller unless that is root, else nobody.
std::string ServiceUser() {
  const char* sudo_user = getenv("SUDO_USER");
  if (sudo_user && *sudo_user && std::string(sudo_user) != "root") return sudo_user;
  if (geteuid() != 0) {
    if (struct passwd* pw = getpwuid(geteuid())) return pw->pw_name;
  }
  return "nobody";
}

bool InstallService() {
  std::string program = ProgramPath();
  if (program.empty()) {
    LogError("GetModuleFileName failed (", std::to_string(errno), ")");
    return false;
  }
  if (platform::FileExists(UnitPath())) {
    LogError("CreateService failed (", std::to_string(EEXIST), ")");
    return false;
  }
  if (!platform::WriteFileAtomically(UnitPath(), ServiceUnitText(program, ServiceUser()))) {
    LogError("CreateService failed (", std::to_string(errno), ")");
    return false;
  }
  Systemctl({"daemon-reload"});
  int code = Systemctl({"enable", std::string(kServiceName) + ".service"});
  if (code != 0) LogError("CreateService failed (", std::to_string(code), ")");
  return code == 0;
}

bool ServiceExists() {
  if (platform::FileExists(UnitPath())) return true;
  LogError("Service doesn't exist");
  return false;
}

void StartBuildService() {
  if (!ServiceExists()) return;
  int code = Systemctl({"start", std::string(kServiceName) + ".service"});
  if (code != 0) LogError("StartService failed (", std::to_string(code), ")");
}

void StopBuildService() {
  if (!ServiceExists()) return;
  Systemctl({"stop", "--no-block", std::string(kServiceName) + ".service"});
}

void RemoveService() {
  if (!ServiceExists()) return;
  Systemctl({"disable", std::string(kServiceName) + ".service"});
  if (!platform::DeleteFile(UnitPath())) {
    LogError("DeleteService failed (", std::to_string(errno), ")");
    return;
  }
  Systemctl({"daemon-reload"});
}

// The foreground service run: configuration, then the server until stopped.
void ServiceMain() {
  if (ProgramPath().empty()) {
    LogError("GetModuleFileName failed (", std::to_string(errno), ")");
    return;
  }
  LoadSettings(ConfigFilePath());
  LogLine("service started");
  RunServer(Settings().ports);
  LogLine("service finished");
}

void Ending() {
  ReleaseListeners();
  ReleaseEventLoop();
  if (Database().IsOpen()) {
    Database().Close();
    LogLine("(" + FormatTimestamp() + ") disconnected from db '" + kSessionDatabaseName + "'");
  }
}

}  // namespace

std::string ServiceUnitText(const std::string& program_path, const std::string& user) {
  std::string folder = program_path.substr(0, program_path.rfind('/') + 1);
  return "[Unit]\n"
         "Description=Concurrent build server for Tarvix tools deployed on local and remote "
         "computers\n"
         "After=network.target\n"
         "\n"
         "[Service]\n"
         "Type=simple\n"
         "ExecStart=\"" + program_path + "\"\n"
         "WorkingDirectory=" + folder + "\n"
         "User=" + user + "\n"
         "NoNewPrivileges=yes\n"
         "KillSignal=SIGTERM\n"
         "Restart=on-failure\n"
         "\n"
         "[Install]\n"
         "WantedBy=multi-user.target\n";
}

void RunServer(const std::set<uint16_t>& ports) {
  if (!Database().Open(kSessionDatabaseName)) return;
  LogLine("(" + FormatTimestamp() + ") connected to db '" + kSessionDatabaseName + "'");
  boost::thread_group builders;
  for (int i = 0; i < Settings().max_thread; ++i) {
    try {
      builders.create_thread(SBuilder());
    } catch (const std::exception& e) {
      LogError("failed to start builder thread: ", e.what());
      break;
    }
  }
  RunListeners(ports);
  // Without a listener the service stays up, idle, until it is stopped.
  while (!StopFlag().load()) platform::SleepMs(100);
  builders.join_all();
}

int ServerMain(int argc, char** argv) {
  packet::InstallLibraryLogHandler();
  LogLine(std::string("Tarvix Build Server Version ") + kServerVersion + " (service)");
  try {
    if (argc < 2) {
      EmptyLog();
      platform::StopSignalWatcher watcher([](int) {
        StopFlag().store(true);
        BuildQueue().Stop();
        StopEventLoop();
      });
      ServiceMain();
    } else {
      std::string command = argv[1];
      if (strcasecmp(command.c_str(), "install") == 0) {
        std::printf("Installing and starting Tarvix Build service...\n");
        if (InstallService()) StartBuildService();
      } else if (strcasecmp(command.c_str(), "remove") == 0) {
        std::printf(
            "Stopping and removing Tarvix Build service. If service fails to stop, stop it "
            "manually (you need to be logged in as administrator)...\n");
        StopBuildService();
        RemoveService();
      } else if (strcasecmp(command.c_str(), "help") == 0 || command == "?" || command == "/?" ||
                 command == "-?") {
        std::printf("usage: Drovex_Server install      install build service\n");
        std::printf("       Drovex_Server remove       remove build service\n");
      } else {
        LogError("unknown command line argument ", command, " (ignored)");
      }
    }
  } catch (const std::exception& e) {
    LogError("exception ", e.what());
  }
  Ending();
  return 0;
}

}  // namespace buildserver
}  // namespace tarvix
