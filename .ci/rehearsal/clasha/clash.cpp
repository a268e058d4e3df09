// A type outside the day's namespace: the other day has one of the same
// name, laid out otherwise.
#include <vector>

struct Cell {
    int value;
};

namespace clasha {

std::size_t cells() {
    return std::vector<Cell>(3).size();
}

}  // namespace clasha
