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
