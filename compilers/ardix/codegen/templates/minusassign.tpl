# '-=': the templates of the subtract-assign selector. A (R) is the
# destination, B (L) the value; A keeps A - B. A value is A's new value,
# a condition holds when it is not 0. The borrow runs in C.
template Minusassign8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
end
template Minusassign16_u8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  SKIP_IF_C
  DEC_MEM A[1]
end
template Minusassign16_s8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  SKIP_IF_C
  DEC_MEM A[1]
  SKIP_IF_NOT_NEG B[0]
  INC_MEM A[1]
end
template Minusassign16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM A[1]
end
template Minusassign32
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM A[1]
  MEM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_MEM A[2]
  MEM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_MEM A[3]
end
template MinusassignValue8_r8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template MinusassignValue16_u8_r8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  SKIP_IF_C
  DEC_MEM A[1]
end
template MinusassignValue16_s8_r8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  SKIP_IF_C
  DEC_MEM A[1]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  SKIP_IF_NOT_NEG B[0]
  INC_MEM A[1]
end
template MinusassignValue16_r8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM A[1]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template MinusassignValue32_r8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM A[1]
  MEM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_MEM A[2]
  MEM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_MEM A[3]
end
template MinusassignValueU8_r16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template MinusassignValueS8_r16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  SET_MEM RES[1]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  SKIP_IF_NEG A[0]
  CLR_MEM RES[1]
end
template MinusassignValue16_u8_r16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  SKIP_IF_C
  DEC_MEM A[1]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusassignValue16_s8_r16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  SKIP_IF_C
  DEC_MEM A[1]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  SKIP_IF_NOT_NEG B[0]
  INC_MEM A[1]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusassignValue16_r16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM A[1]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
end
template MinusassignValue32_r16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM A[1]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
  MEM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_MEM A[2]
  MEM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_MEM A[3]
end
template MinusassignValue32_r32
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM A[1]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
  MEM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_MEM A[2]
  MEM_TO_W A[2]
  W_TO_MEM RES[2]
  MEM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_MEM A[3]
  MEM_TO_W A[3]
  W_TO_MEM RES[3]
end
template MinusassignTest8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
# decf sets C on the PIC18: the borrow is taken before the decrement,
# and both bytes decide.
template MinusassignTest16_u8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  SKIP_IF_C
  DEC_MEM A[1]
  MEM_TO_W A[0]
  VAL_OR_W_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusassignTest16_s8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  SKIP_IF_NOT_C
  INC_MEM A[1]
  SKIP_IF_NEG B[0]
  DEC_MEM A[1]
  MEM_TEST_SKIP_IF_Z A[0]
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusassignTest16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM A[1]
  MEM_TEST_SKIP_IF_Z A[0]
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template MinusassignTest32
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W B[1]
  MEM_SUB_W_SUB_C_TO_MEM A[1]
  MEM_TO_W B[2]
  MEM_SUB_W_SUB_C_TO_MEM A[2]
  MEM_TO_W B[3]
  MEM_SUB_W_SUB_C_TO_MEM A[3]
  MEM_TO_W A[0]
  VAL_OR_W_TO_W A[1]
  VAL_OR_W_TO_W A[2]
  VAL_OR_W_TO_W A[3]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO_FALSE
end

# A constant value: its bytes are loaded as literals.
derive Minusassign* -> MinusassignConst* constant B
end

