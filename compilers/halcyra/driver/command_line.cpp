#include "driver/command_line.h"

#include <boost/lexical_cast.hpp>
#include <fstream>
#include <memory>

#include "grammar/parse_unit.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {

namespace {

const char* const kUsageOptions[] = {
    "-pp ip:port     enable remote build and specify address and port of build server",
    "-i              debug inline code (default off)",
    "-d name         define 'name'",
    "-obj path       object file output directory",
    "-I path1;path2  additional include directories",
    "-On             optimization level where n can be 0, 1 or 2 (default 2)",
    "-Werr           treat warnings as errors (default off)",
    "-s              disable parallel compilation",
    "-di             disable default include of system header",
    "-log name       log into specified file",
    "-v              verbose output",
};

bool is_7bit(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) > 127) return false;
  return true;
}

bool parse_int(const std::string& text, int* value) {
  try {
    *value = boost::lexical_cast<int>(text);
    return true;
  } catch (const boost::bad_lexical_cast&) {
    return false;
  }
}

void queue_usage() {
  const ProgramVariant& program = variant();
  // The empty lines ride with a neighbouring line: the queue drops a text
  // it already holds.
  report_info("Useage: ", program.program_name, " [options] files\n");
  report_info("Options:");
  report_info("-t target       target device (default ", program.default_target, ")");
  for (const char* line : kUsageOptions) report_info(line);
  report_info("");
}

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& args) : args_(args) {}

  std::vector<std::string> run() {
    Settings& s = settings();
    s.echoed_options = std::string(variant().program_name) + " -npp";
    for (next_ = 1; next_ < args_.size();) {
      const std::string& arg = args_[next_++];
      if (arg.empty() || arg[0] != '-') {
        inputs_.push_back(arg);
        continue;
      }
      std::string option = arg.substr(1);
      if (!apply(option))
        report_warning("", "unrecognised command line argument -", option.c_str(), " (ignored)");
    }
    if (s.developer) {
      std::string all;
      for (const std::string& arg : args_) all += arg + " ";
      report_info(all.c_str());
    }
    return inputs_;
  }

 private:
  void echo(const std::string& text) { settings().echoed_options += text; }

  // A valued option: the glued rest (7-bit), else the next argument.
  // Returns false when the option does not match; *has_value false when
  // the argument list ended.
  bool valued(const std::string& option, const char* word, std::string* value, bool* has_value,
              bool* from_next = nullptr) {
    std::string prefix = word;
    if (option.compare(0, prefix.size(), prefix) != 0) return false;
    std::string rest = option.substr(prefix.size());
    if (!is_7bit(rest)) return false;
    *has_value = true;
    if (from_next) *from_next = rest.empty();
    if (!rest.empty()) {
      *value = rest;
    } else if (next_ < args_.size()) {
      *value = args_[next_++];
    } else {
      *has_value = false;
    }
    return true;
  }

  bool apply(const std::string& option) {
    Settings& s = settings();
    struct Flag {
      const char* word;
      void (*set)(Settings&);
    };
    static const Flag kFlags[] = {
        {"dev", [](Settings& t) { t.developer = t.verbose = t.dump = t.listing = true; }},
        {"di", [](Settings& t) { t.default_include = false; }},
        {"dump", [](Settings& t) { t.dump = true; }},
        {"Werr", [](Settings& t) { t.warnings_are_errors = true; }},
        {"list", [](Settings& t) { t.listing = true; }},
        {"i", [](Settings& t) { t.debug_inline = true; }},
        {"m", [](Settings& t) { t.pp_dependencies = true; }},
        {"v", [](Settings& t) { t.verbose = true; }},
    };
    for (const Flag& flag : kFlags) {
      if (option == flag.word) {
        flag.set(s);
        echo(" -" + option);
        return true;
      }
    }
    if (variant().pic16 && option == "16x") {
      s.enhanced_core = true;
      echo(" -16x");
      return true;
    }
    if (!option.empty() && option[0] == 's') {
      worker_count(option.substr(1));
      return true;
    }
    if (option == "npp") {
      s.preprocess = false;
      echo(" -npp");
      return true;
    }
    std::string value;
    bool has_value = false;
    bool from_next = false;
    if (valued(option, "t", &value, &has_value)) {
      if (has_value) target(value);
      return true;
    }
    if (valued(option, "d", &value, &has_value, &from_next)) {
      define(value, has_value);
      return true;
    }
    if (valued(option, "I", &value, &has_value)) {
      if (has_value) include_folders(value);
      return true;
    }
    if (valued(option, "obj", &value, &has_value)) {
      if (has_value && !value.empty()) {
        if (value.back() != '/' && value.back() != '\\') value += '/';
        s.object_folder = value;
      }
      return true;
    }
    if (valued(option, "o", &value, &has_value)) {
      if (has_value && !value.empty()) s.object_name = value;
      return true;
    }
    if (valued(option, "log", &value, &has_value)) {
      if (has_value && !value.empty()) log_file(value);
      return true;
    }
    if (valued(option, "idx", &value, &has_value)) {
      if (!has_value) return true;
      if (value == "1" || value == "2") {
        s.index_size = value[0] - '0';
        echo(" -idx " + value);
      } else {
        report_warning("", "unsupported argument of -idx ", value.c_str(), " (ignored)");
      }
      return true;
    }
    if (valued(option, "O", &value, &has_value)) {
      if (!has_value) return true;
      if (value == "0" || value == "1" || value == "2") {
        s.optimisation_level = value[0] - '0';
      } else if (value == "p") {
        s.long_promotion = true;
      } else if (value == "a") {
        s.optimise_a = true;
      } else {
        report_warning("", "unsupported argument of -O ", value.c_str(), " (ignored)");
        return true;
      }
      echo(" -O" + value);
      return true;
    }
    if (valued(option, "pp", &value, &has_value)) {
      if (has_value) remote_address(value);
      return true;
    }
    return false;
  }

  void worker_count(const std::string& rest) {
    Settings& s = settings();
    int count = 1;
    if (!rest.empty() && (!parse_int(rest, &count) || count < 1 || count > kMaxWorkers)) {
      report_warning("", "unsupported argument of -s ", rest.c_str(), " (ignored)");
      return;
    }
    s.worker_count = count;
    echo(count == 1 ? " -s" : " -s" + std::to_string(count));
  }

  void target(const std::string& value) {
    Settings& s = settings();
    std::string previous = s.target_name;
    s.target_name = value;
    std::string file_name;
    std::string error;
    if (!find_target_tgx(&file_name, &error)) {
      // Without the map no target can be checked: building for another
      // device than the one asked for would be worse than stopping.
      report_error("", error.c_str());
      s.target_name = previous;
    } else if (!error.empty()) {
      report_error("", error.c_str(), ", reverting back to ", previous.c_str());
      s.target_name = previous;
    }
    echo(" -t" + s.target_name);
  }

  void define(const std::string& value, bool has_value) {
    if (!has_value) {
      report_warning("", "missing argument of -d command line argument (ignored)");
      return;
    }
    if (value.empty()) return;
    size_t length = 0;
    while (length < value.size() && value[length] != '=' &&
           static_cast<unsigned char>(value[length]) <= 127)
      ++length;
    if (length == 0) return;
    UserDefine define{value.substr(0, length), ""};
    std::string after = value.substr(length);
    bool dropped = false;
    if (after.empty()) {
      if (next_ < args_.size() && !args_[next_].empty() && args_[next_][0] == '=') {
        std::string next = args_[next_++];
        if (next == "=") {
          if (next_ < args_.size())
            define.value = args_[next_++];
          else
            dropped = true;
        } else if (is_7bit(next)) {
          define.value = next.substr(1);
        } else {
          dropped = true;
        }
      }
    } else if (after == "=") {
      if (next_ < args_.size())
        define.value = args_[next_++];
      else
        dropped = true;
    } else if (after[0] == '=' && is_7bit(after)) {
      define.value = after.substr(1);
    } else {
      dropped = true;
    }
    if (dropped) {
      report_warning("", "error parsing value of -d command line argument (ignored)");
      return;
    }
    settings().defines.push_back(define);
    echo(" -d " + define.name + (define.value.empty() ? "" : "=" + define.value));
  }

  void include_folders(const std::string& value) {
    std::vector<std::string> folders;
    std::string folder;
    for (size_t i = 0; i <= value.size(); ++i) {
      if (i == value.size() || value[i] == ';') {
        if (folder.empty()) return;
        folders.push_back(folder);
        folder.clear();
      } else if (static_cast<unsigned char>(value[i]) > 127) {
        return;
      } else {
        folder += value[i];
      }
    }
    for (const std::string& f : folders) settings().include_folders.push_back(f);
  }

  void log_file(const std::string& name) {
    auto stream = std::make_shared<std::ofstream>(platform::NormaliseSeparators(name),
                                                  std::ios::out | std::ios::trunc);
    if (!*stream) {
      // Messages stay on the console rather than vanish into nothing.
      report_error("", "could not open log file '", name.c_str(), "'");
      return;
    }
    settings().log_stream = stream;
  }

  void remote_address(const std::string& value) {
    Settings& s = settings();
    size_t colon = value.find(':');
    std::string host = value.substr(0, colon);
    bool well_formed =
        !host.empty() && is_7bit(value) && (colon == std::string::npos || colon + 1 < value.size());
    int port = 5584;
    if (well_formed && colon != std::string::npos)
      well_formed = parse_int(value.substr(colon + 1), &port);
    if (!well_formed) {
      report_warning("", "unrecognised value of command line argument -pp (ignored)");
      return;
    }
    s.remote_host = host;
    s.remote_port = port;
  }

  const std::vector<std::string>& args_;
  size_t next_ = 1;
  std::vector<std::string> inputs_;
};

}  // namespace

std::vector<std::string> parse_command_line(const std::vector<std::string>& args,
                                            bool* show_usage) {
  *show_usage = args.size() <= 1 || (args.size() == 2 && args[1] == "-?");
  if (*show_usage) {
    queue_usage();
    return {};
  }
  return Reader(args).run();
}

}  // namespace halcyra
}  // namespace tarvix
