# '==': the templates of the equality selector. L left, R right, RES result.
# Value templates clear every result byte first.
template EquTest_u8u8_s8s8
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
end
template EquTest_u8s8_s8u8
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  SKIP_IF_NOT_NEG L[0]
  GOTO_FALSE
end
template EquTest_u8u16_u8s16
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  MEM_TO_W R[1]
  SKIP_IF_Z
  GOTO_FALSE
end
template EquTest_s8u16
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG L[0]
  GOTO_FALSE
end
template EquTest_s8s16
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  VAL_SUB_W_TO_W L[0]
  SKIP_IF_NOT_NEG L[0]
  FF_TO_W
  MEM_SKIP_IF_EQU R[1]
  GOTO_FALSE
end
template EquTest_u16u8_s16u8
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  MEM_TO_W L[1]
  SKIP_IF_Z
  GOTO_FALSE
end
template EquTest_u16s8
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG L[0]
  GOTO_FALSE
end
template EquTest_u16u16_s16s16
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  MEM_TO_W L[1]
  MEM_SKIP_IF_EQU R[1]
  GOTO_FALSE
end
template EquTest_u16s16_s16u16
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  MEM_TO_W L[1]
  SKIP_IF_NEG L[1]
  MEM_SKIP_IF_EQU R[1]
  GOTO_FALSE
end
template EquTest_s16s8
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  VAL_SUB_W_TO_W L[0]
  SKIP_IF_NOT_NEG L[0]
  FF_TO_W
  MEM_SKIP_IF_EQU L[1]
  GOTO_FALSE
end
template EquTest_32
  MEM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  GOTO_FALSE
end
template EquValue_u8u8_s8s8_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +2
  INC_MEM RES[0]
end
template EquValue_u8u8_s8s8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +2
  INC_MEM RES[0]
end
template EquValue_u8s8_s8u8_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +3
  SKIP_IF_NEG L[0]
  INC_MEM RES[0]
end
template EquValue_u8s8_s8u8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +3
  SKIP_IF_NEG L[0]
  INC_MEM RES[0]
