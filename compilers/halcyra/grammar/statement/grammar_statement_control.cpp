// if, while, do-while, for and switch, with their heads.
#include <boost/phoenix.hpp>

#include "grammar/refused_text.h"
#include "grammar/statement/grammar_statement.h"
#include "grammar/statement/untaken_arms.h"

namespace tarvix {
namespace halcyra {

namespace {

// Moves the parse on to the end of the untaken arm that was passed over.
struct untaken_arm_parser : qi::primitive_parser<untaken_arm_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    using type = qi::unused_type;
  };

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper&, Attribute&) const {
    const char* end = take_untaken_arm(first.position, last.position);
    if (!end) return false;
    step_to(first, end);
    return true;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("untaken_arm");
  }
};

}  // namespace

void grammar_statement::define_control() {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_r1;
  using qi::_pass;
  using qi::_r2;
  using qi::eps;
  using qi::lit;
  using qi::raw;
  namespace phx = boost::phoenix;

  // The statement's own scope, its body scopes and its case scope, read
  // when the rule element that uses them runs.
  auto own = phx::bind(&statement_context::scope, _a);
  auto body = phx::bind(&statement_context::true_scope, _a);
  auto other = phx::bind(&statement_context::false_scope, _a);
  auto head_scope = phx::bind(&statement_context::scope, _r1);
  auto clause_scope = phx::bind(&statement_context::case_scope, _r1);
  auto placed = [](label_member member) {
    return phx::bind(&label_element_impl, _a, member);
  };
  const DatatypePtr no_type;
  const auto no_datatype = phx::val(no_type);
  auto bracket = boost::proto::deep_copy(raw[lit('(')][phx::bind(&set_bracket_impl, _a, _1)]);
  auto closing = [](const char* text) {
    return boost::proto::deep_copy(lit(')') | eps[phx::bind(&missing_bracket_impl, _a, text)]);
  };

  expression_list =
      expression(head_scope)[phx::bind(&add_expression_impl, _r1, _1)] >>
      eps(phx::bind(&last_expression_present, _r1)) >>
      *(lit(',') >> expression(head_scope)[phx::bind(&add_expression_impl, _r1, _1)] >>
        eps(phx::bind(&last_expression_present, _r1)));

  // A declaration is tried first: int i = n declares i in the statement's
  // scope and tests it.
  condition_list =
      (datatypes(head_scope)[_a = _1] >>
       declaration.decl(head_scope,
                        _a)[phx::bind(&declare_head_impl, phx::cref(lookup), _r1, _1, _r2)] >>
       eps(phx::bind(&last_expression_present, _r1))) |
      expression_list(_r1);

  // An if and its else-if arms are parsed in turn, not one inside the
  // other, so that a long chain is no deep nesting; each arm still nests in
  // the else scope of the arm before, whose else scope and end label follow
  // once the chain ends (innermost first, as nested ifs would place them),
  // behind that arm's own scope.
  auto arm_own = phx::bind(&statement_context::scope, _r1);
  auto arm_body = phx::bind(&statement_context::true_scope, _r1);
  auto arm_placed = [](label_member member) {
    return phx::bind(&label_element_impl, _r1, member);
  };
  if_arm = raw[kw_if][phx::bind(&open_statement_impl, _r1, _1, "if", _r2)] >>
           raw[lit('(')][phx::bind(&set_bracket_impl, _r1, _1)] >>
           ((refused_head(_r1) >> lit(')') >> refused_text_parser(RefusedText::kIfArms)) |
            (condition_list(_r1, false)[phx::bind(&if_condition_step, _r1)] >>
             (lit(')') |
              eps[phx::bind(&missing_bracket_impl, _r1, "missing closing bracket (2)")]) >>
             eps[arm_placed(kTrueLabel)] >>
             ((here[_pass = phx::bind(&pass_over_untaken_arm, _r1, _1)] >>
               untaken_arm_parser() >>
               eps[phx::bind(&add_scope_unit_impl, arm_own, arm_body)]) |
              (here[phx::bind(&begin_arm_read, _r1, _1)] >>
               (raw[start(arm_body)[phx::bind(&add_scope_unit_impl, arm_own, arm_body)]]
                   [phx::bind(&end_arm_read, _r1, _1)] |
                eps[phx::bind(&abandon_arm_read)] >> !eps))) >>
             eps[arm_placed(kFalseLabel)]));
  if_stmt = if_arm(_a, _r1) >>
            *(!eps(phx::bind(&grammar_statement::too_deep, this)) >> kw_else >> &kw_if >>
              eps[phx::bind(&push_if_arm, _b, _a)] >>
              (if_arm(_a, phx::bind(&last_else_scope, _b)) |
               eps[phx::bind(&pop_if_arm, _b, _a)] >> !eps)) >>
            -(kw_else >> !kw_if >> start(other)[phx::bind(&add_scope_unit_impl, own, other)]) >>
            eps[placed(kEndLabel), phx::bind(&close_if_chain, _b)];

  while_stmt = raw[kw_while][phx::bind(&open_statement_impl, _a, _1, "while", _r1)] >>
               eps[placed(kStartLabel)] >> bracket >>
               ((refused_head(_a) >> lit(')') >> refused_text_parser(RefusedText::kStatement)) |
                (condition_list(_a, true)[phx::bind(&loop_condition_step, _a, false)] >>
                 closing("missing closing bracket (5)") >>
                 eps[placed(kTrueLabel), phx::bind(&add_body_scope_impl, own, body)] >>
                 start(body) >>
                 eps[phx::bind(&loop_back_step, _a), placed(kFalseLabel), placed(kEndLabel),
                     phx::bind(&loop_labels_step, _a)]));

  // No loop-back jump: the conditional operation's loop flag leads back to
  // the body. continue lands before the condition.
  dowhile_stmt = raw[kw_do][phx::bind(&open_statement_impl, _a, _1, "dowhile", _r1),
                            phx::bind(&open_body_scope_impl, _a)] >>
                 eps[placed(kStartLabel), placed(kTrueLabel),
                     phx::bind(&add_body_scope_impl, own, body)] >>
                 start(body) >> kw_while >>
                 here[phx::bind(&set_keyword_impl, _a, _1),
                      phx::bind(&resume_label_step, _a, own)] >>
                 bracket >> expression_list(_a)[phx::bind(&loop_condition_step, _a, true)] >>
                 closing("missing closing bracket (6)") >>
                 eps[placed(kFalseLabel), placed(kEndLabel), phx::bind(&loop_labels_step, _a)];

  // The increment follows the body, behind the continue destination, so a
  // continue still runs it.
  // A head declaration whose type was refused (reported) takes the head
  // and the statement's body along (a loop's statement, an if's arms, a
  // switch's block): its variable, unmade, would only be reported again
  // wherever they use it.
  refused_head = datatypes(head_scope)[_a = _1] >> eps(_a == no_datatype) >>
                 refused_text_parser(RefusedText::kHead);

  for_stmt = raw[kw_for][phx::bind(&open_statement_impl, _a, _1, "for", _r1),
                         phx::bind(&open_body_scope_impl, _a)] >>
             bracket >>
             ((refused_head(_a) >> lit(')') >> refused_text_parser(RefusedText::kStatement)) |
              (-condition_list(_a, true) >>
               eps[phx::bind(&add_expression_units_impl, own,
                             phx::bind(&statement_context::expressions, _a))] >>
               lit(';')[phx::bind(&clear_expressions_impl, _a)] >> eps[placed(kStartLabel)] >>
               -expression_list(_a)[phx::bind(&loop_condition_step, _a, false)] >>
               lit(';')[phx::bind(&clear_expressions_impl, _a)] >> -expression_list(_a) >>
               closing("missing closing bracket (7)") >>
               eps[placed(kTrueLabel), phx::bind(&add_body_scope_impl, own, body)] >>
               start(body) >>
               eps[phx::bind(&resume_label_step, _a, body),
                   phx::bind(&add_expression_units_impl, body,
                             phx::bind(&statement_context::expressions, _a)),
                   phx::bind(&loop_back_step, _a), placed(kFalseLabel), placed(kEndLabel),
                   phx::bind(&loop_labels_step, _a)]));

  // The lowering builds the dispatch and places the clauses.
  switch_stmt = raw[kw_switch][phx::bind(&open_statement_impl, _a, _1, "switch", _r1)] >>
                bracket >>
                ((refused_head(_a) >> lit(')') >> refused_text_parser(RefusedText::kBlock)) |
                 (condition_list(_a, false) >> closing("missing closing bracket (3)") >>
                  lit('{') >> *(case_clause(_a) | default_clause(_a)) >>
                  lit('}')[phx::bind(&switch_step, phx::cref(lookup), _a)] >>
                  eps[placed(kEndLabel), phx::bind(&switch_labels_step, _a)]));
  case_clause = raw[kw_case][phx::bind(&case_scope_step, _r1, _1)] >>
                num(head_scope)[phx::bind(&set_case_value_step, _r1, _1)] >> lit(':') >>
                *start(clause_scope) >> eps[phx::bind(&add_case_step, _r1)];
  default_clause = raw[kw_default][phx::bind(&case_scope_step, _r1, _1)] >> lit(':') >>
                   *start(clause_scope) >> eps[phx::bind(&add_default_step, _r1)];
}

}  // namespace halcyra
}  // namespace tarvix
