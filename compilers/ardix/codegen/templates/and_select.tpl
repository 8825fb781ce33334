# '&': the templates of the And selector. L left, R right, RES result.
template AndValue8
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
end
template AndValue16
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  VAL_AND_W_TO_W R[1]
  W_TO_MEM RES[1]
end
template AndValue32
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  VAL_AND_W_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[2]
  VAL_AND_W_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W L[3]
  VAL_AND_W_TO_W R[3]
  W_TO_MEM RES[3]
end
template AndValue8To16
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template AndValueSigned8To16
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_IF_NOT_NEG RES[0]
  DEC_MEM RES[1]
end
template AndValueSigned8x16
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  SKIP_IF_NEG L[0]
  CLR_MEM RES[1]
end
template AndValueSigned8x16RightConst
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W R[1]
  W_TO_MEM RES[1]
  SKIP_IF_NEG L[0]
  CLR_MEM RES[1]
end
template AndValue16xSigned8
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM RES[1]
  SKIP_IF_NEG R[0]
  CLR_MEM RES[1]
end
template AndTest8
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndTest16
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  VAL_AND_W_TO_W R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndTest32
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W L[1]
  VAL_AND_W_TO_W R[1]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W L[2]
  VAL_AND_W_TO_W R[2]
  SKIP_IF_Z
  GOTO_TRUE
  MEM_TO_W L[3]
  VAL_AND_W_TO_W R[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndTestSigned8x16
  MEM_TO_W L[0]
  MEM_TEST_SKIP_IF_Z R[1]
  SKIP_36
  VAL_AND_W_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndTestSigned8x16RightConst
  MEM_TO_W L[0]
  TEST_MEM R[1]
  SKIP_IF_Z
  SKIP_IF_NEG L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndTest16xSigned8
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  MEM_TEST_SKIP_IF_Z L[1]
  SKIP_IF_NEG R[0]
  SKIP_IF_Z
  GOTO_TRUE
  GOTO_FALSE
end
template AndTest16RightConst
  MEM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  NUM_TO_W R[1]
  SKIP_IF_NOT_Z
  VAL_AND_W_TO_W L[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndLeftConstValue8
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
end
template AndLeftConstValue16
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  VAL_AND_W_TO_W L[1]
  W_TO_MEM RES[1]
end
template AndLeftConstValue16Wide
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  VAL_AND_W_TO_W R[1]
  W_TO_MEM RES[1]
end
template AndLeftConstValue32
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  VAL_AND_W_TO_W R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  VAL_AND_W_TO_W R[2]
  W_TO_MEM RES[2]
  NUM_TO_W L[3]
  VAL_AND_W_TO_W R[3]
  W_TO_MEM RES[3]
end
template AndLeftConstValue8To16
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template AndLeftConstValueSigned8To16
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_IF_NOT_NEG RES[0]
  DEC_MEM RES[1]
end
template AndLeftConstValueSigned8x16
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  SKIP_IF_NEG L[0]
  CLR_MEM RES[1]
end
template AndLeftConstValue16xSigned8
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM RES[1]
  SKIP_IF_NEG R[0]
  CLR_MEM RES[1]
end
template AndLeftConstTest8
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndLeftConstTest16
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  NUM_TO_W L[1]
  SKIP_IF_NOT_Z
  VAL_AND_W_TO_W R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndLeftConstTest32
  NUM_TO_W L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W L[1]
  VAL_AND_W_TO_W R[1]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W L[2]
  VAL_AND_W_TO_W R[2]
  SKIP_IF_Z
  GOTO_TRUE
  NUM_TO_W L[3]
  VAL_AND_W_TO_W R[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndLeftConstTestSigned8x16
  NUM_TO_W L[0]
  VAL_AND_W_TO_W L[0]
  MEM_TEST_SKIP_IF_Z R[1]
  SKIP_IF_NEG L[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndLeftConstTest16xSigned8
  NUM_TO_W L[0]
  TEST_MEM L[1]
  SKIP_IF_Z
  SKIP_IF_NEG R[0]
  VAL_AND_W_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end

# The cases of '&': the first row that holds names the template. A constant
# operand on one side takes its family's rows first, then the general ones.
cases And
  # family     form       left right result -> template
  general     value      8    8     8      -> AndValue8
  general     value      8    16    8      -> AndValue8
  general     value      16   8     8      -> AndValue8
  general     value      16   16    8      -> AndValue8
  general     value      32   32    8      -> AndValue8
  general     value      16   16    16     -> AndValue16
  general     value      32   32    16     -> AndValue16
  general     value      32   32    32     -> AndValue32
  general     value      u8   8     16     -> AndValue8To16
  general     value      8    u8    16     -> AndValue8To16
  general     value      s8   s8    16     -> AndValueSigned8To16
  general     value      u8   16    16     -> AndValue8To16
  rightconst  value      s8   16    16     -> AndValueSigned8x16RightConst
  general     value      s8   16    16     -> AndValueSigned8x16
  general     value      16   u8    16     -> AndValue8To16
  general     value      16   s8    16     -> AndValue16xSigned8
  leftconst   value      8    8     8      -> AndLeftConstValue8
  leftconst   value      8    16    8      -> AndLeftConstValue8
  leftconst   value      16   8     8      -> AndLeftConstValue8
  leftconst   value      16   16    8      -> AndLeftConstValue8
  leftconst   value      32   32    8      -> AndLeftConstValue8
  leftconst   value      16   16    16     -> AndLeftConstValue16
  leftconst   value      32   32    16     -> AndLeftConstValue16Wide
  leftconst   value      32   32    32     -> AndLeftConstValue32
  leftconst   value      u8   8     16     -> AndLeftConstValue8To16
  leftconst   value      8    u8    16     -> AndLeftConstValue8To16
  leftconst   value      s8   s8    16     -> AndLeftConstValueSigned8To16
  leftconst   value      u8   16    16     -> AndLeftConstValue8To16
  leftconst   value      s8   16    16     -> AndLeftConstValueSigned8x16
  leftconst   value      16   u8    16     -> AndLeftConstValue8To16
  leftconst   value      16   s8    16     -> AndLeftConstValue16xSigned8
  general     condition  8    8     *      -> AndTest8
  general     condition  u8   16    *      -> AndTest8
  rightconst  condition  s8   16    *      -> AndTestSigned8x16RightConst
  general     condition  s8   16    *      -> AndTestSigned8x16
  general     condition  16   u8    *      -> AndTest8
  general     condition  16   s8    *      -> AndTest16xSigned8
  rightconst  condition  16   16    *      -> AndTest16RightConst
  general     condition  16   16    *      -> AndTest16
  general     condition  32   32    *      -> AndTest32
  leftconst   condition  8    8     *      -> AndLeftConstTest8
  leftconst   condition  u8   16    *      -> AndLeftConstTest8
  leftconst   condition  s8   16    *      -> AndLeftConstTestSigned8x16
  leftconst   condition  16   u8    *      -> AndLeftConstTest8
  leftconst   condition  16   s8    *      -> AndLeftConstTest16xSigned8
  leftconst   condition  16   16    *      -> AndLeftConstTest16
  leftconst   condition  32   32    *      -> AndLeftConstTest32
end