end
template EquValue_u8u16_u8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +4
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_u8u16_u8s16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +4
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_s8u16_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +5
  SKIP_IF_NEG L[0]
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_s8u16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +5
  SKIP_IF_NEG L[0]
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_s8s16_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +7
  MEM_TO_W R[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_s8s16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +7
  MEM_TO_W R[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_u16u8_s16u8_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +4
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_u16u8_s16u8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +4
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_u16s8_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +5
  SKIP_IF_NEG L[0]
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_u16s8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +5
  SKIP_IF_NEG L[0]
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_u16u16_s16s16_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +5
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_u16u16_s16s16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +5
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_u16s16_s16u16_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +6
  MEM_TO_W L[1]
  MEM_SKIP_IF_EQU R[1]
  GOTO +3
  SKIP_IF_NEG L[1]
  INC_MEM RES[0]
end
template EquValue_u16s16_s16u16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +6
  MEM_TO_W L[1]
  MEM_SKIP_IF_EQU R[1]
  GOTO +3
  SKIP_IF_NEG L[1]
  INC_MEM RES[0]
end
template EquValue_s16s8_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +7
  MEM_TO_W L[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_s16s8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +7
  MEM_TO_W L[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquValue_32_r8
  CLR_MEM RES[0]
  INC_MEM RES[0]
  MEM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  CLR_MEM RES[0]
end
template EquValue_32_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  INC_MEM RES[0]
  MEM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  CLR_MEM RES[0]
end
template EquValue_32_r32
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  INC_MEM RES[0]
  MEM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  CLR_MEM RES[0]
end
template EquLeftConstTest_u8u8_s8s8
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
end
template EquLeftConstTest_u8s8_s8u8
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  SKIP_IF_NOT_NEG L[0]
  GOTO_FALSE
end
template EquLeftConstTest_u8u16_u8s16
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  MEM_TO_W R[1]
  SKIP_IF_Z
  GOTO_FALSE
end
template EquLeftConstTest_s8u16
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG L[0]
  GOTO_FALSE
end
template EquLeftConstTest_s8s16
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  VAL_SUB_W_TO_W L[0]
  SKIP_IF_NOT_NEG L[0]
  FF_TO_W
  MEM_SKIP_IF_EQU R[1]
  GOTO_FALSE
end
template EquLeftConstTest_u16u8_s16u8
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  VAL_XOR_W_TO_W L[1]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
end
template EquLeftConstTest_u16s8
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  VAL_XOR_W_TO_W L[1]
  SKIP_IF_NEG L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
end
template EquLeftConstTest_u16u16_s16s16
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  NUM_TO_W L[1]
  MEM_SKIP_IF_EQU R[1]
  GOTO_FALSE
end
template EquLeftConstTest_u16s16_s16u16
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  NUM_TO_W L[1]
  SKIP_IF_NEG L[1]
  MEM_SKIP_IF_EQU R[1]
  GOTO_FALSE
end
template EquLeftConstTest_s16s8
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO_FALSE
  VAL_SUB_W_TO_W L[0]
  SKIP_IF_NOT_NEG L[0]
  FF_TO_W
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_Z
  GOTO_FALSE
end
template EquLeftConstTest_32
  NUM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_FALSE
  NUM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  GOTO_FALSE
  NUM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  GOTO_FALSE
  NUM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  GOTO_FALSE
end
template EquLeftConstValue_u8u8_s8s8_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +2
  INC_MEM RES[0]
end
template EquLeftConstValue_u8u8_s8s8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +2
  INC_MEM RES[0]
end
template EquLeftConstValue_u8s8_s8u8_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +3
  SKIP_IF_NEG L[0]
  INC_MEM RES[0]
end
template EquLeftConstValue_u8s8_s8u8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +3
  SKIP_IF_NEG L[0]
  INC_MEM RES[0]
end
template EquLeftConstValue_u8u16_u8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +4
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_u8u16_u8s16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +4
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_s8u16_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +6
  MEM_TO_W R[0]
  SKIP_IF_NEG L[0]
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_s8u16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +6
  MEM_TO_W R[0]
  SKIP_IF_NEG L[0]
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_s8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +7
  MEM_TO_W R[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_s8s16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +7
  MEM_TO_W R[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_u16u8_s16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +4
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_u16u8_s16u8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +4
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_u16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +6
  MEM_TO_W R[0]
  SKIP_IF_NEG L[0]
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_u16s8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +6
  MEM_TO_W R[0]
  SKIP_IF_NEG L[0]
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_u16u16_s16s16_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +5
  MEM_TO_W R[1]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_u16u16_s16s16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +5
  MEM_TO_W R[1]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_u16s16_s16u16_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +6
  MEM_TO_W R[1]
  SKIP_IF_NEG R[1]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_u16s16_s16u16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +6
  MEM_TO_W R[1]
  SKIP_IF_NEG R[1]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_s16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +7
  TEST_MEM L[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_s16s8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  MEM_SKIP_IF_EQU R[0]
  GOTO +7
  TEST_MEM L[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquLeftConstValue_32_r8
  CLR_MEM RES[0]
  INC_MEM RES[0]
  NUM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  CLR_MEM RES[0]
  NUM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  CLR_MEM RES[0]
  NUM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  CLR_MEM RES[0]
  NUM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  CLR_MEM RES[0]
end
template EquLeftConstValue_32_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  INC_MEM RES[0]
  NUM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  CLR_MEM RES[0]
  NUM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  CLR_MEM RES[0]
  NUM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  CLR_MEM RES[0]
  NUM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  CLR_MEM RES[0]
end
template EquLeftConstValue_32_r32
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  INC_MEM RES[0]
  NUM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  CLR_MEM RES[0]
  NUM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  CLR_MEM RES[0]
  NUM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  CLR_MEM RES[0]
  NUM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  CLR_MEM RES[0]
end
template EquRightConstTest_u8u8_s8s8
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
end
template EquRightConstTest_u8s8_s8u8
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
  SKIP_IF_NOT_NEG L[0]
  GOTO_FALSE
end
template EquRightConstTest_u8u16_u8s16
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
  VAL_XOR_W_TO_W R[1]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
end
template EquRightConstTest_s8u16
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
  VAL_XOR_W_TO_W R[1]
  SKIP_IF_NEG L[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
end
template EquRightConstTest_s8s16
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
  VAL_SUB_W_TO_W L[0]
  SKIP_IF_NOT_NEG L[0]
  FF_TO_W
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  GOTO_FALSE
end
template EquRightConstTest_u16u8_s16u8
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
  MEM_TO_W L[1]
  SKIP_IF_Z
  GOTO_FALSE
end
template EquRightConstTest_u16s8
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  SKIP_IF_NOT_NEG L[0]
  GOTO_FALSE
end
template EquRightConstTest_u16u16_s16s16
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
  NUM_TO_W R[1]
  MEM_SKIP_IF_EQU L[1]
  GOTO_FALSE
end
template EquRightConstTest_u16s16_s16u16
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
  NUM_TO_W R[1]
  SKIP_IF_NEG L[1]
  MEM_SKIP_IF_EQU L[1]
  GOTO_FALSE
end
template EquRightConstTest_s16s8
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO_FALSE
  VAL_SUB_W_TO_W L[0]
  SKIP_IF_NOT_NEG L[0]
  FF_TO_W
  MEM_SKIP_IF_EQU L[1]
  GOTO_FALSE
end
template EquRightConstTest_32
  MEM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  GOTO_FALSE
end
template EquRightConstValue_u8u8_s8s8_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +2
  INC_MEM RES[0]
end
template EquRightConstValue_u8u8_s8s8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +2
  INC_MEM RES[0]
end
template EquRightConstValue_u8s8_s8u8_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +3
  SKIP_IF_NEG L[0]
  INC_MEM RES[0]
end
template EquRightConstValue_u8s8_s8u8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +3
  SKIP_IF_NEG L[0]
  INC_MEM RES[0]
end
template EquRightConstValue_u8u16_u8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +5
  NUM_TO_W R[1]
  MEM_SKIP_IF_EQU RES[0]
  GOTO +2
  INC_MEM RES[0]
end
template EquRightConstValue_u8u16_u8s16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +5
  NUM_TO_W R[1]
  MEM_SKIP_IF_EQU RES[0]
  GOTO +2
  INC_MEM RES[0]
end
template EquRightConstValue_s8u16_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +6
  NUM_TO_W R[1]
  MEM_SKIP_IF_EQU RES[0]
  GOTO +3
  SKIP_IF_NEG L[0]
  INC_MEM RES[0]
end
template EquRightConstValue_s8u16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +6
  NUM_TO_W R[1]
  MEM_SKIP_IF_EQU RES[0]
  GOTO +3
  SKIP_IF_NEG L[0]
  INC_MEM RES[0]
end
template EquRightConstValue_s8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +7
  VAL_SUB_W_TO_W L[0]
  SKIP_IF_NOT_NEG L[0]
  FF_TO_W
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_s8s16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +7
  VAL_SUB_W_TO_W L[0]
  SKIP_IF_NOT_NEG L[0]
  FF_TO_W
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_u16u8_s16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +4
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_u16u8_s16u8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +4
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_u16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +6
  MEM_TO_W L[0]
  SKIP_IF_NEG L[0]
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_u16s8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +6
  MEM_TO_W L[0]
  SKIP_IF_NEG L[0]
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_u16u16_s16s16_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +5
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_u16u16_s16s16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +5
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_u16s16_s16u16_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +6
  MEM_TO_W L[1]
  SKIP_IF_NEG L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_u16s16_s16u16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +6
  MEM_TO_W L[1]
  SKIP_IF_NEG L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_s16s8_r8
  CLR_MEM RES[0]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +7
  MEM_TO_W L[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_s16s8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W R[0]
  MEM_SKIP_IF_EQU L[0]
  GOTO +7
  MEM_TO_W L[1]
  FF_TO_W
  SKIP_IF_NOT_NEG L[0]
  VAL_SUB_W_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquRightConstValue_32_r8
  CLR_MEM RES[0]
  INC_MEM RES[0]
  MEM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  CLR_MEM RES[0]
end
template EquRightConstValue_32_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  INC_MEM RES[0]
  MEM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  CLR_MEM RES[0]
end
template EquRightConstValue_32_r32
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  INC_MEM RES[0]
  MEM_TO_W L[0]
  VAL_SUB_W_TO_W R[0]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[1]
  VAL_SUB_W_TO_W R[1]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[2]
  VAL_SUB_W_TO_W R[2]
  SKIP_IF_Z
  CLR_MEM RES[0]
  MEM_TO_W L[3]
  VAL_SUB_W_TO_W R[3]
  SKIP_IF_Z
  CLR_MEM RES[0]
end

# The cases of '=='.
cases Equ
  # family     form       left right result -> template
  general     condition  u8   u8    *      -> EquTest_u8u8_s8s8
  general     value      u8   u8    8      -> EquValue_u8u8_s8s8_r8
  general     value      u8   u8    16     -> EquValue_u8u8_s8s8_r16
  general     condition  s8   s8    *      -> EquTest_u8u8_s8s8
  general     value      s8   s8    8      -> EquValue_u8u8_s8s8_r8
  general     value      s8   s8    16     -> EquValue_u8u8_s8s8_r16
  general     condition  u8   s8    *      -> EquTest_u8s8_s8u8
  general     value      u8   s8    8      -> EquValue_u8s8_s8u8_r8
  general     value      u8   s8    16     -> EquValue_u8s8_s8u8_r16
  general     condition  s8   u8    *      -> EquTest_u8s8_s8u8
  general     value      s8   u8    8      -> EquValue_u8s8_s8u8_r8
  general     value      s8   u8    16     -> EquValue_u8s8_s8u8_r16
  general     condition  u8   16    *      -> EquTest_u8u16_u8s16
  general     value      u8   16    8      -> EquValue_u8u16_u8s16_r8
  general     value      u8   16    16     -> EquValue_u8u16_u8s16_r16
  general     condition  s8   u16   *      -> EquTest_s8u16
  general     value      s8   u16   8      -> EquValue_s8u16_r8
  general     value      s8   u16   16     -> EquValue_s8u16_r16
  general     condition  s8   s16   *      -> EquTest_s8s16
  general     value      s8   s16   8      -> EquValue_s8s16_r8
  general     value      s8   s16   16     -> EquValue_s8s16_r16
  general     condition  16   u8    *      -> EquTest_u16u8_s16u8
  general     value      16   u8    8      -> EquValue_u16u8_s16u8_r8
  general     value      16   u8    16     -> EquValue_u16u8_s16u8_r16
  general     condition  u16  s8    *      -> EquTest_u16s8
  general     value      u16  s8    8      -> EquValue_u16s8_r8
  general     value      u16  s8    16     -> EquValue_u16s8_r16
  general     condition  s16  s8    *      -> EquTest_s16s8
  general     value      s16  s8    8      -> EquValue_s16s8_r8
  general     value      s16  s8    16     -> EquValue_s16s8_r16
  general     condition  u16  u16   *      -> EquTest_u16u16_s16s16
  general     value      u16  u16   8      -> EquValue_u16u16_s16s16_r8
  general     value      u16  u16   16     -> EquValue_u16u16_s16s16_r16
  general     condition  s16  s16   *      -> EquTest_u16u16_s16s16
  general     value      s16  s16   8      -> EquValue_u16u16_s16s16_r8
  general     value      s16  s16   16     -> EquValue_u16u16_s16s16_r16
  general     condition  u16  s16   *      -> EquTest_u16s16_s16u16
  general     value      u16  s16   8      -> EquValue_u16s16_s16u16_r8
  general     value      u16  s16   16     -> EquValue_u16s16_s16u16_r16
  general     condition  s16  u16   *      -> EquTest_u16s16_s16u16
  general     value      s16  u16   8      -> EquValue_u16s16_s16u16_r8
  general     value      s16  u16   16     -> EquValue_u16s16_s16u16_r16
  general     condition  32   32    *      -> EquTest_32
  general     value      32   32    8      -> EquValue_32_r8
  general     value      32   32    16     -> EquValue_32_r16
  general     value      32   32    32     -> EquValue_32_r32
  rightconst  condition  u8   u8    *      -> EquRightConstTest_u8u8_s8s8
  rightconst  value      u8   u8    8      -> EquRightConstValue_u8u8_s8s8_r8
  rightconst  value      u8   u8    16     -> EquRightConstValue_u8u8_s8s8_r16
  rightconst  condition  s8   s8    *      -> EquRightConstTest_u8u8_s8s8
  rightconst  value      s8   s8    8      -> EquRightConstValue_u8u8_s8s8_r8
  rightconst  value      s8   s8    16     -> EquRightConstValue_u8u8_s8s8_r16
  rightconst  condition  u8   s8    *      -> EquRightConstTest_u8s8_s8u8
  rightconst  value      u8   s8    8      -> EquRightConstValue_u8s8_s8u8_r8
  rightconst  value      u8   s8    16     -> EquRightConstValue_u8s8_s8u8_r16
  rightconst  condition  s8   u8    *      -> EquRightConstTest_u8s8_s8u8
  rightconst  value      s8   u8    8      -> EquRightConstValue_u8s8_s8u8_r8
  rightconst  value      s8   u8    16     -> EquRightConstValue_u8s8_s8u8_r16
  rightconst  condition  u8   16    *      -> EquRightConstTest_u8u16_u8s16
  rightconst  value      u8   16    8      -> EquRightConstValue_u8u16_u8s16_r8
  rightconst  value      u8   16    16     -> EquRightConstValue_u8u16_u8s16_r16
  rightconst  condition  s8   u16   *      -> EquRightConstTest_s8u16
  rightconst  value      s8   u16   8      -> EquRightConstValue_s8u16_r8
  rightconst  value      s8   u16   16     -> EquRightConstValue_s8u16_r16
  rightconst  condition  s8   s16   *      -> EquRightConstTest_s8s16
  rightconst  value      s8   s16   8      -> EquRightConstValue_s8s16_r8
  rightconst  value      s8   s16   16     -> EquRightConstValue_s8s16_r16
  rightconst  condition  16   u8    *      -> EquRightConstTest_u16u8_s16u8
  rightconst  value      16   u8    8      -> EquRightConstValue_u16u8_s16u8_r8
  rightconst  value      16   u8    16     -> EquRightConstValue_u16u8_s16u8_r16
  rightconst  condition  u16  s8    *      -> EquRightConstTest_u16s8
  rightconst  value      u16  s8    8      -> EquRightConstValue_u16s8_r8
  rightconst  value      u16  s8    16     -> EquRightConstValue_u16s8_r16
  rightconst  condition  s16  s8    *      -> EquRightConstTest_s16s8
  rightconst  value      s16  s8    8      -> EquRightConstValue_s16s8_r8
  rightconst  value      s16  s8    16     -> EquRightConstValue_s16s8_r16
  rightconst  condition  u16  u16   *      -> EquRightConstTest_u16u16_s16s16
  rightconst  value      u16  u16   8      -> EquRightConstValue_u16u16_s16s16_r8
  rightconst  value      u16  u16   16     -> EquRightConstValue_u16u16_s16s16_r16
  rightconst  condition  s16  s16   *      -> EquRightConstTest_u16u16_s16s16
  rightconst  value      s16  s16   8      -> EquRightConstValue_u16u16_s16s16_r8
  rightconst  value      s16  s16   16     -> EquRightConstValue_u16u16_s16s16_r16
  rightconst  condition  u16  s16   *      -> EquRightConstTest_u16s16_s16u16
  rightconst  value      u16  s16   8      -> EquRightConstValue_u16s16_s16u16_r8
  rightconst  value      u16  s16   16     -> EquRightConstValue_u16s16_s16u16_r16
  rightconst  condition  s16  u16   *      -> EquRightConstTest_u16s16_s16u16
  rightconst  value      s16  u16   8      -> EquRightConstValue_u16s16_s16u16_r8
  rightconst  value      s16  u16   16     -> EquRightConstValue_u16s16_s16u16_r16
  rightconst  condition  32   32    *      -> EquRightConstTest_32
  rightconst  value      32   32    8      -> EquRightConstValue_32_r8
  rightconst  value      32   32    16     -> EquRightConstValue_32_r16
  rightconst  value      32   32    32     -> EquRightConstValue_32_r32
  leftconst   condition  u8   u8    *      -> EquLeftConstTest_u8u8_s8s8
  leftconst   value      u8   u8    8      -> EquLeftConstValue_u8u8_s8s8_r8
  leftconst   value      u8   u8    16     -> EquLeftConstValue_u8u8_s8s8_r16
  leftconst   condition  s8   s8    *      -> EquLeftConstTest_u8u8_s8s8
  leftconst   value      s8   s8    8      -> EquLeftConstValue_u8u8_s8s8_r8
  leftconst   value      s8   s8    16     -> EquLeftConstValue_u8u8_s8s8_r16
  leftconst   condition  u8   s8    *      -> EquLeftConstTest_u8s8_s8u8
  leftconst   value      u8   s8    8      -> EquLeftConstValue_u8s8_s8u8_r8
  leftconst   value      u8   s8    16     -> EquLeftConstValue_u8s8_s8u8_r16
  leftconst   condition  s8   u8    *      -> EquLeftConstTest_u8s8_s8u8
  leftconst   value      s8   u8    8      -> EquLeftConstValue_u8s8_s8u8_r8
  leftconst   value      s8   u8    16     -> EquLeftConstValue_u8s8_s8u8_r16
  leftconst   condition  u8   16    *      -> EquLeftConstTest_u8u16_u8s16
  leftconst   value      u8   16    8      -> EquLeftConstValue_u8u16_u8s16_r8
  leftconst   value      u8   16    16     -> EquLeftConstValue_u8u16_u8s16_r16
  leftconst   condition  s8   u16   *      -> EquLeftConstTest_s8u16
  leftconst   value      s8   u16   8      -> EquLeftConstValue_s8u16_r8
  leftconst   value      s8   u16   16     -> EquLeftConstValue_s8u16_r16
  leftconst   condition  s8   s16   *      -> EquLeftConstTest_s8s16
  leftconst   value      s8   s16   8      -> EquLeftConstValue_s8s16_r8
  leftconst   value      s8   s16   16     -> EquLeftConstValue_s8s16_r16
  leftconst   condition  16   u8    *      -> EquLeftConstTest_u16u8_s16u8
  leftconst   value      16   u8    8      -> EquLeftConstValue_u16u8_s16u8_r8
  leftconst   value      16   u8    16     -> EquLeftConstValue_u16u8_s16u8_r16
  leftconst   condition  u16  s8    *      -> EquLeftConstTest_u16s8
  leftconst   value      u16  s8    8      -> EquLeftConstValue_u16s8_r8
  leftconst   value      u16  s8    16     -> EquLeftConstValue_u16s8_r16
  leftconst   condition  s16  s8    *      -> EquLeftConstTest_s16s8
  leftconst   value      s16  s8    8      -> EquLeftConstValue_s16s8_r8
  leftconst   value      s16  s8    16     -> EquLeftConstValue_s16s8_r16
  leftconst   condition  u16  u16   *      -> EquLeftConstTest_u16u16_s16s16
  leftconst   value      u16  u16   8      -> EquLeftConstValue_u16u16_s16s16_r8
  leftconst   value      u16  u16   16     -> EquLeftConstValue_u16u16_s16s16_r16
  leftconst   condition  s16  s16   *      -> EquLeftConstTest_u16u16_s16s16
  leftconst   value      s16  s16   8      -> EquLeftConstValue_u16u16_s16s16_r8
  leftconst   value      s16  s16   16     -> EquLeftConstValue_u16u16_s16s16_r16
  leftconst   condition  u16  s16   *      -> EquLeftConstTest_u16s16_s16u16
  leftconst   value      u16  s16   8      -> EquLeftConstValue_u16s16_s16u16_r8
  leftconst   value      u16  s16   16     -> EquLeftConstValue_u16s16_s16u16_r16
  leftconst   condition  s16  u16   *      -> EquLeftConstTest_u16s16_s16u16
  leftconst   value      s16  u16   8      -> EquLeftConstValue_u16s16_s16u16_r8
  leftconst   value      s16  u16   16     -> EquLeftConstValue_u16s16_s16u16_r16
  leftconst   condition  32   32    *      -> EquLeftConstTest_32
  leftconst   value      32   32    8      -> EquLeftConstValue_32_r8
  leftconst   value      32   32    16     -> EquLeftConstValue_32_r16
  leftconst   value      32   32    32     -> EquLeftConstValue_32_r32
end
