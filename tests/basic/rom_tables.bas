' Rom tables read by index: constant indexes, a variable, expressions, the
' index of one table read from another, a loop over a table and a read as
' a condition. Each read once ended in "too complex index used with rom
' based variable".
Dim res(16) @ $100 As Byte
Dim t(3) As Rom Byte = {7, 11, 13}
Dim u(3) As Rom Byte = {2, 0, 1}
Dim i As Byte
Dim k As Byte
Dim s As Byte

Sub main()
  res(0) = t(0)
  res(1) = t(2)
  i = 1
  res(2) = t(i)
  res(3) = t(i + 1) + t(i - 1)
  res(4) = t(u(i))
  s = 0
  For k = 0 To 2
    s = s + t(k)
  Next
  res(5) = s
  If t(i) = 11 Then
    res(6) = 1
  Else
    res(6) = 2
  End If
  Do While 1
  Loop
End Sub
