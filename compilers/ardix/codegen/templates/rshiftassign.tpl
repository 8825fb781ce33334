# '>>=': the templates of the right-shift-assignment selector, written out
# from their construction: L the count, R the destination, RES the result
# (the destination's new value), T7 the pass counter.
template Rshiftassign1
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
end
template Rshiftassign2
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign3
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign4
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Rshiftassign5
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
end
template Rshiftassign6
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign7
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign8
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Rshiftassign9
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
end
template Rshiftassign10
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  TEST_MEM R[0]
  IF_NOT_Z
  GOTO_TRUE
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign11
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign13
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
end
template Rshiftassign14
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  TEST_MEM R[0]
  IF_NOT_Z
  GOTO_TRUE
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign15
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign16
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign17
  TEST_MEM L[1]
  IF_Z
  GOTO +4
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  GOTO +9
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
end
template Rshiftassign18
  TEST_MEM L[1]
  IF_Z
  GOTO +4
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  GOTO +9
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign19
  TEST_MEM L[1]
  IF_Z
  GOTO +4
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  GOTO +9
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign20
  TEST_MEM L[1]
  IF_Z
  GOTO +4
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  GOTO +9
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Rshiftassign21
  TEST_MEM L[1]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  IF_C
  SET_MEM R[0]
  GOTO +9
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
end
template Rshiftassign22
  TEST_MEM L[1]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  IF_C
  SET_MEM R[0]
  GOTO +9
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign23
  TEST_MEM L[1]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  IF_C
  SET_MEM R[0]
  GOTO +9
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign24
  TEST_MEM L[1]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  IF_C
  SET_MEM R[0]
  GOTO +9
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Rshiftassign25
  TEST_MEM L[1]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  GOTO +10
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
end
template Rshiftassign26
  TEST_MEM L[1]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  GOTO +10
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  TEST_MEM R[0]
  IF_NOT_Z
  GOTO_TRUE
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign27
  TEST_MEM L[1]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  GOTO +10
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign28
  TEST_MEM L[1]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  GOTO +10
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign29
  TEST_MEM L[1]
  IF_Z
  GOTO +9
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  GOTO +10
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
end
template Rshiftassign30
  TEST_MEM L[1]
  IF_Z
  GOTO +9
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  GOTO +10
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  TEST_MEM R[0]
  IF_NOT_Z
  GOTO_TRUE
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign31
  TEST_MEM L[1]
  IF_Z
  GOTO +9
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  GOTO +10
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign32
  TEST_MEM L[1]
  IF_Z
  GOTO +9
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  GOTO +10
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign33
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
end
template Rshiftassign34
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template Rshiftassign35
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign36
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign37
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end
template Rshiftassign38
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
end
template Rshiftassign39
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template Rshiftassign40
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign41
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign42
  MEM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +12
  MEM_TO_W L[0]
  W_TO_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end
template Rshiftassign43
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
end
template Rshiftassign44
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign45
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign46
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Rshiftassign47
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
end
template Rshiftassign48
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign49
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign50
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Rshiftassign51
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
end
template Rshiftassign52
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  TEST_MEM R[0]
  IF_NOT_Z
  GOTO_TRUE
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign53
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign54
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign55
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
end
template Rshiftassign56
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  TEST_MEM R[0]
  IF_NOT_Z
  GOTO_TRUE
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign57
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign58
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign59
  TEST_MEM L[1]
  IF_Z
  GOTO +4
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  GOTO +10
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
end
template Rshiftassign60
  TEST_MEM L[1]
  IF_Z
  GOTO +4
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  GOTO +10
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign61
  TEST_MEM L[1]
  IF_Z
  GOTO +4
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  GOTO +10
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign62
  TEST_MEM L[1]
  IF_Z
  GOTO +4
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  GOTO +10
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  CLR_C
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Rshiftassign63
  TEST_MEM L[1]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  IF_C
  SET_MEM R[0]
  GOTO +10
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
end
template Rshiftassign64
  TEST_MEM L[1]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  IF_C
  SET_MEM R[0]
  GOTO +10
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  TEST_MEM R[0]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign65
  TEST_MEM L[1]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  IF_C
  SET_MEM R[0]
  GOTO +10
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign66
  TEST_MEM L[1]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[0]
  CLR_MEM R[0]
  IF_C
  SET_MEM R[0]
  GOTO +10
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[0]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -5
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  IF_NEG R[0]
  DEC_MEM RES[1]
