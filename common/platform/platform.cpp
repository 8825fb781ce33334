/*
 * Implements the suite's system services on Linux, mostly as thin layers over POSIX and glibc
 * calls. Process owns at most one unreaped child, and the Run functions build on its Start, Wait
 * and Kill. AtomicFile takes output from a temporary file to its final name through Open, Write
 * and Commit, with Abandon as the way out. The two stop-signal classes change the signal mask of
 * the calling thread, and the latch also keeps its state in file-level variables that its handler
 * reads. RunOnOwnStack and CurrentStackBounds share a per-thread pointer to the innermost run.
 */
#include "platform.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

extern char** environ;

namespace tarvix {
namespace platform {

namespace {

// The pointers borrow the strings of `argv`, which must stay alive and unchanged until the spawn
// call has returned. The closing null is what tells the spawn functions where the arguments end.
std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
  std::vector<char*> ptrs;
  ptrs.reserve(argv.size() + 1);
  for (const std::string& a : argv) ptrs.push_back(const_cast<char*>(a.c_str()));
  ptrs.push_back(nullptr);
  return ptrs;
}

// Waits for a child with a limit, using a pidfd where the kernel has one and
// short polls otherwise. Returns true when reaped.
bool WaitForChild(int pid, int timeout_ms, int* status) {
  if (timeout_ms < 0) {
    while (waitpid(pid, status, 0) < 0) {
      if (errno != EINTR) return false;
    }
    return true;
  }
  // A first look without waiting: it settles a child that has already ended, whatever the limit.
  int r = waitpid(pid, status, WNOHANG);
  if (r == pid) return true;
#ifdef SYS_pidfd_open
  // A pidfd becomes readable when its process ends, so poll can sleep until that moment or the
  // deadline. When the kernel refuses one, control falls through to the naps below.
  int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd >= 0) {
    uint64_t deadline = TickCount() + static_cast<uint64_t>(timeout_ms);
    for (;;) {
      uint64_t now = TickCount();
      // Worked out anew on each round, so that signals do not stretch the limit: with 50 ms
      // allowed and an interruption after 20, the next poll gets 30. The test also keeps the
      // unsigned subtraction from wrapping once the deadline has passed.
      int left = now >= deadline ? 0 : static_cast<int>(deadline - now);
      struct pollfd pfd = {pidfd, POLLIN, 0};
      int pr = poll(&pfd, 1, left);
      if (pr < 0 && errno == EINTR) continue;
      break;
    }
    close(pidfd);
    // poll only ends the sleep. This call decides and reaps, so a child that ends right at the
    // limit still counts as ended.
    r = waitpid(pid, status, WNOHANG);
    return r == pid;
  }
#endif
  uint64_t deadline = TickCount() + static_cast<uint64_t>(timeout_ms);
  unsigned nap = 1;
  for (;;) {
    r = waitpid(pid, status, WNOHANG);
    if (r == pid) return true;
    // Tested after waitpid, so the child gets a last look once the time is up.
    if (TickCount() >= deadline) return false;
    SleepMs(nap);
    // Naps run 1, 2, 4, 8, 16 and then stay at 32 ms: a short-lived child is noticed quickly and a
    // long one costs few wake-ups.
    if (nap < 20) nap *= 2;
  }
}

// Follows the shell's convention: a child that returns 3 gives 3, one ended by SIGKILL (9) gives
// 137.
int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

// ---- Process ----------------------------------------------------------------

Process::~Process() { Kill(); }

// Ownership of the child moves with the pid. The source is set to -1 so that its destructor does
// not kill the child the new object now holds.
Process::Process(Process&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    // The child held so far is killed and reaped first; overwriting its pid would leave nobody to
    // reap it.
    Kill();
    pid_ = other.pid_;
    other.pid_ = -1;
  }
  return *this;
}

