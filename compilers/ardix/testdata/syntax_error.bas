DIM counter AS BYTE

counter = 1 + * 2
END
