# '|=': the templates of the or-assignment selector. L the value, R the
# destination, RES the result (the destination's new value).
template Orassign1
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
end
template Orassign2
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  FF_TO_W
  IF_NEG L[0]
  W_TO_MEM R[1]
end
template Orassign3
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
end
template Orassign4
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
end
template Orassign5
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Orassign6
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  IF_Z
  MEM_OR_W_TO_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Orassign7
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  FF_TO_W
  IF_Z
  TEST_MEM R[1]
  IF_NEG L[0]
  MEM_OR_W_TO_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Orassign8
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  IF_Z
  MEM_OR_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Orassign9
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  IF_Z
  GOTO_FALSE
end
template Orassign10
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Orassign11
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  FF_TO_W
  IF_NEG L[0]
  W_TO_MEM R[1]
end
template Orassign12
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
end
template Orassign13
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Orassign14
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Orassign15
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  SET_MEM RES[1]
end
template Orassign16
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Orassign17
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  IF_NEG L[0]
  FF_TO_W
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
end
template Orassign18
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Orassign19
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Orassign20
  MEM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end
template Orassign21
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
end
template Orassign22
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  FF_TO_W
  IF_NEG L[0]
  W_TO_MEM R[1]
end
template Orassign23
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
end
template Orassign24
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
end
template Orassign25
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Orassign26
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  IF_Z
  MEM_OR_W_TO_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Orassign27
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  INC_MEM R[1]
  IF_NEG L[0]
  CLR_MEM R[1]
  DEC_MEM R[1]
  IF_Z
  MEM_OR_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Orassign28
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  IF_Z
  MEM_OR_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Orassign29
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  IF_Z
  GOTO_FALSE
end
template Orassign30
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Orassign31
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  FF_TO_W
  IF_NEG L[0]
  W_TO_MEM R[1]
end
template Orassign32
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
end
template Orassign33
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Orassign34
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Orassign35
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  SET_MEM RES[1]
end
template Orassign36
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Orassign37
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  IF_NEG L[0]
  FF_TO_W
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
end
template Orassign38
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  VAL_OR_W_TO_W L[1]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
end
template Orassign39
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Orassign40
  NUM_TO_W L[0]
  MEM_OR_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_OR_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_OR_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_OR_W_TO_MEM R[3]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end

# The cases of Orassign: left the value, right the destination.
cases Orassign
  # family     form       left right result -> template
  general     none       8    8     *      -> Orassign1
  general     condition  8    8     *      -> Orassign5
  general     value      8    8     8      -> Orassign10
  general     value      8    u8    16     -> Orassign14
  general     value      8    s8    16     -> Orassign15
  general     none       16   8     *      -> Orassign1
  general     condition  16   8     *      -> Orassign5
  general     value      16   8     8      -> Orassign10
  general     value      16   u8    16     -> Orassign14
  general     value      16   s8    16     -> Orassign15
  general     none       u8   16    *      -> Orassign1
  general     condition  u8   16    *      -> Orassign6
  general     value      u8   16    8      -> Orassign10
  general     value      u8   16    16     -> Orassign16
  general     none       s8   16    *      -> Orassign2
  general     condition  s8   16    *      -> Orassign7
  general     value      s8   16    8      -> Orassign11
  general     value      s8   16    16     -> Orassign17
  general     none       16   16    *      -> Orassign3
  general     condition  16   16    *      -> Orassign8
  general     value      16   16    8      -> Orassign12
  general     value      16   16    16     -> Orassign18
  general     none       32   32    *      -> Orassign4
  general     condition  32   32    *      -> Orassign9
  general     value      32   32    8      -> Orassign13
  general     value      32   32    16     -> Orassign19
  general     value      32   32    32     -> Orassign20
end

# The cases of OrassignConst: left the value, right the destination.
cases OrassignConst
  # family     form       left right result -> template
  general     none       8    8     *      -> Orassign21
  general     condition  8    8     *      -> Orassign25
  general     value      8    8     8      -> Orassign30
  general     value      8    u8    16     -> Orassign34
  general     value      8    s8    16     -> Orassign35
  general     none       16   8     *      -> Orassign21
  general     condition  16   8     *      -> Orassign25
  general     value      16   8     8      -> Orassign30
  general     value      16   u8    16     -> Orassign34
  general     value      16   s8    16     -> Orassign35
  general     none       u8   16    *      -> Orassign21
  general     condition  u8   16    *      -> Orassign26
  general     value      u8   16    8      -> Orassign30
  general     value      u8   16    16     -> Orassign36
  general     none       s8   16    *      -> Orassign22
  general     condition  s8   16    *      -> Orassign27
  general     value      s8   16    8      -> Orassign31
  general     value      s8   16    16     -> Orassign37
  general     none       16   16    *      -> Orassign23
  general     condition  16   16    *      -> Orassign28
  general     value      16   16    8      -> Orassign32
  general     value      16   16    16     -> Orassign38
  general     none       32   32    *      -> Orassign24
  general     condition  32   32    *      -> Orassign29
  general     value      32   32    8      -> Orassign33
  general     value      32   32    16     -> Orassign39
  general     value      32   32    32     -> Orassign40
end
