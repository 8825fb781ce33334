' One call's result held in a temporary while the other call runs: the
' callee's parameter must not share the temporary's RAM. Nothing else
' holds RAM here that could keep them apart by chance.
Dim res(16) @ $100 As Byte
Dim r As Byte

Function Id(v As Byte) As Byte
  Id = v
End Function

Function Seven() As Byte
  Seven = 7
End Function

Sub main()
  ' 50 - 7 = $2B
  r = Call Id(50) - Call Seven()
  res(0) = r
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
