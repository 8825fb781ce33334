# '!': the templates of the logical-not selector. L the operand, RES the
# result. A condition leaves for FALSE when the operand is not 0; a value
# is 1 when it is 0, else 0.
template LnotTest8
  MEM_TEST_SKIP_IF_Z L[0]
  GOTO_FALSE
end
template LnotTest16
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z L[1]
  GOTO_FALSE
end
template LnotTest32
  ZERO_TO_W
  VAL_OR_W_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  SKIP_IF_Z
  GOTO_FALSE
end
template LnotValue8
  CLR_MEM RES[0]
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template LnotValue8To16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template LnotValue16To8
  CLR_MEM RES[0]
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template LnotValue16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template LnotValue32To8
  CLR_MEM RES[0]
  ZERO_TO_W
  VAL_OR_W_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template LnotValue32To16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  ZERO_TO_W
  VAL_OR_W_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template LnotValue32
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  ZERO_TO_W
  VAL_OR_W_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end

# The cases of '!': neither signedness counts (one operand: the right
# column is '*'; a 32-bit result has met a 32-bit operand by then).
cases Lnot
  # family     form       left right result -> template
  general     condition  8    *     *      -> LnotTest8
  general     condition  16   *     *      -> LnotTest16
  general     condition  32   *     *      -> LnotTest32
  general     value      8    *     8      -> LnotValue8
  general     value      8    *     16     -> LnotValue8To16
  general     value      16   *     8      -> LnotValue16To8
  general     value      16   *     16     -> LnotValue16
  general     value      32   *     8      -> LnotValue32To8
  general     value      32   *     16     -> LnotValue32To16
  general     value      32   *     32     -> LnotValue32
end
