
// A second Day type, added to a day's main.hpp: the build refuses it, for a
// day is one.
struct Other : public Day {};
