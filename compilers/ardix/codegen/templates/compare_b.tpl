# '==', '!=', '<', '<=', '&&' and '||' in template set B: the 14-bit cores
# have no compare with W and no zero test that skips, so each template of
# these tables that uses them is rewritten by the compare rule (arithmetic
# into W, then a skip on Z or C).
cases Equ in B compare
end
cases Nequ in B compare
end
cases Less in B compare
end
cases Lessequ in B compare
end
cases Land in B compare
end
cases Lor in B compare
end
# '&', '&=' and '<<' test bytes for zero with the skip the 14-bit cores lack.
cases And in B compare
end
cases Andassign in B compare
end
cases AndassignConst in B compare
end
cases Lshift in B compare
end

# Hand-written forms where the PIC18 templates lean on flags their compares
# keep (a Z or C from before the compare read after it): each compares the
# bytes with arithmetic into W and skips on Z or C. Signed bytes compare
# unsigned with their sign bit flipped; the high byte of a signed byte
# widened to 16 bits is 0 or 0xFF, chosen by its bit 7.

# A u8 < B u16: B's high byte not 0, or A < B's low byte.
template LessBTest_u8u16
  MEM_TO_W B[1]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
template LessBTestConstB_u8u16
  NUM_TO_W B[1]
  VAL_XOR_W_TO_W #0
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
# A s8 < B s8: A' - B' borrows, ' the sign bit flipped.
template LessBTest_s8s8
  MEM_TO_W A[0]
  XOR_80_W
  W_TO_MEM T4[0]
  MEM_TO_W B[0]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
derive LessBTest_s8s8 -> LessBTestConstB_s8s8 constant B
end
# A u8 < B s16 constant: B's high byte 0 leaves the low bytes; else its sign.
template LessBTestConstB_u8s16
  NUM_TO_W B[1]
  VAL_XOR_W_TO_W #0
  SKIP_IF_NOT_Z
  GOTO +5
  VAL_AND_W_TO_W #128
  SKIP_IF_Z
  GOTO_FALSE
  GOTO_TRUE
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
# Mixed signs compare as values: a byte below 0 is less than any u16,
# and equals none.
template LessBTestConstB_s8u16
  SKIP_IF_NOT_NEG A[0]
  GOTO_TRUE
  NUM_TO_W B[1]
  VAL_XOR_W_TO_W #0
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_NOT_C
  GOTO_FALSE
end
# A s16 < B s16 (or a signed byte widened): A' - B' of the high bytes, the
# low bytes when they are equal; less when it borrows.
template LessBValue_s16s16_r8
  CLR_MEM RES[0]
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
  SKIP_IF_C
  INC_MEM RES[0]
end
template LessBValue_s16s8_r8
  CLR_MEM RES[0]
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
  SKIP_IF_C
  INC_MEM RES[0]
