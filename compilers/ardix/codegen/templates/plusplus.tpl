# '++': increments its operand in place; the tests check the new value.
template Plusplus8
  INC_MEM L[0]
end
template Plusplus16
  INC_MEM_SKIP_IF_NOT_Z L[0]
  INC_MEM L[1]
end
template Plusplus32
  INC_MEM L[0]
  IF_Z
  INC_MEM L[1]
  IF_Z
  INC_MEM L[2]
  IF_Z
  INC_MEM L[3]
end
template PlusplusTest8
  INC_MEM_SKIP_IF_NOT_Z L[0]
  GOTO_FALSE
end
template PlusplusTest16
  INC_MEM_SKIP_IF_NOT_Z L[0]
  INC_MEM_SKIP_IF_Z L[1]
  GOTO_TRUE
  GOTO_FALSE
end
template PlusplusTest32
  INC_MEM L[0]
  IF_Z
  INC_MEM L[1]
  IF_Z
  INC_MEM L[2]
  IF_Z
  INC_MEM L[3]
  MEM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end

# The cases of '++': the operand's width; a value is the operand's own.
cases Plusplus
  # family     form       left right result -> template
  general     none       8    *     *      -> Plusplus8
  general     none       16   *     *      -> Plusplus16
  general     none       32   *     *      -> Plusplus32
  general     condition  8    *     *      -> PlusplusTest8
  general     condition  16   *     *      -> PlusplusTest16
  general     condition  32   *     *      -> PlusplusTest32
end
