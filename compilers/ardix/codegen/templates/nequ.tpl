# '!=': the templates of the inequality selector. B (L) is the
# expression's right operand, A (R) its left one, which holds a constant
# when only one is constant. A condition leaves for FALSE when A equals B;
# a value is 1 when they differ.
template NequTest_u8u8_s8s8
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  MEM_SKIP_IF_EQU B[0]
  GOTO_FALSE
end
template NequTest_u8s8_s8u8
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  GOTO_TRUE
  SKIP_IF_NEG B[0]
  GOTO_FALSE
end
template NequTest_u8u16_u8s16
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  GOTO_TRUE
  MEM_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequTest_s8u16
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  GOTO_TRUE
  SKIP_IF_NEG B[0]
  MEM_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequTest_s8s16
  ZERO_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_255_TO_W
  MEM_SKIP_IF_EQU B[1]
  GOTO_TRUE
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  MEM_SKIP_IF_EQU B[0]
  GOTO_FALSE
end
template NequTest_u16u8_s16u8
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  GOTO_TRUE
  MEM_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequTest_u16s8
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  GOTO_TRUE
  SKIP_IF_NEG B[0]
  MEM_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequTest_u16u16_s16s16
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  GOTO_TRUE
  MEM_TO_W B[1]
  MEM_SKIP_IF_EQU A[1]
  MEM_SKIP_IF_EQU B[1]
  GOTO_FALSE
end
template NequTest_u16s16_s16u16
  MEM_TO_W B[0]
  VAL_XOR_W_TO_W A[0]
  SKIP_IF_NEG B[1]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  MEM_SKIP_IF_EQU A[1]
  MEM_SKIP_IF_EQU B[1]
  GOTO_FALSE
end
template NequTest_s16s8
  ZERO_TO_W
  SKIP_IF_NOT_NEG B[0]
  NUM_255_TO_W
  MEM_SKIP_IF_EQU A[1]
  GOTO_TRUE
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  MEM_SKIP_IF_EQU B[0]
  GOTO_FALSE
end
template NequTest_32
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequConstTest_u8u8_s8s8
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  GOTO_TRUE
  GOTO_FALSE
end
template NequConstTest_u8s8_s8u8
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  GOTO_TRUE
  SKIP_IF_NEG B[0]
  GOTO_FALSE
end
template NequConstTest_u8u16_u8s16
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  GOTO_TRUE
  MEM_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequConstTest_s8u16
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  VAL_XOR_W_TO_W B[1]
  VAL_XOR_W_TO_W B[0]
  MEM_SKIP_IF_EQU B[1]
  GOTO_TRUE
  SKIP_IF_NEG B[0]
  GOTO_FALSE
end
template NequConstTest_s8s16
  ZERO_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_255_TO_W
  MEM_SKIP_IF_EQU B[1]
  GOTO_TRUE
  MEM_TO_W B[0]
  VAL_XOR_W_TO_W A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequConstTest_u16u8_s16u8
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  VAL_XOR_W_TO_W A[1]
  VAL_XOR_W_TO_W B[0]
  VAL_XOR_W_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequConstTest_u16s8
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  VAL_XOR_W_TO_W A[1]
  VAL_XOR_W_TO_W A[1]
  MEM_SKIP_IF_EQU B[0]
  GOTO_TRUE
  SKIP_IF_NEG B[0]
  GOTO_FALSE
