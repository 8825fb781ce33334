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
