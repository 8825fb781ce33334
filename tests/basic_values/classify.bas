' A user's program: bytes of a table sorted into classes, their parities,
' the first large one found, a checksum
Dim res(16) @ $100 As Byte
Dim table(8) As Byte
Dim counts(4) As Byte
Dim i As Byte
Dim found As Byte
Dim sum As Word

Function Kind(v As Byte) As Byte
  Select Case v
    Case 0
      Kind = 0
    Case 1 To 9
      Kind = 1
    Case 10 To 99, 200
      Kind = 2
    Case Else
      Kind = 3
  End Select
End Function

Sub Tally(v As Byte)
  Dim k As Byte
  k = Call Kind(v)
  counts(k) = counts(k) + 1
End Sub

' 1 when v has an odd number of bits set
Function Parity(v As Byte) As Byte
  Dim p As Byte
  p = 0
  Do While v <> 0
    p = p ^ (v & 1)
    v = v >> 1
  Loop
  Parity = p
End Function

Sub main()
  table(0) = 0
  table(1) = 7
  table(2) = 42
  table(3) = 200
  table(4) = 150
  table(5) = 9
  table(6) = 10
  table(7) = 255
  For i = 0 To 3
    counts(i) = 0
  Next
  For i = 0 To 7
    Call Tally(table(i))
  Next
  res(0) = counts(0)
  res(1) = counts(1)
  res(2) = counts(2)
  res(3) = counts(3)
  ' Parity bits of the table, table(0) in bit 0
  res(4) = 0
  For i = 0 To 7
    If Call Parity(table(i)) = 1 Then
      res(4) = res(4) | (1 << i)
    End If
  Next
  ' The index of the first byte of class 3
  found = $FF
  For i = 0 To 7
    If Call Kind(table(i)) = 3 Then
      found = i
      Exit For
    End If
  Next
  res(5) = found
  ' The sum of the table at 16 bits
  sum = 0
  For i = 0 To 7
    sum = sum + table(i)
  Next
  res(6) = sum & $FF
  res(7) = sum >> 8
  ' Count down until a byte under 10, leaving by Goto
  i = 7
  Do
    If table(i) < 10 Then
      Goto done
    End If
    i = i - 1
  Loop While 1
done:
  res(8) = i
  ' The same walk, left by Exit Do
  i = 0
  Do
    i = i + 1
    If table(i) = 200 Then
      Exit Do
    End If
  Loop Until i = 7
  res(9) = i
  Do While 1
  Loop
End Sub
