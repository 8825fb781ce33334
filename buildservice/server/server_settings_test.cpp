#include "server_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tarvix {
namespace buildserver {
namespace {

std::string WriteIni(const std::string& text) {
  std::string folder = std::string(TARVIX_TEST_TMP) + "/drovex_settings_" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  std::string path = folder + "/Drovex_Server.ini";
  std::ofstream(path) << text;
  return path;
}

TEST(ServerSettings, ValuesAndLimits) {
  struct Case {
    const char* ini;
    int max_thread;
    bool logging;
    const char* output;  // "" = the program folder
    std::set<uint16_t> ports;
  };
  const Case cases[] = {
      {"", 4, false, "", {}},
      {"[Other]\nMaxThread=8\n", 4, false, "", {}},
      {"[Settings]\nMaxThread=64\nLogging=1\n", 64, true, "", {}},
      {"[settings]\r\nmaxthread=2\r\n", 2, false, "", {}},
      {"[Settings]\nMaxThread=65\n", 4, false, "", {}},
      {"[Settings]\nMaxThread=0\n", 4, false, "", {}},
      {"[Settings]\nMaxThread=-3\n", 4, false, "", {}},
      {"[Settings]\nMaxThread=abc\n", 4, false, "", {}},
      {"[Settings]\nOutput=/srv/builds\n", 4, false, "/srv/builds/", {}},
      {"[Settings]\nOutput=/srv/builds/\n", 4, false, "/srv/builds/", {}},
      {"[Settings]\nOutput=D:\\builds\\\n", 4, false, "D:\\builds\\", {}},
      {"[Settings]\nPorts=5584 , 6000\n", 4, false, "", {5584, 6000}},
      {"[Settings]\nPorts=abc\n", 4, false, "", {}},
      {"[Settings]\nPorts=6000,\n", 4, false, "", {}},
  };
  for (const Case& c : cases) {
    LoadSettings(WriteIni(c.ini));
    EXPECT_EQ(Settings().max_thread, c.max_thread) << c.ini;
    EXPECT_EQ(Settings().logging, c.logging) << c.ini;
    EXPECT_EQ(Settings().output_folder, *c.output ? std::string(c.output) : ProgramFolder())
        << c.ini;
    EXPECT_EQ(Settings().ports, c.ports) << c.ini;
    EXPECT_EQ(Settings().listen_addresses, std::vector<std::string>{"127.0.0.1"});
  }
}

TEST(ServerSettings, BuildTimeout) {
  const std::pair<const char*, int> cases[] = {
      {"", 300}, {"[Settings]\nBuildTimeout=20\n", 20}, {"[Settings]\nBuildTimeout=0\n", 300},
      {"[Settings]\nBuildTimeout=-4\n", 300}, {"[Settings]\nBuildTimeout=x\n", 300},
  };
  for (const auto& c : cases) {
    LoadSettings(WriteIni(c.first));
    EXPECT_EQ(Settings().build_timeout_seconds, c.second) << c.first;
  }
}

TEST(ServerSettings, ListenAddressesAndPathsNextToTheProgram) {
  LoadSettings(WriteIni("[Settings]\nListen=0.0.0.0, 127.0.0.1\n"));
  EXPECT_EQ(Settings().listen_addresses, (std::vector<std::string>{"0.0.0.0", "127.0.0.1"}));
  EXPECT_EQ(PathWithExtension("/opt/tarvix.v2/bin/Drovex_Server", ".ini"),
            "/opt/tarvix.v2/bin/Drovex_Server.ini");
  EXPECT_EQ(PathWithExtension("/x/Drovex_Server.exe", ".log"), "/x/Drovex_Server.log");
}

}  // namespace
}  // namespace buildserver
}  // namespace tarvix
