// A type outside the day's namespace: the other day has one of the same
// name, laid out otherwise.
#include <vector>

struct Cell {
    double value;
};

namespace clashb {

std::size_t cells() {
    return std::vector<Cell>(3).size();
}

}  // namespace clashb
