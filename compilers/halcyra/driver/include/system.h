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

/* A run-time condition: jump_true when any bit of the value is set.
   Pointers, named by no specialisation, are the two-byte types that reach
   the primary template. There are no floating kernels here: an operator
   over a floating value is reported as a missing function. */
template <class T> inline void operatorif(T a)
{
  if (sizeof(T) == 2) {
    asm {
      tstfsz _a
      jump_true
      tstfsz _a+1
      jump_true
      jump_false
    }
  }
}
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
template <> inline void operatorif<unsigned int24>(unsigned int24 a)
{
  asm {
    tstfsz _a
    jump_true
    tstfsz _a+1
    jump_true
    tstfsz _a+2
    jump_true
    jump_false
  }
}
template <> inline void operatorif<signed int24>(signed int24 a)
{
  asm {
    tstfsz _a
    jump_true
    tstfsz _a+1
    jump_true
    tstfsz _a+2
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
/* Types no specialisation names (pointers among them) are copied byte by
   byte. */
template <class T> inline void operator=(T a, T b)
{
  if (sizeof(T) == 1) {
    asm {
      movff _b, _a
    }
  }
  if (sizeof(T) == 2) {
    asm {
      movff _b, _a
      movff _b+1, _a+1
    }
  }
  if (sizeof(T) == 4) {
    asm {
      movff _b, _a
      movff _b+1, _a+1
      movff _b+2, _a+2
      movff _b+3, _a+3
    }
  }
}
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

/* Constants: the value is a template argument. Pointers, named by no
   specialisation, are the two-byte types that reach the primary template. */
template <class T, signed long N> inline void operator=(T a)
{
  if (sizeof(T) == 2) {
    asm {
      movlw N & 0xFF
      movwf _a
      movlw (N >> 8) & 0xFF
      movwf _a+1
    }
  }
}
/* The linker may place a bit or bool at any bit of a shared byte: only
   bit instructions, which it relocates, may write one. */
template <signed long N> inline void operator=<bit, N>(bit a)
{
  asm {
    bcf _a, 0
  }
  if ((N & 1) != 0) {
    asm {
      bsf _a, 0
    }
  }
}
template <signed long N> inline void operator=<bool, N>(bool a)
{
  asm {
    bcf _a, 0
  }
  if ((N & 1) != 0) {
    asm {
      bsf _a, 0
    }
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

/* operator!: the result (first parameter) gets 1 for a zero value, else 0.
   Pointers (two bytes) and the 24-bit types, named by no specialisation,
   reach the primary templates. */
template <class T> inline void operator!(T r, T a)
{
  if (sizeof(T) == 2) {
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
  if (sizeof(T) == 3) {
    asm {
      clrf _r
      clrf _r+1
      clrf _r+2
      movf _a, 0
      iorwf _a+1, 0
      iorwf _a+2, 0
      bnz nonzero3
      incf _r, 1
      nonzero3:
    }
  }
}
template <class T, class U> inline void operator!(T r, U a)
{
  if (sizeof(U) == 2) {
    r = 0;
    asm {
      movf _a, 0
      iorwf _a+1, 0
      bnz nonzero
      incf _r, 1
      nonzero:
    }
  }
  if (sizeof(U) == 3) {
    r = 0;
    asm {
      movf _a, 0
      iorwf _a+1, 0
      iorwf _a+2, 0
      bnz nonzero3
      incf _r, 1
      nonzero3:
    }
  }
}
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
/* ---- two-operand operators (generated by binary_operators_header.py) ---- */
/* Operators of two operands, the result first: [R, A] (r, a, b), [R, A, B]
   (r, a, b), [R, A, N] (r, a) and [R, N, B] (r, b). + - * & | ^ << work
   in the width of R; / % >> and the comparisons in the wider of R and the
   common type of the promoted operands, with its signedness. There are no
   floating kernels: an operator over a floating operand is reported as a
   missing function. */
volatile unsigned char sys_prodl @ 0xFF3;
volatile unsigned char sys_prodh @ 0xFF4;
/* The file-select register through which pointers reach their objects. */
volatile unsigned short fsr @ 0xFE9;
volatile unsigned char sys_plusw0 @ 0xFEB;
template <class R, class A> inline void operator+(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(A) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(A) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _res+1
        movf _y+2, 0
        addwfc _x+2, 0
        movwf _res+2
        movf _y+3, 0
        addwfc _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, class B> inline void operator+(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _res+1
        movf _y+2, 0
        addwfc _x+2, 0
        movwf _res+2
        movf _y+3, 0
        addwfc _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator+(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _res+1
        movf _y+2, 0
        addwfc _x+2, 0
        movwf _res+2
        movf _y+3, 0
        addwfc _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator+(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
        movlw (N >> 16) & 0xFF
        movwf _x+2
        movlw (N >> 24) & 0xFF
        movwf _x+3
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _res+1
        movf _y+2, 0
        addwfc _x+2, 0
        movwf _res+2
        movf _y+3, 0
        addwfc _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A> inline void operator-(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(A) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(A) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _res+1
        movf _y+2, 0
        subwfb _x+2, 0
        movwf _res+2
        movf _y+3, 0
        subwfb _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, class B> inline void operator-(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _res+1
        movf _y+2, 0
        subwfb _x+2, 0
        movwf _res+2
        movf _y+3, 0
        subwfb _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator-(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _res+1
        movf _y+2, 0
        subwfb _x+2, 0
        movwf _res+2
        movf _y+3, 0
        subwfb _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator-(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
        movlw (N >> 16) & 0xFF
        movwf _x+2
        movlw (N >> 24) & 0xFF
        movwf _x+3
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _res+1
        movf _y+2, 0
        subwfb _x+2, 0
        movwf _res+2
        movf _y+3, 0
        subwfb _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A> inline void operator*(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(A) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(A) != 1) {
        y = b;
      }
      asm {
        clrf _res+0
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      asm {
        clrf _res+0
        clrf _res+1
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
        movf _sys_prodh, 0
        addwfc _res+1, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+1, 1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      asm {
        clrf _res+0
        clrf _res+1
        clrf _res+2
        clrf _res+3
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
        movf _sys_prodh, 0
        addwfc _res+1, 1
        movlw 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _sys_prodh, 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+3
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _sys_prodh, 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+1, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+1, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+2, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+2, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+3, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+3, 1
      }
    }
  }
}
template <class R, class A, class B> inline void operator*(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        clrf _res+0
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        clrf _res+0
        clrf _res+1
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
        movf _sys_prodh, 0
        addwfc _res+1, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+1, 1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        clrf _res+0
        clrf _res+1
        clrf _res+2
        clrf _res+3
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
        movf _sys_prodh, 0
        addwfc _res+1, 1
        movlw 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _sys_prodh, 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+3
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _sys_prodh, 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+1, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+1, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+2, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+2, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+3, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+3, 1
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator*(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        clrf _res+0
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        clrf _res+0
        clrf _res+1
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
        movf _sys_prodh, 0
        addwfc _res+1, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+1, 1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        clrf _res+0
        clrf _res+1
        clrf _res+2
        clrf _res+3
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
        movf _sys_prodh, 0
        addwfc _res+1, 1
        movlw 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _sys_prodh, 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+3
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _sys_prodh, 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+1, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+1, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+2, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+2, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+3, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+3, 1
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator*(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        clrf _res+0
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        clrf _res+0
        clrf _res+1
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
        movf _sys_prodh, 0
        addwfc _res+1, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+1, 1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
        movlw (N >> 16) & 0xFF
        movwf _x+2
        movlw (N >> 24) & 0xFF
        movwf _x+3
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        clrf _res+0
        clrf _res+1
        clrf _res+2
        clrf _res+3
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+0, 1
        movf _sys_prodh, 0
        addwfc _res+1, 1
        movlw 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _sys_prodh, 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+0, 0
        mulwf _y+3
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+1, 1
        movf _sys_prodh, 0
        addwfc _res+2, 1
        movlw 0
        addwfc _res+3, 1
        movf _x+1, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+1, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+2, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+2, 1
        movf _sys_prodh, 0
        addwfc _res+3, 1
        movf _x+2, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _res+3, 1
        movf _x+3, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _res+3, 1
      }
    }
  }
}
template <class R, class A> inline void operator&(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(A) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(A) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        andwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        andwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, class B> inline void operator&(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        andwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        andwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator&(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        andwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        andwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator&(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
        movlw (N >> 16) & 0xFF
        movwf _x+2
        movlw (N >> 24) & 0xFF
        movwf _x+3
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        andwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        andwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A> inline void operator|(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(A) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(A) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        iorwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        iorwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, class B> inline void operator|(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        iorwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        iorwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator|(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        iorwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        iorwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator|(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
        movlw (N >> 16) & 0xFF
        movwf _x+2
        movlw (N >> 24) & 0xFF
        movwf _x+3
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        iorwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        iorwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A> inline void operator^(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(A) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(A) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        xorwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        xorwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, class B> inline void operator^(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        xorwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        xorwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator^(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        xorwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        xorwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator^(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned char y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
      }
      if (sizeof(B) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(B) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned int y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long y;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
        movlw (N >> 16) & 0xFF
        movwf _x+2
        movlw (N >> 24) & 0xFF
        movwf _x+3
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _res+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _res+1
        movf _y+2, 0
        xorwf _x+2, 0
        movwf _res+2
        movf _y+3, 0
        xorwf _x+3, 0
        movwf _res+3
      }
    }
  }
}
template <class R, class A> inline void operator<<(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned long k;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(A) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero1
        movlw 8
        subwf _k, 0
        bc shl_zero1
        movf _k, 0
        bz shl_done3
        shl_loop2:
        movf _x+0, 0
        addwf _x+0, 1
        decfsz _k, 1
        bra shl_loop2
        bra shl_done3
        shl_zero1:
        clrf _x+0
        shl_done3:
        movff _x+0, _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned long k;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(A) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero4
        movlw 16
        subwf _k, 0
        bc shl_zero4
        movf _k, 0
        bz shl_done6
        shl_loop5:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        decfsz _k, 1
        bra shl_loop5
        bra shl_done6
        shl_zero4:
        clrf _x+0
        clrf _x+1
        shl_done6:
        movff _x+0, _res+0
        movff _x+1, _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long k;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(A) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero7
        movlw 32
        subwf _k, 0
        bc shl_zero7
        movf _k, 0
        bz shl_done9
        shl_loop8:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        movf _x+2, 0
        addwfc _x+2, 1
        movf _x+3, 0
        addwfc _x+3, 1
        decfsz _k, 1
        bra shl_loop8
        bra shl_done9
        shl_zero7:
        clrf _x+0
        clrf _x+1
        clrf _x+2
        clrf _x+3
        shl_done9:
        movff _x+0, _res+0
        movff _x+1, _res+1
        movff _x+2, _res+2
        movff _x+3, _res+3
      }
    }
  }
}
template <class R, class A, class B> inline void operator<<(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned long k;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(B) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero10
        movlw 8
        subwf _k, 0
        bc shl_zero10
        movf _k, 0
        bz shl_done12
        shl_loop11:
        movf _x+0, 0
        addwf _x+0, 1
        decfsz _k, 1
        bra shl_loop11
        bra shl_done12
        shl_zero10:
        clrf _x+0
        shl_done12:
        movff _x+0, _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned long k;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(B) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero13
        movlw 16
        subwf _k, 0
        bc shl_zero13
        movf _k, 0
        bz shl_done15
        shl_loop14:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        decfsz _k, 1
        bra shl_loop14
        bra shl_done15
        shl_zero13:
        clrf _x+0
        clrf _x+1
        shl_done15:
        movff _x+0, _res+0
        movff _x+1, _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long k;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(B) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero16
        movlw 32
        subwf _k, 0
        bc shl_zero16
        movf _k, 0
        bz shl_done18
        shl_loop17:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        movf _x+2, 0
        addwfc _x+2, 1
        movf _x+3, 0
        addwfc _x+3, 1
        decfsz _k, 1
        bra shl_loop17
        bra shl_done18
        shl_zero16:
        clrf _x+0
        clrf _x+1
        clrf _x+2
        clrf _x+3
        shl_done18:
        movff _x+0, _res+0
        movff _x+1, _res+1
        movff _x+2, _res+2
        movff _x+3, _res+3
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator<<(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned long k;
      if (sizeof(A) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(A) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _k+0
        movlw (N >> 8) & 0xFF
        movwf _k+1
        movlw (N >> 16) & 0xFF
        movwf _k+2
        movlw (N >> 24) & 0xFF
        movwf _k+3
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero19
        movlw 8
        subwf _k, 0
        bc shl_zero19
        movf _k, 0
        bz shl_done21
        shl_loop20:
        movf _x+0, 0
        addwf _x+0, 1
        decfsz _k, 1
        bra shl_loop20
        bra shl_done21
        shl_zero19:
        clrf _x+0
        shl_done21:
        movff _x+0, _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned long k;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _k+0
        movlw (N >> 8) & 0xFF
        movwf _k+1
        movlw (N >> 16) & 0xFF
        movwf _k+2
        movlw (N >> 24) & 0xFF
        movwf _k+3
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero22
        movlw 16
        subwf _k, 0
        bc shl_zero22
        movf _k, 0
        bz shl_done24
        shl_loop23:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        decfsz _k, 1
        bra shl_loop23
        bra shl_done24
        shl_zero22:
        clrf _x+0
        clrf _x+1
        shl_done24:
        movff _x+0, _res+0
        movff _x+1, _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long k;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _k+0
        movlw (N >> 8) & 0xFF
        movwf _k+1
        movlw (N >> 16) & 0xFF
        movwf _k+2
        movlw (N >> 24) & 0xFF
        movwf _k+3
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero25
        movlw 32
        subwf _k, 0
        bc shl_zero25
        movf _k, 0
        bz shl_done27
        shl_loop26:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        movf _x+2, 0
        addwfc _x+2, 1
        movf _x+3, 0
        addwfc _x+3, 1
        decfsz _k, 1
        bra shl_loop26
        bra shl_done27
        shl_zero25:
        clrf _x+0
        clrf _x+1
        clrf _x+2
        clrf _x+3
        shl_done27:
        movff _x+0, _res+0
        movff _x+1, _res+1
        movff _x+2, _res+2
        movff _x+3, _res+3
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator<<(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if (sizeof(R) == 1) {
      unsigned char x;
      unsigned long k;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(B) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero28
        movlw 8
        subwf _k, 0
        bc shl_zero28
        movf _k, 0
        bz shl_done30
        shl_loop29:
        movf _x+0, 0
        addwf _x+0, 1
        decfsz _k, 1
        bra shl_loop29
        bra shl_done30
        shl_zero28:
        clrf _x+0
        shl_done30:
        movff _x+0, _res+0
      }
    }
    if (sizeof(R) == 2) {
      unsigned int x;
      unsigned long k;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(B) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero31
        movlw 16
        subwf _k, 0
        bc shl_zero31
        movf _k, 0
        bz shl_done33
        shl_loop32:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        decfsz _k, 1
        bra shl_loop32
        bra shl_done33
        shl_zero31:
        clrf _x+0
        clrf _x+1
        shl_done33:
        movff _x+0, _res+0
        movff _x+1, _res+1
      }
    }
    if (sizeof(R) == 4) {
      unsigned long x;
      unsigned long k;
      asm {
        movlw (N >> 0) & 0xFF
        movwf _x+0
        movlw (N >> 8) & 0xFF
        movwf _x+1
        movlw (N >> 16) & 0xFF
        movwf _x+2
        movlw (N >> 24) & 0xFF
        movwf _x+3
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(B) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero34
        movlw 32
        subwf _k, 0
        bc shl_zero34
        movf _k, 0
        bz shl_done36
        shl_loop35:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        movf _x+2, 0
        addwfc _x+2, 1
        movf _x+3, 0
        addwfc _x+3, 1
        decfsz _k, 1
        bra shl_loop35
        bra shl_done36
        shl_zero34:
        clrf _x+0
        clrf _x+1
        clrf _x+2
        clrf _x+3
        shl_done36:
        movff _x+0, _res+0
        movff _x+1, _res+1
        movff _x+2, _res+2
        movff _x+3, _res+3
      }
    }
  }
}
template <class R, class A> inline void operator>>(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if (((sizeof(A) > 2) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned long k;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(A) != 4) {
        k = b;
      }
      if ((((A)-1 < 0) | (sizeof(A) < 2)) == 1) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill1
          movlw 16
          subwf _k, 0
          bc shr_fill1
          movf _k, 0
          bz shr_done3
          shr_loop2:
          rlcf _x+1, 0
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop2
          bra shr_done3
          shr_fill1:
          movlw 0
          btfsc _x+1, 7
          movlw 0xFF
          movwf _x+0
          movwf _x+1
          shr_done3:
        }
      }
      if ((((A)-1 < 0) | (sizeof(A) < 2)) == 0) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill4
          movlw 16
          subwf _k, 0
          bc shr_fill4
          movf _k, 0
          bz shr_done6
          shr_loop5:
          addlw 0
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop5
          bra shr_done6
          shr_fill4:
          movlw 0
          movwf _x+0
          movwf _x+1
          shr_done6:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _x+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
        }
      }
    }
    if (((sizeof(A) > 2) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long k;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(A) != 4) {
        k = b;
      }
      if (((sizeof(A) > 2) == 0) & ((((A)-1 < 0) | (sizeof(A) < 2)) == 0)) {
        asm {
          clrf _x+2
          clrf _x+3
        }
      }
      if ((((A)-1 < 0) | (sizeof(A) < 2)) == 1) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill7
          movlw 32
          subwf _k, 0
          bc shr_fill7
          movf _k, 0
          bz shr_done9
          shr_loop8:
          rlcf _x+3, 0
          rrcf _x+3, 1
          rrcf _x+2, 1
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop8
          bra shr_done9
          shr_fill7:
          movlw 0
          btfsc _x+3, 7
          movlw 0xFF
          movwf _x+0
          movwf _x+1
          movwf _x+2
          movwf _x+3
          shr_done9:
        }
      }
      if ((((A)-1 < 0) | (sizeof(A) < 2)) == 0) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill10
          movlw 32
          subwf _k, 0
          bc shr_fill10
          movf _k, 0
          bz shr_done12
          shr_loop11:
          addlw 0
          rrcf _x+3, 1
          rrcf _x+2, 1
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop11
          bra shr_done12
          shr_fill10:
          movlw 0
          movwf _x+0
          movwf _x+1
          movwf _x+2
          movwf _x+3
          shr_done12:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _x+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
        }
      }
      if (sizeof(R) == 4) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
          movff _x+2, _res+2
          movff _x+3, _res+3
        }
      }
    }
  }
}
template <class R, class A, class B> inline void operator>>(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if (((sizeof(A) > 2) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned long k;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(B) != 4) {
        k = b;
      }
      if ((((A)-1 < 0) | (sizeof(A) < 2)) == 1) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill13
          movlw 16
          subwf _k, 0
          bc shr_fill13
          movf _k, 0
          bz shr_done15
          shr_loop14:
          rlcf _x+1, 0
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop14
          bra shr_done15
          shr_fill13:
          movlw 0
          btfsc _x+1, 7
          movlw 0xFF
          movwf _x+0
          movwf _x+1
          shr_done15:
        }
      }
      if ((((A)-1 < 0) | (sizeof(A) < 2)) == 0) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill16
          movlw 16
          subwf _k, 0
          bc shr_fill16
          movf _k, 0
          bz shr_done18
          shr_loop17:
          addlw 0
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop17
          bra shr_done18
          shr_fill16:
          movlw 0
          movwf _x+0
          movwf _x+1
          shr_done18:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _x+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
        }
      }
    }
    if (((sizeof(A) > 2) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long k;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(B) != 4) {
        k = b;
      }
      if (((sizeof(A) > 2) == 0) & ((((A)-1 < 0) | (sizeof(A) < 2)) == 0)) {
        asm {
          clrf _x+2
          clrf _x+3
        }
      }
      if ((((A)-1 < 0) | (sizeof(A) < 2)) == 1) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill19
          movlw 32
          subwf _k, 0
          bc shr_fill19
          movf _k, 0
          bz shr_done21
          shr_loop20:
          rlcf _x+3, 0
          rrcf _x+3, 1
          rrcf _x+2, 1
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop20
          bra shr_done21
          shr_fill19:
          movlw 0
          btfsc _x+3, 7
          movlw 0xFF
          movwf _x+0
          movwf _x+1
          movwf _x+2
          movwf _x+3
          shr_done21:
        }
      }
      if ((((A)-1 < 0) | (sizeof(A) < 2)) == 0) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill22
          movlw 32
          subwf _k, 0
          bc shr_fill22
          movf _k, 0
          bz shr_done24
          shr_loop23:
          addlw 0
          rrcf _x+3, 1
          rrcf _x+2, 1
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop23
          bra shr_done24
          shr_fill22:
          movlw 0
          movwf _x+0
          movwf _x+1
          movwf _x+2
          movwf _x+3
          shr_done24:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _x+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
        }
      }
      if (sizeof(R) == 4) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
          movff _x+2, _res+2
          movff _x+3, _res+3
        }
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator>>(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      if (((sizeof(A) > 2) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned long k;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _k+0
          movlw (N >> 8) & 0xFF
          movwf _k+1
          movlw (N >> 16) & 0xFF
          movwf _k+2
          movlw (N >> 24) & 0xFF
          movwf _k+3
        }
        if ((((A)-1 < 0) | (sizeof(A) < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill25
            movlw 16
            subwf _k, 0
            bc shr_fill25
            movf _k, 0
            bz shr_done27
            shr_loop26:
            rlcf _x+1, 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop26
            bra shr_done27
            shr_fill25:
            movlw 0
            btfsc _x+1, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            shr_done27:
          }
        }
        if ((((A)-1 < 0) | (sizeof(A) < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill28
            movlw 16
            subwf _k, 0
            bc shr_fill28
            movf _k, 0
            bz shr_done30
            shr_loop29:
            addlw 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop29
            bra shr_done30
            shr_fill28:
            movlw 0
            movwf _x+0
            movwf _x+1
            shr_done30:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
      }
      if (((sizeof(A) > 2) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long k;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _k+0
          movlw (N >> 8) & 0xFF
          movwf _k+1
          movlw (N >> 16) & 0xFF
          movwf _k+2
          movlw (N >> 24) & 0xFF
          movwf _k+3
        }
        if (((sizeof(A) > 2) == 0) & ((((A)-1 < 0) | (sizeof(A) < 2)) == 0)) {
          asm {
            clrf _x+2
            clrf _x+3
          }
        }
        if ((((A)-1 < 0) | (sizeof(A) < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill31
            movlw 32
            subwf _k, 0
            bc shr_fill31
            movf _k, 0
            bz shr_done33
            shr_loop32:
            rlcf _x+3, 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop32
            bra shr_done33
            shr_fill31:
            movlw 0
            btfsc _x+3, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done33:
          }
        }
        if ((((A)-1 < 0) | (sizeof(A) < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill34
            movlw 32
            subwf _k, 0
            bc shr_fill34
            movf _k, 0
            bz shr_done36
            shr_loop35:
            addlw 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop35
            bra shr_done36
            shr_fill34:
            movlw 0
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done36:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
            movff _x+2, _res+2
            movff _x+3, _res+3
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      if (((sizeof(A) > 2) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned long k;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _k+0
          movlw (N >> 8) & 0xFF
          movwf _k+1
          movlw (N >> 16) & 0xFF
          movwf _k+2
          movlw (N >> 24) & 0xFF
          movwf _k+3
        }
        if ((((A)-1 < 0) | (sizeof(A) < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill37
            movlw 16
            subwf _k, 0
            bc shr_fill37
            movf _k, 0
            bz shr_done39
            shr_loop38:
            rlcf _x+1, 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop38
            bra shr_done39
            shr_fill37:
            movlw 0
            btfsc _x+1, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            shr_done39:
          }
        }
        if ((((A)-1 < 0) | (sizeof(A) < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill40
            movlw 16
            subwf _k, 0
            bc shr_fill40
            movf _k, 0
            bz shr_done42
            shr_loop41:
            addlw 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop41
            bra shr_done42
            shr_fill40:
            movlw 0
            movwf _x+0
            movwf _x+1
            shr_done42:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
      }
      if (((sizeof(A) > 2) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long k;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _k+0
          movlw (N >> 8) & 0xFF
          movwf _k+1
          movlw (N >> 16) & 0xFF
          movwf _k+2
          movlw (N >> 24) & 0xFF
          movwf _k+3
        }
        if (((sizeof(A) > 2) == 0) & ((((A)-1 < 0) | (sizeof(A) < 2)) == 0)) {
          asm {
            clrf _x+2
            clrf _x+3
          }
        }
        if ((((A)-1 < 0) | (sizeof(A) < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill43
            movlw 32
            subwf _k, 0
            bc shr_fill43
            movf _k, 0
            bz shr_done45
            shr_loop44:
            rlcf _x+3, 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop44
            bra shr_done45
            shr_fill43:
            movlw 0
            btfsc _x+3, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done45:
          }
        }
        if ((((A)-1 < 0) | (sizeof(A) < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill46
            movlw 32
            subwf _k, 0
            bc shr_fill46
            movf _k, 0
            bz shr_done48
            shr_loop47:
            addlw 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop47
            bra shr_done48
            shr_fill46:
            movlw 0
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done48:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
            movff _x+2, _res+2
            movff _x+3, _res+3
          }
        }
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator>>(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      if (((2 > 2) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned long k;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _k+0
            movff _b+1, _k+1
            movff _b+2, _k+2
            movff _b+3, _k+3
          }
        }
        if (sizeof(B) != 4) {
          k = b;
        }
        if ((1 | (2 < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill49
            movlw 16
            subwf _k, 0
            bc shr_fill49
            movf _k, 0
            bz shr_done51
            shr_loop50:
            rlcf _x+1, 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop50
            bra shr_done51
            shr_fill49:
            movlw 0
            btfsc _x+1, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            shr_done51:
          }
        }
        if ((1 | (2 < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill52
            movlw 16
            subwf _k, 0
            bc shr_fill52
            movf _k, 0
            bz shr_done54
            shr_loop53:
            addlw 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop53
            bra shr_done54
            shr_fill52:
            movlw 0
            movwf _x+0
            movwf _x+1
            shr_done54:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
      }
      if (((2 > 2) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long k;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _k+0
            movff _b+1, _k+1
            movff _b+2, _k+2
            movff _b+3, _k+3
          }
        }
        if (sizeof(B) != 4) {
          k = b;
        }
        if (((2 > 2) == 0) & ((1 | (2 < 2)) == 0)) {
          asm {
            clrf _x+2
            clrf _x+3
          }
        }
        if ((1 | (2 < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill55
            movlw 32
            subwf _k, 0
            bc shr_fill55
            movf _k, 0
            bz shr_done57
            shr_loop56:
            rlcf _x+3, 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop56
            bra shr_done57
            shr_fill55:
            movlw 0
            btfsc _x+3, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done57:
          }
        }
        if ((1 | (2 < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill58
            movlw 32
            subwf _k, 0
            bc shr_fill58
            movf _k, 0
            bz shr_done60
            shr_loop59:
            addlw 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop59
            bra shr_done60
            shr_fill58:
            movlw 0
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done60:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
            movff _x+2, _res+2
            movff _x+3, _res+3
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      if (((4 > 2) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned long k;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _k+0
            movff _b+1, _k+1
            movff _b+2, _k+2
            movff _b+3, _k+3
          }
        }
        if (sizeof(B) != 4) {
          k = b;
        }
        if ((1 | (4 < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill61
            movlw 16
            subwf _k, 0
            bc shr_fill61
            movf _k, 0
            bz shr_done63
            shr_loop62:
            rlcf _x+1, 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop62
            bra shr_done63
            shr_fill61:
            movlw 0
            btfsc _x+1, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            shr_done63:
          }
        }
        if ((1 | (4 < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill64
            movlw 16
            subwf _k, 0
            bc shr_fill64
            movf _k, 0
            bz shr_done66
            shr_loop65:
            addlw 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop65
            bra shr_done66
            shr_fill64:
            movlw 0
            movwf _x+0
            movwf _x+1
            shr_done66:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
      }
      if (((4 > 2) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long k;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _k+0
            movff _b+1, _k+1
            movff _b+2, _k+2
            movff _b+3, _k+3
          }
        }
        if (sizeof(B) != 4) {
          k = b;
        }
        if (((4 > 2) == 0) & ((1 | (4 < 2)) == 0)) {
          asm {
            clrf _x+2
            clrf _x+3
          }
        }
        if ((1 | (4 < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill67
            movlw 32
            subwf _k, 0
            bc shr_fill67
            movf _k, 0
            bz shr_done69
            shr_loop68:
            rlcf _x+3, 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop68
            bra shr_done69
            shr_fill67:
            movlw 0
            btfsc _x+3, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done69:
          }
        }
        if ((1 | (4 < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill70
            movlw 32
            subwf _k, 0
            bc shr_fill70
            movf _k, 0
            bz shr_done72
            shr_loop71:
            addlw 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop71
            bra shr_done72
            shr_fill70:
            movlw 0
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done72:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
            movff _x+2, _res+2
            movff _x+3, _res+3
          }
        }
      }
    }
  }
}
template <class R, class A> inline void operator/(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      unsigned int m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz1
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done5
          div_nz1:
          clrf _s
          btfss _x+1, 7
          bra div_xpos6
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 3
          movwf _s
          div_xpos6:
          btfss _y+1, 7
          bra div_ypos7
          comf _y+0, 1
          comf _y+1, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          btg _s, 1
          div_ypos7:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop2:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take3
          tstfsz _f
          bra div_take3
          bra div_keep4
          div_take3:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep4:
          decfsz _c, 1
          bra div_loop2
          btfss _s, 1
          bra div_qpos8
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          div_qpos8:
          btfss _s, 0
          bra div_rpos9
          comf _m+0, 1
          comf _m+1, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          div_rpos9:
          div_done5:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz10
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done14
          div_nz10:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop11:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take12
          tstfsz _f
          bra div_take12
          bra div_keep13
          div_take12:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep13:
          decfsz _c, 1
          bra div_loop11
          div_done14:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _x+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      unsigned long m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(A) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz15
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done19
          div_nz15:
          clrf _s
          btfss _x+3, 7
          bra div_xpos20
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          movlw 3
          movwf _s
          div_xpos20:
          btfss _y+3, 7
          bra div_ypos21
          comf _y+0, 1
          comf _y+1, 1
          comf _y+2, 1
          comf _y+3, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          movlw 0
          addwfc _y+2, 1
          movlw 0
          addwfc _y+3, 1
          btg _s, 1
          div_ypos21:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop16:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take17
          tstfsz _f
          bra div_take17
          bra div_keep18
          div_take17:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep18:
          decfsz _c, 1
          bra div_loop16
          btfss _s, 1
          bra div_qpos22
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          div_qpos22:
          btfss _s, 0
          bra div_rpos23
          comf _m+0, 1
          comf _m+1, 1
          comf _m+2, 1
          comf _m+3, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          movlw 0
          addwfc _m+2, 1
          movlw 0
          addwfc _m+3, 1
          div_rpos23:
          div_done19:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz24
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done28
          div_nz24:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop25:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take26
          tstfsz _f
          bra div_take26
          bra div_keep27
          div_take26:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep27:
          decfsz _c, 1
          bra div_loop25
          div_done28:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _x+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
        }
      }
      if (sizeof(R) == 4) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
          movff _x+2, _res+2
          movff _x+3, _res+3
        }
      }
    }
  }
}
template <class R, class A, class B> inline void operator/(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      unsigned int m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz29
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done33
          div_nz29:
          clrf _s
          btfss _x+1, 7
          bra div_xpos34
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 3
          movwf _s
          div_xpos34:
          btfss _y+1, 7
          bra div_ypos35
          comf _y+0, 1
          comf _y+1, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          btg _s, 1
          div_ypos35:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop30:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take31
          tstfsz _f
          bra div_take31
          bra div_keep32
          div_take31:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep32:
          decfsz _c, 1
          bra div_loop30
          btfss _s, 1
          bra div_qpos36
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          div_qpos36:
          btfss _s, 0
          bra div_rpos37
          comf _m+0, 1
          comf _m+1, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          div_rpos37:
          div_done33:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz38
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done42
          div_nz38:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop39:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take40
          tstfsz _f
          bra div_take40
          bra div_keep41
          div_take40:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep41:
          decfsz _c, 1
          bra div_loop39
          div_done42:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _x+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      unsigned long m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(B) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz43
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done47
          div_nz43:
          clrf _s
          btfss _x+3, 7
          bra div_xpos48
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          movlw 3
          movwf _s
          div_xpos48:
          btfss _y+3, 7
          bra div_ypos49
          comf _y+0, 1
          comf _y+1, 1
          comf _y+2, 1
          comf _y+3, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          movlw 0
          addwfc _y+2, 1
          movlw 0
          addwfc _y+3, 1
          btg _s, 1
          div_ypos49:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop44:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take45
          tstfsz _f
          bra div_take45
          bra div_keep46
          div_take45:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep46:
          decfsz _c, 1
          bra div_loop44
          btfss _s, 1
          bra div_qpos50
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          div_qpos50:
          btfss _s, 0
          bra div_rpos51
          comf _m+0, 1
          comf _m+1, 1
          comf _m+2, 1
          comf _m+3, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          movlw 0
          addwfc _m+2, 1
          movlw 0
          addwfc _m+3, 1
          div_rpos51:
          div_done47:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz52
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done56
          div_nz52:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop53:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take54
          tstfsz _f
          bra div_take54
          bra div_keep55
          div_take54:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep55:
          decfsz _c, 1
          bra div_loop53
          div_done56:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _x+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
        }
      }
      if (sizeof(R) == 4) {
        asm {
          movff _x+0, _res+0
          movff _x+1, _res+1
          movff _x+2, _res+2
          movff _x+3, _res+3
        }
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator/(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz57
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done61
            div_nz57:
            clrf _s
            btfss _x+1, 7
            bra div_xpos62
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos62:
            btfss _y+1, 7
            bra div_ypos63
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos63:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop58:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take59
            tstfsz _f
            bra div_take59
            bra div_keep60
            div_take59:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep60:
            decfsz _c, 1
            bra div_loop58
            btfss _s, 1
            bra div_qpos64
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos64:
            btfss _s, 0
            bra div_rpos65
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos65:
            div_done61:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz66
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done70
            div_nz66:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop67:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take68
            tstfsz _f
            bra div_take68
            bra div_keep69
            div_take68:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep69:
            decfsz _c, 1
            bra div_loop67
            div_done70:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
      }
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (2 > 2)) == 0) & (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz71
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done75
            div_nz71:
            clrf _s
            btfss _x+3, 7
            bra div_xpos76
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos76:
            btfss _y+3, 7
            bra div_ypos77
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos77:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop72:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take73
            tstfsz _f
            bra div_take73
            bra div_keep74
            div_take73:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep74:
            decfsz _c, 1
            bra div_loop72
            btfss _s, 1
            bra div_qpos78
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos78:
            btfss _s, 0
            bra div_rpos79
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos79:
            div_done75:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz80
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done84
            div_nz80:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop81:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take82
            tstfsz _f
            bra div_take82
            bra div_keep83
            div_take82:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep83:
            decfsz _c, 1
            bra div_loop81
            div_done84:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
            movff _x+2, _res+2
            movff _x+3, _res+3
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz85
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done89
            div_nz85:
            clrf _s
            btfss _x+1, 7
            bra div_xpos90
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos90:
            btfss _y+1, 7
            bra div_ypos91
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos91:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop86:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take87
            tstfsz _f
            bra div_take87
            bra div_keep88
            div_take87:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep88:
            decfsz _c, 1
            bra div_loop86
            btfss _s, 1
            bra div_qpos92
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos92:
            btfss _s, 0
            bra div_rpos93
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos93:
            div_done89:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz94
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done98
            div_nz94:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop95:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take96
            tstfsz _f
            bra div_take96
            bra div_keep97
            div_take96:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep97:
            decfsz _c, 1
            bra div_loop95
            div_done98:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
      }
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (4 > 2)) == 0) & (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz99
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done103
            div_nz99:
            clrf _s
            btfss _x+3, 7
            bra div_xpos104
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos104:
            btfss _y+3, 7
            bra div_ypos105
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos105:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop100:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take101
            tstfsz _f
            bra div_take101
            bra div_keep102
            div_take101:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep102:
            decfsz _c, 1
            bra div_loop100
            btfss _s, 1
            bra div_qpos106
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos106:
            btfss _s, 0
            bra div_rpos107
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos107:
            div_done103:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz108
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done112
            div_nz108:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop109:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take110
            tstfsz _f
            bra div_take110
            bra div_keep111
            div_take110:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep111:
            decfsz _c, 1
            bra div_loop109
            div_done112:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
            movff _x+2, _res+2
            movff _x+3, _res+3
          }
        }
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator/(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz113
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done117
            div_nz113:
            clrf _s
            btfss _x+1, 7
            bra div_xpos118
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos118:
            btfss _y+1, 7
            bra div_ypos119
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos119:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop114:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take115
            tstfsz _f
            bra div_take115
            bra div_keep116
            div_take115:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep116:
            decfsz _c, 1
            bra div_loop114
            btfss _s, 1
            bra div_qpos120
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos120:
            btfss _s, 0
            bra div_rpos121
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos121:
            div_done117:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz122
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done126
            div_nz122:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop123:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take124
            tstfsz _f
            bra div_take124
            bra div_keep125
            div_take124:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep125:
            decfsz _c, 1
            bra div_loop123
            div_done126:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
      }
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((2 > 2) | (sizeof(B) > 2)) == 0) & (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz127
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done131
            div_nz127:
            clrf _s
            btfss _x+3, 7
            bra div_xpos132
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos132:
            btfss _y+3, 7
            bra div_ypos133
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos133:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop128:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take129
            tstfsz _f
            bra div_take129
            bra div_keep130
            div_take129:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep130:
            decfsz _c, 1
            bra div_loop128
            btfss _s, 1
            bra div_qpos134
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos134:
            btfss _s, 0
            bra div_rpos135
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos135:
            div_done131:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz136
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done140
            div_nz136:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop137:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take138
            tstfsz _f
            bra div_take138
            bra div_keep139
            div_take138:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep139:
            decfsz _c, 1
            bra div_loop137
            div_done140:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
            movff _x+2, _res+2
            movff _x+3, _res+3
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz141
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done145
            div_nz141:
            clrf _s
            btfss _x+1, 7
            bra div_xpos146
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos146:
            btfss _y+1, 7
            bra div_ypos147
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos147:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop142:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take143
            tstfsz _f
            bra div_take143
            bra div_keep144
            div_take143:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep144:
            decfsz _c, 1
            bra div_loop142
            btfss _s, 1
            bra div_qpos148
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos148:
            btfss _s, 0
            bra div_rpos149
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos149:
            div_done145:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz150
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done154
            div_nz150:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop151:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take152
            tstfsz _f
            bra div_take152
            bra div_keep153
            div_take152:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep153:
            decfsz _c, 1
            bra div_loop151
            div_done154:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
      }
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((4 > 2) | (sizeof(B) > 2)) == 0) & (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz155
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done159
            div_nz155:
            clrf _s
            btfss _x+3, 7
            bra div_xpos160
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos160:
            btfss _y+3, 7
            bra div_ypos161
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos161:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop156:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take157
            tstfsz _f
            bra div_take157
            bra div_keep158
            div_take157:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep158:
            decfsz _c, 1
            bra div_loop156
            btfss _s, 1
            bra div_qpos162
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos162:
            btfss _s, 0
            bra div_rpos163
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos163:
            div_done159:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz164
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done168
            div_nz164:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop165:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take166
            tstfsz _f
            bra div_take166
            bra div_keep167
            div_take166:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep167:
            decfsz _c, 1
            bra div_loop165
            div_done168:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _x+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _x+0, _res+0
            movff _x+1, _res+1
            movff _x+2, _res+2
            movff _x+3, _res+3
          }
        }
      }
    }
  }
}
template <class R, class A> inline void operator%(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      unsigned int m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz1
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done5
          div_nz1:
          clrf _s
          btfss _x+1, 7
          bra div_xpos6
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 3
          movwf _s
          div_xpos6:
          btfss _y+1, 7
          bra div_ypos7
          comf _y+0, 1
          comf _y+1, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          btg _s, 1
          div_ypos7:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop2:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take3
          tstfsz _f
          bra div_take3
          bra div_keep4
          div_take3:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep4:
          decfsz _c, 1
          bra div_loop2
          btfss _s, 1
          bra div_qpos8
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          div_qpos8:
          btfss _s, 0
          bra div_rpos9
          comf _m+0, 1
          comf _m+1, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          div_rpos9:
          div_done5:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz10
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done14
          div_nz10:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop11:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take12
          tstfsz _f
          bra div_take12
          bra div_keep13
          div_take12:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep13:
          decfsz _c, 1
          bra div_loop11
          div_done14:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _m+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _m+0, _res+0
          movff _m+1, _res+1
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      unsigned long m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(A) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz15
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done19
          div_nz15:
          clrf _s
          btfss _x+3, 7
          bra div_xpos20
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          movlw 3
          movwf _s
          div_xpos20:
          btfss _y+3, 7
          bra div_ypos21
          comf _y+0, 1
          comf _y+1, 1
          comf _y+2, 1
          comf _y+3, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          movlw 0
          addwfc _y+2, 1
          movlw 0
          addwfc _y+3, 1
          btg _s, 1
          div_ypos21:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop16:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take17
          tstfsz _f
          bra div_take17
          bra div_keep18
          div_take17:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep18:
          decfsz _c, 1
          bra div_loop16
          btfss _s, 1
          bra div_qpos22
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          div_qpos22:
          btfss _s, 0
          bra div_rpos23
          comf _m+0, 1
          comf _m+1, 1
          comf _m+2, 1
          comf _m+3, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          movlw 0
          addwfc _m+2, 1
          movlw 0
          addwfc _m+3, 1
          div_rpos23:
          div_done19:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz24
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done28
          div_nz24:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop25:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take26
          tstfsz _f
          bra div_take26
          bra div_keep27
          div_take26:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep27:
          decfsz _c, 1
          bra div_loop25
          div_done28:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _m+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _m+0, _res+0
          movff _m+1, _res+1
        }
      }
      if (sizeof(R) == 4) {
        asm {
          movff _m+0, _res+0
          movff _m+1, _res+1
          movff _m+2, _res+2
          movff _m+3, _res+3
        }
      }
    }
  }
}
template <class R, class A, class B> inline void operator%(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      unsigned int m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz29
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done33
          div_nz29:
          clrf _s
          btfss _x+1, 7
          bra div_xpos34
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 3
          movwf _s
          div_xpos34:
          btfss _y+1, 7
          bra div_ypos35
          comf _y+0, 1
          comf _y+1, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          btg _s, 1
          div_ypos35:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop30:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take31
          tstfsz _f
          bra div_take31
          bra div_keep32
          div_take31:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep32:
          decfsz _c, 1
          bra div_loop30
          btfss _s, 1
          bra div_qpos36
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          div_qpos36:
          btfss _s, 0
          bra div_rpos37
          comf _m+0, 1
          comf _m+1, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          div_rpos37:
          div_done33:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz38
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done42
          div_nz38:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop39:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take40
          tstfsz _f
          bra div_take40
          bra div_keep41
          div_take40:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep41:
          decfsz _c, 1
          bra div_loop39
          div_done42:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _m+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _m+0, _res+0
          movff _m+1, _res+1
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      unsigned long m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(B) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz43
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done47
          div_nz43:
          clrf _s
          btfss _x+3, 7
          bra div_xpos48
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          movlw 3
          movwf _s
          div_xpos48:
          btfss _y+3, 7
          bra div_ypos49
          comf _y+0, 1
          comf _y+1, 1
          comf _y+2, 1
          comf _y+3, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          movlw 0
          addwfc _y+2, 1
          movlw 0
          addwfc _y+3, 1
          btg _s, 1
          div_ypos49:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop44:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take45
          tstfsz _f
          bra div_take45
          bra div_keep46
          div_take45:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep46:
          decfsz _c, 1
          bra div_loop44
          btfss _s, 1
          bra div_qpos50
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          div_qpos50:
          btfss _s, 0
          bra div_rpos51
          comf _m+0, 1
          comf _m+1, 1
          comf _m+2, 1
          comf _m+3, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          movlw 0
          addwfc _m+2, 1
          movlw 0
          addwfc _m+3, 1
          div_rpos51:
          div_done47:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz52
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done56
          div_nz52:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop53:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take54
          tstfsz _f
          bra div_take54
          bra div_keep55
          div_take54:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep55:
          decfsz _c, 1
          bra div_loop53
          div_done56:
        }
      }
      if (sizeof(R) == 1) {
        asm {
          movff _m+0, _res+0
        }
      }
      if (sizeof(R) == 2) {
        asm {
          movff _m+0, _res+0
          movff _m+1, _res+1
        }
      }
      if (sizeof(R) == 4) {
        asm {
          movff _m+0, _res+0
          movff _m+1, _res+1
          movff _m+2, _res+2
          movff _m+3, _res+3
        }
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator%(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz57
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done61
            div_nz57:
            clrf _s
            btfss _x+1, 7
            bra div_xpos62
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos62:
            btfss _y+1, 7
            bra div_ypos63
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos63:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop58:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take59
            tstfsz _f
            bra div_take59
            bra div_keep60
            div_take59:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep60:
            decfsz _c, 1
            bra div_loop58
            btfss _s, 1
            bra div_qpos64
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos64:
            btfss _s, 0
            bra div_rpos65
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos65:
            div_done61:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz66
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done70
            div_nz66:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop67:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take68
            tstfsz _f
            bra div_take68
            bra div_keep69
            div_take68:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep69:
            decfsz _c, 1
            bra div_loop67
            div_done70:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _m+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
          }
        }
      }
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (2 > 2)) == 0) & (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz71
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done75
            div_nz71:
            clrf _s
            btfss _x+3, 7
            bra div_xpos76
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos76:
            btfss _y+3, 7
            bra div_ypos77
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos77:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop72:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take73
            tstfsz _f
            bra div_take73
            bra div_keep74
            div_take73:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep74:
            decfsz _c, 1
            bra div_loop72
            btfss _s, 1
            bra div_qpos78
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos78:
            btfss _s, 0
            bra div_rpos79
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos79:
            div_done75:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz80
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done84
            div_nz80:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop81:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take82
            tstfsz _f
            bra div_take82
            bra div_keep83
            div_take82:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep83:
            decfsz _c, 1
            bra div_loop81
            div_done84:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _m+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
            movff _m+2, _res+2
            movff _m+3, _res+3
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz85
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done89
            div_nz85:
            clrf _s
            btfss _x+1, 7
            bra div_xpos90
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos90:
            btfss _y+1, 7
            bra div_ypos91
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos91:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop86:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take87
            tstfsz _f
            bra div_take87
            bra div_keep88
            div_take87:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep88:
            decfsz _c, 1
            bra div_loop86
            btfss _s, 1
            bra div_qpos92
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos92:
            btfss _s, 0
            bra div_rpos93
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos93:
            div_done89:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz94
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done98
            div_nz94:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop95:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take96
            tstfsz _f
            bra div_take96
            bra div_keep97
            div_take96:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep97:
            decfsz _c, 1
            bra div_loop95
            div_done98:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _m+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
          }
        }
      }
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (4 > 2)) == 0) & (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz99
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done103
            div_nz99:
            clrf _s
            btfss _x+3, 7
            bra div_xpos104
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos104:
            btfss _y+3, 7
            bra div_ypos105
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos105:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop100:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take101
            tstfsz _f
            bra div_take101
            bra div_keep102
            div_take101:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep102:
            decfsz _c, 1
            bra div_loop100
            btfss _s, 1
            bra div_qpos106
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos106:
            btfss _s, 0
            bra div_rpos107
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos107:
            div_done103:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz108
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done112
            div_nz108:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop109:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take110
            tstfsz _f
            bra div_take110
            bra div_keep111
            div_take110:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep111:
            decfsz _c, 1
            bra div_loop109
            div_done112:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _m+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
            movff _m+2, _res+2
            movff _m+3, _res+3
          }
        }
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator%(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz113
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done117
            div_nz113:
            clrf _s
            btfss _x+1, 7
            bra div_xpos118
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos118:
            btfss _y+1, 7
            bra div_ypos119
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos119:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop114:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take115
            tstfsz _f
            bra div_take115
            bra div_keep116
            div_take115:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep116:
            decfsz _c, 1
            bra div_loop114
            btfss _s, 1
            bra div_qpos120
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos120:
            btfss _s, 0
            bra div_rpos121
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos121:
            div_done117:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz122
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done126
            div_nz122:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop123:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take124
            tstfsz _f
            bra div_take124
            bra div_keep125
            div_take124:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep125:
            decfsz _c, 1
            bra div_loop123
            div_done126:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _m+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
          }
        }
      }
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((2 > 2) | (sizeof(B) > 2)) == 0) & (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz127
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done131
            div_nz127:
            clrf _s
            btfss _x+3, 7
            bra div_xpos132
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos132:
            btfss _y+3, 7
            bra div_ypos133
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos133:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop128:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take129
            tstfsz _f
            bra div_take129
            bra div_keep130
            div_take129:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep130:
            decfsz _c, 1
            bra div_loop128
            btfss _s, 1
            bra div_qpos134
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos134:
            btfss _s, 0
            bra div_rpos135
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos135:
            div_done131:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz136
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done140
            div_nz136:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop137:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take138
            tstfsz _f
            bra div_take138
            bra div_keep139
            div_take138:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep139:
            decfsz _c, 1
            bra div_loop137
            div_done140:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _m+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
            movff _m+2, _res+2
            movff _m+3, _res+3
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz141
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done145
            div_nz141:
            clrf _s
            btfss _x+1, 7
            bra div_xpos146
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos146:
            btfss _y+1, 7
            bra div_ypos147
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos147:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop142:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take143
            tstfsz _f
            bra div_take143
            bra div_keep144
            div_take143:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep144:
            decfsz _c, 1
            bra div_loop142
            btfss _s, 1
            bra div_qpos148
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos148:
            btfss _s, 0
            bra div_rpos149
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos149:
            div_done145:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz150
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done154
            div_nz150:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop151:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take152
            tstfsz _f
            bra div_take152
            bra div_keep153
            div_take152:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep153:
            decfsz _c, 1
            bra div_loop151
            div_done154:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _m+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
          }
        }
      }
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((4 > 2) | (sizeof(B) > 2)) == 0) & (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz155
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done159
            div_nz155:
            clrf _s
            btfss _x+3, 7
            bra div_xpos160
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos160:
            btfss _y+3, 7
            bra div_ypos161
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos161:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop156:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take157
            tstfsz _f
            bra div_take157
            bra div_keep158
            div_take157:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep158:
            decfsz _c, 1
            bra div_loop156
            btfss _s, 1
            bra div_qpos162
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos162:
            btfss _s, 0
            bra div_rpos163
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos163:
            div_done159:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz164
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done168
            div_nz164:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop165:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take166
            tstfsz _f
            bra div_take166
            bra div_keep167
            div_take166:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep167:
            decfsz _c, 1
            bra div_loop165
            div_done168:
          }
        }
        if (sizeof(R) == 1) {
          asm {
            movff _m+0, _res+0
          }
        }
        if (sizeof(R) == 2) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
          }
        }
        if (sizeof(R) == 4) {
          asm {
            movff _m+0, _res+0
            movff _m+1, _res+1
            movff _m+2, _res+2
            movff _m+3, _res+3
          }
        }
      }
    }
  }
}
template <class R, class A> inline void operator==(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          bnz eq_skip1
          bsf _res, 0
          eq_skip1:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          bnz eq_skip2
          bsf _res, 0
          eq_skip2:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(A) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          movf _x+2, 0
          xorwf _y+2, 0
          iorwf _t, 1
          movf _x+3, 0
          xorwf _y+3, 0
          iorwf _t, 1
          bnz eq_skip3
          bsf _res, 0
          eq_skip3:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          movf _x+2, 0
          xorwf _y+2, 0
          iorwf _t, 1
          movf _x+3, 0
          xorwf _y+3, 0
          iorwf _t, 1
          bnz eq_skip4
          bsf _res, 0
          eq_skip4:
        }
      }
    }
  }
}
template <class R, class A, class B> inline void operator==(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          bnz eq_skip5
          bsf _res, 0
          eq_skip5:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          bnz eq_skip6
          bsf _res, 0
          eq_skip6:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(B) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          movf _x+2, 0
          xorwf _y+2, 0
          iorwf _t, 1
          movf _x+3, 0
          xorwf _y+3, 0
          iorwf _t, 1
          bnz eq_skip7
          bsf _res, 0
          eq_skip7:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          movf _x+2, 0
          xorwf _y+2, 0
          iorwf _t, 1
          movf _x+3, 0
          xorwf _y+3, 0
          iorwf _t, 1
          bnz eq_skip8
          bsf _res, 0
          eq_skip8:
        }
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator==(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bnz eq_skip9
            bsf _res, 0
            eq_skip9:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bnz eq_skip10
            bsf _res, 0
            eq_skip10:
          }
        }
      }
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (2 > 2)) == 0) & (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bnz eq_skip11
            bsf _res, 0
            eq_skip11:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bnz eq_skip12
            bsf _res, 0
            eq_skip12:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bnz eq_skip13
            bsf _res, 0
            eq_skip13:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bnz eq_skip14
            bsf _res, 0
            eq_skip14:
          }
        }
      }
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (4 > 2)) == 0) & (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bnz eq_skip15
            bsf _res, 0
            eq_skip15:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bnz eq_skip16
            bsf _res, 0
            eq_skip16:
          }
        }
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator==(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bnz eq_skip17
            bsf _res, 0
            eq_skip17:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bnz eq_skip18
            bsf _res, 0
            eq_skip18:
          }
        }
      }
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((2 > 2) | (sizeof(B) > 2)) == 0) & (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bnz eq_skip19
            bsf _res, 0
            eq_skip19:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bnz eq_skip20
            bsf _res, 0
            eq_skip20:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bnz eq_skip21
            bsf _res, 0
            eq_skip21:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bnz eq_skip22
            bsf _res, 0
            eq_skip22:
          }
        }
      }
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((4 > 2) | (sizeof(B) > 2)) == 0) & (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bnz eq_skip23
            bsf _res, 0
            eq_skip23:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bnz eq_skip24
            bsf _res, 0
            eq_skip24:
          }
        }
      }
    }
  }
}
template <class R, class A> inline void operator!=(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          bz eq_skip1
          bsf _res, 0
          eq_skip1:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          bz eq_skip2
          bsf _res, 0
          eq_skip2:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(A) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          movf _x+2, 0
          xorwf _y+2, 0
          iorwf _t, 1
          movf _x+3, 0
          xorwf _y+3, 0
          iorwf _t, 1
          bz eq_skip3
          bsf _res, 0
          eq_skip3:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          movf _x+2, 0
          xorwf _y+2, 0
          iorwf _t, 1
          movf _x+3, 0
          xorwf _y+3, 0
          iorwf _t, 1
          bz eq_skip4
          bsf _res, 0
          eq_skip4:
        }
      }
    }
  }
}
template <class R, class A, class B> inline void operator!=(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          bz eq_skip5
          bsf _res, 0
          eq_skip5:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          bz eq_skip6
          bsf _res, 0
          eq_skip6:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(B) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          movf _x+2, 0
          xorwf _y+2, 0
          iorwf _t, 1
          movf _x+3, 0
          xorwf _y+3, 0
          iorwf _t, 1
          bz eq_skip7
          bsf _res, 0
          eq_skip7:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          clrf _t
          movf _x+0, 0
          xorwf _y+0, 0
          iorwf _t, 1
          movf _x+1, 0
          xorwf _y+1, 0
          iorwf _t, 1
          movf _x+2, 0
          xorwf _y+2, 0
          iorwf _t, 1
          movf _x+3, 0
          xorwf _y+3, 0
          iorwf _t, 1
          bz eq_skip8
          bsf _res, 0
          eq_skip8:
        }
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator!=(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bz eq_skip9
            bsf _res, 0
            eq_skip9:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bz eq_skip10
            bsf _res, 0
            eq_skip10:
          }
        }
      }
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (2 > 2)) == 0) & (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bz eq_skip11
            bsf _res, 0
            eq_skip11:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bz eq_skip12
            bsf _res, 0
            eq_skip12:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bz eq_skip13
            bsf _res, 0
            eq_skip13:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bz eq_skip14
            bsf _res, 0
            eq_skip14:
          }
        }
      }
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (4 > 2)) == 0) & (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bz eq_skip15
            bsf _res, 0
            eq_skip15:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bz eq_skip16
            bsf _res, 0
            eq_skip16:
          }
        }
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator!=(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bz eq_skip17
            bsf _res, 0
            eq_skip17:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bz eq_skip18
            bsf _res, 0
            eq_skip18:
          }
        }
      }
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((2 > 2) | (sizeof(B) > 2)) == 0) & (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bz eq_skip19
            bsf _res, 0
            eq_skip19:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bz eq_skip20
            bsf _res, 0
            eq_skip20:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bz eq_skip21
            bsf _res, 0
            eq_skip21:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            bz eq_skip22
            bsf _res, 0
            eq_skip22:
          }
        }
      }
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((4 > 2) | (sizeof(B) > 2)) == 0) & (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bz eq_skip23
            bsf _res, 0
            eq_skip23:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            clrf _t
            movf _x+0, 0
            xorwf _y+0, 0
            iorwf _t, 1
            movf _x+1, 0
            xorwf _y+1, 0
            iorwf _t, 1
            movf _x+2, 0
            xorwf _y+2, 0
            iorwf _t, 1
            movf _x+3, 0
            xorwf _y+3, 0
            iorwf _t, 1
            bz eq_skip24
            bsf _res, 0
            eq_skip24:
          }
        }
      }
    }
  }
}
template <class R, class A> inline void operator<(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _x+1, 0
          xorlw 0x80
          movwf _t
          movf _y+1, 0
          xorlw 0x80
          subwfb _t, 0
          bc cmp_skip1
          bsf _res, 0
          cmp_skip1:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          bc cmp_skip2
          bsf _res, 0
          cmp_skip2:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(A) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          movf _y+2, 0
          subwfb _x+2, 0
          movf _x+3, 0
          xorlw 0x80
          movwf _t
          movf _y+3, 0
          xorlw 0x80
          subwfb _t, 0
          bc cmp_skip3
          bsf _res, 0
          cmp_skip3:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          movf _y+2, 0
          subwfb _x+2, 0
          movf _y+3, 0
          subwfb _x+3, 0
          bc cmp_skip4
          bsf _res, 0
          cmp_skip4:
        }
      }
    }
  }
}
template <class R, class A, class B> inline void operator<(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _x+1, 0
          xorlw 0x80
          movwf _t
          movf _y+1, 0
          xorlw 0x80
          subwfb _t, 0
          bc cmp_skip5
          bsf _res, 0
          cmp_skip5:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          bc cmp_skip6
          bsf _res, 0
          cmp_skip6:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(B) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          movf _y+2, 0
          subwfb _x+2, 0
          movf _x+3, 0
          xorlw 0x80
          movwf _t
          movf _y+3, 0
          xorlw 0x80
          subwfb _t, 0
          bc cmp_skip7
          bsf _res, 0
          cmp_skip7:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          movf _y+2, 0
          subwfb _x+2, 0
          movf _y+3, 0
          subwfb _x+3, 0
          bc cmp_skip8
          bsf _res, 0
          cmp_skip8:
        }
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator<(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _x+1, 0
            xorlw 0x80
            movwf _t
            movf _y+1, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip9
            bsf _res, 0
            cmp_skip9:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            bc cmp_skip10
            bsf _res, 0
            cmp_skip10:
          }
        }
      }
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (2 > 2)) == 0) & (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _x+3, 0
            xorlw 0x80
            movwf _t
            movf _y+3, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip11
            bsf _res, 0
            cmp_skip11:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _y+3, 0
            subwfb _x+3, 0
            bc cmp_skip12
            bsf _res, 0
            cmp_skip12:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _x+1, 0
            xorlw 0x80
            movwf _t
            movf _y+1, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip13
            bsf _res, 0
            cmp_skip13:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            bc cmp_skip14
            bsf _res, 0
            cmp_skip14:
          }
        }
      }
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (4 > 2)) == 0) & (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _x+3, 0
            xorlw 0x80
            movwf _t
            movf _y+3, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip15
            bsf _res, 0
            cmp_skip15:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _y+3, 0
            subwfb _x+3, 0
            bc cmp_skip16
            bsf _res, 0
            cmp_skip16:
          }
        }
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator<(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _x+1, 0
            xorlw 0x80
            movwf _t
            movf _y+1, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip17
            bsf _res, 0
            cmp_skip17:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            bc cmp_skip18
            bsf _res, 0
            cmp_skip18:
          }
        }
      }
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((2 > 2) | (sizeof(B) > 2)) == 0) & (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _x+3, 0
            xorlw 0x80
            movwf _t
            movf _y+3, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip19
            bsf _res, 0
            cmp_skip19:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _y+3, 0
            subwfb _x+3, 0
            bc cmp_skip20
            bsf _res, 0
            cmp_skip20:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _x+1, 0
            xorlw 0x80
            movwf _t
            movf _y+1, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip21
            bsf _res, 0
            cmp_skip21:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            bc cmp_skip22
            bsf _res, 0
            cmp_skip22:
          }
        }
      }
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((4 > 2) | (sizeof(B) > 2)) == 0) & (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _x+3, 0
            xorlw 0x80
            movwf _t
            movf _y+3, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip23
            bsf _res, 0
            cmp_skip23:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _y+3, 0
            subwfb _x+3, 0
            bc cmp_skip24
            bsf _res, 0
            cmp_skip24:
          }
        }
      }
    }
  }
}
template <class R, class A> inline void operator<=(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _y+1, 0
          xorlw 0x80
          movwf _t
          movf _x+1, 0
          xorlw 0x80
          subwfb _t, 0
          bnc cmp_skip1
          bsf _res, 0
          cmp_skip1:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          bnc cmp_skip2
          bsf _res, 0
          cmp_skip2:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(A) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          movf _x+2, 0
          subwfb _y+2, 0
          movf _y+3, 0
          xorlw 0x80
          movwf _t
          movf _x+3, 0
          xorlw 0x80
          subwfb _t, 0
          bnc cmp_skip3
          bsf _res, 0
          cmp_skip3:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          movf _x+2, 0
          subwfb _y+2, 0
          movf _x+3, 0
          subwfb _y+3, 0
          bnc cmp_skip4
          bsf _res, 0
          cmp_skip4:
        }
      }
    }
  }
}
template <class R, class A, class B> inline void operator<=(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _y+1, 0
          xorlw 0x80
          movwf _t
          movf _x+1, 0
          xorlw 0x80
          subwfb _t, 0
          bnc cmp_skip5
          bsf _res, 0
          cmp_skip5:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          bnc cmp_skip6
          bsf _res, 0
          cmp_skip6:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(B) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          movf _x+2, 0
          subwfb _y+2, 0
          movf _y+3, 0
          xorlw 0x80
          movwf _t
          movf _x+3, 0
          xorlw 0x80
          subwfb _t, 0
          bnc cmp_skip7
          bsf _res, 0
          cmp_skip7:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          movf _x+2, 0
          subwfb _y+2, 0
          movf _x+3, 0
          subwfb _y+3, 0
          bnc cmp_skip8
          bsf _res, 0
          cmp_skip8:
        }
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator<=(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _y+1, 0
            xorlw 0x80
            movwf _t
            movf _x+1, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip9
            bsf _res, 0
            cmp_skip9:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            bnc cmp_skip10
            bsf _res, 0
            cmp_skip10:
          }
        }
      }
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (2 > 2)) == 0) & (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _y+3, 0
            xorlw 0x80
            movwf _t
            movf _x+3, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip11
            bsf _res, 0
            cmp_skip11:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _x+3, 0
            subwfb _y+3, 0
            bnc cmp_skip12
            bsf _res, 0
            cmp_skip12:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _y+1, 0
            xorlw 0x80
            movwf _t
            movf _x+1, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip13
            bsf _res, 0
            cmp_skip13:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            bnc cmp_skip14
            bsf _res, 0
            cmp_skip14:
          }
        }
      }
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (4 > 2)) == 0) & (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _y+3, 0
            xorlw 0x80
            movwf _t
            movf _x+3, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip15
            bsf _res, 0
            cmp_skip15:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _x+3, 0
            subwfb _y+3, 0
            bnc cmp_skip16
            bsf _res, 0
            cmp_skip16:
          }
        }
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator<=(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _y+1, 0
            xorlw 0x80
            movwf _t
            movf _x+1, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip17
            bsf _res, 0
            cmp_skip17:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            bnc cmp_skip18
            bsf _res, 0
            cmp_skip18:
          }
        }
      }
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((2 > 2) | (sizeof(B) > 2)) == 0) & (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _y+3, 0
            xorlw 0x80
            movwf _t
            movf _x+3, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip19
            bsf _res, 0
            cmp_skip19:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _x+3, 0
            subwfb _y+3, 0
            bnc cmp_skip20
            bsf _res, 0
            cmp_skip20:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _y+1, 0
            xorlw 0x80
            movwf _t
            movf _x+1, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip21
            bsf _res, 0
            cmp_skip21:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            bnc cmp_skip22
            bsf _res, 0
            cmp_skip22:
          }
        }
      }
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((4 > 2) | (sizeof(B) > 2)) == 0) & (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _y+3, 0
            xorlw 0x80
            movwf _t
            movf _x+3, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip23
            bsf _res, 0
            cmp_skip23:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _x+3, 0
            subwfb _y+3, 0
            bnc cmp_skip24
            bsf _res, 0
            cmp_skip24:
          }
        }
      }
    }
  }
}
template <class R, class A> inline void operator>(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _y+1, 0
          xorlw 0x80
          movwf _t
          movf _x+1, 0
          xorlw 0x80
          subwfb _t, 0
          bc cmp_skip1
          bsf _res, 0
          cmp_skip1:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          bc cmp_skip2
          bsf _res, 0
          cmp_skip2:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(A) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          movf _x+2, 0
          subwfb _y+2, 0
          movf _y+3, 0
          xorlw 0x80
          movwf _t
          movf _x+3, 0
          xorlw 0x80
          subwfb _t, 0
          bc cmp_skip3
          bsf _res, 0
          cmp_skip3:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          movf _x+2, 0
          subwfb _y+2, 0
          movf _x+3, 0
          subwfb _y+3, 0
          bc cmp_skip4
          bsf _res, 0
          cmp_skip4:
        }
      }
    }
  }
}
template <class R, class A, class B> inline void operator>(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _y+1, 0
          xorlw 0x80
          movwf _t
          movf _x+1, 0
          xorlw 0x80
          subwfb _t, 0
          bc cmp_skip5
          bsf _res, 0
          cmp_skip5:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          bc cmp_skip6
          bsf _res, 0
          cmp_skip6:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(B) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          movf _x+2, 0
          subwfb _y+2, 0
          movf _y+3, 0
          xorlw 0x80
          movwf _t
          movf _x+3, 0
          xorlw 0x80
          subwfb _t, 0
          bc cmp_skip7
          bsf _res, 0
          cmp_skip7:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _x+0, 0
          subwf _y+0, 0
          movf _x+1, 0
          subwfb _y+1, 0
          movf _x+2, 0
          subwfb _y+2, 0
          movf _x+3, 0
          subwfb _y+3, 0
          bc cmp_skip8
          bsf _res, 0
          cmp_skip8:
        }
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator>(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _y+1, 0
            xorlw 0x80
            movwf _t
            movf _x+1, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip9
            bsf _res, 0
            cmp_skip9:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            bc cmp_skip10
            bsf _res, 0
            cmp_skip10:
          }
        }
      }
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (2 > 2)) == 0) & (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _y+3, 0
            xorlw 0x80
            movwf _t
            movf _x+3, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip11
            bsf _res, 0
            cmp_skip11:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _x+3, 0
            subwfb _y+3, 0
            bc cmp_skip12
            bsf _res, 0
            cmp_skip12:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _y+1, 0
            xorlw 0x80
            movwf _t
            movf _x+1, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip13
            bsf _res, 0
            cmp_skip13:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            bc cmp_skip14
            bsf _res, 0
            cmp_skip14:
          }
        }
      }
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (4 > 2)) == 0) & (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _y+3, 0
            xorlw 0x80
            movwf _t
            movf _x+3, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip15
            bsf _res, 0
            cmp_skip15:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _x+3, 0
            subwfb _y+3, 0
            bc cmp_skip16
            bsf _res, 0
            cmp_skip16:
          }
        }
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator>(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _y+1, 0
            xorlw 0x80
            movwf _t
            movf _x+1, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip17
            bsf _res, 0
            cmp_skip17:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            bc cmp_skip18
            bsf _res, 0
            cmp_skip18:
          }
        }
      }
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((2 > 2) | (sizeof(B) > 2)) == 0) & (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _y+3, 0
            xorlw 0x80
            movwf _t
            movf _x+3, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip19
            bsf _res, 0
            cmp_skip19:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _x+3, 0
            subwfb _y+3, 0
            bc cmp_skip20
            bsf _res, 0
            cmp_skip20:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _y+1, 0
            xorlw 0x80
            movwf _t
            movf _x+1, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip21
            bsf _res, 0
            cmp_skip21:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            bc cmp_skip22
            bsf _res, 0
            cmp_skip22:
          }
        }
      }
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((4 > 2) | (sizeof(B) > 2)) == 0) & (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _y+3, 0
            xorlw 0x80
            movwf _t
            movf _x+3, 0
            xorlw 0x80
            subwfb _t, 0
            bc cmp_skip23
            bsf _res, 0
            cmp_skip23:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _x+0, 0
            subwf _y+0, 0
            movf _x+1, 0
            subwfb _y+1, 0
            movf _x+2, 0
            subwfb _y+2, 0
            movf _x+3, 0
            subwfb _y+3, 0
            bc cmp_skip24
            bsf _res, 0
            cmp_skip24:
          }
        }
      }
    }
  }
}
template <class R, class A> inline void operator>=(R res, A a, A b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(A) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(A) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _x+1, 0
          xorlw 0x80
          movwf _t
          movf _y+1, 0
          xorlw 0x80
          subwfb _t, 0
          bnc cmp_skip1
          bsf _res, 0
          cmp_skip1:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          bnc cmp_skip2
          bsf _res, 0
          cmp_skip2:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(A) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(A) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(A) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(A) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 1) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          movf _y+2, 0
          subwfb _x+2, 0
          movf _x+3, 0
          xorlw 0x80
          movwf _t
          movf _y+3, 0
          xorlw 0x80
          subwfb _t, 0
          bnc cmp_skip3
          bsf _res, 0
          cmp_skip3:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(A) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) > 2) & (sizeof(A) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(A) > 2) & (((A)-1 < 0) | (sizeof(A) < 2)))) == 0) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          movf _y+2, 0
          subwfb _x+2, 0
          movf _y+3, 0
          subwfb _x+3, 0
          bnc cmp_skip4
          bsf _res, 0
          cmp_skip4:
        }
      }
    }
  }
}
template <class R, class A, class B> inline void operator>=(R res, A a, B b)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0) & ((B)0.5 == 0)) {
    res = 0;
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      if (sizeof(A) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(A) != 2) {
        x = a;
      }
      if (sizeof(B) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(B) != 2) {
        y = b;
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _x+1, 0
          xorlw 0x80
          movwf _t
          movf _y+1, 0
          xorlw 0x80
          subwfb _t, 0
          bnc cmp_skip5
          bsf _res, 0
          cmp_skip5:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          bnc cmp_skip6
          bsf _res, 0
          cmp_skip6:
        }
      }
    }
    if ((((sizeof(A) > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      if (sizeof(A) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(A) != 4) {
        x = a;
      }
      if (sizeof(B) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(B) != 4) {
        y = b;
      }
      if ((((sizeof(A) > 2) | (sizeof(B) > 2)) == 0) & (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          movf _y+2, 0
          subwfb _x+2, 0
          movf _x+3, 0
          xorlw 0x80
          movwf _t
          movf _y+3, 0
          xorlw 0x80
          subwfb _t, 0
          bnc cmp_skip7
          bsf _res, 0
          cmp_skip7:
        }
      }
      if (((((sizeof(A) > 2) == (sizeof(B) > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((sizeof(A) > 2) & (sizeof(B) <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
        asm {
          movf _y+0, 0
          subwf _x+0, 0
          movf _y+1, 0
          subwfb _x+1, 0
          movf _y+2, 0
          subwfb _x+2, 0
          movf _y+3, 0
          subwfb _x+3, 0
          bnc cmp_skip8
          bsf _res, 0
          cmp_skip8:
        }
      }
    }
  }
}
template <class R, class A, signed long N> inline void operator>=(R res, A a)
{
  if (((R)0.5 == 0) & ((A)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _x+1, 0
            xorlw 0x80
            movwf _t
            movf _y+1, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip9
            bsf _res, 0
            cmp_skip9:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            bnc cmp_skip10
            bsf _res, 0
            cmp_skip10:
          }
        }
      }
      if ((((sizeof(A) > 2) | (2 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (2 > 2)) == 0) & (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _x+3, 0
            xorlw 0x80
            movwf _t
            movf _y+3, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip11
            bsf _res, 0
            cmp_skip11:
          }
        }
        if (((((sizeof(A) > 2) == (2 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (2 < 2))) | ((sizeof(A) > 2) & (2 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _y+3, 0
            subwfb _x+3, 0
            bnc cmp_skip12
            bsf _res, 0
            cmp_skip12:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        if (sizeof(A) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(A) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _x+1, 0
            xorlw 0x80
            movwf _t
            movf _y+1, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip13
            bsf _res, 0
            cmp_skip13:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            bnc cmp_skip14
            bsf _res, 0
            cmp_skip14:
          }
        }
      }
      if ((((sizeof(A) > 2) | (4 > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        if (sizeof(A) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(A) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(A) > 2) | (4 > 2)) == 0) & (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _x+3, 0
            xorlw 0x80
            movwf _t
            movf _y+3, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip15
            bsf _res, 0
            cmp_skip15:
          }
        }
        if (((((sizeof(A) > 2) == (4 > 2)) & (((A)-1 < 0) | (sizeof(A) < 2)) & (1 | (4 < 2))) | ((sizeof(A) > 2) & (4 <= 2) & (((A)-1 < 0) | (sizeof(A) < 2))) | ((sizeof(A) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _y+3, 0
            subwfb _x+3, 0
            bnc cmp_skip16
            bsf _res, 0
            cmp_skip16:
          }
        }
      }
    }
  }
}
template <class R, signed long N, class B> inline void operator>=(R res, B b)
{
  if (((R)0.5 == 0) & ((B)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      res = 0;
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _x+1, 0
            xorlw 0x80
            movwf _t
            movf _y+1, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip17
            bsf _res, 0
            cmp_skip17:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            bnc cmp_skip18
            bsf _res, 0
            cmp_skip18:
          }
        }
      }
      if ((((2 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((2 > 2) | (sizeof(B) > 2)) == 0) & (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _x+3, 0
            xorlw 0x80
            movwf _t
            movf _y+3, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip19
            bsf _res, 0
            cmp_skip19:
          }
        }
        if (((((2 > 2) == (sizeof(B) > 2)) & (1 | (2 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((2 > 2) & (sizeof(B) <= 2) & (1 | (2 < 2))) | ((2 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _y+3, 0
            subwfb _x+3, 0
            bnc cmp_skip20
            bsf _res, 0
            cmp_skip20:
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      res = 0;
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
        }
        if (sizeof(B) == 2) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
          }
        }
        if (sizeof(B) != 2) {
          y = b;
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _x+1, 0
            xorlw 0x80
            movwf _t
            movf _y+1, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip21
            bsf _res, 0
            cmp_skip21:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            bnc cmp_skip22
            bsf _res, 0
            cmp_skip22:
          }
        }
      }
      if ((((4 > 2) | (sizeof(B) > 2)) | (sizeof(R) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        asm {
          movlw (N >> 0) & 0xFF
          movwf _x+0
          movlw (N >> 8) & 0xFF
          movwf _x+1
          movlw (N >> 16) & 0xFF
          movwf _x+2
          movlw (N >> 24) & 0xFF
          movwf _x+3
        }
        if (sizeof(B) == 4) {
          asm {
            movff _b+0, _y+0
            movff _b+1, _y+1
            movff _b+2, _y+2
            movff _b+3, _y+3
          }
        }
        if (sizeof(B) != 4) {
          y = b;
        }
        if ((((4 > 2) | (sizeof(B) > 2)) == 0) & (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 1) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _x+3, 0
            xorlw 0x80
            movwf _t
            movf _y+3, 0
            xorlw 0x80
            subwfb _t, 0
            bnc cmp_skip23
            bsf _res, 0
            cmp_skip23:
          }
        }
        if (((((4 > 2) == (sizeof(B) > 2)) & (1 | (4 < 2)) & (((B)-1 < 0) | (sizeof(B) < 2))) | ((4 > 2) & (sizeof(B) <= 2) & (1 | (4 < 2))) | ((4 <= 2) & (sizeof(B) > 2) & (((B)-1 < 0) | (sizeof(B) < 2)))) == 0) {
          asm {
            movf _y+0, 0
            subwf _x+0, 0
            movf _y+1, 0
            subwfb _x+1, 0
            movf _y+2, 0
            subwfb _x+2, 0
            movf _y+3, 0
            subwfb _x+3, 0
            bnc cmp_skip24
            bsf _res, 0
            cmp_skip24:
          }
        }
      }
    }
  }
}
/* && and || run their right operand only when the left one leaves the
   value open; the compiler builds that branch itself. */
template <class R, class A> inline void operator&&(R res, A a, A b) { }
template <class R, class A, class B> inline void operator&&(R res, A a, B b) { }
template <class R, class A, signed long N> inline void operator&&(R res, A a) { }
template <class R, signed long N, class B> inline void operator&&(R res, B b) { }
template <class R, class A> inline void operator||(R res, A a, A b) { }
template <class R, class A, class B> inline void operator||(R res, A a, B b) { }
template <class R, class A, signed long N> inline void operator||(R res, A a) { }
template <class R, signed long N, class B> inline void operator||(R res, B b) { }
/* Compound assignments, the target first: [T] (a, b), [T, S] (a, b) and
   [T, N] (a); the value is computed as for the operator with R = T. */
template <class T> inline void operator+=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(T) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(T) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(T) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(T) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _a+1
        movf _y+2, 0
        addwfc _x+2, 0
        movwf _a+2
        movf _y+3, 0
        addwfc _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, class S> inline void operator+=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(S) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(S) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(S) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(S) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _a+1
        movf _y+2, 0
        addwfc _x+2, 0
        movwf _a+2
        movf _y+3, 0
        addwfc _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, signed long N> inline void operator+=(T a)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        addwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        addwfc _x+1, 0
        movwf _a+1
        movf _y+2, 0
        addwfc _x+2, 0
        movwf _a+2
        movf _y+3, 0
        addwfc _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T> inline void operator-=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(T) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(T) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(T) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(T) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _a+1
        movf _y+2, 0
        subwfb _x+2, 0
        movwf _a+2
        movf _y+3, 0
        subwfb _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, class S> inline void operator-=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(S) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(S) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(S) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(S) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _a+1
        movf _y+2, 0
        subwfb _x+2, 0
        movwf _a+2
        movf _y+3, 0
        subwfb _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, signed long N> inline void operator-=(T a)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        subwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        subwfb _x+1, 0
        movwf _a+1
        movf _y+2, 0
        subwfb _x+2, 0
        movwf _a+2
        movf _y+3, 0
        subwfb _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T> inline void operator*=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(T) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(T) != 1) {
        y = b;
      }
      asm {
        clrf _a+0
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+0, 1
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(T) != 2) {
        y = b;
      }
      asm {
        clrf _a+0
        clrf _a+1
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+0, 1
        movf _sys_prodh, 0
        addwfc _a+1, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+1, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+1, 1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(T) != 4) {
        y = b;
      }
      asm {
        clrf _a+0
        clrf _a+1
        clrf _a+2
        clrf _a+3
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+0, 1
        movf _sys_prodh, 0
        addwfc _a+1, 1
        movlw 0
        addwfc _a+2, 1
        movlw 0
        addwfc _a+3, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+1, 1
        movf _sys_prodh, 0
        addwfc _a+2, 1
        movlw 0
        addwfc _a+3, 1
        movf _x+0, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _a+2, 1
        movf _sys_prodh, 0
        addwfc _a+3, 1
        movf _x+0, 0
        mulwf _y+3
        movf _sys_prodl, 0
        addwf _a+3, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+1, 1
        movf _sys_prodh, 0
        addwfc _a+2, 1
        movlw 0
        addwfc _a+3, 1
        movf _x+1, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+2, 1
        movf _sys_prodh, 0
        addwfc _a+3, 1
        movf _x+1, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _a+3, 1
        movf _x+2, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+2, 1
        movf _sys_prodh, 0
        addwfc _a+3, 1
        movf _x+2, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+3, 1
        movf _x+3, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+3, 1
      }
    }
  }
}
template <class T, class S> inline void operator*=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(S) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(S) != 1) {
        y = b;
      }
      asm {
        clrf _a+0
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+0, 1
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(S) != 2) {
        y = b;
      }
      asm {
        clrf _a+0
        clrf _a+1
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+0, 1
        movf _sys_prodh, 0
        addwfc _a+1, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+1, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+1, 1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(S) != 4) {
        y = b;
      }
      asm {
        clrf _a+0
        clrf _a+1
        clrf _a+2
        clrf _a+3
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+0, 1
        movf _sys_prodh, 0
        addwfc _a+1, 1
        movlw 0
        addwfc _a+2, 1
        movlw 0
        addwfc _a+3, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+1, 1
        movf _sys_prodh, 0
        addwfc _a+2, 1
        movlw 0
        addwfc _a+3, 1
        movf _x+0, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _a+2, 1
        movf _sys_prodh, 0
        addwfc _a+3, 1
        movf _x+0, 0
        mulwf _y+3
        movf _sys_prodl, 0
        addwf _a+3, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+1, 1
        movf _sys_prodh, 0
        addwfc _a+2, 1
        movlw 0
        addwfc _a+3, 1
        movf _x+1, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+2, 1
        movf _sys_prodh, 0
        addwfc _a+3, 1
        movf _x+1, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _a+3, 1
        movf _x+2, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+2, 1
        movf _sys_prodh, 0
        addwfc _a+3, 1
        movf _x+2, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+3, 1
        movf _x+3, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+3, 1
      }
    }
  }
}
template <class T, signed long N> inline void operator*=(T a)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        clrf _a+0
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+0, 1
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        clrf _a+0
        clrf _a+1
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+0, 1
        movf _sys_prodh, 0
        addwfc _a+1, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+1, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+1, 1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        clrf _a+0
        clrf _a+1
        clrf _a+2
        clrf _a+3
        movf _x+0, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+0, 1
        movf _sys_prodh, 0
        addwfc _a+1, 1
        movlw 0
        addwfc _a+2, 1
        movlw 0
        addwfc _a+3, 1
        movf _x+0, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+1, 1
        movf _sys_prodh, 0
        addwfc _a+2, 1
        movlw 0
        addwfc _a+3, 1
        movf _x+0, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _a+2, 1
        movf _sys_prodh, 0
        addwfc _a+3, 1
        movf _x+0, 0
        mulwf _y+3
        movf _sys_prodl, 0
        addwf _a+3, 1
        movf _x+1, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+1, 1
        movf _sys_prodh, 0
        addwfc _a+2, 1
        movlw 0
        addwfc _a+3, 1
        movf _x+1, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+2, 1
        movf _sys_prodh, 0
        addwfc _a+3, 1
        movf _x+1, 0
        mulwf _y+2
        movf _sys_prodl, 0
        addwf _a+3, 1
        movf _x+2, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+2, 1
        movf _sys_prodh, 0
        addwfc _a+3, 1
        movf _x+2, 0
        mulwf _y+1
        movf _sys_prodl, 0
        addwf _a+3, 1
        movf _x+3, 0
        mulwf _y+0
        movf _sys_prodl, 0
        addwf _a+3, 1
      }
    }
  }
}
template <class T> inline void operator&=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(T) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(T) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(T) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(T) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _a+1
        movf _y+2, 0
        andwf _x+2, 0
        movwf _a+2
        movf _y+3, 0
        andwf _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, class S> inline void operator&=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(S) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(S) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(S) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(S) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _a+1
        movf _y+2, 0
        andwf _x+2, 0
        movwf _a+2
        movf _y+3, 0
        andwf _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, signed long N> inline void operator&=(T a)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        andwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        andwf _x+1, 0
        movwf _a+1
        movf _y+2, 0
        andwf _x+2, 0
        movwf _a+2
        movf _y+3, 0
        andwf _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T> inline void operator|=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(T) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(T) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(T) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(T) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _a+1
        movf _y+2, 0
        iorwf _x+2, 0
        movwf _a+2
        movf _y+3, 0
        iorwf _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, class S> inline void operator|=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(S) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(S) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(S) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(S) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _a+1
        movf _y+2, 0
        iorwf _x+2, 0
        movwf _a+2
        movf _y+3, 0
        iorwf _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, signed long N> inline void operator|=(T a)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        iorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        iorwf _x+1, 0
        movwf _a+1
        movf _y+2, 0
        iorwf _x+2, 0
        movwf _a+2
        movf _y+3, 0
        iorwf _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T> inline void operator^=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(T) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(T) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(T) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(T) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _a+1
        movf _y+2, 0
        xorwf _x+2, 0
        movwf _a+2
        movf _y+3, 0
        xorwf _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, class S> inline void operator^=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(S) == 1) {
        asm {
          movff _b+0, _y+0
        }
      }
      if (sizeof(S) != 1) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(S) != 2) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(S) != 4) {
        y = b;
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _a+1
        movf _y+2, 0
        xorwf _x+2, 0
        movwf _a+2
        movf _y+3, 0
        xorwf _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T, signed long N> inline void operator^=(T a)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned char y;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned int y;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long y;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _y+0
        movlw (N >> 8) & 0xFF
        movwf _y+1
        movlw (N >> 16) & 0xFF
        movwf _y+2
        movlw (N >> 24) & 0xFF
        movwf _y+3
      }
      asm {
        movf _y+0, 0
        xorwf _x+0, 0
        movwf _a+0
        movf _y+1, 0
        xorwf _x+1, 0
        movwf _a+1
        movf _y+2, 0
        xorwf _x+2, 0
        movwf _a+2
        movf _y+3, 0
        xorwf _x+3, 0
        movwf _a+3
      }
    }
  }
}
template <class T> inline void operator<<=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned long k;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(T) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero1
        movlw 8
        subwf _k, 0
        bc shl_zero1
        movf _k, 0
        bz shl_done3
        shl_loop2:
        movf _x+0, 0
        addwf _x+0, 1
        decfsz _k, 1
        bra shl_loop2
        bra shl_done3
        shl_zero1:
        clrf _x+0
        shl_done3:
        movff _x+0, _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned long k;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(T) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero4
        movlw 16
        subwf _k, 0
        bc shl_zero4
        movf _k, 0
        bz shl_done6
        shl_loop5:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        decfsz _k, 1
        bra shl_loop5
        bra shl_done6
        shl_zero4:
        clrf _x+0
        clrf _x+1
        shl_done6:
        movff _x+0, _a+0
        movff _x+1, _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long k;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(T) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero7
        movlw 32
        subwf _k, 0
        bc shl_zero7
        movf _k, 0
        bz shl_done9
        shl_loop8:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        movf _x+2, 0
        addwfc _x+2, 1
        movf _x+3, 0
        addwfc _x+3, 1
        decfsz _k, 1
        bra shl_loop8
        bra shl_done9
        shl_zero7:
        clrf _x+0
        clrf _x+1
        clrf _x+2
        clrf _x+3
        shl_done9:
        movff _x+0, _a+0
        movff _x+1, _a+1
        movff _x+2, _a+2
        movff _x+3, _a+3
      }
    }
  }
}
template <class T, class S> inline void operator<<=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned long k;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(S) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero10
        movlw 8
        subwf _k, 0
        bc shl_zero10
        movf _k, 0
        bz shl_done12
        shl_loop11:
        movf _x+0, 0
        addwf _x+0, 1
        decfsz _k, 1
        bra shl_loop11
        bra shl_done12
        shl_zero10:
        clrf _x+0
        shl_done12:
        movff _x+0, _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned long k;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(S) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero13
        movlw 16
        subwf _k, 0
        bc shl_zero13
        movf _k, 0
        bz shl_done15
        shl_loop14:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        decfsz _k, 1
        bra shl_loop14
        bra shl_done15
        shl_zero13:
        clrf _x+0
        clrf _x+1
        shl_done15:
        movff _x+0, _a+0
        movff _x+1, _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long k;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(S) != 4) {
        k = b;
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero16
        movlw 32
        subwf _k, 0
        bc shl_zero16
        movf _k, 0
        bz shl_done18
        shl_loop17:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        movf _x+2, 0
        addwfc _x+2, 1
        movf _x+3, 0
        addwfc _x+3, 1
        decfsz _k, 1
        bra shl_loop17
        bra shl_done18
        shl_zero16:
        clrf _x+0
        clrf _x+1
        clrf _x+2
        clrf _x+3
        shl_done18:
        movff _x+0, _a+0
        movff _x+1, _a+1
        movff _x+2, _a+2
        movff _x+3, _a+3
      }
    }
  }
}
template <class T, signed long N> inline void operator<<=(T a)
{
  if (((T)0.5 == 0)) {
    if (sizeof(T) == 1) {
      unsigned char x;
      unsigned long k;
      if (sizeof(T) == 1) {
        asm {
          movff _a+0, _x+0
        }
      }
      if (sizeof(T) != 1) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _k+0
        movlw (N >> 8) & 0xFF
        movwf _k+1
        movlw (N >> 16) & 0xFF
        movwf _k+2
        movlw (N >> 24) & 0xFF
        movwf _k+3
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero19
        movlw 8
        subwf _k, 0
        bc shl_zero19
        movf _k, 0
        bz shl_done21
        shl_loop20:
        movf _x+0, 0
        addwf _x+0, 1
        decfsz _k, 1
        bra shl_loop20
        bra shl_done21
        shl_zero19:
        clrf _x+0
        shl_done21:
        movff _x+0, _a+0
      }
    }
    if (sizeof(T) == 2) {
      unsigned int x;
      unsigned long k;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _k+0
        movlw (N >> 8) & 0xFF
        movwf _k+1
        movlw (N >> 16) & 0xFF
        movwf _k+2
        movlw (N >> 24) & 0xFF
        movwf _k+3
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero22
        movlw 16
        subwf _k, 0
        bc shl_zero22
        movf _k, 0
        bz shl_done24
        shl_loop23:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        decfsz _k, 1
        bra shl_loop23
        bra shl_done24
        shl_zero22:
        clrf _x+0
        clrf _x+1
        shl_done24:
        movff _x+0, _a+0
        movff _x+1, _a+1
      }
    }
    if (sizeof(T) == 4) {
      unsigned long x;
      unsigned long k;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      asm {
        movlw (N >> 0) & 0xFF
        movwf _k+0
        movlw (N >> 8) & 0xFF
        movwf _k+1
        movlw (N >> 16) & 0xFF
        movwf _k+2
        movlw (N >> 24) & 0xFF
        movwf _k+3
      }
      asm {
        movf _k+1, 0
        iorwf _k+2, 0
        iorwf _k+3, 0
        bnz shl_zero25
        movlw 32
        subwf _k, 0
        bc shl_zero25
        movf _k, 0
        bz shl_done27
        shl_loop26:
        movf _x+0, 0
        addwf _x+0, 1
        movf _x+1, 0
        addwfc _x+1, 1
        movf _x+2, 0
        addwfc _x+2, 1
        movf _x+3, 0
        addwfc _x+3, 1
        decfsz _k, 1
        bra shl_loop26
        bra shl_done27
        shl_zero25:
        clrf _x+0
        clrf _x+1
        clrf _x+2
        clrf _x+3
        shl_done27:
        movff _x+0, _a+0
        movff _x+1, _a+1
        movff _x+2, _a+2
        movff _x+3, _a+3
      }
    }
  }
}
template <class T> inline void operator>>=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if (((sizeof(T) > 2) | (sizeof(T) > 2)) == 0) {
      unsigned int x;
      unsigned long k;
      unsigned int t;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(T) != 4) {
        k = b;
      }
      if ((((T)-1 < 0) | (sizeof(T) < 2)) == 1) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill1
          movlw 16
          subwf _k, 0
          bc shr_fill1
          movf _k, 0
          bz shr_done3
          shr_loop2:
          rlcf _x+1, 0
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop2
          bra shr_done3
          shr_fill1:
          movlw 0
          btfsc _x+1, 7
          movlw 0xFF
          movwf _x+0
          movwf _x+1
          shr_done3:
        }
      }
      if ((((T)-1 < 0) | (sizeof(T) < 2)) == 0) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill4
          movlw 16
          subwf _k, 0
          bc shr_fill4
          movf _k, 0
          bz shr_done6
          shr_loop5:
          addlw 0
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop5
          bra shr_done6
          shr_fill4:
          movlw 0
          movwf _x+0
          movwf _x+1
          shr_done6:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _x+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
        }
      }
    }
    if (((sizeof(T) > 2) | (sizeof(T) > 2)) == 1) {
      unsigned long x;
      unsigned long k;
      unsigned long t;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(T) != 4) {
        k = b;
      }
      if (((sizeof(T) > 2) == 0) & ((((T)-1 < 0) | (sizeof(T) < 2)) == 0)) {
        asm {
          clrf _x+2
          clrf _x+3
        }
      }
      if ((((T)-1 < 0) | (sizeof(T) < 2)) == 1) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill7
          movlw 32
          subwf _k, 0
          bc shr_fill7
          movf _k, 0
          bz shr_done9
          shr_loop8:
          rlcf _x+3, 0
          rrcf _x+3, 1
          rrcf _x+2, 1
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop8
          bra shr_done9
          shr_fill7:
          movlw 0
          btfsc _x+3, 7
          movlw 0xFF
          movwf _x+0
          movwf _x+1
          movwf _x+2
          movwf _x+3
          shr_done9:
        }
      }
      if ((((T)-1 < 0) | (sizeof(T) < 2)) == 0) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill10
          movlw 32
          subwf _k, 0
          bc shr_fill10
          movf _k, 0
          bz shr_done12
          shr_loop11:
          addlw 0
          rrcf _x+3, 1
          rrcf _x+2, 1
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop11
          bra shr_done12
          shr_fill10:
          movlw 0
          movwf _x+0
          movwf _x+1
          movwf _x+2
          movwf _x+3
          shr_done12:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _x+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
        }
      }
      if (sizeof(T) == 4) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
          movff _x+2, _a+2
          movff _x+3, _a+3
        }
      }
    }
  }
}
template <class T, class S> inline void operator>>=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if (((sizeof(T) > 2) | (sizeof(T) > 2)) == 0) {
      unsigned int x;
      unsigned long k;
      unsigned int t;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(S) != 4) {
        k = b;
      }
      if ((((T)-1 < 0) | (sizeof(T) < 2)) == 1) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill13
          movlw 16
          subwf _k, 0
          bc shr_fill13
          movf _k, 0
          bz shr_done15
          shr_loop14:
          rlcf _x+1, 0
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop14
          bra shr_done15
          shr_fill13:
          movlw 0
          btfsc _x+1, 7
          movlw 0xFF
          movwf _x+0
          movwf _x+1
          shr_done15:
        }
      }
      if ((((T)-1 < 0) | (sizeof(T) < 2)) == 0) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill16
          movlw 16
          subwf _k, 0
          bc shr_fill16
          movf _k, 0
          bz shr_done18
          shr_loop17:
          addlw 0
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop17
          bra shr_done18
          shr_fill16:
          movlw 0
          movwf _x+0
          movwf _x+1
          shr_done18:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _x+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
        }
      }
    }
    if (((sizeof(T) > 2) | (sizeof(T) > 2)) == 1) {
      unsigned long x;
      unsigned long k;
      unsigned long t;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _k+0
          movff _b+1, _k+1
          movff _b+2, _k+2
          movff _b+3, _k+3
        }
      }
      if (sizeof(S) != 4) {
        k = b;
      }
      if (((sizeof(T) > 2) == 0) & ((((T)-1 < 0) | (sizeof(T) < 2)) == 0)) {
        asm {
          clrf _x+2
          clrf _x+3
        }
      }
      if ((((T)-1 < 0) | (sizeof(T) < 2)) == 1) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill19
          movlw 32
          subwf _k, 0
          bc shr_fill19
          movf _k, 0
          bz shr_done21
          shr_loop20:
          rlcf _x+3, 0
          rrcf _x+3, 1
          rrcf _x+2, 1
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop20
          bra shr_done21
          shr_fill19:
          movlw 0
          btfsc _x+3, 7
          movlw 0xFF
          movwf _x+0
          movwf _x+1
          movwf _x+2
          movwf _x+3
          shr_done21:
        }
      }
      if ((((T)-1 < 0) | (sizeof(T) < 2)) == 0) {
        asm {
          movf _k+1, 0
          iorwf _k+2, 0
          iorwf _k+3, 0
          bnz shr_fill22
          movlw 32
          subwf _k, 0
          bc shr_fill22
          movf _k, 0
          bz shr_done24
          shr_loop23:
          addlw 0
          rrcf _x+3, 1
          rrcf _x+2, 1
          rrcf _x+1, 1
          rrcf _x+0, 1
          decfsz _k, 1
          bra shr_loop23
          bra shr_done24
          shr_fill22:
          movlw 0
          movwf _x+0
          movwf _x+1
          movwf _x+2
          movwf _x+3
          shr_done24:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _x+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
        }
      }
      if (sizeof(T) == 4) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
          movff _x+2, _a+2
          movff _x+3, _a+3
        }
      }
    }
  }
}
template <class T, signed long N> inline void operator>>=(T a)
{
  if (((T)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      if (((sizeof(T) > 2) | (sizeof(T) > 2)) == 0) {
        unsigned int x;
        unsigned long k;
        unsigned int t;
        if (sizeof(T) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(T) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _k+0
          movlw (N >> 8) & 0xFF
          movwf _k+1
          movlw (N >> 16) & 0xFF
          movwf _k+2
          movlw (N >> 24) & 0xFF
          movwf _k+3
        }
        if ((((T)-1 < 0) | (sizeof(T) < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill25
            movlw 16
            subwf _k, 0
            bc shr_fill25
            movf _k, 0
            bz shr_done27
            shr_loop26:
            rlcf _x+1, 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop26
            bra shr_done27
            shr_fill25:
            movlw 0
            btfsc _x+1, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            shr_done27:
          }
        }
        if ((((T)-1 < 0) | (sizeof(T) < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill28
            movlw 16
            subwf _k, 0
            bc shr_fill28
            movf _k, 0
            bz shr_done30
            shr_loop29:
            addlw 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop29
            bra shr_done30
            shr_fill28:
            movlw 0
            movwf _x+0
            movwf _x+1
            shr_done30:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _x+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
          }
        }
      }
      if (((sizeof(T) > 2) | (sizeof(T) > 2)) == 1) {
        unsigned long x;
        unsigned long k;
        unsigned long t;
        if (sizeof(T) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(T) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _k+0
          movlw (N >> 8) & 0xFF
          movwf _k+1
          movlw (N >> 16) & 0xFF
          movwf _k+2
          movlw (N >> 24) & 0xFF
          movwf _k+3
        }
        if (((sizeof(T) > 2) == 0) & ((((T)-1 < 0) | (sizeof(T) < 2)) == 0)) {
          asm {
            clrf _x+2
            clrf _x+3
          }
        }
        if ((((T)-1 < 0) | (sizeof(T) < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill31
            movlw 32
            subwf _k, 0
            bc shr_fill31
            movf _k, 0
            bz shr_done33
            shr_loop32:
            rlcf _x+3, 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop32
            bra shr_done33
            shr_fill31:
            movlw 0
            btfsc _x+3, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done33:
          }
        }
        if ((((T)-1 < 0) | (sizeof(T) < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill34
            movlw 32
            subwf _k, 0
            bc shr_fill34
            movf _k, 0
            bz shr_done36
            shr_loop35:
            addlw 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop35
            bra shr_done36
            shr_fill34:
            movlw 0
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done36:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _x+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
          }
        }
        if (sizeof(T) == 4) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
            movff _x+2, _a+2
            movff _x+3, _a+3
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      if (((sizeof(T) > 2) | (sizeof(T) > 2)) == 0) {
        unsigned int x;
        unsigned long k;
        unsigned int t;
        if (sizeof(T) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(T) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _k+0
          movlw (N >> 8) & 0xFF
          movwf _k+1
          movlw (N >> 16) & 0xFF
          movwf _k+2
          movlw (N >> 24) & 0xFF
          movwf _k+3
        }
        if ((((T)-1 < 0) | (sizeof(T) < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill37
            movlw 16
            subwf _k, 0
            bc shr_fill37
            movf _k, 0
            bz shr_done39
            shr_loop38:
            rlcf _x+1, 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop38
            bra shr_done39
            shr_fill37:
            movlw 0
            btfsc _x+1, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            shr_done39:
          }
        }
        if ((((T)-1 < 0) | (sizeof(T) < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill40
            movlw 16
            subwf _k, 0
            bc shr_fill40
            movf _k, 0
            bz shr_done42
            shr_loop41:
            addlw 0
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop41
            bra shr_done42
            shr_fill40:
            movlw 0
            movwf _x+0
            movwf _x+1
            shr_done42:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _x+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
          }
        }
      }
      if (((sizeof(T) > 2) | (sizeof(T) > 2)) == 1) {
        unsigned long x;
        unsigned long k;
        unsigned long t;
        if (sizeof(T) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(T) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _k+0
          movlw (N >> 8) & 0xFF
          movwf _k+1
          movlw (N >> 16) & 0xFF
          movwf _k+2
          movlw (N >> 24) & 0xFF
          movwf _k+3
        }
        if (((sizeof(T) > 2) == 0) & ((((T)-1 < 0) | (sizeof(T) < 2)) == 0)) {
          asm {
            clrf _x+2
            clrf _x+3
          }
        }
        if ((((T)-1 < 0) | (sizeof(T) < 2)) == 1) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill43
            movlw 32
            subwf _k, 0
            bc shr_fill43
            movf _k, 0
            bz shr_done45
            shr_loop44:
            rlcf _x+3, 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop44
            bra shr_done45
            shr_fill43:
            movlw 0
            btfsc _x+3, 7
            movlw 0xFF
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done45:
          }
        }
        if ((((T)-1 < 0) | (sizeof(T) < 2)) == 0) {
          asm {
            movf _k+1, 0
            iorwf _k+2, 0
            iorwf _k+3, 0
            bnz shr_fill46
            movlw 32
            subwf _k, 0
            bc shr_fill46
            movf _k, 0
            bz shr_done48
            shr_loop47:
            addlw 0
            rrcf _x+3, 1
            rrcf _x+2, 1
            rrcf _x+1, 1
            rrcf _x+0, 1
            decfsz _k, 1
            bra shr_loop47
            bra shr_done48
            shr_fill46:
            movlw 0
            movwf _x+0
            movwf _x+1
            movwf _x+2
            movwf _x+3
            shr_done48:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _x+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
          }
        }
        if (sizeof(T) == 4) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
            movff _x+2, _a+2
            movff _x+3, _a+3
          }
        }
      }
    }
  }
}
template <class T> inline void operator/=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if ((((sizeof(T) > 2) | (sizeof(T) > 2)) | (sizeof(T) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      unsigned int m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(T) != 2) {
        y = b;
      }
      if (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz1
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done5
          div_nz1:
          clrf _s
          btfss _x+1, 7
          bra div_xpos6
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 3
          movwf _s
          div_xpos6:
          btfss _y+1, 7
          bra div_ypos7
          comf _y+0, 1
          comf _y+1, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          btg _s, 1
          div_ypos7:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop2:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take3
          tstfsz _f
          bra div_take3
          bra div_keep4
          div_take3:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep4:
          decfsz _c, 1
          bra div_loop2
          btfss _s, 1
          bra div_qpos8
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          div_qpos8:
          btfss _s, 0
          bra div_rpos9
          comf _m+0, 1
          comf _m+1, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          div_rpos9:
          div_done5:
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz10
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done14
          div_nz10:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop11:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take12
          tstfsz _f
          bra div_take12
          bra div_keep13
          div_take12:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep13:
          decfsz _c, 1
          bra div_loop11
          div_done14:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _x+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
        }
      }
    }
    if ((((sizeof(T) > 2) | (sizeof(T) > 2)) | (sizeof(T) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      unsigned long m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(T) != 4) {
        y = b;
      }
      if ((((sizeof(T) > 2) | (sizeof(T) > 2)) == 0) & (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz15
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done19
          div_nz15:
          clrf _s
          btfss _x+3, 7
          bra div_xpos20
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          movlw 3
          movwf _s
          div_xpos20:
          btfss _y+3, 7
          bra div_ypos21
          comf _y+0, 1
          comf _y+1, 1
          comf _y+2, 1
          comf _y+3, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          movlw 0
          addwfc _y+2, 1
          movlw 0
          addwfc _y+3, 1
          btg _s, 1
          div_ypos21:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop16:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take17
          tstfsz _f
          bra div_take17
          bra div_keep18
          div_take17:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep18:
          decfsz _c, 1
          bra div_loop16
          btfss _s, 1
          bra div_qpos22
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          div_qpos22:
          btfss _s, 0
          bra div_rpos23
          comf _m+0, 1
          comf _m+1, 1
          comf _m+2, 1
          comf _m+3, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          movlw 0
          addwfc _m+2, 1
          movlw 0
          addwfc _m+3, 1
          div_rpos23:
          div_done19:
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz24
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done28
          div_nz24:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop25:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take26
          tstfsz _f
          bra div_take26
          bra div_keep27
          div_take26:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep27:
          decfsz _c, 1
          bra div_loop25
          div_done28:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _x+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
        }
      }
      if (sizeof(T) == 4) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
          movff _x+2, _a+2
          movff _x+3, _a+3
        }
      }
    }
  }
}
template <class T, class S> inline void operator/=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if ((((sizeof(T) > 2) | (sizeof(S) > 2)) | (sizeof(T) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      unsigned int m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(S) != 2) {
        y = b;
      }
      if (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz29
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done33
          div_nz29:
          clrf _s
          btfss _x+1, 7
          bra div_xpos34
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 3
          movwf _s
          div_xpos34:
          btfss _y+1, 7
          bra div_ypos35
          comf _y+0, 1
          comf _y+1, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          btg _s, 1
          div_ypos35:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop30:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take31
          tstfsz _f
          bra div_take31
          bra div_keep32
          div_take31:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep32:
          decfsz _c, 1
          bra div_loop30
          btfss _s, 1
          bra div_qpos36
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          div_qpos36:
          btfss _s, 0
          bra div_rpos37
          comf _m+0, 1
          comf _m+1, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          div_rpos37:
          div_done33:
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz38
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done42
          div_nz38:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop39:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take40
          tstfsz _f
          bra div_take40
          bra div_keep41
          div_take40:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep41:
          decfsz _c, 1
          bra div_loop39
          div_done42:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _x+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
        }
      }
    }
    if ((((sizeof(T) > 2) | (sizeof(S) > 2)) | (sizeof(T) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      unsigned long m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(S) != 4) {
        y = b;
      }
      if ((((sizeof(T) > 2) | (sizeof(S) > 2)) == 0) & (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz43
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done47
          div_nz43:
          clrf _s
          btfss _x+3, 7
          bra div_xpos48
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          movlw 3
          movwf _s
          div_xpos48:
          btfss _y+3, 7
          bra div_ypos49
          comf _y+0, 1
          comf _y+1, 1
          comf _y+2, 1
          comf _y+3, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          movlw 0
          addwfc _y+2, 1
          movlw 0
          addwfc _y+3, 1
          btg _s, 1
          div_ypos49:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop44:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take45
          tstfsz _f
          bra div_take45
          bra div_keep46
          div_take45:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep46:
          decfsz _c, 1
          bra div_loop44
          btfss _s, 1
          bra div_qpos50
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          div_qpos50:
          btfss _s, 0
          bra div_rpos51
          comf _m+0, 1
          comf _m+1, 1
          comf _m+2, 1
          comf _m+3, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          movlw 0
          addwfc _m+2, 1
          movlw 0
          addwfc _m+3, 1
          div_rpos51:
          div_done47:
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz52
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done56
          div_nz52:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop53:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take54
          tstfsz _f
          bra div_take54
          bra div_keep55
          div_take54:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep55:
          decfsz _c, 1
          bra div_loop53
          div_done56:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _x+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
        }
      }
      if (sizeof(T) == 4) {
        asm {
          movff _x+0, _a+0
          movff _x+1, _a+1
          movff _x+2, _a+2
          movff _x+3, _a+3
        }
      }
    }
  }
}
template <class T, signed long N> inline void operator/=(T a)
{
  if (((T)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      if ((((sizeof(T) > 2) | (2 > 2)) | (sizeof(T) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(T) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(T) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz57
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done61
            div_nz57:
            clrf _s
            btfss _x+1, 7
            bra div_xpos62
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos62:
            btfss _y+1, 7
            bra div_ypos63
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos63:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop58:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take59
            tstfsz _f
            bra div_take59
            bra div_keep60
            div_take59:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep60:
            decfsz _c, 1
            bra div_loop58
            btfss _s, 1
            bra div_qpos64
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos64:
            btfss _s, 0
            bra div_rpos65
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos65:
            div_done61:
          }
        }
        if (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz66
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done70
            div_nz66:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop67:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take68
            tstfsz _f
            bra div_take68
            bra div_keep69
            div_take68:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep69:
            decfsz _c, 1
            bra div_loop67
            div_done70:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _x+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
          }
        }
      }
      if ((((sizeof(T) > 2) | (2 > 2)) | (sizeof(T) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(T) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(T) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(T) > 2) | (2 > 2)) == 0) & (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz71
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done75
            div_nz71:
            clrf _s
            btfss _x+3, 7
            bra div_xpos76
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos76:
            btfss _y+3, 7
            bra div_ypos77
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos77:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop72:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take73
            tstfsz _f
            bra div_take73
            bra div_keep74
            div_take73:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep74:
            decfsz _c, 1
            bra div_loop72
            btfss _s, 1
            bra div_qpos78
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos78:
            btfss _s, 0
            bra div_rpos79
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos79:
            div_done75:
          }
        }
        if (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz80
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done84
            div_nz80:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop81:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take82
            tstfsz _f
            bra div_take82
            bra div_keep83
            div_take82:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep83:
            decfsz _c, 1
            bra div_loop81
            div_done84:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _x+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
          }
        }
        if (sizeof(T) == 4) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
            movff _x+2, _a+2
            movff _x+3, _a+3
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      if ((((sizeof(T) > 2) | (4 > 2)) | (sizeof(T) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(T) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(T) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz85
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done89
            div_nz85:
            clrf _s
            btfss _x+1, 7
            bra div_xpos90
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos90:
            btfss _y+1, 7
            bra div_ypos91
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos91:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop86:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take87
            tstfsz _f
            bra div_take87
            bra div_keep88
            div_take87:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep88:
            decfsz _c, 1
            bra div_loop86
            btfss _s, 1
            bra div_qpos92
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos92:
            btfss _s, 0
            bra div_rpos93
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos93:
            div_done89:
          }
        }
        if (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz94
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done98
            div_nz94:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop95:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take96
            tstfsz _f
            bra div_take96
            bra div_keep97
            div_take96:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep97:
            decfsz _c, 1
            bra div_loop95
            div_done98:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _x+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
          }
        }
      }
      if ((((sizeof(T) > 2) | (4 > 2)) | (sizeof(T) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(T) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(T) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(T) > 2) | (4 > 2)) == 0) & (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz99
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done103
            div_nz99:
            clrf _s
            btfss _x+3, 7
            bra div_xpos104
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos104:
            btfss _y+3, 7
            bra div_ypos105
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos105:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop100:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take101
            tstfsz _f
            bra div_take101
            bra div_keep102
            div_take101:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep102:
            decfsz _c, 1
            bra div_loop100
            btfss _s, 1
            bra div_qpos106
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos106:
            btfss _s, 0
            bra div_rpos107
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos107:
            div_done103:
          }
        }
        if (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz108
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done112
            div_nz108:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop109:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take110
            tstfsz _f
            bra div_take110
            bra div_keep111
            div_take110:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep111:
            decfsz _c, 1
            bra div_loop109
            div_done112:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _x+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
          }
        }
        if (sizeof(T) == 4) {
          asm {
            movff _x+0, _a+0
            movff _x+1, _a+1
            movff _x+2, _a+2
            movff _x+3, _a+3
          }
        }
      }
    }
  }
}
template <class T> inline void operator%=(T a, T b)
{
  if (((T)0.5 == 0)) {
    if ((((sizeof(T) > 2) | (sizeof(T) > 2)) | (sizeof(T) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      unsigned int m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(T) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(T) != 2) {
        y = b;
      }
      if (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz1
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done5
          div_nz1:
          clrf _s
          btfss _x+1, 7
          bra div_xpos6
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 3
          movwf _s
          div_xpos6:
          btfss _y+1, 7
          bra div_ypos7
          comf _y+0, 1
          comf _y+1, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          btg _s, 1
          div_ypos7:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop2:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take3
          tstfsz _f
          bra div_take3
          bra div_keep4
          div_take3:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep4:
          decfsz _c, 1
          bra div_loop2
          btfss _s, 1
          bra div_qpos8
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          div_qpos8:
          btfss _s, 0
          bra div_rpos9
          comf _m+0, 1
          comf _m+1, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          div_rpos9:
          div_done5:
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz10
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done14
          div_nz10:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop11:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take12
          tstfsz _f
          bra div_take12
          bra div_keep13
          div_take12:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep13:
          decfsz _c, 1
          bra div_loop11
          div_done14:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _m+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _m+0, _a+0
          movff _m+1, _a+1
        }
      }
    }
    if ((((sizeof(T) > 2) | (sizeof(T) > 2)) | (sizeof(T) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      unsigned long m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(T) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(T) != 4) {
        y = b;
      }
      if ((((sizeof(T) > 2) | (sizeof(T) > 2)) == 0) & (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz15
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done19
          div_nz15:
          clrf _s
          btfss _x+3, 7
          bra div_xpos20
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          movlw 3
          movwf _s
          div_xpos20:
          btfss _y+3, 7
          bra div_ypos21
          comf _y+0, 1
          comf _y+1, 1
          comf _y+2, 1
          comf _y+3, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          movlw 0
          addwfc _y+2, 1
          movlw 0
          addwfc _y+3, 1
          btg _s, 1
          div_ypos21:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop16:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take17
          tstfsz _f
          bra div_take17
          bra div_keep18
          div_take17:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep18:
          decfsz _c, 1
          bra div_loop16
          btfss _s, 1
          bra div_qpos22
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          div_qpos22:
          btfss _s, 0
          bra div_rpos23
          comf _m+0, 1
          comf _m+1, 1
          comf _m+2, 1
          comf _m+3, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          movlw 0
          addwfc _m+2, 1
          movlw 0
          addwfc _m+3, 1
          div_rpos23:
          div_done19:
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(T) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) > 2) & (sizeof(T) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(T) > 2) & (((T)-1 < 0) | (sizeof(T) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz24
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done28
          div_nz24:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop25:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take26
          tstfsz _f
          bra div_take26
          bra div_keep27
          div_take26:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep27:
          decfsz _c, 1
          bra div_loop25
          div_done28:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _m+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _m+0, _a+0
          movff _m+1, _a+1
        }
      }
      if (sizeof(T) == 4) {
        asm {
          movff _m+0, _a+0
          movff _m+1, _a+1
          movff _m+2, _a+2
          movff _m+3, _a+3
        }
      }
    }
  }
}
template <class T, class S> inline void operator%=(T a, S b)
{
  if (((T)0.5 == 0) & ((S)0.5 == 0)) {
    if ((((sizeof(T) > 2) | (sizeof(S) > 2)) | (sizeof(T) > 2)) == 0) {
      unsigned int x;
      unsigned int y;
      unsigned int t;
      unsigned int m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(T) == 2) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
        }
      }
      if (sizeof(T) != 2) {
        x = a;
      }
      if (sizeof(S) == 2) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
        }
      }
      if (sizeof(S) != 2) {
        y = b;
      }
      if (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz29
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done33
          div_nz29:
          clrf _s
          btfss _x+1, 7
          bra div_xpos34
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 3
          movwf _s
          div_xpos34:
          btfss _y+1, 7
          bra div_ypos35
          comf _y+0, 1
          comf _y+1, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          btg _s, 1
          div_ypos35:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop30:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take31
          tstfsz _f
          bra div_take31
          bra div_keep32
          div_take31:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep32:
          decfsz _c, 1
          bra div_loop30
          btfss _s, 1
          bra div_qpos36
          comf _x+0, 1
          comf _x+1, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          div_qpos36:
          btfss _s, 0
          bra div_rpos37
          comf _m+0, 1
          comf _m+1, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          div_rpos37:
          div_done33:
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          bnz div_nz38
          movff _x+0, _m+0
          movff _x+1, _m+1
          setf _x+0
          setf _x+1
          bra div_done42
          div_nz38:
          clrf _m+0
          clrf _m+1
          movlw 16
          movwf _c
          div_loop39:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          bc div_take40
          tstfsz _f
          bra div_take40
          bra div_keep41
          div_take40:
          movff _t+0, _m+0
          movff _t+1, _m+1
          bsf _x, 0
          div_keep41:
          decfsz _c, 1
          bra div_loop39
          div_done42:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _m+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _m+0, _a+0
          movff _m+1, _a+1
        }
      }
    }
    if ((((sizeof(T) > 2) | (sizeof(S) > 2)) | (sizeof(T) > 2)) == 1) {
      unsigned long x;
      unsigned long y;
      unsigned long t;
      unsigned long m;
      unsigned char c;
      unsigned char f;
      unsigned char s;
      if (sizeof(T) == 4) {
        asm {
          movff _a+0, _x+0
          movff _a+1, _x+1
          movff _a+2, _x+2
          movff _a+3, _x+3
        }
      }
      if (sizeof(T) != 4) {
        x = a;
      }
      if (sizeof(S) == 4) {
        asm {
          movff _b+0, _y+0
          movff _b+1, _y+1
          movff _b+2, _y+2
          movff _b+3, _y+3
        }
      }
      if (sizeof(S) != 4) {
        y = b;
      }
      if ((((sizeof(T) > 2) | (sizeof(S) > 2)) == 0) & (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 0)) {
        asm {
          clrf _x+2
          clrf _y+2
          clrf _x+3
          clrf _y+3
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 1) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz43
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done47
          div_nz43:
          clrf _s
          btfss _x+3, 7
          bra div_xpos48
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          movlw 3
          movwf _s
          div_xpos48:
          btfss _y+3, 7
          bra div_ypos49
          comf _y+0, 1
          comf _y+1, 1
          comf _y+2, 1
          comf _y+3, 1
          incf _y+0, 1
          movlw 0
          addwfc _y+1, 1
          movlw 0
          addwfc _y+2, 1
          movlw 0
          addwfc _y+3, 1
          btg _s, 1
          div_ypos49:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop44:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take45
          tstfsz _f
          bra div_take45
          bra div_keep46
          div_take45:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep46:
          decfsz _c, 1
          bra div_loop44
          btfss _s, 1
          bra div_qpos50
          comf _x+0, 1
          comf _x+1, 1
          comf _x+2, 1
          comf _x+3, 1
          incf _x+0, 1
          movlw 0
          addwfc _x+1, 1
          movlw 0
          addwfc _x+2, 1
          movlw 0
          addwfc _x+3, 1
          div_qpos50:
          btfss _s, 0
          bra div_rpos51
          comf _m+0, 1
          comf _m+1, 1
          comf _m+2, 1
          comf _m+3, 1
          incf _m+0, 1
          movlw 0
          addwfc _m+1, 1
          movlw 0
          addwfc _m+2, 1
          movlw 0
          addwfc _m+3, 1
          div_rpos51:
          div_done47:
        }
      }
      if (((((sizeof(T) > 2) == (sizeof(S) > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (((S)-1 < 0) | (sizeof(S) < 2))) | ((sizeof(T) > 2) & (sizeof(S) <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (sizeof(S) > 2) & (((S)-1 < 0) | (sizeof(S) < 2)))) == 0) {
        asm {
          movf _y, 0
          iorwf _y+1, 0
          iorwf _y+2, 0
          iorwf _y+3, 0
          bnz div_nz52
          movff _x+0, _m+0
          movff _x+1, _m+1
          movff _x+2, _m+2
          movff _x+3, _m+3
          setf _x+0
          setf _x+1
          setf _x+2
          setf _x+3
          bra div_done56
          div_nz52:
          clrf _m+0
          clrf _m+1
          clrf _m+2
          clrf _m+3
          movlw 32
          movwf _c
          div_loop53:
          addlw 0
          rlcf _x+0, 1
          rlcf _x+1, 1
          rlcf _x+2, 1
          rlcf _x+3, 1
          rlcf _m+0, 1
          rlcf _m+1, 1
          rlcf _m+2, 1
          rlcf _m+3, 1
          clrf _f
          rlcf _f, 1
          movf _y+0, 0
          subwf _m+0, 0
          movwf _t+0
          movf _y+1, 0
          subwfb _m+1, 0
          movwf _t+1
          movf _y+2, 0
          subwfb _m+2, 0
          movwf _t+2
          movf _y+3, 0
          subwfb _m+3, 0
          movwf _t+3
          bc div_take54
          tstfsz _f
          bra div_take54
          bra div_keep55
          div_take54:
          movff _t+0, _m+0
          movff _t+1, _m+1
          movff _t+2, _m+2
          movff _t+3, _m+3
          bsf _x, 0
          div_keep55:
          decfsz _c, 1
          bra div_loop53
          div_done56:
        }
      }
      if (sizeof(T) == 1) {
        asm {
          movff _m+0, _a+0
        }
      }
      if (sizeof(T) == 2) {
        asm {
          movff _m+0, _a+0
          movff _m+1, _a+1
        }
      }
      if (sizeof(T) == 4) {
        asm {
          movff _m+0, _a+0
          movff _m+1, _a+1
          movff _m+2, _a+2
          movff _m+3, _a+3
        }
      }
    }
  }
}
template <class T, signed long N> inline void operator%=(T a)
{
  if (((T)0.5 == 0)) {
    if ((N >= -32768) & (N <= 32767)) {
      if ((((sizeof(T) > 2) | (2 > 2)) | (sizeof(T) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(T) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(T) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz57
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done61
            div_nz57:
            clrf _s
            btfss _x+1, 7
            bra div_xpos62
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos62:
            btfss _y+1, 7
            bra div_ypos63
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos63:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop58:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take59
            tstfsz _f
            bra div_take59
            bra div_keep60
            div_take59:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep60:
            decfsz _c, 1
            bra div_loop58
            btfss _s, 1
            bra div_qpos64
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos64:
            btfss _s, 0
            bra div_rpos65
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos65:
            div_done61:
          }
        }
        if (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz66
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done70
            div_nz66:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop67:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take68
            tstfsz _f
            bra div_take68
            bra div_keep69
            div_take68:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep69:
            decfsz _c, 1
            bra div_loop67
            div_done70:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _m+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _m+0, _a+0
            movff _m+1, _a+1
          }
        }
      }
      if ((((sizeof(T) > 2) | (2 > 2)) | (sizeof(T) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(T) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(T) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(T) > 2) | (2 > 2)) == 0) & (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz71
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done75
            div_nz71:
            clrf _s
            btfss _x+3, 7
            bra div_xpos76
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos76:
            btfss _y+3, 7
            bra div_ypos77
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos77:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop72:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take73
            tstfsz _f
            bra div_take73
            bra div_keep74
            div_take73:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep74:
            decfsz _c, 1
            bra div_loop72
            btfss _s, 1
            bra div_qpos78
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos78:
            btfss _s, 0
            bra div_rpos79
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos79:
            div_done75:
          }
        }
        if (((((sizeof(T) > 2) == (2 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (2 < 2))) | ((sizeof(T) > 2) & (2 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (2 > 2) & (1 | (2 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz80
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done84
            div_nz80:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop81:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take82
            tstfsz _f
            bra div_take82
            bra div_keep83
            div_take82:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep83:
            decfsz _c, 1
            bra div_loop81
            div_done84:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _m+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _m+0, _a+0
            movff _m+1, _a+1
          }
        }
        if (sizeof(T) == 4) {
          asm {
            movff _m+0, _a+0
            movff _m+1, _a+1
            movff _m+2, _a+2
            movff _m+3, _a+3
          }
        }
      }
    }
    if ((N < -32768) | (N > 32767)) {
      if ((((sizeof(T) > 2) | (4 > 2)) | (sizeof(T) > 2)) == 0) {
        unsigned int x;
        unsigned int y;
        unsigned int t;
        unsigned int m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(T) == 2) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
          }
        }
        if (sizeof(T) != 2) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
        }
        if (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz85
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done89
            div_nz85:
            clrf _s
            btfss _x+1, 7
            bra div_xpos90
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 3
            movwf _s
            div_xpos90:
            btfss _y+1, 7
            bra div_ypos91
            comf _y+0, 1
            comf _y+1, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            btg _s, 1
            div_ypos91:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop86:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take87
            tstfsz _f
            bra div_take87
            bra div_keep88
            div_take87:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep88:
            decfsz _c, 1
            bra div_loop86
            btfss _s, 1
            bra div_qpos92
            comf _x+0, 1
            comf _x+1, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            div_qpos92:
            btfss _s, 0
            bra div_rpos93
            comf _m+0, 1
            comf _m+1, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            div_rpos93:
            div_done89:
          }
        }
        if (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            bnz div_nz94
            movff _x+0, _m+0
            movff _x+1, _m+1
            setf _x+0
            setf _x+1
            bra div_done98
            div_nz94:
            clrf _m+0
            clrf _m+1
            movlw 16
            movwf _c
            div_loop95:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            bc div_take96
            tstfsz _f
            bra div_take96
            bra div_keep97
            div_take96:
            movff _t+0, _m+0
            movff _t+1, _m+1
            bsf _x, 0
            div_keep97:
            decfsz _c, 1
            bra div_loop95
            div_done98:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _m+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _m+0, _a+0
            movff _m+1, _a+1
          }
        }
      }
      if ((((sizeof(T) > 2) | (4 > 2)) | (sizeof(T) > 2)) == 1) {
        unsigned long x;
        unsigned long y;
        unsigned long t;
        unsigned long m;
        unsigned char c;
        unsigned char f;
        unsigned char s;
        if (sizeof(T) == 4) {
          asm {
            movff _a+0, _x+0
            movff _a+1, _x+1
            movff _a+2, _x+2
            movff _a+3, _x+3
          }
        }
        if (sizeof(T) != 4) {
          x = a;
        }
        asm {
          movlw (N >> 0) & 0xFF
          movwf _y+0
          movlw (N >> 8) & 0xFF
          movwf _y+1
          movlw (N >> 16) & 0xFF
          movwf _y+2
          movlw (N >> 24) & 0xFF
          movwf _y+3
        }
        if ((((sizeof(T) > 2) | (4 > 2)) == 0) & (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0)) {
          asm {
            clrf _x+2
            clrf _y+2
            clrf _x+3
            clrf _y+3
          }
        }
        if (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 1) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz99
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done103
            div_nz99:
            clrf _s
            btfss _x+3, 7
            bra div_xpos104
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            movlw 3
            movwf _s
            div_xpos104:
            btfss _y+3, 7
            bra div_ypos105
            comf _y+0, 1
            comf _y+1, 1
            comf _y+2, 1
            comf _y+3, 1
            incf _y+0, 1
            movlw 0
            addwfc _y+1, 1
            movlw 0
            addwfc _y+2, 1
            movlw 0
            addwfc _y+3, 1
            btg _s, 1
            div_ypos105:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop100:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take101
            tstfsz _f
            bra div_take101
            bra div_keep102
            div_take101:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep102:
            decfsz _c, 1
            bra div_loop100
            btfss _s, 1
            bra div_qpos106
            comf _x+0, 1
            comf _x+1, 1
            comf _x+2, 1
            comf _x+3, 1
            incf _x+0, 1
            movlw 0
            addwfc _x+1, 1
            movlw 0
            addwfc _x+2, 1
            movlw 0
            addwfc _x+3, 1
            div_qpos106:
            btfss _s, 0
            bra div_rpos107
            comf _m+0, 1
            comf _m+1, 1
            comf _m+2, 1
            comf _m+3, 1
            incf _m+0, 1
            movlw 0
            addwfc _m+1, 1
            movlw 0
            addwfc _m+2, 1
            movlw 0
            addwfc _m+3, 1
            div_rpos107:
            div_done103:
          }
        }
        if (((((sizeof(T) > 2) == (4 > 2)) & (((T)-1 < 0) | (sizeof(T) < 2)) & (1 | (4 < 2))) | ((sizeof(T) > 2) & (4 <= 2) & (((T)-1 < 0) | (sizeof(T) < 2))) | ((sizeof(T) <= 2) & (4 > 2) & (1 | (4 < 2)))) == 0) {
          asm {
            movf _y, 0
            iorwf _y+1, 0
            iorwf _y+2, 0
            iorwf _y+3, 0
            bnz div_nz108
            movff _x+0, _m+0
            movff _x+1, _m+1
            movff _x+2, _m+2
            movff _x+3, _m+3
            setf _x+0
            setf _x+1
            setf _x+2
            setf _x+3
            bra div_done112
            div_nz108:
            clrf _m+0
            clrf _m+1
            clrf _m+2
            clrf _m+3
            movlw 32
            movwf _c
            div_loop109:
            addlw 0
            rlcf _x+0, 1
            rlcf _x+1, 1
            rlcf _x+2, 1
            rlcf _x+3, 1
            rlcf _m+0, 1
            rlcf _m+1, 1
            rlcf _m+2, 1
            rlcf _m+3, 1
            clrf _f
            rlcf _f, 1
            movf _y+0, 0
            subwf _m+0, 0
            movwf _t+0
            movf _y+1, 0
            subwfb _m+1, 0
            movwf _t+1
            movf _y+2, 0
            subwfb _m+2, 0
            movwf _t+2
            movf _y+3, 0
            subwfb _m+3, 0
            movwf _t+3
            bc div_take110
            tstfsz _f
            bra div_take110
            bra div_keep111
            div_take110:
            movff _t+0, _m+0
            movff _t+1, _m+1
            movff _t+2, _m+2
            movff _t+3, _m+3
            bsf _x, 0
            div_keep111:
            decfsz _c, 1
            bra div_loop109
            div_done112:
          }
        }
        if (sizeof(T) == 1) {
          asm {
            movff _m+0, _a+0
          }
        }
        if (sizeof(T) == 2) {
          asm {
            movff _m+0, _a+0
            movff _m+1, _a+1
          }
        }
        if (sizeof(T) == 4) {
          asm {
            movff _m+0, _a+0
            movff _m+1, _a+1
            movff _m+2, _a+2
            movff _m+3, _a+3
          }
        }
      }
    }
  }
}
template <class T> inline void operator++(T a)
{
  if (sizeof(T) == 1) {
    asm {
      incf _a, 1
    }
  }
  if (sizeof(T) == 2) {
    asm {
      incf _a, 1
      movlw 0
      addwfc _a+1, 1
    }
  }
  if (sizeof(T) == 4) {
    asm {
      incf _a, 1
      movlw 0
      addwfc _a+1, 1
      movlw 0
      addwfc _a+2, 1
      movlw 0
      addwfc _a+3, 1
    }
  }
}
template <class T> inline void operator--(T a)
{
  if (sizeof(T) == 1) {
    asm {
      decf _a, 1
    }
  }
  if (sizeof(T) == 2) {
    asm {
      decf _a, 1
      movlw 0
      subwfb _a+1, 1
    }
  }
  if (sizeof(T) == 4) {
    asm {
      decf _a, 1
      movlw 0
      subwfb _a+1, 1
      movlw 0
      subwfb _a+2, 1
      movlw 0
      subwfb _a+3, 1
    }
  }
}
template <class T> inline void operator&(T* r, T a)
{
  asm {
    movlw LOW(_a)
    movwf _r
    movlw HIGH(_a)
    movwf _r+1
  }
}
template <class E> inline void operator*(E* p)
{
  asm {
    movff _p, _fsr
    movff _p+1, _fsr+1
  }
}
template <class E> inline void operator*(E t, E* p)
{
  if (sizeof(E) == 1) {
    asm {
      movlw 0
      movff _sys_plusw0, _t+0
    }
  }
  if (sizeof(E) == 2) {
    asm {
      movlw 0
      movff _sys_plusw0, _t+0
      movlw 1
      movff _sys_plusw0, _t+1
    }
  }
  if (sizeof(E) == 4) {
    asm {
      movlw 0
      movff _sys_plusw0, _t+0
      movlw 1
      movff _sys_plusw0, _t+1
      movlw 2
      movff _sys_plusw0, _t+2
      movlw 3
      movff _sys_plusw0, _t+3
    }
  }
}
template <class T, class E> inline void operator*(T t, E* p)
{
  E v;
  if (sizeof(E) == 1) {
    asm {
      movlw 0
      movff _sys_plusw0, _v+0
    }
  }
  if (sizeof(E) == 2) {
    asm {
      movlw 0
      movff _sys_plusw0, _v+0
      movlw 1
      movff _sys_plusw0, _v+1
    }
  }
  if (sizeof(E) == 4) {
    asm {
      movlw 0
      movff _sys_plusw0, _v+0
      movlw 1
      movff _sys_plusw0, _v+1
      movlw 2
      movff _sys_plusw0, _v+2
      movlw 3
      movff _sys_plusw0, _v+3
    }
  }
  t = v;
}
template <class E> inline void operator*(E* l, E s)
{
  if (sizeof(E) == 1) {
    asm {
      movlw 0
      movff _s+0, _sys_plusw0
    }
  }
  if (sizeof(E) == 2) {
    asm {
      movlw 0
      movff _s+0, _sys_plusw0
      movlw 1
      movff _s+1, _sys_plusw0
    }
  }
  if (sizeof(E) == 4) {
    asm {
      movlw 0
      movff _s+0, _sys_plusw0
      movlw 1
      movff _s+1, _sys_plusw0
      movlw 2
      movff _s+2, _sys_plusw0
      movlw 3
      movff _s+3, _sys_plusw0
    }
  }
}
template <class E, class S> inline void operator*(E* l, S s)
{
  E v;
  v = s;
  if (sizeof(E) == 1) {
    asm {
      movlw 0
      movff _v+0, _sys_plusw0
    }
  }
  if (sizeof(E) == 2) {
    asm {
      movlw 0
      movff _v+0, _sys_plusw0
      movlw 1
      movff _v+1, _sys_plusw0
    }
  }
  if (sizeof(E) == 4) {
    asm {
      movlw 0
      movff _v+0, _sys_plusw0
      movlw 1
      movff _v+1, _sys_plusw0
      movlw 2
      movff _v+2, _sys_plusw0
      movlw 3
      movff _v+3, _sys_plusw0
    }
  }
}
template <class E, signed long N> inline void operator*(E* l)
{
  E v;
  v = N;
  if (sizeof(E) == 1) {
    asm {
      movlw 0
      movff _v+0, _sys_plusw0
    }
  }
  if (sizeof(E) == 2) {
    asm {
      movlw 0
      movff _v+0, _sys_plusw0
      movlw 1
      movff _v+1, _sys_plusw0
    }
  }
  if (sizeof(E) == 4) {
    asm {
      movlw 0
      movff _v+0, _sys_plusw0
      movlw 1
      movff _v+1, _sys_plusw0
      movlw 2
      movff _v+2, _sys_plusw0
      movlw 3
      movff _v+3, _sys_plusw0
    }
  }
}
/* ---- end of two-operand operators ---- */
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
