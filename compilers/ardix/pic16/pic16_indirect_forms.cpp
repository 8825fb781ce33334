// The enhanced core's FSR forms: addfsr, and moviw/movwi with their six
// operand forms. Both are enhanced-only as whole forms.
#include "pic16/pic16_form_support.h"

namespace tarvix {
namespace ardix {

namespace {

struct form_code_impl {
  using result_type = uint32_t;
  uint32_t operator()(bool to_w, Pic16IndirectForm form) const { return Pic16IndirectFormCode(to_w, form); }
};

}  // namespace

pic16_fsr_add_form::pic16_fsr_add_form(const Pic16LineRefs& refs)
    : pic16_fsr_add_form::base_type(instruction) {
  SInstr& r = refs.record;
  phx::function<pic16_check_range_impl> check;
  instruction =
      qi::no_case[qi::lit("addfsr")] >> qi::eps(refs.enhanced) >>
      qi::eps[phx::ref(r.code) = uint32_t(INSTR_ADD_NUM_TO_FSR), phx::ref(r.kind) = uint8_t(kRecordConstant)] >>
      expression[phx::ref(r.operand) = phx::static_cast_<uint32_t>(check(qi::_1, 0, 1, std::string("FSR number")))] >>
      qi::lit(',') >>
      expression[phx::ref(r.extra) = phx::static_cast_<uint32_t>(
                     check(qi::_1, kPic16FsrOffsetMin, kPic16FsrOffsetMax, std::string("FSR offset")))];
}

// The register is an optional "INDF" or "FSR" (upper case only) and its
// number; the indexed form's k is checked once the whole form is there.
pic16_indf_move_form::pic16_indf_move_form(const Pic16LineRefs& refs)
    : pic16_indf_move_form::base_type(instruction) {
  SInstr& r = refs.record;
  phx::function<pic16_low16_impl> low16;
  phx::function<pic16_check_range_impl> check;
  phx::function<pic16_set_indf_impl> set_indf;
  phx::function<form_code_impl> form_code;
  using F = Pic16IndirectForm;
  using qi::_a;
  using qi::_b;
  fsr = -(qi::lit("INDF") | qi::lit("FSR")) >>
        expression[qi::_val = check(qi::_1, 0, 1, std::string("FSR number"))];
  instruction =
      (qi::no_case[qi::lit("moviw")][_a = true] | qi::no_case[qi::lit("movwi")][_a = false]) >>
      qi::eps(refs.enhanced) >> qi::eps[phx::ref(r.kind) = uint8_t(kRecordRegister)] >>
      ((qi::lit("++") >> fsr[set_indf(phx::ref(r), form_code(_a, F::kPreIncrement), qi::_1)]) |
       (qi::lit("--") >> fsr[set_indf(phx::ref(r), form_code(_a, F::kPreDecrement), qi::_1)]) |
       (expression[_b = qi::_1] >> qi::lit('[') >> fsr[set_indf(phx::ref(r), form_code(_a, F::kIndexed), qi::_1)] >>
        qi::lit(']')[phx::ref(r.byte_index) =
                         low16(check(_b, kPic16FsrOffsetMin, kPic16FsrOffsetMax, std::string("FSR offset")))]) |
       (fsr[_b = qi::_1] >>
        (qi::lit("++")[set_indf(phx::ref(r), form_code(_a, F::kPostIncrement), _b)] |
         qi::lit("--")[set_indf(phx::ref(r), form_code(_a, F::kPostDecrement), _b)] |
         qi::eps[set_indf(phx::ref(r), form_code(_a, F::kPlain), _b)])));
}

}  // namespace ardix
}  // namespace tarvix
