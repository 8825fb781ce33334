# '&&': the templates of the logical-and selector. L left, R right, RES result.
template LandTest8x8
  TEST_MEM L[0]
  SKIP_IF_Z
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LandTest8x16
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_Z
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LandTest16x8
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_Z
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LandTest16x16
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LandTest32x32
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  TEST_MEM L[2]
  SKIP_IF_NOT_Z
  TEST_MEM L[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  TEST_MEM R[2]
  SKIP_IF_NOT_Z
  TEST_MEM R[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LandLeftConstTest8x8
  TEST_MEM R[0]
  SKIP_IF_Z
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LandLeftConstTest16x16
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template LandValue8x8_r8
  CLR_MEM RES[0]
  TEST_MEM L[0]
  SKIP_IF_Z
  TEST_MEM R[0]
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LandValue8x8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM L[0]
  SKIP_IF_Z
  TEST_MEM R[0]
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LandValue8x16_r8
  CLR_MEM RES[0]
  MEM_TO_W R[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU R[1]
  TEST_MEM L[0]
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LandValue8x16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W R[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU R[1]
  TEST_MEM L[0]
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LandValue16x8_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU L[1]
  TEST_MEM R[0]
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LandValue16x8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU L[1]
  TEST_MEM R[0]
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LandValue16x16_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU L[1]
  INC_MEM RES[0]
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  CLR_MEM RES[0]
end
template LandValue16x16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU L[1]
  INC_MEM RES[0]
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  CLR_MEM RES[0]
end
template LandValue32x32_r8
  CLR_MEM RES[0]
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  TEST_MEM L[2]
  SKIP_IF_NOT_Z
  TEST_MEM L[3]
  SKIP_IF_Z
  INC_MEM RES[0]
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  TEST_MEM R[2]
  SKIP_IF_NOT_Z
  TEST_MEM R[3]
  SKIP_IF_NOT_Z
  CLR_MEM RES[0]
end
template LandValue32x32_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  TEST_MEM L[2]
  SKIP_IF_NOT_Z
  TEST_MEM L[3]
  SKIP_IF_Z
  INC_MEM RES[0]
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  TEST_MEM R[2]
  SKIP_IF_NOT_Z
  TEST_MEM R[3]
  SKIP_IF_NOT_Z
  CLR_MEM RES[0]
end
template LandValue32x32_r32
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  TEST_MEM L[2]
  SKIP_IF_NOT_Z
  TEST_MEM L[3]
  SKIP_IF_Z
  INC_MEM RES[0]
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  TEST_MEM R[2]
  SKIP_IF_NOT_Z
  TEST_MEM R[3]
  SKIP_IF_NOT_Z
  CLR_MEM RES[0]
end
template LandRightConstValue8x16_r8
  CLR_MEM RES[0]
  MEM_TO_W L[0]
  SKIP_IF_NOT_Z
  SKIP_IF_Z
  INC_MEM RES[0]
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  CLR_MEM RES[0]
end
template LandRightConstValue8x16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W L[0]
  SKIP_IF_NOT_Z
  SKIP_IF_Z
  INC_MEM RES[0]
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  CLR_MEM RES[0]
end
template LandLeftConstValue16x8_r8
  CLR_MEM RES[0]
  NUM_TO_W L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_Z
  TEST_MEM R[0]
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LandLeftConstValue16x8_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  NUM_TO_W L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_Z
  TEST_MEM R[0]
  SKIP_IF_Z
  INC_MEM RES[0]
end
template LandLeftConstValue16x16_r8
  CLR_MEM RES[0]
  MEM_TO_W R[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU R[1]
  INC_MEM RES[0]
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  CLR_MEM RES[0]
end
template LandLeftConstValue16x16_r16
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  MEM_TO_W R[0]
  SKIP_IF_NOT_Z
  MEM_SKIP_IF_EQU R[1]
  INC_MEM RES[0]
  TEST_MEM L[0]
  SKIP_IF_NOT_Z
  TEST_MEM L[1]
  SKIP_IF_NOT_Z
  CLR_MEM RES[0]
end

# The cases of '&&'.
cases Land
  # family     form       left right result -> template
  leftconst   condition  8    8     *      -> LandLeftConstTest8x8
  leftconst   condition  16   16    *      -> LandLeftConstTest16x16
  general     condition  8    8     *      -> LandTest8x8
  general     condition  8    16    *      -> LandTest8x16
  general     condition  16   8     *      -> LandTest16x8
  general     condition  16   16    *      -> LandTest16x16
  general     condition  32   32    *      -> LandTest32x32
  rightconst  value      8    16    8      -> LandRightConstValue8x16_r8
  rightconst  value      8    16    16     -> LandRightConstValue8x16_r16
  leftconst   value      16   8     8      -> LandLeftConstValue16x8_r8
  leftconst   value      16   8     16     -> LandLeftConstValue16x8_r16
  leftconst   value      16   16    8      -> LandLeftConstValue16x16_r8
  leftconst   value      16   16    16     -> LandLeftConstValue16x16_r16
  general     value      8    8     8      -> LandValue8x8_r8
  general     value      8    8     16     -> LandValue8x8_r16
  general     value      8    16    8      -> LandValue8x16_r8
  general     value      8    16    16     -> LandValue8x16_r16
  general     value      16   8     8      -> LandValue16x8_r8
  general     value      16   8     16     -> LandValue16x8_r16
  general     value      16   16    8      -> LandValue16x16_r8
  general     value      16   16    16     -> LandValue16x16_r16
  general     value      32   32    8      -> LandValue32x32_r8
  general     value      32   32    16     -> LandValue32x32_r16
  general     value      32   32    32     -> LandValue32x32_r32
end
