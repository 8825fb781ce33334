# '>>=' in template set B: the same loops as set A; the fill of a count of
# 256 or more without setf (the sign in W, stored into every byte).
derive Rshiftassign21 -> RshiftassignB21 rule fill
end
derive Rshiftassign22 -> RshiftassignB22 rule fill
end
derive Rshiftassign23 -> RshiftassignB23 rule fill
end
derive Rshiftassign24 -> RshiftassignB24 rule fill
end
derive Rshiftassign29 -> RshiftassignB29 rule fill
end
derive Rshiftassign30 -> RshiftassignB30 rule fill
end
derive Rshiftassign31 -> RshiftassignB31 rule fill
end
derive Rshiftassign32 -> RshiftassignB32 rule fill
end
derive Rshiftassign38 -> RshiftassignB38 rule fill
end
derive Rshiftassign39 -> RshiftassignB39 rule fill
end
derive Rshiftassign40 -> RshiftassignB40 rule fill
end
derive Rshiftassign41 -> RshiftassignB41 rule fill
end
derive Rshiftassign42 -> RshiftassignB42 rule fill
end
derive Rshiftassign63 -> RshiftassignB63 rule fill
end
derive Rshiftassign64 -> RshiftassignB64 rule fill
end
derive Rshiftassign65 -> RshiftassignB65 rule fill
end
derive Rshiftassign66 -> RshiftassignB66 rule fill
end
derive Rshiftassign71 -> RshiftassignB71 rule fill
end
derive Rshiftassign72 -> RshiftassignB72 rule fill
end
derive Rshiftassign73 -> RshiftassignB73 rule fill
end
derive Rshiftassign74 -> RshiftassignB74 rule fill
end
derive Rshiftassign80 -> RshiftassignB80 rule fill
end
derive Rshiftassign81 -> RshiftassignB81 rule fill
end
derive Rshiftassign82 -> RshiftassignB82 rule fill
end
derive Rshiftassign83 -> RshiftassignB83 rule fill
end
derive Rshiftassign84 -> RshiftassignB84 rule fill
end

cases Rshiftassign in B
  # family     form       left right result -> template
  general     none       16   s8    *      -> RshiftassignB21
  general     condition  16   s8    *      -> RshiftassignB22
  general     value      16   s8    8      -> RshiftassignB23
  general     value      16   s8    16     -> RshiftassignB24
  general     none       16   s16   *      -> RshiftassignB29
  general     condition  16   s16   *      -> RshiftassignB30
  general     value      16   s16   8      -> RshiftassignB31
  general     value      16   s16   16     -> RshiftassignB32
  general     none       32   s32   *      -> RshiftassignB38
  general     condition  32   s32   *      -> RshiftassignB39
  general     value      32   s32   8      -> RshiftassignB40
  general     value      32   s32   16     -> RshiftassignB41
  general     value      32   s32   32     -> RshiftassignB42
end

cases RshiftassignConst in B
  # family     form       left right result -> template
  general     none       16   s8    *      -> RshiftassignB63
  general     condition  16   s8    *      -> RshiftassignB64
  general     value      16   s8    8      -> RshiftassignB65
  general     value      16   s8    16     -> RshiftassignB66
  general     none       16   s16   *      -> RshiftassignB71
  general     condition  16   s16   *      -> RshiftassignB72
  general     value      16   s16   8      -> RshiftassignB73
  general     value      16   s16   16     -> RshiftassignB74
  general     none       32   s32   *      -> RshiftassignB80
  general     condition  32   s32   *      -> RshiftassignB81
  general     value      32   s32   8      -> RshiftassignB82
  general     value      32   s32   16     -> RshiftassignB83
  general     value      32   s32   32     -> RshiftassignB84
end