bool Process::Start(const std::vector<std::string>& argv, const ProcessOptions& options,
                    std::string* error) {
  // An object holds one child, so starting again ends the earlier one, even when the new start
  // then fails.
  Kill();
  if (argv.empty() || argv[0].empty()) {
    if (error) *error = "no program named";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in the child in the order they are added. With the folder change first,
  // relative paths for the redirections below are resolved in the working folder, not in the
  // caller's.
  if (!options.working_folder.empty())
    posix_spawn_file_actions_addchdir_np(&actions, options.working_folder.c_str());
  if (!options.stdin_path.empty())
    posix_spawn_file_actions_addopen(&actions, 0, options.stdin_path.c_str(), O_RDONLY, 0);
  // A descriptor takes precedence over stdout_path. The copy made by dup2 does not carry
  // close-on-exec, so descriptor 1 stays open in the program even when the original closes there.
  if (options.stdout_fd >= 0)
    posix_spawn_file_actions_adddup2(&actions, options.stdout_fd, 1);
  else if (!options.stdout_path.empty())
    posix_spawn_file_actions_addopen(&actions, 1, options.stdout_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must come after standard output has been set up: it copies whatever descriptor 1 is at that
  // point, so both streams end up in the same place.
  if (options.stderr_to_stdout)
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  else if (!options.stderr_path.empty())
    posix_spawn_file_actions_addopen(&actions, 2, options.stderr_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

  // The child starts with no blocked signals and default dispositions, even
  // when the parent blocks the stop signals for its watcher thread.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t empty, defaults;
  sigemptyset(&empty);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigmask(&attr, &empty);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (options.own_process_group) {
    // Group 0 means a new group whose number is the child's own pid.
    posix_spawnattr_setpgroup(&attr, 0);
    flags |= POSIX_SPAWN_SETPGROUP;
  }
  // The mask, dispositions and group set above take effect only through these flags.
  posix_spawnattr_setflags(&attr, flags);

  std::vector<char*> ptrs = ArgvPointers(argv);
  pid_t pid = -1;
  int rc = options.search_path
               ? posix_spawnp(&pid, ptrs[0], &actions, &attr, ptrs.data(), environ)
               : posix_spawn(&pid, ptrs[0], &actions, &attr, ptrs.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The spawn functions return the error number itself, so it is read from `rc`, not from errno.
  if (rc != 0) {
    if (error) *error = std::strerror(rc);
    return false;
  }
  // glibc reports exec failures through posix_spawn's result, so a pid here
  // means the program really started.
  pid_ = pid;
  return true;
}

// False covers both a child still running at the limit and an object that holds no child. In the
// first case the pid is kept, so the caller may wait again or call Kill.
bool Process::Wait(int timeout_ms, int* exit_code) {
  if (pid_ <= 0) return false;
  int status = 0;
  if (!WaitForChild(pid_, timeout_ms, &status)) return false;
  // The child is reaped and the system may give its pid to another process. Forgetting it here
  // keeps a later Kill from hitting that one.
  pid_ = -1;
  if (exit_code) *exit_code = ExitCodeOf(status);
  return true;
}

// Does nothing without a child, so it may be called repeatedly. Until waitpid reaps the child its
// pid cannot be reused, hence the signal reaches the right process. The wait has no limit of its
// own.
void Process::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

ProcessResult RunProgram(const std::vector<std::string>& argv, int timeout_ms,
                         const ProcessOptions& options) {
  ProcessResult result;
  Process child;
  if (!child.Start(argv, options, &result.error)) {
    result.outcome = ProcessOutcome::NotStarted;
    return result;
  }
  int code = 0;
  if (child.Wait(timeout_ms, &code)) {
    result.outcome = ProcessOutcome::Exited;
    result.exit_code = code;
  } else {
    // The child is gone before the result is returned, so a caller that sees TimedOut has no
    // process left to clean up.
    child.Kill();
    result.outcome = ProcessOutcome::TimedOut;
    result.exit_code = kStillRunningCode;
  }
  return result;
}

// Standard output is read to its end before the child is waited for; the other way round, a child
// that fills the pipe would block forever. on_output runs on the calling thread, and its pieces
// follow the reads, not the lines of the text. Standard error comes along only with
// stderr_to_stdout.
ProcessResult RunProgramWithOutput(const std::vector<std::string>& argv,
                                   const std::function<void(const char*, size_t)>& on_output,
                                   const ProcessOptions& options_in, size_t chunk) {
  ProcessResult result;
  // Both ends close on exec, so a child another thread starts at the same
  // moment never holds this pipe open.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    result.error = std::strerror(errno);
    return result;
  }
  ProcessOptions options = options_in;
  options.stdout_fd = fds[1];
  Process child;
  bool started = child.Start(argv, options, &result.error);
  // The parent's copy of the write end has to go: while it is open, read would never report the
  // end of the output.
  close(fds[1]);
  if (!started) {
    close(fds[0]);
    return result;
  }
  // A read of zero bytes returns 0, which looks like the end of the output, so a chunk of 0 is
  // raised to 1.
  std::vector<char> buffer(chunk > 0 ? chunk : 1);
  bool read_failed = false;
  for (;;) {
    ssize_t n = read(fds[0], buffer.data(), buffer.size());
    if (n > 0) {
      on_output(buffer.data(), static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      read_failed = true;
      result.error = std::strerror(errno);
    }
    break;
  }
  // Comes before the wait: if reading failed early, a child still writing now gets SIGPIPE instead
  // of blocking on a full pipe.
  close(fds[0]);
  int code = 0;
  child.Wait(-1, &code);
  // The outcome is still NotStarted, its initial value, and the child has been reaped all the
  // same.
  if (read_failed) return result;
  result.outcome = ProcessOutcome::Exited;
  result.exit_code = code;
  return result;
}

ProcessResult RunShellCommand(const std::string& command_line, int timeout_ms,
                              const ProcessOptions& options) {
  return RunProgram({"/bin/sh", "-c", command_line}, timeout_ms, options);
}

// ---- Files and folders ------------------------------------------------------

std::string ProgramFolder() {
  char buf[PATH_MAX + 1];
  ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
  if (n <= 0) return "./";
  // readlink writes no terminating zero, so the string is built from the length it returned.
  std::string path(buf, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string ModuleFolder(const void* address_in_module) {
  Dl_info info;
  if (dladdr(address_in_module, &info) == 0 || !info.dli_fname) return ProgramFolder();
  std::string path = info.dli_fname;
  // For the main program the loader may give the name as it was typed, without a folder, which
  // says nothing about where the file lies.
  if (path.find('/') == std::string::npos) return ProgramFolder();
  return FullPath(path.substr(0, path.rfind('/'))) + "/";
}

std::string CurrentFolder() {
  char buf[PATH_MAX + 1];
  if (!getcwd(buf, sizeof buf)) return ".";
  return buf;
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool FileExists(const std::string& path) {
  struct stat st;
  // Follows links: a link whose target is gone counts as absent, while a folder counts as
  // existing.
  return stat(path.c_str(), &st) == 0;
}

std::string NormaliseSeparators(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

// Works on the text alone and does not look at the disk, so links are not resolved. "/a/./b//../c"
// gives the parts a and b, drops b at "..", adds c and returns "/a/c". A ".." at the root has no
// effect.
std::string FullPath(const std::string& path_in) {
  std::string path = NormaliseSeparators(path_in);
  if (path.empty() || path[0] != '/') path = CurrentFolder() + "/" + path;
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

// Tries stem + extension, then ~1 to ~999: for "out" and ".o" that is out.o, out~1.o and so on.
// The file stays behind empty, and removing it is up to the caller.
std::string ReserveFreeFileName(const std::string& stem, const std::string& extension) {
  for (int n = 0; n < 1000; ++n) {
    std::string name = stem + (n == 0 ? "" : "~" + std::to_string(n)) + extension;
    // O_EXCL makes the check and the creation one step, so two processes cannot both get the same
    // name.
    int fd = open(NormaliseSeparators(name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) {
      close(fd);
      return name;
    }
    // A name already in use leads to the next number. Another error, such as a missing folder,
    // would meet the other numbers too, so the search ends.
    if (errno != EEXIST) return std::string();
  }
  return std::string();
}

bool ReadWholeFile(const std::string& path, std::string* contents) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  // Cleared only once the file is open: a failed open leaves the caller's string as it was, a
  // failed read leaves the part read so far.
  contents->clear();
  // One allocation for the whole of a regular file.
  struct stat st;
  // The size is only a hint for the reservation. Reading goes on to the real end, so a file that
  // grows, or reports size 0 as those under /proc do, is still read whole.
  if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    contents->reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) contents->append(buf, n);
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

bool ReadTextFile(const std::string& path, std::string* text) {
  std::string raw;
  if (!ReadWholeFile(path, &raw)) return false;
  // Most files have no carriage return at all: the text is the file. A CR
  // before a LF drops out; the runs between them move down in one piece.
  const char* data = raw.data();
  const size_t size = raw.size();
  const void* cr = std::memchr(data, '\r', size);
  if (!cr) {
    *text = std::move(raw);
    return true;
  }
  text->clear();
  text->reserve(size);
  // `from` is the start of the text not yet copied and `at` the CR being looked at. In "a\r\nb\rc"
  // the CR at 1 precedes a LF: "a" is copied and `from` becomes 2. The CR at 4 stands alone and
  // stays inside the run, so the final append adds "\nb\rc" and the result is "a\nb\rc".
  size_t from = 0;
  size_t at = static_cast<size_t>(static_cast<const char*>(cr) - data);
  while (true) {
    if (at + 1 < size && data[at + 1] == '\n') {
      text->append(data + from, at - from);
      from = at + 1;
    }
    const void* next = at + 1 < size ? std::memchr(data + at + 1, '\r', size - at - 1) : nullptr;
    if (!next) break;
    at = static_cast<size_t>(static_cast<const char*>(next) - data);
  }
  text->append(data + from, size - from);
  return true;
}

AtomicFile::AtomicFile(std::string path, unsigned mode) : path_(std::move(path)), mode_(mode) {}

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Open() {
  // Opening again drops an unfinished temporary file first, so the object has at most one.
  Abandon();
  std::string folder = ".";
  std::string name = path_;
  size_t slash = path_.rfind('/');
  if (slash != std::string::npos) {
    folder = slash == 0 ? "/" : path_.substr(0, slash);
    name = path_.substr(slash + 1);
  }
  // The temporary file lies beside its target because rename replaces a file in one step only
  // within a file system. For "out/a.obj" the template is "out/.a.obj.tmpXXXXXX".
  std::string tmpl = folder + "/." + name + ".tmpXXXXXX";
  // mkstemp writes the chosen letters over the X's, so it needs a writable, zero-terminated copy.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  fd_ = mkstemp(buf.data());
  if (fd_ < 0) return false;
  // mkstemp creates the file with mode 0600. fchmod sets the wanted mode, and the umask does not
  // reduce it.
  fchmod(fd_, static_cast<mode_t>(mode_));
  temp_path_ = buf.data();
  ok_ = true;
  return true;
}

bool AtomicFile::Write(const void* data, size_t size) {
  if (fd_ < 0) return false;
  const char* p = static_cast<const char*>(data);
  // write may take fewer bytes than asked, so the loop goes on from where it stopped.
  while (size > 0) {
    ssize_t n = ::write(fd_, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Remembered for Commit: a caller that ignores this false still cannot put a file with a gap
      // under the real name.
      ok_ = false;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Uses up the open file whether it succeeds or not; a second call returns false until Open is
// called again. On failure the file under the real name is left as it was and the temporary one is
// removed.
bool AtomicFile::Commit(bool flush_to_disk) {
  if (fd_ < 0) return false;
  bool ok = ok_ && (!flush_to_disk || fsync(fd_) == 0);
  // close stands first so that it runs even when an earlier step failed. Its own result counts
  // too, since a delayed write error may show up only here.
  ok = (close(fd_) == 0) && ok;
  fd_ = -1;
  if (ok) ok = rename(temp_path_.c_str(), path_.c_str()) == 0;
  if (!ok) unlink(temp_path_.c_str());
  // After a successful rename the temporary name is no longer this object's; with it cleared,
  // Abandon in the destructor has nothing to remove.
  temp_path_.clear();
  return ok;
}

void AtomicFile::Abandon() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_path_.empty()) {
    unlink(temp_path_.c_str());
    temp_path_.clear();
  }
}

bool WriteFileAtomically(const std::string& path, const std::string& contents) {
  AtomicFile file(path);
  // Stops at the first step that fails, and the destructor then removes the temporary file.
  return file.Open() && file.Write(contents) && file.Commit();
}

std::string UserCacheFolder(const std::string& name) {
  const char* cache = getenv("XDG_CACHE_HOME");
  const char* home = getenv("HOME");
  // A relative value is passed over as if unset; otherwise the cache's place would depend on the
  // current folder.
  if (cache && cache[0] == '/') return std::string(cache) + "/" + name;
  if (home && home[0] == '/') return std::string(home) + "/.cache/" + name;
  return std::string();
}

// Cuts the path at each '/' and at its end: "/a/b" makes "/a", then "/a/b". Folders that already
// exist keep their permissions, so OwnPrivateFolder is the check for the result.
bool MakePrivateFolders(const std::string& path) {
  for (size_t at = 1; at <= path.size(); ++at) {
    if (at < path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0) {
      struct stat st;
      // A failed mkdir is fine when a folder is there, whether it is old or another process made
      // it a moment ago. stat follows links, so a link to a folder passes here.
      if (stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    }
  }
  return true;
}

bool OwnPrivateFolder(const std::string& folder) {
  struct stat st;
  // lstat looks at a link itself, so a link fails S_ISDIR. The mask 077 covers all rights of group
  // and others: 0700 passes, 0750 does not.
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & 077) == 0;
}

bool OwnFile(const std::string& path) {
  struct stat st;
  // The mask 022 covers only the write rights of group and others: 0644 passes, 0664 does not.
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & 022) == 0;
}

void KeepNewestFiles(const std::string& folder, const std::string& extension, size_t count) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::pair<struct timespec, std::string>> files;
  while (struct dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // A name that consists of the extension alone is left out as well, and so is never deleted.
    if (name.size() <= extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
      continue;
    struct stat st;
    if (lstat((folder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
      files.emplace_back(st.st_mtim, name);
  }
  closedir(dir);
  if (files.size() <= count) return;
  // Newest first, with nanoseconds deciding within the same second; what lies from index `count`
  // on is deleted.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    return a.first.tv_sec != b.first.tv_sec ? a.first.tv_sec > b.first.tv_sec
                                            : a.first.tv_nsec > b.first.tv_nsec;
  });
  for (size_t i = count; i < files.size(); ++i) unlink((folder + "/" + files[i].second).c_str());
}

// ---- Clock ------------------------------------------------------------------

uint64_t TickCount() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // 5 s and 250,000,000 ns give 5250. The monotonic clock does not jump when the system time is
  // set, which the deadlines in WaitForChild depend on.
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

void SleepMs(unsigned milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// ---- Console ----------------------------------------------------------------

bool IsTerminal(ConsoleStream stream) {
  return isatty(stream == ConsoleStream::Out ? 1 : 2) != 0;
}

std::string AnsiSequence(unsigned attributes) {
  // Console colour bits are blue 1, green 2, red 4; ANSI numbers are
  // red 1, green 2, blue 4.
  auto ansi = [](unsigned bits) {
    return ((bits & 4) ? 1 : 0) | ((bits & 2) ? 2 : 0) | ((bits & 1) ? 4 : 0);
  };
  unsigned fg = attributes & 0x0F;
  unsigned bg = (attributes >> 4) & 0x0F;
  // Starts with a reset (0), so nothing of an earlier colour remains. 0x1E has foreground 0xE,
  // bright red and green, giving 90 + 3, and background 1, blue, giving 40 + 4: the numbers are
  // 0;93;44. A background of 0 is left out and the terminal keeps its own.
  std::string seq = "\x1b[0";
  seq += ";" + std::to_string(((fg & 8) ? 90 : 30) + ansi(fg & 7));
  if (bg != 0) seq += ";" + std::to_string(((bg & 8) ? 100 : 40) + ansi(bg & 7));
  seq += "m";
  return seq;
}

void SetConsoleAttributes(ConsoleStream stream, unsigned attributes) {
  if (!IsTerminal(stream)) return;
  FILE* f = stream == ConsoleStream::Out ? stdout : stderr;
  // The default is a plain reset, which brings back the terminal's own colours instead of a fixed
  // white.
  if (attributes == kDefaultAttributes) {
    fputs("\x1b[0m", f);
  } else {
    fputs(AnsiSequence(attributes).c_str(), f);
  }
}

void ResetConsoleAttributes(ConsoleStream stream) {
  if (!IsTerminal(stream)) return;
  fputs("\x1b[0m", stream == ConsoleStream::Out ? stdout : stderr);
}

void Beep() {
  if (IsTerminal(ConsoleStream::Err)) {
    fputc('\a', stderr);
    fflush(stderr);
  }
}

// ---- Stop signals -----------------------------------------------------------

struct StopSignalWatcher::Impl {
  std::function<void(int)> on_stop;
  std::thread thread;
};

StopSignalWatcher::StopSignalWatcher(std::function<void(int)> on_stop) : impl_(new Impl) {
  impl_->on_stop = std::move(on_stop);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGUSR2);  // wakes the thread to end it
  // Blocked before the thread is made, since sigwait needs the signals blocked and a new thread
  // inherits this mask. A SIGUSR2 sent before the thread reaches sigwait then stays pending and is
  // not lost.
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  // The thread holds a plain pointer to the heap object; it stays valid because the destructor
  // joins the thread before impl_ is released.
  Impl* impl = impl_.get();
  impl_->thread = std::thread([impl, set]() {
    for (;;) {
      int sig = 0;
      if (sigwait(&set, &sig) != 0) continue;
      if (sig == SIGUSR2) return;
      if (impl->on_stop) impl->on_stop(sig);
    }
  });
}

StopSignalWatcher::~StopSignalWatcher() {
  if (impl_ && impl_->thread.joinable()) {
    // Sent to this thread alone. If on_stop is running, it finishes first and the signal is taken
    // at the next sigwait, so on_stop must not wait for this destructor.
    pthread_kill(impl_->thread.native_handle(), SIGUSR2);
    impl_->thread.join();
  }
}

namespace {

// A signal handler receives no argument of its own, so the latch's state lies in these variables.
// That is why only one latch can exist at a time.
std::atomic<bool>* latch_flag = nullptr;
volatile sig_atomic_t latch_signal = 0;
struct sigaction latch_before[2];
sigset_t latch_mask_before;
const int kLatchSignals[2] = {SIGINT, SIGTERM};

// Does only what a signal handler may do: it writes a sig_atomic_t and stores to a lock-free
// atomic.
extern "C" void LatchHandler(int sig) {
  latch_signal = sig;
  if (latch_flag) latch_flag->store(true);
}

}  // namespace

StopSignalLatch::StopSignalLatch(std::atomic<bool>* flag) {
  static_assert(ATOMIC_BOOL_LOCK_FREE == 2, "the handler stores the flag");
  latch_flag = flag;
  latch_signal = 0;
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = LatchHandler;
  sigemptyset(&action.sa_mask);
  // System calls the signal comes in go on: the program looks at the flag
  // where it chooses.
  action.sa_flags = SA_RESTART;
  // The handlers are in place before the signals are unblocked below, so one already pending goes
  // to LatchHandler and not to the earlier action, which might end the process.
  for (int i = 0; i < 2; ++i) sigaction(kLatchSignals[i], &action, &latch_before[i]);
  // Blocked (a watcher before it blocks them), they would never come.
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kLatchSignals) sigaddset(&set, sig);
  pthread_sigmask(SIG_UNBLOCK, &set, &latch_mask_before);
}

StopSignalLatch::~StopSignalLatch() {
  // Mask first, then the earlier actions, and the flag last: a signal that arrives while the
  // handler is still installed finds a valid flag.
  pthread_sigmask(SIG_SETMASK, &latch_mask_before, nullptr);
  for (int i = 0; i < 2; ++i) sigaction(kLatchSignals[i], &latch_before[i], nullptr);
  latch_flag = nullptr;
}

int StopSignalLatch::TakeSignal() {
  const int sig = latch_signal;
  latch_signal = 0;
  return sig;
}

// ---- Stacks -----------------------------------------------------------------

namespace {

// One run of RunOnOwnStack. It lives in the caller's stack frame, not on the new stack, so it can
// still be read after that stack is unmapped.
struct OwnStackRun {
  const std::function<void()>* work = nullptr;
  std::exception_ptr failure;
  ucontext_t caller;
  uintptr_t low = 0;
  size_t size = 0;
  OwnStackRun* outer = nullptr;  // the run this one is inside
  bool switched = false;
};

thread_local OwnStackRun* own_stack_run = nullptr;

// makecontext hands over only int arguments portably, so the run is found through the thread's
// pointer. Exceptions are caught here because unwinding cannot cross from this stack to the
// caller's.
void OwnStackEntry() {
  OwnStackRun* run = own_stack_run;
  try {
    (*run->work)();
  } catch (...) {
    run->failure = std::current_exception();
  }
  // Returning resumes the caller's context (uc_link).
}

}  // namespace

bool RunOnOwnStack(size_t size, const std::function<void()>& work) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // The sanitizers' run-times do not follow a switch of stacks they were
  // not told of: the caller's other way (a thread of its own) is taken.
  (void)size;
  (void)work;
  return false;
#else
  // Everything needed after the switch lies in `run`, in memory: the
  // context calls return twice as far as the compiler knows.
  OwnStackRun run;
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  // Rounded up to whole pages: with pages of 4096, a size of 100000 becomes 25 pages, 102400
  // bytes. One more page is mapped for the guard.
  run.size = (size + page - 1) / page * page;
  void* block = mmap(nullptr, run.size + page, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (block == MAP_FAILED) return false;
  run.work = &work;
  // The guard is the lowest page because stacks grow downwards here; the usable part starts just
  // above it.
  run.low = reinterpret_cast<uintptr_t>(block) + page;
  ucontext_t context;
  // The guard page: a run past the stack's end faults instead of writing
  // over what lies below.
  if (mprotect(block, page, PROT_NONE) != 0 || getcontext(&context) != 0) {
    munmap(block, run.size + page);
    return false;
  }
  context.uc_stack.ss_sp = reinterpret_cast<void*>(run.low);
  context.uc_stack.ss_size = run.size;
  context.uc_link = &run.caller;
  makecontext(&context, OwnStackEntry, 0);
  run.outer = own_stack_run;
  // Set before the switch, as OwnStackEntry and CurrentStackBounds read it on the new stack. Runs
  // may nest, hence the outer one is put back afterwards.
  own_stack_run = &run;
  // Returns 0 once `work` has ended and uc_link has led back here. If the switch itself fails the
  // result is -1 and `work` has not run.
  run.switched = swapcontext(&run.caller, &context) == 0;
  own_stack_run = run.outer;
  // Done back on the caller's stack, and before the exception is thrown again, so a failing `work`
  // does not leave the mapping behind.
  munmap(reinterpret_cast<void*>(run.low - page), run.size + page);
  if (!run.switched) return false;
  if (run.failure) std::rethrow_exception(run.failure);
  return true;
#endif
}

void CurrentStackBounds(uintptr_t* low, size_t* size) {
  *low = 0;
  *size = 0;
  // pthread knows only the stack the thread was created with, so inside RunOnOwnStack the bounds
  // come from the current run.
  if (own_stack_run) {
    *low = own_stack_run->low;
    *size = own_stack_run->size;
    return;
  }
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
  void* address = nullptr;
  size_t bytes = 0;
  if (pthread_attr_getstack(&attributes, &address, &bytes) == 0) {
    *low = reinterpret_cast<uintptr_t>(address);
    *size = bytes;
  }
  pthread_attr_destroy(&attributes);
}

// ---- Shared libraries -------------------------------------------------------

SharedLibrary::~SharedLibrary() { Close(); }

bool SharedLibrary::Open(const std::string& absolute_path, std::string* error) {
  // The library held so far is closed first, so after a failed open the object is empty and does
  // not keep the old one.
  Close();
  // RTLD_NOW resolves all functions at once, so a missing one fails here and not at its first
  // call. RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
  handle_ = dlopen(absolute_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_ && error) {
    const char* e = dlerror();
    *error = e ? e : "cannot load " + absolute_path;
  }
  return handle_ != nullptr;
}

bool SharedLibrary::OpenSuiteLibrary(const std::string& file_name, std::string* error) {
  return Open(ProgramFolder() + file_name, error);
}

void* SharedLibrary::Symbol(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}

// Addresses obtained through Symbol must not be used after this, as the library may be unmapped.
// Clearing the handle makes a second call harmless.
void SharedLibrary::Close() {
  if (handle_) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

}  // namespace platform
}  // namespace tarvix
