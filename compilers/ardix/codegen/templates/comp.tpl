# '~': the templates of the complement selector. L the operand, RES the result.
template CompValue8
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
end
template CompValue16
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  COMP_VAL_TO_W L[1]
  W_TO_MEM RES[1]
end
template CompValue32
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  COMP_VAL_TO_W L[1]
  W_TO_MEM RES[1]
  COMP_VAL_TO_W L[2]
  W_TO_MEM RES[2]
  COMP_VAL_TO_W L[3]
  W_TO_MEM RES[3]
end
template CompValue8uTo16
  SET_MEM RES[1]
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
end
template CompValue8sTo16
  SET_MEM RES[1]
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  SKIP_36
  CLR_MEM RES[1]
end
template CompTestSigned8
  FF_TO_W
  VAL_SUB_W_TO_W L[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template CompTest16
  ZERO_TO_W
  VAL_SUB_W_TO_W L[0]
  VAL_AND_W_TO_W L[1]
  FF_SUB_W_TO_W
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template CompTest32
  ZERO_TO_W
  VAL_SUB_W_TO_W L[0]
  VAL_AND_W_TO_W L[1]
  VAL_AND_W_TO_W L[2]
  VAL_AND_W_TO_W L[3]
  FF_SUB_W_TO_W
  SKIP_IF_NOT_Z
  GOTO_FALSE
end

# The cases of '~' (one operand: the right column is '*').
cases Comp
  # family     form       left right result -> template
  general     condition  s8   *     *      -> CompTestSigned8
  general     condition  16   *     *      -> CompTest16
  general     condition  32   *     *      -> CompTest32
  general     value      8    *     8      -> CompValue8
  general     value      u8   *     16     -> CompValue8uTo16
  general     value      s8   *     16     -> CompValue8sTo16
  general     value      16   *     8      -> CompValue8
  general     value      16   *     16     -> CompValue16
  general     value      32   *     8      -> CompValue8
  general     value      32   *     16     -> CompValue16
  general     value      32   *     32     -> CompValue32
end
