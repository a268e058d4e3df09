// shared::inParallel and shared::firstInParallel on one thread and on
// several: what a plain loop gives, in its order, with the exception a
// plain loop would meet first.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/parallel.hpp"

namespace {

// One thread, a few, and more threads than cores or than items; the
// machine's own count is what the public functions use.
const unsigned workerCounts[] = {1, 2, 3, 8, 64};

// The numbers from `first` up to before `end`, as items.
template <typename Number>
std::vector<Number> numbers(Number first, Number end) {
    std::vector<Number> all;
    for (Number n = first; n < end; ++n) all.push_back(n);
    return all;
}

// Counts the calls under way, so that a test can tell that none is left
// when the exception reaches it.
struct Running {
    explicit Running(std::atomic<int>& count) : count_(count) { ++count_; }
    ~Running() { --count_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    std::atomic<int>& count_;
};

TEST(InParallel, GivesEachItemsResultInTheItemsOrder) {
    const std::size_t counts[] = {0, 1, 2, 7, 1000, 100'000};
    for (const unsigned workers : workerCounts) {
        for (const std::size_t count : counts) {
            SCOPED_TRACE(std::to_string(count) + " items on " + std::to_string(workers) +
                         " threads");
            std::vector<long long> items(count);
            for (std::size_t i = 0; i < count; ++i) items[i] = static_cast<long long>(i);
            std::vector<std::atomic<int>> calls(count);
            const auto square = [&](long long item) {
                ++calls[static_cast<std::size_t>(item)];
                return item * item;
            };
            const std::vector<long long> results =
                shared::detail::inParallel(workers, items, square);
            ASSERT_EQ(results.size(), count);
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(results[i], items[i] * items[i]) << "item " << i;
                ASSERT_EQ(calls[i], 1) << "item " << i;
            }
        }
    }
}

// The kinds of range and result a day hands it: a list, whose items are
// reached one after another, and a vector made on the spot; results that
// are references (copied), bools (whose std::vector packs them into shared
// words), that cannot be copied or made without a value; and work done for
// its effect alone.
struct Tagged {
    explicit Tagged(int tag) : tag(tag) {}
    int tag;
};

TEST(InParallel, TakesAnyForwardRangeAndAnyResult) {
    const std::list<std::string> words = {"a", "bb", "", "dddd"};
    EXPECT_EQ(shared::inParallel(words, [](const std::string& word) { return word.size(); }),
              (std::vector<std::size_t>{1, 2, 0, 4}));
    const auto same = [](const std::string& word) -> const std::string& { return word; };
    EXPECT_EQ(shared::inParallel(words, same), (std::vector<std::string>{"a", "bb", "", "dddd"}));

    const auto odd = shared::inParallel(numbers(0, 1000), [](int n) { return n % 2 == 1; });
    ASSERT_EQ(odd.size(), 1000U);
    for (int n = 0; n < 1000; ++n) ASSERT_EQ(odd[static_cast<std::size_t>(n)], n % 2 == 1) << n;

    const auto owned =
        shared::inParallel(numbers(0, 100), [](int n) { return std::make_unique<Tagged>(n); });
    for (int n = 0; n < 100; ++n) ASSERT_EQ(owned[static_cast<std::size_t>(n)]->tag, n);

    std::atomic<long long> sum = 0;
    shared::inParallel(numbers(1, 101), [&](int n) { sum += n; });
    EXPECT_EQ(sum, 5050);

    EXPECT_TRUE(shared::inParallel(std::vector<int>{}, [](int n) { return n; }).empty());
}

TEST(InParallel, ThrowsTheFirstFailingItemsExceptionOnceEveryCallHasEnded) {
    struct Case {
        const char* what;
        std::vector<std::size_t> failing;
        std::string expected;
    };
    const Case cases[] = {
        {"one item fails", {600}, "item 600"},
        {"two fail, the later one handed out first as often as not", {650, 300}, "item 300"},
        {"the first item fails", {0}, "item 0"},
        {"the last item fails", {999}, "item 999"},
        {"every item fails", {}, "item 0"},
    };
    constexpr std::size_t count = 1000;
    for (const unsigned workers : workerCounts) {
        for (const Case& row : cases) {
            const auto& [what, failing, expected] = row;
            SCOPED_TRACE(std::string(what) + " on " + std::to_string(workers) + " threads");
            std::vector<char> fails(count, failing.empty() ? 1 : 0);
            for (const std::size_t index : failing) fails[index] = 1;
            std::atomic<int> running = 0;
            std::vector<std::atomic<int>> calls(count);
            const auto work = [&](std::size_t item) {
                const Running call(running);
                ++calls[item];
                if (fails[item] != 0) throw std::runtime_error("item " + std::to_string(item));
                return item;
            };
            try {
                shared::detail::inParallel(workers, numbers(std::size_t{0}, count), work);
                ADD_FAILURE() << "no exception";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(error.what(), expected);
                EXPECT_EQ(running, 0) << "calls still under way";
            }
            // Each item before the one that failed ran, as a plain loop's
            // would; on one thread, none after it.
            const std::size_t first = std::stoul(expected.substr(5));
            for (std::size_t i = 0; i <= first; ++i) ASSERT_EQ(calls[i], 1) << "item " << i;
            if (workers == 1) {
                for (std::size_t i = first + 1; i < count; ++i)
                    ASSERT_EQ(calls[i], 0) << "item " << i;
            }
        }
    }
}

// Once an item has failed, the other threads start no item after it: of
// many slow items after a first that fails at once, the last is never
// begun. (Only the failing thread kept off its core, between its item's
// throw and its next line, for as long as the others take to run every
// item, a second or more, could make it so.)
TEST(InParallel, StartsNoItemAfterOneThatFailed) {
    constexpr std::size_t count = 100'000;
    for (const unsigned workers : {2U, 8U}) {
        SCOPED_TRACE(std::to_string(workers) + " threads");
        std::vector<std::atomic<int>> calls(count);
        const auto work = [&](std::size_t item) {
            ++calls[item];
            if (item == 0) throw std::runtime_error("item 0");
            // Some hundred microseconds of work that the optimiser keeps.
            std::uint64_t mixed = item;
            for (int round = 0; round < 100'000; ++round) mixed = mixed * 6364136223846793005U + 1;
            return mixed;
        };
        EXPECT_THROW(shared::detail::inParallel(workers, numbers(std::size_t{0}, count), work),
                     std::runtime_error);
        EXPECT_EQ(calls[count - 1], 0);
    }
}

// Each number below the answer asked once, the answer found, in blocks
// that start at one number and grow: an answer at the start, in the first
// blocks and far into them, at a negative start, and at the very end of
// the type's range, which the search must reach without overflowing.
TEST(FirstInParallel, GivesTheLeastNumberThatHolds) {
    struct Case {
        const char* what;
        long long start;
        long long answer;
        long long alsoTrue;  // a larger number that holds too, or 0
    };
    const Case cases[] = {
        {"the start itself", 5, 5, 6},
        {"the start itself, only", 0, 0, 0},
        {"just after the start", 0, 1, 2},
        {"in the early blocks, one larger beside it", 1, 40, 41},
        {"in the early blocks, a larger one further", 1, 40, 400'000},
        {"many blocks on", 0, 1'000'000, 1'000'001},
        {"from a negative start", -50, -3, 8},
        {"past zero from a negative start", -70'000, 3'000, 0},
    };
    for (const unsigned workers : workerCounts) {
        for (const Case& row : cases) {
            // Copies, as a lambda cannot capture structured bindings everywhere yet.
            const long long start = row.start, answer = row.answer, alsoTrue = row.alsoTrue;
            SCOPED_TRACE(std::string(row.what) + " on " + std::to_string(workers) + " threads");
            const auto below = static_cast<std::size_t>(answer - start);
            std::vector<std::atomic<int>> calls(below);
            const auto holds = [&](long long n) {
                if (n < start) throw std::logic_error("asked of " + std::to_string(n));
                if (n < answer) ++calls[static_cast<std::size_t>(n - start)];
                return n == answer || (alsoTrue != 0 && n == alsoTrue);
            };
            EXPECT_EQ(shared::detail::firstInParallel(workers, start, holds), answer);
            for (std::size_t i = 0; i < below; ++i)
                ASSERT_EQ(calls[i], 1) << "number " << start + static_cast<long long>(i);
        }
    }
}

TEST(FirstInParallel, SearchesUpToTheGreatestNumberOfTheStartsType) {
    for (const unsigned workers : workerCounts) {
        SCOPED_TRACE(std::to_string(workers) + " threads");
        const auto isLast = [](auto n) { return n == std::numeric_limits<decltype(n)>::max(); };
        EXPECT_EQ(shared::detail::firstInParallel(workers, INT_MAX - 5000, isLast), INT_MAX);
        EXPECT_EQ(shared::detail::firstInParallel(workers, INT_MAX, isLast), INT_MAX);
        EXPECT_EQ(shared::detail::firstInParallel(workers, std::uint8_t{0}, isLast), 255);
        EXPECT_EQ(shared::detail::firstInParallel(workers, std::int8_t{-128}, isLast), 127);
        EXPECT_EQ(shared::detail::firstInParallel(workers, ULLONG_MAX - 70, isLast), ULLONG_MAX);
        EXPECT_EQ(shared::detail::firstInParallel(workers, LLONG_MAX - 70, isLast), LLONG_MAX);

        const auto never = [](auto) { return false; };
        try {
            shared::detail::firstInParallel(workers, INT_MAX - 3000, never);
            ADD_FAILURE() << "no exception";
        } catch (const std::range_error& error) {
            EXPECT_STREQ(error.what(),
                         "firstInParallel: no number from 2147480647 up to 2147483647 holds");
        }
        EXPECT_THROW(shared::detail::firstInParallel(workers, std::int8_t{-128}, never),
                     std::range_error);
    }
}

// A larger number that holds, found first by another thread, is not the
// answer: the thread on the answer waits until the larger one is found.
// Two threads, so that it is so on one core too; the answer's block holds
// it alone, as the first blocks are of one number.
TEST(FirstInParallel, TakesTheLeastNotTheFirstFound) {
    constexpr long long answer = 3;
    constexpr long long larger = 1000;
    std::mutex mutex;
    std::condition_variable largerFound;
    bool found = false;
    const auto holds = [&](long long n) {
        if (n == larger) {
            {
                const std::lock_guard lock(mutex);
                found = true;
            }
            largerFound.notify_all();
            return true;
        }
        if (n == answer) {
            std::unique_lock lock(mutex);
            largerFound.wait(lock, [&] { return found; });
            return true;
        }
        return false;
    };
    EXPECT_EQ(shared::detail::firstInParallel(2, 0LL, holds), answer);
}

TEST(FirstInParallel, ThrowsWhereAPlainLoopWouldMeetAnExceptionFirst) {
    struct Case {
        const char* what;
        long long throwsAt;
        long long alsoThrowsAt;  // or 0
        long long holdsAt;
        std::string expected;  // the exception's text, or the answer
    };
    const Case cases[] = {
        {"throws before the answer", 10, 0, 20, "at 10"},
        {"throws at the start", 1, 0, 20, "at 1"},
        {"throws twice before the answer", 40'000, 5000, 90'000, "at 5000"},
        {"throws after the answer", 20, 0, 10, "10"},
        {"throws far after the answer", 500'000, 0, 10, "10"},
    };
    for (const unsigned workers : workerCounts) {
        for (const Case& row : cases) {
            const long long throwsAt = row.throwsAt, alsoThrowsAt = row.alsoThrowsAt,
                            holdsAt = row.holdsAt;
            const std::string& expected = row.expected;
            SCOPED_TRACE(std::string(row.what) + " on " + std::to_string(workers) + " threads");
            std::atomic<int> running = 0;
            const auto holds = [&](long long n) {
                const Running call(running);
                if (n == throwsAt || n == alsoThrowsAt)
                    throw std::runtime_error("at " + std::to_string(n));
                return n == holdsAt;
            };
            try {
                EXPECT_EQ(std::to_string(shared::detail::firstInParallel(workers, 1LL, holds)),
                          expected);
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(error.what(), expected);
                EXPECT_EQ(running, 0) << "calls still under way";
            }
        }
    }
}

// The number of threads: the cores the CPU affinity allows, so that
// `taskset -c 0` gives one, else the standard library's count, which may
// be 0 where it cannot tell, else 1.
TEST(Cores, AreThoseTheAffinityAllows) {
    struct Case {
        int affinityCores;
        unsigned hardwareThreads;
        unsigned workers;
    };
    const Case cases[] = {{4, 16, 4}, {1, 16, 1}, {16, 4, 16}, {0, 8, 8},
                          {-1, 8, 8}, {0, 0, 1},  {-1, 0, 1}};
    for (const auto& [affinityCores, hardwareThreads, workers] : cases) {
        SCOPED_TRACE(std::to_string(affinityCores) + " cores allowed, " +
                     std::to_string(hardwareThreads) + " in the machine");
        EXPECT_EQ(shared::detail::workerCount(affinityCores, hardwareThreads), workers);
    }

    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(shared::detail::usableCores(), static_cast<unsigned>(CPU_COUNT(&allowed)));
    int first = 0;
    while (!CPU_ISSET(first, &allowed)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned onOneCore = shared::detail::usableCores();
    // The public helpers on that one core, their threads started from here.
    const auto squares = shared::inParallel(numbers(0, 1000), [](int n) { return n * n; });
    const int found = shared::firstInParallel(0, [](int n) { return n * n > 5000; });
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(onOneCore, 1U);
    ASSERT_EQ(squares.size(), 1000U);
    EXPECT_EQ(squares[999], 999 * 999);
    EXPECT_EQ(found, 71);
}

}  // namespace
