' Unary minus before constants and constant expressions, with and without
' a blank, beside the minus of a variable
#include "zorbel.bas"
Dim res(16) @ $100 As Byte
Dim r As Integer
Dim c As Byte
Dim x As Byte

Sub main()
  x = 7
  r = - 5
  res(0) = r
  res(1) = r >> 8
  r = -(2 + 3)
  res(2) = r
  c = - 100
  res(3) = c
  r = - x
  res(4) = r
  r = x + - 5
  res(5) = r
  r = - 5 * x
  res(6) = r
  res(7) = r >> 8
  r = -(-(3))
  res(8) = r
  r = -(300)
  res(9) = r
  res(10) = r >> 8
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
