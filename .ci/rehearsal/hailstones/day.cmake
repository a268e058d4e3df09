tarnwick_day_uses(PKG z3)
