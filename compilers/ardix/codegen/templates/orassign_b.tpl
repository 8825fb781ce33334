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

cases Orassign in B
  # family     form       left right result -> template
  general     value      8    s8    16     -> OrassignB15
  general     value      16   s8    16     -> OrassignB15
end

cases OrassignConst in B
  # family     form       left right result -> template
  general     value      8    s8    16     -> OrassignB35
  general     value      16   s8    16     -> OrassignB35
end
