#include "runner/timing/timing.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// A clock that stands still until a part moves it on: each call of the
// part under test takes exactly what the test says, and no real time is
// measured.
struct StandInClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<StandInClock>;

    static inline time_point current{};
    // The number of calls made so far, at each read of the clock.
    static inline std::vector<long> callsAtEachRead;
    static inline long calls = 0;

    static time_point now() {
        callsAtEachRead.push_back(calls);
        return current;
    }
};

// A part that takes `each` per call on the stand-in clock.
struct PartTaking {
    std::chrono::nanoseconds each;
    std::string operator()() const {
        StandInClock::current += each;
        ++StandInClock::calls;
        return "answer";
    }
};

class Timing : public testing::Test {
protected:
    void SetUp() override {
        StandInClock::current = {};
        StandInClock::callsAtEachRead.clear();
        StandInClock::calls = 0;
    }

    // How many calls each batch after the first call made, from the calls
    // counted at the clock's two reads around it.
    static std::vector<long> batches() {
        std::vector<long> sizes;
        const std::vector<long>& reads = StandInClock::callsAtEachRead;
        for (std::size_t read = 2; read + 1 < reads.size(); read += 2) {
            sizes.push_back(reads[read + 1] - reads[read]);
        }
        return sizes;
    }

    static timing::Seconds timed(std::chrono::nanoseconds each) {
        const PartTaking part{each};
        const timing::FirstCall first = timing::firstCall<StandInClock>(part);
        EXPECT_TRUE(first.given.answer.has_value());
        EXPECT_EQ(first.took, timing::Seconds(each));
        return timing::eachCall<StandInClock>(part, first.took);
    }
};

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

TEST_F(Timing, BatchesDoubleUntilOneTakesAMillisecond) {
    EXPECT_DOUBLE_EQ(timed(nanoseconds(10)).count(), 10e-9);
    const std::vector<long> sizes = batches();
    // 2^17 calls of 10 ns are the first batch to reach a millisecond.
    ASSERT_GT(sizes.size(), 18u);
    for (std::size_t batch = 0; batch < sizes.size(); ++batch) {
        EXPECT_EQ(sizes[batch], 1L << std::min<std::size_t>(batch, 17)) << "batch " << batch;
    }
}

TEST_F(Timing, TheBudgetCountsTheFirstCall) {
    // 60 ms, then one more call takes the budget of 100 ms.
    EXPECT_DOUBLE_EQ(timed(milliseconds(60)).count(), 60e-3);
    EXPECT_EQ(StandInClock::calls, 2);
    SetUp();
    // 30, 60, 90, then 120 ms: four calls, not five.
    EXPECT_DOUBLE_EQ(timed(milliseconds(30)).count(), 30e-3);
    EXPECT_EQ(StandInClock::calls, 4);
    SetUp();
    // Two calls of 50 ms spend the budget exactly: no third.
    EXPECT_DOUBLE_EQ(timed(milliseconds(50)).count(), 50e-3);
    EXPECT_EQ(StandInClock::calls, 2);
}

TEST_F(Timing, APartSlowerThanTheBudgetIsTimedByItsOneCall) {
    EXPECT_DOUBLE_EQ(timed(milliseconds(150)).count(), 0.15);
    EXPECT_EQ(StandInClock::calls, 1);
}

TEST(Readable, ChangesUnitExactlyAtItsBoundaries) {
    const struct {
        double seconds;
        const char* shown;
    } rows[] = {
        {0, "0 ns"},       {3e-9, "3 ns"},        {999e-9, "999 ns"},     {999.6e-9, "1.0 µs"},
        {1e-6, "1.0 µs"},  {12.34e-6, "12.3 µs"}, {999.9e-6, "999.9 µs"}, {999.96e-6, "1.0 ms"},
        {1e-3, "1.0 ms"},  {10e-3, "10.0 ms"},    {999.9e-3, "999.9 ms"}, {999.96e-3, "1.00 s"},
        {2.014, "2.01 s"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(timing::readable(timing::Seconds(row.seconds)), row.shown) << row.seconds;
    }
}

}  // namespace