cases Minusassign
  # family     form       left right result -> template
  general     none       u8   u8    *      -> Minusassign8
  general     none       s8   u8    *      -> Minusassign8
  general     none       u16  u8    *      -> Minusassign8
  general     none       s16  u8    *      -> Minusassign8
  general     none       u8   s8    *      -> Minusassign8
  general     none       s8   s8    *      -> Minusassign8
  general     none       u16  s8    *      -> Minusassign8
  general     none       s16  s8    *      -> Minusassign8
  general     none       u8   u16   *      -> Minusassign16_u8
  general     none       s8   u16   *      -> Minusassign16_s8
  general     none       u16  u16   *      -> Minusassign16
  general     none       s16  u16   *      -> Minusassign16
  general     none       u8   s16   *      -> Minusassign16_u8
  general     none       s8   s16   *      -> Minusassign16_s8
  general     none       u16  s16   *      -> Minusassign16
  general     none       s16  s16   *      -> Minusassign16
  general     condition  u8   u8    *      -> MinusassignTest8
  general     condition  s8   u8    *      -> MinusassignTest8
  general     condition  u16  u8    *      -> MinusassignTest8
  general     condition  s16  u8    *      -> MinusassignTest8
  general     condition  u8   s8    *      -> MinusassignTest8
  general     condition  s8   s8    *      -> MinusassignTest8
  general     condition  u16  s8    *      -> MinusassignTest8
  general     condition  s16  s8    *      -> MinusassignTest8
  general     condition  u8   u16   *      -> MinusassignTest16_u8
  general     condition  s8   u16   *      -> MinusassignTest16_s8
  general     condition  u16  u16   *      -> MinusassignTest16
  general     condition  s16  u16   *      -> MinusassignTest16
  general     condition  u8   s16   *      -> MinusassignTest16_u8
  general     condition  s8   s16   *      -> MinusassignTest16_s8
  general     condition  u16  s16   *      -> MinusassignTest16
  general     condition  s16  s16   *      -> MinusassignTest16
  general     value      u8   u8    8      -> MinusassignValue8_r8
  general     value      s8   u8    8      -> MinusassignValue8_r8
  general     value      u16  u8    8      -> MinusassignValue8_r8
  general     value      s16  u8    8      -> MinusassignValue8_r8
  general     value      u8   s8    8      -> MinusassignValue8_r8
  general     value      s8   s8    8      -> MinusassignValue8_r8
  general     value      u16  s8    8      -> MinusassignValue8_r8
  general     value      s16  s8    8      -> MinusassignValue8_r8
  general     value      u8   u16   8      -> MinusassignValue16_u8_r8
  general     value      s8   u16   8      -> MinusassignValue16_s8_r8
  general     value      u16  u16   8      -> MinusassignValue16_r8
  general     value      s16  u16   8      -> MinusassignValue16_r8
  general     value      u8   s16   8      -> MinusassignValue16_u8_r8
  general     value      s8   s16   8      -> MinusassignValue16_s8_r8
  general     value      u16  s16   8      -> MinusassignValue16_r8
  general     value      s16  s16   8      -> MinusassignValue16_r8
  general     value      u8   u8    16     -> MinusassignValueU8_r16
  general     value      s8   u8    16     -> MinusassignValueU8_r16
  general     value      u16  u8    16     -> MinusassignValueU8_r16
  general     value      s16  u8    16     -> MinusassignValueU8_r16
  general     value      u8   s8    16     -> MinusassignValueS8_r16
  general     value      s8   s8    16     -> MinusassignValueS8_r16
  general     value      u16  s8    16     -> MinusassignValueS8_r16
  general     value      s16  s8    16     -> MinusassignValueS8_r16
  general     value      u8   u16   16     -> MinusassignValue16_u8_r16
  general     value      s8   u16   16     -> MinusassignValue16_s8_r16
  general     value      u16  u16   16     -> MinusassignValue16_r16
  general     value      s16  u16   16     -> MinusassignValue16_r16
  general     value      u8   s16   16     -> MinusassignValue16_u8_r16
  general     value      s8   s16   16     -> MinusassignValue16_s8_r16
  general     value      u16  s16   16     -> MinusassignValue16_r16
  general     value      s16  s16   16     -> MinusassignValue16_r16
  general     none       32   32    *      -> Minusassign32
  general     condition  32   32    *      -> MinusassignTest32
  general     value      32   32    8      -> MinusassignValue32_r8
  general     value      32   32    16     -> MinusassignValue32_r16
  general     value      32   32    32     -> MinusassignValue32_r32
