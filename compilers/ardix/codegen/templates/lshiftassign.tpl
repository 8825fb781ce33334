# '<<=': the templates of the left-shift-assignment selector, built by one
# rule: B the count (its low byte in W, a wider count's upper bytes clear the
# destination), A the destination shifted in place by a plain left shift,
# RES the result (the destination's new value). Written out by the rule for
# a variable count; the constant count members are derived from them.
template Lshiftassign1
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
end
template Lshiftassign2
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
end
template Lshiftassign3
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
end
template Lshiftassign4
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
end
template Lshiftassign5
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +3
  CLR_MEM A[0]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
end
template Lshiftassign6
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +3
  CLR_MEM A[0]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
end
template Lshiftassign7
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM A[0]
  CLR_MEM A[1]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
end
template Lshiftassign8
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM A[0]
  CLR_MEM A[1]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
end
template Lshiftassign9
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
end
template Lshiftassign10
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
end
template Lshiftassign21
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign22
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign23
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  TEST_MEM A[0]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign24
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  TEST_MEM A[0]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign25
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +3
  CLR_MEM A[0]
  GOTO_FALSE
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign26
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +3
  CLR_MEM A[0]
  GOTO_FALSE
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  TEST_MEM A[0]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign27
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM A[0]
  CLR_MEM A[1]
  GOTO_FALSE
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  TEST_MEM A[0]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign28
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM A[0]
  CLR_MEM A[1]
  GOTO_FALSE
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  TEST_MEM A[0]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[1]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign29
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_FALSE
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
  TEST_MEM A[0]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[1]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[2]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign30
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_FALSE
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
  TEST_MEM A[0]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[1]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[2]
  SKIP_IF_Z
  GOTO_TRUE
  TEST_MEM A[3]
  SKIP_IF_NOT_Z
  GOTO_FALSE
end
template Lshiftassign41
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign42
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign43
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign44
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign45
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM RES[0]
  CLR_MEM A[0]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign46
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +4
  CLR_MEM RES[0]
  CLR_MEM A[0]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign47
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_MEM RES[0]
  CLR_MEM A[0]
  CLR_MEM A[1]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign48
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_MEM RES[0]
  CLR_MEM A[0]
  CLR_MEM A[1]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign49
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +7
  CLR_MEM RES[0]
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign50
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +7
  CLR_MEM RES[0]
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
end
template Lshiftassign61
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Lshiftassign62
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM RES[1]
end
template Lshiftassign63
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
end
template Lshiftassign64
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
end
template Lshiftassign65
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM A[0]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
end
template Lshiftassign66
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM A[0]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +5
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  FF_ADD_W_TO_W
  GOTO -6
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  CLR_MEM RES[1]
  SKIP_IF_NOT_NEG A[0]
  DEC_MEM RES[1]
end
template Lshiftassign67
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM A[0]
  CLR_MEM A[1]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
end
template Lshiftassign68
  TEST_MEM B[1]
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM A[0]
  CLR_MEM A[1]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +6
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  FF_ADD_W_TO_W
  GOTO -7
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
end
template Lshiftassign69
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
end
template Lshiftassign70
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
end
template Lshiftassign81
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
  MEM_TO_W A[2]
  W_TO_MEM RES[2]
  MEM_TO_W A[3]
  W_TO_MEM RES[3]
end
template Lshiftassign82
  TEST_MEM B[1]
  SKIP_IF_Z
  GOTO +7
  TEST_MEM B[2]
  SKIP_IF_Z
  GOTO +4
  TEST_MEM B[3]
  SKIP_IF_NOT_Z
  GOTO +10
  CLR_MEM RES[0]
  CLR_MEM RES[1]
  CLR_MEM RES[2]
  CLR_MEM RES[3]
  CLR_MEM A[0]
  CLR_MEM A[1]
  CLR_MEM A[2]
  CLR_MEM A[3]
  GOTO_END
  MEM_TO_W B[0]
  AND_FF_W
  SKIP_IF_NOT_Z
  GOTO +8
  CLR_C
  LSHIFT_MEM_TO_MEM A[0]
  LSHIFT_MEM_TO_MEM A[1]
  LSHIFT_MEM_TO_MEM A[2]
  LSHIFT_MEM_TO_MEM A[3]
  FF_ADD_W_TO_W
  GOTO -9
  MEM_TO_W A[0]
  W_TO_MEM RES[0]
  MEM_TO_W A[1]
  W_TO_MEM RES[1]
  MEM_TO_W A[2]
  W_TO_MEM RES[2]
  MEM_TO_W A[3]
  W_TO_MEM RES[3]
