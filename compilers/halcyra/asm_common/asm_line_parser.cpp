#include "asm_common/asm_line_parser.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "driver/settings.h"

namespace tarvix {
namespace halcyra {

namespace {

// Blanks up to the limit or up to a '}' or '"', which the C statement
// reads next.
bool at_line_end(const char* from, const char* limit) {
  while (from != limit && (*from == ' ' || *from == '\t')) ++from;
  return from == limit || *from == '}' || *from == '"';
}

// The check's answers by the text it was given. The operator bodies of the
// system header repeat the same few lines by the thousand, and the check
// keeps nothing and sees nothing but the text (it never reaches beyond a
// line), so its answer for a text is the answer for every copy of it. The
// PIC12/16 check also reads the enhanced-core setting, which tests change
// between compiles: the answers are kept by setting too.
class check_answers {
 public:
  static constexpr std::ptrdiff_t kRefused = -1;

  // The length the check took of the text, or kRefused; false when the
  // text was never checked.
  bool find(const std::string& text, std::ptrdiff_t* length) {
    std::lock_guard<std::mutex> hold(lock_);
    auto found = answers_.find(text);
    if (found == answers_.end()) return false;
    *length = found->second;
    return true;
  }
  void keep(std::string text, std::ptrdiff_t length) {
    std::lock_guard<std::mutex> hold(lock_);
    answers_.emplace(std::move(text), length);
  }

 private:
  std::mutex lock_;
  std::unordered_map<std::string, std::ptrdiff_t> answers_;
};

// One assembly statement on the rest of the line. The assembler reads a
// comment up to the line end, and a '"' may open its text operand, so the
// statement is first tried up to the line's first '}' or '"' (which may
// close the C statement's lines) and then up to the line end. Only blanks
// may follow it before the limit, a '}' or a '"'.
struct checked_line_parser : qi::primitive_parser<checked_line_parser> {
  checked_line_parser(asm_statement_check check, const char* what)
      : check(check), what_(what), answers_(std::make_shared<check_answers>()) {}

  template <typename Context, typename Iterator>
  struct attribute {
    using type = qi::unused_type;
  };

  template <typename Context, typename Skipper, typename Attribute>
  bool parse(my_position_iterator& first, const my_position_iterator& last, Context&,
             const Skipper& skipper, Attribute&) const {
    qi::skip_over(first, last, skipper);
    const char* line_end = first.position;
    while (line_end != last.position && *line_end != '\n' && *line_end != '\r') ++line_end;
    const char* closing = first.position;
    while (closing != line_end && *closing != '}' && *closing != '"') ++closing;
    for (const char* limit : {closing, line_end}) {
      my_position_iterator at = first;
      if (checked(at, limit) && at_line_end(at.position, limit)) {
        first = at;
        return true;
      }
      if (closing == line_end) break;
    }
    return false;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info(what_);
  }

  // The check of the text from `at` to `limit`, which holds no line end.
  bool checked(my_position_iterator& at, const char* limit) const {
    std::string text(1, settings().enhanced_core ? 'x' : '-');
    text.append(at.position, limit);
    std::ptrdiff_t length = check_answers::kRefused;
    if (!answers_->find(text, &length)) {
      my_position_iterator checked_at = at;
      if (check(checked_at, end_of(at, limit))) length = checked_at.position - at.position;
      answers_->keep(std::move(text), length);
    }
    if (length == check_answers::kRefused) return false;
    // Stepping keeps the iterator's line count.
    for (const char* end = at.position + length; at.position != end;) ++at;
    return true;
  }

  asm_statement_check check;
  const char* what_;
  std::shared_ptr<check_answers> answers_;
};

class checked_asm_line : public asm_line_recogniser {
 public:
  checked_asm_line(asm_statement_check check, const char* what) {
    line_ = checked_line_parser(check, what);
  }
  const asm_line_rule& line() const override { return line_; }

 private:
  asm_line_rule line_;
};

}  // namespace

std::unique_ptr<asm_line_recogniser> make_checked_asm_line(asm_statement_check check,
                                                           const char* what) {
  return std::make_unique<checked_asm_line>(check, what);
}

}  // namespace halcyra
}  // namespace tarvix
