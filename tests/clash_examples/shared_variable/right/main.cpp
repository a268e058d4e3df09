// A name in namespace shared, written in a day's folder and not in
// shared/: it is the day's own, and the other day writes it too.
namespace shared {
inline int limit = 20;
}

namespace right {

int* limit() {
    return &shared::limit;
}

}  // namespace right
