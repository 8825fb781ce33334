# '<<': the templates of the left-shift selector, built by one rule: B the
# count (its low byte in W, a wider count's upper bytes guarded), A the value,
# T4 the value shifted at the working width (the result's, four bytes for a
# condition), RES the result. A signed value sets its sign bit again after
# every pass. The decided conditions are AlwaysFalse and AlwaysTrue
# (condition.tpl). Written out by the rule; the constant count and the
# constant value members are derived from them.
template Lshift3
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  CLR_MEM T4[2]
  CLR_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift4
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  CLR_MEM T4[2]
  CLR_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift5
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[1]
  CLR_MEM T4[2]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[2]
  CLR_MEM T4[3]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  SKIP_IF_NOT_NEG A[0]
  SET_BIT T4[3] 7
  FF_ADD_W_TO_W
  GOTO -11
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift6
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[1]
  CLR_MEM T4[2]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[2]
  CLR_MEM T4[3]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  SKIP_IF_NOT_NEG A[0]
  SET_BIT T4[3] 7
  FF_ADD_W_TO_W
  GOTO -11
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift7
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  CLR_MEM T4[2]
  CLR_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift8
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  CLR_MEM T4[2]
  CLR_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift9
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  CLR_MEM T4[2]
  SKIP_IF_NOT_NEG A[1]
  DEC_MEM T4[2]
  CLR_MEM T4[3]
  SKIP_IF_NOT_NEG A[1]
  DEC_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  SKIP_IF_NOT_NEG A[1]
  SET_BIT T4[3] 7
  FF_ADD_W_TO_W
  GOTO -11
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift10
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  CLR_MEM T4[2]
  SKIP_IF_NOT_NEG A[1]
  DEC_MEM T4[2]
  CLR_MEM T4[3]
  SKIP_IF_NOT_NEG A[1]
  DEC_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  SKIP_IF_NOT_NEG A[1]
  SET_BIT T4[3] 7
  FF_ADD_W_TO_W
  GOTO -11
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift11
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_FALSE
  MEM_TEST_SKIP_IF_Z B[2]
  GOTO_FALSE
  MEM_TEST_SKIP_IF_Z B[3]
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W A[2]
  W_TO_MEM T4[2]
  MEM_TO_W A[3]
  W_TO_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift12
  MEM_TEST_SKIP_IF_Z B[1]
  GOTO_FALSE
  MEM_TEST_SKIP_IF_Z B[2]
  GOTO_FALSE
  MEM_TEST_SKIP_IF_Z B[3]
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W A[2]
  W_TO_MEM T4[2]
  MEM_TO_W A[3]
  W_TO_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  SKIP_IF_NOT_NEG A[3]
  SET_BIT T4[3] 7
  FF_ADD_W_TO_W
  GOTO -11
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift13
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
end
template Lshift14
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +3
  CLR_MEM RES[0]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
end
template Lshift15
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +7
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  SKIP_IF_NOT_NEG A[0]
  SET_BIT T4[0] 7
  FF_ADD_W_TO_W
  GOTO -8
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
end
template Lshift16
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +3
  CLR_MEM RES[0]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +7
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  SKIP_IF_NOT_NEG A[0]
  SET_BIT T4[0] 7
  FF_ADD_W_TO_W
  GOTO -8
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
end
template Lshift17
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +7
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  SKIP_IF_NOT_NEG A[1]
  SET_BIT T4[0] 7
  FF_ADD_W_TO_W
  GOTO -8
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
end
template Lshift18
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +3
  CLR_MEM RES[0]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +7
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  SKIP_IF_NOT_NEG A[1]
  SET_BIT T4[0] 7
  FF_ADD_W_TO_W
  GOTO -8
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
end
template Lshift19
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +8
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +5
  TEST_MEM B[3]
  SKIP_IF_Z
  GOTO +2
  GOTO +3
  CLR_MEM RES[0]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
