' Exit Function leaves with what was last assigned to the function's name
#include "zorbel.bas"
Dim res(16) @ $100 As Byte
Dim n As Byte

Function Pick(v As Byte) As Byte
  Pick = 10
  If v > 5 Then
    Pick = 20
    Exit Function
  End If
  Pick = Pick + v
End Function

' Leaves from inside a loop, its result assigned on the way
Function FirstOver(limit As Byte) As Byte
  Dim i As Byte
  For i = 1 To 200
    FirstOver = i
    If i * i > limit Then
      Exit Function
    End If
  Next
  FirstOver = 0
End Function

Sub Count(v As Byte)
  If v = 0 Then
    Exit Sub
  End If
  n = n + v
End Sub

Sub main()
  ' 7 > 5: 20
  res(0) = Call Pick(7)
  ' 10 + 2
  res(1) = Call Pick(2)
  ' 8 * 8 = 64 is the first square above 50
  res(2) = Call FirstOver(50)
  ' Count(0) leaves at once: 1 + 4
  n = 1
  Call Count(0)
  Call Count(4)
  res(3) = n
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
