' ElseIf chains and Select Case with lists, ranges and Case Else; Exit Do
' inside a Select leaves only the Select
Dim res(16) @ $100 As Byte
Dim i As Byte
Dim n As Byte

Function Grade(v As Byte) As Byte
  If v < 10 Then
    Grade = 1
  ElseIf v < 20 Then
    Grade = 2
  ElseIf v < 30 Then
    Grade = 3
  Else
    Grade = 4
  End If
End Function

Function Kind(v As Integer) As Byte
  Select Case v
  Case 1, 3
    Kind = 10
  Case 5 To 4
    Kind = 20
  Case 6 To 9, -2
    Kind = 30
  Case Else
    Kind = 40
  End Select
End Function

Sub main()
  res(0) = Call Grade(5)
  res(1) = Call Grade(15)
  res(2) = Call Grade(25)
  res(3) = Call Grade(35)
  res(4) = Call Kind(3)
  res(5) = Call Kind(4)
  res(6) = Call Kind(8)
  res(7) = Call Kind(-2)
  res(8) = Call Kind(2)
  res(9) = Call Kind(10)
  ' The Do goes round five times although each pass exits its Select
  i = 0
  n = 0
  Do
    i = i + 1
    Select Case i
    Case 1 To 5
      n = n + 1
      Exit Do
    Case Else
      n = n + 100
    End Select
  Loop While i < 5
  res(10) = n
  res(11) = i
  If n = 5 Then
    res(12) = 1
  Else
    res(12) = 2
  End If
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
