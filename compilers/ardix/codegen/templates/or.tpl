# '|': the templates of the inclusive-or selector. L left, R right, RES result.
# The decided conditions are AlwaysFalse and AlwaysTrue (condition.tpl).
template Or3
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
end
template Or4
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
end
template Or5
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  VAL_OR_W_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[2]
  VAL_OR_W_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W L[3]
  VAL_OR_W_TO_W R[3]
  W_TO_MEM RES[3]
end
template Or6
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  VAL_OR_W_TO_W R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  VAL_OR_W_TO_W R[2]
  W_TO_MEM RES[2]
  NUM_TO_W L[3]
  VAL_OR_W_TO_W R[3]
  W_TO_MEM RES[3]
end
template Or7
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Or8
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Or9
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Or10
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Or11
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
end
template Or12
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG RES[0]
  DEC_MEM RES[1]
end
template Or13
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  CLR_MEM RES[1]
  DEC_MEM RES[1]
  IF_NOT_NEG L[0]
  W_TO_MEM RES[1]
end
template Or14
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W R[1]
  CLR_MEM RES[1]
  DEC_MEM RES[1]
  IF_NOT_NEG L[0]
  W_TO_MEM RES[1]
end
template Or15
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
end
template Or16
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  CLR_MEM RES[1]
  DEC_MEM RES[1]
  IF_NOT_NEG R[0]
  W_TO_MEM RES[1]
end
template Or17
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  VAL_OR_W_TO_W R[1]
  W_TO_MEM RES[1]
end
template Or18
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Or19
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Or20
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Or21
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG L[0]
  DEC_MEM RES[1]
end
template Or22
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG RES[0]
  DEC_MEM RES[1]
end
template Or23
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  CLR_MEM RES[1]
  DEC_MEM RES[1]
  IF_NOT_NEG L[0]
  W_TO_MEM RES[1]
end
template Or24
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM RES[1]
end
template Or25
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  CLR_MEM RES[1]
  DEC_MEM RES[1]
  IF_NOT_NEG R[0]
  W_TO_MEM RES[1]
end
template Or26
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  VAL_OR_W_TO_W L[1]
  W_TO_MEM RES[1]
end
template Or27
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  VAL_OR_W_TO_W R[1]
  W_TO_MEM RES[1]
end
template Or28
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Or29
  MEM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Or30
  MEM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Or31
  MEM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Or32
  MEM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  VAL_OR_W_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  IF_Z
  GOTO_FALSE
end
template Or33
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Or34
  NUM_TO_W L[0]
  VAL_OR_W_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Or35
  NUM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W R[0]
  IF_Z
  GOTO_FALSE
end
template Or36
  NUM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  IF_Z
  GOTO_FALSE
end
template Or37
  NUM_TO_W L[0]
  VAL_OR_W_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  VAL_OR_W_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  IF_Z
  GOTO_FALSE
end

# The cases of '|'.
cases Or
  # family     form       left right result -> template
  general     value      8    8     8      -> Or3
  general     value      8    16    8      -> Or3
  general     value      16   8     8      -> Or3
  general     value      16   16    8      -> Or3
  general     value      32   32    8      -> Or3
  general     value      32   32    32     -> Or5
  general     value      32   32    16     -> Or17
  general     condition  32   32    *      -> Or32
  rightconst  value      8    8     8      -> Or3
  rightconst  value      8    16    8      -> Or3
  rightconst  value      16   8     8      -> Or3
  rightconst  value      16   16    8      -> Or3
  rightconst  value      32   32    8      -> Or3
  rightconst  value      32   32    32     -> Or5
  rightconst  value      32   32    16     -> Or17
  rightconst  condition  32   32    *      -> Or32
  leftconst   value      8    8     8      -> Or4
  leftconst   value      8    16    8      -> Or4
  leftconst   value      16   8     8      -> Or4
  leftconst   value      16   16    8      -> Or4
  leftconst   value      32   32    8      -> Or4
  leftconst   value      32   32    32     -> Or6
  leftconst   value      32   32    16     -> Or27
  leftconst   condition  32   32    *      -> Or37
  general     value      u8   u8    16     -> Or7
  general     value      u8   s8    16     -> Or8
  general     value      u8   16    16     -> Or9
  general     value      s8   u8    16     -> Or11
  general     value      s8   s8    16     -> Or12
  general     value      s8   16    16     -> Or13
  general     value      16   u8    16     -> Or15
  general     value      16   s8    16     -> Or16
  general     value      16   16    16     -> Or17
  general     condition  8    8     *      -> Or28
  general     condition  8    16    *      -> Or29
  general     condition  16   8     *      -> Or30
  general     condition  16   16    *      -> Or31
  rightconst  value      u8   u8    16     -> Or7
  rightconst  value      u8   s8    16     -> Or8
  rightconst  value      u8   16    16     -> Or10
  rightconst  value      s8   u8    16     -> Or11
  rightconst  value      s8   s8    16     -> Or12
  rightconst  value      s8   16    16     -> Or14
  rightconst  value      16   u8    16     -> Or15
  rightconst  value      16   s8    16     -> Or16
  rightconst  value      16   16    16     -> Or17
  rightconst  condition  8    8     *      -> Or28
  rightconst  condition  8    16    *      -> Or29
  rightconst  condition  16   8     *      -> Or30
  rightconst  condition  16   16    *      -> Or31
  leftconst   value      u8   u8    16     -> Or18
  leftconst   value      u8   s8    16     -> Or19
  leftconst   value      u8   16    16     -> Or20
  leftconst   value      s8   u8    16     -> Or21
  leftconst   value      s8   s8    16     -> Or22
  leftconst   value      s8   16    16     -> Or23
  leftconst   value      16   u8    16     -> Or24
  leftconst   value      16   s8    16     -> Or25
  leftconst   value      16   16    16     -> Or26
  leftconst   condition  8    8     *      -> Or33
  leftconst   condition  8    16    *      -> Or34
  leftconst   condition  16   8     *      -> Or35
  leftconst   condition  16   16    *      -> Or36
end
