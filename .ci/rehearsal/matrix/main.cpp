#include "matrix/main.hpp"

#include <Eigen/Dense>
#include <string>

namespace matrix {

// The determinant of a 2 by 2 matrix, worked out by Eigen.
std::string answerFor(std::string_view /*puzzle*/) {
    Eigen::Matrix2d m;
    m << 1, 2, 3, 4;
    return std::to_string(static_cast<int>(m.determinant()));
}

std::string followUpFor(std::string_view /*puzzle*/) {
    return "Eigen";
}

}  // namespace matrix
