// A network module that does not load (missing, or a damaged file in its place) fails every
// transfer as a transport failure, on a later turn, and leaves nothing waiting: no crash, no hang.
#include <gtest/gtest.h>

#include <QFile>
#include <atomic>
#include <optional>
#include <string>

#include "motor/files/paths.h"
#include "motor/modules/module_loader.h"
#include "motor/net/download.h"
#include "motor/net/http.h"
#include "motor/net/loaded_transport.h"
#include "motor/net/probe.h"
#include "motor/net/upload.h"
#include "motor/push/push.h"
#include "tests/motor/net/loopback_server.h"
#include "tests/support/environment.h"

namespace {
using net_test::LoopbackServer;
using net_test::waitUntil;

// The parameter picks the kind of breakage: false leaves the module folder empty, true puts a file
// there that has the module's name but is not a library.
class MissingModule : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Once the module is in the process, pointing the loader at another folder would no longer
        // show how a failed load behaves.
        if (motor::modules::isLoaded("transport")) GTEST_SKIP() << "an earlier case in this process loaded it";
        const std::string folder = obrix_test::freshDir("missing-module");
        if (GetParam()) {
            QFile damaged(QString::fromStdString(folder + "/libmotor_transport.so"));
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            // Reaches the disk when the QFile goes out of scope, which happens before the loader
            // is pointed at the folder.
            damaged.write("not a shared object");
        }
        motor::modules::lookIn(folder);
        server.http().Post("/index.php", [this](const httplib::Request&, httplib::Response& res) {
            // Counted on a server thread, hence the atomic. The server really is up, so a failure
            // cannot be put down to a refused connection, and a count of 0 shows that nothing was
            // sent.
            ++reached;
            res.set_content("{}", "application/json");
        });
        server.start();
    }
    // The lookup folder is state of the whole process and must not stay on this test's folder for
    // the tests that follow.
    void TearDown() override { motor::modules::lookIn(""); }

    LoopbackServer server;
    std::atomic<int> reached{0};
};

TEST_P(MissingModule, EveryTransferFailsAsATransportFailureAndNothingIsLeftWaiting) {
    std::optional<motor::net::Response> reply;
    motor::net::post(server.url("/index.php"), "QUERY=A", [&](const motor::net::Response& r) { reply = r; });
    std::optional<bool> reachable;
    motor::net::probe("127.0.0.1", server.port(), [&](bool r) { reachable = r; });
    std::optional<motor::net::DownloadEvent> downloaded;
    motor::net::download(server.url("/flag.png"), motor::Directory::Temporary, "flag.png",
                         [&](const motor::net::DownloadEvent& e) {
                             // A download reports failure as Ended with isError set, unlike an
                             // upload, which has a Failed phase of its own.
                             if (e.phase == motor::net::DownloadEvent::Phase::Ended) downloaded = e;
                         });
    const std::string photo = motor::files::pathFor("foto.jpg", motor::Directory::Documents);
    {
        // The upload needs a real file, or it could fail for want of one instead of for want of
        // the module. The block closes the file, so its bytes are written before the upload
        // starts.
        QFile f(QString::fromStdString(photo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
    }
    std::optional<motor::net::UploadEvent> uploaded;
    motor::net::upload(server.url("/subir"), photo, {}, "image/jpeg", 0, [&](const motor::net::UploadEvent& e) {
        if (e.phase != motor::net::UploadEvent::Phase::Began) uploaded = e;
    });
    // Tests whether answers have come, not what they say: an optional holding false would count as
    // answered. The event loop has not turned yet, so an answer here would have come from inside
    // the call.
    EXPECT_FALSE(reply || reachable || downloaded || uploaded) << "answered on the turn that asked";

    ASSERT_TRUE(waitUntil([&] { return reply && reachable && downloaded && uploaded; }, 5000));
    EXPECT_TRUE(reply->isError);
    EXPECT_TRUE(motor::net::isTransportFailure(*reply, true));
    EXPECT_FALSE(*reachable);
    EXPECT_TRUE(downloaded->isError);
    EXPECT_EQ(uploaded->phase, motor::net::UploadEvent::Phase::Failed);
    EXPECT_EQ(reached.load(), 0);
    // Failed transfers must be taken off these counts as well, or the program would go on
    // believing that work is under way.
    EXPECT_EQ(motor::net::requestsUnderWay(), 0);
    EXPECT_EQ(motor::net::postsInFlight(), 0);
    // Local push listening depends on the same module and gives the reason as text instead of
    // starting.
    EXPECT_EQ(motor::push::listenLocal(), "the network module did not load");
    EXPECT_FALSE(motor::push::listeningLocal());

    // Later ones fail the same way, without another attempt.
    reply.reset();
    // The earlier reply was cleared first, so the wait below can only be satisfied by this post.
    motor::net::post(server.url("/index.php"), "QUERY=B", [&](const motor::net::Response& r) { reply = r; });
    ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }, 5000));
    EXPECT_TRUE(reply->isError);
    EXPECT_FALSE(motor::modules::isLoaded("transport"));
}

// Runs the test once per kind of breakage and names the runs: false becomes Missing, true becomes
// Damaged.
INSTANTIATE_TEST_SUITE_P(MissingOrDamaged, MissingModule, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "Damaged" : "Missing"; });

}  // namespace
