# '+' in template set B: the instructions the 14-bit cores have. No add with
# carry: a carry increments the next byte (the carry rule); no skips on N
# or OV: the sign is the operand's bit 7.
derive Plus7 -> PlusB7 rule carry
end
derive Plus8 -> PlusB8 rule carry
end
derive Plus9 -> PlusB9 rule carry
end
derive Plus10 -> PlusB10 rule carry
end
derive Plus11 -> PlusB11 rule carry
end
derive Plus12 -> PlusB12 rule carry
end
template PlusB15
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  IF_C
  INC_MEM RES[1]
end
template PlusB16
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  NUM_TO_W R[1]
  W_TO_MEM RES[1]
  IF_C
  INC_MEM RES[1]
end
template PlusB18
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template PlusB20
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  IF_C
  INC_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
end
template PlusB21
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  NUM_TO_W R[1]
  W_TO_MEM RES[1]
  IF_C
  INC_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
end
template PlusB22
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
  IF_C
  INC_MEM RES[1]
end
template PlusB23
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
  IF_C
  INC_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template PlusB24
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[1]
  IF_C
  INC_MEM RES[1]
  MEM_ADD_W_TO_MEM RES[1]
end
template PlusB25
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
  NUM_TO_W R[1]
  IF_C
  INC_MEM RES[1]
  MEM_ADD_W_TO_MEM RES[1]
end
template PlusB26
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM RES[1]
  IF_C
  INC_MEM RES[1]
end
template PlusB27
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM RES[1]
  IF_C
  INC_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template PlusB28
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[1]
  IF_C
  INC_MEM RES[1]
  MEM_ADD_W_TO_MEM RES[1]
end
# Two unsigned bytes: a zero sum is false unless the add carried (L not 0).
template PlusB29
  ADD_OPS_TO_W L[0] R[0]
  IF_Z
  VAL_ADD_W_TO_W L[0]
  IF_Z
  GOTO_FALSE
end
template PlusB30
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  IF_C
  IF_NEG R[0]
  GOTO_FALSE
end
# An unsigned byte and a 16-bit variable: the high byte with the carry of the
# low bytes, taken before anything else can change C.
template PlusB31
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W R[1]
  IF_C
  INC_VAL_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template PlusB32
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  IF_C
  IF_NEG L[0]
  GOTO_FALSE
end
template PlusB33
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  IF_NEG L[0]
  IF_NOT_NEG R[0]
  GOTO_FALSE
