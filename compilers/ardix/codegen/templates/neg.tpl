# unary '-': the templates of the negation selector. L the operand, RES the
# result. A condition holds when the operand is not 0; a value is the
# complement plus one, carried only as far as the result reaches.
template NegTest8
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NegTest16
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NegTest32
  MEM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NegValue8
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  INC_MEM RES[0]
end
# An unsigned byte: the high byte is 0xFF unless the operand is 0.
template NegValue8uTo16
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TEST_SKIP_IF_Z L[0]
  SET_MEM RES[1]
  INC_MEM RES[0]
end
# A signed byte: the high byte is 0xFF for a positive operand, else 0
# (-(-128) is 128).
template NegValue8sTo16
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  SET_MEM RES[1]
  MEM_TEST_SKIP_IF_Z L[0]
  SKIP_IF_NOT_NEG L[0]
  CLR_MEM RES[1]
  INC_MEM RES[0]
end
template NegValue16
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  COMP_VAL_TO_W L[1]
  W_TO_MEM RES[1]
  INC_MEM RES[0]
  SKIP_IF_NOT_Z
  INC_MEM RES[1]
end
template NegValue32
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  COMP_VAL_TO_W L[1]
  W_TO_MEM RES[1]
  COMP_VAL_TO_W L[2]
  W_TO_MEM RES[2]
  COMP_VAL_TO_W L[3]
  W_TO_MEM RES[3]
  INC_MEM_SKIP_IF_Z RES[0]
  GOTO_END
  INC_MEM_SKIP_IF_Z RES[1]
  GOTO_END
  INC_MEM_SKIP_IF_NOT_Z RES[2]
  INC_MEM RES[3]
end

# The cases of unary '-': the result's signedness never counts, the
# operand's only for a byte into 16 bits.
cases Neg
  # family     form       left right result -> template
  general     condition  8    *     *      -> NegTest8
  general     condition  16   *     *      -> NegTest16
  general     condition  32   *     *      -> NegTest32
  general     value      8    *     8      -> NegValue8
  general     value      16   *     8      -> NegValue8
  general     value      32   *     8      -> NegValue8
  general     value      u8   *     16     -> NegValue8uTo16
  general     value      s8   *     16     -> NegValue8sTo16
  general     value      16   *     16     -> NegValue16
  general     value      32   *     16     -> NegValue16
  general     value      32   *     32     -> NegValue32
end
