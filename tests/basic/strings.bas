' Strings: literals cut to the variable, comparisons into a Boolean and as
' conditions, and concatenation of literals and variables
Dim res(16) @ $100 As Byte
Dim s As String(3)
Dim t As String(5)
Dim u As String(9)
Dim ok As Boolean
' String(3) has four bytes: res(12) to res(15)
Dim r @ $10C As String(3)

' A String parameter gets a copy of the argument's bytes
Sub Second(v As String(5))
  res(1) = v(1)
End Sub

Sub main()
  s = "abcdef"
  res(0) = s(0)
  t = "ab"
  Call Second(t)
  ok = t = "ab"
  If ok Then
    res(2) = 1
  Else
    res(2) = 2
  End If
  ok = t = "abc"
  res(3) = ok
  If s <> t Then
    res(4) = 1
  End If
  u = s + t
  res(5) = u(3)
  res(6) = u(4)
  res(7) = u(5)
  u = "xy" + "z"
  res(8) = u(2)
  u = t + "!"
  res(9) = u(2)
  If u = "ab!" Then
    res(10) = 1
  Else
    res(10) = 2
  End If
  t = s
  res(11) = t(2)
  res(15) = $EE
  r = "wxyz"
  ' A number is the first character alone
  r = 65
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
