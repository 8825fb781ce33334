enum E { A, B = 5, C = B + 1 };
enum E { A, B = 5, C = B + 1 };
//~ dialect: the same enum defined twice in one scope is accepted
