// Operating-system services used by every program of the suite: child
// processes, the program's own folder, files, clock, console colours, the
// stop signals, stacks and loading the suite's shared libraries.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvix {
namespace platform {

// ---- Child processes -------------------------------------------------------

struct ProcessOptions {
  std::string working_folder;  // empty: the caller's current folder
  std::string stdin_path;      // empty: inherited
  std::string stdout_path;     // empty: inherited; the file is truncated
  std::string stderr_path;     // empty: inherited
  int stdout_fd = -1;          // >= 0: standard output goes to this descriptor
  bool stderr_to_stdout = false;
  bool search_path = false;    // argv[0] looked up on PATH when it has no '/'
  // The child leads a process group of its own, so that a Ctrl+C at the
  // terminal reaches only the parent, which decides what the stop means.
  bool own_process_group = false;
};

enum class ProcessOutcome {
  Exited,       // exit_code holds the code (128+signal for a killed child)
  TimedOut,     // still running at the wait limit: it was killed and reaped
  NotStarted,   // the program could not be started; error says why
};

struct ProcessResult {
  ProcessOutcome outcome = ProcessOutcome::NotStarted;
  int exit_code = -1;
  std::string error;
};

// Exit code a child that outlives its wait limit is reported with, as the
// programs' "still running" code.
constexpr int kStillRunningCode = 259;

// A child started with an argument vector (never through a shell).
class Process {
 public:
  Process() = default;
  ~Process();  // a child still running is killed and reaped
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;

  bool Start(const std::vector<std::string>& argv, const ProcessOptions& options = {},
             std::string* error = nullptr);
  // Waits up to timeout_ms (negative: without limit). Returns true when the
  // child has ended; exit_code then holds its code.
  bool Wait(int timeout_ms, int* exit_code);
  void Kill();  // SIGKILL and reap
  bool Running() const { return pid_ > 0; }
  int pid() const { return pid_; }

 private:
  int pid_ = -1;
};

// Starts a program and waits at most timeout_ms (negative: without limit).
// A child still running then is killed, reaped and reported as TimedOut.
ProcessResult RunProgram(const std::vector<std::string>& argv, int timeout_ms,
                         const ProcessOptions& options = {});

// Starts a program with its standard output read back through a pipe and
// handed to on_output in pieces of at most `chunk` bytes; waits without
// limit. NotStarted also covers a pipe that could not be made; a failed read
// of the pipe is reported as NotStarted with the reason in error.
ProcessResult RunProgramWithOutput(const std::vector<std::string>& argv,
                                   const std::function<void(const char*, size_t)>& on_output,
                                   const ProcessOptions& options = {}, size_t chunk = 4096);

// Runs a user's command line through the system shell (/bin/sh -c). Only for
// the places where running a user's command line is the job.
ProcessResult RunShellCommand(const std::string& command_line, int timeout_ms,
                              const ProcessOptions& options = {});

// ---- Files and folders -----------------------------------------------------

// Folder of the running program, ending with '/'.
std::string ProgramFolder();
// Folder of the program or shared library that holds the given address (a
// function of the library), ending with '/': lets a loaded library find the
// suite's folder even when its host program lives elsewhere.
std::string ModuleFolder(const void* address_in_module);
// Current folder, without a trailing '/'.
std::string CurrentFolder();
bool DeleteFile(const std::string& path);
bool FileExists(const std::string& path);
// Absolute, normalised path of a file (which need not exist).
std::string FullPath(const std::string& path);
// Accepts '\' as a separator too: returns the path with '/' separators.
std::string NormaliseSeparators(const std::string& path);

bool ReadWholeFile(const std::string& path, std::string* contents);
// The whole file as a text-mode read gives it: each CR LF pair arrives as
// a single LF (a lone CR stays), so a file saved with CR LF line ends reads
// exactly like one saved with LF. False when it cannot be opened or read.
bool ReadTextFile(const std::string& path, std::string* text);

// Creates a file that does not exist yet, named stem + extension or
// stem~N + extension, and returns its name (empty when none could be made).
// Creating it reserves the name, so that jobs running at the same time never
// share one.
std::string ReserveFreeFileName(const std::string& stem, const std::string& extension);

// Writes an output file under a temporary name in the same folder and renames
// it into place on Commit, so that a failed run never leaves a half-written
// file under the real name. Without Commit the temporary file is removed.
class AtomicFile {
 public:
  // `mode`: the permissions of the file (0600 for one of the user's own
  // cache).
  explicit AtomicFile(std::string path, unsigned mode = 0644);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool Open();  // creates the temporary file
  bool Write(const void* data, size_t size);
  bool Write(const std::string& text) { return Write(text.data(), text.size()); }
  // Flush to disk (unless told otherwise: a cache another run writes anew
  // if a crash cuts it short), close, rename into place.
  bool Commit(bool flush_to_disk = true);
  void Abandon();
  const std::string& path() const { return path_; }
  const std::string& temp_path() const { return temp_path_; }

