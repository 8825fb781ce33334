' One character of a string is an 8-bit unsigned number beside numbers and
' other characters; whole strings keep their string operations
Dim res(16) @ $100 As Byte
Dim s As String(5)
Dim t As String(2)
Dim u As String(9)
Dim i As Byte
Dim n As Byte

Sub main()
  s = "Hello"
  t = "Hi"
  ' "H" is $48, "e" $65, "o" $6F
  res(0) = s(0) + 1
  res(1) = s(0) - 1
  res(2) = s(0) | $20
  res(3) = s(1) & $DF
  res(4) = s(0) >> 1
  ' e, l, l, o are above 96
  n = 0
  For i = 0 To 4
    If s(i) > 96 Then
      n = n + 1
    End If
  Next
  res(5) = n
  n = 0
  For i = 0 To 4
    If s(i) >= L'a' Then
      n = n + 1
    End If
  Next
  res(6) = n
  ' 1 + $6F
  res(7) = 1 + s(4)
  ' "l" + "H": $6C + $48
  i = 2
  res(8) = s(i) + s(0)
  ' Upper case in place: "HELLO"
  For i = 0 To 4
    If s(i) >= L'a' Then
      s(i) = s(i) & $DF
    End If
  Next
  res(9) = s(4)
  If s = "HELLO" Then
    res(10) = 1
  Else
    res(10) = 2
  End If
  ' "H" = "H", character by character
  If s(0) = t(0) Then
    res(11) = 1
  Else
    res(11) = 2
  End If
  If s(1) <> L'E' Then
    res(12) = 1
  Else
    res(12) = 2
  End If
  ' "HELLO" + "Hi": u(6) is "i", $69
  u = s + t
  res(13) = u(6)
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
