/*
 * Reads the arguments in one pass from left to right and puts each value where the build will look
 * for it: the settings, the include scan or the slot pool. An unusable option costs a warning or
 * is dropped, and the pass goes on; only -? ends it early. When a single-valued option is
 * repeated, the last accepted value counts.
 */
#include "make_options.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "definition_grammar.h"

namespace tarvix {
namespace make {

namespace {

void Warn(const std::string& text) {
  std::fprintf(stderr, "warning: %s\n", text.c_str());
  std::fflush(stderr);
}

// The number at the start of the text as atoi reads it, kept within int.
int LeadingNumber(const std::string& text) {
  errno = 0;
  // Text after the digits is ignored, so "3x" gives 3. Text without a leading number gives 0,
  // which the pool refuses as a job count.
  long value = std::strtol(text.c_str(), nullptr, 10);
  // Without the limits the cast could change the number: 99999999999 becomes INT_MAX here instead
  // of some unrelated value.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

OptionsOutcome ReadOptions(const std::vector<std::string>& args, MakeSettings& settings,
                           ScanContext& scan, SJobPool& pool) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options begin with '-'; a '/' begins an absolute path, so it names a target.
    if (arg.empty() || arg[0] != '-') {
      settings.targets.push_back(arg);
      continue;
    }
    // Only this one character decides, so "-all" means -a. A lone "-" gives '\0' and ends in the
    // warning for unknown options.
    char letter = arg.size() > 1 ? arg[1] : '\0';
    switch (letter) {
      case '?':
        return OptionsOutcome::Usage;
      case 'a':
        settings.forced = true;
        continue;
      case 'c':
        settings.combine = true;
        continue;
      case 'n':
        settings.prefix_lines = true;
        continue;
      case 'v':
        settings.verbose = true;
        continue;
      case 'd':
      case 'f':
      case 'i':
      case 'j':
        // Leaves the switch towards the value handling below; the flags above skip that with
        // continue.
        break;
      default:
        Warn("unrecognised command line argument " + arg + ", ignored");
        continue;
    }

    std::string value;
    std::string value_argument = arg;
    if (arg.size() > 2) {
      value = arg.substr(2);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like: "-f -c" names a makefile "-c" and does
      // not turn on combining.
      value = args[++i];
      // Keeps what the warning should quote: "-j0" is quoted whole, "-j 0" only as "0".
      value_argument = value;
    } else {
      Warn(letter == 'j' ? "missing number in " + arg + " command line argument, ignored"
                         : "missing file name in " + arg + " command line argument, ignored");
      continue;
    }

    switch (letter) {
      case 'd': {
        std::string name;
        bool has_number = false;
        int32_t number = -1;
        // A definition that does not parse is dropped without a warning, for example "X=abc".
        if (ParseDefinitionValue(value, &name, &has_number, &number)) {
          if (has_number)
            scan.defines.DefineValue(name, number);
          else
            scan.defines.Define(name);
        }
        break;
      }
      case 'f':
        settings.makefile = value;
        break;
      case 'i':
        if (!value.empty()) scan.include_dirs.push_back(value);
        break;
      case 'j':
        if (!pool.SetJobCount(LeadingNumber(value)))
          Warn("invalid command line argument " + value_argument + ", ignored");
        break;
    }
  }
  if (settings.targets.empty()) settings.targets.push_back("all");
  return OptionsOutcome::Build;
}

}  // namespace make
}  // namespace tarvix
