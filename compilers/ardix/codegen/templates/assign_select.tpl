# '=': the templates of the assignment selector. L the value, R the
# destination, RES the result. Each comes in a form for a constant value.
template Assign8
  MEM_TO_W L[0]
  W_TO_MEM R[0]
end
template AssignConst8
  NUM_TO_W L[0]
  W_TO_MEM R[0]
end
template Assign8uTo16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  CLR_MEM R[1]
end
template AssignConst8uTo16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  CLR_MEM R[1]
end
template Assign8sTo16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  CLR_MEM R[1]
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM R[1]
end
template AssignConst8sTo16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  CLR_MEM R[1]
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM R[1]
end
template Assign16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  MEM_TO_W L[1]
  W_TO_MEM R[1]
end
template AssignConst16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  NUM_TO_W L[1]
  W_TO_MEM R[1]
end
template Assign32
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  MEM_TO_W L[1]
  W_TO_MEM R[1]
  MEM_TO_W L[2]
  W_TO_MEM R[2]
  MEM_TO_W L[3]
  W_TO_MEM R[3]
end
template AssignConst32
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  NUM_TO_W L[1]
  W_TO_MEM R[1]
  NUM_TO_W L[2]
  W_TO_MEM R[2]
  NUM_TO_W L[3]
  W_TO_MEM R[3]
end
template AssignTest8
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AssignConstTest8
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  MEM_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AssignTest8uTo16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
  CLR_MEM R[1]
