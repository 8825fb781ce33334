# '^' in template set B: without tstfsz, a zero low byte goes on to XOR the
# high byte into W (then 0), so that Z tells the whole value.
template XorB29
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_Z
  VAL_XOR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template XorB32
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_Z
  VAL_XOR_W_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template XorB38
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_Z
  VAL_XOR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end

cases Xor in B
  # family     form       left right result -> template
  general     condition  u8   16    *      -> XorB29
  general     condition  16   u8    *      -> XorB32
  rightconst  condition  16   u8    *      -> XorB32
  leftconst   condition  u8   16    *      -> XorB38
end
