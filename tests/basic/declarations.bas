' Declarations: arrays with initialisers, statics, types and results
Dim res(16) @ $100 As Byte
Dim table(0) As Byte = {3, 5, 7}
Dim w As Word = 1000
Type Point
  X As Byte
  Y As Integer
End Type
Type Line
  A As Point
  B As Point
End Type
Dim p As Point = {4, -2}
' Two 3-byte points over res(8) to res(13)
Dim ln @ $108 As Line
Enum Colors
  Red
  Green = 5
  Blue
End Enum
Dim c As Enum Colors
Dim s As String(7) = "abc"

Function Twice(v As Byte) As Byte
  Twice = v + v
End Function

Sub Count()
  Static n As Byte
  n = n + 1
  res(4) = n
End Sub

Sub main()
  res(0) = table(0) + table(2)
  res(1) = p.X
  res(2) = p.Y
  res(3) = Call Twice(21)
  Call Count()
  Call Count()
  res(5) = w >> 8
  res(6) = w - 768
  res(7) = s(1)
  ln.A.X = 1
  ln.B.X = 2
  ln.B.Y = 300
  c = Blue
  res(14) = c
  res(15) = Green
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
