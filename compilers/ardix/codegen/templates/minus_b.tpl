# binary '-' in template set B: the instructions the 14-bit cores have. No
# subtract with borrow: a borrow into the top byte adds 1 to the subtrahend
# in W (a wrap to 0 subtracts 256, which leaves the byte as it is); a borrow
# through a middle byte parks the subtrahend's byte in T4 and increments
# it into W (a wrap to 0 skips the subtract and keeps the borrow). No skips
# on N or OV: the signs are the operands' bit 7.
template MinusValueB_u16u16_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  MEM_TO_W B[1]
  IF_NOT_C
  ONE_ADD_W_TO_W
  VAL_SUB_W_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueBConstB_u16u16_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  NUM_TO_W B[1]
  IF_NOT_C
  ONE_ADD_W_TO_W
  VAL_SUB_W_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueB_u32u32_r16
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W B[1]
  IF_NOT_C
  ONE_ADD_W_TO_W
  VAL_SUB_W_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueBConstB_u32u32_r16
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  NUM_TO_W B[1]
  IF_NOT_C
  ONE_ADD_W_TO_W
  VAL_SUB_W_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusValueB_u32u32_r32
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
  MEM_TO_W B[1]
  W_TO_MEM T4[0]
  IF_NOT_C
  INC_MEM_TO_W_SKIP_IF_Z T4[0]
  MEM_SUB_W_TO_MEM RES[1]
  MEM_TO_W A[2]
  W_TO_MEM RES[2]
  MEM_TO_W B[2]
  W_TO_MEM T4[0]
  IF_NOT_C
  INC_MEM_TO_W_SKIP_IF_Z T4[0]
  MEM_SUB_W_TO_MEM RES[2]
  MEM_TO_W B[3]
  IF_NOT_C
  ONE_ADD_W_TO_W
  VAL_SUB_W_TO_W A[3]
  W_TO_MEM RES[3]
end
template MinusValueBConstA_u32u32_r32
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  NUM_TO_W A[1]
  W_TO_MEM RES[1]
  MEM_TO_W B[1]
  W_TO_MEM T4[0]
  IF_NOT_C
  INC_MEM_TO_W_SKIP_IF_Z T4[0]
  MEM_SUB_W_TO_MEM RES[1]
  NUM_TO_W A[2]
  W_TO_MEM RES[2]
  MEM_TO_W B[2]
  W_TO_MEM T4[0]
  IF_NOT_C
  INC_MEM_TO_W_SKIP_IF_Z T4[0]
  MEM_SUB_W_TO_MEM RES[2]
  MEM_TO_W B[3]
  IF_NOT_C
  ONE_ADD_W_TO_W
  VAL_SUB_W_TO_W A[3]
  W_TO_MEM RES[3]
end
template MinusValueBConstB_u32u32_r32
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
  NUM_TO_W B[1]
  W_TO_MEM T4[0]
  IF_NOT_C
  INC_MEM_TO_W_SKIP_IF_Z T4[0]
  MEM_SUB_W_TO_MEM RES[1]
  MEM_TO_W A[2]
  W_TO_MEM RES[2]
  NUM_TO_W B[2]
  W_TO_MEM T4[0]
  IF_NOT_C
  INC_MEM_TO_W_SKIP_IF_Z T4[0]
  MEM_SUB_W_TO_MEM RES[2]
  NUM_TO_W B[3]
  IF_NOT_C
  ONE_ADD_W_TO_W
  VAL_SUB_W_TO_W A[3]
  W_TO_MEM RES[3]
end
# A 16-bit A (a variable or a constant) less an unsigned byte B: the
# borrow, 0 or 1, is taken from A's top byte.
template MinusValueB_u16u8_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  ZERO_TO_W
  IF_NOT_C
  ONE_TO_W
  VAL_SUB_W_TO_W A[1]
  W_TO_MEM RES[1]
end
# ... a signed byte B: its sign extension 0xFF is one more to A's top byte.
template MinusValueB_u16s8_r16
  A_SUB_B_TO_W A[0] B[0]
  W_TO_MEM RES[0]
  ZERO_TO_W
  IF_NOT_C
  ONE_TO_W
  VAL_SUB_W_TO_W A[1]
  W_TO_MEM RES[1]
  IF_NEG B[0]
  INC_MEM RES[1]