 private:
  std::string path_;
  std::string temp_path_;
  unsigned mode_;
  int fd_ = -1;
  bool ok_ = true;
};

// Whole-file convenience on top of AtomicFile.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

// ---- The user's cache folders ------------------------------------------------

// The folder `name` (e.g. "tarvix/pp") under the user's cache home:
// $XDG_CACHE_HOME, else ~/.cache; empty when neither is an absolute path.
std::string UserCacheFolder(const std::string& name);
// Creates each missing folder of the path, readable and writable by its
// owner only; false when one cannot be made or is no folder.
bool MakePrivateFolders(const std::string& path);
// A folder of the effective user's own (no link) that nobody else may enter.
bool OwnPrivateFolder(const std::string& folder);
// A plain file of the effective user's own (no link) that nobody else may
// write.
bool OwnFile(const std::string& path);
// Of the plain files of the folder whose names end in `extension`, all but
// the `count` changed last are deleted.
void KeepNewestFiles(const std::string& folder, const std::string& extension, size_t count);

// ---- Clock -----------------------------------------------------------------

// Milliseconds from an arbitrary fixed point (monotonic).
uint64_t TickCount();
void SleepMs(unsigned milliseconds);

// ---- Console ---------------------------------------------------------------

// Console text attributes as the programs use them: foreground colour bits
// (blue 1, green 2, red 4, intensity 8) and the same for the background
// shifted left by four.
enum ConsoleAttribute : unsigned {
  kForeBlue = 0x01,
  kForeGreen = 0x02,
  kForeRed = 0x04,
  kForeIntensity = 0x08,
  kBackBlue = 0x10,
  kBackGreen = 0x20,
  kBackRed = 0x40,
  kBackIntensity = 0x80,
  kDefaultAttributes = kForeRed | kForeGreen | kForeBlue,
};

enum class ConsoleStream { Out, Err };

bool IsTerminal(ConsoleStream stream);
// ANSI escape text for the attributes (empty when the stream is no terminal).
std::string AnsiSequence(unsigned attributes);
// Sets the colour of further text on the stream; does nothing when the
// stream is not a terminal.
void SetConsoleAttributes(ConsoleStream stream, unsigned attributes);
void ResetConsoleAttributes(ConsoleStream stream);
void Beep();
// A mouse click on a console line cannot be seen on a Linux terminal.
inline bool ConsoleClicked() { return false; }

// ---- Stop signals ----------------------------------------------------------

// Blocks SIGINT and SIGTERM in the calling thread (call first in main, before
// any other thread starts, so every thread inherits the mask) and starts a
// thread that waits for them and calls on_stop with the signal number. The
// callback runs on that thread, not in a signal handler, so it may take locks.
class StopSignalWatcher {
 public:
  explicit StopSignalWatcher(std::function<void(int)> on_stop);
  ~StopSignalWatcher();
  StopSignalWatcher(const StopSignalWatcher&) = delete;
  StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Without a thread: handlers for SIGINT and SIGTERM that only set `flag`
// and note the signal, for a process that stays on one thread (the C++
// run-time and malloc then skip their atomic operations). Whatever the stop
// should print is done by the program once it has seen the flag. The
// actions before it come back when the latch goes; one latch at a time.
class StopSignalLatch {
 public:
  explicit StopSignalLatch(std::atomic<bool>* flag);
  ~StopSignalLatch();
  StopSignalLatch(const StopSignalLatch&) = delete;
  StopSignalLatch& operator=(const StopSignalLatch&) = delete;

  // The signal that came since the last call, or 0.
  int TakeSignal();
};

// ---- Stacks ----------------------------------------------------------------

// Runs `work` on the calling thread, on a stack of `size` bytes of its own
// with a guard page below it; an exception of `work` is thrown again on the
// caller's stack. False, with `work` not run, when no such stack can be
// made (always in builds with the address or thread sanitizer, whose
// run-times do not follow the switch).
bool RunOnOwnStack(size_t size, const std::function<void()>& work);

// The lowest address and the size of the stack the caller runs on (the
// own stack of RunOnOwnStack inside it); a size of 0 when unknown.
void CurrentStackBounds(uintptr_t* low, size_t* size);

// ---- Shared libraries ------------------------------------------------------

class SharedLibrary {
 public:
  SharedLibrary() = default;
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Opens a library by absolute path.
  bool Open(const std::string& absolute_path, std::string* error = nullptr);
  // Opens a library of the suite ("libtgx.so") from the program's folder.
  bool OpenSuiteLibrary(const std::string& file_name, std::string* error = nullptr);
  void* Symbol(const char* name) const;
  template <typename F>
  F Function(const char* name) const {
    return reinterpret_cast<F>(Symbol(name));
  }
  bool IsOpen() const { return handle_ != nullptr; }
  void Close();

 private:
  void* handle_ = nullptr;
};

}  // namespace platform
}  // namespace tarvix
