# '^': the templates of the exclusive-or selector. L left, R right, RES result.
# The decided conditions are AlwaysFalse and AlwaysTrue (condition.tpl).
template Xor3
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
end
template Xor4
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
end
template Xor5
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  VAL_XOR_W_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[2]
  VAL_XOR_W_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W L[3]
  VAL_XOR_W_TO_W R[3]
  W_TO_MEM RES[3]
end
template Xor6
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  VAL_XOR_W_TO_W R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  VAL_XOR_W_TO_W R[2]
  W_TO_MEM RES[2]
  NUM_TO_W L[3]
  VAL_XOR_W_TO_W R[3]
  W_TO_MEM RES[3]
end
template Xor7
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Xor8
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Xor9
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xor10
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xor11
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
end
template Xor12
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG RES[0]
  DEC_MEM RES[1]
end
template Xor13
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  ZERO_TO_W
  IF_NEG L[0]
  FF_TO_W
  VAL_XOR_W_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xor14
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
end
template Xor15
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  ZERO_TO_W
  IF_NEG R[0]
  FF_TO_W
  VAL_XOR_W_TO_W L[1]
  W_TO_MEM RES[1]
end
template Xor16
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  VAL_XOR_W_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xor17
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Xor18
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Xor19
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xor20
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
end
template Xor21
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG RES[0]
  DEC_MEM RES[1]
end
template Xor22
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  ZERO_TO_W
  IF_NEG L[0]
  FF_TO_W
  VAL_XOR_W_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xor23
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM RES[1]
end
template Xor24
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  ZERO_TO_W
  IF_NEG R[0]
  FF_TO_W
  VAL_XOR_W_TO_W L[1]
  W_TO_MEM RES[1]
end
template Xor25
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  VAL_XOR_W_TO_W L[1]
  W_TO_MEM RES[1]
end
template Xor26
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  VAL_XOR_W_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xor27
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Xor28
  MEM_TO_W L[0]
  IF_NOT_NEG L[0]
  VAL_XOR_W_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Xor29
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  MEM_TEST_SKIP_IF_Z R[1]
  MEM_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Xor30
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_Z
  VAL_XOR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Xor31
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  ZERO_TO_W
  IF_NEG L[0]
  FF_TO_W
  VAL_XOR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Xor32
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  MEM_TEST_SKIP_IF_Z L[1]
  MEM_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template Xor33
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  ZERO_TO_W
  IF_NEG R[0]
  FF_TO_W
  VAL_XOR_W_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template Xor34
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  VAL_XOR_W_TO_W L[1]
  VAL_XOR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Xor35
  MEM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  VAL_XOR_W_TO_W R[1]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[2]
  VAL_XOR_W_TO_W R[2]
  IF_NOT_Z
  GOTO_TRUE
  MEM_TO_W L[3]
  VAL_XOR_W_TO_W R[3]
  IF_Z
  GOTO_FALSE
end
template Xor36
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Xor37
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_Z
  IF_NEG R[0]
  GOTO_TRUE
  GOTO_FALSE
end
template Xor38
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  MEM_TEST_SKIP_IF_Z R[1]
  MEM_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Xor39
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  ZERO_TO_W
  IF_NEG L[0]
  FF_TO_W
  VAL_XOR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Xor40
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_Z
  VAL_XOR_W_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template Xor41
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  ZERO_TO_W
  IF_NEG R[0]
  FF_TO_W
  VAL_XOR_W_TO_W L[1]
  IF_Z
  GOTO_FALSE
end
template Xor42
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  VAL_XOR_W_TO_W L[1]
  VAL_XOR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Xor43
  NUM_TO_W L[0]
  VAL_XOR_W_TO_W R[0]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[1]
  VAL_XOR_W_TO_W R[1]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[2]
  VAL_XOR_W_TO_W R[2]
  IF_NOT_Z
  GOTO_TRUE
  NUM_TO_W L[3]
  VAL_XOR_W_TO_W R[3]
  IF_Z
  GOTO_FALSE
end

