' For loops whose start is an expression: the counter starts at its value
Dim res(16) @ $100 As Byte
Dim i As Byte
Dim j As Byte
Dim n As Byte
Dim k As Char
Dim c As Char
Dim w As Word

Function F(v As Byte) As Byte
  F = v + 2
End Function

Sub main()
  i = 3
  n = 0
  ' 4 to 9: six passes, then the counter stands at 10
  For j = i + 1 To 9
    n = n + 1
  Next
  res(0) = n
  res(1) = j
  ' 6 to 9: four passes
  n = 0
  For j = i * 2 To 9
    n = n + 1
  Next
  res(2) = n
  ' 7 to 9: three passes
  n = 0
  For j = 3 + 4 To 9
    n = n + 1
  Next
  res(3) = n
  ' -2 to 1: four passes, then the counter stands at 2
  k = 2
  n = 0
  For c = -k To 1
    n = n + 1
  Next
  res(4) = n
  res(5) = c
  ' F(1) = 3, so 3 to 5: three passes
  i = 1
  n = 0
  For j = Call F(i) To 5
    n = n + 1
  Next
  res(6) = n
  ' The start is worked out at the counter's width: 260 to 262, three passes
  i = 10
  n = 0
  For w = i + 250 To 262
    n = n + 1
  Next
  res(7) = n
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
