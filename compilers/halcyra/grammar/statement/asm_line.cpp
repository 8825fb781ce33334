/*
 * Supplies the recogniser of an inline assembly line, from the installed factory or, when that is
 * empty, from a built-in table of mnemonics. One factory serves the whole process, and a mutex
 * guards both its replacement and its reading. A recogniser already made is not affected by a
 * later installation, so the factory has to be set before the grammars that use it are built.
 */
#include "grammar/statement/asm_line.h"

#include <mutex>

#include <boost/phoenix.hpp>

namespace tarvix {
namespace halcyra {

namespace {

// STAND-IN until the assembly grammars are plugged in: a PIC18 mnemonic, in
// any case, then its operands up to the line end, a comment or a closing
// '}' or '"'.
class mnemonic_line_standin : public asm_line_recogniser {
 public:
  mnemonic_line_standin() {
    // Names must be in lower case, because no_case folds the text and not the table.
    for (const char* name :
         {"addwf", "addwfc", "andwf", "clrf", "comf", "cpfseq", "cpfsgt", "cpfslt", "decf",
          "decfsz", "dcfsnz", "incf", "incfsz", "infsnz", "iorwf", "movf", "movff", "movwf",
          "mulwf", "negf", "rlcf", "rlncf", "rrcf", "rrncf", "setf", "subfwb", "subwf",
          "subwfb", "swapf", "tstfsz", "xorwf", "bcf", "bsf", "btfsc", "btfss", "btg", "bc",
          "bn", "bnc", "bnn", "bnov", "bnz", "bov", "bra", "bz", "call", "clrwdt", "daw",
          "goto", "nop", "pop", "push", "rcall", "reset", "retfie", "return", "sleep", "addlw",
          "andlw", "iorlw", "lfsr", "movlb", "movlw", "mullw", "retlw", "sublw", "xorlw",
          "tblrd*", "tblrd*+", "tblrd*-", "tblrd+*", "tblwt*", "tblwt*+", "tblwt*-", "tblwt+*"})
      mnemonics_.add(name);
    using qi::lit;
    word_char_ = qi::ascii::alnum | lit('_') | (!qi::ascii::char_ >> qi::standard::char_);
    // The longest name wins, so "bcf" is not read as "bc", and !word_char_ then refuses "nopx".
    // From "MOVLW 5 ; note" the rule takes "MOVLW 5 " and stops at the ';'.
    line_ = qi::lexeme[qi::no_case[mnemonics_] >> !word_char_ >>
                       *(qi::standard::char_ - lit('\r') - lit('\n') - lit('}') - lit('"') -
                         lit(';') - lit("//"))];
  }
  const asm_line_rule& line() const override { return line_; }

 private:
  qi::symbols<char> mnemonics_;
  qi::rule<my_position_iterator> word_char_;
  asm_line_rule line_;
};

std::mutex& factory_lock() {
  static std::mutex lock;
  return lock;
}

// Callers hold factory_lock() for as long as they use the reference.
asm_line_factory& installed_factory() {
  static asm_line_factory factory;
  return factory;
}

}  // namespace

void set_asm_line_factory(asm_line_factory factory) {
  std::lock_guard<std::mutex> hold(factory_lock());
  installed_factory() = std::move(factory);
}

std::unique_ptr<asm_line_recogniser> make_asm_line_recogniser(const lookup_list& lookup) {
  asm_line_factory factory;
  {
    // Copied under the lock and called after it, so a factory may take its time or install another
    // without a deadlock.
    std::lock_guard<std::mutex> hold(factory_lock());
    factory = installed_factory();
  }
  if (factory) return factory(lookup);
  return std::make_unique<mnemonic_line_standin>();
}

}  // namespace halcyra
}  // namespace tarvix
