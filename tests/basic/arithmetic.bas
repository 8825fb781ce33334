' The run-time routines for / Mod and *, ByRef copy-back, array parameters,
' bit selection and bit addresses
#include "zorbel.bas"
Dim res(16) @ $100 As Byte
Dim a As Word
Dim b As Byte
Dim c As Byte
Dim x As Byte
' Bits of res(10) and res(11), the byte written as a number before As
Dim flag @ 0x10A.3 As Bit
Dim low @ 267.0 As Bit
' A byte takes the byte of such an address, its bit number dropped
Dim whole @ 268.5 As Byte

Sub Swap(ByRef p As Byte, ByRef q As Byte)
  Dim t As Byte
  t = p
  p = q
  q = t
End Sub

' An array parameter is a pointer to the caller's array
Sub Poke(b() As Byte)
  b(8) = $4D
End Sub

Sub main()
  a = 1000
  b = 7
  res(0) = a / b
  res(1) = a Mod b
  c = 12
  res(2) = c * b
  b = 3
  c = 9
  Call Swap(b, c)
  res(3) = b
  res(4) = c
  x = $81
  If x.7 Then
    res(5) = 1
  Else
    res(5) = 2
  End If
  res(6) = x.0
  res(7) = x.1
  Call Poke(res)
  res(10) = 0
  res(11) = 0
  flag = 1
  low = 1
  whole = $5A
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
