# '+': the templates of the addition selector. L left, R right, RES result.
# The decided conditions are AlwaysFalse and AlwaysTrue (condition.tpl).
template Plus3
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
end
template Plus4
  MEM_TO_W L[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM RES[0]
end
template Plus5
  NUM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM RES[0]
end
template Plus6
  NUM_TO_W L[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM RES[0]
end
template Plus7
  MEM_TO_W L[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
  MEM_TO_W L[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[2]
  MEM_ADD_W_ADD_C_TO_MEM RES[2]
  MEM_TO_W L[3]
  W_TO_MEM RES[3]
  MEM_TO_W R[3]
  MEM_ADD_W_ADD_C_TO_MEM RES[3]
end
template Plus8
  NUM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM RES[0]
  NUM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
  NUM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM RES[2]
  NUM_TO_W R[3]
  W_TO_MEM RES[3]
  MEM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM RES[3]
end
template Plus9
  NUM_TO_W L[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
  NUM_TO_W L[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[2]
  MEM_ADD_W_ADD_C_TO_MEM RES[2]
  NUM_TO_W L[3]
  W_TO_MEM RES[3]
  MEM_TO_W R[3]
  MEM_ADD_W_ADD_C_TO_MEM RES[3]
end
template Plus10
  MEM_TO_W L[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus11
  NUM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM RES[0]
  NUM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus12
  NUM_TO_W L[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[0]
  MEM_ADD_W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus13
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM RES[1]
end
template Plus14
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Plus15
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus16
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  NUM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus17
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
end
template Plus18
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  IF_OV
  MEM_TO_W R[0]
  IF_N
  DEC_MEM RES[1]
end
template Plus19
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  NUM_TO_W R[0]
  IF_OV
  MEM_ADD_W_TO_MEM RES[1]
  CLR_MEM RES[1]
  IF_N
  DEC_MEM RES[1]
end
template Plus20
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
end
template Plus21
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  NUM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
end
template Plus22
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus23
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Plus24
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus25
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
  NUM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus26
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus27
  CLR_MEM RES[1]
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Plus28
  ADD_OPS_TO_W L[0] R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM RES[1]
end
template Plus29
  ADD_OPS_TO_W L[0] R[0]
  MEM_TO_W L[0]
  MEM_ADD_W_ADD_C_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Plus30
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  IF_NOT_OV
  IF_NOT_NEG L[0]
  GOTO_FALSE
end
template Plus31
  ADD_OPS_TO_W L[0] R[0]
  IF_Z
  MEM_ADD_W_ADD_C_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Plus32
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  IF_NOT_OV
  IF_NOT_NEG R[0]
  GOTO_FALSE
end
template Plus33
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  IF_OV
  IF_NOT_NEG R[0]
  GOTO_FALSE
end
template Plus34
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_ADD_W_ADD_C_TO_W R[1]
  IF_NEG L[0]
  MEM_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Plus35
  ADD_OPS_TO_W L[0] R[0]
  IF_Z
  MEM_ADD_W_ADD_C_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template Plus36
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_ADD_W_ADD_C_TO_W L[1]
  IF_NEG R[0]
  MEM_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template Plus37
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Plus38
  ADD_OPS_TO_W L[0] R[0]
  NUM_TO_W R[0]
  MEM_ADD_W_ADD_C_TO_W L[0]
  IF_Z
  GOTO_FALSE
end
template Plus39
  ADD_OPS_TO_W L[0] R[0]
  NUM_TO_W R[0]
  IF_NOT_NEG R[0]
  MEM_ADD_W_ADD_C_TO_W L[0]
  IF_Z
  GOTO_FALSE
end
template Plus40
  ADD_OPS_TO_W L[0] R[0]
  NUM_TO_W R[1]
  IF_Z
  MEM_ADD_W_ADD_C_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template Plus41
  ADD_OPS_TO_W L[0] R[0]
  NUM_TO_W R[0]
  IF_NOT_NEG L[0]
  MEM_ADD_W_ADD_C_TO_W L[0]
  IF_Z
  GOTO_FALSE
end
template Plus42
  ADD_OPS_TO_W L[0] R[0]
  NUM_TO_W L[0]
  MEM_ADD_W_ADD_C_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Plus43
  ADD_OPS_TO_W L[0] R[0]
  NUM_TO_W L[0]
  IF_NOT_NEG R[0]
  MEM_ADD_W_ADD_C_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Plus44
  ADD_OPS_TO_W L[0] R[0]
  NUM_TO_W L[0]
  IF_NOT_NEG L[0]
  MEM_ADD_W_ADD_C_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Plus45
  ADD_OPS_TO_W L[0] R[0]
  NUM_TO_W L[1]
  IF_Z
  MEM_ADD_W_ADD_C_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Plus46
  MEM_TO_W L[0]
  VAL_ADD_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_W R[1]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_W R[2]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_W R[3]
  IF_Z
  GOTO_FALSE
end
template Plus47
  NUM_TO_W R[0]
  VAL_ADD_W_TO_W L[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W R[1]
  MEM_ADD_W_ADD_C_TO_W L[1]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W R[2]
  MEM_ADD_W_ADD_C_TO_W L[2]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W R[3]
  MEM_ADD_W_ADD_C_TO_W L[3]
  IF_Z
  GOTO_FALSE
end
template Plus48
  NUM_TO_W L[0]
  VAL_ADD_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_W R[1]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_W R[2]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_W R[3]
  IF_Z
  GOTO_FALSE
end
template PlusCond_v8u_k16
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W R[1]
  IF_C
  VAL_ADD_W_TO_W #1
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template PlusCond_v8s_k16
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W R[1]
  IF_C
  VAL_ADD_W_TO_W #1
  IF_NEG L[0]
  NUM_TO_W R[1]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template PlusCond_k16_v8u
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[1]
  IF_C
  VAL_ADD_W_TO_W #1
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template PlusCond_k16_v8s
  ADD_OPS_TO_W L[0] R[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[1]
  IF_C
  VAL_ADD_W_TO_W #1
  IF_NEG R[0]
  NUM_TO_W L[1]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end

# The cases of '+'.
cases Plus
  # family     form       left right result -> template
  general     value      32   32    8      -> Plus4
  general     value      32   32    16     -> Plus10
  general     value      32   32    32     -> Plus7
  general     condition  32   32    *      -> Plus46
  rightconst  value      32   32    8      -> Plus5
  rightconst  value      32   32    16     -> Plus11
  rightconst  value      32   32    32     -> Plus8
  rightconst  condition  32   32    *      -> Plus47
  leftconst   value      32   32    8      -> Plus6
  leftconst   value      32   32    16     -> Plus12
  leftconst   value      32   32    32     -> Plus9
  leftconst   condition  32   32    *      -> Plus48
  general     value      8    8     8      -> Plus3
  general     value      8    16    8      -> Plus3
  general     value      16   8     8      -> Plus3
  general     value      16   16    8      -> Plus3
  rightconst  value      8    8     8      -> Plus3
  rightconst  value      8    16    8      -> Plus3
  rightconst  value      16   8     8      -> Plus3
  rightconst  value      16   16    8      -> Plus3
  leftconst   value      8    8     8      -> Plus3
  leftconst   value      8    16    8      -> Plus3
  leftconst   value      16   8     8      -> Plus3
  leftconst   value      16   16    8      -> Plus3
  general     value      u8   u8    16     -> Plus13
  general     value      u8   s8    16     -> Plus14
  general     value      u8   16    16     -> Plus15
  general     value      s8   u8    16     -> Plus17
  general     value      s8   s8    16     -> Plus18
  general     value      s8   16    16     -> Plus20
  general     value      16   u8    16     -> Plus22
  general     value      16   s8    16     -> Plus23
  general     value      16   16    16     -> Plus24
  general     condition  u8   u8    *      -> Plus29
  general     condition  u8   s8    *      -> Plus30
  general     condition  u8   16    *      -> Plus31
  general     condition  s8   u8    *      -> Plus32
  general     condition  s8   s8    *      -> Plus33
  general     condition  s8   16    *      -> Plus34
  general     condition  16   u8    *      -> Plus35
  general     condition  16   s8    *      -> Plus36
  general     condition  16   16    *      -> Plus37
  rightconst  value      u8   u8    16     -> Plus13
  rightconst  value      u8   s8    16     -> Plus14
  rightconst  value      u8   16    16     -> Plus16
  rightconst  value      s8   u8    16     -> Plus17
  rightconst  value      s8   s8    16     -> Plus19
  rightconst  value      s8   16    16     -> Plus21
  rightconst  value      16   u8    16     -> Plus22
  rightconst  value      16   s8    16     -> Plus23
  rightconst  value      16   16    16     -> Plus25
  rightconst  condition  u8   u8    *      -> Plus38
  rightconst  condition  u8   s8    *      -> Plus39
  rightconst  condition  u8   16    *      -> PlusCond_v8u_k16
  rightconst  condition  s8   u8    *      -> Plus41
  rightconst  condition  s8   s8    *      -> Plus33
  rightconst  condition  s8   16    *      -> PlusCond_v8s_k16
  rightconst  condition  16   u8    *      -> Plus35
  rightconst  condition  16   s8    *      -> Plus36
  rightconst  condition  16   16    *      -> Plus40
  leftconst   value      u8   u8    16     -> Plus13
  leftconst   value      u8   s8    16     -> Plus14
  leftconst   value      u8   16    16     -> Plus15
  leftconst   value      s8   u8    16     -> Plus17
  leftconst   value      s8   s8    16     -> Plus18
  leftconst   value      s8   16    16     -> Plus20
  leftconst   value      16   u8    16     -> Plus26
  leftconst   value      16   s8    16     -> Plus27
  leftconst   value      16   16    16     -> Plus28
  leftconst   condition  u8   u8    *      -> Plus42
  leftconst   condition  u8   s8    *      -> Plus43
  leftconst   condition  u8   16    *      -> Plus31
  leftconst   condition  s8   u8    *      -> Plus44
  leftconst   condition  s8   s8    *      -> Plus33
  leftconst   condition  s8   16    *      -> Plus34
  leftconst   condition  16   u8    *      -> PlusCond_k16_v8u
  leftconst   condition  16   s8    *      -> PlusCond_k16_v8s
  leftconst   condition  16   16    *      -> Plus45
end