end
template Rshiftassign67
  TEST_MEM L[1]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  GOTO +11
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
end
template Rshiftassign68
  TEST_MEM L[1]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  GOTO +11
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  TEST_MEM R[0]
  IF_NOT_Z
  GOTO_TRUE
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign69
  TEST_MEM L[1]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  GOTO +11
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign70
  TEST_MEM L[1]
  IF_Z
  GOTO +5
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  GOTO +11
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  CLR_C
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign71
  TEST_MEM L[1]
  IF_Z
  GOTO +9
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  GOTO +11
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
end
template Rshiftassign72
  TEST_MEM L[1]
  IF_Z
  GOTO +9
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  GOTO +11
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  TEST_MEM R[0]
  IF_NOT_Z
  GOTO_TRUE
  TEST_MEM R[1]
  IF_Z
  GOTO_FALSE
end
template Rshiftassign73
  TEST_MEM L[1]
  IF_Z
  GOTO +9
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  GOTO +11
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign74
  TEST_MEM L[1]
  IF_Z
  GOTO +9
  LSHIFT_VAL_TO_W R[1]
  CLR_MEM R[0]
  CLR_MEM R[1]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  GOTO +11
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +6
  LSHIFT_VAL_TO_W R[1]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -6
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign75
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
end
template Rshiftassign76
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template Rshiftassign77
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign78
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign79
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +7
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  CLR_C
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end
template Rshiftassign80
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
end
template Rshiftassign81
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  VAL_OR_W_TO_W R[1]
  VAL_OR_W_TO_W R[2]
  VAL_OR_W_TO_W R[3]
  AND_FF_W
  IF_Z
  GOTO_FALSE
end
template Rshiftassign82
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
end
template Rshiftassign83
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
end
template Rshiftassign84
  NUM_TO_W L[1]
  VAL_OR_W_TO_W L[2]
  VAL_OR_W_TO_W L[3]
  AND_FF_W
  IF_Z
  GOTO +15
  LSHIFT_VAL_TO_W R[3]
  CLR_MEM R[0]
  CLR_MEM R[1]
  CLR_MEM R[2]
  CLR_MEM R[3]
  IF_C
  SET_MEM R[0]
  IF_C
  SET_MEM R[1]
  IF_C
  SET_MEM R[2]
  IF_C
  SET_MEM R[3]
  GOTO +13
  NUM_TO_W L[0]
  W_TO_MEM T7[0]
  TEST_MEM T7[0]
  IF_Z
  GOTO +8
  LSHIFT_VAL_TO_W R[3]
  RSHIFT_MEM_TO_MEM R[3]
  RSHIFT_MEM_TO_MEM R[2]
  RSHIFT_MEM_TO_MEM R[1]
  RSHIFT_MEM_TO_MEM R[0]
  DEC_MEM T7[0]
  GOTO -8
  MEM_TO_W R[0]
  W_TO_MEM RES[0]
  MEM_TO_W R[1]
  W_TO_MEM RES[1]
  MEM_TO_W R[2]
  W_TO_MEM RES[2]
  MEM_TO_W R[3]
  W_TO_MEM RES[3]
end

