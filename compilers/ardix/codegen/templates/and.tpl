# '&' of two 8-bit operands into an 8-bit value.
template And_8_8_value
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
end
