# '=' of an 8-bit value (left slot) to an 8-bit destination (right slot).
template Assign_8
  MEM_TO_W L[0]
  W_TO_MEM R[0]
end
