' Loops: For with constant and variable steps, nested loops left by Exit,
' Do Until and Loop While
Dim res(16) @ $100 As Byte
Dim i As Byte
Dim j As Byte
Dim n As Byte
Dim k As Char

Sub main()
  n = 0
  res(0) = 0
  For i = 1 To 10 Step 2
    n = n + 1
    res(0) = res(0) + i
  Next i
  res(1) = n
  n = 0
  For i = 10 To 1 Step -1
    n = n + 1
  Next
  res(2) = n
  res(3) = i
  ' A variable step, negative: the limit is worked out before the sign test
  k = -1
  n = 10
  j = 0
  For i = 5 To n - 8 Step k
    j = j + 1
  Next
  res(4) = j
  k = 2
  j = 0
  For i = 1 To 6 Step k
    j = j + 1
  Next
  res(5) = j
  n = 0
  j = 0
  Do
    j = j + 1
    For i = 1 To 100
      If i = 4 Then
        Exit For
      End If
      n = n + 1
    Next
    If j = 3 Then
      Exit Do
    End If
  Loop While 1
  res(6) = n
  res(7) = j
  n = 0
  Do Until n >= 7
    n = n + 2
  Loop
  res(8) = n
  n = 0
  Do
    n = n + 1
  Loop While n < 5
  res(9) = n
  n = 0
  Do
    n = n + 1
  Loop Until 1
  res(10) = n
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
