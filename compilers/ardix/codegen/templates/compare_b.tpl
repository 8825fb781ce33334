# '==', '!=', '<', '<=', '&&' and '||' in template set B: the 14-bit cores
# have no compare with W and no zero test that skips, so each template of
# these tables that uses them is rewritten by the compare rule (arithmetic
# into W, then a skip on Z or C).
cases Equ in B compare
end
cases Nequ in B compare
end
cases Less in B compare
end
cases Lessequ in B compare
end
cases Land in B compare
end
cases Lor in B compare
end
