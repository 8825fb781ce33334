// The records of untaken arms, and of the template bodies passed over, kept
// from one compile to the next.
//
// The arms of the system header's operator templates are the same text in
// every compile for one target and command line, and the first read of each
// in a compile costs as much as the reads of the arms the instance keeps. A
// compile writes the records of the arms it read in the part of its text
// that comes ahead of the source (the files included before it) to a file
// of the user's cache folder, under a key made of the compiler (its build
// id), the command line and that whole text; a later compile with the same
// key passes over such an arm unread the first time its condition is never
// true, taking the arm's ids unmade as it does with the records of its own
// reads.
//
// A read of an arm sees the file's global names. Those of the text ahead
// are the same in both compiles; the source's own are not. An arm is
// neither kept nor passed over on a kept record when a word of its text is
// a word of the source's text (a name the source may declare) and names a
// global other than a variable, or when its read looked a name of the
// source's text up among the globals or found it nowhere (the names it
// reads as variables are otherwise its function's own, which hide the
// source's).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvix {
namespace halcyra {

class CScope;

// What of the run's command line the records depend on (everything but the
// names of the input files). Once per run, before the files are compiled.
void set_kept_arm_records_options(const std::string& options);

// While one lives on the thread, the records of the file whose whole text
// is [text, text + size) are read and kept; `source` is the source's name
// as the preprocessor's line marker of its first line gives it. Its end
// writes the records the compile added once `keep` said so: a compile
// stopped or left by an exception writes none.
class ScopedKeptArmRecords {
 public:
  ScopedKeptArmRecords(const char* text, size_t size, const std::string& source);
  ~ScopedKeptArmRecords();
  ScopedKeptArmRecords(const ScopedKeptArmRecords&) = delete;
  ScopedKeptArmRecords& operator=(const ScopedKeptArmRecords&) = delete;

  void keep(bool yes) { keep_ = yes; }

 private:
  void begin(const char* text, size_t size, const std::string& source);

  bool active_ = false;
  bool keep_ = false;
};

// The kept record of the arm whose statement begins at `at`, read in
// `scope` (the scope around the arm): where its text ends and how many ids
// it takes.
bool find_kept_arm(const char* at, const std::shared_ptr<CScope>& scope, const char** end,
                   uint32_t* ids);

// A first read of an arm's text in `scope` that left nothing behind but its
// objects; `outer` are the names it read that no scope of its function
// held.
void keep_arm(const char* begin, const char* end, uint32_t ids,
              const std::shared_ptr<CScope>& scope, std::vector<std::string> outer);

// A read of the arm's text that took other ids or ended elsewhere than its
// record says: the record is dropped.
void drop_kept_arm(const char* begin);

// The body of a function template of the text ahead of the source that
// begins (its opening brace) at `at`, as an earlier compile passed over it:
// where it ends, and the line ends in it and whether its last byte is a
// carriage return. What passing over a body gives depends on its text
// alone.
bool find_kept_body(const char* at, const char** end, uint32_t* lines, bool* after_cr);
void keep_body(const char* begin, const char* end, uint32_t lines, bool after_cr);

// The folder of the records (tests): $XDG_CACHE_HOME/tarvix/halcyra, else
// ~/.cache/tarvix/halcyra; empty when neither can be had.
std::string kept_arm_records_folder();

}  // namespace halcyra
}  // namespace tarvix
