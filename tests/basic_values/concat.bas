' A concatenation whose operands are concatenations themselves
Dim res(16) @ $100 As Byte
Dim s As String(2)
Dim t As String(2)
Dim u As String(9)
Dim v As String(12)
Dim i As Byte

Sub main()
  s = "ab"
  t = "cd"
  ' "abcdab"
  u = s + t + s
  For i = 0 To 6
    res(i) = u(i)
  Next
  ' Literals and variables mixed, four parts: "x" + "ab" + "cd" + "yz"
  v = "x" + s + t + "yz"
  res(7) = v(0)
  res(8) = v(1)
  res(9) = v(4)
  res(10) = v(5)
  res(11) = v(6)
  res(12) = v(7)
  Do While 1
  Loop
End Sub
