#pragma once

// Work spread over every core the program may run on (those of its CPU
// affinity: `taskset -c 0` gives it one), the calling thread among them.
// Each gives what a plain loop would, on one core too, only sooner:
//
//     const auto lengths = shared::inParallel(shared::lines(puzzle), longestPath);
//     const auto n = shared::firstInParallel(1LL, [&](long long n) {
//         return shared::md5Hex(key, n).starts_with("00000");
//     });
//
// The function given is called from several threads at once: what it
// changes beyond its own locals must be guarded or atomic.

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace shared {

// work(item) for each item, as a std::vector of the results in the items'
// order (nothing where work returns void). Where work throws, no item
// after it is started, the calls under way end, and the exception is
// thrown again here: that of the first item that throws, as a plain loop
// would (every item before it is still run).
template <std::ranges::forward_range Items, typename Work>
requires std::invocable<Work&, std::ranges::range_reference_t<Items>>
auto inParallel(Items&& items, Work&& work);

// The least n from `start` up for which holds(n) is true, the numbers
// searched in blocks handed out in order, so that a larger n found first
// does not stand: a plain loop's answer. Where holds throws for an n below
// that answer, the exception of the least such n is thrown again here,
// once every thread has stopped. The search runs in start's type
// (`1LL` for a long one) and ends at its greatest value: where no number
// up to there holds, it throws std::range_error.
template <std::integral Number, std::predicate<Number> Holds>
Number firstInParallel(Number start, Holds&& holds);

namespace detail {

// How many threads to run: the cores of the CPU affinity where it is
// known (more than 0), else what the standard library reports, else 1.
unsigned workerCount(int affinityCores, unsigned hardwareThreads);
// workerCount of this thread's CPU affinity and the machine.
unsigned usableCores();

// run() on `workers` threads at once, the caller's among them, and back
// when every one has returned. Where a thread cannot be started, those
// started share the work.
template <typename Run>
void runOnThreads(unsigned workers, Run& run) {
    std::vector<std::thread> threads;
    threads.reserve(workers > 0 ? workers - 1 : 0);
    for (unsigned i = 1; i < workers; ++i) {
        try {
            threads.emplace_back([&run] { run(); });
        } catch (const std::system_error&) {
            break;
        }
    }
    run();
    for (std::thread& thread : threads) thread.join();
}

// The earliest of the indices recorded, an item's or a number's offset
// from the start, each with the exception it ended in, if any. No two
// threads try the same index, so a thread goes on while its index is not
// after the earliest; a stale read only lets it try one that no longer
// matters, as the earliest only ever moves down.
class Earliest {
public:
    bool notAfter(std::uint64_t index) const {
        return index <= earliest_.load(std::memory_order_relaxed);
    }
    void record(std::uint64_t index, std::exception_ptr exception) {
        const std::lock_guard lock(mutex_);
        if (!any_ || index < earliest_.load(std::memory_order_relaxed)) {
            any_ = true;
            earliest_.store(index, std::memory_order_relaxed);
            exception_ = std::move(exception);
        }
    }
    // Read once every thread has stopped.
    std::optional<std::uint64_t> index() const {
        if (!any_) return std::nullopt;
        return earliest_.load(std::memory_order_relaxed);
    }
    const std::exception_ptr& exception() const { return exception_; }

private:
    std::mutex mutex_;
    bool any_ = false;
    std::atomic<std::uint64_t> earliest_{std::numeric_limits<std::uint64_t>::max()};
    std::exception_ptr exception_;
};

// A result's place, each written by one thread: never std::vector<bool>'s
// shared bits, and no default value needed.
template <typename Result>
struct ResultSlot {
    std::optional<Result> value;
};

template <std::ranges::forward_range Items, typename Work>
auto inParallel(unsigned workers, Items&& items, Work& work) {
    workers = std::max(workers, 1U);
    using Result = std::invoke_result_t<Work&, std::ranges::range_reference_t<Items>>;
    using Value = std::remove_cvref_t<Result>;
    // An item is reached by its index, through the range's own iterators
    // where they jump, else through a list of them.
    std::vector<std::ranges::iterator_t<Items>> places;
    if constexpr (!std::ranges::random_access_range<Items>) {
        for (auto place = std::ranges::begin(items); place != std::ranges::end(items); ++place) {
            places.push_back(place);
        }
    }
    const auto itemAt = [&](std::size_t index) -> decltype(auto) {
        if constexpr (std::ranges::random_access_range<Items>) {
            return std::ranges::begin(items)[static_cast<std::ptrdiff_t>(index)];
        } else {
            return *places[index];
        }
    };
    const auto count = [&]() -> std::size_t {
        if constexpr (std::ranges::random_access_range<Items>) {
            return static_cast<std::size_t>(std::ranges::distance(items));
        } else {
            return places.size();
        }
    }();

    std::vector<ResultSlot<std::conditional_t<std::is_void_v<Result>, char, Value>>> results(
        std::is_void_v<Result> ? 0 : count);
    Earliest failure;
    // Items are handed out in order, in batches that shrink as the items
    // run out: few turns at the counter, and the threads end together.
    std::atomic<std::size_t> next{0};
    const std::size_t shares = std::size_t{workers} * 4;
    auto run = [&] {
        std::size_t first = next.load(std::memory_order_relaxed);
        for (;;) {
            std::size_t batch = 0;
            do {
                if (first >= count) return;
                batch = std::max<std::size_t>(1, (count - first) / shares);
            } while (!next.compare_exchange_weak(first, first + batch, std::memory_order_relaxed));
            for (std::size_t index = first; index < first + batch; ++index) {
                if (!failure.notAfter(index)) return;
                try {
                    if constexpr (std::is_void_v<Result>) {
                        std::invoke(work, itemAt(index));
                    } else {
                        results[index].value.emplace(std::invoke(work, itemAt(index)));
                    }
                } catch (...) {
                    failure.record(index, std::current_exception());
                    return;
                }
            }
            first = next.load(std::memory_order_relaxed);
        }
    };
    runOnThreads(static_cast<unsigned>(std::min<std::size_t>(workers, count)), run);
    if (failure.exception()) std::rethrow_exception(failure.exception());
    if constexpr (!std::is_void_v<Result>) {
        std::vector<Value> values;
        values.reserve(count);
        for (auto& slot : results) values.push_back(std::move(*slot.value));
        return values;
    }
}

// The numbers from a start up to the greatest of their type, handed out
// as blocks of offsets from the start, in order: of one number at first,
// so that every thread searches an answer near the start, then larger, up
// to 4,096 numbers, each an eighth of a thread's share of those handed out
// so far, so that the blocks still under way when the answer is found,
// which the threads finish below it, are a small part of the search.
class NumberBlocks {
public:
    NumberBlocks(std::uint64_t lastOffset, unsigned workers)
        : lastOffset_(lastOffset), workers_(workers) {}

    // The next block's first and last offsets, or nothing past the end.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> take() {
        const std::lock_guard lock(mutex_);
        if (done_) return std::nullopt;
        const std::uint64_t size =
            std::clamp<std::uint64_t>(next_ / (std::uint64_t{workers_} * 8), 1, 4096);
        const std::uint64_t first = next_;
        const std::uint64_t last = lastOffset_ - first < size ? lastOffset_ : first + (size - 1);
        if (last == lastOffset_) {
            done_ = true;
        } else {
            next_ = last + 1;
        }
        return std::pair{first, last};
    }

private:
    std::mutex mutex_;
    std::uint64_t next_ = 0;
    bool done_ = false;
    const std::uint64_t lastOffset_;
    const unsigned workers_;
};

template <std::integral Number, typename Holds>
Number firstInParallel(unsigned workers, Number start, Holds& holds) {
    static_assert(!std::same_as<Number, bool>,
                  "firstInParallel counts in an integer type, not bool");
    workers = std::max(workers, 1U);
    using Unsigned = std::make_unsigned_t<Number>;
    const auto offsetOf = [start](Number number) -> std::uint64_t {
        return static_cast<Unsigned>(static_cast<Unsigned>(number) - static_cast<Unsigned>(start));
    };
    const auto numberAt = [start](std::uint64_t offset) {
        return static_cast<Number>(
            static_cast<Unsigned>(static_cast<Unsigned>(start) + static_cast<Unsigned>(offset)));
    };
    const std::uint64_t lastOffset = offsetOf(std::numeric_limits<Number>::max());
    NumberBlocks blocks(lastOffset, workers);
    // A number that holds and one whose holds throws both end a plain
    // loop: the least of either is what is found.
    Earliest found;
    auto run = [&] {
        while (const auto block = blocks.take()) {
            for (std::uint64_t offset = block->first;; ++offset) {
                if (!found.notAfter(offset)) return;
                bool holdsThere = false;
                std::exception_ptr exception;
                try {
                    holdsThere = static_cast<bool>(std::invoke(holds, numberAt(offset)));
                } catch (...) {
                    exception = std::current_exception();
                }
                if (holdsThere || exception) {
                    found.record(offset, std::move(exception));
                    return;
                }
                if (offset == block->second) break;
            }
        }
    };
    runOnThreads(workers, run);
    if (found.exception()) std::rethrow_exception(found.exception());
    const auto offset = found.index();
    if (!offset) {
        throw std::range_error("firstInParallel: no number from " + std::to_string(start) +
                               " up to " + std::to_string(std::numeric_limits<Number>::max()) +
                               " holds");
    }
    return numberAt(*offset);
}

}  // namespace detail

template <std::ranges::forward_range Items, typename Work>
requires std::invocable<Work&, std::ranges::range_reference_t<Items>>
auto inParallel(Items&& items, Work&& work) {
    return detail::inParallel(detail::usableCores(), items, work);
}

template <std::integral Number, std::predicate<Number> Holds>
Number firstInParallel(Number start, Holds&& holds) {
    return detail::firstInParallel(detail::usableCores(), start, holds);
}

}  // namespace shared