end
# Mixed signs of 16 bits differ as 17-bit values: equal bytes with bit 15
# set are -x against 65536 - x.
template MinusTestB_u16s16
  A_SUB_B_TO_W A[0] B[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  IF_NOT_Z
  GOTO_TRUE
  IF_NOT_NEG B[1]
  GOTO_FALSE
end
template MinusTestBConstB_u16s16
  A_SUB_B_TO_W A[0] B[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  IF_NOT_Z
  GOTO_TRUE
  IF_NOT_NEG B[1]
  GOTO_FALSE
end
template MinusTestB_u32u32
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  IF_Z
  GOTO_FALSE
end
template MinusTestBConstB_u32u32
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W B[1]
  VAL_SUB_W_TO_W A[1]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W B[2]
  VAL_SUB_W_TO_W A[2]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W B[3]
  VAL_SUB_W_TO_W A[3]
  IF_Z
  GOTO_FALSE
end

# The cases of set B that differ from set A's.
cases Minus in B
  # family     form       left right result -> template
  general     condition  s16  u16   *      -> MinusTestB_u16s16
  general     condition  u16  s16   *      -> MinusTestB_u16s16
  general     condition  u32  u32   *      -> MinusTestB_u32u32
  general     condition  s32  u32   *      -> MinusTestB_u32u32
  general     condition  u32  s32   *      -> MinusTestB_u32u32
  general     condition  s32  s32   *      -> MinusTestB_u32u32
  leftconst   condition  s16  u16   *      -> MinusTestBConstB_u16s16
  leftconst   condition  u16  s16   *      -> MinusTestBConstB_u16s16
  leftconst   condition  u32  u32   *      -> MinusTestBConstB_u32u32
  leftconst   condition  s32  u32   *      -> MinusTestBConstB_u32u32
  leftconst   condition  u32  s32   *      -> MinusTestBConstB_u32u32
  leftconst   condition  s32  s32   *      -> MinusTestBConstB_u32u32
  rightconst  condition  s16  u16   *      -> MinusTestB_u16s16
  rightconst  condition  u16  s16   *      -> MinusTestB_u16s16
  general     value      s8   s8    16     -> MinusValueConstA_s8s8_r16
  general     value      u8   u16   16     -> MinusValueB_u16u8_r16
  general     value      s8   u16   16     -> MinusValueB_u16s8_r16
  general     value      u16  u16   16     -> MinusValueB_u16u16_r16
  general     value      s16  u16   16     -> MinusValueB_u16u16_r16
  general     value      u8   s16   16     -> MinusValueB_u16u8_r16
  general     value      s8   s16   16     -> MinusValueB_u16s8_r16
  general     value      u16  s16   16     -> MinusValueB_u16u16_r16
  general     value      s16  s16   16     -> MinusValueB_u16u16_r16
  general     value      u32  u32   16     -> MinusValueB_u32u32_r16
  general     value      s32  u32   16     -> MinusValueB_u32u32_r16
  general     value      u32  s32   16     -> MinusValueB_u32u32_r16
  general     value      s32  s32   16     -> MinusValueB_u32u32_r16
  leftconst   value      s8   s8    16     -> MinusValueConstA_s8s8_r16
  leftconst   value      u8   u16   16     -> MinusValueB_u16u8_r16
  leftconst   value      s8   u16   16     -> MinusValueB_u16s8_r16
  leftconst   value      u16  u16   16     -> MinusValueBConstB_u16u16_r16
  leftconst   value      s16  u16   16     -> MinusValueBConstB_u16u16_r16
  leftconst   value      u8   s16   16     -> MinusValueB_u16u8_r16
  leftconst   value      s8   s16   16     -> MinusValueB_u16s8_r16
  leftconst   value      u16  s16   16     -> MinusValueBConstB_u16u16_r16
  leftconst   value      s16  s16   16     -> MinusValueBConstB_u16u16_r16
  leftconst   value      u32  u32   16     -> MinusValueBConstB_u32u32_r16
  leftconst   value      s32  u32   16     -> MinusValueBConstB_u32u32_r16
  leftconst   value      u32  s32   16     -> MinusValueBConstB_u32u32_r16
  leftconst   value      s32  s32   16     -> MinusValueBConstB_u32u32_r16
  rightconst  value      s8   u16   16     -> MinusValueB_u16s8_r16
  rightconst  value      u16  u16   16     -> MinusValueB_u16u16_r16
  rightconst  value      s16  u16   16     -> MinusValueB_u16u16_r16
  rightconst  value      s8   s16   16     -> MinusValueB_u16s8_r16
  rightconst  value      u16  s16   16     -> MinusValueB_u16u16_r16
  rightconst  value      s16  s16   16     -> MinusValueB_u16u16_r16
  rightconst  value      u32  u32   16     -> MinusValueB_u32u32_r16
  rightconst  value      s32  u32   16     -> MinusValueB_u32u32_r16
  rightconst  value      u32  s32   16     -> MinusValueB_u32u32_r16
  rightconst  value      s32  s32   16     -> MinusValueB_u32u32_r16
  general     value      u32  u32   32     -> MinusValueB_u32u32_r32
  general     value      s32  u32   32     -> MinusValueB_u32u32_r32
  general     value      u32  s32   32     -> MinusValueB_u32u32_r32
  general     value      s32  s32   32     -> MinusValueB_u32u32_r32
  leftconst   value      u32  u32   32     -> MinusValueBConstB_u32u32_r32
  leftconst   value      s32  u32   32     -> MinusValueBConstB_u32u32_r32
  leftconst   value      u32  s32   32     -> MinusValueBConstB_u32u32_r32
  leftconst   value      s32  s32   32     -> MinusValueBConstB_u32u32_r32
  rightconst  value      u32  u32   32     -> MinusValueBConstA_u32u32_r32
  rightconst  value      s32  u32   32     -> MinusValueBConstA_u32u32_r32
  rightconst  value      u32  s32   32     -> MinusValueBConstA_u32u32_r32
  rightconst  value      s32  s32   32     -> MinusValueBConstA_u32u32_r32
end