end
template Lshift20
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +8
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +5
  TEST_MEM B[3]
  SKIP_IF_Z
  GOTO +2
  GOTO +3
  CLR_MEM RES[0]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +7
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  SKIP_IF_NOT_NEG A[3]
  SET_BIT T4[0] 7
  FF_ADD_W_TO_W
  GOTO -8
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
end
template Lshift21
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift22
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift23
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  SKIP_IF_NOT_NEG A[0]
  SET_BIT T4[1] 7
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift24
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  SKIP_IF_NOT_NEG A[0]
  SET_BIT T4[1] 7
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift25
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift26
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift27
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  SKIP_IF_NOT_NEG A[1]
  SET_BIT T4[1] 7
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift28
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  SKIP_IF_NOT_NEG A[1]
  SET_BIT T4[1] 7
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift29
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +8
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +5
  TEST_MEM B[3]
  SKIP_IF_Z
  GOTO +2
  GOTO +4
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift30
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +8
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +5
  TEST_MEM B[3]
  SKIP_IF_Z
  GOTO +2
  GOTO +4
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  SKIP_IF_NOT_NEG A[3]
  SET_BIT T4[1] 7
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
end
template Lshift31
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +8
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +5
  TEST_MEM B[3]
  SKIP_IF_Z
  GOTO +2
  GOTO +6
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W A[2]
  W_TO_MEM T4[2]
  MEM_TO_W A[3]
  W_TO_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
  MEM_TO_W T4[2]
  W_TO_MEM RES[2]
  MEM_TO_W T4[3]
  W_TO_MEM RES[3]
end
template Lshift32
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +8
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +5
  TEST_MEM B[3]
  SKIP_IF_Z
  GOTO +2
  GOTO +6
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  GOTO_END
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W A[2]
  W_TO_MEM T4[2]
  MEM_TO_W A[3]
  W_TO_MEM T4[3]
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  SKIP_IF_NOT_NEG A[3]
  SET_BIT T4[3] 7
  FF_ADD_W_TO_W
  GOTO -11
  MEM_TO_W T4[0]
  W_TO_MEM RES[0]
  MEM_TO_W T4[1]
  W_TO_MEM RES[1]
  MEM_TO_W T4[2]
  W_TO_MEM RES[2]
  MEM_TO_W T4[3]
  W_TO_MEM RES[3]
