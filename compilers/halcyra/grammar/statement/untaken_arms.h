// The arms of an if whose condition is never true, passed over unread when
// an instance's body is read again.
//
// An operator template's body is mostly arms chosen by constant conditions
// (sizeof, the signedness of a type), and each instance reads all of them,
// though code generation keeps only those its type arguments choose. The
// first read of an arm notes where its text ends and how many object ids
// it took; a later read of the same text whose condition is a constant
// that is never true passes over it to that end and takes those ids
// unmade, so that every later object has the id a whole read would have
// given it. Only a read that left nothing behind but the arm's own objects
// is noted: no message, no symbol of the function, of the scopes around the
// arm or of the file, no string literal, no value argument of the template
// looked up. The arm's scope is marked, and code generation checks that
// the condition is indeed never true there.
#pragma once

#include "grammar/statement/statement_actions.h"

namespace tarvix {
namespace halcyra {

// While one lives on the thread, the arms read are noted and the untaken
// ones passed over: around the read of an instance's body. With `values`,
// a condition may read the instance's value arguments: only in a read that
// is never copied to stand for a read with other values.
class ScopedUntakenArms {
 public:
  explicit ScopedUntakenArms(bool values);
  ~ScopedUntakenArms();
  ScopedUntakenArms(const ScopedUntakenArms&) = delete;
  ScopedUntakenArms& operator=(const ScopedUntakenArms&) = delete;

 private:
  bool saved_active_;
  bool saved_values_;
};

// Whether the arm whose statement begins at `at` may be passed over: its
// condition is never true and a read of the same text was noted. If so,
// take_untaken_arm, at the statement's first byte, takes the arm's ids,
// marks its scope and tells where its text ends (null if not in the text
// from `first` to `last`, and nothing taken).
bool pass_over_untaken_arm(statement_context& arm, const position_range& at);
const char* take_untaken_arm(const char* first, const char* last);

// Around the read of an arm's statement: begun at its first token, ended
// with the text read (or abandoned when the statement failed).
void begin_arm_read(const statement_context& arm, const position_range& at);
void end_arm_read(const statement_context& arm, const position_range& read);
void abandon_arm_read();

// A name an expression read found in no scope of its function (a global,
// or nothing at all): noted for the arms being read around it.
void note_outer_name(const std::string& name);

// Whether the condition is a constant that is not true, by C's rules at
// the PIC widths; false where that is not certain from the operands as read
// (a value argument is read only inside a ScopedUntakenArms with values).
bool condition_never_true(const OperandPtr& condition);

}  // namespace halcyra
}  // namespace tarvix
