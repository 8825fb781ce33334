enum E { A };
enum E { B };
//> t.c(2):  error: data type 'E' already defined on t.c:1
