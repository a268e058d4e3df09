#pragma once

// A day's part run with a stack large enough for a recursion a million
// calls deep, as a depth-first walk over a large grid is, where a
// process's own stack is 8 MiB: the stack of a thread of its own, which the
// sanitizers watch as they watch any thread's. tools/solve,
// tools/days-table, the day tests and days_bench run every part so.

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>

// Address space, not memory: only the pages a part reaches are ever used.
inline constexpr std::size_t largeStackSize = std::size_t{1} << 30;

// What `part` returns, worked out on a thread whose stack is
// largeStackSize; what it throws is thrown here.
template <typename Part>
auto onLargeStack(const Part& part) -> decltype(part()) {
    using Result = decltype(part());
    struct Run {
        const Part& part;
        std::optional<Result> result;
        std::exception_ptr thrown;
    };
    Run run{part, std::nullopt, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, largeStackSize);
    pthread_t thread;
    const int refused = pthread_create(
        &thread, &attributes,
        [](void* data) -> void* {
            Run& run = *static_cast<Run*>(data);
            try {
                run.result.emplace(run.part());
            } catch (...) {
                run.thrown = std::current_exception();
            }
            return nullptr;
        },
        &run);
    pthread_attr_destroy(&attributes);
    if (refused != 0) {
        throw std::system_error(refused, std::generic_category(),
                                "no thread with a large stack for the day's part");
    }
    pthread_join(thread, nullptr);
    if (run.thrown) std::rethrow_exception(run.thrown);
    return std::move(*run.result);
}
