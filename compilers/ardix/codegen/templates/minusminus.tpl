# '--': the templates of the decrement selector. L the operand, written in
# place; a condition tests its new value. Byte 1 and up borrow only when
# every lower byte was 0.
template MinusminusTest8
  DEC_MEM_SKIP_IF_NOT_Z L[0]
  GOTO_FALSE
end
template MinusminusTest16
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  DEC_MEM L[1]
  DEC_MEM_SKIP_IF_NOT_Z L[0]
  MEM_TEST_SKIP_IF_Z L[1]
  GOTO_TRUE
  GOTO_FALSE
end
# The byte + 1 into W is 0 exactly when the byte was 0: the borrow goes on.
template MinusminusTest32
  DEC_MEM L[0]
  INC_MEM_TO_W_SKIP_IF_Z L[0]
  GOTO +7
  DEC_MEM L[1]
  INC_MEM_TO_W_SKIP_IF_Z L[1]
  GOTO +4
  DEC_MEM L[2]
  INC_MEM_TO_W_SKIP_IF_NOT_Z L[2]
  DEC_MEM L[3]
  TEST_MEM L[0]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM L[1]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM L[2]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM L[3]
  SKIP_IF_Z
  GOTO_TRUE
  GOTO_FALSE
end
template Minusminus8
  DEC_MEM L[0]
end
template Minusminus16
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  DEC_MEM L[1]
  DEC_MEM L[0]
end
template Minusminus32
  DEC_MEM L[0]
  INC_MEM_TO_W_SKIP_IF_Z L[0]
  GOTO_END
  DEC_MEM L[1]
  INC_MEM_TO_W_SKIP_IF_Z L[1]
  GOTO_END
  DEC_MEM L[2]
  INC_MEM_TO_W_SKIP_IF_NOT_Z L[2]
  DEC_MEM L[3]
end

# The cases of '--': the operand's width alone (no descriptor is a value).
cases Minusminus
  # family     form       left right result -> template
  general     condition  8    *     *      -> MinusminusTest8
  general     condition  16   *     *      -> MinusminusTest16
  general     condition  32   *     *      -> MinusminusTest32
  general     value      8    *     *      -> Minusminus8
  general     value      16   *     *      -> Minusminus16
  general     value      32   *     *      -> Minusminus32
end
