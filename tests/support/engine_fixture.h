#pragma once
// A fresh engine on the manual clock for each test case.
#include <gtest/gtest.h>

#include "motor/core/containment.h"
#include "motor/engine.h"

namespace obrix_test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { startEngine("phone"); }
    void TearDown() override { motor::shutdown(); }
    void startEngine(const std::string& profile) {
        motor::StartOptions o;
        o.profile = profile;
        o.manualClock = true;
        o.hasStartTime = true;
        motor::clock::parseDateTime("2026-03-10T09:30:00", o.startTime);
        motor::start(o);
        motor::clearContainedErrors();
    }
};

}  // namespace obrix_test
