/*
 * Detects the vendor's dialect in a source file and converts such a file in place. Both paths read
 * the whole file and run one parse, whose actions fill the shared converter_state; its mode fields
 * must be set before that parse. Conversion then joins the untouched stretches of text with the
 * replacements, writes them to a temporary file, and swaps the files by two renames with the
 * original kept as backup.
 */
#include "convert_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "cstring.h"
#include "source_actions.h"

namespace dialectfix {

const char kConversionQuestion[] =
    "This file looks like it was written to use with Hi-Tech C compiler. Do you want to convert it to Ardix "
    "format?\nWarning: This is an experimental feature. File will be partially converted and will likely require "
    "firther\ninspection and modificatons. Proceed with caution!";

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // write may take only part of the data, so the loop goes on from where it stopped.
    ssize_t n = write(fd, data, size);
    if (n < 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Queued positions point into this text's buffer, so the caller must keep the string alive and
// unchanged until the replacements are applied.
void StartParse(const std::string& text) {
  converter_state& state = converter();
  state.dialect_found = false;
  state.replacement_list.clear();
  // The text ends for the parser at its first NUL byte.
  parse_source(text.c_str());
}

}  // namespace

bool read_source_file(const std::string& path, std::string* text) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0;
  size_t length = ok ? static_cast<size_t>(st.st_size) : 0;
  text->assign(length, '\0');
  size_t got = 0;
  while (ok && got < length) {
    ssize_t n = read(fd, &(*text)[got], length - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  // Fewer bytes than the file reports would leave part of the text unknown.
  return ok && got == length;
}

bool detect_dialect(const std::string& path, const std::string& toolchain, bool* question_due) {
  converter_state& state = converter();
  state.detect_only = true;
  *question_due = false;
  if (!uilayer::EqualNoCase(toolchain, "Ardix") && !uilayer::EqualNoCase(toolchain, "Ardix++")) return false;
  std::string text;
  if (!read_source_file(path, &text)) return false;
  *question_due = true;
  // The question is due once the file was read, whether or not the dialect is found.
  StartParse(text);
  return state.dialect_found;
}

std::vector<const replacement*> applicable_replacements(const std::vector<replacement>& list) {
  auto inside = [](const replacement& r, const replacement& q) {
    return &r != &q && q.position <= r.position && r.position + r.length <= q.position + q.length &&
           q.length > r.length;
  };
  std::vector<const replacement*> kept;
  const char* written_to = nullptr;
  // Take "void interrupt TMR0" at offset 0, length 19, and TMR0 at 15, length 4: 15 + 4 = 19 lies
  // within the longer span, so only the declaration is written. Of two equal spans the first wins,
  // since the second starts before written_to.
  for (const replacement& r : list) {
    bool enclosed = false;
    for (const replacement& q : list) enclosed = enclosed || inside(r, q);
    if (enclosed || (written_to && r.position < written_to)) continue;
    kept.push_back(&r);
    written_to = r.position + r.length;
  }
  return kept;
}

bool convert_file(const std::string& path, const char* target, std::vector<std::string>* messages) {
  converter_state& state = converter();
  state.detect_only = false;
  state.target_name = target;
  std::string text;
  if (!read_source_file(path, &text)) return false;
  StartParse(text);
  if (!state.dialect_found) return false;

  const std::string temporary = path + ".tmp";
  const std::string backup = path + ".backup";
  // Made anew: a link left under the temporary name is replaced, never
  // followed into some other file.
  unlink(temporary.c_str());
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    messages->push_back("operation failed (could not create a temporary file)");
    return false;
  }
  // The converted file takes the source's place, so it keeps its access bits.
  struct stat source_status;
  // The umask cuts the mode given to open, but not the one given to fchmod.
  if (stat(path.c_str(), &source_status) == 0) fchmod(fd, source_status.st_mode & 07777);
  std::string converted;
  const char* current = text.data();
  for (const replacement* r : applicable_replacements(state.replacement_list)) {
    converted.append(current, r->position);
    converted += r->text;
    messages->push_back(std::string(r->position, r->length) + " -> " + r->text);
    current = r->position + r->length;
  }
  // The tail runs to the string's full size, so bytes after a NUL, which the parser does not
  // reach, are kept.
  converted.append(current, static_cast<const char*>(text.data()) + text.size());
  bool written = WriteAll(fd, converted.data(), converted.size());
  // close can report a late write error, and it must run even when the write failed.
  written = close(fd) == 0 && written;
  if (!written) {
    // A short converted file must never take the source's place.
    unlink(temporary.c_str());
    messages->push_back("operation failed (could not create a temporary file)");
    return false;
  }

  // One step, so that a failed move keeps an earlier backup.
  if (std::rename(path.c_str(), backup.c_str()) != 0) {
    messages->push_back("operation failed (could not create a backup file)");
    unlink(temporary.c_str());
    return false;
  }
  // Until this rename succeeds nothing stands under the source's name, so a failure moves the
  // original back.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    messages->push_back("operation failed (could not rename a temporary file)");
    unlink(temporary.c_str());
    std::rename(backup.c_str(), path.c_str());
    return false;
  }
  messages->push_back("original file saved as " + backup);
  return true;
}

}  // namespace dialectfix
