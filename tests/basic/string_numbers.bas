' Numbers worked out into a String variable: each value is the string's
' first character alone, the other bytes stay as they were
#include "zorbel.bas"
Dim res(16) @ $100 As Byte
Dim t As String(3)
Dim b As Byte
Dim w As Word
' String(3) has four bytes: res(12) to res(15)
Dim s @ $10C As String(3)

Sub main()
  b = 3
  w = $1234
  t = "ab"
  s = "xyz"
  s = b * 2
  res(0) = s(0)
  s = b + 1
  res(1) = s(0)
  s = b < 1
  res(2) = s(0)
  s = b > 1
  res(3) = s(0)
  s = b = 3
  res(4) = s(0)
  s = -b
  res(5) = s(0)
  s = b * 100
  res(6) = s(0)
  s = w + 1
  res(7) = s(0)
  s = t(1) + 1
  res(8) = s(0)
  s = t = "ab"
  res(9) = s(0)
  s = b + b + 1
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
