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
