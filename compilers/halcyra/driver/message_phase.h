// Messages raised after the parse. The parser backtracks over text it has
// already complained about, so while it runs a message of an earlier line
// of the same file than one already queued is dropped; code generation
// goes once through the parsed unit, and each of its messages, wherever
// its line lies, reports a fault of its own.
#pragma once

namespace tarvix {
namespace halcyra {

// While one lives, the calling thread's messages are kept whatever their
// lines (an exact repeat is still dropped).
class GeneratingMessages {
 public:
  GeneratingMessages();
  ~GeneratingMessages();
  GeneratingMessages(const GeneratingMessages&) = delete;
  GeneratingMessages& operator=(const GeneratingMessages&) = delete;

 private:
  bool before_;
};

}  // namespace halcyra
}  // namespace tarvix
