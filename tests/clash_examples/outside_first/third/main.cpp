// The name of shared/'s that the first day reads, written in this day's
// folder, as the other day after the first writes it too.
namespace shared {
inline int fourDirections = 4;
}

namespace third {

const void* directions() {
    return &shared::fourDirections;
}

}  // namespace third
