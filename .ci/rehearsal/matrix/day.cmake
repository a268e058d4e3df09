tarnwick_day_uses(Eigen3 Eigen3::Eigen)