end
# A signed byte and a 16-bit variable: the carry is read before the
# increment, whose C differs between the cores (PIC18 sets it).
template PlusB34
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W R[1]
  IF_C
  INC_VAL_TO_W R[1]
  IF_NEG L[0]
  MEM_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template PlusB35
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  IF_C
  INC_VAL_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template PlusB36
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  IF_C
  INC_VAL_TO_W L[1]
  IF_NEG R[0]
  MEM_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template PlusB37
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  IF_C
  INC_VAL_TO_W L[1]
  VAL_ADD_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template PlusB40
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  IF_C
  INC_VAL_TO_W L[1]
  VAL_ADD_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template PlusB45
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[1]
  IF_C
  INC_VAL_TO_W L[1]
  VAL_ADD_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template PlusB46
  MEM_TO_W L[0]
  VAL_ADD_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  W_TO_MEM T4[0]
  MEM_TO_W R[1]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[1]
  MEM_ADD_W_TO_MEM T4[0]
  TEST_MEM T4[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[2]
  W_TO_MEM T4[0]
  MEM_TO_W R[2]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[2]
  MEM_ADD_W_TO_MEM T4[0]
  TEST_MEM T4[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[3]
  W_TO_MEM T4[0]
  MEM_TO_W R[3]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[3]
  MEM_ADD_W_TO_MEM T4[0]
  TEST_MEM T4[0]
  IF_Z
  GOTO_FALSE
end
template PlusB47
  NUM_TO_W R[0]
  VAL_ADD_W_TO_W L[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W R[1]
  W_TO_MEM T4[0]
  MEM_TO_W L[1]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z L[1]
  MEM_ADD_W_TO_MEM T4[0]
  TEST_MEM T4[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W R[2]
  W_TO_MEM T4[0]
  MEM_TO_W L[2]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z L[2]
  MEM_ADD_W_TO_MEM T4[0]
  TEST_MEM T4[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W R[3]
  W_TO_MEM T4[0]
  MEM_TO_W L[3]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z L[3]
  MEM_ADD_W_TO_MEM T4[0]
  TEST_MEM T4[0]
  IF_Z
  GOTO_FALSE
end
template PlusB48
  NUM_TO_W L[0]
  VAL_ADD_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[1]
  W_TO_MEM T4[0]
  MEM_TO_W R[1]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[1]
  MEM_ADD_W_TO_MEM T4[0]
  TEST_MEM T4[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[2]
  W_TO_MEM T4[0]
  MEM_TO_W R[2]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[2]
  MEM_ADD_W_TO_MEM T4[0]
  TEST_MEM T4[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[3]
  W_TO_MEM T4[0]
  MEM_TO_W R[3]
  IF_C
  INC_MEM_TO_W_SKIP_IF_Z R[3]
  MEM_ADD_W_TO_MEM T4[0]
  TEST_MEM T4[0]
  IF_Z
  GOTO_FALSE
end

# The cases of '+' that set B passes other templates.
cases Plus in B
  # family     form       left right result -> template
  general     value      32   32    16     -> PlusB10
  general     value      32   32    32     -> PlusB7
  general     condition  32   32    *      -> PlusB46
  rightconst  value      32   32    16     -> PlusB11
  rightconst  value      32   32    32     -> PlusB8
  rightconst  condition  32   32    *      -> PlusB47
  leftconst   value      32   32    16     -> PlusB12
  leftconst   value      32   32    32     -> PlusB9
  leftconst   condition  32   32    *      -> PlusB48
  general     value      u8   16    16     -> PlusB15
  general     value      s8   s8    16     -> PlusB18
  general     value      s8   16    16     -> PlusB20
  general     value      16   u8    16     -> PlusB22
  general     value      16   s8    16     -> PlusB23
  general     value      16   16    16     -> PlusB24
  general     condition  u8   u8    *      -> PlusB29
  general     condition  u8   s8    *      -> PlusB30
  general     condition  u8   16    *      -> PlusB31
  general     condition  s8   u8    *      -> PlusB32
  general     condition  s8   s8    *      -> PlusB33
  general     condition  s8   16    *      -> PlusB34
  general     condition  16   u8    *      -> PlusB35
  general     condition  16   s8    *      -> PlusB36
  general     condition  16   16    *      -> PlusB37
  rightconst  value      u8   16    16     -> PlusB16
  rightconst  value      s8   s8    16     -> PlusB18
  rightconst  value      s8   16    16     -> PlusB21
  rightconst  value      16   u8    16     -> PlusB22
  rightconst  value      16   s8    16     -> PlusB23
  rightconst  value      16   16    16     -> PlusB25
  rightconst  condition  u8   u8    *      -> PlusB29
  rightconst  condition  u8   s8    *      -> PlusB30
  rightconst  condition  s8   u8    *      -> PlusB32
  rightconst  condition  s8   s8    *      -> PlusB33
  rightconst  condition  16   u8    *      -> PlusB35
  rightconst  condition  16   s8    *      -> PlusB36
  rightconst  condition  16   16    *      -> PlusB40
  leftconst   value      u8   16    16     -> PlusB15
  leftconst   value      s8   s8    16     -> PlusB18
  leftconst   value      s8   16    16     -> PlusB20
  leftconst   value      16   u8    16     -> PlusB26
  leftconst   value      16   s8    16     -> PlusB27
  leftconst   value      16   16    16     -> PlusB28
  leftconst   condition  u8   u8    *      -> PlusB29
  leftconst   condition  u8   s8    *      -> PlusB30
  leftconst   condition  u8   16    *      -> PlusB31
  leftconst   condition  s8   u8    *      -> PlusB32
  leftconst   condition  s8   s8    *      -> PlusB33
  leftconst   condition  s8   16    *      -> PlusB34
  leftconst   condition  16   16    *      -> PlusB45
end
