/* File-level declarations of the kinds a C unit holds, with functions. */
typedef unsigned char byte;
typedef struct point { int x; int y; } point_t;
struct point origin;
point_t corner;
struct node;
struct pair { byte first, second; };
union word { unsigned int value; byte bytes[2]; };
enum colour { RED, GREEN = 4, BLUE };
enum colour paint = BLUE;
static int counter = 3;
extern int shared;
const int limits[3] = {1, 2, 3};
char name[] = "abc";
char table[2][3] = {{1, 2, 3}, {4, 5, 6}};
int *cursor, **handle;
int (*handler)(int, char);
int x;;;
void idle(void);
int square(int v) { /* } */ return v * v; }
int main(void) {
  int local = square(3) + '}';
  return local;
}
//= var: origin 
//= var: corner 
//= var: paint 
//= var: counter 
//= var: shared 
//= var: limits 
//= var: name 
//= var: table 
//= var: cursor 
//= var: handle 
//= var: handler 
