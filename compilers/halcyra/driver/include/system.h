/* system.h: included ahead of every source file by the compilers of both
   families. Each family's part is chosen by the define its driver passes. */
#ifndef SYSTEM_H_INCLUDED
#define SYSTEM_H_INCLUDED

#ifdef _HALCYRA
/* Halcyra: the compiler has no instruction sequence of its own for an
   operator. Each operator is the inline function of its name below, chosen
   by the types of its operands (template arguments) and expanded in place.
   An operation on types that no specialisation names takes the empty
   primary template and draws the "generated no code" warning. The bodies
   are PIC18 assembly. */
#ifdef _PIC18

/* A run-time condition: jump_true when any bit of the value is set. */
template <class T> inline void operatorif(T a) { }
template <> inline void operatorif<bit>(bit a)
{
  asm {
    btfsc _a, 0
    jump_true
    jump_false
  }
}
template <> inline void operatorif<bool>(bool a)
{
  asm {
    btfsc _a, 0
    jump_true
    jump_false
  }
}
template <> inline void operatorif<unsigned char>(unsigned char a)
{
  asm {
    tstfsz _a
    jump_true
    jump_false
  }
}
template <> inline void operatorif<signed char>(signed char a)
{
  asm {
    tstfsz _a
    jump_true
    jump_false
  }
}
template <> inline void operatorif<unsigned short>(unsigned short a)
{
  asm {
    tstfsz _a
    jump_true
    tstfsz _a+1
    jump_true
    jump_false
  }
}
template <> inline void operatorif<signed short>(signed short a)
{
  asm {
    tstfsz _a
    jump_true
    tstfsz _a+1
    jump_true
    jump_false
  }
}
template <> inline void operatorif<unsigned int>(unsigned int a)
{
  asm {
    tstfsz _a
    jump_true
    tstfsz _a+1
    jump_true
    jump_false
  }
}
template <> inline void operatorif<signed int>(signed int a)
{
  asm {
    tstfsz _a
    jump_true
    tstfsz _a+1
    jump_true
    jump_false
  }
}
template <> inline void operatorif<unsigned long>(unsigned long a)
{
  asm {
    tstfsz _a
    jump_true
    tstfsz _a+1
    jump_true
    tstfsz _a+2
    jump_true
    tstfsz _a+3
    jump_true
    jump_false
  }
}
template <> inline void operatorif<signed long>(signed long a)
{
  asm {
    tstfsz _a
    jump_true
    tstfsz _a+1
    jump_true
    tstfsz _a+2
    jump_true
    tstfsz _a+3
    jump_true
    jump_false
  }
}

/* Assignment: the value is cut to the target's width, or widened by its
   own signedness. The target is the first parameter. */
