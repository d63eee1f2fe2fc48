#pragma once
// The GoogleTest fixture for tests that run frames: a fresh engine per test,
// driven by a FrameDriver.
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/FrameDriver.h"

namespace Engine::Testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { _driver = std::make_unique<FrameDriver>(Seed()); }
    void TearDown() override { _driver.reset(); }
    virtual uint32_t Seed() const { return 12345u; }

    FrameDriver& Driver() { return *_driver; }
    void StepFrame(float delta = FrameDriver::DEFAULT_DELTA) { _driver->StepFrame(delta); }
    void StepFrames(int n, float delta = FrameDriver::DEFAULT_DELTA) { _driver->StepFrames(n, delta); }
    void StepSeconds(float s, float delta = FrameDriver::DEFAULT_DELTA) { _driver->StepSeconds(s, delta); }

private:
    std::unique_ptr<FrameDriver> _driver;
};

}  // namespace Engine::Testing
