# '!', unary '-' and '~' in template set B: no tstfsz, setf or infsnz, and
# no N flag: a byte is tested into Z, 0xFF stored through W, a sign read
# from the operand's bit 7.
template LnotBTest8
  TEST_MEM L[0]
  IF_NOT_Z
  GOTO_FALSE
end
template LnotBTest16
  MEM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  IF_NOT_Z
  GOTO_FALSE
end
template NegBValue8uTo16
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM L[0]
  IF_NOT_Z
  DEC_MEM RES[1]
  INC_MEM RES[0]
end
# -x has its sign bits set when x > 0: not 0 and not negative.
template NegBValue8sTo16
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM L[0]
  IF_NOT_Z
  DEC_MEM RES[1]
  IF_NEG L[0]
  CLR_MEM RES[1]
  INC_MEM RES[0]
end
template NegBValue32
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
  INC_MEM_SKIP_IF_Z RES[2]
  GOTO_END
  INC_MEM RES[3]
end
template CompBValue8uTo16
  FF_TO_W
  W_TO_MEM RES[1]
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
end
template CompBValue8sTo16
  FF_TO_W
  W_TO_MEM RES[1]
  COMP_VAL_TO_W L[0]
  W_TO_MEM RES[0]
  IF_NEG L[0]
  CLR_MEM RES[1]
end

cases Lnot in B
  # family     form       left right result -> template
  general     condition  8    *     *      -> LnotBTest8
  general     condition  16   *     *      -> LnotBTest16
end
cases Neg in B
  # family     form       left right result -> template
  general     value      u8   *     16     -> NegBValue8uTo16
  general     value      s8   *     16     -> NegBValue8sTo16
  general     value      32   *     32     -> NegBValue32
end
cases Comp in B
  # family     form       left right result -> template
  general     value      u8   *     16     -> CompBValue8uTo16
  general     value      s8   *     16     -> CompBValue8sTo16
end
