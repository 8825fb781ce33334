' A user's program: a ledger of signed Long amounts, its balance and
' checks, and a label built from strings
#include "zorbel.bas"
Dim res(16) @ $100 As Byte
Dim amounts(5) As Long
Dim balance As Long
Dim lowest As Long
Dim i As Byte
Dim name As String(3)
Dim tag As String(4)
Dim text As String(12)

Function Twice(v As Long) As Long
  Twice = v + v
End Function

' The balance after every amount; the number of times it went below zero
Function Overdrawn() As Byte
  Dim n As Byte
  n = 0
  balance = 0
  For i = 0 To 4
    balance = balance + amounts(i)
    If (balance & $80000000) <> 0 Then
      n = n + 1
    End If
  Next
  Overdrawn = n
End Function

Sub main()
  amounts(0) = 1000
  amounts(1) = 0 - 2500
  amounts(2) = 70000
  amounts(3) = 0 - 100000
  amounts(4) = Call Twice(20000)
  ' 1000, -1500, 68500, -31500, 8500
  res(0) = Call Overdrawn()
  res(1) = balance & $FF
  res(2) = (balance >> 8) & $FF
  res(3) = (balance >> 16) & $FF
  res(4) = (balance >> 24) & $FF
  ' -100000 * 3 = -300000 = $FFFB6C20
  lowest = amounts(3) * 3
  res(5) = lowest & $FF
  res(6) = (lowest >> 8) & $FF
  res(7) = (lowest >> 24) & $FF
  ' -2500 / 100 = -25 ($E7)
  res(8) = (amounts(1) / 100) & $FF
  ' The bits of -2500 turned over: 2499 = $09C3
  res(9) = (~amounts(1)) & $FF
  name = "Bob"
  tag = "#12"
  text = "<" + name + tag + ">"
  res(10) = text(0)
  res(11) = text(3)
  res(12) = text(4)
  res(13) = text(7)
  res(14) = text(8)
  If text = "<Bob#12>" Then
    res(15) = 1
  Else
    res(15) = 2
  End If
  Do While 1
  Loop
End Sub
