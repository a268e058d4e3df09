// A library of Debian's, instantiated on built-in types by both days: its
// code is the same in each, so it is no clash.
#include <Eigen/Dense>

namespace left {

double determinant() {
    Eigen::Matrix3d matrix = Eigen::Matrix3d::Identity() * 2;
    Eigen::Matrix<int, 2, 2> small;
    small << 1, 2, 3, 4;
    return matrix.determinant() + small.sum() + matrix.inverse()(0, 0);
}

}  // namespace left
