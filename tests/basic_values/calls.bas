' Calls on both sides of an operator: each call's result is taken before
' the other side's calls run
Dim res(16) @ $100 As Byte
Dim r As Byte

Function Id(v As Byte) As Byte
  Id = v
End Function

Function Seven() As Byte
  Seven = 7
End Function

' Calls Id itself: Id's result is overwritten further down
Function Twice(v As Byte) As Byte
  Twice = Call Id(v) + Call Id(v)
End Function

Sub main()
  ' 3 + (2 + 1)
  r = Call Id(3) + (Call Id(2) + 1)
  res(0) = r
  ' (2 + 1) + 3
  r = (Call Id(2) + 1) + Call Id(3)
  res(1) = r
  ' 10 - (3 + 1)
  r = Call Id(10) - (Call Id(3) + 1)
  res(2) = r
  ' 3 + 4
  r = Call Id(3) + Call Id(4)
  res(3) = r
  ' 3 + (4 + 4)
  r = Call Id(3) + Call Twice(4)
  res(4) = r
  ' 50 - 7 = $2B
  r = Call Id(50) - Call Seven()
  res(5) = r
  ' 7 - 50 = -43, $D5 in a byte
  r = Call Seven() - Call Id(50)
  res(6) = r
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