template <class T> inline void operator=(T a, T b) { }
template <class T, class U> inline void operator=(T a, U b) { }
template <> inline void operator=<bit>(bit a, bit b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bit, bool>(bit a, bool b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bit, unsigned char>(bit a, unsigned char b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bit, signed char>(bit a, signed char b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bit, unsigned short>(bit a, unsigned short b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bit, signed short>(bit a, signed short b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bit, unsigned int>(bit a, unsigned int b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bit, signed int>(bit a, signed int b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bit, unsigned long>(bit a, unsigned long b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bit, signed long>(bit a, signed long b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool, bit>(bool a, bit b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool>(bool a, bool b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool, unsigned char>(bool a, unsigned char b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool, signed char>(bool a, signed char b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool, unsigned short>(bool a, unsigned short b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool, signed short>(bool a, signed short b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool, unsigned int>(bool a, unsigned int b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool, signed int>(bool a, signed int b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool, unsigned long>(bool a, unsigned long b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<bool, signed long>(bool a, signed long b)
{
  asm {
    bcf _a, 0
    btfsc _b, 0
    bsf _a, 0
  }
}
template <> inline void operator=<unsigned char, bit>(unsigned char a, bit b)
{
  asm {
    clrf _a
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<unsigned char, bool>(unsigned char a, bool b)
{
  asm {
    clrf _a
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<unsigned char>(unsigned char a, unsigned char b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<unsigned char, signed char>(unsigned char a, signed char b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<unsigned char, unsigned short>(unsigned char a, unsigned short b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<unsigned char, signed short>(unsigned char a, signed short b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<unsigned char, unsigned int>(unsigned char a, unsigned int b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<unsigned char, signed int>(unsigned char a, signed int b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<unsigned char, unsigned long>(unsigned char a, unsigned long b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<unsigned char, signed long>(unsigned char a, signed long b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<signed char, bit>(signed char a, bit b)
{
  asm {
    clrf _a
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<signed char, bool>(signed char a, bool b)
{
  asm {
    clrf _a
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<signed char, unsigned char>(signed char a, unsigned char b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<signed char>(signed char a, signed char b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<signed char, unsigned short>(signed char a, unsigned short b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<signed char, signed short>(signed char a, signed short b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<signed char, unsigned int>(signed char a, unsigned int b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<signed char, signed int>(signed char a, signed int b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<signed char, unsigned long>(signed char a, unsigned long b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<signed char, signed long>(signed char a, signed long b)
{
  asm {
    movff _b, _a
  }
}
template <> inline void operator=<unsigned short, bit>(unsigned short a, bit b)
{
  asm {
    clrf _a
    clrf _a+1
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<unsigned short, bool>(unsigned short a, bool b)
{
  asm {
    clrf _a
    clrf _a+1
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<unsigned short, unsigned char>(unsigned short a, unsigned char b)
{
  asm {
    movff _b, _a
    clrf _a+1
  }
}
template <> inline void operator=<unsigned short, signed char>(unsigned short a, signed char b)
{
  asm {
    movff _b, _a
    movlw 0
    btfsc _b, 7
    movlw 0xFF
    movwf _a+1
  }
}
template <> inline void operator=<unsigned short>(unsigned short a, unsigned short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned short, signed short>(unsigned short a, signed short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned short, unsigned int>(unsigned short a, unsigned int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned short, signed int>(unsigned short a, signed int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned short, unsigned long>(unsigned short a, unsigned long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned short, signed long>(unsigned short a, signed long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed short, bit>(signed short a, bit b)
{
  asm {
    clrf _a
    clrf _a+1
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<signed short, bool>(signed short a, bool b)
{
  asm {
    clrf _a
    clrf _a+1
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<signed short, unsigned char>(signed short a, unsigned char b)
{
  asm {
    movff _b, _a
    clrf _a+1
  }
}
template <> inline void operator=<signed short, signed char>(signed short a, signed char b)
{
  asm {
    movff _b, _a
    movlw 0
    btfsc _b, 7
    movlw 0xFF
    movwf _a+1
  }
}
template <> inline void operator=<signed short, unsigned short>(signed short a, unsigned short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed short>(signed short a, signed short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed short, unsigned int>(signed short a, unsigned int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed short, signed int>(signed short a, signed int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed short, unsigned long>(signed short a, unsigned long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed short, signed long>(signed short a, signed long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned int, bit>(unsigned int a, bit b)
{
  asm {
    clrf _a
    clrf _a+1
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<unsigned int, bool>(unsigned int a, bool b)
{
  asm {
    clrf _a
    clrf _a+1
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<unsigned int, unsigned char>(unsigned int a, unsigned char b)
{
  asm {
    movff _b, _a
    clrf _a+1
  }
}
template <> inline void operator=<unsigned int, signed char>(unsigned int a, signed char b)
{
  asm {
    movff _b, _a
    movlw 0
    btfsc _b, 7
    movlw 0xFF
    movwf _a+1
  }
}
template <> inline void operator=<unsigned int, unsigned short>(unsigned int a, unsigned short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned int, signed short>(unsigned int a, signed short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned int>(unsigned int a, unsigned int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned int, signed int>(unsigned int a, signed int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned int, unsigned long>(unsigned int a, unsigned long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned int, signed long>(unsigned int a, signed long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed int, bit>(signed int a, bit b)
{
  asm {
    clrf _a
    clrf _a+1
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<signed int, bool>(signed int a, bool b)
{
  asm {
    clrf _a
    clrf _a+1
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<signed int, unsigned char>(signed int a, unsigned char b)
{
  asm {
    movff _b, _a
    clrf _a+1
  }
}
template <> inline void operator=<signed int, signed char>(signed int a, signed char b)
{
  asm {
    movff _b, _a
    movlw 0
    btfsc _b, 7
    movlw 0xFF
    movwf _a+1
  }
}
template <> inline void operator=<signed int, unsigned short>(signed int a, unsigned short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed int, signed short>(signed int a, signed short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed int, unsigned int>(signed int a, unsigned int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed int>(signed int a, signed int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed int, unsigned long>(signed int a, unsigned long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<signed int, signed long>(signed int a, signed long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
  }
}
template <> inline void operator=<unsigned long, bit>(unsigned long a, bit b)
{
  asm {
    clrf _a
    clrf _a+1
    clrf _a+2
    clrf _a+3
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<unsigned long, bool>(unsigned long a, bool b)
{
  asm {
    clrf _a
    clrf _a+1
    clrf _a+2
    clrf _a+3
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<unsigned long, unsigned char>(unsigned long a, unsigned char b)
{
  asm {
    movff _b, _a
    clrf _a+1
    clrf _a+2
    clrf _a+3
  }
}
template <> inline void operator=<unsigned long, signed char>(unsigned long a, signed char b)
{
  asm {
    movff _b, _a
    movlw 0
    btfsc _b, 7
    movlw 0xFF
    movwf _a+1
    movwf _a+2
    movwf _a+3
  }
}
template <> inline void operator=<unsigned long, unsigned short>(unsigned long a, unsigned short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    clrf _a+2
    clrf _a+3
  }
}
template <> inline void operator=<unsigned long, signed short>(unsigned long a, signed short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    movlw 0
    btfsc _b+1, 7
    movlw 0xFF
    movwf _a+2
    movwf _a+3
  }
}
template <> inline void operator=<unsigned long, unsigned int>(unsigned long a, unsigned int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    clrf _a+2
    clrf _a+3
  }
}
template <> inline void operator=<unsigned long, signed int>(unsigned long a, signed int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    movlw 0
    btfsc _b+1, 7
    movlw 0xFF
    movwf _a+2
    movwf _a+3
  }
}
template <> inline void operator=<unsigned long>(unsigned long a, unsigned long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    movff _b+2, _a+2
    movff _b+3, _a+3
  }
}
template <> inline void operator=<unsigned long, signed long>(unsigned long a, signed long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    movff _b+2, _a+2
    movff _b+3, _a+3
  }
}
template <> inline void operator=<signed long, bit>(signed long a, bit b)
{
  asm {
    clrf _a
    clrf _a+1
    clrf _a+2
    clrf _a+3
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<signed long, bool>(signed long a, bool b)
{
  asm {
    clrf _a
    clrf _a+1
    clrf _a+2
    clrf _a+3
    btfsc _b, 0
    incf _a, 1
  }
}
template <> inline void operator=<signed long, unsigned char>(signed long a, unsigned char b)
{
  asm {
    movff _b, _a
    clrf _a+1
    clrf _a+2
    clrf _a+3
  }
}
template <> inline void operator=<signed long, signed char>(signed long a, signed char b)
{
  asm {
    movff _b, _a
    movlw 0
    btfsc _b, 7
    movlw 0xFF
    movwf _a+1
    movwf _a+2
    movwf _a+3
  }
}
template <> inline void operator=<signed long, unsigned short>(signed long a, unsigned short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    clrf _a+2
    clrf _a+3
  }
}
template <> inline void operator=<signed long, signed short>(signed long a, signed short b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    movlw 0
    btfsc _b+1, 7
    movlw 0xFF
    movwf _a+2
    movwf _a+3
  }
}
template <> inline void operator=<signed long, unsigned int>(signed long a, unsigned int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    clrf _a+2
    clrf _a+3
  }
}
template <> inline void operator=<signed long, signed int>(signed long a, signed int b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    movlw 0
    btfsc _b+1, 7
    movlw 0xFF
    movwf _a+2
    movwf _a+3
  }
}
template <> inline void operator=<signed long, unsigned long>(signed long a, unsigned long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    movff _b+2, _a+2
    movff _b+3, _a+3
  }
}
template <> inline void operator=<signed long>(signed long a, signed long b)
{
  asm {
    movff _b, _a
    movff _b+1, _a+1
    movff _b+2, _a+2
    movff _b+3, _a+3
  }
}

/* Constants: the value is a template argument. */
template <class T, signed long N> inline void operator=(T a) { }
template <signed long N> inline void operator=<bit, N>(bit a)
{
  asm {
    bcf _a, 0
    movlw N & 1
    iorwf _a, 1
  }
}
template <signed long N> inline void operator=<bool, N>(bool a)
{
  asm {
    bcf _a, 0
    movlw N & 1
    iorwf _a, 1
  }
}
template <signed long N> inline void operator=<unsigned char, N>(unsigned char a)
{
  asm {
    movlw N & 0xFF
    movwf _a
  }
}
template <signed long N> inline void operator=<signed char, N>(signed char a)
{
  asm {
    movlw N & 0xFF
    movwf _a
  }
}
template <signed long N> inline void operator=<unsigned short, N>(unsigned short a)
{
  asm {
    movlw N & 0xFF
    movwf _a
    movlw (N >> 8) & 0xFF
    movwf _a+1
  }
}
template <signed long N> inline void operator=<signed short, N>(signed short a)
{
  asm {
    movlw N & 0xFF
    movwf _a
    movlw (N >> 8) & 0xFF
    movwf _a+1
  }
}
template <signed long N> inline void operator=<unsigned int, N>(unsigned int a)
{
  asm {
    movlw N & 0xFF
    movwf _a
    movlw (N >> 8) & 0xFF
    movwf _a+1
  }
}
template <signed long N> inline void operator=<signed int, N>(signed int a)
{
  asm {
    movlw N & 0xFF
    movwf _a
    movlw (N >> 8) & 0xFF
    movwf _a+1
  }
}
template <signed long N> inline void operator=<unsigned long, N>(unsigned long a)
{
  asm {
    movlw N & 0xFF
    movwf _a
    movlw (N >> 8) & 0xFF
    movwf _a+1
    movlw (N >> 16) & 0xFF
    movwf _a+2
    movlw (N >> 24) & 0xFF
    movwf _a+3
  }
}
template <signed long N> inline void operator=<signed long, N>(signed long a)
{
  asm {
    movlw N & 0xFF
    movwf _a
    movlw (N >> 8) & 0xFF
    movwf _a+1
    movlw (N >> 16) & 0xFF
    movwf _a+2
    movlw (N >> 24) & 0xFF
    movwf _a+3
  }
}
template <signed long N> inline void operator=<unsigned int24, N>(unsigned int24 a)
{
  asm {
    movlw N & 0xFF
    movwf _a
    movlw (N >> 8) & 0xFF
    movwf _a+1
    movlw (N >> 16) & 0xFF
    movwf _a+2
  }
}
template <signed long N> inline void operator=<signed int24, N>(signed int24 a)
{
  asm {
    movlw N & 0xFF
    movwf _a
    movlw (N >> 8) & 0xFF
    movwf _a+1
    movlw (N >> 16) & 0xFF
    movwf _a+2
  }
}

/* operator~: the result (first parameter) gets every bit inverted. */
template <class T> inline void operator~(T r, T a) { }
template <class T, class U> inline void operator~(T r, U a) { }
template <> inline void operator~<bit>(bit r, bit a)
{
  asm {
    bcf _r, 0
    btfsc _a, 0
    bsf _r, 0
    btg _r, 0
  }
}
template <> inline void operator~<bool>(bool r, bool a)
{
  asm {
    bcf _r, 0
    btfsc _a, 0
    bsf _r, 0
    btg _r, 0
  }
}
template <> inline void operator~<unsigned char, bit>(unsigned char r, bit a)
{
  asm {
    clrf _r
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
  }
}
template <> inline void operator~<unsigned char, bool>(unsigned char r, bool a)
{
  asm {
    clrf _r
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
  }
}
template <> inline void operator~<unsigned char>(unsigned char r, unsigned char a)
{
  asm {
    movff _a, _r
    comf _r, 1
  }
}
template <> inline void operator~<signed char, bit>(signed char r, bit a)
{
  asm {
    clrf _r
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
  }
}
template <> inline void operator~<signed char, bool>(signed char r, bool a)
{
  asm {
    clrf _r
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
  }
}
template <> inline void operator~<signed char>(signed char r, signed char a)
{
  asm {
    movff _a, _r
    comf _r, 1
  }
}
template <> inline void operator~<unsigned short, bit>(unsigned short r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned short, bool>(unsigned short r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned short, unsigned char>(unsigned short r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned short, signed char>(unsigned short r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned short>(unsigned short r, unsigned short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed short, bit>(signed short r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed short, bool>(signed short r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed short, unsigned char>(signed short r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed short, signed char>(signed short r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed short>(signed short r, signed short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned int, bit>(unsigned int r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned int, bool>(unsigned int r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned int, unsigned char>(unsigned int r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned int, signed char>(unsigned int r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned int>(unsigned int r, unsigned int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed int, bit>(signed int r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed int, bool>(signed int r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed int, unsigned char>(signed int r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed int, signed char>(signed int r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<signed int>(signed int r, signed int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    comf _r, 1
    comf _r+1, 1
  }
}
template <> inline void operator~<unsigned long, bit>(unsigned long r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<unsigned long, bool>(unsigned long r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<unsigned long, unsigned char>(unsigned long r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<unsigned long, signed char>(unsigned long r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    movwf _r+2
    movwf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<unsigned long, unsigned short>(unsigned long r, unsigned short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    clrf _r+2
    clrf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<unsigned long, signed short>(unsigned long r, signed short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movlw 0
    btfsc _a+1, 7
    movlw 0xFF
    movwf _r+2
    movwf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<unsigned long, unsigned int>(unsigned long r, unsigned int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    clrf _r+2
    clrf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<unsigned long, signed int>(unsigned long r, signed int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movlw 0
    btfsc _a+1, 7
    movlw 0xFF
    movwf _r+2
    movwf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<unsigned long>(unsigned long r, unsigned long a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movff _a+2, _r+2
    movff _a+3, _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<signed long, bit>(signed long r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<signed long, bool>(signed long r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfsc _a, 0
    incf _r, 1
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<signed long, unsigned char>(signed long r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<signed long, signed char>(signed long r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    movwf _r+2
    movwf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<signed long, unsigned short>(signed long r, unsigned short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    clrf _r+2
    clrf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<signed long, signed short>(signed long r, signed short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movlw 0
    btfsc _a+1, 7
    movlw 0xFF
    movwf _r+2
    movwf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<signed long, unsigned int>(signed long r, unsigned int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    clrf _r+2
    clrf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<signed long, signed int>(signed long r, signed int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movlw 0
    btfsc _a+1, 7
    movlw 0xFF
    movwf _r+2
    movwf _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}
template <> inline void operator~<signed long>(signed long r, signed long a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movff _a+2, _r+2
    movff _a+3, _r+3
    comf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
  }
}

/* operator-: the result (first parameter) gets the two's complement. */
template <class T> inline void operator-(T r, T a) { }
template <class T, class U> inline void operator-(T r, U a) { }
template <> inline void operator-<bit>(bit r, bit a)
{
  asm {
    bcf _r, 0
    btfsc _a, 0
    bsf _r, 0
  }
}
template <> inline void operator-<bool>(bool r, bool a)
{
  asm {
    bcf _r, 0
    btfsc _a, 0
    bsf _r, 0
  }
}
template <> inline void operator-<unsigned char, bit>(unsigned char r, bit a)
{
  asm {
    clrf _r
    btfsc _a, 0
    incf _r, 1
    negf _r
  }
}
template <> inline void operator-<unsigned char, bool>(unsigned char r, bool a)
{
  asm {
    clrf _r
    btfsc _a, 0
    incf _r, 1
    negf _r
  }
}
template <> inline void operator-<unsigned char>(unsigned char r, unsigned char a)
{
  asm {
    movff _a, _r
    negf _r
  }
}
template <> inline void operator-<signed char, bit>(signed char r, bit a)
{
  asm {
    clrf _r
    btfsc _a, 0
    incf _r, 1
    negf _r
  }
}
template <> inline void operator-<signed char, bool>(signed char r, bool a)
{
  asm {
    clrf _r
    btfsc _a, 0
    incf _r, 1
    negf _r
  }
}
template <> inline void operator-<signed char>(signed char r, signed char a)
{
  asm {
    movff _a, _r
    negf _r
  }
}
template <> inline void operator-<unsigned short, bit>(unsigned short r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned short, bool>(unsigned short r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned short, unsigned char>(unsigned short r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned short, signed char>(unsigned short r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned short>(unsigned short r, unsigned short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed short, bit>(signed short r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed short, bool>(signed short r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed short, unsigned char>(signed short r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed short, signed char>(signed short r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed short>(signed short r, signed short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned int, bit>(unsigned int r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned int, bool>(unsigned int r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned int, unsigned char>(unsigned int r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned int, signed char>(unsigned int r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned int>(unsigned int r, unsigned int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed int, bit>(signed int r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed int, bool>(signed int r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed int, unsigned char>(signed int r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed int, signed char>(signed int r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<signed int>(signed int r, signed int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    comf _r+1, 1
    negf _r
    bnz negated
    incf _r+1, 1
    negated:
  }
}
template <> inline void operator-<unsigned long, bit>(unsigned long r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<unsigned long, bool>(unsigned long r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<unsigned long, unsigned char>(unsigned long r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<unsigned long, signed char>(unsigned long r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    movwf _r+2
    movwf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<unsigned long, unsigned short>(unsigned long r, unsigned short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    clrf _r+2
    clrf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<unsigned long, signed short>(unsigned long r, signed short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movlw 0
    btfsc _a+1, 7
    movlw 0xFF
    movwf _r+2
    movwf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<unsigned long, unsigned int>(unsigned long r, unsigned int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    clrf _r+2
    clrf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<unsigned long, signed int>(unsigned long r, signed int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movlw 0
    btfsc _a+1, 7
    movlw 0xFF
    movwf _r+2
    movwf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<unsigned long>(unsigned long r, unsigned long a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movff _a+2, _r+2
    movff _a+3, _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long, bit>(signed long r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long, bool>(signed long r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfsc _a, 0
    incf _r, 1
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long, unsigned char>(signed long r, unsigned char a)
{
  asm {
    movff _a, _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long, signed char>(signed long r, signed char a)
{
  asm {
    movff _a, _r
    movlw 0
    btfsc _a, 7
    movlw 0xFF
    movwf _r+1
    movwf _r+2
    movwf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long, unsigned short>(signed long r, unsigned short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    clrf _r+2
    clrf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long, signed short>(signed long r, signed short a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movlw 0
    btfsc _a+1, 7
    movlw 0xFF
    movwf _r+2
    movwf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long, unsigned int>(signed long r, unsigned int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    clrf _r+2
    clrf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long, signed int>(signed long r, signed int a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movlw 0
    btfsc _a+1, 7
    movlw 0xFF
    movwf _r+2
    movwf _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long>(signed long r, signed long a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movff _a+2, _r+2
    movff _a+3, _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}
template <> inline void operator-<signed long, unsigned long>(signed long r, unsigned long a)
{
  asm {
    movff _a, _r
    movff _a+1, _r+1
    movff _a+2, _r+2
    movff _a+3, _r+3
    comf _r+1, 1
    comf _r+2, 1
    comf _r+3, 1
    negf _r
    bnz negated
    incf _r+1, 1
    bnz negated
    incf _r+2, 1
    bnz negated
    incf _r+3, 1
    negated:
  }
}

/* operator!: the result (first parameter) gets 1 for a zero value, else 0. */
template <class T> inline void operator!(T r, T a) { }
template <class T, class U> inline void operator!(T r, U a) { }
template <> inline void operator!<bit>(bit r, bit a)
{
  asm {
    bcf _r, 0
    btfss _a, 0
    bsf _r, 0
  }
}
template <> inline void operator!<bit, bool>(bit r, bool a)
{
  asm {
    bcf _r, 0
    btfss _a, 0
    bsf _r, 0
  }
}
template <> inline void operator!<bit, unsigned char>(bit r, unsigned char a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bit, signed char>(bit r, signed char a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bit, unsigned short>(bit r, unsigned short a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bit, signed short>(bit r, signed short a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bit, unsigned int>(bit r, unsigned int a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bit, signed int>(bit r, signed int a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bit, unsigned long>(bit r, unsigned long a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bit, signed long>(bit r, signed long a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bool, bit>(bool r, bit a)
{
  asm {
    bcf _r, 0
    btfss _a, 0
    bsf _r, 0
  }
}
template <> inline void operator!<bool>(bool r, bool a)
{
  asm {
    bcf _r, 0
    btfss _a, 0
    bsf _r, 0
  }
}
template <> inline void operator!<bool, unsigned char>(bool r, unsigned char a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bool, signed char>(bool r, signed char a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bool, unsigned short>(bool r, unsigned short a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bool, signed short>(bool r, signed short a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bool, unsigned int>(bool r, unsigned int a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bool, signed int>(bool r, signed int a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bool, unsigned long>(bool r, unsigned long a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<bool, signed long>(bool r, signed long a)
{
  asm {
    bcf _r, 0
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    bsf _r, 0
    nonzero:
  }
}
template <> inline void operator!<unsigned char, bit>(unsigned char r, bit a)
{
  asm {
    clrf _r
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<unsigned char, bool>(unsigned char r, bool a)
{
  asm {
    clrf _r
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<unsigned char>(unsigned char r, unsigned char a)
{
  asm {
    clrf _r
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned char, signed char>(unsigned char r, signed char a)
{
  asm {
    clrf _r
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned char, unsigned short>(unsigned char r, unsigned short a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned char, signed short>(unsigned char r, signed short a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned char, unsigned int>(unsigned char r, unsigned int a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned char, signed int>(unsigned char r, signed int a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned char, unsigned long>(unsigned char r, unsigned long a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned char, signed long>(unsigned char r, signed long a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed char, bit>(signed char r, bit a)
{
  asm {
    clrf _r
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<signed char, bool>(signed char r, bool a)
{
  asm {
    clrf _r
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<signed char, unsigned char>(signed char r, unsigned char a)
{
  asm {
    clrf _r
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed char>(signed char r, signed char a)
{
  asm {
    clrf _r
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed char, unsigned short>(signed char r, unsigned short a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed char, signed short>(signed char r, signed short a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed char, unsigned int>(signed char r, unsigned int a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed char, signed int>(signed char r, signed int a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed char, unsigned long>(signed char r, unsigned long a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed char, signed long>(signed char r, signed long a)
{
  asm {
    clrf _r
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned short, bit>(unsigned short r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<unsigned short, bool>(unsigned short r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<unsigned short, unsigned char>(unsigned short r, unsigned char a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned short, signed char>(unsigned short r, signed char a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned short>(unsigned short r, unsigned short a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned short, signed short>(unsigned short r, signed short a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned short, unsigned int>(unsigned short r, unsigned int a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned short, signed int>(unsigned short r, signed int a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned short, unsigned long>(unsigned short r, unsigned long a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned short, signed long>(unsigned short r, signed long a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed short, bit>(signed short r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<signed short, bool>(signed short r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<signed short, unsigned char>(signed short r, unsigned char a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed short, signed char>(signed short r, signed char a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed short, unsigned short>(signed short r, unsigned short a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed short>(signed short r, signed short a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed short, unsigned int>(signed short r, unsigned int a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed short, signed int>(signed short r, signed int a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed short, unsigned long>(signed short r, unsigned long a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed short, signed long>(signed short r, signed long a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned int, bit>(unsigned int r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<unsigned int, bool>(unsigned int r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<unsigned int, unsigned char>(unsigned int r, unsigned char a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned int, signed char>(unsigned int r, signed char a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned int, unsigned short>(unsigned int r, unsigned short a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned int, signed short>(unsigned int r, signed short a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned int>(unsigned int r, unsigned int a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned int, signed int>(unsigned int r, signed int a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned int, unsigned long>(unsigned int r, unsigned long a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned int, signed long>(unsigned int r, signed long a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed int, bit>(signed int r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<signed int, bool>(signed int r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<signed int, unsigned char>(signed int r, unsigned char a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed int, signed char>(signed int r, signed char a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed int, unsigned short>(signed int r, unsigned short a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed int, signed short>(signed int r, signed short a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed int, unsigned int>(signed int r, unsigned int a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed int>(signed int r, signed int a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed int, unsigned long>(signed int r, unsigned long a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed int, signed long>(signed int r, signed long a)
{
  asm {
    clrf _r
    clrf _r+1
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned long, bit>(unsigned long r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<unsigned long, bool>(unsigned long r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<unsigned long, unsigned char>(unsigned long r, unsigned char a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned long, signed char>(unsigned long r, signed char a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned long, unsigned short>(unsigned long r, unsigned short a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned long, signed short>(unsigned long r, signed short a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned long, unsigned int>(unsigned long r, unsigned int a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned long, signed int>(unsigned long r, signed int a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned long>(unsigned long r, unsigned long a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<unsigned long, signed long>(unsigned long r, signed long a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed long, bit>(signed long r, bit a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<signed long, bool>(signed long r, bool a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    btfss _a, 0
    incf _r, 1
  }
}
template <> inline void operator!<signed long, unsigned char>(signed long r, unsigned char a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed long, signed char>(signed long r, signed char a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed long, unsigned short>(signed long r, unsigned short a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed long, signed short>(signed long r, signed short a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed long, unsigned int>(signed long r, unsigned int a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed long, signed int>(signed long r, signed int a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed long, unsigned long>(signed long r, unsigned long a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
template <> inline void operator!<signed long>(signed long r, signed long a)
{
  asm {
    clrf _r
    clrf _r+1
    clrf _r+2
    clrf _r+3
    movf _a, 0
    iorwf _a+1, 0
    iorwf _a+2, 0
    iorwf _a+3, 0
    bnz nonzero
    incf _r, 1
    nonzero:
  }
}
#endif
#else
/* Ardix: the run-time library, the family's declarations and the register
   header of the target device. */
#include <ardix.h>
#ifdef _PIC18
#include <ardixpic18.h>
#else
#include <ardixpic16.h>
#endif
#include <picdevice.h>
#endif

#endif
