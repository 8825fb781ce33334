' Strings from the bytes that a Byte array or a byte pointer addresses:
' every byte of the string is copied, the terminator and what follows it
' included; a String variable is copied as it is
Dim res(16) @ $100 As Byte
Dim bytes(6) As Byte
' Fixed in RAM above 0xFF, so that the high byte of its address counts
Dim tail(4) @ $10C As Byte
Dim s As String(3)
Dim w As String(3)
Dim v @ $108 As String(3)

Sub FromPointer(b() As Byte)
  v = b
End Sub

Sub main()
  bytes(0) = 72
  bytes(1) = 105
  bytes(2) = 0
  bytes(3) = 33
  bytes(4) = 55
  s = bytes
  res(0) = s(0)
  res(1) = s(1)
  res(2) = s(2)
  res(3) = s(3)
  If s = "Hi" Then
    res(4) = 1
  Else
    res(4) = 2
  End If
  tail(0) = 1
  tail(1) = 2
  tail(2) = 3
  tail(3) = 4
  w = tail
  res(5) = w(0)
  res(6) = w(3)
  Call FromPointer(bytes)
  ' main has no caller to return to: stay, rather than start again
  Do While 1
  Loop
End Sub
