' zorbel.bas: the run-time routines that the code of the Zorbel compilers
' calls for '*', '/' and Mod where the hardware multiplier alone does not
' do. Parameter a is the first factor or the dividend, b the second factor
' or the divisor; the result is the routine's return value. Division and
' remainder work on unsigned magnitudes; a divisor of 0 gives the quotient
' all ones and the remainder the dividend.
Extern Function __mul_8_8(a As Byte, b As Byte) As Byte
Extern Function __mul_16_16(a As Word, b As Word) As Word
Extern Function __mul_32_32(a As DWord, b As DWord) As DWord
Extern Function __div_8_8(a As Byte, b As Byte) As Byte
Extern Function __div_16_16(a As Word, b As Word) As Word
Extern Function __div_32_32(a As DWord, b As DWord) As DWord
Extern Function __rem_8_8(a As Byte, b As Byte) As Byte
Extern Function __rem_16_16(a As Word, b As Word) As Word
Extern Function __rem_32_32(a As DWord, b As DWord) As DWord
