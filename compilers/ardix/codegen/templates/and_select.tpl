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