end
template AssignConstTest8uTo16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  CLR_MEM R[1]
  MEM_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AssignTest8sTo16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
  CLR_MEM R[1]
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM R[1]
end
template AssignConstTest8sTo16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  CLR_MEM R[1]
  MEM_TO_W R[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM R[1]
end
template AssignTest16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  MEM_TO_W L[1]
  W_TO_MEM R[1]
  SKIP_IF_NOT_Z
  MEM_TO_W L[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AssignConstTest16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  NUM_TO_W L[1]
  W_TO_MEM R[1]
  MEM_TO_W R[0]
  SKIP_IF_NOT_Z
  MEM_TO_W R[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template AssignTest32
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  MEM_TO_W L[1]
  W_TO_MEM R[1]
  MEM_TO_W L[2]
  W_TO_MEM R[2]
  MEM_TO_W L[3]
  W_TO_MEM R[3]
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
template AssignConstTest32
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  NUM_TO_W L[1]
  W_TO_MEM R[1]
  NUM_TO_W L[2]
  W_TO_MEM R[2]
  NUM_TO_W L[3]
  W_TO_MEM R[3]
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
template AssignValue8_r8
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
end
template AssignConstValue8_r8
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
end
template AssignValue8uTo16_r8
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
end
template AssignConstValue8uTo16_r8
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
end
template AssignValue8sTo16_r8
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM R[1]
end
template AssignConstValue8sTo16_r8
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM R[1]
end
template AssignValue16_r8
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM R[1]
end
template AssignConstValue16_r8
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM R[1]
end
template AssignValue32_r8
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM R[1]
  MEM_TO_W L[2]
  W_TO_MEM R[2]
  MEM_TO_W L[3]
  W_TO_MEM R[3]
end
template AssignConstValue32_r8
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM R[1]
  NUM_TO_W L[2]
  W_TO_MEM R[2]
  NUM_TO_W L[3]
  W_TO_MEM R[3]
end
template AssignValue8_r16u
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template AssignConstValue8_r16u
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template AssignValue8_r16s
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM RES[1]
end
template AssignConstValue8_r16s
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM RES[1]
end
template AssignValue8uTo16_r16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
  CLR_MEM RES[1]
end
template AssignConstValue8uTo16_r16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
  CLR_MEM RES[1]
end
template AssignValue8sTo16_r16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template AssignConstValue8sTo16_r16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  CLR_MEM R[1]
  SKIP_IF_NOT_NEG L[0]
  DEC_MEM R[1]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template AssignValue16_r16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
end
template AssignConstValue16_r16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
end
template AssignValue32_r16
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[2]
  W_TO_MEM R[2]
  MEM_TO_W L[3]
  W_TO_MEM R[3]
end
template AssignConstValue32_r16
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  W_TO_MEM R[2]
  NUM_TO_W L[3]
  W_TO_MEM R[3]
end
template AssignValue32_r32
  MEM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  MEM_TO_W L[1]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
  MEM_TO_W L[2]
  W_TO_MEM R[2]
  W_TO_MEM RES[2]
  MEM_TO_W L[3]
  W_TO_MEM R[3]
  W_TO_MEM RES[3]
end
template AssignConstValue32_r32
  NUM_TO_W L[0]
  W_TO_MEM R[0]
  W_TO_MEM RES[0]
  NUM_TO_W L[1]
  W_TO_MEM R[1]
  W_TO_MEM RES[1]
  NUM_TO_W L[2]
  W_TO_MEM R[2]
  W_TO_MEM RES[2]
  NUM_TO_W L[3]
  W_TO_MEM R[3]
  W_TO_MEM RES[3]
end

# The cases of Assign: left the source, right the destination.
cases Assign
  # family     form       left right result -> template
  general     none       8    8     *      -> Assign8
  general     none       16   8     *      -> Assign8
  general     none       u8   16    *      -> Assign8uTo16
  general     none       s8   16    *      -> Assign8sTo16
  general     none       16   16    *      -> Assign16
  general     none       32   32    *      -> Assign32
  general     condition  8    8     *      -> AssignTest8
  general     condition  16   8     *      -> AssignTest8
  general     condition  u8   16    *      -> AssignTest8uTo16
  general     condition  s8   16    *      -> AssignTest8sTo16
  general     condition  16   16    *      -> AssignTest16
  general     condition  32   32    *      -> AssignTest32
  general     value      8    8     8      -> AssignValue8_r8
  general     value      16   8     8      -> AssignValue8_r8
  general     value      u8   16    8      -> AssignValue8uTo16_r8
  general     value      s8   16    8      -> AssignValue8sTo16_r8
  general     value      16   16    8      -> AssignValue16_r8
  general     value      32   32    8      -> AssignValue32_r8
  general     value      8    u8    16     -> AssignValue8_r16u
  general     value      16   u8    16     -> AssignValue8_r16u
  general     value      8    s8    16     -> AssignValue8_r16s
  general     value      16   s8    16     -> AssignValue8_r16s
  general     value      u8   16    16     -> AssignValue8uTo16_r16
  general     value      s8   16    16     -> AssignValue8sTo16_r16
  general     value      16   16    16     -> AssignValue16_r16
  general     value      32   32    16     -> AssignValue32_r16
  general     value      32   32    32     -> AssignValue32_r32
end

# The cases of AssignConst: left the source, right the destination.
cases AssignConst
  # family     form       left right result -> template
  general     none       8    8     *      -> AssignConst8
  general     none       16   8     *      -> AssignConst8
  general     none       u8   16    *      -> AssignConst8uTo16
  general     none       s8   16    *      -> AssignConst8sTo16
  general     none       16   16    *      -> AssignConst16
  general     none       32   32    *      -> AssignConst32
  general     condition  8    8     *      -> AssignConstTest8
  general     condition  16   8     *      -> AssignConstTest8
  general     condition  u8   16    *      -> AssignConstTest8uTo16
  general     condition  s8   16    *      -> AssignConstTest8sTo16
  general     condition  16   16    *      -> AssignConstTest16
  general     condition  32   32    *      -> AssignConstTest32
  general     value      8    8     8      -> AssignConstValue8_r8
  general     value      16   8     8      -> AssignConstValue8_r8
  general     value      u8   16    8      -> AssignConstValue8uTo16_r8
  general     value      s8   16    8      -> AssignConstValue8sTo16_r8
  general     value      16   16    8      -> AssignConstValue16_r8
  general     value      32   32    8      -> AssignConstValue32_r8
  general     value      8    u8    16     -> AssignConstValue8_r16u
  general     value      16   u8    16     -> AssignConstValue8_r16u
  general     value      8    s8    16     -> AssignConstValue8_r16s
  general     value      16   s8    16     -> AssignConstValue8_r16s
  general     value      u8   16    16     -> AssignConstValue8uTo16_r16
  general     value      s8   16    16     -> AssignConstValue8sTo16_r16
  general     value      16   16    16     -> AssignConstValue16_r16
  general     value      32   32    16     -> AssignConstValue32_r16
  general     value      32   32    32     -> AssignConstValue32_r32
end
