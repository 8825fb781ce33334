// The template notation: instruction templates are written as text and the
// build turns them into read-only record arrays (template_compiler).
//
//   # a comment runs to the end of the line
//   template And_8          one template: a name, its records, `end`
//     MEM_TO_W L[0]         CODE, then the operand X[i] (byte i of X)
//     VAL_AND_W_TO_W R[0]
//     W_TO_MEM RES[0]
//   end
//
// CODE is an instruction code's name with or without INSTR_/CINSTR_, or one
// of its aliases (IF_Z, A_SUB_B_TO_W, ...). X is a selector: L, B or OP (1),
// R or A (2), RES (3), T4, T7, T8; or a special register (STATUS, INDF0,
// FSR0L, ...: kind 2, byte index 0 allowed only); or `#value`, a constant
// (kind 1). After the operand: a bit number (`SET_BIT RES[0] 7`) or a second
// operand (`ADD_OPS_TO_W L[0] R[1]`). A relative jump is `GOTO +n` or
// `GOTO -n`. A template holds 1..255 records.
//
//   derive NequValue*_r8 -> NequValue*_r16 after 1
//     CLR_MEM RES[1]        a family by its rule: every template defined so
//   end                     far whose name fits the first pattern gives one
//                           named by the second (`*` the same part), its
//                           records with these put in after its first N.
//   derive X*_v -> X*_k constant B
//   end                     the same with B a constant: MEM_TO_W B[i] reads
//                           NUM_TO_W B[i].
//   derive Plus7 -> PlusB7 rule carry
//   end                     the same rewritten by a rule of the 14-bit
//                           cores, relative jumps kept on their records:
//     carry: a load of Y[i] (MEM_TO_W or NUM_TO_W) then MEM_ADD_W_ADD_C_TO_MEM
//            Z[i] becomes the load; IF_C; INC_MEM_TO_W_SKIP_IF_Z Y[i];
//            MEM_ADD_W_TO_MEM Z[i];
//     compare: MEM_SKIP_IF_EQU X becomes VAL_XOR_W_TO_W X; IF_NOT_Z;
//            MEM_SKIP_IF_LESS X becomes VAL_SUB_W_TO_W X; IF_C;
//            MEM_SKIP_IF_MORE X becomes VAL_XOR_W_TO_W #255;
//            VAL_ADD_W_TO_W X; IF_NOT_C; MEM_TEST_SKIP_IF_Z X becomes
//            TEST_MEM X; IF_NOT_Z; MEM_SKIP_IF_EQU X just after MEM_TO_W X
//            becomes GOTO +2; TGL_BIT X b (W and Z not read later) becomes
//            NUM_TO_W #(1 << b); MEM_XOR_W_TO_MEM X. Where W is read later,
//            W_TO_MEM T; MEM_SWAP_TO_MEM T come first and MEM_SWAP_TO_W T
//            before the skip (T: T4, else T7, one the template does not
//            use). After a skip, GOTO +2; GOTO past the run come first.
//            Where a later record reads the Z or C a compare kept, every
//            path through the template must read the same flag after the
//            rewriting (what is known of the flags on each path decides);
//            then, if it needs that, MEM_SKIP_IF_MORE X becomes W_TO_MEM T;
//            MEM_TO_W X; VAL_SUB_W_TO_W T; IF_C (C set when it does not
//            skip). Else the compare stays and the template is refused.
//     fill:  CLR_MEM X[a]..X[b] then IF_C; SET_MEM X[i] for each of them
//            becomes ZERO_TO_W; IF_C; FF_TO_W; W_TO_MEM X[a]..X[b].
#pragma once

#include <string>
#include <vector>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

struct TemplateDefinition {
  std::string name;
  std::vector<SInstr> records;
};

// Parses every template of `text`; false with a message naming the line
// ("name:line: ...") on the first error.
bool ParseTemplates(const std::string& text, const std::string& source_name,
                    std::vector<TemplateDefinition>* templates, std::string* error);

// Whether `t` holds a compare with W, a zero test that skips or a bit
// toggle, which the 14-bit cores lack.
bool UsesCompares(const TemplateDefinition& t);

// `from` rewritten by the compare rule as template `name`; false with a
// reason when W cannot be kept after a compare.
bool DeriveCompares(const TemplateDefinition& from, const std::string& name,
                    TemplateDefinition* out, std::string* why);

// The C++ header and source that define the templates as arrays.
std::string TemplateHeaderText(const std::vector<TemplateDefinition>& templates);
std::string TemplateSourceText(const std::vector<TemplateDefinition>& templates,
                               const std::string& header_include);

}  // namespace ardix
}  // namespace tarvix
