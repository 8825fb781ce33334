/* ardix.h: the Ardix run-time library and the routines the linker adds to
   every program. system.h includes it; a program may include it alone. */
#ifndef _ARDIX_H_
#define _ARDIX_H_

/* Arithmetic, called by the generated code for '*', '/' and '%' (and their
   assignments) where the hardware multiplier alone does not do. Parameter 0
   is the first factor or the dividend, parameter 1 the second factor or the
   divisor; the result is the routine's return value.
   Multiplication: the factors as extended by the caller; the low bits of
   the product, whatever the signs.
   Division and remainder: unsigned magnitudes; the caller applies the C
   signs. A divisor of 0 gives the quotient all ones and the remainder the
   dividend. */
#ifdef _PIC16
/* The PIC12/16 cores have no multiplier: '*' always calls one of these,
   named by its parameters' widths and signs (parameter 0 first) and, where
   it is narrower than their product, the result's ("__16"). */
unsigned char __mul_8_8__8(unsigned char a, unsigned char b);
int __mul_8s_8s(signed char a, signed char b);
int __mul_8s_8u(signed char a, unsigned char b);
unsigned short __mul_8u_8u(unsigned char a, unsigned char b);
int __mul_16s_16s__16(int a, int b);
int __mul_16s_16u__16(int a, unsigned short b);
unsigned short __mul_16u_16u__16(unsigned short a, unsigned short b);
long __mul_16s_16s(int a, int b);
long __mul_16s_16u(int a, unsigned short b);
unsigned long __mul_16u_16u(unsigned short a, unsigned short b);
long __mul_32s_32s(unsigned long a, unsigned long b);
unsigned long __mul_32u_32u(unsigned long a, unsigned long b);
#else
unsigned char __mul_8_8(unsigned char a, unsigned char b);
unsigned short __mul_16_16(unsigned short a, unsigned short b);
unsigned long __mul_32_32(unsigned long a, unsigned long b);
#endif
unsigned char __div_8_8(unsigned char n, unsigned char d);
unsigned short __div_16_16(unsigned short n, unsigned short d);
unsigned long __div_32_32(unsigned long n, unsigned long d);
unsigned char __rem_8_8(unsigned char n, unsigned char d);
unsigned short __rem_16_16(unsigned short n, unsigned short d);
unsigned long __rem_32_32(unsigned long n, unsigned long d);

/* The heap: the RAM the linker leaves after placing the variables.
   ___heap_init is called by the start-up code of a program that uses alloc.
   alloc gives a block of `size` bytes (1 to 127), or 0 when no free block
   is large enough. free gives a block back; 0, a pointer that alloc did not
   give, and a block already free are ignored. ___heap_compact merges
   neighbouring free blocks. ___get_heap_info writes the free bytes of the
   heap and the largest size that alloc can give now. new and delete call
   alloc and free. */
void ___heap_init(void);
void *alloc(unsigned char size);
void free(void *p);
void ___heap_compact(void);
void ___get_heap_info(unsigned short *free_bytes, unsigned char *largest);

/* Made by the linker: byte idx of rom object objNumb, in W. */
void __rom_get(unsigned char objNumb, unsigned char idx);

/* Made by the linker for the clock the program declares: busy waits of del
   units. */
void delay_us(unsigned char del);
void delay_10us(unsigned char del);
void delay_100us(unsigned char del);
void delay_ms(unsigned char del);
void delay_s(unsigned char del);

#endif
