# '|' in template set B. A negative signed byte's high byte is 0xFF.
template OrB23
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  IF_NEG L[0]
  FF_TO_W
  W_TO_MEM RES[1]
end

cases Or in B
  # family     form       left right result -> template
  leftconst   value      s8   16    16     -> OrB23
end
