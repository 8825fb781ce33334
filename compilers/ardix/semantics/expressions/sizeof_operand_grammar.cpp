/*
 * Parses a sizeof operand given as text and works out its size in bits while matching. The
 * grammar's semantic actions resolve names and count stars in one file-level state, which
 * ParseSizeofOperand resets before the parse and copies out after it, so parses must not overlap.
 */
#include "semantics/expressions/sizeof_operand_grammar.h"

#include <boost/spirit/include/classic_core.hpp>

#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace sc = boost::spirit::classic;

namespace {

// The state of one parse; reset before each.
struct SizeofState {
  bool error = false;
  CDataType* type = nullptr;
  CVar* var = nullptr;
  uint16_t size = 0;
  int stars = 0;
};
SizeofState g_state;

struct D_action {
  template <typename IteratorT>
  void operator()(IteratorT, IteratorT) const { ++g_state.stars; }
  // Spirit passes a single-character parser's action the character itself, so '*' reaches this
  // overload.
  void operator()(char) const { ++g_state.stars; }
};

struct ID_action {
  template <typename IteratorT>
  void operator()(IteratorT first, IteratorT last) const {
    if (g_state.error) return;
    std::string name(first, last);
    CVar* var = nullptr;
    // Without a type yet this is the first name, looked up from the current scope; a later name
    // must be a member of the struct the previous one gave.
    if (!g_state.type) {
      var = CurrentScope() ? CurrentScope()->FindVar(name, nullptr, true, nullptr) : nullptr;
    } else if (g_state.type->IsStructType()) {
      var = g_state.type->FindMember(name);
    }
    if (!var) {
      // The parse still runs on, so a lookup failure shows in error and not in hit.
      g_state.error = true;
      return;
    }
    g_state.var = var;
    g_state.type = var->GetDataType();
    g_state.size = var->GetBitSize();
  }
};

struct DEREF_action {
  template <typename IteratorT>
  void operator()(IteratorT, IteratorT) const {
    if (g_state.error) return;
    if (!g_state.type || !g_state.var) {
      g_state.error = true;
      return;
    }
    int level = g_state.var->GetPointerLevel();
    // For a variable of pointer level 2, two stars give the size of its type and one star leaves a
    // pointer; three are an error.
    if (level == g_state.stars) {
      g_state.size = g_state.type->GetBitSize();
    } else if (level > g_state.stars) {
      CDataType* pointer = GetPointerDataType();
      g_state.size = pointer ? pointer->GetBitSize() : 16;
    } else {
      g_state.error = true;
    }
  }
};

struct sizeof_operand_grammar : public sc::grammar<sizeof_operand_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const sizeof_operand_grammar&) {
      // lexeme_d turns off space skipping, otherwise "a b" would read as one name.
      identifier = sc::lexeme_d[(sc::alpha_p | sc::ch_p('_')) >> *(sc::alnum_p | sc::ch_p('_'))];
      name_chain = identifier[ID_action()] >>
                   *((sc::str_p("->") | sc::ch_p('.')) >> identifier[ID_action()]);
      // DEREF_action runs after the whole chain, when the stars are counted and the last member is
      // known.
      operand = (+(sc::ch_p('*')[D_action()]) >> name_chain[DEREF_action()]) | name_chain;
    }
    sc::rule<ScannerT> identifier, name_chain, operand;
    const sc::rule<ScannerT>& start() const { return operand; }
  };
};

}  // namespace

SizeofOperandParse ParseSizeofOperand(const char* first, const char* last) {
  // Built once; each parse starts from a clean state.
  static const sizeof_operand_grammar grammar;
  g_state = SizeofState();
  sc::parse_info<const char*> info = sc::parse(first, last, grammar, sc::space_p);
  SizeofOperandParse result;
  result.hit = info.hit;
  result.full = info.full;
  result.length = info.hit ? int(info.length) : -1;
  result.error = g_state.error;
  result.bit_size = g_state.size;
  return result;
}

}  // namespace ardix
}  // namespace tarvix
