enum E { A };
enum E { A };
//~ dialect: the same enum defined twice in one scope is accepted