end
template LessBValueConstB_s8s16_r8
  CLR_MEM RES[0]
  NUM_128_TO_W
  SKIP_IF_NOT_NEG A[0]
  NUM_127_TO_W
  W_TO_MEM T4[0]
  NUM_TO_W B[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  NUM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  INC_MEM RES[0]
end
template LessBValueConstA_s8s16_r8
  CLR_MEM RES[0]
  NUM_TO_W A[0]
  VAL_AND_W_TO_W #128
  NUM_128_TO_W
  SKIP_IF_Z
  NUM_127_TO_W
  W_TO_MEM T4[0]
  MEM_TO_W B[1]
  XOR_80_W
  VAL_SUB_W_TO_W T4[0]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W B[0]
  VAL_SUB_W_TO_W A[0]
  SKIP_IF_C
  INC_MEM RES[0]
end
derive LessBValue*_r8 -> LessBValue*_r16 after 1
  CLR_MEM RES[1]
end
cases Less in B
  general     condition  u16  u8    *      -> LessBTest_u8u16
  general     condition  s8   s8    *      -> LessBTest_s8s8
  leftconst   condition  u16  u8    *      -> LessBTestConstB_u8u16
  leftconst   condition  s16  u8    *      -> LessBTestConstB_u8s16
  leftconst   condition  s8   s8    *      -> LessBTestConstB_s8s8
  leftconst   condition  u16  s8    *      -> LessBTestConstB_s8u16
  general     value      s16  s16   8      -> LessBValue_s16s16_r8
  general     value      s16  s16   16     -> LessBValue_s16s16_r16
  general     value      s8   s16   8      -> LessBValue_s16s8_r8
  general     value      s8   s16   16     -> LessBValue_s16s8_r16
  leftconst   value      s16  s8    8      -> LessBValueConstB_s8s16_r8
  leftconst   value      s16  s8    16     -> LessBValueConstB_s8s16_r16
  rightconst  value      s16  s8    8      -> LessBValueConstA_s8s16_r8
  rightconst  value      s16  s8    16     -> LessBValueConstA_s8s16_r16
end

template LessequBTestConstB_u16s16
  NUM_TO_W B[1]
  VAL_AND_W_TO_W #128
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W A[1]
  VAL_SUB_W_TO_W B[1]
  SKIP_IF_Z
  GOTO +3
  MEM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequBTestConstA_u8u16
  MEM_TO_W B[1]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequBTestConstA_u16s8
  SKIP_IF_NOT_NEG B[0]
  GOTO_FALSE
  NUM_TO_W A[1]
  VAL_XOR_W_TO_W #0
  SKIP_IF_Z
  GOTO_FALSE
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_C
  GOTO_FALSE
end
template LessequBValueConstA_u16u8_r8
  CLR_MEM RES[0]
  NUM_TO_W A[1]
  VAL_XOR_W_TO_W #0
  SKIP_IF_Z
  GOTO_END
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
template LessequBValueConstA_u16s8_r8
  CLR_MEM RES[0]
  SKIP_IF_NOT_NEG B[0]
  GOTO_END
  NUM_TO_W A[1]
  VAL_XOR_W_TO_W #0
  SKIP_IF_Z
  GOTO_END
  NUM_TO_W A[0]
  VAL_SUB_W_TO_W B[0]
  SKIP_IF_NOT_C
  INC_MEM RES[0]
end
derive LessequBValue*_r8 -> LessequBValue*_r16 after 1
  CLR_MEM RES[1]
end
cases Lessequ in B
  leftconst   condition  s16  u16   *      -> LessequBTestConstB_u16s16
  rightconst  condition  u16  u8    *      -> LessequBTestConstA_u8u16
  rightconst  condition  s8   u16   *      -> LessequBTestConstA_u16s8
  rightconst  value      u8   u16   8      -> LessequBValueConstA_u16u8_r8
  rightconst  value      u8   u16   16     -> LessequBValueConstA_u16u8_r16
  rightconst  value      s8   u16   8      -> LessequBValueConstA_u16s8_r8
  rightconst  value      s8   u16   16     -> LessequBValueConstA_u16s8_r16
end

# A signed byte against 16 bits: one below 0 differs from any u16; else
# the low bytes, then the high byte against 0 (or, against an s16, the
# signed byte's high byte, 0 or 0xFF).
template NequBTest_s8u16
  SKIP_IF_NOT_NEG A[0]
  GOTO_TRUE
  MEM_TO_W A[0]
  VAL_XOR_W_TO_W B[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W B[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequBTest_u16s8
  SKIP_IF_NOT_NEG B[0]
  GOTO_TRUE
  MEM_TO_W B[0]
  VAL_XOR_W_TO_W A[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template NequBConstTest_s16s8
  NUM_TO_W A[0]
  VAL_XOR_W_TO_W B[0]
  SKIP_IF_Z
  GOTO_TRUE
  ZERO_TO_W
  SKIP_IF_NOT_NEG B[0]
  FF_TO_W
  VAL_XOR_W_TO_W A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
cases Nequ in B
  general     condition  u16  s8    *      -> NequBTest_s8u16
  general     condition  s8   u16   *      -> NequBTest_u16s8
  rightconst  condition  s8   s16   *      -> NequBConstTest_s16s8
end
template EquBValue_s8u16_r8
  CLR_MEM RES[0]
  SKIP_IF_NOT_NEG L[0]
  GOTO_END
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_END
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
template EquBValue_u16s8_r8
  CLR_MEM RES[0]
  SKIP_IF_NOT_NEG R[0]
  GOTO_END
  MEM_TO_W R[0]
  VAL_XOR_W_TO_W L[0]
  SKIP_IF_Z
  GOTO_END
  MEM_TO_W L[1]
  SKIP_IF_NOT_Z
  INC_MEM RES[0]
end
derive EquBValue*_r8 -> EquBValue*_r16 after 1
  CLR_MEM RES[1]
end
cases Equ in B
  general     value      s8   u16   8      -> EquBValue_s8u16_r8
  general     value      s8   u16   16     -> EquBValue_s8u16_r16
  general     value      u16  s8    8      -> EquBValue_u16s8_r8
  general     value      u16  s8    16     -> EquBValue_u16s8_r16
end

# '&' and '&=' of a signed byte with 16 bits: its high byte is 0 or 0xFF.
template AndBTestSigned8x16
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_TRUE
  SKIP_IF_NEG L[0]
  GOTO_FALSE
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndBTest16xSigned8
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_TRUE
  SKIP_IF_NEG R[0]
  GOTO_FALSE
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndBLeftConstTestSigned8x16
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W L[0]
  VAL_AND_W_TO_W #128
  SKIP_IF_NOT_Z
  GOTO_FALSE
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
cases And in B
  general     condition  s8   16    *      -> AndBTestSigned8x16
  general     condition  16   s8    *      -> AndBTest16xSigned8
  leftconst   condition  s8   16    *      -> AndBLeftConstTestSigned8x16
end
template AndassignBTest8sTo16
  MEM_TO_W L[0]
  SKIP_IF_NEG L[0]
  CLR_MEM R[1]
  MEM_AND_W_TO_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignBValue8_r16s
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_IF_NOT_NEG R[0]
  DEC_MEM RES[1]
end
cases Andassign in B
  general     condition  s8   16    *      -> AndassignBTest8sTo16
  general     value      8    s8    16     -> AndassignBValue8_r16s
  general     value      16   s8    16     -> AndassignBValue8_r16s
end
template AndassignBConstTest16
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignBConstValue8_r16s
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_IF_NOT_NEG R[0]
  DEC_MEM RES[1]
end
cases AndassignConst in B
  general     condition  16   16    *      -> AndassignBConstTest16
  general     value      8    s8    16     -> AndassignBConstValue8_r16s
  general     value      16   s8    16     -> AndassignBConstValue8_r16s
end
