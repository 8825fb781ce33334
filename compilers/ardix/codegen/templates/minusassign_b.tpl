# '-=' in template set B: the instructions the 14-bit cores have. A borrow
# through the bytes is the borrow rule's; no tstfsz or setf: a condition
# ors the destination's bytes, a sign fill decrements a cleared byte.
derive Minusassign16 -> MinusassignB16 rule borrow
end
derive Minusassign32 -> MinusassignB32 rule borrow
end
derive MinusassignValue16_r8 -> MinusassignBValue16_r8 rule borrow
end
derive MinusassignValue32_r8 -> MinusassignBValue32_r8 rule borrow
end
derive MinusassignValue16_r16 -> MinusassignBValue16_r16 rule borrow
end
derive MinusassignValue32_r16 -> MinusassignBValue32_r16 rule borrow
end
derive MinusassignValue32_r32 -> MinusassignBValue32_r32 rule borrow
end
derive MinusassignTest32 -> MinusassignBTest32 rule borrow
end
template MinusassignBValueS8_r16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  CLR_MEM RES[1]
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  IF_NEG A[0]
  DEC_MEM RES[1]
end
template MinusassignBTest16_s8
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  IF_NOT_C
  DEC_MEM A[1]
  IF_NEG B[0]
  INC_MEM A[1]
  MEM_TO_W A[0]
  VAL_OR_W_TO_W A[1]
  IF_Z
  GOTO_FALSE
end
template MinusassignBTest16
  MEM_TO_W B[0]
  MEM_SUB_W_TO_MEM A[0]
  MEM_TO_W B[1]
  W_TO_MEM T4[0]
  IF_NOT_C
  INC_MEM_TO_W_SKIP_IF_Z T4[0]
  MEM_SUB_W_TO_MEM A[1]
  MEM_TO_W A[0]
  VAL_OR_W_TO_W A[1]
  IF_Z
  GOTO_FALSE
end

# A constant value: its bytes are loaded as literals.
derive MinusassignB* -> MinusassignBConst* constant B
end

# The cases of set B that differ from set A's.
cases Minusassign in B
  # family     form       left right result -> template
  general     none       u16  u16   *      -> MinusassignB16
  general     none       s16  u16   *      -> MinusassignB16
  general     none       u16  s16   *      -> MinusassignB16
  general     none       s16  s16   *      -> MinusassignB16
  general     condition  s8   u16   *      -> MinusassignBTest16_s8
  general     condition  u16  u16   *      -> MinusassignBTest16
  general     condition  s16  u16   *      -> MinusassignBTest16
  general     condition  s8   s16   *      -> MinusassignBTest16_s8
  general     condition  u16  s16   *      -> MinusassignBTest16
  general     condition  s16  s16   *      -> MinusassignBTest16
  general     value      u16  u16   8      -> MinusassignBValue16_r8
  general     value      s16  u16   8      -> MinusassignBValue16_r8
  general     value      u16  s16   8      -> MinusassignBValue16_r8
  general     value      s16  s16   8      -> MinusassignBValue16_r8
  general     value      u8   s8    16     -> MinusassignBValueS8_r16
  general     value      s8   s8    16     -> MinusassignBValueS8_r16
  general     value      u16  s8    16     -> MinusassignBValueS8_r16
  general     value      s16  s8    16     -> MinusassignBValueS8_r16
  general     value      u16  u16   16     -> MinusassignBValue16_r16
  general     value      s16  u16   16     -> MinusassignBValue16_r16
  general     value      u16  s16   16     -> MinusassignBValue16_r16
  general     value      s16  s16   16     -> MinusassignBValue16_r16
  general     none       32   32    *      -> MinusassignB32
  general     condition  32   32    *      -> MinusassignBTest32
  general     value      32   32    8      -> MinusassignBValue32_r8
  general     value      32   32    16     -> MinusassignBValue32_r16
  general     value      32   32    32     -> MinusassignBValue32_r32
end
cases MinusassignConst in B
  # family     form       left right result -> template
  general     none       u16  u16   *      -> MinusassignBConst16
  general     none       s16  u16   *      -> MinusassignBConst16
  general     none       u16  s16   *      -> MinusassignBConst16
  general     none       s16  s16   *      -> MinusassignBConst16
  general     condition  s8   u16   *      -> MinusassignBConstTest16_s8
  general     condition  u16  u16   *      -> MinusassignBConstTest16
  general     condition  s16  u16   *      -> MinusassignBConstTest16
  general     condition  s8   s16   *      -> MinusassignBConstTest16_s8
  general     condition  u16  s16   *      -> MinusassignBConstTest16
  general     condition  s16  s16   *      -> MinusassignBConstTest16
  general     value      u16  u16   8      -> MinusassignBConstValue16_r8
  general     value      s16  u16   8      -> MinusassignBConstValue16_r8
  general     value      u16  s16   8      -> MinusassignBConstValue16_r8
  general     value      s16  s16   8      -> MinusassignBConstValue16_r8
  general     value      u8   s8    16     -> MinusassignBConstValueS8_r16
  general     value      s8   s8    16     -> MinusassignBConstValueS8_r16
  general     value      u16  s8    16     -> MinusassignBConstValueS8_r16
  general     value      s16  s8    16     -> MinusassignBConstValueS8_r16
  general     value      u16  u16   16     -> MinusassignBConstValue16_r16
  general     value      s16  u16   16     -> MinusassignBConstValue16_r16
  general     value      u16  s16   16     -> MinusassignBConstValue16_r16
  general     value      s16  s16   16     -> MinusassignBConstValue16_r16
  general     none       32   32    *      -> MinusassignBConst32
  general     condition  32   32    *      -> MinusassignBConstTest32
  general     value      32   32    8      -> MinusassignBConstValue32_r8
  general     value      32   32    16     -> MinusassignBConstValue32_r16
  general     value      32   32    32     -> MinusassignBConstValue32_r32
end
