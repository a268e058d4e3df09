// Day one's tests: its two answers, whenever and however often asked.
#include "one/main.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Answers, AreTheAcceptedOnes) {
    EXPECT_EQ(One{}.Answer(), "Hello");
    EXPECT_EQ(One{}.FollowUp(), "World!");
}

TEST(Answers, StayTheSameInAnyOrder) {
    const One one;
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(one.FollowUp(), "World!");
        EXPECT_EQ(one.Answer(), "Hello");
        EXPECT_EQ(one.Answer(), "Hello");
    }
}

}  // namespace
