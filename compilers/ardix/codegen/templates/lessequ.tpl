# '<=': the templates of the less-or-equal selector. B (L) is the
# expression's right operand, A (R) its left one. Each decides by the
# values of A and B at their own widths and signedness; a condition
# leaves for FALSE when A is above B, a value is 1 when it is not.
template LessequTest_u8u8
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTest_u8s8
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_NOT_NEG B[0]
  GOTO_FALSE
end
template LessequTest_u8u16
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  GOTO_TRUE
  MEM_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LessequTest_u8s16
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_SKIP_IF_EQU B[0]
  MEM_TEST_SKIP_IF_Z B[1]
  SKIP_IF_NOT_NEG B[1]
  GOTO_FALSE
end
template LessequTest_u32u32
  MEM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTest_u32s32
  MEM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  CLR_Z
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG B[3]
  GOTO_FALSE
end
template LessequTest_s8u8
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  GOTO_TRUE
  SKIP_IF_NEG A[0]
  GOTO_FALSE
end
template LessequTest_s8s8
  MEM_TO_W B[0]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[0]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTest_s8u16
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_TRUE
  SKIP_IF_NEG A[0]
  GOTO_FALSE
end
template LessequTest_s8s16
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTest_s32u32
  MEM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[3]
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTest_s32s32
  MEM_TO_W B[3]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[3]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTest_u16u8
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_FALSE
end
template LessequTest_u16s8
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_FALSE
  SKIP_IF_NOT_NEG B[0]
  GOTO_FALSE
