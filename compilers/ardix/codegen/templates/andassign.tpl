# '&=': the templates of the and-assign selector. L the source, R the
# destination, RES the result. Each comes in a form for a constant source.
template Andassign8
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
end
template Andassign8uTo16
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  CLR_MEM R[1]
end
template Andassign8sTo16
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  SKIP_IF_NEG L[0]
  CLR_MEM R[1]
end
template Andassign16
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
end
template Andassign32
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
end
template AndassignTest8
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignTest8uTo16
  MEM_TO_W L[0]
  CLR_MEM R[1]
  MEM_AND_W_TO_MEM R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignTest8sTo16
  MEM_TO_W L[0]
  SKIP_36
  CLR_MEM R[1]
  MEM_AND_W_TO_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignTest16
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  SKIP_IF_NOT_Z
  TEST_MEM R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignTest32
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
  TEST_MEM R[0]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM R[1]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM R[2]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM R[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignValue8_r8
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template AndassignValue8uTo16_r8
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
end
template AndassignValue8sTo16_r8
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  SKIP_IF_NEG L[0]
  CLR_MEM R[1]
end
template AndassignValue16_r8
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
end
template AndassignValue32_r8
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
end
template AndassignValue8_r16u
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template AndassignValue8_r16s
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_35
  DEC_MEM RES[1]
end
template AndassignValue8uTo16_r16
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
  CLR_MEM RES[1]
end
template AndassignValue8sTo16_r16
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  SKIP_IF_NEG L[0]
  CLR_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template AndassignValue16_r16
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template AndassignValue32_r16
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  MEM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
end
template AndassignValue32_r32
  MEM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end
template AndassignConst8
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
end
template AndassignConst8uTo16
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  CLR_MEM R[1]
end
template AndassignConst8sTo16
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  SKIP_IF_NEG L[0]
  CLR_MEM R[1]
end
template AndassignConst16
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
end
template AndassignConst32
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
end
template AndassignConstTest8
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignConstTest8uTo16
  NUM_TO_W L[0]
  CLR_MEM R[1]
  MEM_AND_W_TO_MEM R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignConstTest8sTo16
  NUM_TO_W L[0]
  SKIP_IF_NEG L[0]
  CLR_MEM R[1]
  MEM_AND_W_TO_MEM R[0]
  SKIP_IF_NOT_Z
  TEST_MEM R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignConstTest16
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TEST_SKIP_IF_Z R[0]
  MEM_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignConstTest32
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  NUM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
  TEST_MEM R[0]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM R[1]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM R[2]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM R[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AndassignConstValue8_r8
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template AndassignConstValue8uTo16_r8
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
end
template AndassignConstValue8sTo16_r8
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  SKIP_IF_NEG L[0]
  CLR_MEM R[1]
end
template AndassignConstValue16_r8
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
end
template AndassignConstValue32_r8
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  NUM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
end
template AndassignConstValue8_r16u
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template AndassignConstValue8_r16s
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_35
  DEC_MEM RES[1]
end
template AndassignConstValue8uTo16_r16
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
  CLR_MEM RES[1]
end
template AndassignConstValue8sTo16_r16
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  SKIP_IF_NEG L[0]
  CLR_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template AndassignConstValue16_r16
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  VAL_AND_W_TO_W L[1]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
end
template AndassignConstValue32_r16
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  NUM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
end
template AndassignConstValue32_r32
  NUM_TO_W L[0]
  MEM_AND_W_TO_MEM R[0]
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  MEM_AND_W_TO_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  MEM_AND_W_TO_MEM R[2]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  NUM_TO_W L[3]
  MEM_AND_W_TO_MEM R[3]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end

# The cases of Andassign: left the source, right the destination.
cases Andassign
  # family     form       left right result -> template
  general     none       8    8     *      -> Andassign8
  general     none       16   8     *      -> Andassign8
  general     none       u8   16    *      -> Andassign8uTo16
  general     none       s8   16    *      -> Andassign8sTo16
  general     none       16   16    *      -> Andassign16
  general     none       32   32    *      -> Andassign32
  general     condition  8    8     *      -> AndassignTest8
  general     condition  16   8     *      -> AndassignTest8
  general     condition  u8   16    *      -> AndassignTest8uTo16
  general     condition  s8   16    *      -> AndassignTest8sTo16
  general     condition  16   16    *      -> AndassignTest16
  general     condition  32   32    *      -> AndassignTest32
  general     value      8    8     8      -> AndassignValue8_r8
  general     value      16   8     8      -> AndassignValue8_r8
  general     value      u8   16    8      -> AndassignValue8uTo16_r8
  general     value      s8   16    8      -> AndassignValue8sTo16_r8
  general     value      16   16    8      -> AndassignValue16_r8
  general     value      32   32    8      -> AndassignValue32_r8
  general     value      8    u8    16     -> AndassignValue8_r16u
  general     value      16   u8    16     -> AndassignValue8_r16u
  general     value      8    s8    16     -> AndassignValue8_r16s
  general     value      16   s8    16     -> AndassignValue8_r16s
  general     value      u8   16    16     -> AndassignValue8uTo16_r16
  general     value      s8   16    16     -> AndassignValue8sTo16_r16
  general     value      16   16    16     -> AndassignValue16_r16
  general     value      32   32    16     -> AndassignValue32_r16
  general     value      32   32    32     -> AndassignValue32_r32
end

# The cases of AndassignConst: left the source, right the destination.
cases AndassignConst
  # family     form       left right result -> template
  general     none       8    8     *      -> AndassignConst8
  general     none       16   8     *      -> AndassignConst8
  general     none       u8   16    *      -> AndassignConst8uTo16
  general     none       s8   16    *      -> AndassignConst8sTo16
  general     none       16   16    *      -> AndassignConst16
  general     none       32   32    *      -> AndassignConst32
  general     condition  8    8     *      -> AndassignConstTest8
  general     condition  16   8     *      -> AndassignConstTest8
  general     condition  u8   16    *      -> AndassignConstTest8uTo16
  general     condition  s8   16    *      -> AndassignConstTest8sTo16
  general     condition  16   16    *      -> AndassignConstTest16
  general     condition  32   32    *      -> AndassignConstTest32
  general     value      8    8     8      -> AndassignConstValue8_r8
  general     value      16   8     8      -> AndassignConstValue8_r8
  general     value      u8   16    8      -> AndassignConstValue8uTo16_r8
  general     value      s8   16    8      -> AndassignConstValue8sTo16_r8
  general     value      16   16    8      -> AndassignConstValue16_r8
  general     value      32   32    8      -> AndassignConstValue32_r8
  general     value      8    u8    16     -> AndassignConstValue8_r16u
  general     value      16   u8    16     -> AndassignConstValue8_r16u
  general     value      8    s8    16     -> AndassignConstValue8_r16s
  general     value      16   s8    16     -> AndassignConstValue8_r16s
  general     value      u8   16    16     -> AndassignConstValue8uTo16_r16
  general     value      s8   16    16     -> AndassignConstValue8sTo16_r16
  general     value      16   16    16     -> AndassignConstValue16_r16
  general     value      32   32    16     -> AndassignConstValue32_r16
  general     value      32   32    32     -> AndassignConstValue32_r32
end
