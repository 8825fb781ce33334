# '--' in template set B: the 14-bit cores have no dcfsnz, infsnz or
# tstfsz; their decf sets Z alone.
template MinusminusTestB8
  DEC_MEM L[0]
  IF_Z
  GOTO_FALSE
end
template MinusminusTestB16
  TEST_MEM L[0]
  IF_Z
  DEC_MEM L[1]
  DEC_MEM L[0]
  MEM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
# The byte + 1 into W is 0 exactly when the byte was 0: the borrow goes on.
template MinusminusTestB32
  DEC_MEM L[0]
  INC_MEM_TO_W_SKIP_IF_Z L[0]
  GOTO +8
  DEC_MEM L[1]
  INC_MEM_TO_W_SKIP_IF_Z L[1]
  GOTO +5
  DEC_MEM L[2]
  INC_MEM_TO_W_SKIP_IF_Z L[2]
  GOTO +2
  DEC_MEM L[3]
  MEM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  IF_Z
  GOTO_FALSE
end
template MinusminusB32
  DEC_MEM L[0]
  INC_MEM_TO_W_SKIP_IF_Z L[0]
  GOTO_END
  DEC_MEM L[1]
  INC_MEM_TO_W_SKIP_IF_Z L[1]
  GOTO_END
  DEC_MEM L[2]
  INC_MEM_TO_W_SKIP_IF_Z L[2]
  GOTO_END
  DEC_MEM L[3]
end

cases Minusminus in B
  # family     form       left right result -> template
  general     condition  8    *     *      -> MinusminusTestB8
  general     condition  16   *     *      -> MinusminusTestB16
  general     condition  32   *     *      -> MinusminusTestB32
  general     value      32   *     *      -> MinusminusB32
end