end
template LessequTest_u16u16
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  MEM_TO_W A[1]
  MEM_SKIP_IF_EQU B[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTest_u16s16
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG B[1]
  GOTO_FALSE
end
template LessequTest_s16u8
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  SKIP_IF_NOT_NEG A[1]
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTest_s16s8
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
  SKIP_IF_NOT_Z
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTest_s16u16
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[1]
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTest_s16s16
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstB_u8u8
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstB_u8s8
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_NOT_NEG B[0]
  GOTO_FALSE
end
template LessequTestConstB_u8u16
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  GOTO_TRUE
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LessequTestConstB_u8s16
  NUM_TO_W B[0]
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_NOT_NEG B[1]
  GOTO_FALSE
end
template LessequTestConstB_s8u8
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  GOTO_TRUE
  SKIP_IF_NEG A[0]
  GOTO_FALSE
end
template LessequTestConstB_s8s8
  NUM_TO_W B[0]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[0]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstB_s8u16
  NUM_TO_W B[0]
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_MORE A[0]
  GOTO_TRUE
  SKIP_IF_NEG A[0]
  GOTO_FALSE
end
template LessequTestConstB_s8s16
  NUM_TO_W B[1]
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
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstB_s32s32
  NUM_TO_W B[3]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[3]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTestConstB_u16u8
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_FALSE
end
template LessequTestConstB_u16s8
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_FALSE
  SKIP_IF_NOT_NEG B[0]
  GOTO_FALSE
end
template LessequTestConstB_u16u16
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstB_u16s16
  NUM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_Z
  SKIP_IF_C
  SKIP_IF_NOT_NEG B[1]
  GOTO_FALSE
end
template LessequTestConstB_s16u8
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  SKIP_IF_NOT_NEG A[1]
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTestConstB_s16s8
  CLR_MEM T4[0]
  SET_BIT T4[0] 7
  SKIP_IF_NOT_NEG B[0]
  DEC_MEM T4[0]
  MEM_TO_W A[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstB_s16u16
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  GOTO_TRUE
  SKIP_IF_NEG A[1]
  GOTO_FALSE
end
template LessequTestConstB_s16s16
  NUM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstA_u8u8
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTestConstA_u8s8
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  SKIP_IF_NOT_NEG B[0]
  GOTO_FALSE
end
template LessequTestConstA_u8u16
  MEM_TO_W B[1]
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  GOTO_TRUE
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LessequTestConstA_u8s16
  MEM_TO_W B[1]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_LESS B[0]
  SKIP_IF_NOT_NEG B[1]
  GOTO_FALSE
end
template LessequTestConstA_u32u32
  NUM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  NUM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTestConstA_u32s32
  NUM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  NUM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  CLR_Z
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG B[3]
  GOTO_FALSE
end
template LessequTestConstA_s8u8
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  GOTO_TRUE
  SKIP_IF_NEG A[0]
  GOTO_FALSE
end
template LessequTestConstA_s8s8
  MEM_TO_W B[0]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_TO_W A[0]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstA_s8u16
  MEM_TO_W B[1]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_LESS B[0]
  GOTO_TRUE
  SKIP_IF_NEG A[0]
  GOTO_FALSE
end
template LessequTestConstA_s8s16
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstA_s32u32
  NUM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  NUM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[3]
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTestConstA_s32s32
  MEM_TO_W B[3]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_TO_W A[3]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +11
  NUM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTestConstA_u16u8
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[0]
  MEM_SKIP_IF_EQU B[0]
  GOTO_FALSE
end
template LessequTestConstA_u16s8
  MEM_TO_W B[0]
  NUM_TO_W A[0]
  SKIP_IF_NEG B[0]
  TEST_MEM A[1]
  MEM_SKIP_IF_LESS B[0]
  SKIP_IF_Z
  GOTO_FALSE
end
template LessequTestConstA_u16u16
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequTestConstA_s16u8
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[0]
  MEM_SKIP_IF_EQU B[0]
  SKIP_IF_NOT_NEG A[1]
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTestConstA_s16s8
  NUM_TO_W A[1]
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
  SKIP_IF_NOT_Z
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTestConstA_s16u16
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[1]
  GOTO_TRUE
  GOTO_FALSE
end
template LessequTestConstA_s16s16
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_TO_W A[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequValue_u8u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  INC_MEM RES[0]
end
template LessequValue_u8s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  SKIP_IF_NOT_NEG B[0]
  GOTO_END
  MEM_SKIP_IF_MORE A[0]
  INC_MEM RES[0]
end
template LessequValue_u8u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_NOT_NEG B[1]
  MEM_TEST_SKIP_IF_Z B[1]
  INC_MEM RES[0]
end
template LessequValue_u8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  SKIP_IF_NOT_NEG B[1]
  GOTO_END
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_NOT_NEG B[1]
  MEM_TEST_SKIP_IF_Z B[1]
  INC_MEM RES[0]
end
template LessequValue_u32u32_r8
  CLR_MEM RES[0]
  MEM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValue_u32s32_r8
  CLR_MEM RES[0]
  MEM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  CLR_Z
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG B[3]
  GOTO_END
  INC_MEM RES[0]
end
template LessequValue_s8u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  SKIP_IF_NEG A[0]
  MEM_SKIP_IF_MORE A[0]
  INC_MEM RES[0]
end
template LessequValue_s8s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[0]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValue_s8u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  SKIP_IF_NEG A[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_NOT_NEG B[1]
  MEM_TEST_SKIP_IF_Z B[1]
  INC_MEM RES[0]
end
template LessequValue_s8s16_r8
  CLR_MEM RES[0]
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
  INC_MEM RES[0]
end
template LessequValue_s32u32_r8
  CLR_MEM RES[0]
  MEM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[3]
  INC_MEM RES[0]
end
template LessequValue_s32s32_r8
  CLR_MEM RES[0]
  MEM_TO_W B[3]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[3]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValue_u16u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_END
  INC_MEM RES[0]
end
template LessequValue_u16s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  SKIP_IF_NEG B[0]
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_END
  MEM_SKIP_IF_MORE A[0]
  INC_MEM RES[0]
end
template LessequValue_u16u16_r8
  CLR_MEM RES[0]
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValue_u16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_C
  GOTO_END
  SKIP_IF_NEG B[1]
  INC_MEM RES[0]
end
template LessequValue_s16u8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  SKIP_IF_NOT_NEG A[1]
  INC_MEM RES[0]
end
template LessequValue_s16s8_r8
  CLR_MEM RES[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG B[0]
  NUM_127_TO_W
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValue_s16u16_r8
  CLR_MEM RES[0]
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[1]
  INC_MEM RES[0]
end
template LessequValue_s16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstB_u8u8_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  INC_MEM RES[0]
end
template LessequValueConstB_u8s8_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  SKIP_IF_NOT_NEG B[0]
  GOTO_END
  MEM_SKIP_IF_MORE A[0]
  INC_MEM RES[0]
end
template LessequValueConstB_u8u16_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W B[0]
  VAL_SUB_W_TO_W B[1]
  NUM_TO_W B[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_MORE A[0]
  INC_MEM RES[0]
end
template LessequValueConstB_u8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  XOR_80_W
  SKIP_IF_NOT_NEG B[1]
  GOTO_END
  VAL_SUB_W_TO_W B[0]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LessequValueConstB_s8u8_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  SKIP_IF_NEG A[0]
  MEM_SKIP_IF_MORE A[0]
  INC_MEM RES[0]
end
template LessequValueConstB_s8s8_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[0]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstB_s8u16_r8
  CLR_MEM RES[0]
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  NUM_TO_W B[1]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[0]
  GOTO +3
  VAL_SUB_W_TO_W A[0]
  MEM_SKIP_IF_EQU A[0]
  INC_MEM RES[0]
end
template LessequValueConstB_s8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W B[1]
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
  INC_MEM RES[0]
end
template LessequValueConstB_s32s32_r8
  CLR_MEM RES[0]
  NUM_TO_W B[3]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[3]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +11
  MEM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstB_u16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_END
  INC_MEM RES[0]
end
template LessequValueConstB_u16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  SKIP_IF_NEG B[0]
  MEM_TEST_SKIP_IF_Z A[1]
  GOTO_END
  MEM_SKIP_IF_MORE A[0]
  INC_MEM RES[0]
end
template LessequValueConstB_u16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG B[1]
  GOTO_END
  INC_MEM RES[0]
end
template LessequValueConstB_s16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W B[0]
  MEM_SKIP_IF_MORE A[0]
  MEM_TEST_SKIP_IF_Z A[1]
  SKIP_IF_NOT_NEG A[1]
  INC_MEM RES[0]
end
template LessequValueConstB_s16u16_r8
  CLR_MEM RES[0]
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[1]
  INC_MEM RES[0]
end
template LessequValueConstB_s16s16_r8
  CLR_MEM RES[0]
  NUM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstA_u8u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  INC_MEM RES[0]
end
template LessequValueConstA_u8s8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  SKIP_IF_NOT_NEG B[0]
  GOTO_END
  MEM_SKIP_IF_LESS B[0]
  INC_MEM RES[0]
end
template LessequValueConstA_u8u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_LESS B[0]
  INC_MEM RES[0]
end
template LessequValueConstA_u8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_LESS B[0]
  SKIP_IF_NOT_NEG B[1]
  GOTO_END
  INC_MEM RES[0]
end
template LessequValueConstA_u32u32_r8
  CLR_MEM RES[0]
  NUM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  NUM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstA_u32s32_r8
  CLR_MEM RES[0]
  NUM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  NUM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  CLR_Z
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG B[3]
  GOTO_END
  INC_MEM RES[0]
end
template LessequValueConstA_s8u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  SKIP_IF_NEG A[0]
  MEM_SKIP_IF_LESS B[0]
  INC_MEM RES[0]
end
template LessequValueConstA_s8s8_r8
  CLR_MEM RES[0]
  MEM_TO_W B[0]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_TO_W A[0]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstA_s8u16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  SKIP_IF_NEG A[0]
  NUM_TO_W A[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_LESS B[0]
  INC_MEM RES[0]
end
template LessequValueConstA_s8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_127_TO_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstA_s32u32_r8
  CLR_MEM RES[0]
  NUM_TO_W A[3]
  VAL_SUB_W_TO_W B[3]
  SKIP_IF_Z
  GOTO +11
  NUM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[3]
  INC_MEM RES[0]
end
template LessequValueConstA_s32s32_r8
  CLR_MEM RES[0]
  MEM_TO_W B[3]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_TO_W A[3]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +11
  NUM_TO_W A[2]
  VAL_SUB_W_TO_W B[2]
  SKIP_IF_Z
  GOTO +7
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstA_u16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template LessequValueConstA_u16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[1]
  SKIP_IF_NOT_NEG B[0]
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template LessequValueConstA_u16u16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstA_u16s16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  SKIP_IF_NOT_NEG B[1]
  GOTO_END
  INC_MEM RES[0]
end
template LessequValueConstA_s16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  MEM_SKIP_IF_LESS B[0]
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[0]
  MEM_SKIP_IF_EQU B[0]
  SKIP_IF_NOT_NEG A[1]
  INC_MEM RES[0]
end
template LessequValueConstA_s16s8_r8
  CLR_MEM RES[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG B[0]
  NUM_127_TO_W
  W_TO_MEM T4[0]
  NUM_TO_W A[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequValueConstA_s16u16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  SKIP_IF_NOT_NEG A[1]
  INC_MEM RES[0]
end
template LessequValueConstA_s16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W B[1]
  XOR_80_W
  W_TO_MEM T4[0]
  NUM_TO_W A[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end


# Wider values clear their upper bytes first; every jump lies behind.
derive LessequValue*_r8 -> LessequValue*_r16 after 1
  CLR_MEM RES[1]
end
derive LessequValue*32_r8 -> LessequValue*32_r32 after 1
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
end

# The cases of '<=' (left: B, right: A). Two constants are the fold's.
cases Lessequ
  # family     form       left right result -> template
  general     condition  u8   u8    *      -> LessequTest_u8u8
  general     condition  s8   u8    *      -> LessequTest_u8s8
  general     condition  u16  u8    *      -> LessequTest_u8u16
  general     condition  s16  u8    *      -> LessequTest_u8s16
  general     condition  u32  u32   *      -> LessequTest_u32u32
  general     condition  s32  u32   *      -> LessequTest_u32s32
  general     condition  u8   s8    *      -> LessequTest_s8u8
  general     condition  s8   s8    *      -> LessequTest_s8s8
  general     condition  u16  s8    *      -> LessequTest_s8u16
  general     condition  s16  s8    *      -> LessequTest_s8s16
  general     condition  u32  s32   *      -> LessequTest_s32u32
  general     condition  s32  s32   *      -> LessequTest_s32s32
  general     condition  u8   u16   *      -> LessequTest_u16u8
  general     condition  s8   u16   *      -> LessequTest_u16s8
  general     condition  u16  u16   *      -> LessequTest_u16u16
  general     condition  s16  u16   *      -> LessequTest_u16s16
  general     condition  u8   s16   *      -> LessequTest_s16u8
  general     condition  s8   s16   *      -> LessequTest_s16s8
  general     condition  u16  s16   *      -> LessequTest_s16u16
  general     condition  s16  s16   *      -> LessequTest_s16s16
  leftconst   condition  u8   u8    *      -> LessequTestConstB_u8u8
  leftconst   condition  s8   u8    *      -> LessequTestConstB_u8s8
  leftconst   condition  u16  u8    *      -> LessequTestConstB_u8u16
  leftconst   condition  s16  u8    *      -> LessequTestConstB_u8s16
  leftconst   condition  u32  u32   *      -> LessequTest_u32u32
  leftconst   condition  s32  u32   *      -> LessequTest_u32s32
  leftconst   condition  u8   s8    *      -> LessequTestConstB_s8u8
  leftconst   condition  s8   s8    *      -> LessequTestConstB_s8s8
  leftconst   condition  u16  s8    *      -> LessequTestConstB_s8u16
  leftconst   condition  s16  s8    *      -> LessequTestConstB_s8s16
  leftconst   condition  u32  s32   *      -> LessequTest_s32u32
  leftconst   condition  s32  s32   *      -> LessequTestConstB_s32s32
  leftconst   condition  u8   u16   *      -> LessequTestConstB_u16u8
  leftconst   condition  s8   u16   *      -> LessequTestConstB_u16s8
  leftconst   condition  u16  u16   *      -> LessequTestConstB_u16u16
  leftconst   condition  s16  u16   *      -> LessequTestConstB_u16s16
  leftconst   condition  u8   s16   *      -> LessequTestConstB_s16u8
  leftconst   condition  s8   s16   *      -> LessequTestConstB_s16s8
  leftconst   condition  u16  s16   *      -> LessequTestConstB_s16u16
  leftconst   condition  s16  s16   *      -> LessequTestConstB_s16s16
  rightconst  condition  u8   u8    *      -> LessequTestConstA_u8u8
  rightconst  condition  s8   u8    *      -> LessequTestConstA_u8s8
  rightconst  condition  u16  u8    *      -> LessequTestConstA_u8u16
  rightconst  condition  s16  u8    *      -> LessequTestConstA_u8s16
  rightconst  condition  u32  u32   *      -> LessequTestConstA_u32u32
  rightconst  condition  s32  u32   *      -> LessequTestConstA_u32s32
  rightconst  condition  u8   s8    *      -> LessequTestConstA_s8u8
  rightconst  condition  s8   s8    *      -> LessequTestConstA_s8s8
  rightconst  condition  u16  s8    *      -> LessequTestConstA_s8u16
  rightconst  condition  s16  s8    *      -> LessequTestConstA_s8s16
  rightconst  condition  u32  s32   *      -> LessequTestConstA_s32u32
  rightconst  condition  s32  s32   *      -> LessequTestConstA_s32s32
  rightconst  condition  u8   u16   *      -> LessequTestConstA_u16u8
  rightconst  condition  s8   u16   *      -> LessequTestConstA_u16s8
  rightconst  condition  u16  u16   *      -> LessequTestConstA_u16u16
  rightconst  condition  s16  u16   *      -> LessequTest_u16s16
  rightconst  condition  u8   s16   *      -> LessequTestConstA_s16u8
  rightconst  condition  s8   s16   *      -> LessequTestConstA_s16s8
  rightconst  condition  u16  s16   *      -> LessequTestConstA_s16u16
  rightconst  condition  s16  s16   *      -> LessequTestConstA_s16s16
  general     value      u8   u8    8      -> LessequValue_u8u8_r8
  general     value      u8   u8    16     -> LessequValue_u8u8_r16
  general     value      s8   u8    8      -> LessequValue_u8s8_r8
  general     value      s8   u8    16     -> LessequValue_u8s8_r16
  general     value      u16  u8    8      -> LessequValue_u8u16_r8
  general     value      u16  u8    16     -> LessequValue_u8u16_r16
  general     value      s16  u8    8      -> LessequValue_u8s16_r8
  general     value      s16  u8    16     -> LessequValue_u8s16_r16
  general     value      u32  u32   8      -> LessequValue_u32u32_r8
  general     value      u32  u32   16     -> LessequValue_u32u32_r16
  general     value      u32  u32   32     -> LessequValue_u32u32_r32
  general     value      s32  u32   8      -> LessequValue_u32s32_r8
  general     value      s32  u32   16     -> LessequValue_u32s32_r16
  general     value      s32  u32   32     -> LessequValue_u32s32_r32
  general     value      u8   s8    8      -> LessequValue_s8u8_r8
  general     value      u8   s8    16     -> LessequValue_s8u8_r16
  general     value      s8   s8    8      -> LessequValue_s8s8_r8
  general     value      s8   s8    16     -> LessequValue_s8s8_r16
  general     value      u16  s8    8      -> LessequValue_s8u16_r8
  general     value      u16  s8    16     -> LessequValue_s8u16_r16
  general     value      s16  s8    8      -> LessequValue_s8s16_r8
  general     value      s16  s8    16     -> LessequValue_s8s16_r16
  general     value      u32  s32   8      -> LessequValue_s32u32_r8
  general     value      u32  s32   16     -> LessequValue_s32u32_r16
  general     value      u32  s32   32     -> LessequValue_s32u32_r32
  general     value      s32  s32   8      -> LessequValue_s32s32_r8
  general     value      s32  s32   16     -> LessequValue_s32s32_r16
  general     value      s32  s32   32     -> LessequValue_s32s32_r32
  general     value      u8   u16   8      -> LessequValue_u16u8_r8
  general     value      u8   u16   16     -> LessequValue_u16u8_r16
  general     value      s8   u16   8      -> LessequValue_u16s8_r8
  general     value      s8   u16   16     -> LessequValue_u16s8_r16
  general     value      u16  u16   8      -> LessequValue_u16u16_r8
  general     value      u16  u16   16     -> LessequValue_u16u16_r16
  general     value      s16  u16   8      -> LessequValue_u16s16_r8
  general     value      s16  u16   16     -> LessequValue_u16s16_r16
  general     value      u8   s16   8      -> LessequValue_s16u8_r8
  general     value      u8   s16   16     -> LessequValue_s16u8_r16
  general     value      s8   s16   8      -> LessequValue_s16s8_r8
  general     value      s8   s16   16     -> LessequValue_s16s8_r16
  general     value      u16  s16   8      -> LessequValue_s16u16_r8
  general     value      u16  s16   16     -> LessequValue_s16u16_r16
  general     value      s16  s16   8      -> LessequValue_s16s16_r8
  general     value      s16  s16   16     -> LessequValue_s16s16_r16
  leftconst   value      u8   u8    8      -> LessequValueConstB_u8u8_r8
  leftconst   value      u8   u8    16     -> LessequValueConstB_u8u8_r16
  leftconst   value      s8   u8    8      -> LessequValueConstB_u8s8_r8
  leftconst   value      s8   u8    16     -> LessequValueConstB_u8s8_r16
  leftconst   value      u16  u8    8      -> LessequValueConstB_u8u16_r8
  leftconst   value      u16  u8    16     -> LessequValueConstB_u8u16_r16
  leftconst   value      s16  u8    8      -> LessequValueConstB_u8s16_r8
  leftconst   value      s16  u8    16     -> LessequValueConstB_u8s16_r16
  leftconst   value      u32  u32   8      -> LessequValue_u32u32_r8
  leftconst   value      u32  u32   16     -> LessequValue_u32u32_r16
  leftconst   value      u32  u32   32     -> LessequValue_u32u32_r32
  leftconst   value      s32  u32   8      -> LessequValue_u32s32_r8
  leftconst   value      s32  u32   16     -> LessequValue_u32s32_r16
  leftconst   value      s32  u32   32     -> LessequValue_u32s32_r32
  leftconst   value      u8   s8    8      -> LessequValueConstB_s8u8_r8
  leftconst   value      u8   s8    16     -> LessequValueConstB_s8u8_r16
  leftconst   value      s8   s8    8      -> LessequValueConstB_s8s8_r8
  leftconst   value      s8   s8    16     -> LessequValueConstB_s8s8_r16
  leftconst   value      u16  s8    8      -> LessequValueConstB_s8u16_r8
  leftconst   value      u16  s8    16     -> LessequValueConstB_s8u16_r16
  leftconst   value      s16  s8    8      -> LessequValueConstB_s8s16_r8
  leftconst   value      s16  s8    16     -> LessequValueConstB_s8s16_r16
  leftconst   value      u32  s32   8      -> LessequValue_s32u32_r8
  leftconst   value      u32  s32   16     -> LessequValue_s32u32_r16
  leftconst   value      u32  s32   32     -> LessequValue_s32u32_r32
  leftconst   value      s32  s32   8      -> LessequValueConstB_s32s32_r8
  leftconst   value      s32  s32   16     -> LessequValueConstB_s32s32_r16
  leftconst   value      s32  s32   32     -> LessequValueConstB_s32s32_r32
  leftconst   value      u8   u16   8      -> LessequValueConstB_u16u8_r8
  leftconst   value      u8   u16   16     -> LessequValueConstB_u16u8_r16
  leftconst   value      s8   u16   8      -> LessequValueConstB_u16s8_r8
  leftconst   value      s8   u16   16     -> LessequValueConstB_u16s8_r16
  leftconst   value      u16  u16   8      -> LessequValue_u16u16_r8
  leftconst   value      u16  u16   16     -> LessequValue_u16u16_r16
  leftconst   value      s16  u16   8      -> LessequValueConstB_u16s16_r8
  leftconst   value      s16  u16   16     -> LessequValueConstB_u16s16_r16
  leftconst   value      u8   s16   8      -> LessequValueConstB_s16u8_r8
  leftconst   value      u8   s16   16     -> LessequValueConstB_s16u8_r16
  leftconst   value      s8   s16   8      -> LessequValue_s16s8_r8
  leftconst   value      s8   s16   16     -> LessequValue_s16s8_r16
  leftconst   value      u16  s16   8      -> LessequValueConstB_s16u16_r8
  leftconst   value      u16  s16   16     -> LessequValueConstB_s16u16_r16
  leftconst   value      s16  s16   8      -> LessequValueConstB_s16s16_r8
  leftconst   value      s16  s16   16     -> LessequValueConstB_s16s16_r16
  rightconst  value      u8   u8    8      -> LessequValueConstA_u8u8_r8
  rightconst  value      u8   u8    16     -> LessequValueConstA_u8u8_r16
  rightconst  value      s8   u8    8      -> LessequValueConstA_u8s8_r8
  rightconst  value      s8   u8    16     -> LessequValueConstA_u8s8_r16
  rightconst  value      u16  u8    8      -> LessequValueConstA_u8u16_r8
  rightconst  value      u16  u8    16     -> LessequValueConstA_u8u16_r16
  rightconst  value      s16  u8    8      -> LessequValueConstA_u8s16_r8
  rightconst  value      s16  u8    16     -> LessequValueConstA_u8s16_r16
  rightconst  value      u32  u32   8      -> LessequValueConstA_u32u32_r8
  rightconst  value      u32  u32   16     -> LessequValueConstA_u32u32_r16
  rightconst  value      u32  u32   32     -> LessequValueConstA_u32u32_r32
  rightconst  value      s32  u32   8      -> LessequValueConstA_u32s32_r8
  rightconst  value      s32  u32   16     -> LessequValueConstA_u32s32_r16
  rightconst  value      s32  u32   32     -> LessequValueConstA_u32s32_r32
  rightconst  value      u8   s8    8      -> LessequValueConstA_s8u8_r8
  rightconst  value      u8   s8    16     -> LessequValueConstA_s8u8_r16
  rightconst  value      s8   s8    8      -> LessequValueConstA_s8s8_r8
  rightconst  value      s8   s8    16     -> LessequValueConstA_s8s8_r16
  rightconst  value      u16  s8    8      -> LessequValueConstA_s8u16_r8
  rightconst  value      u16  s8    16     -> LessequValueConstA_s8u16_r16
  rightconst  value      s16  s8    8      -> LessequValueConstA_s8s16_r8
  rightconst  value      s16  s8    16     -> LessequValueConstA_s8s16_r16
  rightconst  value      u32  s32   8      -> LessequValueConstA_s32u32_r8
  rightconst  value      u32  s32   16     -> LessequValueConstA_s32u32_r16
  rightconst  value      u32  s32   32     -> LessequValueConstA_s32u32_r32
  rightconst  value      s32  s32   8      -> LessequValueConstA_s32s32_r8
  rightconst  value      s32  s32   16     -> LessequValueConstA_s32s32_r16
  rightconst  value      s32  s32   32     -> LessequValueConstA_s32s32_r32
  rightconst  value      u8   u16   8      -> LessequValueConstA_u16u8_r8
  rightconst  value      u8   u16   16     -> LessequValueConstA_u16u8_r16
  rightconst  value      s8   u16   8      -> LessequValueConstA_u16s8_r8
  rightconst  value      s8   u16   16     -> LessequValueConstA_u16s8_r16
  rightconst  value      u16  u16   8      -> LessequValueConstA_u16u16_r8
  rightconst  value      u16  u16   16     -> LessequValueConstA_u16u16_r16
  rightconst  value      s16  u16   8      -> LessequValueConstA_u16s16_r8
  rightconst  value      s16  u16   16     -> LessequValueConstA_u16s16_r16
  rightconst  value      u8   s16   8      -> LessequValueConstA_s16u8_r8
  rightconst  value      u8   s16   16     -> LessequValueConstA_s16u8_r16
  rightconst  value      s8   s16   8      -> LessequValueConstA_s16s8_r8
  rightconst  value      s8   s16   16     -> LessequValueConstA_s16s8_r16
  rightconst  value      u16  s16   8      -> LessequValueConstA_s16u16_r8
  rightconst  value      u16  s16   16     -> LessequValueConstA_s16u16_r16
  rightconst  value      s16  s16   8      -> LessequValueConstA_s16s16_r8
  rightconst  value      s16  s16   16     -> LessequValueConstA_s16s16_r16
end
