# '^=': the templates of the xor-assignment selector. L the value, R the
# destination, RES the result (the destination's new value).
template Xorassign1
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
end
template Xorassign2
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  FF_TO_W
  IF_NEG L[0]
  MEM_XOR_W_TO_MEM R[1]
end
template Xorassign3
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
end
template Xorassign4
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
end
template Xorassign5
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Xorassign6
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  IF_Z
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Xorassign7
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  ZERO_TO_W
  IF_NEG L[0]
  FF_TO_W
  MEM_XOR_W_TO_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Xorassign8
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Xorassign9
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template Xorassign10
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Xorassign11
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  FF_TO_W
  IF_NEG L[0]
  MEM_XOR_W_TO_MEM R[1]
end
template Xorassign12
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
end
template Xorassign13
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Xorassign14
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Xorassign15
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Xorassign16
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xorassign17
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  FF_TO_W
  IF_NEG L[0]
  MEM_XOR_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xorassign18
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xorassign19
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xorassign20
  MEM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end
template Xorassign21
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
end
template Xorassign22
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  FF_TO_W
  IF_NEG L[0]
  MEM_XOR_W_TO_MEM R[1]
end
template Xorassign23
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
end
template Xorassign24
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
end
template Xorassign25
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Xorassign26
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  IF_Z
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Xorassign27
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  ZERO_TO_W
  IF_NEG L[0]
  FF_TO_W
  MEM_XOR_W_TO_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Xorassign28
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  IF_Z
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Xorassign29
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template Xorassign30
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Xorassign31
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  FF_TO_W
  IF_NEG L[0]
  MEM_XOR_W_TO_MEM R[1]
end
template Xorassign32
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
end
template Xorassign33
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Xorassign34
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Xorassign35
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Xorassign36
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xorassign37
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  FF_TO_W
  IF_NEG L[0]
  MEM_XOR_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xorassign38
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  VAL_XOR_W_TO_W L[1]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
end
template Xorassign39
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Xorassign40
  NUM_TO_W L[0]
  MEM_XOR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_XOR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_XOR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_XOR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end

# The cases of Xorassign: left the value, right the destination.
cases Xorassign
  # family     form       left right result -> template
  general     none       8    8     *      -> Xorassign1
  general     condition  8    8     *      -> Xorassign5
  general     value      8    8     8      -> Xorassign10
  general     value      8    u8    16     -> Xorassign14
  general     value      8    s8    16     -> Xorassign15
  general     none       16   8     *      -> Xorassign1
  general     condition  16   8     *      -> Xorassign5
  general     value      16   8     8      -> Xorassign10
  general     value      16   u8    16     -> Xorassign14
  general     value      16   s8    16     -> Xorassign15
  general     none       u8   16    *      -> Xorassign1
  general     condition  u8   16    *      -> Xorassign6
  general     value      u8   16    8      -> Xorassign10
  general     value      u8   16    16     -> Xorassign16
  general     none       s8   16    *      -> Xorassign2
  general     condition  s8   16    *      -> Xorassign7
  general     value      s8   16    8      -> Xorassign11
  general     value      s8   16    16     -> Xorassign17
  general     none       16   16    *      -> Xorassign3
  general     condition  16   16    *      -> Xorassign8
  general     value      16   16    8      -> Xorassign12
  general     value      16   16    16     -> Xorassign18
  general     none       32   32    *      -> Xorassign4
  general     condition  32   32    *      -> Xorassign9
  general     value      32   32    8      -> Xorassign13
  general     value      32   32    16     -> Xorassign19
  general     value      32   32    32     -> Xorassign20
end

# The cases of XorassignConst: left the value, right the destination.
cases XorassignConst
  # family     form       left right result -> template
  general     none       8    8     *      -> Xorassign21
  general     condition  8    8     *      -> Xorassign25
  general     value      8    8     8      -> Xorassign30
  general     value      8    u8    16     -> Xorassign34
  general     value      8    s8    16     -> Xorassign35
  general     none       16   8     *      -> Xorassign21
  general     condition  16   8     *      -> Xorassign25
  general     value      16   8     8      -> Xorassign30
  general     value      16   u8    16     -> Xorassign34
  general     value      16   s8    16     -> Xorassign35
  general     none       u8   16    *      -> Xorassign21
  general     condition  u8   16    *      -> Xorassign26
  general     value      u8   16    8      -> Xorassign30
  general     value      u8   16    16     -> Xorassign36
  general     none       s8   16    *      -> Xorassign22
  general     condition  s8   16    *      -> Xorassign27
  general     value      s8   16    8      -> Xorassign31
  general     value      s8   16    16     -> Xorassign37
  general     none       16   16    *      -> Xorassign23
  general     condition  16   16    *      -> Xorassign28
  general     value      16   16    8      -> Xorassign32
  general     value      16   16    16     -> Xorassign38
  general     none       32   32    *      -> Xorassign24
  general     condition  32   32    *      -> Xorassign29
  general     value      32   32    8      -> Xorassign33
  general     value      32   32    16     -> Xorassign39
  general     value      32   32    32     -> Xorassign40
end
