// Kept images of the files a run includes ahead of its source (the
// compilers' system header): their preprocessed text and the macros they
// leave defined, so that a later run with the same command line and the
// same headers reads only its own source.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvix {
namespace pp {

// The temporary files of a run, removed when it ends whatever the outcome.
struct TempFiles {
  std::vector<std::string> paths;
  TempFiles() = default;
  TempFiles(const TempFiles&) = delete;
  TempFiles& operator=(const TempFiles&) = delete;
  ~TempFiles();
  // A new empty file in $TMPDIR (or /tmp) named after `tag`, or empty when
  // none could be made.
  std::string Make(const char* tag);
};

// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path);

struct PreprocessorRun {
  // The system preprocessor and every option that is neither a file
  // included ahead, the source nor the output.
  std::vector<std::string> options;
  std::vector<std::string> leading;  // files included ahead, as given
  std::string source;                // the file the preprocessor reads
};

// The folder the images are kept in (created when missing), or empty when
// the run cannot use one: no cache folder, or settings of the system
// preprocessor's environment that the image would not see.
std::string ImageFolder();

// The output of a run replayed from an image: the source's opening
// markers, the image's text and the rest of the run over the source. The
// image's text, most of the output, stays in the image file, which is held
// open, and is copied from there when the output is written.
class ReplayedText {
 public:
  ReplayedText() = default;
  ~ReplayedText();
  ReplayedText(const ReplayedText&) = delete;
  ReplayedText& operator=(const ReplayedText&) = delete;

  // Hands the whole output to `put` in order, a piece at a time; false
  // when the image file could not be read or `put` refused a piece.
  bool Write(const std::function<bool(const char*, size_t)>& put) const;

  std::string head;          // the source's opening markers
  int image_fd = -1;         // the image file, its text at image_offset
  uint64_t image_offset = 0;
  uint64_t image_size = 0;
  std::string own;           // the run over the source, after the markers
};

// The output of the whole run, its markers rewritten (RewriteLineMarkers),
// made of the image's text and a run over the source alone. False when the
// run must be done in full: no image, headers changed, the source names one
// of them, or the short run said anything. `image_current`, when given,
// tells whether an image of the run's leading files was found still
// current (whether or not the run could start from it).
bool ReplayLeadingImage(const std::string& folder, const PreprocessorRun& run,
                        ReplayedText* text, bool* image_current = nullptr);

// After a full run that succeeded without a message (`pp_text` its
// output, its markers rewritten): keeps the image of its leading files
// when they produce the same output from an image as in full.
void KeepLeadingImage(const std::string& folder, const PreprocessorRun& run,
                      const std::string& pp_text);

// The macros `after` defines that `before` does not (or defines
// otherwise), and an #undef for each that `before` has and `after` lacks;
// both are lists of `#define` lines as the system preprocessor's -dM
// writes them.
std::string MacroChanges(const std::string& before, const std::string& after);

}  // namespace pp
}  // namespace tarvix
