# binary '-': the templates of the subtraction selector. A (R) is the
# minuend, the expression's left operand; B (L) the subtrahend. A value
# is the low bytes of A - B with each operand extended by its own
# signedness; a condition holds when A and B differ. The skips on N and
# OV are codes 35 (N clear), 36 (N set), 37 (OV clear) and 38 (OV set).
template MinusValue_u8u8_r8
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
end
template MinusValue_u32u32_r8
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
end
template MinusValueConstB_u32u32_r8
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
end
template MinusValue_u16u16_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueConstB_u16u16_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  NUM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueConstA_u16u16_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  NUM_TO_W A[1]
  W_SUB_MEM_SUB_C_TO_W B[1]
  W_TO_MEM RES[1]
end
template MinusValue_u32u32_r16
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueConstB_u32u32_r16
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  NUM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueConstA_u32u32_r16
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  NUM_TO_W A[1]
  W_TO_MEM RES[1]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM RES[1]
end
template MinusValue_u32u32_r32
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_W A[1]
  W_TO_MEM RES[1]
  MEM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_W A[2]
  W_TO_MEM RES[2]
  MEM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_W A[3]
  W_TO_MEM RES[3]
end
template MinusValueConstB_u32u32_r32
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  NUM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_W A[1]
  W_TO_MEM RES[1]
  NUM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_W A[2]
  W_TO_MEM RES[2]
  NUM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_W A[3]
  W_TO_MEM RES[3]
end
template MinusValueConstA_u32u32_r32
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  NUM_TO_W A[1]
  W_TO_MEM RES[1]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM RES[1]
  NUM_TO_W A[2]
  W_TO_MEM RES[2]
  MEM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_MEM RES[2]
  NUM_TO_W A[3]
  W_TO_MEM RES[3]
  MEM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_MEM RES[3]
end
template MinusValue_u16u8_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  MEM_SUB_W_SUB_C_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  VAL_SUB_W_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueConstA_u16u8_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  NUM_TO_W A[1]
  W_TO_MEM RES[1]
  SKIP_IF_C
  DEC_MEM RES[1]
end
template MinusValue_u16s8_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  COMP_VAL_TO_W B[0]
  MEM_SUB_W_SUB_C_TO_W B[0]
  W_SUB_MEM_SUB_C_TO_W B[0]
  VAL_SUB_W_TO_W B[0]
  VAL_SUB_W_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueConstB_u16s8_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  MEM_SUB_W_SUB_C_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  VAL_SUB_W_TO_W A[1]
  W_TO_MEM RES[1]
  SKIP_IF_NOT_NEG B[0]
  INC_MEM RES[1]
end
template MinusValue_u8u16_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  COMP_VAL_TO_W B[1]
  W_TO_MEM RES[1]
  SKIP_IF_NOT_C
  INC_MEM RES[1]
