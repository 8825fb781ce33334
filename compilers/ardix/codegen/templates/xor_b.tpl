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
# A signed constant byte into 16 bits: its high byte is 0xFF when it is
# negative, else 0.
template XorB22
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  FF_TO_W
  VAL_XOR_W_TO_W R[1]
  IF_NOT_NEG L[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end

cases Xor in B
  # family     form       left right result -> template
  general     condition  u8   16    *      -> XorB29
  general     condition  16   u8    *      -> XorB32
  rightconst  condition  16   u8    *      -> XorB32
  leftconst   value      s8   16    16     -> XorB22
  leftconst   condition  u8   16    *      -> XorB38
end
