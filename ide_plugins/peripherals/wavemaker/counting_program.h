// A PIC18F452 program that counts the level changes it sees on RB0 and
// shows the count on port C.
#pragma once

namespace wavemaker_test {

inline const char kCountingProgram[] =
    "  #include <p18f452.inc>\n"
    "  org 0\n"
    "  clrf LATC, ACCESS\n"
    "  clrf TRISC, ACCESS\n"
    "  clrf 0x20, ACCESS\n"
    "  movf PORTB, W, ACCESS\n"
    "  andlw 1\n"
    "  movwf 0x22, ACCESS\n"
    "loop:\n"
    "  movf PORTB, W, ACCESS\n"
    "  andlw 1\n"
    "  xorwf 0x22, W, ACCESS\n"
    "  bz loop\n"
    "  xorwf 0x22, F, ACCESS\n"
    "  incf 0x20, F, ACCESS\n"
    "  movff 0x20, LATC\n"
    "  bra loop\n"
    "  end\n";

}  // namespace wavemaker_test
