# '<': the templates of the less-than selector. B (L) is the expression's
# right operand, A (R) its left one. Each decides by the values of A and B
# at their own widths and signedness; a condition leaves for FALSE when A
# is not less than B, a value has bit 0 of its low byte set when it is.
# The 32-bit members follow one rule: the bytes from the top down, the
# top ones biased when both are signed, then the carry (and the signs
# when they differ) decides.
template LessTest_u8u8
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  GOTO_FALSE
end
template LessTest_u8s8
  MEM_TO_W B[0]
  SKIP_IF_NEG B[0]
  MEM_SKIP_IF_LESS A[0]
  GOTO_FALSE
end
template LessTest_u8u16
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  MEM_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LessTest_u8s16
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  MEM_TEST_SKIP_IF_Z B[1]
  SKIP_IF_NOT_NEG B[1]
  GOTO_FALSE
end
template LessTest_u32u32
  MEM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  GOTO_TRUE
  GOTO_FALSE
end
template LessTest_u32s32
  MEM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_NEG B[3]
  SET_C
  SKIP_IF_C
  GOTO_TRUE
  GOTO_FALSE
end
template LessTest_s8u8
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_NOT_NEG A[0]
  MEM_SKIP_IF_EQU B[0]
  GOTO_FALSE
end
template LessTest_s8s8
  MEM_TO_W B[0]
  CLR_C
  SKIP_IF_NOT_NEG B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NEG B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_NOT_NEG A[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
template LessTest_s8u16
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_TRUE
  SKIP_IF_NEG A[0]
  GOTO_FALSE
end
template LessTest_s8s16
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LessTest_s32u32
  MEM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG A[3]
  GOTO_TRUE
  GOTO_FALSE
end
template LessTest_s32s32
  MEM_TO_W A[3]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W B[3]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  GOTO_TRUE
  GOTO_FALSE
end
template LessTest_u16u8
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_FALSE
end
template LessTest_u16s8
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  GOTO +3
  SKIP_IF_NEG B[0]
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_FALSE
end
template LessTest_u16u16
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
template LessTest_u16s16
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG B[1]
  GOTO_FALSE
end
template LessTest_s16u8
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  MEM_TEST_SKIP_IF_Z A[1]
  SKIP_IF_NOT_NEG A[1]
  GOTO_TRUE
  GOTO_FALSE
end
template LessTest_s16s8
  MEM_TO_W A[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG B[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
template LessTest_s16u16
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_C
  GOTO_TRUE
  SKIP_IF_NEG A[1]
  GOTO_FALSE
end
template LessTest_s16s16
  MEM_TO_W A[1]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W B[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
template LessTestConstB_u8u16
  NUM_TO_W B[1]
  VAL_XOR_W_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  VAL_XOR_W_TO_W B[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LessTestConstB_u8s16
  NUM_TO_W B[1]
  VAL_XOR_W_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  VAL_XOR_W_TO_W B[0]
  SKIP_IF_Z
  SKIP_IF_NOT_NEG B[1]
  GOTO_FALSE
end
template LessTestConstB_s8u8
  NUM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_NOT_NEG A[0]
  GOTO_TRUE
  GOTO_FALSE
end
template LessTestConstB_s8u16
  NUM_TO_W B[1]
  VAL_XOR_W_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  VAL_XOR_W_TO_W B[0]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG A[0]
  GOTO_TRUE
  GOTO_FALSE
end
template LessTestConstA_u8u8
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  GOTO_FALSE
end
template LessTestConstA_u8s8
  NUM_TO_W A[0]
  SKIP_IF_NEG B[0]
  MEM_SKIP_IF_MORE B[0]
  GOTO_FALSE
end
template LessTestConstA_u8u16
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_TRUE
  GOTO_FALSE
end
template LessTestConstA_u8s16
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  MEM_TEST_SKIP_IF_Z B[1]
  SKIP_IF_NOT_NEG B[1]
  GOTO_FALSE
end
template LessTestConstA_s8u8
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  SKIP_IF_NOT_NEG A[0]
  GOTO_TRUE
  GOTO_FALSE
end
template LessTestConstA_s8s8
  MEM_TO_W B[0]
  CLR_C
  SKIP_IF_NOT_NEG A[0]
  SKIP_IF_NOT_NEG B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_NEG B[0]
  SKIP_IF_NOT_NEG A[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
template LessTestConstA_s8u16
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_TRUE
  SKIP_IF_NEG A[0]
  GOTO_FALSE
end
template LessTestConstA_u16u8
  ZERO_TO_W
  VAL_XOR_W_TO_W A[1]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_MORE B[0]
  GOTO_FALSE
end
template LessTestConstA_u16s8
  MEM_TO_W B[0]
  VAL_XOR_W_TO_W A[1]
  MEM_SKIP_IF_EQU B[0]
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG B[0]
  GOTO_FALSE
end
template LessTestConstA_s16u8
  ZERO_TO_W
  VAL_XOR_W_TO_W A[1]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_MORE B[0]
  SKIP_IF_NOT_NEG A[1]
  GOTO_TRUE
  GOTO_FALSE
end
template LessTestConstA_s16u16
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG A[1]
  GOTO_TRUE
  GOTO_FALSE
end
template LessValue_u8u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  GOTO_END
  TGL_BIT RES[0] 0
end
template LessValue_u8s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  GOTO_END
  SKIP_IF_NEG B[0]
  TGL_BIT RES[0] 0
end
template LessValue_u8u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  MEM_TEST_SKIP_IF_Z B[1]
  TGL_BIT RES[0] 0
end
template LessValue_u8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  MEM_TEST_SKIP_IF_Z B[1]
  SET_BIT RES[0] 0
  SKIP_IF_NOT_NEG B[1]
  TGL_BIT RES[0] 0
end
template LessValue_u32u32_r8
  CLR_MEM RES[0]
  MEM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  INC_MEM RES[0]
end
template LessValue_u32s32_r8
  CLR_MEM RES[0]
  MEM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_NEG B[3]
  SET_C
  SKIP_IF_C
  INC_MEM RES[0]
end
template LessValue_s8u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_NOT_NEG A[0]
  TGL_BIT RES[0] 0
end
template LessValue_s8s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SET_BIT RES[0] 0
  SKIP_IF_NOT_NEG B[0]
  TGL_BIT RES[0] 0
  SKIP_IF_NEG A[0]
  TGL_BIT RES[0] 0
end
template LessValue_s8u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  MEM_TO_W B[1]
  MEM_SKIP_IF_LESS RES[0]
  SKIP_IF_NOT_NEG A[0]
  TGL_BIT RES[0] 0
end
template LessValue_s8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_C
  GOTO_END
  VAL_SUB_W_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  MEM_SKIP_IF_EQU B[0]
  TGL_BIT RES[0] 0
end
template LessValue_s32u32_r8
  CLR_MEM RES[0]
  MEM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG A[3]
  INC_MEM RES[0]
end
template LessValue_s32s32_r8
  CLR_MEM RES[0]
  MEM_TO_W A[3]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W B[3]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  INC_MEM RES[0]
end
template LessValue_u16u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SET_BIT RES[0] 0
  MEM_SKIP_IF_EQU A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  CLR_MEM RES[0]
end
template LessValue_u16s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  GOTO_END
  SET_BIT RES[0] 0
  SKIP_IF_NEG B[0]
  MEM_TEST_SKIP_IF_Z A[1]
  TGL_BIT RES[0] 0
end
template LessValue_u16u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_C
  TGL_BIT RES[0] 0
end
template LessValue_u16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_C
  SET_BIT RES[0] 0
  SKIP_IF_NOT_NEG B[1]
  CLR_MEM RES[0]
end
template LessValue_s16u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  MEM_SKIP_IF_EQU B[0]
  MEM_TEST_SKIP_IF_Z A[1]
  SKIP_IF_NOT_NEG A[1]
  TGL_BIT RES[0] 0
end
template LessValue_s16s8_r8
  CLR_MEM RES[0]
  MEM_TO_W A[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG B[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  MEM_SKIP_IF_EQU RES[0]
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_C
  TGL_BIT RES[0] 0
end
template LessValue_s16u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG A[1]
  TGL_BIT RES[0] 0
end
template LessValue_s16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W A[1]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W B[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  MEM_SKIP_IF_EQU RES[0]
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_C
  TGL_BIT RES[0] 0
end
template LessValueConstB_u8u16_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  NUM_TO_W B[1]
  MEM_SKIP_IF_EQU RES[0]
  TGL_BIT RES[0] 0
end
template LessValueConstB_u8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  NUM_TO_W B[1]
  MEM_SKIP_IF_LESS RES[0]
  GOTO_END
  SKIP_IF_NEG B[1]
  TGL_BIT RES[0] 0
end
template LessValueConstB_s8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  NUM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_Z
  SET_BIT RES[0] 0
  SKIP_IF_C
  TGL_BIT RES[0] 0
end
template LessValueConstB_s16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  MEM_SKIP_IF_LESS A[0]
  MEM_TEST_SKIP_IF_Z RES[0]
  MEM_TEST_SKIP_IF_Z A[1]
  SKIP_IF_NOT_NEG A[1]
  TGL_BIT RES[0] 0
end
template LessValueConstB_s16s8_r8
  CLR_MEM RES[0]
  MEM_TO_W A[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG B[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  NUM_TO_W B[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_C
  TGL_BIT RES[0] 0
end
template LessValueConstB_s16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W A[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_TO_W B[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  NUM_TO_W B[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_LESS A[0]
  SKIP_IF_C
  TGL_BIT RES[0] 0
end
template LessValueConstA_u8u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  GOTO_END
  TGL_BIT RES[0] 0
end
template LessValueConstA_u8s8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  GOTO_END
  SKIP_IF_NEG B[0]
  TGL_BIT RES[0] 0
end
template LessValueConstA_u8u16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  MEM_TEST_SKIP_IF_Z B[1]
  TGL_BIT RES[0] 0
end
template LessValueConstA_u8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  MEM_TEST_SKIP_IF_Z B[1]
  SET_BIT RES[0] 0
  SKIP_IF_NOT_NEG B[1]
  TGL_BIT RES[0] 0
end
template LessValueConstA_s8u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  SKIP_IF_NOT_NEG A[0]
  TGL_BIT RES[0] 0
end
template LessValueConstA_s8s8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  SET_BIT RES[0] 0
  SKIP_IF_NOT_NEG B[0]
  TGL_BIT RES[0] 0
  SKIP_IF_NEG A[0]
  TGL_BIT RES[0] 0
end
template LessValueConstA_s8u16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  MEM_TEST_SKIP_IF_Z B[1]
  MEM_TEST_SKIP_IF_Z RES[0]
  SKIP_IF_NOT_NEG A[0]
  TGL_BIT RES[0] 0
end
template LessValueConstA_s8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  SKIP_IF_Z
  SET_BIT RES[0] 0
  SKIP_IF_C
  TGL_BIT RES[0] 0
end
template LessValueConstA_u16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  GOTO_END
  NUM_TO_W A[1]
  MEM_SKIP_IF_LESS RES[0]
  TGL_BIT RES[0] 0
end
template LessValueConstA_u16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  SKIP_IF_NEG B[0]
  MEM_SKIP_IF_MORE B[0]
  GOTO_END
  NUM_TO_W A[1]
  MEM_SKIP_IF_LESS RES[0]
  TGL_BIT RES[0] 0
end
template LessValueConstA_u16u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  TGL_BIT RES[0] 0
end
template LessValueConstA_u16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SET_BIT RES[0] 0
  SKIP_IF_C
  SKIP_IF_NOT_NEG B[1]
  TGL_BIT RES[0] 0
end
template LessValueConstA_s16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_MORE B[0]
  GOTO +3
  NUM_TO_W A[1]
  MEM_SKIP_IF_EQU RES[0]
  SKIP_IF_NOT_NEG A[1]
  TGL_BIT RES[0] 0
end
template LessValueConstA_s16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG B[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_MORE B[0]
  SKIP_IF_C
  TGL_BIT RES[0] 0
end
template LessValueConstA_s16s16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[1]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W B[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_MORE B[0]
  SKIP_IF_C
  TGL_BIT RES[0] 0
end

# The constant members: a constant is loaded into W as a literal.
derive LessTest_u8u8 -> LessTestConstB_u8u8 constant B
end
derive LessTest_u8s8 -> LessTestConstB_u8s8 constant B
end
derive LessTest_u32u32 -> LessTestConstB_u32u32 constant B
end
derive LessTest_u32s32 -> LessTestConstB_u32s32 constant B
end
derive LessTest_s8s8 -> LessTestConstB_s8s8 constant B
end
derive LessTest_s8s16 -> LessTestConstB_s8s16 constant B
end
derive LessTest_s32u32 -> LessTestConstB_s32u32 constant B
end
derive LessTest_s32s32 -> LessTestConstB_s32s32 constant B
end
derive LessTest_u16u8 -> LessTestConstB_u16u8 constant B
end
derive LessTest_u16s8 -> LessTestConstB_u16s8 constant B
end
derive LessTest_u16u16 -> LessTestConstB_u16u16 constant B
end
derive LessTest_u16s16 -> LessTestConstB_u16s16 constant B
end
derive LessTest_s16u8 -> LessTestConstB_s16u8 constant B
end
derive LessTest_s16s8 -> LessTestConstB_s16s8 constant B
end
derive LessTest_s16u16 -> LessTestConstB_s16u16 constant B
end
derive LessTest_s16s16 -> LessTestConstB_s16s16 constant B
end
derive LessTest_s8s16 -> LessTestConstA_s8s16 constant A
end
derive LessTest_s32s32 -> LessTestConstA_s32s32 constant A
end
derive LessTest_s16s8 -> LessTestConstA_s16s8 constant A
end
derive LessTest_s16s16 -> LessTestConstA_s16s16 constant A
end
derive LessValue_u8u8_r8 -> LessValueConstB_u8u8_r8 constant B
end
derive LessValue_u8s8_r8 -> LessValueConstB_u8s8_r8 constant B
end
derive LessValue_u32u32_r8 -> LessValueConstB_u32u32_r8 constant B
end
derive LessValue_u32s32_r8 -> LessValueConstB_u32s32_r8 constant B
end
derive LessValue_s8u8_r8 -> LessValueConstB_s8u8_r8 constant B
end
derive LessValue_s8s8_r8 -> LessValueConstB_s8s8_r8 constant B
end
derive LessValue_s8u16_r8 -> LessValueConstB_s8u16_r8 constant B
end
derive LessValue_s32u32_r8 -> LessValueConstB_s32u32_r8 constant B
end
derive LessValue_s32s32_r8 -> LessValueConstB_s32s32_r8 constant B
end
derive LessValue_u16u8_r8 -> LessValueConstB_u16u8_r8 constant B
end
derive LessValue_u16s8_r8 -> LessValueConstB_u16s8_r8 constant B
end
derive LessValue_u16u16_r8 -> LessValueConstB_u16u16_r8 constant B
end
derive LessValue_u16s16_r8 -> LessValueConstB_u16s16_r8 constant B
end
derive LessValue_s16u16_r8 -> LessValueConstB_s16u16_r8 constant B
end
derive LessValue_s32s32_r8 -> LessValueConstA_s32s32_r8 constant A
end

# Wider values clear their upper bytes first; every jump lies behind.
derive LessValue*_r8 -> LessValue*_r16 after 1
  CLR_MEM RES[1]
end
derive LessValue*32_r8 -> LessValue*32_r32 after 1
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
end

# The cases of '<' (left: B, right: A). Two constants are the fold's.
cases Less
  # family     form       left right result -> template
  general     condition  u8   u8    *      -> LessTest_u8u8
  general     condition  s8   u8    *      -> LessTest_u8s8
  general     condition  u16  u8    *      -> LessTest_u8u16
  general     condition  s16  u8    *      -> LessTest_u8s16
  general     condition  u32  u32   *      -> LessTest_u32u32
  general     condition  s32  u32   *      -> LessTest_u32s32
  general     condition  u8   s8    *      -> LessTest_s8u8
  general     condition  s8   s8    *      -> LessTest_s8s8
  general     condition  u16  s8    *      -> LessTest_s8u16
  general     condition  s16  s8    *      -> LessTest_s8s16
  general     condition  u32  s32   *      -> LessTest_s32u32
  general     condition  s32  s32   *      -> LessTest_s32s32
  general     condition  u8   u16   *      -> LessTest_u16u8
  general     condition  s8   u16   *      -> LessTest_u16s8
  general     condition  u16  u16   *      -> LessTest_u16u16
  general     condition  s16  u16   *      -> LessTest_u16s16
  general     condition  u8   s16   *      -> LessTest_s16u8
  general     condition  s8   s16   *      -> LessTest_s16s8
  general     condition  u16  s16   *      -> LessTest_s16u16
  general     condition  s16  s16   *      -> LessTest_s16s16
  leftconst   condition  u8   u8    *      -> LessTestConstB_u8u8
  leftconst   condition  s8   u8    *      -> LessTestConstB_u8s8
  leftconst   condition  u16  u8    *      -> LessTestConstB_u8u16
  leftconst   condition  s16  u8    *      -> LessTestConstB_u8s16
  leftconst   condition  u32  u32   *      -> LessTestConstB_u32u32
  leftconst   condition  s32  u32   *      -> LessTestConstB_u32s32
  leftconst   condition  u8   s8    *      -> LessTestConstB_s8u8
  leftconst   condition  s8   s8    *      -> LessTestConstB_s8s8
  leftconst   condition  u16  s8    *      -> LessTestConstB_s8u16
  leftconst   condition  s16  s8    *      -> LessTestConstB_s8s16
  leftconst   condition  u32  s32   *      -> LessTestConstB_s32u32
  leftconst   condition  s32  s32   *      -> LessTestConstB_s32s32
  leftconst   condition  u8   u16   *      -> LessTestConstB_u16u8
  leftconst   condition  s8   u16   *      -> LessTestConstB_u16s8
  leftconst   condition  u16  u16   *      -> LessTestConstB_u16u16
  leftconst   condition  s16  u16   *      -> LessTestConstB_u16s16
  leftconst   condition  u8   s16   *      -> LessTestConstB_s16u8
  leftconst   condition  s8   s16   *      -> LessTestConstB_s16s8
  leftconst   condition  u16  s16   *      -> LessTestConstB_s16u16
  leftconst   condition  s16  s16   *      -> LessTestConstB_s16s16
  rightconst  condition  u8   u8    *      -> LessTestConstA_u8u8
  rightconst  condition  s8   u8    *      -> LessTestConstA_u8s8
  rightconst  condition  u16  u8    *      -> LessTestConstA_u8u16
  rightconst  condition  s16  u8    *      -> LessTestConstA_u8s16
  rightconst  condition  u32  u32   *      -> LessTest_u32u32
  rightconst  condition  s32  u32   *      -> LessTest_u32s32
  rightconst  condition  u8   s8    *      -> LessTestConstA_s8u8
  rightconst  condition  s8   s8    *      -> LessTestConstA_s8s8
  rightconst  condition  u16  s8    *      -> LessTestConstA_s8u16
  rightconst  condition  s16  s8    *      -> LessTestConstA_s8s16
  rightconst  condition  u32  s32   *      -> LessTest_s32u32
  rightconst  condition  s32  s32   *      -> LessTestConstA_s32s32
  rightconst  condition  u8   u16   *      -> LessTestConstA_u16u8
  rightconst  condition  s8   u16   *      -> LessTestConstA_u16s8
  rightconst  condition  u16  u16   *      -> LessTest_u16u16
  rightconst  condition  s16  u16   *      -> LessTest_u16s16
  rightconst  condition  u8   s16   *      -> LessTestConstA_s16u8
  rightconst  condition  s8   s16   *      -> LessTestConstA_s16s8
  rightconst  condition  u16  s16   *      -> LessTestConstA_s16u16
  rightconst  condition  s16  s16   *      -> LessTestConstA_s16s16
  general     value      u8   u8    8      -> LessValue_u8u8_r8
  general     value      u8   u8    16     -> LessValue_u8u8_r16
  general     value      s8   u8    8      -> LessValue_u8s8_r8
  general     value      s8   u8    16     -> LessValue_u8s8_r16
  general     value      u16  u8    8      -> LessValue_u8u16_r8
  general     value      u16  u8    16     -> LessValue_u8u16_r16
  general     value      s16  u8    8      -> LessValue_u8s16_r8
  general     value      s16  u8    16     -> LessValue_u8s16_r16
  general     value      u32  u32   8      -> LessValue_u32u32_r8
  general     value      u32  u32   16     -> LessValue_u32u32_r16
  general     value      u32  u32   32     -> LessValue_u32u32_r32
  general     value      s32  u32   8      -> LessValue_u32s32_r8
  general     value      s32  u32   16     -> LessValue_u32s32_r16
  general     value      s32  u32   32     -> LessValue_u32s32_r32
  general     value      u8   s8    8      -> LessValue_s8u8_r8
  general     value      u8   s8    16     -> LessValue_s8u8_r16
  general     value      s8   s8    8      -> LessValue_s8s8_r8
  general     value      s8   s8    16     -> LessValue_s8s8_r16
  general     value      u16  s8    8      -> LessValue_s8u16_r8
  general     value      u16  s8    16     -> LessValue_s8u16_r16
  general     value      s16  s8    8      -> LessValue_s8s16_r8
  general     value      s16  s8    16     -> LessValue_s8s16_r16
  general     value      u32  s32   8      -> LessValue_s32u32_r8
  general     value      u32  s32   16     -> LessValue_s32u32_r16
  general     value      u32  s32   32     -> LessValue_s32u32_r32
  general     value      s32  s32   8      -> LessValue_s32s32_r8
  general     value      s32  s32   16     -> LessValue_s32s32_r16
  general     value      s32  s32   32     -> LessValue_s32s32_r32
  general     value      u8   u16   8      -> LessValue_u16u8_r8
  general     value      u8   u16   16     -> LessValue_u16u8_r16
  general     value      s8   u16   8      -> LessValue_u16s8_r8
  general     value      s8   u16   16     -> LessValue_u16s8_r16
  general     value      u16  u16   8      -> LessValue_u16u16_r8
  general     value      u16  u16   16     -> LessValue_u16u16_r16
  general     value      s16  u16   8      -> LessValue_u16s16_r8
  general     value      s16  u16   16     -> LessValue_u16s16_r16
  general     value      u8   s16   8      -> LessValue_s16u8_r8
  general     value      u8   s16   16     -> LessValue_s16u8_r16
  general     value      s8   s16   8      -> LessValue_s16s8_r8
  general     value      s8   s16   16     -> LessValue_s16s8_r16
  general     value      u16  s16   8      -> LessValue_s16u16_r8
  general     value      u16  s16   16     -> LessValue_s16u16_r16
  general     value      s16  s16   8      -> LessValue_s16s16_r8
  general     value      s16  s16   16     -> LessValue_s16s16_r16
  leftconst   value      u8   u8    8      -> LessValueConstB_u8u8_r8
  leftconst   value      u8   u8    16     -> LessValueConstB_u8u8_r16
  leftconst   value      s8   u8    8      -> LessValueConstB_u8s8_r8
  leftconst   value      s8   u8    16     -> LessValueConstB_u8s8_r16
  leftconst   value      u16  u8    8      -> LessValueConstB_u8u16_r8
  leftconst   value      u16  u8    16     -> LessValueConstB_u8u16_r16
  leftconst   value      s16  u8    8      -> LessValueConstB_u8s16_r8
  leftconst   value      s16  u8    16     -> LessValueConstB_u8s16_r16
  leftconst   value      u32  u32   8      -> LessValueConstB_u32u32_r8
  leftconst   value      u32  u32   16     -> LessValueConstB_u32u32_r16
  leftconst   value      u32  u32   32     -> LessValueConstB_u32u32_r32
  leftconst   value      s32  u32   8      -> LessValueConstB_u32s32_r8
  leftconst   value      s32  u32   16     -> LessValueConstB_u32s32_r16
  leftconst   value      s32  u32   32     -> LessValueConstB_u32s32_r32
  leftconst   value      u8   s8    8      -> LessValueConstB_s8u8_r8
  leftconst   value      u8   s8    16     -> LessValueConstB_s8u8_r16
  leftconst   value      s8   s8    8      -> LessValueConstB_s8s8_r8
  leftconst   value      s8   s8    16     -> LessValueConstB_s8s8_r16
  leftconst   value      u16  s8    8      -> LessValueConstB_s8u16_r8
  leftconst   value      u16  s8    16     -> LessValueConstB_s8u16_r16
  leftconst   value      s16  s8    8      -> LessValueConstB_s8s16_r8
  leftconst   value      s16  s8    16     -> LessValueConstB_s8s16_r16
  leftconst   value      u32  s32   8      -> LessValueConstB_s32u32_r8
  leftconst   value      u32  s32   16     -> LessValueConstB_s32u32_r16
  leftconst   value      u32  s32   32     -> LessValueConstB_s32u32_r32
  leftconst   value      s32  s32   8      -> LessValueConstB_s32s32_r8
  leftconst   value      s32  s32   16     -> LessValueConstB_s32s32_r16
  leftconst   value      s32  s32   32     -> LessValueConstB_s32s32_r32
  leftconst   value      u8   u16   8      -> LessValueConstB_u16u8_r8
  leftconst   value      u8   u16   16     -> LessValueConstB_u16u8_r16
  leftconst   value      s8   u16   8      -> LessValueConstB_u16s8_r8
  leftconst   value      s8   u16   16     -> LessValueConstB_u16s8_r16
  leftconst   value      u16  u16   8      -> LessValueConstB_u16u16_r8
  leftconst   value      u16  u16   16     -> LessValueConstB_u16u16_r16
  leftconst   value      s16  u16   8      -> LessValueConstB_u16s16_r8
  leftconst   value      s16  u16   16     -> LessValueConstB_u16s16_r16
  leftconst   value      u8   s16   8      -> LessValueConstB_s16u8_r8
  leftconst   value      u8   s16   16     -> LessValueConstB_s16u8_r16
  leftconst   value      s8   s16   8      -> LessValueConstB_s16s8_r8
  leftconst   value      s8   s16   16     -> LessValueConstB_s16s8_r16
  leftconst   value      u16  s16   8      -> LessValueConstB_s16u16_r8
  leftconst   value      u16  s16   16     -> LessValueConstB_s16u16_r16
  leftconst   value      s16  s16   8      -> LessValueConstB_s16s16_r8
  leftconst   value      s16  s16   16     -> LessValueConstB_s16s16_r16
  rightconst  value      u8   u8    8      -> LessValueConstA_u8u8_r8
  rightconst  value      u8   u8    16     -> LessValueConstA_u8u8_r16
  rightconst  value      s8   u8    8      -> LessValueConstA_u8s8_r8
  rightconst  value      s8   u8    16     -> LessValueConstA_u8s8_r16
  rightconst  value      u16  u8    8      -> LessValueConstA_u8u16_r8
  rightconst  value      u16  u8    16     -> LessValueConstA_u8u16_r16
  rightconst  value      s16  u8    8      -> LessValueConstA_u8s16_r8
  rightconst  value      s16  u8    16     -> LessValueConstA_u8s16_r16
  rightconst  value      u32  u32   8      -> LessValue_u32u32_r8
  rightconst  value      u32  u32   16     -> LessValue_u32u32_r16
  rightconst  value      u32  u32   32     -> LessValue_u32u32_r32
  rightconst  value      s32  u32   8      -> LessValue_u32s32_r8
  rightconst  value      s32  u32   16     -> LessValue_u32s32_r16
  rightconst  value      s32  u32   32     -> LessValue_u32s32_r32
  rightconst  value      u8   s8    8      -> LessValueConstA_s8u8_r8
  rightconst  value      u8   s8    16     -> LessValueConstA_s8u8_r16
  rightconst  value      s8   s8    8      -> LessValueConstA_s8s8_r8
  rightconst  value      s8   s8    16     -> LessValueConstA_s8s8_r16
  rightconst  value      u16  s8    8      -> LessValueConstA_s8u16_r8
  rightconst  value      u16  s8    16     -> LessValueConstA_s8u16_r16
  rightconst  value      s16  s8    8      -> LessValueConstA_s8s16_r8
  rightconst  value      s16  s8    16     -> LessValueConstA_s8s16_r16
  rightconst  value      u32  s32   8      -> LessValue_s32u32_r8
  rightconst  value      u32  s32   16     -> LessValue_s32u32_r16
  rightconst  value      u32  s32   32     -> LessValue_s32u32_r32
  rightconst  value      s32  s32   8      -> LessValueConstA_s32s32_r8
  rightconst  value      s32  s32   16     -> LessValueConstA_s32s32_r16
  rightconst  value      s32  s32   32     -> LessValueConstA_s32s32_r32
  rightconst  value      u8   u16   8      -> LessValueConstA_u16u8_r8
  rightconst  value      u8   u16   16     -> LessValueConstA_u16u8_r16
  rightconst  value      s8   u16   8      -> LessValueConstA_u16s8_r8
  rightconst  value      s8   u16   16     -> LessValueConstA_u16s8_r16
  rightconst  value      u16  u16   8      -> LessValueConstA_u16u16_r8
  rightconst  value      u16  u16   16     -> LessValueConstA_u16u16_r16
  rightconst  value      s16  u16   8      -> LessValueConstA_u16s16_r8
  rightconst  value      s16  u16   16     -> LessValueConstA_u16s16_r16
  rightconst  value      u8   s16   8      -> LessValueConstA_s16u8_r8
  rightconst  value      u8   s16   16     -> LessValueConstA_s16u8_r16
  rightconst  value      s8   s16   8      -> LessValueConstA_s16s8_r8
  rightconst  value      s8   s16   16     -> LessValueConstA_s16s8_r16
  rightconst  value      u16  s16   8      -> LessValue_s16u16_r8
  rightconst  value      u16  s16   16     -> LessValue_s16u16_r16
  rightconst  value      s16  s16   8      -> LessValueConstA_s16s16_r8
  rightconst  value      s16  s16   16     -> LessValueConstA_s16s16_r16
end
