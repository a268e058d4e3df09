// The main of a test program that ctest must not judge by its output
// (its messages quote other programs' "[  SKIPPED ]" lines). Given
// --skipped-status=N, as ctest runs each of its tests, a run whose tests
// were all skipped, none failed, ends with status N, which tells ctest of
// the skip; run by hand, the program ends as GoogleTest's own main does.
#include <gtest/gtest.h>

#include <charconv>
#include <string_view>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int skippedStatus = 0;
    constexpr std::string_view flag = "--skipped-status=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(flag)) {
            std::from_chars(argument.data() + flag.size(), argument.data() + argument.size(),
                            skippedStatus);
        }
    }
    const int status = RUN_ALL_TESTS();
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (status == 0 && run.skipped_test_count() > 0 && run.successful_test_count() == 0) {
        return skippedStatus;
    }
    return status;
}