end
template NequConstTest_u16u16_s16s16
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  GOTO_TRUE
  MEM_TO_W B[1]
  VAL_XOR_W_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequConstTest_u16s16_s16u16
  MEM_TO_W B[0]
  VAL_XOR_W_TO_W A[0]
  SKIP_IF_NEG B[1]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  VAL_XOR_W_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequConstTest_s16s8
  ZERO_TO_W
  SKIP_IF_NOT_NEG B[0]
  NUM_255_TO_W
  VAL_XOR_W_TO_W A[1]
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  VAL_XOR_W_TO_W B[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequValue_u8u8_s8s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  SET_BIT RES[0] 0
end
template NequValue_u8s8_s8u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  SKIP_IF_NEG B[0]
  MEM_SKIP_IF_EQU A[0]
  SET_BIT RES[0] 0
end
template NequValue_u8u16_u8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU B[1]
  SET_BIT RES[0] 0
end
template NequValue_s8u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  SKIP_IF_NEG B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU B[1]
  SET_BIT RES[0] 0
end
template NequValue_s8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_NEG B[0]
  NUM_255_TO_W
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU B[1]
  SET_BIT RES[0] 0
end
template NequValue_u16u8_s16u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU A[1]
  SET_BIT RES[0] 0
end
template NequValue_u16s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  SKIP_IF_NEG B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU A[1]
  SET_BIT RES[0] 0
end
template NequValue_u16u16_s16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  SET_BIT RES[0] 0
  MEM_TO_W B[1]
  MEM_SKIP_IF_EQU A[1]
  SET_BIT RES[0] 0
end
template NequValue_u16s16_s16u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_EQU A[0]
  SET_BIT RES[0] 0
  MEM_TO_W B[1]
  SKIP_IF_NEG B[1]
  MEM_SKIP_IF_EQU A[1]
  SET_BIT RES[0] 0
end
template NequValue_s16s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_NEG B[0]
  NUM_255_TO_W
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU A[1]
  SET_BIT RES[0] 0
end
template NequValue_32_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_Z
  GOTO +12
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +8
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO +4
  MEM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  SKIP_IF_Z
  SET_BIT RES[0] 0
end
template NequConstValue_u8u8_s8s8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  SET_BIT RES[0] 0
end
template NequConstValue_u8s8_s8u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  SKIP_IF_NEG B[0]
  MEM_SKIP_IF_EQU B[0]
  SET_BIT RES[0] 0
end
template NequConstValue_u8u16_u8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU B[1]
  SET_BIT RES[0] 0
end
template NequConstValue_s8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_NEG B[0]
  NUM_255_TO_W
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU B[1]
  SET_BIT RES[0] 0
end
template NequConstValue_u16u8_s16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  SET_BIT RES[0] 0
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[0]
  MEM_SKIP_IF_EQU B[0]
  SET_BIT RES[0] 0
end
template NequConstValue_u16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  SET_BIT RES[0] 0
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NEG B[0]
  MEM_SKIP_IF_EQU B[0]
  SET_BIT RES[0] 0
end
template NequConstValue_u16u16_s16s16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  SET_BIT RES[0] 0
  NUM_TO_W A[1]
  MEM_SKIP_IF_EQU B[1]
  SET_BIT RES[0] 0
end
template NequConstValue_u16s16_s16u16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_EQU B[0]
  SET_BIT RES[0] 0
  NUM_TO_W A[1]
  SKIP_IF_NEG B[1]
  MEM_SKIP_IF_EQU B[1]
  SET_BIT RES[0] 0
end
template NequConstValue_s16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_NEG B[0]
  NUM_255_TO_W
  VAL_SUB_W_TO_W A[1]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU B[0]
  SET_BIT RES[0] 0
end

# The 16-bit values clear the high byte too, the 32-bit one all four bytes;
# the cleared bytes come before every jump, whose offsets stay.
derive NequValue*_r8 -> NequValue*_r16 after 1
  CLR_MEM RES[1]
end
derive NequValue_32_r8 -> NequValue_32_r32 after 1
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
end
derive NequConstValue*_r8 -> NequConstValue*_r16 after 1
  CLR_MEM RES[1]
end

# The cases of '!=': a lone constant stands on the left (A); the rows
# of two constants are the fold's, and a 32-bit value has met two 32-bit
# operands.
cases Nequ
  # family     form       left right result -> template
  general     condition  u8   u8    *      -> NequTest_u8u8_s8s8
  general     condition  s8   u8    *      -> NequTest_u8s8_s8u8
  general     condition  u16  u8    *      -> NequTest_u8u16_u8s16
  general     condition  s16  u8    *      -> NequTest_u8u16_u8s16
  general     condition  u8   s8    *      -> NequTest_u8s8_s8u8
  general     condition  s8   s8    *      -> NequTest_u8u8_s8s8
  general     condition  u16  s8    *      -> NequTest_s8u16
  general     condition  s16  s8    *      -> NequTest_s8s16
  general     condition  u8   u16   *      -> NequTest_u16u8_s16u8
  general     condition  s8   u16   *      -> NequTest_u16s8
  general     condition  u16  u16   *      -> NequTest_u16u16_s16s16
  general     condition  s16  u16   *      -> NequTest_u16s16_s16u16
  general     condition  u8   s16   *      -> NequTest_u16u8_s16u8
  general     condition  s8   s16   *      -> NequTest_s16s8
  general     condition  u16  s16   *      -> NequTest_u16s16_s16u16
  general     condition  s16  s16   *      -> NequTest_u16u16_s16s16
  rightconst  condition  u8   u8    *      -> NequConstTest_u8u8_s8s8
  rightconst  condition  s8   u8    *      -> NequConstTest_u8s8_s8u8
  rightconst  condition  u16  u8    *      -> NequConstTest_u8u16_u8s16
  rightconst  condition  s16  u8    *      -> NequConstTest_u8u16_u8s16
  rightconst  condition  u8   s8    *      -> NequConstTest_u8s8_s8u8
  rightconst  condition  s8   s8    *      -> NequConstTest_u8u8_s8s8
  rightconst  condition  u16  s8    *      -> NequConstTest_s8u16
  rightconst  condition  s16  s8    *      -> NequConstTest_s8s16
  rightconst  condition  u8   u16   *      -> NequConstTest_u16u8_s16u8
  rightconst  condition  s8   u16   *      -> NequConstTest_u16s8
  rightconst  condition  u16  u16   *      -> NequConstTest_u16u16_s16s16
  rightconst  condition  s16  u16   *      -> NequConstTest_u16s16_s16u16
  rightconst  condition  u8   s16   *      -> NequConstTest_u16u8_s16u8
  rightconst  condition  s8   s16   *      -> NequConstTest_s16s8
  rightconst  condition  u16  s16   *      -> NequConstTest_u16s16_s16u16
  rightconst  condition  s16  s16   *      -> NequConstTest_u16u16_s16s16
  general     value      u8   u8    8      -> NequValue_u8u8_s8s8_r8
  general     value      u8   u8    16     -> NequValue_u8u8_s8s8_r16
  general     value      s8   u8    8      -> NequValue_u8s8_s8u8_r8
  general     value      s8   u8    16     -> NequValue_u8s8_s8u8_r16
  general     value      u16  u8    8      -> NequValue_u8u16_u8s16_r8
  general     value      u16  u8    16     -> NequValue_u8u16_u8s16_r16
  general     value      s16  u8    8      -> NequValue_u8u16_u8s16_r8
  general     value      s16  u8    16     -> NequValue_u8u16_u8s16_r16
  general     value      u8   s8    8      -> NequValue_u8s8_s8u8_r8
  general     value      u8   s8    16     -> NequValue_u8s8_s8u8_r16
  general     value      s8   s8    8      -> NequValue_u8u8_s8s8_r8
  general     value      s8   s8    16     -> NequValue_u8u8_s8s8_r16
  general     value      u16  s8    8      -> NequValue_s8u16_r8
  general     value      u16  s8    16     -> NequValue_s8u16_r16
  general     value      s16  s8    8      -> NequValue_s8s16_r8
  general     value      s16  s8    16     -> NequValue_s8s16_r16
  general     value      u8   u16   8      -> NequValue_u16u8_s16u8_r8
  general     value      u8   u16   16     -> NequValue_u16u8_s16u8_r16
  general     value      s8   u16   8      -> NequValue_u16s8_r8
  general     value      s8   u16   16     -> NequValue_u16s8_r16
  general     value      u16  u16   8      -> NequValue_u16u16_s16s16_r8
  general     value      u16  u16   16     -> NequValue_u16u16_s16s16_r16
  general     value      s16  u16   8      -> NequValue_u16s16_s16u16_r8
  general     value      s16  u16   16     -> NequValue_u16s16_s16u16_r16
  general     value      u8   s16   8      -> NequValue_u16u8_s16u8_r8
  general     value      u8   s16   16     -> NequValue_u16u8_s16u8_r16
  general     value      s8   s16   8      -> NequValue_s16s8_r8
  general     value      s8   s16   16     -> NequValue_s16s8_r16
  general     value      u16  s16   8      -> NequValue_u16s16_s16u16_r8
  general     value      u16  s16   16     -> NequValue_u16s16_s16u16_r16
  general     value      s16  s16   8      -> NequValue_u16u16_s16s16_r8
  general     value      s16  s16   16     -> NequValue_u16u16_s16s16_r16
  rightconst  value      u8   u8    8      -> NequConstValue_u8u8_s8s8_r8
  rightconst  value      u8   u8    16     -> NequConstValue_u8u8_s8s8_r16
  rightconst  value      s8   u8    8      -> NequConstValue_u8s8_s8u8_r8
  rightconst  value      s8   u8    16     -> NequConstValue_u8s8_s8u8_r16
  rightconst  value      u16  u8    8      -> NequConstValue_u8u16_u8s16_r8
  rightconst  value      u16  u8    16     -> NequConstValue_u8u16_u8s16_r16
  rightconst  value      s16  u8    8      -> NequConstValue_u8u16_u8s16_r8
  rightconst  value      s16  u8    16     -> NequConstValue_u8u16_u8s16_r16
  rightconst  value      u8   s8    8      -> NequConstValue_u8s8_s8u8_r8
  rightconst  value      u8   s8    16     -> NequConstValue_u8s8_s8u8_r16
  rightconst  value      s8   s8    8      -> NequConstValue_u8u8_s8s8_r8
  rightconst  value      s8   s8    16     -> NequConstValue_u8u8_s8s8_r16
  rightconst  value      u16  s8    8      -> NequValue_s8u16_r8
  rightconst  value      u16  s8    16     -> NequValue_s8u16_r16
  rightconst  value      s16  s8    8      -> NequConstValue_s8s16_r8
  rightconst  value      s16  s8    16     -> NequConstValue_s8s16_r16
  rightconst  value      u8   u16   8      -> NequConstValue_u16u8_s16u8_r8
  rightconst  value      u8   u16   16     -> NequConstValue_u16u8_s16u8_r16
  rightconst  value      s8   u16   8      -> NequConstValue_u16s8_r8
  rightconst  value      s8   u16   16     -> NequConstValue_u16s8_r16
  rightconst  value      u16  u16   8      -> NequConstValue_u16u16_s16s16_r8
  rightconst  value      u16  u16   16     -> NequConstValue_u16u16_s16s16_r16
  rightconst  value      s16  u16   8      -> NequConstValue_u16s16_s16u16_r8
  rightconst  value      s16  u16   16     -> NequConstValue_u16s16_s16u16_r16
  rightconst  value      u8   s16   8      -> NequConstValue_u16u8_s16u8_r8
  rightconst  value      u8   s16   16     -> NequConstValue_u16u8_s16u8_r16
  rightconst  value      s8   s16   8      -> NequConstValue_s16s8_r8
  rightconst  value      s8   s16   16     -> NequConstValue_s16s8_r16
  rightconst  value      u16  s16   8      -> NequConstValue_u16s16_s16u16_r8
  rightconst  value      u16  s16   16     -> NequConstValue_u16s16_s16u16_r16
  rightconst  value      s16  s16   8      -> NequConstValue_u16u16_s16s16_r8
  rightconst  value      s16  s16   16     -> NequConstValue_u16u16_s16s16_r16
  general     condition  u32  u32   *      -> NequTest_32
  general     value      u32  u32   8      -> NequValue_32_r8
  general     value      u32  u32   16     -> NequValue_32_r16
  general     condition  s32  u32   *      -> NequTest_32
  general     value      s32  u32   8      -> NequValue_32_r8
  general     value      s32  u32   16     -> NequValue_32_r16
  general     condition  u32  s32   *      -> NequTest_32
  general     value      u32  s32   8      -> NequValue_32_r8
  general     value      u32  s32   16     -> NequValue_32_r16
  general     condition  s32  s32   *      -> NequTest_32
  general     value      s32  s32   8      -> NequValue_32_r8
  general     value      s32  s32   16     -> NequValue_32_r16
  rightconst  condition  u32  u32   *      -> NequTest_32
  rightconst  value      u32  u32   8      -> NequValue_32_r8
  rightconst  value      u32  u32   16     -> NequValue_32_r16
  rightconst  condition  s32  u32   *      -> NequTest_32
  rightconst  value      s32  u32   8      -> NequValue_32_r8
  rightconst  value      s32  u32   16     -> NequValue_32_r16
  rightconst  condition  u32  s32   *      -> NequTest_32
  rightconst  value      u32  s32   8      -> NequValue_32_r8
  rightconst  value      u32  s32   16     -> NequValue_32_r16
  rightconst  condition  s32  s32   *      -> NequTest_32
  rightconst  value      s32  s32   8      -> NequValue_32_r8
  rightconst  value      s32  s32   16     -> NequValue_32_r16
  general     value      32   32    32     -> NequValue_32_r32
  rightconst  value      32   32    32     -> NequValue_32_r32
end