# The cases of Rshiftassign: left the count, right the destination.
cases Rshiftassign
  # family     form       left right result -> template
  general     none       8    u8    *      -> Rshiftassign1
  general     condition  8    u8    *      -> Rshiftassign2
  general     value      8    u8    8      -> Rshiftassign3
  general     value      8    u8    16     -> Rshiftassign4
  general     none       8    s8    *      -> Rshiftassign5
  general     condition  8    s8    *      -> Rshiftassign6
  general     value      8    s8    8      -> Rshiftassign7
  general     value      8    s8    16     -> Rshiftassign8
  general     none       8    u16   *      -> Rshiftassign9
  general     condition  8    u16   *      -> Rshiftassign10
  general     value      8    u16   8      -> Rshiftassign11
  general     value      8    u16   16     -> Rshiftassign12
  general     none       8    s16   *      -> Rshiftassign13
  general     condition  8    s16   *      -> Rshiftassign14
  general     value      8    s16   8      -> Rshiftassign15
  general     value      8    s16   16     -> Rshiftassign16
  general     none       16   u8    *      -> Rshiftassign17
  general     condition  16   u8    *      -> Rshiftassign18
  general     value      16   u8    8      -> Rshiftassign19
  general     value      16   u8    16     -> Rshiftassign20
  general     none       16   s8    *      -> Rshiftassign21
  general     condition  16   s8    *      -> Rshiftassign22
  general     value      16   s8    8      -> Rshiftassign23
  general     value      16   s8    16     -> Rshiftassign24
  general     none       16   u16   *      -> Rshiftassign25
  general     condition  16   u16   *      -> Rshiftassign26
  general     value      16   u16   8      -> Rshiftassign27
  general     value      16   u16   16     -> Rshiftassign28
  general     none       16   s16   *      -> Rshiftassign29
  general     condition  16   s16   *      -> Rshiftassign30
  general     value      16   s16   8      -> Rshiftassign31
  general     value      16   s16   16     -> Rshiftassign32
  general     none       32   u32   *      -> Rshiftassign33
  general     condition  32   u32   *      -> Rshiftassign34
  general     value      32   u32   8      -> Rshiftassign35
  general     value      32   u32   16     -> Rshiftassign36
  general     value      32   u32   32     -> Rshiftassign37
  general     none       32   s32   *      -> Rshiftassign38
  general     condition  32   s32   *      -> Rshiftassign39
  general     value      32   s32   8      -> Rshiftassign40
  general     value      32   s32   16     -> Rshiftassign41
  general     value      32   s32   32     -> Rshiftassign42
end

# The cases of RshiftassignConst: left the count, right the destination.
cases RshiftassignConst
  # family     form       left right result -> template
  general     none       8    u8    *      -> Rshiftassign43
  general     condition  8    u8    *      -> Rshiftassign44
  general     value      8    u8    8      -> Rshiftassign45
  general     value      8    u8    16     -> Rshiftassign46
  general     none       8    s8    *      -> Rshiftassign47
  general     condition  8    s8    *      -> Rshiftassign48
  general     value      8    s8    8      -> Rshiftassign49
  general     value      8    s8    16     -> Rshiftassign50
  general     none       8    u16   *      -> Rshiftassign51
  general     condition  8    u16   *      -> Rshiftassign52
  general     value      8    u16   8      -> Rshiftassign53
  general     value      8    u16   16     -> Rshiftassign54
  general     none       8    s16   *      -> Rshiftassign55
  general     condition  8    s16   *      -> Rshiftassign56
  general     value      8    s16   8      -> Rshiftassign57
  general     value      8    s16   16     -> Rshiftassign58
  general     none       16   u8    *      -> Rshiftassign59
  general     condition  16   u8    *      -> Rshiftassign60
  general     value      16   u8    8      -> Rshiftassign61
  general     value      16   u8    16     -> Rshiftassign62
  general     none       16   s8    *      -> Rshiftassign63
  general     condition  16   s8    *      -> Rshiftassign64
  general     value      16   s8    8      -> Rshiftassign65
  general     value      16   s8    16     -> Rshiftassign66
  general     none       16   u16   *      -> Rshiftassign67
  general     condition  16   u16   *      -> Rshiftassign68
  general     value      16   u16   8      -> Rshiftassign69
  general     value      16   u16   16     -> Rshiftassign70
  general     none       16   s16   *      -> Rshiftassign71
  general     condition  16   s16   *      -> Rshiftassign72
  general     value      16   s16   8      -> Rshiftassign73
  general     value      16   s16   16     -> Rshiftassign74
  general     none       32   u32   *      -> Rshiftassign75
  general     condition  32   u32   *      -> Rshiftassign76
  general     value      32   u32   8      -> Rshiftassign77
  general     value      32   u32   16     -> Rshiftassign78
  general     value      32   u32   32     -> Rshiftassign79
  general     none       32   s32   *      -> Rshiftassign80
  general     condition  32   s32   *      -> Rshiftassign81
  general     value      32   s32   8      -> Rshiftassign82
  general     value      32   s32   16     -> Rshiftassign83
  general     value      32   s32   32     -> Rshiftassign84
end
