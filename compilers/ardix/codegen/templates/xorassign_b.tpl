# '^=' in template set B: without tstfsz, a zero high byte goes on to read
# the low byte, so that Z tells the whole value.
template XorassignB28
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  IF_Z
  MEM_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
# A signed constant byte: its high byte, 0xFF, only when it is negative.
template XorassignB22
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  FF_TO_W
  IF_NEG L[0]
  MEM_XOR_W_TO_MEM R[1]
end
template XorassignB27
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  ZERO_TO_W
  IF_NEG L[0]
  FF_TO_W
  MEM_XOR_W_TO_MEM R[1]
  IF_Z
  MEM_TO_W R[0]
  IF_Z
  GOTO_FALSE
end

cases XorassignConst in B
  # family     form       left right result -> template
  general     none       s8   16    *      -> XorassignB22
  general     condition  s8   16    *      -> XorassignB27
  general     condition  16   16    *      -> XorassignB28
end
