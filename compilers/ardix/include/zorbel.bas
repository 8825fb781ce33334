' zorbel.bas: the run-time routines that the code of the Zorbel compilers
' calls for '*', '/' and Mod where the hardware multiplier alone does not
' do. Parameter a is the first factor or the dividend, b the second factor
' or the divisor; the result is the routine's return value. Division and
' remainder work on unsigned magnitudes; a divisor of 0 gives the quotient
' all ones and the remainder the dividend.
#ifdef _PIC16
' The 14-bit cores have no multiplier: the routine's name tells the
' result's width and the factors' widths and signs; one signed factor is
' always a.
Extern Function __mul_8_8__8(a As Byte, b As Byte) As Byte
Extern Function __mul_8s_8s(a As Char, b As Char) As Integer
Extern Function __mul_8s_8u(a As Char, b As Byte) As Integer
Extern Function __mul_8u_8u(a As Byte, b As Byte) As Word
Extern Function __mul_16s_16s__16(a As Integer, b As Integer) As Integer
Extern Function __mul_16s_16u__16(a As Integer, b As Word) As Integer
Extern Function __mul_16u_16u__16(a As Word, b As Word) As Word
Extern Function __mul_16s_16s(a As Integer, b As Integer) As Long
Extern Function __mul_16s_16u(a As Integer, b As Word) As Long
Extern Function __mul_16u_16u(a As Word, b As Word) As DWord
Extern Function __mul_32s_32s(a As DWord, b As DWord) As Long
Extern Function __mul_32u_32u(a As DWord, b As DWord) As DWord
#else
Extern Function __mul_8_8(a As Byte, b As Byte) As Byte
Extern Function __mul_16_16(a As Word, b As Word) As Word
Extern Function __mul_32_32(a As DWord, b As DWord) As DWord
#endif
Extern Function __div_8_8(a As Byte, b As Byte) As Byte
Extern Function __div_16_16(a As Word, b As Word) As Word
Extern Function __div_32_32(a As DWord, b As DWord) As DWord
Extern Function __rem_8_8(a As Byte, b As Byte) As Byte
Extern Function __rem_16_16(a As Word, b As Word) As Word
Extern Function __rem_32_32(a As DWord, b As DWord) As DWord
