# '+=': the templates of the add-assignment selector. L the value, R the
# destination, RES the result (the destination's new value).
template Plusassign1
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
end
template Plusassign2
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Plusassign3
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Plusassign4
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Plusassign5
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  SET_MEM RES[1]
end
template Plusassign6
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
end
template Plusassign7
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TEST_SKIP_IF_Z R[0]
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Plusassign8
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
end
template Plusassign9
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Plusassign10
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_C
  INC_MEM R[1]
end
template Plusassign11
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_NOT_C
  DEC_MEM R[1]
  INC_MEM R[1]
  MEM_TEST_SKIP_IF_Z R[0]
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Plusassign12
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM R[1]
end
template Plusassign13
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Plusassign14
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_C
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
end
template Plusassign15
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_NOT_C
  DEC_MEM R[1]
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
  MEM_TEST_SKIP_IF_Z R[0]
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Plusassign16
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
end
template Plusassign17
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Plusassign18
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
end
template Plusassign19
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template Plusassign20
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
end
template Plusassign21
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
end
template Plusassign22
  MEM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end
template Plusassign23
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
end
template Plusassign24
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Plusassign25
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Plusassign26
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Plusassign27
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  SET_MEM RES[1]
  IF_NOT_NEG R[0]
  CLR_MEM RES[1]
end
template Plusassign28
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
end
template Plusassign29
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TEST_SKIP_IF_Z R[0]
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Plusassign30
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
end
template Plusassign31
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Plusassign32
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_C
  INC_MEM R[1]
end
template Plusassign33
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_NOT_C
  DEC_MEM R[1]
  INC_MEM R[1]
  MEM_TEST_SKIP_IF_Z R[0]
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Plusassign34
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM R[1]
end
template Plusassign35
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Plusassign36
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_C
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
end
template Plusassign37
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  IF_NOT_C
  DEC_MEM R[1]
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
  MEM_TEST_SKIP_IF_Z R[0]
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Plusassign38
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
end
template Plusassign39
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  IF_C
  INC_MEM R[1]
  IF_NEG L[0]
  DEC_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Plusassign40
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
end
template Plusassign41
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template Plusassign42
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
end
template Plusassign43
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
end
template Plusassign44
  NUM_TO_W L[0]
  MEM_ADD_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_ADD_W_ADD_C_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  MEM_ADD_W_ADD_C_TO_MEM R[2]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  NUM_TO_W L[3]
  MEM_ADD_W_ADD_C_TO_MEM R[3]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end

# The cases of Plusassign: left the value, right the destination.
cases Plusassign
  # family     form       left right result -> template
  general     none       8    8     *      -> Plusassign1
  general     condition  8    8     *      -> Plusassign2
  general     value      8    8     8      -> Plusassign3
  general     value      8    u8    16     -> Plusassign4
  general     value      8    s8    16     -> Plusassign5
  general     none       16   8     *      -> Plusassign1
  general     condition  16   8     *      -> Plusassign2
  general     value      16   8     8      -> Plusassign3
  general     value      16   u8    16     -> Plusassign4
  general     value      16   s8    16     -> Plusassign5
  general     none       16   16    *      -> Plusassign6
  general     condition  16   16    *      -> Plusassign7
  general     value      16   16    8      -> Plusassign8
  general     value      16   16    16     -> Plusassign9
  general     none       u8   16    *      -> Plusassign10
  general     condition  u8   16    *      -> Plusassign11
  general     value      u8   16    8      -> Plusassign12
  general     value      u8   16    16     -> Plusassign13
  general     none       s8   16    *      -> Plusassign14
  general     condition  s8   16    *      -> Plusassign15
  general     value      s8   16    8      -> Plusassign16
  general     value      s8   16    16     -> Plusassign17
  general     none       32   32    *      -> Plusassign18
  general     condition  32   32    *      -> Plusassign19
  general     value      32   32    8      -> Plusassign20
  general     value      32   32    16     -> Plusassign21
  general     value      32   32    32     -> Plusassign22
end

# The cases of PlusassignConst: left the value, right the destination.
cases PlusassignConst
  # family     form       left right result -> template
  general     none       8    8     *      -> Plusassign23
  general     condition  8    8     *      -> Plusassign24
  general     value      8    8     8      -> Plusassign25
  general     value      8    u8    16     -> Plusassign26
  general     value      8    s8    16     -> Plusassign27
  general     none       16   8     *      -> Plusassign23
  general     condition  16   8     *      -> Plusassign24
  general     value      16   8     8      -> Plusassign25
  general     value      16   u8    16     -> Plusassign26
  general     value      16   s8    16     -> Plusassign27
  general     none       16   16    *      -> Plusassign28
  general     condition  16   16    *      -> Plusassign29
  general     value      16   16    8      -> Plusassign30
  general     value      16   16    16     -> Plusassign31
  general     none       u8   16    *      -> Plusassign32
  general     condition  u8   16    *      -> Plusassign33
  general     value      u8   16    8      -> Plusassign34
  general     value      u8   16    16     -> Plusassign35
  general     none       s8   16    *      -> Plusassign36
  general     condition  s8   16    *      -> Plusassign37
  general     value      s8   16    8      -> Plusassign38
  general     value      s8   16    16     -> Plusassign39
  general     none       32   32    *      -> Plusassign40
  general     condition  32   32    *      -> Plusassign41
  general     value      32   32    8      -> Plusassign42
  general     value      32   32    16     -> Plusassign43
  general     value      32   32    32     -> Plusassign44
end
