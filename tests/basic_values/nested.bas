' A user's program: Subs and Functions calling each other, Integer
' arithmetic below zero, loops with steps, digits written into a string
#include "zorbel.bas"
Dim res(16) @ $100 As Byte
Dim grid(9) As Byte
Dim digits As String(5)
Dim i As Byte
Dim j As Byte
Dim n As Integer
Dim w As Word

Function Square(v As Byte) As Word
  Square = v * v
End Function

Function SumOfSquares(a As Byte, b As Byte) As Word
  SumOfSquares = Call Square(a) + Call Square(b)
End Function

Function Clamp(v As Byte, top As Byte) As Byte
  Clamp = v
  If v > top Then
    Clamp = top
  End If
End Function

Sub Fill(start As Byte)
  Dim k As Byte
  For k = 0 To 8
    grid(k) = Call Clamp(start + k * 3, 20)
  Next
End Sub

' The decimal digits of v, the most significant first
Sub ToText(v As Byte)
  digits = "000"
  digits(2) = v Mod 10 + 48
  v = v / 10
  digits(1) = v Mod 10 + 48
  digits(0) = v / 10 + 48
End Sub

Sub main()
  w = Call SumOfSquares(12, 9)
  res(0) = w & $FF
  res(1) = w >> 8
  Call Fill(4)
  res(2) = grid(0)
  res(3) = grid(5)
  res(4) = grid(8)
  ' The odd places of the grid, every second one from 1
  j = 0
  For i = 1 To 8 Step 2
    j = j + grid(i)
  Next
  res(5) = j
  ' 10 - 30 = -20, times 7 = -140 ($FF74), plus 3
  n = 10
  n = (n - 30) * 7 + 3
  res(6) = n & $FF
  res(7) = n >> 8
  ' -137 / 4 = -34 ($DE) toward zero, remainder -1
  res(8) = (n / 4) & $FF
  res(9) = (n Mod 4) & $FF
  Call ToText(209)
  res(10) = digits(0)
  res(11) = digits(1)
  res(12) = digits(2)
  res(13) = digits(3)
  Do While 1
  Loop
End Sub
