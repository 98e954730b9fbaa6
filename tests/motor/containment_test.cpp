/*
 * Checks that protectedCall turns a throw into a false result plus one recorded origin and
 * message, on a list cleared first so that the count is exact.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "motor/core/containment.h"

TEST(Containment, ThrowingHandlerIsRecordedAndLaterCallsStillRun) {
    motor::clearContainedErrors();
    bool later = false;
    EXPECT_FALSE(motor::protectedCall("timer", [] { throw std::runtime_error("boom"); }));
    EXPECT_TRUE(motor::protectedCall("timer", [&] { later = true; }));
    EXPECT_TRUE(later);
    ASSERT_EQ(motor::containedErrors().size(), 1u);
    EXPECT_EQ(motor::containedErrors()[0].origin, "timer");
    EXPECT_EQ(motor::containedErrors()[0].message, "boom");
}
