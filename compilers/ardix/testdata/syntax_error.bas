DIM counter AS BYTE

SUB main()
  counter = 1 + * 2
END SUB
