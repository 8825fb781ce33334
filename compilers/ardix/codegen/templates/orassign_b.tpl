# '|=' in template set B: no setf; a negative byte's high byte is 0 stepped
# down to 0xFF.
template OrassignB15
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template OrassignB35
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
# A signed byte into a 16-bit destination as a condition: 0 or 0xFF into
# the high byte by the byte's sign; a zero high byte goes on to OR 0 into
# the low byte, so that Z tells the whole value.
template OrassignB7
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  ZERO_TO_W
  IF_NEG L[0]
  FF_TO_W
  MEM_OR_W_TO_MEM R[1]
  IF_Z
  MEM_OR_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template OrassignB27
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  ZERO_TO_W
  IF_NEG L[0]
  FF_TO_W
  MEM_OR_W_TO_MEM R[1]
  IF_Z
  MEM_OR_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end

cases Orassign in B
  # family     form       left right result -> template
  general     value      8    s8    16     -> OrassignB15
  general     value      16   s8    16     -> OrassignB15
  general     condition  s8   16    *      -> OrassignB7
end

cases OrassignConst in B
  # family     form       left right result -> template
  general     value      8    s8    16     -> OrassignB35
  general     value      16   s8    16     -> OrassignB35
  general     condition  s8   16    *      -> OrassignB27
end
