// The settings of one run: written by the command line on the main thread
// before any worker starts, only read afterwards.
#pragma once

#include <boost/optional.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tarvix {
namespace halcyra {

// What tells halcyra_pic18 and halcyra_pic16 apart.
struct ProgramVariant {
  const char* program_name;     // "halcyra_pic18"
  const char* architecture;     // "PIC18", in the banner
  const char* default_target;   // -t default
  const char* pp_empty_target;  // stands in for an empty target name
  const char* family_define;    // "_PIC18"
  bool pic16;
};

const ProgramVariant& Pic18Variant();
const ProgramVariant& Pic16Variant();

struct UserDefine {
  std::string name;
  std::string value;  // may be empty
};

struct Settings {
  std::string target_name;
  std::string remote_host;  // empty: build locally
  int remote_port = 0;
  bool debug_inline = false;
  std::vector<UserDefine> defines;
  std::vector<std::string> include_folders;
  boost::optional<std::string> object_folder;  // ends in a separator
  boost::optional<std::string> object_name;
  int optimisation_level = 2;
  bool long_promotion = false;
  bool optimise_a = false;
  bool warnings_are_errors = false;
  int worker_count = 1;
  bool default_include = true;
  std::shared_ptr<std::ostream> log_stream;
  bool verbose = false;
  bool developer = false;
  bool dump = false;
  bool listing = false;
  bool preprocess = true;
  bool pp_dependencies = false;  // -m
  int index_size = 1;
  bool enhanced_core = false;  // halcyra_pic16: -16x or the target description
  int int_size = 2;
  std::string echoed_options;
};

Settings& settings();
const ProgramVariant& variant();
// Starts a run of the given program: every setting back to its default.
void reset_settings(const ProgramVariant& variant);

// The hardware threads, kept within what one pool may have.
int default_worker_count();
constexpr int kMaxWorkers = 64;

// What the driver takes from its surroundings, so that tests can run it
// in-process with another program folder, a short wait limit and a clock
// that does not really sleep.
struct DriverEnvironment {
  std::string program_folder;              // empty: the running program's folder
  int child_wait_ms = 60000;               // pp and the build client
  std::function<void(unsigned)> sleep_ms;  // empty: really sleep
  std::function<uint64_t()> now_ms;        // empty: the monotonic tick count
};

DriverEnvironment& environment();
// The compiler's own folder, ending with '/': pp, include/, config/.
std::string module_folder();
void sleep_milliseconds(unsigned ms);
uint64_t now_milliseconds();

}  // namespace halcyra
}  // namespace tarvix