end
template Lshift34
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  CLR_MEM T4[2]
  CLR_MEM T4[3]
  NUM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift36
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  CLR_MEM T4[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[1]
  CLR_MEM T4[2]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[2]
  CLR_MEM T4[3]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM T4[3]
  NUM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  SKIP_IF_NOT_NEG A[0]
  SET_BIT T4[3] 7
  FF_ADD_W_TO_W
  GOTO -11
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift38
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  CLR_MEM T4[2]
  CLR_MEM T4[3]
  NUM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift40
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  CLR_MEM T4[2]
  SKIP_IF_NOT_NEG A[1]
  DEC_MEM T4[2]
  CLR_MEM T4[3]
  SKIP_IF_NOT_NEG A[1]
  DEC_MEM T4[3]
  NUM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  SKIP_IF_NOT_NEG A[1]
  SET_BIT T4[3] 7
  FF_ADD_W_TO_W
  GOTO -11
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift41
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO_FALSE
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO_FALSE
  TEST_MEM B[3]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W A[2]
  W_TO_MEM T4[2]
  MEM_TO_W A[3]
  W_TO_MEM T4[3]
  NUM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshift42
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO_FALSE
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO_FALSE
  TEST_MEM B[3]
  SKIP_IF_Z
  GOTO_FALSE
  MEM_TO_W A[0]
  W_TO_MEM T4[0]
  MEM_TO_W A[1]
  W_TO_MEM T4[1]
  MEM_TO_W A[2]
  W_TO_MEM T4[2]
  MEM_TO_W A[3]
  W_TO_MEM T4[3]
  NUM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_C
  LSHIFT_MEM_TO_MEM T4[0]
  LSHIFT_MEM_TO_MEM T4[1]
  LSHIFT_MEM_TO_MEM T4[2]
  LSHIFT_MEM_TO_MEM T4[3]
  SKIP_IF_NOT_NEG A[3]
  SET_BIT T4[3] 7
  FF_ADD_W_TO_W
  GOTO -11
  MEM_TEST_SKIP_IF_Z T4[0]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[1]
  GOTO_TRUE
  MEM_TEST_SKIP_IF_Z T4[2]
  GOTO_TRUE
  TEST_MEM T4[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end

# A constant count: its low byte is loaded as a literal.
derive Lshift3 -> Lshift33 constant B
end
derive Lshift5 -> Lshift35 constant B
end
derive Lshift7 -> Lshift37 constant B
end
derive Lshift9 -> Lshift39 constant B
end
derive Lshift13 -> Lshift43 constant B
end
derive Lshift14 -> Lshift44 constant B
end
derive Lshift15 -> Lshift45 constant B
end
derive Lshift16 -> Lshift46 constant B
end
derive Lshift17 -> Lshift47 constant B
end
derive Lshift18 -> Lshift48 constant B
end
derive Lshift19 -> Lshift49 constant B
end
derive Lshift20 -> Lshift50 constant B
end
derive Lshift21 -> Lshift51 constant B
end
derive Lshift22 -> Lshift52 constant B
end
derive Lshift23 -> Lshift53 constant B
end
derive Lshift24 -> Lshift54 constant B
end
derive Lshift25 -> Lshift55 constant B
end
derive Lshift26 -> Lshift56 constant B
end
derive Lshift27 -> Lshift57 constant B
end
derive Lshift28 -> Lshift58 constant B
end
derive Lshift29 -> Lshift59 constant B
end
derive Lshift30 -> Lshift60 constant B
end
derive Lshift31 -> Lshift61 constant B
end
derive Lshift32 -> Lshift62 constant B
end

# A constant value: its bytes are loaded as literals; its sign decides
# the sign-keeping records when the code is expanded.
derive Lshift3 -> Lshift63 constant A
end
derive Lshift4 -> Lshift64 constant A
end
derive Lshift5 -> Lshift65 constant A
end
derive Lshift6 -> Lshift66 constant A
end
derive Lshift7 -> Lshift67 constant A
end
derive Lshift8 -> Lshift68 constant A
end
derive Lshift9 -> Lshift69 constant A
end
derive Lshift10 -> Lshift70 constant A
end
derive Lshift11 -> Lshift71 constant A
end
derive Lshift12 -> Lshift72 constant A
end
derive Lshift13 -> Lshift73 constant A
end
derive Lshift14 -> Lshift74 constant A
end
derive Lshift15 -> Lshift75 constant A
end
derive Lshift16 -> Lshift76 constant A
end
derive Lshift17 -> Lshift77 constant A
end
derive Lshift18 -> Lshift78 constant A
end
derive Lshift19 -> Lshift79 constant A
end
derive Lshift20 -> Lshift80 constant A
end
derive Lshift21 -> Lshift81 constant A
end
derive Lshift22 -> Lshift82 constant A
end
derive Lshift23 -> Lshift83 constant A
end
derive Lshift24 -> Lshift84 constant A
end
derive Lshift25 -> Lshift85 constant A
end
derive Lshift26 -> Lshift86 constant A
end
derive Lshift27 -> Lshift87 constant A
end
derive Lshift28 -> Lshift88 constant A
end
derive Lshift29 -> Lshift89 constant A
end
derive Lshift30 -> Lshift90 constant A
end
derive Lshift31 -> Lshift91 constant A
end
derive Lshift32 -> Lshift92 constant A
end

cases Lshift
  # family     form       left right result -> template
  general     condition  8    u8    *      -> Lshift3
  general     condition  16   u8    *      -> Lshift4
  general     condition  8    s8    *      -> Lshift5
  general     condition  16   s8    *      -> Lshift6
  general     condition  8    u16   *      -> Lshift7
  general     condition  16   u16   *      -> Lshift8
  general     condition  8    s16   *      -> Lshift9
  general     condition  16   s16   *      -> Lshift10
  general     condition  32   u32   *      -> Lshift11
  general     condition  32   s32   *      -> Lshift12
  general     value      8    u8    8      -> Lshift13
  general     value      8    u16   8      -> Lshift13
  general     value      16   u8    8      -> Lshift14
  general     value      16   u16   8      -> Lshift14
  general     value      8    s8    8      -> Lshift15
  general     value      16   s8    8      -> Lshift16
  general     value      8    s16   8      -> Lshift17
  general     value      16   s16   8      -> Lshift18
  general     value      32   u32   8      -> Lshift19
  general     value      32   s32   8      -> Lshift20
  general     value      8    u8    16     -> Lshift21
  general     value      16   u8    16     -> Lshift22
  general     value      8    s8    16     -> Lshift23
  general     value      16   s8    16     -> Lshift24
  general     value      8    u16   16     -> Lshift25
  general     value      16   u16   16     -> Lshift26
  general     value      8    s16   16     -> Lshift27
  general     value      16   s16   16     -> Lshift28
  general     value      32   u32   16     -> Lshift29
  general     value      32   s32   16     -> Lshift30
  general     value      32   u32   32     -> Lshift31
  general     value      32   s32   32     -> Lshift32
  leftconst   condition  8    u8    *      -> Lshift33
  leftconst   condition  16   u8    *      -> Lshift34
  leftconst   condition  8    s8    *      -> Lshift35
  leftconst   condition  16   s8    *      -> Lshift36
  leftconst   condition  8    u16   *      -> Lshift37
  leftconst   condition  16   u16   *      -> Lshift38
  leftconst   condition  8    s16   *      -> Lshift39
  leftconst   condition  16   s16   *      -> Lshift40
  leftconst   condition  32   u32   *      -> Lshift41
  leftconst   condition  32   s32   *      -> Lshift42
  leftconst   value      8    u8    8      -> Lshift43
  leftconst   value      8    u16   8      -> Lshift43
  leftconst   value      16   u8    8      -> Lshift44
  leftconst   value      16   u16   8      -> Lshift44
  leftconst   value      8    s8    8      -> Lshift45
  leftconst   value      16   s8    8      -> Lshift46
  leftconst   value      8    s16   8      -> Lshift47
  leftconst   value      16   s16   8      -> Lshift48
  leftconst   value      32   u32   8      -> Lshift49
  leftconst   value      32   s32   8      -> Lshift50
  leftconst   value      8    u8    16     -> Lshift51
  leftconst   value      16   u8    16     -> Lshift52
  leftconst   value      8    s8    16     -> Lshift53
  leftconst   value      16   s8    16     -> Lshift54
  leftconst   value      8    u16   16     -> Lshift55
  leftconst   value      16   u16   16     -> Lshift56
  leftconst   value      8    s16   16     -> Lshift57
  leftconst   value      16   s16   16     -> Lshift58
  leftconst   value      32   u32   16     -> Lshift59
  leftconst   value      32   s32   16     -> Lshift60
  leftconst   value      32   u32   32     -> Lshift61
  leftconst   value      32   s32   32     -> Lshift62
  rightconst  condition  8    u8    *      -> Lshift63
  rightconst  condition  16   u8    *      -> Lshift64
  rightconst  condition  8    s8    *      -> Lshift65
  rightconst  condition  16   s8    *      -> Lshift66
  rightconst  condition  8    u16   *      -> Lshift67
  rightconst  condition  16   u16   *      -> Lshift68
  rightconst  condition  8    s16   *      -> Lshift69
  rightconst  condition  16   s16   *      -> Lshift70
  rightconst  condition  32   u32   *      -> Lshift71
  rightconst  condition  32   s32   *      -> Lshift72
  rightconst  value      8    u8    8      -> Lshift73
  rightconst  value      8    u16   8      -> Lshift73
  rightconst  value      16   u8    8      -> Lshift74
  rightconst  value      16   u16   8      -> Lshift74
  rightconst  value      8    s8    8      -> Lshift75
  rightconst  value      16   s8    8      -> Lshift76
  rightconst  value      8    s16   8      -> Lshift77
  rightconst  value      16   s16   8      -> Lshift78
  rightconst  value      32   u32   8      -> Lshift79
  rightconst  value      32   s32   8      -> Lshift80
  rightconst  value      8    u8    16     -> Lshift81
  rightconst  value      16   u8    16     -> Lshift82
  rightconst  value      8    s8    16     -> Lshift83
  rightconst  value      16   s8    16     -> Lshift84
  rightconst  value      8    u16   16     -> Lshift85
  rightconst  value      16   u16   16     -> Lshift86
  rightconst  value      8    s16   16     -> Lshift87
  rightconst  value      16   s16   16     -> Lshift88
  rightconst  value      32   u32   16     -> Lshift89
  rightconst  value      32   s32   16     -> Lshift90
  rightconst  value      32   u32   32     -> Lshift91
  rightconst  value      32   s32   32     -> Lshift92
end
