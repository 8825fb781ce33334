# '||': the templates of the logical-or selector. B (L) is the
# expression's right operand, A (R) its left one; both are computed
# before the template, which tests their bytes. A constant's byte sets
# Z by its own value (SET_Z_IF_ARG_ZERO).
template LorTest_a8b8
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTest_a8b16
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTest_a16b8
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTest_a16b16
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTestConstB_a8b8
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND B[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTestConstB_a8b16
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND B[0]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTestConstB_a16b8
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND B[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTestConstB_a16b16
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND B[0]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTestConstA_a8b8
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTestConstA_a8b16
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTestConstA_a16b8
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND A[0]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTestConstA_a16b16
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND A[0]
  SKIP_IF_NOT_Z
  Z_FROM_OPERAND A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorTest_32
  ZERO_TO_W
  VAL_OR_W_TO_W B[0]
  VAL_OR_W_TO_W B[1]
  VAL_OR_W_TO_W B[2]
  VAL_OR_W_TO_W B[3]
  VAL_OR_W_TO_W A[0]
  VAL_OR_W_TO_W A[1]
  VAL_OR_W_TO_W A[2]
  VAL_OR_W_TO_W A[3]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LorValue_a8b8_r8
  CLR_MEM RES[0]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z A[0]
  INC_MEM RES[0]
end
template LorValue_a8b16_r8
  CLR_MEM RES[0]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z A[0]
  INC_MEM RES[0]
end
template LorValue_a16b8_r8
  CLR_MEM RES[0]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z A[1]
  INC_MEM RES[0]
end
template LorValue_a16b16_r8
  CLR_MEM RES[0]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z A[1]
  INC_MEM RES[0]
end
template LorValue_a8b8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z A[0]
  INC_MEM RES[0]
end
template LorValue_a8b16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z A[0]
  INC_MEM RES[0]
end
template LorValue_a16b8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z A[1]
  INC_MEM RES[0]
end
template LorValue_a16b16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z A[1]
  INC_MEM RES[0]
end
template LorValueConstA_a8b8_r8
  CLR_MEM RES[0]
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z B[0]
  INC_MEM RES[0]
end
template LorValueConstA_a8b16_r8
  CLR_MEM RES[0]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z B[1]
  INC_MEM RES[0]
end
template LorValueConstA_a16b8_r8
  CLR_MEM RES[0]
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z B[0]
  INC_MEM RES[0]
end
template LorValueConstA_a16b16_r8
  CLR_MEM RES[0]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z B[1]
  INC_MEM RES[0]
end
template LorValueConstA_a8b8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z B[0]
  INC_MEM RES[0]
end
template LorValueConstA_a8b16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z B[1]
  INC_MEM RES[0]
end
template LorValueConstA_a16b8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z B[0]
  INC_MEM RES[0]
end
template LorValueConstA_a16b16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM B[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  MEM_TEST_SKIP_IF_Z B[1]
  INC_MEM RES[0]
end
template LorValue_32_r8
  CLR_MEM RES[0]
  ZERO_TO_W
  VAL_OR_W_TO_W B[0]
  VAL_OR_W_TO_W B[1]
  VAL_OR_W_TO_W B[2]
  VAL_OR_W_TO_W B[3]
  VAL_OR_W_TO_W A[0]
  VAL_OR_W_TO_W A[1]
  VAL_OR_W_TO_W A[2]
  VAL_OR_W_TO_W A[3]
  AND_FF_W
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LorValue_32_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  ZERO_TO_W
  VAL_OR_W_TO_W B[0]
  VAL_OR_W_TO_W B[1]
  VAL_OR_W_TO_W B[2]
  VAL_OR_W_TO_W B[3]
  VAL_OR_W_TO_W A[0]
  VAL_OR_W_TO_W A[1]
  VAL_OR_W_TO_W A[2]
  VAL_OR_W_TO_W A[3]
  AND_FF_W
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LorValue_32_r32
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  ZERO_TO_W
  VAL_OR_W_TO_W B[0]
  VAL_OR_W_TO_W B[1]
  VAL_OR_W_TO_W B[2]
  VAL_OR_W_TO_W B[3]
  VAL_OR_W_TO_W A[0]
  VAL_OR_W_TO_W A[1]
  VAL_OR_W_TO_W A[2]
  VAL_OR_W_TO_W A[3]
  AND_FF_W
  SKIP_IF_Z
  INC_MEM RES[0]
end

# The cases of '||' (left: B, right: A): widths alone count.
cases Lor
  # family     form       left right result -> template
  general     condition  8    8     *      -> LorTest_a8b8
  general     condition  16   8     *      -> LorTest_a8b16
  general     condition  8    16    *      -> LorTest_a16b8
  general     condition  16   16    *      -> LorTest_a16b16
  general     condition  32   32    *      -> LorTest_32
  leftconst   condition  8    8     *      -> LorTestConstB_a8b8
  leftconst   condition  16   8     *      -> LorTestConstB_a8b16
  leftconst   condition  8    16    *      -> LorTestConstB_a16b8
  leftconst   condition  16   16    *      -> LorTestConstB_a16b16
  leftconst   condition  32   32    *      -> LorTest_32
  rightconst  condition  8    8     *      -> LorTestConstA_a8b8
  rightconst  condition  16   8     *      -> LorTestConstA_a8b16
  rightconst  condition  8    16    *      -> LorTestConstA_a16b8
  rightconst  condition  16   16    *      -> LorTestConstA_a16b16
  rightconst  condition  32   32    *      -> LorTest_32
  general     value      8    8     8      -> LorValue_a8b8_r8
  leftconst   value      8    8     8      -> LorValue_a8b8_r8
  general     value      16   8     8      -> LorValue_a8b16_r8
  leftconst   value      16   8     8      -> LorValue_a8b16_r8
  general     value      8    16    8      -> LorValue_a16b8_r8
  leftconst   value      8    16    8      -> LorValue_a16b8_r8
  general     value      16   16    8      -> LorValue_a16b16_r8
  leftconst   value      16   16    8      -> LorValue_a16b16_r8
  general     value      32   32    8      -> LorValue_32_r8
  leftconst   value      32   32    8      -> LorValue_32_r8
  general     value      8    8     16     -> LorValue_a8b8_r16
  leftconst   value      8    8     16     -> LorValue_a8b8_r16
  general     value      16   8     16     -> LorValue_a8b16_r16
  leftconst   value      16   8     16     -> LorValue_a8b16_r16
  general     value      8    16    16     -> LorValue_a16b8_r16
  leftconst   value      8    16    16     -> LorValue_a16b8_r16
  general     value      16   16    16     -> LorValue_a16b16_r16
  leftconst   value      16   16    16     -> LorValue_a16b16_r16
  general     value      32   32    16     -> LorValue_32_r16
  leftconst   value      32   32    16     -> LorValue_32_r16
  rightconst  value      8    8     8      -> LorValueConstA_a8b8_r8
  rightconst  value      16   8     8      -> LorValueConstA_a8b16_r8
  rightconst  value      8    16    8      -> LorValueConstA_a16b8_r8
  rightconst  value      16   16    8      -> LorValueConstA_a16b16_r8
  rightconst  value      32   32    8      -> LorValue_32_r8
  rightconst  value      8    8     16     -> LorValueConstA_a8b8_r16
  rightconst  value      16   8     16     -> LorValueConstA_a8b16_r16
  rightconst  value      8    16    16     -> LorValueConstA_a16b8_r16
  rightconst  value      16   16    16     -> LorValueConstA_a16b16_r16
  rightconst  value      32   32    16     -> LorValue_32_r16
  general     value      32   32    32     -> LorValue_32_r32
  leftconst   value      32   32    32     -> LorValue_32_r32
  rightconst  value      32   32    32     -> LorValue_32_r32
end