end
cases MinusassignConst
  # family     form       left right result -> template
  general     none       u8   u8    *      -> MinusassignConst8
  general     none       s8   u8    *      -> MinusassignConst8
  general     none       u16  u8    *      -> MinusassignConst8
  general     none       s16  u8    *      -> MinusassignConst8
  general     none       u8   s8    *      -> MinusassignConst8
  general     none       s8   s8    *      -> MinusassignConst8
  general     none       u16  s8    *      -> MinusassignConst8
  general     none       s16  s8    *      -> MinusassignConst8
  general     none       u8   u16   *      -> MinusassignConst16_u8
  general     none       s8   u16   *      -> MinusassignConst16_s8
  general     none       u16  u16   *      -> MinusassignConst16
  general     none       s16  u16   *      -> MinusassignConst16
  general     none       u8   s16   *      -> MinusassignConst16_u8
  general     none       s8   s16   *      -> MinusassignConst16_s8
  general     none       u16  s16   *      -> MinusassignConst16
  general     none       s16  s16   *      -> MinusassignConst16
  general     condition  u8   u8    *      -> MinusassignConstTest8
  general     condition  s8   u8    *      -> MinusassignConstTest8
  general     condition  u16  u8    *      -> MinusassignConstTest8
  general     condition  s16  u8    *      -> MinusassignConstTest8
  general     condition  u8   s8    *      -> MinusassignConstTest8
  general     condition  s8   s8    *      -> MinusassignConstTest8
  general     condition  u16  s8    *      -> MinusassignConstTest8
  general     condition  s16  s8    *      -> MinusassignConstTest8
  general     condition  u8   u16   *      -> MinusassignConstTest16_u8
  general     condition  s8   u16   *      -> MinusassignConstTest16_s8
  general     condition  u16  u16   *      -> MinusassignConstTest16
  general     condition  s16  u16   *      -> MinusassignConstTest16
  general     condition  u8   s16   *      -> MinusassignConstTest16_u8
  general     condition  s8   s16   *      -> MinusassignConstTest16_s8
  general     condition  u16  s16   *      -> MinusassignConstTest16
  general     condition  s16  s16   *      -> MinusassignConstTest16
  general     value      u8   u8    8      -> MinusassignConstValue8_r8
  general     value      s8   u8    8      -> MinusassignConstValue8_r8
  general     value      u16  u8    8      -> MinusassignConstValue8_r8
  general     value      s16  u8    8      -> MinusassignConstValue8_r8
  general     value      u8   s8    8      -> MinusassignConstValue8_r8
  general     value      s8   s8    8      -> MinusassignConstValue8_r8
  general     value      u16  s8    8      -> MinusassignConstValue8_r8
  general     value      s16  s8    8      -> MinusassignConstValue8_r8
  general     value      u8   u16   8      -> MinusassignConstValue16_u8_r8
  general     value      s8   u16   8      -> MinusassignConstValue16_s8_r8
  general     value      u16  u16   8      -> MinusassignConstValue16_r8
  general     value      s16  u16   8      -> MinusassignConstValue16_r8
  general     value      u8   s16   8      -> MinusassignConstValue16_u8_r8
  general     value      s8   s16   8      -> MinusassignConstValue16_s8_r8
  general     value      u16  s16   8      -> MinusassignConstValue16_r8
  general     value      s16  s16   8      -> MinusassignConstValue16_r8
  general     value      u8   u8    16     -> MinusassignConstValueU8_r16
  general     value      s8   u8    16     -> MinusassignConstValueU8_r16
  general     value      u16  u8    16     -> MinusassignConstValueU8_r16
  general     value      s16  u8    16     -> MinusassignConstValueU8_r16
  general     value      u8   s8    16     -> MinusassignConstValueS8_r16
  general     value      s8   s8    16     -> MinusassignConstValueS8_r16
  general     value      u16  s8    16     -> MinusassignConstValueS8_r16
  general     value      s16  s8    16     -> MinusassignConstValueS8_r16
  general     value      u8   u16   16     -> MinusassignConstValue16_u8_r16
  general     value      s8   u16   16     -> MinusassignConstValue16_s8_r16
  general     value      u16  u16   16     -> MinusassignConstValue16_r16
  general     value      s16  u16   16     -> MinusassignConstValue16_r16
  general     value      u8   s16   16     -> MinusassignConstValue16_u8_r16
  general     value      s8   s16   16     -> MinusassignConstValue16_s8_r16
  general     value      u16  s16   16     -> MinusassignConstValue16_r16
  general     value      s16  s16   16     -> MinusassignConstValue16_r16
  general     none       32   32    *      -> MinusassignConst32
  general     condition  32   32    *      -> MinusassignConstTest32
  general     value      32   32    8      -> MinusassignConstValue32_r8
  general     value      32   32    16     -> MinusassignConstValue32_r16
  general     value      32   32    32     -> MinusassignConstValue32_r32
end