end
template MinusValue_s8u16_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  COMP_VAL_TO_W B[1]
  W_TO_MEM RES[1]
  SKIP_IF_NOT_C
  INC_MEM RES[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM RES[1]
end
template MinusValue_u8u8_r16
  CLR_MEM RES[1]
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  SKIP_IF_C
  DEC_MEM RES[1]
end
template MinusValue_u8s8_r16
  CLR_MEM RES[1]
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  SKIP_IF_NOT_C
  INC_MEM RES[1]
  SKIP_IF_NEG B[0]
  DEC_MEM RES[1]
end
template MinusValue_s8u8_r16
  CLR_MEM RES[1]
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  SKIP_IF_C
  DEC_MEM RES[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM RES[1]
end
template MinusValue_s8s8_r16
  CLR_MEM RES[1]
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  SKIP_37
  MEM_TO_W A[0]
  SKIP_35
  DEC_MEM RES[1]
end
template MinusValueConstA_s8s8_r16
  CLR_MEM RES[1]
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  SKIP_IF_C
  DEC_MEM RES[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM RES[1]
  SKIP_IF_NOT_NEG B[0]
  INC_MEM RES[1]
end
template MinusTest_u8u8
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTest_u8s8
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG B[0]
  GOTO_TRUE
  GOTO_FALSE
end
template MinusTest_u16u16
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTestConstB_u16u16
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTest_u16s16
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  INC_VAL_TO_W B[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_36
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTest_u16u8
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTestConstA_u16u8
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTest_u8u16
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTestConstB_u8u16
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTest_s16s8
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W A[1]
  SKIP_IF_NOT_NEG B[0]
  INC_VAL_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTestConstA_s16s8
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_NOT_NEG B[0]
  ONE_ADD_W_TO_W
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTest_s8s16
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  SKIP_IF_NOT_NEG B[0]
  INC_VAL_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTestConstB_s8s16
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_NOT_NEG B[0]
  ONE_ADD_W_TO_W
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTest_u16s8
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W A[1]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG B[0]
  GOTO_TRUE
  GOTO_FALSE
end
template MinusTestConstA_u16s8
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG B[0]
  GOTO_TRUE
  GOTO_FALSE
end
template MinusTest_s8u16
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG B[0]
  GOTO_TRUE
  GOTO_FALSE
end
template MinusTestConstB_s8u16
  A_SUB_B_TO_W A[0] B[0]
  SKIP_IF_Z
  GOTO_TRUE
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG B[0]
  GOTO_TRUE
  GOTO_FALSE
end
template MinusTest_u32u32
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_W A[1]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_W A[2]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_W A[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTestConstB_u32u32
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_W A[1]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_W A[2]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_W A[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusTestConstA_u32u32
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end

# The cases of '-' (left: B, right: A). Two constants are the fold's.
cases Minus
  # family     form       left right result -> template
  general     condition  u8   u8    *      -> MinusTest_u8u8
  general     condition  s8   u8    *      -> MinusTest_u8s8
  general     condition  u16  u8    *      -> MinusTest_u8u16
  general     condition  s16  u8    *      -> MinusTest_u8u16
  general     condition  u8   s8    *      -> MinusTest_u8s8
  general     condition  s8   s8    *      -> MinusTest_u8u8
  general     condition  u16  s8    *      -> MinusTest_s8u16
  general     condition  s16  s8    *      -> MinusTest_s8s16
  general     condition  u8   u16   *      -> MinusTest_u16u8
  general     condition  s8   u16   *      -> MinusTest_u16s8
  general     condition  u16  u16   *      -> MinusTest_u16u16
  general     condition  s16  u16   *      -> MinusTest_u16s16
  general     condition  u8   s16   *      -> MinusTest_u16u8
  general     condition  s8   s16   *      -> MinusTest_s16s8
  general     condition  u16  s16   *      -> MinusTest_u16s16
  general     condition  s16  s16   *      -> MinusTest_u16u16
  general     condition  u32  u32   *      -> MinusTest_u32u32
  general     condition  s32  u32   *      -> MinusTest_u32u32
  general     condition  u32  s32   *      -> MinusTest_u32u32
  general     condition  s32  s32   *      -> MinusTest_u32u32
  leftconst   condition  u8   u8    *      -> MinusTest_u8u8
  leftconst   condition  s8   u8    *      -> MinusTest_u8s8
  leftconst   condition  u16  u8    *      -> MinusTestConstB_u8u16
  leftconst   condition  s16  u8    *      -> MinusTestConstB_u8u16
  leftconst   condition  u8   s8    *      -> MinusTest_u8s8
  leftconst   condition  s8   s8    *      -> MinusTest_u8u8
  leftconst   condition  u16  s8    *      -> MinusTestConstB_s8u16
  leftconst   condition  s16  s8    *      -> MinusTestConstB_s8s16
  leftconst   condition  u8   u16   *      -> MinusTest_u16u8
  leftconst   condition  s8   u16   *      -> MinusTest_u16s8
  leftconst   condition  u16  u16   *      -> MinusTestConstB_u16u16
  leftconst   condition  s16  u16   *      -> MinusTest_u16s16
  leftconst   condition  u8   s16   *      -> MinusTest_u16u8
  leftconst   condition  s8   s16   *      -> MinusTest_s16s8
  leftconst   condition  u16  s16   *      -> MinusTest_u16s16
  leftconst   condition  s16  s16   *      -> MinusTestConstB_u16u16
  leftconst   condition  u32  u32   *      -> MinusTestConstB_u32u32
  leftconst   condition  s32  u32   *      -> MinusTestConstB_u32u32
  leftconst   condition  u32  s32   *      -> MinusTestConstB_u32u32
  leftconst   condition  s32  s32   *      -> MinusTestConstB_u32u32
  rightconst  condition  u8   u8    *      -> MinusTest_u8u8
  rightconst  condition  s8   u8    *      -> MinusTest_u8s8
  rightconst  condition  u16  u8    *      -> MinusTest_u8u16
  rightconst  condition  s16  u8    *      -> MinusTest_u8u16
  rightconst  condition  u8   s8    *      -> MinusTest_u8s8
  rightconst  condition  s8   s8    *      -> MinusTest_u8u8
  rightconst  condition  u16  s8    *      -> MinusTest_s8u16
  rightconst  condition  s16  s8    *      -> MinusTest_s8s16
  rightconst  condition  u8   u16   *      -> MinusTestConstA_u16u8
  rightconst  condition  s8   u16   *      -> MinusTestConstA_u16s8
  rightconst  condition  u16  u16   *      -> MinusTest_u16u16
  rightconst  condition  s16  u16   *      -> MinusTest_u16s16
  rightconst  condition  u8   s16   *      -> MinusTestConstA_u16u8
  rightconst  condition  s8   s16   *      -> MinusTestConstA_s16s8
  rightconst  condition  u16  s16   *      -> MinusTest_u16s16
  rightconst  condition  s16  s16   *      -> MinusTest_u16u16
  rightconst  condition  u32  u32   *      -> MinusTestConstA_u32u32
  rightconst  condition  s32  u32   *      -> MinusTestConstA_u32u32
  rightconst  condition  u32  s32   *      -> MinusTestConstA_u32u32
  rightconst  condition  s32  s32   *      -> MinusTestConstA_u32u32
  general     value      u8   u8    8      -> MinusValue_u8u8_r8
  general     value      s8   u8    8      -> MinusValue_u8u8_r8
  general     value      u16  u8    8      -> MinusValue_u8u8_r8
  general     value      s16  u8    8      -> MinusValue_u8u8_r8
  general     value      u8   s8    8      -> MinusValue_u8u8_r8
  general     value      s8   s8    8      -> MinusValue_u8u8_r8
  general     value      u16  s8    8      -> MinusValue_u8u8_r8
  general     value      s16  s8    8      -> MinusValue_u8u8_r8
  general     value      u8   u16   8      -> MinusValue_u8u8_r8
  general     value      s8   u16   8      -> MinusValue_u8u8_r8
  general     value      u16  u16   8      -> MinusValue_u8u8_r8
  general     value      s16  u16   8      -> MinusValue_u8u8_r8
  general     value      u8   s16   8      -> MinusValue_u8u8_r8
  general     value      s8   s16   8      -> MinusValue_u8u8_r8
  general     value      u16  s16   8      -> MinusValue_u8u8_r8
  general     value      s16  s16   8      -> MinusValue_u8u8_r8
  general     value      u32  u32   8      -> MinusValue_u32u32_r8
  general     value      s32  u32   8      -> MinusValue_u32u32_r8
  general     value      u32  s32   8      -> MinusValue_u32u32_r8
  general     value      s32  s32   8      -> MinusValue_u32u32_r8
  leftconst   value      u8   u8    8      -> MinusValue_u8u8_r8
  leftconst   value      s8   u8    8      -> MinusValue_u8u8_r8
  leftconst   value      u16  u8    8      -> MinusValue_u8u8_r8
  leftconst   value      s16  u8    8      -> MinusValue_u8u8_r8
  leftconst   value      u8   s8    8      -> MinusValue_u8u8_r8
  leftconst   value      s8   s8    8      -> MinusValue_u8u8_r8
  leftconst   value      u16  s8    8      -> MinusValue_u8u8_r8
  leftconst   value      s16  s8    8      -> MinusValue_u8u8_r8
  leftconst   value      u8   u16   8      -> MinusValue_u8u8_r8
  leftconst   value      s8   u16   8      -> MinusValue_u8u8_r8
  leftconst   value      u16  u16   8      -> MinusValue_u8u8_r8
  leftconst   value      s16  u16   8      -> MinusValue_u8u8_r8
  leftconst   value      u8   s16   8      -> MinusValue_u8u8_r8
  leftconst   value      s8   s16   8      -> MinusValue_u8u8_r8
  leftconst   value      u16  s16   8      -> MinusValue_u8u8_r8
  leftconst   value      s16  s16   8      -> MinusValue_u8u8_r8
  leftconst   value      u32  u32   8      -> MinusValueConstB_u32u32_r8
  leftconst   value      s32  u32   8      -> MinusValueConstB_u32u32_r8
  leftconst   value      u32  s32   8      -> MinusValueConstB_u32u32_r8
  leftconst   value      s32  s32   8      -> MinusValueConstB_u32u32_r8
  rightconst  value      u8   u8    8      -> MinusValue_u8u8_r8
  rightconst  value      s8   u8    8      -> MinusValue_u8u8_r8
  rightconst  value      u16  u8    8      -> MinusValue_u8u8_r8
  rightconst  value      s16  u8    8      -> MinusValue_u8u8_r8
  rightconst  value      u8   s8    8      -> MinusValue_u8u8_r8
  rightconst  value      s8   s8    8      -> MinusValue_u8u8_r8
  rightconst  value      u16  s8    8      -> MinusValue_u8u8_r8
  rightconst  value      s16  s8    8      -> MinusValue_u8u8_r8
  rightconst  value      u8   u16   8      -> MinusValue_u8u8_r8
  rightconst  value      s8   u16   8      -> MinusValue_u8u8_r8
  rightconst  value      u16  u16   8      -> MinusValue_u8u8_r8
  rightconst  value      s16  u16   8      -> MinusValue_u8u8_r8
  rightconst  value      u8   s16   8      -> MinusValue_u8u8_r8
  rightconst  value      s8   s16   8      -> MinusValue_u8u8_r8
  rightconst  value      u16  s16   8      -> MinusValue_u8u8_r8
  rightconst  value      s16  s16   8      -> MinusValue_u8u8_r8
  rightconst  value      u32  u32   8      -> MinusValue_u32u32_r8
  rightconst  value      s32  u32   8      -> MinusValue_u32u32_r8
  rightconst  value      u32  s32   8      -> MinusValue_u32u32_r8
  rightconst  value      s32  s32   8      -> MinusValue_u32u32_r8
  general     value      u8   u8    16     -> MinusValue_u8u8_r16
  general     value      s8   u8    16     -> MinusValue_u8s8_r16
  general     value      u16  u8    16     -> MinusValue_u8u16_r16
  general     value      s16  u8    16     -> MinusValue_u8u16_r16
  general     value      u8   s8    16     -> MinusValue_s8u8_r16
  general     value      s8   s8    16     -> MinusValue_s8s8_r16
  general     value      u16  s8    16     -> MinusValue_s8u16_r16
  general     value      s16  s8    16     -> MinusValue_s8u16_r16
  general     value      u8   u16   16     -> MinusValue_u16u8_r16
  general     value      s8   u16   16     -> MinusValue_u16s8_r16
  general     value      u16  u16   16     -> MinusValue_u16u16_r16
  general     value      s16  u16   16     -> MinusValue_u16u16_r16
  general     value      u8   s16   16     -> MinusValue_u16u8_r16
  general     value      s8   s16   16     -> MinusValue_u16s8_r16
  general     value      u16  s16   16     -> MinusValue_u16u16_r16
  general     value      s16  s16   16     -> MinusValue_u16u16_r16
  general     value      u32  u32   16     -> MinusValue_u32u32_r16
  general     value      s32  u32   16     -> MinusValue_u32u32_r16
  general     value      u32  s32   16     -> MinusValue_u32u32_r16
  general     value      s32  s32   16     -> MinusValue_u32u32_r16
  leftconst   value      u8   u8    16     -> MinusValue_u8u8_r16
  leftconst   value      s8   u8    16     -> MinusValue_u8s8_r16
  leftconst   value      u16  u8    16     -> MinusValue_u8u16_r16
  leftconst   value      s16  u8    16     -> MinusValue_u8u16_r16
  leftconst   value      u8   s8    16     -> MinusValue_s8u8_r16
  leftconst   value      s8   s8    16     -> MinusValue_s8s8_r16
  leftconst   value      u16  s8    16     -> MinusValue_s8u16_r16
  leftconst   value      s16  s8    16     -> MinusValue_s8u16_r16
  leftconst   value      u8   u16   16     -> MinusValue_u16u8_r16
  leftconst   value      s8   u16   16     -> MinusValueConstB_u16s8_r16
  leftconst   value      u16  u16   16     -> MinusValueConstB_u16u16_r16
  leftconst   value      s16  u16   16     -> MinusValueConstB_u16u16_r16
  leftconst   value      u8   s16   16     -> MinusValue_u16u8_r16
  leftconst   value      s8   s16   16     -> MinusValueConstB_u16s8_r16
  leftconst   value      u16  s16   16     -> MinusValueConstB_u16u16_r16
  leftconst   value      s16  s16   16     -> MinusValueConstB_u16u16_r16
  leftconst   value      u32  u32   16     -> MinusValueConstB_u32u32_r16
  leftconst   value      s32  u32   16     -> MinusValueConstB_u32u32_r16
  leftconst   value      u32  s32   16     -> MinusValueConstB_u32u32_r16
  leftconst   value      s32  s32   16     -> MinusValueConstB_u32u32_r16
  rightconst  value      u8   u8    16     -> MinusValue_u8u8_r16
  rightconst  value      s8   u8    16     -> MinusValue_u8s8_r16
  rightconst  value      u16  u8    16     -> MinusValue_u8u16_r16
  rightconst  value      s16  u8    16     -> MinusValue_u8u16_r16
  rightconst  value      u8   s8    16     -> MinusValue_s8u8_r16
  rightconst  value      s8   s8    16     -> MinusValueConstA_s8s8_r16
  rightconst  value      u16  s8    16     -> MinusValue_s8u16_r16
  rightconst  value      s16  s8    16     -> MinusValue_s8u16_r16
  rightconst  value      u8   u16   16     -> MinusValueConstA_u16u8_r16
  rightconst  value      s8   u16   16     -> MinusValue_u16s8_r16
  rightconst  value      u16  u16   16     -> MinusValueConstA_u16u16_r16
  rightconst  value      s16  u16   16     -> MinusValueConstA_u16u16_r16
  rightconst  value      u8   s16   16     -> MinusValueConstA_u16u8_r16
  rightconst  value      s8   s16   16     -> MinusValue_u16s8_r16
  rightconst  value      u16  s16   16     -> MinusValueConstA_u16u16_r16
  rightconst  value      s16  s16   16     -> MinusValueConstA_u16u16_r16
  rightconst  value      u32  u32   16     -> MinusValueConstA_u32u32_r16
  rightconst  value      s32  u32   16     -> MinusValueConstA_u32u32_r16
  rightconst  value      u32  s32   16     -> MinusValueConstA_u32u32_r16
  rightconst  value      s32  s32   16     -> MinusValueConstA_u32u32_r16
  general     value      u32  u32   32     -> MinusValue_u32u32_r32
  general     value      s32  u32   32     -> MinusValue_u32u32_r32
  general     value      u32  s32   32     -> MinusValue_u32u32_r32
  general     value      s32  s32   32     -> MinusValue_u32u32_r32
  leftconst   value      u32  u32   32     -> MinusValueConstB_u32u32_r32
  leftconst   value      s32  u32   32     -> MinusValueConstB_u32u32_r32
  leftconst   value      u32  s32   32     -> MinusValueConstB_u32u32_r32
  leftconst   value      s32  s32   32     -> MinusValueConstB_u32u32_r32
  rightconst  value      u32  u32   32     -> MinusValueConstA_u32u32_r32
  rightconst  value      s32  u32   32     -> MinusValueConstA_u32u32_r32
  rightconst  value      u32  s32   32     -> MinusValueConstA_u32u32_r32
  rightconst  value      s32  s32   32     -> MinusValueConstA_u32u32_r32
end
