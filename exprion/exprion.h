/* The evaluator's interface to its host: the two exports and the table of
 * host functions through which every fact about the debugged program
 * reaches the evaluator. Plain C, so that any debugger host can include it.
 *
 * Every host function receives the context value given to Init first,
 * delivers its answer through its pointer arguments and returns non-zero
 * for success. Addresses are in bits (byte address times 8 plus the bit
 * number), except the byte address of ReadMemoryByte; sizes and member
 * offsets are in bits; a type handle of 0 means "no type". */
#ifndef TARVIX_EXPRION_EXPRION_H
#define TARVIX_EXPRION_EXPRION_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EvaluatorCallbacks {
  /* Type of a symbol, or of the member of that name when scope names a
   * structure type (scope 0: a program symbol). */
  uint8_t (*GetSymbolType)(int32_t context, const char* name, int32_t scope,
                           int32_t* type);
  /* Number of array dimensions (0: no array); the sizes, outermost first,
   * go into the evaluator's buffer of 16 entries that *sizes points to.
   * A count above 16 is refused ("too many array dimensions"). */
  uint8_t (*GetSymbolDimensions)(int32_t context, const char* name,
                                 int32_t scope, uint16_t* count,
                                 uint16_t** sizes);
  uint8_t (*GetSymbolPointerLevel)(int32_t context, const char* name,
                                   int32_t scope, uint16_t* level);
  uint8_t (*GetMemberOffset)(int32_t context, const char* member,
                             int32_t struct_type, uint32_t* offset);
  /* The present value, least significant byte first; with *is_address set
   * the buffer holds the symbol's address instead. */
  uint8_t (*GetSymbolValue)(int32_t context, const char* name,
                            uint8_t* buffer8, uint8_t* is_address);
  uint8_t (*GetSymbolAddress)(int32_t context, const char* name,
                              uint32_t* address);
  uint8_t (*IsStructType)(int32_t context, int32_t type, uint8_t* flag);
  /* Whether the type is a plain integer type, read by size and sign. */
  uint8_t (*IsBasicType)(int32_t context, int32_t type, uint8_t* flag);
  uint8_t (*IsFloatType)(int32_t context, int32_t type, uint8_t* flag);
  uint8_t (*GetTypeSize)(int32_t context, int32_t type, uint16_t* bits);
  uint8_t (*IsSignedType)(int32_t context, int32_t type, uint8_t* flag);
  uint8_t (*GetPointerSize)(int32_t context, uint16_t* bits);
  uint8_t (*ReadMemoryByte)(int32_t context, uint32_t byte_address,
                            uint8_t* byte);
} EvaluatorCallbacks;

/* Stores the context and the table; 1 when every entry is set. */
typedef int (*ExprionInitFn)(int context, const EvaluatorCallbacks* callbacks);
/* Evaluates one watch expression; format 3 hexadecimal, 2 octal, else
 * decimal. errorText must hold at least 40 bytes. */
typedef int (*ExprionEvaluateFn)(const char* expression, char* output,
                                 int outputSize, int format, char* errorText);

int Init(int context, const EvaluatorCallbacks* callbacks);
int Evaluate(const char* expression, char* output, int outputSize, int format,
             char* errorText);

#ifdef __cplusplus
}
#endif

#endif
