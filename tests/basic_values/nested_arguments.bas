' An argument holding a call that reaches the callee itself, directly or
' through another function: the arguments passed before it keep their values
Dim res(16) @ $100 As Byte
Dim r As Byte

Function F(a As Byte, b As Byte, c As Byte) As Byte
  F = a + b + b + b + c + c
End Function

' Calls F
Function G(v As Byte) As Byte
  G = Call F(v, 1, 0) + 1
End Function

Sub main()
  ' F(2, F(1, 1, 0), 3) = 2 + 12 + 6
  r = Call F(2, Call F(1, 1, 0), 3)
  res(0) = r
  ' F(F(2, 0, 1), 1, 2) = 4 + 3 + 4
  r = Call F(Call F(2, 0, 1), 1, 2)
  res(1) = r
  ' F(2, G(4), 1) = 2 + 24 + 2
  r = Call F(2, Call G(4), 1)
  res(2) = r
  ' F(F(1, 0, 0), G(1), F(0, 1, 1)) = 1 + 15 + 10
  r = Call F(Call F(1, 0, 0), Call G(1), Call F(0, 1, 1))
  res(3) = r
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
