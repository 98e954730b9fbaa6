// The app ends cleanly whatever is under way: a request or a download the server holds back
// when the worker quits leaves nothing behind (the sanitizer build reports no leak and the exit
// code is 0), and the exit does not wait for the server.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

struct HeldTransfer {
    const char* what;
    const char* route;  // the route the server holds back
};

class ExitWithTransfer : public EndToEndTest, public ::testing::WithParamInterface<HeldTransfer> {};

TEST_P(ExitWithTransfer, QuittingEndsItCleanly) {
    const HeldTransfer held = GetParam();
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", held.route}, {"kind", "delay"}, {"ms", 60000}}).value("ok", false),
              true);
    auto app = start();
    ASSERT_TRUE(app->advanceUntil([&] { return !backend.requests(held.route).empty(); })) << held.what;
    EXPECT_EQ(backend.answered(held.route), 0) << "the server was meant to hold it";
    EXPECT_EQ(app->quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Held, ExitWithTransfer,
                         ::testing::Values(HeldTransfer{"the version check", "Version/ValidarVersion"},
                                           HeldTransfer{"a language flag", "download"}),
                         [](const auto& test) { return std::string(test.param.route == std::string("download") ? "download" : "request"); });

}  // namespace
}  // namespace e2e