end

# A constant count: its low byte is loaded as a literal, its upper bytes
# are tested when the code is expanded.
derive Lshiftassign1 -> Lshiftassign11 constant B
end
derive Lshiftassign2 -> Lshiftassign12 constant B
end
derive Lshiftassign3 -> Lshiftassign13 constant B
end
derive Lshiftassign4 -> Lshiftassign14 constant B
end
derive Lshiftassign5 -> Lshiftassign15 constant B
end
derive Lshiftassign6 -> Lshiftassign16 constant B
end
derive Lshiftassign7 -> Lshiftassign17 constant B
end
derive Lshiftassign8 -> Lshiftassign18 constant B
end
derive Lshiftassign9 -> Lshiftassign19 constant B
end
derive Lshiftassign10 -> Lshiftassign20 constant B
end
derive Lshiftassign21 -> Lshiftassign31 constant B
end
derive Lshiftassign22 -> Lshiftassign32 constant B
end
derive Lshiftassign23 -> Lshiftassign33 constant B
end
derive Lshiftassign24 -> Lshiftassign34 constant B
end
derive Lshiftassign25 -> Lshiftassign35 constant B
end
derive Lshiftassign26 -> Lshiftassign36 constant B
end
derive Lshiftassign27 -> Lshiftassign37 constant B
end
derive Lshiftassign28 -> Lshiftassign38 constant B
end
derive Lshiftassign29 -> Lshiftassign39 constant B
end
derive Lshiftassign30 -> Lshiftassign40 constant B
end
derive Lshiftassign41 -> Lshiftassign51 constant B
end
derive Lshiftassign42 -> Lshiftassign52 constant B
end
derive Lshiftassign43 -> Lshiftassign53 constant B
end
derive Lshiftassign44 -> Lshiftassign54 constant B
end
derive Lshiftassign45 -> Lshiftassign55 constant B
end
derive Lshiftassign46 -> Lshiftassign56 constant B
end
derive Lshiftassign47 -> Lshiftassign57 constant B
end
derive Lshiftassign48 -> Lshiftassign58 constant B
end
derive Lshiftassign49 -> Lshiftassign59 constant B
end
derive Lshiftassign50 -> Lshiftassign60 constant B
end
derive Lshiftassign61 -> Lshiftassign71 constant B
end
derive Lshiftassign62 -> Lshiftassign72 constant B
end
derive Lshiftassign63 -> Lshiftassign73 constant B
end
derive Lshiftassign64 -> Lshiftassign74 constant B
end
derive Lshiftassign65 -> Lshiftassign75 constant B
end
derive Lshiftassign66 -> Lshiftassign76 constant B
end
derive Lshiftassign67 -> Lshiftassign77 constant B
end
derive Lshiftassign68 -> Lshiftassign78 constant B
end
derive Lshiftassign69 -> Lshiftassign79 constant B
end
derive Lshiftassign70 -> Lshiftassign80 constant B
end
derive Lshiftassign81 -> Lshiftassign83 constant B
end
derive Lshiftassign82 -> Lshiftassign84 constant B
end

