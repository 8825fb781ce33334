DIM counter AS BYTE

SUB work()
  counter = 1 + COUNT
END SUB
