' Rom tables of a BASIC unit, read by basic_reader.c: a list that fills
' its table, a list that sizes an open one, one value for the first byte,
' the low byte of a constant past 255
Dim tb(3) As Rom Byte = {1, 2, 300}
Dim tz(0) As Rom Byte = {7, 8, 9, 10}
Dim tv(2) As Rom Byte = 5
