#include "driver/compile_file.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Older system headers lack it; a kernel without it refuses the call.
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "codegen/template_instances.h"
#include "codegen/unit_generator.h"
#include "object/object_writer.h"
#include "driver/message_phase.h"
#include "driver/preprocessor.h"
#include "driver/print_manager.h"
#include "driver/remote_build.h"
#include "driver/settings.h"
#include "grammar/statement/kept_arm_records.h"
#include "ir/object_id.h"
#include "platform/platform.h"
#include "preprocessed/left_directive.h"
#include "symbols/scope.h"
#include "symbols/symbol_dump.h"

namespace tarvix {
namespace halcyra {

namespace {

// Turns whatever a job throws into an internal error of its file.
template <typename Body>
void guarded(Body body) {
  try {
    body();
  } catch (const compile_aborted&) {
    // Stopped by the user: the run's summary says so.
  } catch (const char* text) {
    report_internal_error("", "exception: ", text);
  } catch (const std::string& text) {
    report_internal_error("", "exception: ", text.c_str());
  } catch (const std::exception& e) {
    report_internal_error("", "exception: ", e.what());
  } catch (...) {
    report_internal_error("", "exception: unknown");
  }
}

std::atomic<bool> scopes_to_exit{false};

// Freeing a large unit's scopes takes seconds, and a stopped run ends
// right after: a unit left under the abort flag, or one the process's
// exit follows, is let go of without being freed.
class abandon_on_stop {
 public:
  explicit abandon_on_stop(const std::shared_ptr<CGlobal_Scope>& scope, bool at_exit = false)
      : scope_(scope), at_exit_(at_exit) {}
  ~abandon_on_stop() {
    if (!scope_ || !(at_exit_ || abort_flag.load())) return;
    // Held from a global, never destroyed: still reachable for a leak check.
    static std::mutex lock;
    static auto* abandoned = new std::vector<std::shared_ptr<CGlobal_Scope>>;
    std::lock_guard<std::mutex> hold(lock);
    abandoned->push_back(std::move(scope_));
  }
  abandon_on_stop(const abandon_on_stop&) = delete;
  abandon_on_stop& operator=(const abandon_on_stop&) = delete;