# The cases of '^'.
cases Xor
  # family     form       left right result -> template
  general     value      8    8     8      -> Xor3
  general     value      8    16    8      -> Xor3
  general     value      16   8     8      -> Xor3
  general     value      16   16    8      -> Xor3
  general     value      32   32    8      -> Xor3
  general     value      32   32    32     -> Xor5
  general     value      32   32    16     -> Xor16
  general     condition  32   32    *      -> Xor35
  rightconst  value      8    8     8      -> Xor3
  rightconst  value      8    16    8      -> Xor3
  rightconst  value      16   8     8      -> Xor3
  rightconst  value      16   16    8      -> Xor3
  rightconst  value      32   32    8      -> Xor3
  rightconst  value      32   32    32     -> Xor5
  rightconst  value      32   32    16     -> Xor16
  rightconst  condition  32   32    *      -> Xor35
  leftconst   value      8    8     8      -> Xor4
  leftconst   value      8    16    8      -> Xor4
  leftconst   value      16   8     8      -> Xor4
  leftconst   value      16   16    8      -> Xor4
  leftconst   value      32   32    8      -> Xor4
  leftconst   value      32   32    32     -> Xor6
  leftconst   value      32   32    16     -> Xor26
  leftconst   condition  32   32    *      -> Xor43
  general     value      u8   u8    16     -> Xor7
  general     value      u8   s8    16     -> Xor8
  general     value      u8   16    16     -> Xor9
  general     value      s8   u8    16     -> Xor11
  general     value      s8   s8    16     -> Xor12
  general     value      s8   16    16     -> Xor13
  general     value      16   u8    16     -> Xor14
  general     value      16   s8    16     -> Xor15
  general     value      16   16    16     -> Xor16
  general     condition  u8   u8    *      -> Xor27
  general     condition  u8   s8    *      -> Xor28
  general     condition  u8   16    *      -> Xor29
  general     condition  s8   u8    *      -> Xor28
  general     condition  s8   s8    *      -> Xor27
  general     condition  s8   16    *      -> Xor31
  general     condition  16   u8    *      -> Xor32
  general     condition  16   s8    *      -> Xor33
  general     condition  16   16    *      -> Xor34
  rightconst  value      u8   u8    16     -> Xor7
  rightconst  value      u8   s8    16     -> Xor8
  rightconst  value      u8   16    16     -> Xor10
  rightconst  value      s8   u8    16     -> Xor11
  rightconst  value      s8   s8    16     -> Xor12
  rightconst  value      s8   16    16     -> Xor13
  rightconst  value      16   u8    16     -> Xor14
  rightconst  value      16   s8    16     -> Xor15
  rightconst  value      16   16    16     -> Xor16
  rightconst  condition  u8   u8    *      -> Xor27
  rightconst  condition  u8   s8    *      -> Xor28
  rightconst  condition  u8   16    *      -> Xor30
  rightconst  condition  s8   u8    *      -> Xor28
  rightconst  condition  s8   s8    *      -> Xor27
  rightconst  condition  s8   16    *      -> Xor31
  rightconst  condition  16   u8    *      -> Xor32
  rightconst  condition  16   s8    *      -> Xor33
  rightconst  condition  16   16    *      -> Xor34
  leftconst   value      u8   u8    16     -> Xor17
  leftconst   value      u8   s8    16     -> Xor18
  leftconst   value      u8   16    16     -> Xor19
  leftconst   value      s8   u8    16     -> Xor20
  leftconst   value      s8   s8    16     -> Xor21
  leftconst   value      s8   16    16     -> Xor22
  leftconst   value      16   u8    16     -> Xor23
  leftconst   value      16   s8    16     -> Xor24
  leftconst   value      16   16    16     -> Xor25
  leftconst   condition  u8   u8    *      -> Xor36
  leftconst   condition  u8   s8    *      -> Xor37
  leftconst   condition  u8   16    *      -> Xor38
  leftconst   condition  s8   u8    *      -> Xor37
  leftconst   condition  s8   s8    *      -> Xor36
  leftconst   condition  s8   16    *      -> Xor39
  leftconst   condition  16   u8    *      -> Xor40
  leftconst   condition  16   s8    *      -> Xor41
  leftconst   condition  16   16    *      -> Xor42
end
