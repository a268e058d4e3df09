/*
 * Has z3 solve two fixed equations over the integers and gives x as text, or "unsolved" if no
 * value can be read; the follow-up is a fixed word.
 */
#include "hailstones/main.hpp"

#include <z3.h>

#include <string>

namespace hailstones {

// x where x + y = 10 and x - y = 2, solved by z3.
std::string answerFor(std::string_view /*puzzle*/) {
    Z3_config config = Z3_mk_config();
    Z3_context context = Z3_mk_context(config);
    // The context has taken its settings by now, so the config can go.
    Z3_del_config(config);
    Z3_solver solver = Z3_mk_solver(context);
    // z3 counts references to solvers and models: each is held while in use and let go before the
    // context is deleted.
    Z3_solver_inc_ref(context, solver);
    const Z3_sort integer = Z3_mk_int_sort(context);
    const Z3_ast x = Z3_mk_const(context, Z3_mk_string_symbol(context, "x"), integer);
    const Z3_ast y = Z3_mk_const(context, Z3_mk_string_symbol(context, "y"), integer);
    const Z3_ast sum[] = {x, y};
    const Z3_ast difference[] = {x, y};
    Z3_solver_assert(
        context, solver,
        Z3_mk_eq(context, Z3_mk_add(context, 2, sum), Z3_mk_int(context, 10, integer)));
    Z3_solver_assert(
        context, solver,
        Z3_mk_eq(context, Z3_mk_sub(context, 2, difference), Z3_mk_int(context, 2, integer)));
    std::string answer = "unsolved";
    // The two equations leave one solution, x = 6 and y = 4, so the answer is "6".
    if (Z3_solver_check(context, solver) == Z3_L_TRUE) {
        const Z3_model model = Z3_solver_get_model(context, solver);
        Z3_model_inc_ref(context, model);
        Z3_ast value = nullptr;
        int shown = 0;
        // With true, z3 completes the model, giving a value even to a constant the model leaves
        // open.
        if (Z3_model_eval(context, model, x, true, &value) &&
            Z3_get_numeral_int(context, value, &shown)) {
            answer = std::to_string(shown);
        }
        Z3_model_dec_ref(context, model);
    }
    Z3_solver_dec_ref(context, solver);
    Z3_del_context(context);
    return answer;
}

std::string followUpFor(std::string_view /*puzzle*/) {
    return "z3";
}

}  // namespace hailstones
