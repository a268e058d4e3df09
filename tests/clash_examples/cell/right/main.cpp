// A plain type outside the day's namespace, in a vector: nothing of the
// type's own leaves a symbol, only the vector's code for it.
#include <vector>

struct Cell {
    double value;
};

namespace right {

double total() {
    std::vector<Cell> cells(3);
    cells.push_back({2});
    double sum = 0;
    for (const Cell& cell : cells) sum += static_cast<double>(cell.value);
    return sum;
}

}  // namespace right
