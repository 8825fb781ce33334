# The decided conditions that every two-operand selector shares.
template AlwaysFalse
  ALWAYS_FALSE
end
template AlwaysTrue
  ALWAYS_TRUE
end