 private:
  std::shared_ptr<CGlobal_Scope> scope_;
  const bool at_exit_;
};

// A unit's symbols fill tens of megabytes in small blocks: with the
// system's small pages, taking them in (a page fault for every 4 KB) cost
// a fifth of the processor time of a small program's compile, most of it
// reading the system header. A worker's blocks come from the heap of its
// thread's malloc arena, a reservation of 64 MB aligned to its size; that
// reservation is offered huge pages, which the kernel takes in two
// megabytes at a time. A large unit goes on into further heaps, which
// keep small pages. Where the heap is not such a reservation the advice
// only changes the page size of what lies there.
//
// The process's first thread takes its blocks from the program's break
// heap instead, which the start-up grew by the malloc top pad: the whole
// two-megabyte pieces of it from the first block on are offered huge
// pages (what lies below the heap is the program's own data).
void offer_huge_pages_to_thread_heap() {
  constexpr uintptr_t kHeapReservation = uintptr_t(64) * 1024 * 1024;
  constexpr uintptr_t kHugePage = uintptr_t(2) * 1024 * 1024;
  static_assert(sizeof(void*) == 8, "the 64 MB heap reservation is that of 64-bit processes");
  void* block = std::malloc(64);
  if (!block) return;
  if (getpid() == static_cast<pid_t>(syscall(SYS_gettid))) {
    const uintptr_t low = (reinterpret_cast<uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
    std::free(block);
    const uintptr_t high = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
    if (high > low) madvise(reinterpret_cast<void*>(low), high - low, MADV_HUGEPAGE);
    return;
  }
  const uintptr_t heap = reinterpret_cast<uintptr_t>(block) & ~(kHeapReservation - 1);
  std::free(block);
  madvise(reinterpret_cast<void*>(heap), kHeapReservation, MADV_HUGEPAGE);
  // The reservation's first two megabytes had pages taken in before the
  // advice (the arena's own records, the blocks made so far), and a range
  // with small pages in it is never given a huge one at a fault: it is
  // made one huge page now, where the kernel can (the file's text and its
  // line table go there next). Elsewhere the call does nothing.
  madvise(reinterpret_cast<void*>(heap), kHugePage, MADV_COLLAPSE);
}

}  // namespace

void leave_scopes_to_exit() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  scopes_to_exit.store(true);
#endif
}

bool scopes_left_to_exit() { return scopes_to_exit.load(); }

// Never the user's source: -o may name the input itself.
void remove_object_of_failed_file(const In& job) {
  std::string path = object_file_name(job.input_path, ".obj");
  struct stat object;
  if (stat(path.c_str(), &object) != 0) return;
  for (const std::string* source : {&job.input_path, &job.path_to_compile}) {
    struct stat other;
    if (!source->empty() && stat(platform::NormaliseSeparators(*source).c_str(), &other) == 0 &&
        other.st_dev == object.st_dev && other.st_ino == object.st_ino)
      return;
  }
  std::remove(path.c_str());
}

bool preprocess_file(const std::string& input_path, std::string* path_to_compile) {
  const Settings& s = settings();
  size_t dot = input_path.rfind('.');
  if (dot != std::string::npos && input_path.compare(dot + 1, std::string::npos, "pp") == 0) {
    if (s.developer || s.verbose)
      report_warning("", "preprocessing skipped for .pp input file '", input_path.c_str(), "'");
  } else if (s.preprocess) {
    if (run_preprocessor(input_path, s.target_name, path_to_compile, s.defines)) return true;
    report_error("", "could not pre-process input file ", input_path.c_str());
    return false;
  }
  *path_to_compile = input_path;
  return true;
}

void preprocess_job(In* job) {
  job->preprocess_failed = true;
  guarded([job] {
    job->preprocess_failed = !preprocess_file(job->input_path, &job->path_to_compile);
  });
  flush_thread_messages();
}

namespace {

// The line ends of a text, eight bytes at a time: a byte is a line end
// where it equals '\n', that is where its difference from '\n' is zero.
size_t count_line_ends(const std::string& text) {
  constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  const char* at = text.data();
  size_t left = text.size(), ends = 0;
  for (; left >= 8; at += 8, left -= 8) {
    uint64_t word;
    std::memcpy(&word, at, 8);
    const uint64_t other = word ^ (kOnes * '\n');
    // The high bit of each byte that is not zero.
    const uint64_t nonzero = (((other & kLow7) + kLow7) | other) & ~kLow7;
    ends += 8 - (((nonzero >> 7) * kOnes) >> 56);
  }
  for (; left > 0; ++at, --left) ends += *at == '\n';
  return ends;
}

}  // namespace

bool index_input_file(const In& job, PosMap* map, my_position_iterator* range_begin,
                      std::string* text) {
  if (!platform::ReadTextFile(platform::NormaliseSeparators(job.path_to_compile), text)) {
    report_error("", "could not open input file ", job.input_path.c_str());
    return false;
  }
  // An entry for every line the indexer numbers, made at once.
  map->reserve_lines(count_line_ends(*text) + 2);
  my_position_iterator begin;
  begin.position = text->data();
  begin.file_name = job.input_path.c_str();
  begin.line = 1;
  begin.map = map;
  if (!run_indexer(begin, text->data() + text->size())) {
    report_error("", "failed to index input file ", job.input_path.c_str());
    return false;
  }
  *range_begin = begin;
  return true;
}

std::shared_ptr<CGlobal_Scope> parse_input_file(const In& job, PosMap* map,
                                                const my_position_iterator& range_begin,
                                                const char* range_end) {
  // Array limits follow -idx.
  set_index_size(settings().index_size);
  install_initialiser_instances();
  auto scope = make_global_scope(SourceRange{range_begin, range_begin});
  for (const std::string& name : map->file_names()) scope->add_file_name(name);
  my_position_iterator stop = range_begin;
  const abandon_on_stop kept(scope);
  if (parse_translation_unit(stop, range_end, scope, abort_flag)) return scope;
  if (!abort_flag.load()) {
    std::string position = iterator_position_text(stop);
    // A file that reached the compiler unpreprocessed stops at its first
    // directive: say so before the failure.
    const std::string directive = preprocessed::LeftDirective(stop.position, range_end, false);
    if (!directive.empty())
      report_error(position.c_str(), preprocessed::LeftDirectiveMessage(directive).c_str());
    report_error(position.c_str(), "failed to parse input file ", job.input_path.c_str());
  }
  return nullptr;
}

bool generate_unit(const std::shared_ptr<CGlobal_Scope>& scope) {
  generate_units(scope);
  ghost_parser(scope);
  return true;
}

std::string format_duration(uint32_t ms) {
  char text[32];
  if (ms >= 60000)
    std::snprintf(text, sizeof text, "%02u:%02u.%03u", ms / 60000, ms % 60000 / 1000, ms % 1000);
  else
    std::snprintf(text, sizeof text, "%02u.%03u", ms / 1000, ms % 1000);
  return text;
}

bool is_absolute_path(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string object_file_name(const std::string& input_path, const std::string& extension) {
  const Settings& s = settings();
  std::string base;
  if (s.object_name) {
    base = *s.object_name;
  } else {
    base = input_path;
    size_t dot = base.rfind('.');
    size_t separator = base.find_last_of("/\\");
    if (dot != std::string::npos && (separator == std::string::npos || dot > separator))
      base.erase(dot);
    base += extension;
  }
  std::string path;
  if (s.object_folder) {
    size_t separator = base.find_last_of("/\\");
    path = *s.object_folder + (separator == std::string::npos ? base : base.substr(separator + 1));
  } else if (is_absolute_path(base)) {
    return platform::NormaliseSeparators(base);
  } else {
    path = "./" + base;
  }
  path = platform::NormaliseSeparators(path);
  if (is_absolute_path(path)) return path;
  std::string folder = platform::CurrentFolder();
  return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + path;
}

void compile_file(In* job) {
  offer_huge_pages_to_thread_heap();
  const ScopedObjectIdRange ids(job->first_object_id);
  const uint32_t errors_before = errors_on_this_thread();
  bool written = false;
  guarded([job, errors_before, &written] {
    const Settings& s = settings();
    if (job->path_to_compile.empty()) return;  // nothing the compilation could read
    PosMap map(job->input_path, 1);
    std::string text;
    my_position_iterator begin;
    if (!index_input_file(*job, &map, &begin, &text)) return;
    const char* end = text.data() + text.size();
    report_info(job->input_path.c_str());
    uint64_t start = now_milliseconds();
    bool remote = !s.remote_host.empty();
    if (!remote) {
      ScopedKeptArmRecords kept_arms(text.data(), text.size(), job->input_path);
      std::shared_ptr<CGlobal_Scope> scope = parse_input_file(*job, &map, begin, end);
      const abandon_on_stop kept(scope, job->scopes_left_to_exit);
      if (scope && !abort_flag.load()) {
        const GeneratingMessages generating;
        generate_unit(scope);
        collect_global_string_code(scope);
        if (s.dump) dump_global_scope(scope);
        std::string path = object_file_name(job->input_path, ".obj");
        if (errors_on_this_thread() == errors_before) {
          if (s.developer) print_info("Creating obj file '", path.c_str(), "'...");
          written = write_object_file(scope, path);
          // The writer reports what it refused (a jump to an unplaced label):
          // the folder is not to blame then.
          if (!written && errors_on_this_thread() == errors_before)
            report_error("", "failed to create obj file '", path.c_str(), "'");
        }
      }
      kept_arms.keep(!abort_flag.load());
    } else {
      written = remote_build(job->path_to_compile, object_file_name(job->input_path, ".obj"));
    }
    if (s.listing) {
      std::string duration = format_duration(static_cast<uint32_t>(now_milliseconds() - start));
      print_info(remote ? "--- remote compile duration " : "--- compile duration ",
                 duration.c_str());
    }
    // Only this thread's queue: flushing the others here would print the
    // first half of a file another worker is still compiling apart from
    // its second half.
    flush_thread_messages();
    std::this_thread::yield();
  });
  // Every way a file fails (preprocessing, indexing, parse, abort, errors,
  // the write, an exception) leaves no object: an older one would pass for
  // it with make. A stop that came while the object was being written
  // takes it too: the run reports it as not built.
  if (!written || abort_flag.load() || job->preprocess_failed ||
      errors_on_this_thread() != errors_before)
    guarded([job] { remove_object_of_failed_file(*job); });
  flush_thread_messages();
}

}  // namespace halcyra
}  // namespace tarvix
