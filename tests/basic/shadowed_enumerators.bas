' Variables of a Sub named like the enumerators of the file: inside the
' Sub the variable is read and written, everywhere else the enumerator.
' An Enum of a Sub hides a variable of the file there in the same way.
' A Case label takes the enumerator where no variable hides it.
' Lower-case enumerators, enums and types of a Sub are words of that Sub
' only: after it, variables of the file have their names.
Dim res(16) @ $100 As Byte
Dim Violet As Byte
Enum Colors
  Red = 10
  Green = 20
  Blue = 30
  Cyan = 40
End Enum
Type Point
  X As Byte
  Y As Byte
End Type
Dim c As Enum Colors

' Declared before the enum that also has the name
Sub Early()
  Dim Pink As Byte
  Pink = 3
  Pink = Pink + Pink
  res(12) = Pink
End Sub

Enum Shades
  Pink = 50
End Enum

Function Twice(Blue As Byte) As Byte
  Twice = Blue + Blue
End Function

Sub Store(ByRef Cyan As Byte)
  Cyan = 77
End Sub

Sub Work()
  Dim Green As Byte = 3
  Dim Red(3) As Byte
  Dim Blue As Point
  Dim Pink As String(4)
  Static Cyan As Byte
  Red(1) = 7
  Red(2) = Red(1) + Green
  res(0) = Red(2)
  Green = 9
  If Green = 9 Then
    res(1) = Green
  End If
  For Green = 1 To 4
    res(2) = res(2) + Green
  Next
  Blue.X = 4
  Blue.Y = Blue.X + 1
  res(3) = Blue.Y
  Cyan = Cyan + 1
  res(4) = Cyan
  Pink = "xy"
  res(5) = Pink(1)
  Call Store(Cyan)
  res(6) = Cyan
End Sub

Sub Tinted()
  Enum Tones
    Violet = 60
  End Enum
  res(13) = Violet
  Select Case res(13)
    Case Red
      res(15) = res(15) + 1
    Case Violet
      res(15) = res(15) + 2
    Case Else
      res(15) = res(15) + 3
  End Select
End Sub

Sub Hued()
  Enum hues
    indigo = 5
  End Enum
  Type dot
    X As Byte
  End Type
  Dim d As dot
  d.X = indigo
  res(15) = d.X
End Sub

Dim indigo As Byte, hues As Byte, dot As Byte

Sub main()
  Call Hued()
  indigo = 11
  hues = 20
  dot = 30
  res(15) = res(15) + indigo + hues + dot
  Violet = 9
  Call Tinted()
  res(14) = Violet
  Call Early()
  Call Work()
  Call Work()
  res(7) = Call Twice(21)
  c = Green
  res(8) = c
  res(9) = Red + Blue
  res(10) = Cyan
  res(11) = Pink
  Select Case c
    Case Cyan
      res(15) = 0
    Case Red To Green
      res(15) = res(15) + 16
  End Select
  Do While 1
  Loop
End Sub
