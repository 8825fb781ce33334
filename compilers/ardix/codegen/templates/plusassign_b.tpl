# '+=' in template set B. L the value, R the destination, RES the result
# (the destination's new value). A carry increments the next byte of the
# destination before the add; the sign of a byte is its bit 7.
derive Plusassign18 -> PlusassignB18 rule carry
end
derive Plusassign19 -> PlusassignB19 rule carry
end
derive Plusassign20 -> PlusassignB20 rule carry
end
derive Plusassign21 -> PlusassignB21 rule carry
end
derive Plusassign22 -> PlusassignB22 rule carry
end
template PlusassignBS8x16
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template PlusassignB16
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W L[1]
  IF_C
  INC_MEM R[1]
  MEM_ADD_W_TO_MEM R[1]
end
template PlusassignBTest16
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W L[1]
  IF_C
  INC_MEM R[1]
  MEM_ADD_W_TO_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template PlusassignB16x8
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  IF_C
  INC_MEM R[1]
  MEM_ADD_W_TO_MEM R[1]
end
template PlusassignB16x16
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  IF_C
  INC_MEM R[1]
  MEM_ADD_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
# A byte into a 16-bit destination as a condition: the high byte is
# stepped down and up again without a carry, so that Z tells it.
template PlusassignBTestU8
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_NOT_C
  DEC_MEM R[1]
  INC_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template PlusassignBTestS8
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_NOT_C
  DEC_MEM R[1]
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template PlusassignBConstS8x16
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template PlusassignBConst16
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  NUM_TO_W L[1]
  IF_C
  INC_MEM R[1]
  MEM_ADD_W_TO_MEM R[1]
end
template PlusassignBConstTest16
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  NUM_TO_W L[1]
  IF_C
  INC_MEM R[1]
  MEM_ADD_W_TO_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template PlusassignBConst16x8
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  IF_C
  INC_MEM R[1]
  MEM_ADD_W_TO_MEM R[1]
end
template PlusassignBConst16x16
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  IF_C
  INC_MEM R[1]
  MEM_ADD_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template PlusassignBConstTestU8
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_NOT_C
  DEC_MEM R[1]
  INC_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template PlusassignBConstTestS8
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_NOT_C
  DEC_MEM R[1]
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
# A 32-bit constant: each byte of it is added in T4, the carry going on.
template PlusassignBConst32
  NUM_TO_W L[0]
  W_TO_MEM T4[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[0]
  NUM_TO_W L[1]
  W_TO_MEM T4[0]
  MEM_TO_W R[1]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[1]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[1]
  NUM_TO_W L[2]
  W_TO_MEM T4[0]
  MEM_TO_W R[2]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[2]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[2]
  NUM_TO_W L[3]
  W_TO_MEM T4[0]
  MEM_TO_W R[3]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[3]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[3]
end
template PlusassignBConstTest32
  NUM_TO_W L[0]
  W_TO_MEM T4[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[0]
  NUM_TO_W L[1]
  W_TO_MEM T4[0]
  MEM_TO_W R[1]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[1]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[1]
  NUM_TO_W L[2]
  W_TO_MEM T4[0]
  MEM_TO_W R[2]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[2]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[2]
  NUM_TO_W L[3]
  W_TO_MEM T4[0]
  MEM_TO_W R[3]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[3]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[3]
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template PlusassignBConst32x8
  NUM_TO_W L[0]
  W_TO_MEM T4[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM T4[0]
  MEM_TO_W R[1]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[1]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[1]
  NUM_TO_W L[2]
  W_TO_MEM T4[0]
  MEM_TO_W R[2]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[2]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[2]
  NUM_TO_W L[3]
  W_TO_MEM T4[0]
  MEM_TO_W R[3]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[3]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[3]
end
template PlusassignBConst32x16
  NUM_TO_W L[0]
  W_TO_MEM T4[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM T4[0]
  MEM_TO_W R[1]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[1]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  W_TO_MEM T4[0]
  MEM_TO_W R[2]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[2]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[2]
  NUM_TO_W L[3]
  W_TO_MEM T4[0]
  MEM_TO_W R[3]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[3]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[3]
end
template PlusassignBConst32x32
  NUM_TO_W L[0]
  W_TO_MEM T4[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM T4[0]
  MEM_TO_W R[1]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[1]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  W_TO_MEM T4[0]
  MEM_TO_W R[2]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[2]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[2]
  W_TO_MEM RES[2]
  NUM_TO_W L[3]
  W_TO_MEM T4[0]
  MEM_TO_W R[3]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[3]
  MEM_ADD_W_TO_MEM T4[0]
  MEM_TO_W T4[0]
  W_TO_MEM R[3]
  W_TO_MEM RES[3]
end

cases Plusassign in B
  # family     form       left right result -> template
  general     value      8    s8    16     -> PlusassignBS8x16
  general     value      16   s8    16     -> PlusassignBS8x16
  general     none       16   16    *      -> PlusassignB16
  general     condition  16   16    *      -> PlusassignBTest16
  general     value      16   16    8      -> PlusassignB16x8
  general     value      16   16    16     -> PlusassignB16x16
  general     condition  u8   16    *      -> PlusassignBTestU8
  general     condition  s8   16    *      -> PlusassignBTestS8
  general     none       32   32    *      -> PlusassignB18
  general     condition  32   32    *      -> PlusassignB19
  general     value      32   32    8      -> PlusassignB20
  general     value      32   32    16     -> PlusassignB21
  general     value      32   32    32     -> PlusassignB22
end

cases PlusassignConst in B
  # family     form       left right result -> template
  general     value      8    s8    16     -> PlusassignBConstS8x16
  general     value      16   s8    16     -> PlusassignBConstS8x16
  general     none       16   16    *      -> PlusassignBConst16
  general     condition  16   16    *      -> PlusassignBConstTest16
  general     value      16   16    8      -> PlusassignBConst16x8
  general     value      16   16    16     -> PlusassignBConst16x16
  general     condition  u8   16    *      -> PlusassignBConstTestU8
  general     condition  s8   16    *      -> PlusassignBConstTestS8
  general     none       32   32    *      -> PlusassignBConst32
  general     condition  32   32    *      -> PlusassignBConstTest32
  general     value      32   32    8      -> PlusassignBConst32x8
  general     value      32   32    16     -> PlusassignBConst32x16
  general     value      32   32    32     -> PlusassignBConst32x32
end
