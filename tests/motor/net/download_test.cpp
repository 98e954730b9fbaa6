/*
 * Downloads files from a loopback HTTP server and checks the events reported and the files left on
 * disk. The fixture sets up one route per kind of reply: whole, missing, redirected, empty,
 * stalled and cut short. A test starts a download, waits until its Recorder has seen the Ended
 * event, then reads the result and the folder. Across the tests, the target file changes only when
 * a reply with a body has arrived whole.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/net/download.h"
#include "motor/net/http.h"
#include "tests/motor/net/loopback_server.h"

namespace {
using motor::Directory;
using motor::net::DownloadEvent;
using Phase = motor::net::DownloadEvent::Phase;
using net_test::LoopbackServer;
using net_test::waitUntil;

// The length is explicit because the literal holds a zero byte in fifth place, where a plain C
// string would end. The ten bytes count the literal's own terminator, so the picture is 200,010
// bytes long.
const std::string kPicture = std::string("\xff\xd8\xff\xe0\0JFIF", 10) + std::string(200000, 'x');

// The handler keeps a pointer to the recorder, so a recorder has to stay in place until its
// download has ended.
struct Recorder {
    std::vector<DownloadEvent> events;
    bool ended() const { return !events.empty() && events.back().phase == Phase::Ended; }
    const DownloadEvent& end() const { return events.back(); }
    motor::net::DownloadHandler handler() {
        return [this](const DownloadEvent& e) { events.push_back(e); };
    }
};

std::string documents(const std::string& name) { return motor::files::pathFor(name, Directory::Documents); }

QStringList filesIn(Directory dir) {
    // Hidden files are listed too, so a leftover whose name begins with a dot is also noticed.
    return QDir(QString::fromStdString(motor::files::directoryPath(dir))).entryList(QDir::Files | QDir::Hidden);
}
QStringList filesInDocuments() { return filesIn(Directory::Documents); }

class Download : public testing::Test {
protected:
    void SetUp() override {
        // Files from an earlier test would upset the checks that compare the whole folder listing.
        for (const auto& f : filesInDocuments()) motor::files::remove(documents(f.toStdString()));
        auto& http = server.http();
        http.Get("/Archivos/Obrix/Foto/Foto57.jpg", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kPicture, "image/jpeg");
        });
        http.Get("/missing.jpg", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<html>No existe</html>", "text/html");
        });
        http.Get("/moved.jpg", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(server.url("/Archivos/Obrix/Foto/Foto57.jpg"));
        });
        http.Get("/empty.jpg", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        http.Get("/stall.jpg", [this](const httplib::Request&, httplib::Response& res) {
            // The reply announces 200,010 bytes. The first call, at offset 0, sends 1000; the next
            // one stalls, then gives up by returning false.
            res.set_content_provider(kPicture.size(), "image/jpeg", [this](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) {
                    server.stall();
                    return false;
                }
                sink.write(kPicture.data(), 1000);
                return true;
            });
        });
        http.Get("/cut.jpg", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kPicture.size(), "image/jpeg", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write(kPicture.data(), 1000);
                // Returning false breaks off the reply after 1000 of the announced 200,010 bytes,
                // without the wait of /stall.jpg.
                return false;
            });
        });
        server.start();
    }
    // The timeout is a global setting, so the 300 ms of one test must not stay on for the next.
    void TearDown() override { motor::net::setRequestTimeoutMs(0); }

    LoopbackServer server;
};

TEST_F(Download, WritesTheBodyAndReportsBeganProgressEnded) {
    Recorder rec;
    motor::net::download(server.url("/Archivos/Obrix/Foto/Foto57.jpg"), Directory::Documents, "Foto57.jpg",
                         rec.handler());
    EXPECT_TRUE(rec.events.empty()) << "events must come on a later turn";
    ASSERT_TRUE(waitUntil([&] { return rec.ended(); }));
    // One Began, at least one Progress and one Ended; how many Progress events come depends on how
    // the body arrives.
    ASSERT_GE(rec.events.size(), 3u);
    EXPECT_EQ(rec.events.front().phase, Phase::Began);
    const auto& lastProgress = rec.events[rec.events.size() - 2];
    EXPECT_EQ(lastProgress.phase, Phase::Progress);
    // bytes is a running total, so the last Progress holds the size of the whole picture.
    EXPECT_EQ(lastProgress.bytes, static_cast<long long>(kPicture.size()));
    EXPECT_FALSE(rec.end().isError);
    EXPECT_EQ(rec.end().status, 200);
    EXPECT_EQ(rec.end().path, documents("Foto57.jpg"));
    EXPECT_EQ(motor::files::readBytes(documents("Foto57.jpg")), kPicture);
    EXPECT_EQ(filesInDocuments(), QStringList{"Foto57.jpg"});
}

TEST_F(Download, AnErrorPageIsWrittenButAnEmptyReplyWritesNoFile) {
    ASSERT_TRUE(motor::files::writeAtomic(documents("Fotonegocio9.jpg"), "anterior"));
    struct Case {
        const char* path;
        int status;
        bool written;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"/missing.jpg", 404, true, "<html>No existe</html>"},
        {"/empty.jpg", 404, false, "anterior"},
    };
    for (const auto& c : cases) {
        // The first row overwrites the file, so the earlier content is put back for each row.
        ASSERT_TRUE(motor::files::writeAtomic(documents("Fotonegocio9.jpg"), "anterior"));
        Recorder rec;
        motor::net::download(server.url(c.path), Directory::Documents, "Fotonegocio9.jpg", rec.handler());
        ASSERT_TRUE(waitUntil([&] { return rec.ended(); })) << c.path;
        // A 404 is a finished transfer: isError stays false and the status tells the outcome.
        EXPECT_FALSE(rec.end().isError) << c.path;
        EXPECT_EQ(rec.end().status, c.status) << c.path;
        // An empty path says that nothing was written, and the earlier file keeps its content.
        EXPECT_EQ(rec.end().path, c.written ? documents("Fotonegocio9.jpg") : "") << c.path;
        EXPECT_EQ(motor::files::readBytes(documents("Fotonegocio9.jpg")), c.content) << c.path;
    }
}

// Downloads into the temporary folder skip the disk flush; they are replaced as safely.
TEST_F(Download, ABrokenTransferKeepsTheEarlierFileAndNeverShowsAHalfOne) {
    // Bounds the wait on /stall.jpg, which sends nothing after its first 1000 bytes.
    motor::net::setRequestTimeoutMs(300);
    for (const Directory dir : {Directory::Documents, Directory::Temporary}) {
        const std::string target = motor::files::pathFor("Foto57.jpg", dir);
        for (const char* path : {"/stall.jpg", "/cut.jpg"}) {
            for (const auto& f : filesIn(dir)) motor::files::remove(motor::files::pathFor(f.toStdString(), dir));
            ASSERT_TRUE(motor::files::writeAtomic(target, "foto anterior"));
            Recorder rec;
            motor::net::download(server.url(path), dir, "Foto57.jpg", rec.handler());
            // Stops at the first Progress if it can, so that the target is read in mid-transfer;
            // the end is accepted too, as a transfer may fail before a Progress is seen.
            ASSERT_TRUE(waitUntil([&] {
                return rec.ended() || (!rec.events.empty() && rec.events.back().phase == Phase::Progress);
            })) << path;
            EXPECT_EQ(motor::files::readBytes(target), "foto anterior") << "half-written file seen";
            ASSERT_TRUE(waitUntil([&] { return rec.ended(); })) << path;
            EXPECT_TRUE(rec.end().isError) << path;
            EXPECT_EQ(rec.end().path, "") << path;
            EXPECT_EQ(motor::files::readBytes(target), "foto anterior") << path;
            EXPECT_EQ(filesIn(dir), QStringList{"Foto57.jpg"}) << "a temporary file was left behind";
        }
        // A whole one takes the earlier file's place, and nothing else stays behind.
        Recorder rec;
        motor::net::download(server.url("/Archivos/Obrix/Foto/Foto57.jpg"), dir, "Foto57.jpg", rec.handler());
        ASSERT_TRUE(waitUntil([&] { return rec.ended(); }));
        EXPECT_EQ(rec.end().path, target);
        EXPECT_EQ(motor::files::readBytes(target), kPicture);
        EXPECT_EQ(filesIn(dir), QStringList{"Foto57.jpg"});
    }
}

TEST_F(Download, ParallelDownloadsEachLandInTheirOwnFile) {
    Recorder a, b;
    motor::net::download(server.url("/Archivos/Obrix/Foto/Foto57.jpg"), Directory::Temporary, "idioma1.png",
                         a.handler());
    motor::net::download(server.url("/missing.jpg"), Directory::Temporary, "idioma2.png", b.handler());
    ASSERT_TRUE(waitUntil([&] { return a.ended() && b.ended(); }));
    EXPECT_EQ(motor::files::readBytes(motor::files::pathFor("idioma1.png", Directory::Temporary)), kPicture);
    EXPECT_EQ(motor::files::readBytes(motor::files::pathFor("idioma2.png", Directory::Temporary)),
              "<html>No existe</html>");
}

TEST_F(Download, FollowsARedirectToAPermittedAddress) {
    Recorder rec;
    motor::net::download(server.url("/moved.jpg"), Directory::Documents, "Foto57.jpg", rec.handler());
    ASSERT_TRUE(waitUntil([&] { return rec.ended(); }));
    // The status is that of the final reply, not of the redirect.
    EXPECT_EQ(rec.end().status, 200);
    EXPECT_EQ(motor::files::readBytes(documents("Foto57.jpg")), kPicture);
}

TEST_F(Download, RefusesNamesThatLeaveTheFolderAndInsecureAddresses) {
    struct Case {
        std::string url;
        Directory dir;
        std::string name;
    };
    // This address works in other tests, so in the rows that use it only the name or the folder
    // can be the cause of the refusal.
    const std::string good = server.url("/Archivos/Obrix/Foto/Foto57.jpg");
    const std::vector<Case> cases = {
        {good, Directory::Documents, "../escape.jpg"},
        {good, Directory::Documents, ".."},
        {good, Directory::Documents, ""},
        {good, Directory::Documents, "a/b.jpg"},
        {good, Directory::Resource, "Foto57.jpg"},
        {"http://fotos.obrix.co/Foto57.jpg", Directory::Documents, "Foto57.jpg"},
    };
    for (const auto& c : cases) {
        Recorder rec;
        motor::net::download(c.url, c.dir, c.name, rec.handler());
        ASSERT_TRUE(waitUntil([&] { return rec.ended(); })) << c.name;
        // A lone Ended with no Began: the refusal comes before a transfer is reported as started.
        EXPECT_EQ(rec.events.size(), 1u) << c.name;
        EXPECT_TRUE(rec.end().isError) << c.name;
        EXPECT_EQ(rec.end().path, "") << c.name;
    }
    EXPECT_TRUE(filesInDocuments().isEmpty());
    // The folder listing would miss a file written one level up, so that place is checked by
    // itself.
    EXPECT_FALSE(motor::files::exists(motor::files::join(motor::files::directoryPath(Directory::Documents), "../escape.jpg")));
}

}  // namespace
