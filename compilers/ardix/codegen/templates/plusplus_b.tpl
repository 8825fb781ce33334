# '++' in template set B: the 14-bit cores have no infsnz; their incf sets
# Z alone.
template PlusplusB16
  INC_MEM L[0]
  IF_Z
  INC_MEM L[1]
end
template PlusplusTestB8
  INC_MEM L[0]
  IF_Z
  GOTO_FALSE
end
template PlusplusTestB16
  INC_MEM L[0]
  IF_Z
  INC_MEM L[1]
  IF_Z
  GOTO_FALSE
end

cases Plusplus in B
  # family     form       left right result -> template
  general     none       16   *     *      -> PlusplusB16
  general     condition  8    *     *      -> PlusplusTestB8
  general     condition  16   *     *      -> PlusplusTestB16
end