cases Lshiftassign
  # family     form       left right result -> template
  general     none       8    u8    *      -> Lshiftassign1
  general     none       8    s8    *      -> Lshiftassign2
  general     none       8    u16   *      -> Lshiftassign3
  general     none       8    s16   *      -> Lshiftassign4
  general     none       16   u8    *      -> Lshiftassign5
  general     none       16   s8    *      -> Lshiftassign6
  general     none       16   u16   *      -> Lshiftassign7
  general     none       16   s16   *      -> Lshiftassign8
  general     none       32   u32   *      -> Lshiftassign9
  general     none       32   s32   *      -> Lshiftassign10
  general     condition  8    u8    *      -> Lshiftassign21
  general     condition  8    s8    *      -> Lshiftassign22
  general     condition  8    u16   *      -> Lshiftassign23
  general     condition  8    s16   *      -> Lshiftassign24
  general     condition  16   u8    *      -> Lshiftassign25
  general     condition  16   s8    *      -> Lshiftassign26
  general     condition  16   u16   *      -> Lshiftassign27
  general     condition  16   s16   *      -> Lshiftassign28
  general     condition  32   u32   *      -> Lshiftassign29
  general     condition  32   s32   *      -> Lshiftassign30
  general     value      8    u8    8      -> Lshiftassign41
  general     value      8    s8    8      -> Lshiftassign42
  general     value      8    u16   8      -> Lshiftassign43
  general     value      8    s16   8      -> Lshiftassign44
  general     value      16   u8    8      -> Lshiftassign45
  general     value      16   s8    8      -> Lshiftassign46
  general     value      16   u16   8      -> Lshiftassign47
  general     value      16   s16   8      -> Lshiftassign48
  general     value      32   u32   8      -> Lshiftassign49
  general     value      32   s32   8      -> Lshiftassign50
  general     value      8    u8    16     -> Lshiftassign61
  general     value      8    s8    16     -> Lshiftassign62
  general     value      8    u16   16     -> Lshiftassign63
  general     value      8    s16   16     -> Lshiftassign64
  general     value      16   u8    16     -> Lshiftassign65
  general     value      16   s8    16     -> Lshiftassign66
  general     value      16   u16   16     -> Lshiftassign67
  general     value      16   s16   16     -> Lshiftassign68
  general     value      32   u32   16     -> Lshiftassign69
  general     value      32   s32   16     -> Lshiftassign70
  general     value      32   u32   32     -> Lshiftassign81
  general     value      32   s32   32     -> Lshiftassign82
end

cases LshiftassignConst
  # family     form       left right result -> template
  general     none       8    u8    *      -> Lshiftassign11
  general     none       8    s8    *      -> Lshiftassign12
  general     none       8    u16   *      -> Lshiftassign13
  general     none       8    s16   *      -> Lshiftassign14
  general     none       16   u8    *      -> Lshiftassign15
  general     none       16   s8    *      -> Lshiftassign16
  general     none       16   u16   *      -> Lshiftassign17
  general     none       16   s16   *      -> Lshiftassign18
  general     none       32   u32   *      -> Lshiftassign19
  general     none       32   s32   *      -> Lshiftassign20
  general     condition  8    u8    *      -> Lshiftassign31
  general     condition  8    s8    *      -> Lshiftassign32
  general     condition  8    u16   *      -> Lshiftassign33
  general     condition  8    s16   *      -> Lshiftassign34
  general     condition  16   u8    *      -> Lshiftassign35
  general     condition  16   s8    *      -> Lshiftassign36
  general     condition  16   u16   *      -> Lshiftassign37
  general     condition  16   s16   *      -> Lshiftassign38
  general     condition  32   u32   *      -> Lshiftassign39
  general     condition  32   s32   *      -> Lshiftassign40
  general     value      8    u8    8      -> Lshiftassign51
  general     value      8    s8    8      -> Lshiftassign52
  general     value      8    u16   8      -> Lshiftassign53
  general     value      8    s16   8      -> Lshiftassign54
  general     value      16   u8    8      -> Lshiftassign55
  general     value      16   s8    8      -> Lshiftassign56
  general     value      16   u16   8      -> Lshiftassign57
  general     value      16   s16   8      -> Lshiftassign58
  general     value      32   u32   8      -> Lshiftassign59
  general     value      32   s32   8      -> Lshiftassign60
  general     value      8    u8    16     -> Lshiftassign71
  general     value      8    s8    16     -> Lshiftassign72
  general     value      8    u16   16     -> Lshiftassign73
  general     value      8    s16   16     -> Lshiftassign74
  general     value      16   u8    16     -> Lshiftassign75
  general     value      16   s8    16     -> Lshiftassign76
  general     value      16   u16   16     -> Lshiftassign77
  general     value      16   s16   16     -> Lshiftassign78
  general     value      32   u32   16     -> Lshiftassign79
  general     value      32   s32   16     -> Lshiftassign80
  general     value      32   u32   32     -> Lshiftassign83
  general     value      32   s32   32     -> Lshiftassign84
end
