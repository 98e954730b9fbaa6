#pragma once
// The two peers the app is measured against: the home written as a Qt Quick program and as a web
// page in headless Chromium served by the demo back end. Each prints (the page through the
// browser's log) when its first frame was painted and when the worker's record was drawn.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"

namespace bench {

inline const std::string kSource = OBRIX_SOURCE_DIR;
inline const std::string kQmlPeer = OBRIX_BINARY_DIR "/bench/qml_home_peer";
inline const std::string kChromium = "/usr/bin/chromium";
inline const std::string kPeerEmail = "valentina.gomez@correo.example";
inline const std::string kPeerPassword = "Valentina2024";

struct PeerRun {
    double paintedMs = -1;  // process start to the first painted frame
    double homeMs = -1;     // process start to the frame with the worker's record
    long peakKb = 0;
};

// A folder the peer server serves under /pages/: the page, and the app's pictures and fonts.
inline std::string preparePages(const std::string& folder) {
    const std::string pages = folder + "/pages";
    std::filesystem::create_directories(pages);
    std::filesystem::copy_file(kSource + "/bench/peers/web/home.html", pages + "/home.html",
                               std::filesystem::copy_options::overwrite_existing);
    std::error_code ignored;
    std::filesystem::create_directory_symlink(kSource + "/app/Imagenes", pages + "/Imagenes", ignored);
    std::filesystem::create_directory_symlink(kSource + "/assets/fonts", pages + "/fonts", ignored);
    return pages;
}

inline double valueAfter(const std::string& line, const std::string& word) {
    const size_t at = line.find(word + " ");
    return at == std::string::npos ? -1 : std::strtod(line.c_str() + at + word.size() + 1, nullptr);
}

// untilHome false: ends the peer at its first frame.
inline PeerRun qmlPeerRun(const std::string& serverBase, const std::string& log, bool untilHome) {
    PeerRun r;
    const double t0 = msOf(Clock::now().time_since_epoch());
    Child peer({kQmlPeer, kSource + "/bench/peers/qml/home.qml", serverBase, kSource + "/app/Imagenes",
                kSource + "/assets/fonts", kPeerEmail, kPeerPassword},
               true, log);
    if (!peer.running()) return r;
    while (auto line = peer.readLine(30000)) {
        if (line->rfind("painted ", 0) == 0) {
            r.paintedMs = valueAfter(*line, "painted") - t0;
            if (!untilHome) break;
        } else if (line->rfind("home ", 0) == 0) {
            r.homeMs = valueAfter(*line, "home") - t0;
            break;
        }
    }
    if (!untilHome) {
        peer.killGroup();
        return r;
    }
    if (peer.reap(&r.peakKb) != 0) r.homeMs = -1;
    return r;
}

// The browser's page logs "obrix-peer painted EPOCH_MS home EPOCH_MS" on its wall clock.
inline PeerRun webPeerRun(const std::string& pagesRoot, const std::string& folder, int runNumber) {
    PeerRun r;
    const double wall0 = std::chrono::duration<double, std::milli>(
                             std::chrono::system_clock::now().time_since_epoch()).count();
    std::vector<std::string> command = {kChromium, "--headless=new", "--disable-gpu", "--no-first-run",
                                        "--no-default-browser-check", "--disable-extensions",
                                        "--window-size=390,844", "--force-device-scale-factor=2",
                                        "--enable-logging=stderr", "--v=0",
                                        "--user-data-dir=" + folder + "/chromium-" + std::to_string(runNumber)};
    // Its sandbox refuses to run as root; as any other user it stays on.
    if (geteuid() == 0) command.push_back("--no-sandbox");
    command.push_back(pagesRoot + "/pages/home.html?email=" + kPeerEmail + "&password=" + kPeerPassword);
    Child browser(command, true, "-");
    if (!browser.running()) return r;
    while (auto line = browser.readLine(30000)) {
        const size_t at = line->find("obrix-peer ");
        if (at == std::string::npos) continue;
        const std::string said = line->substr(at);
        if (said.find("failed") != std::string::npos) break;
        r.paintedMs = valueAfter(said, "painted") - wall0;
        r.homeMs = valueAfter(said, "home") - wall0;
        r.peakKb = groupPeakResidentKb(browser.pid());
        break;
    }
    browser.killGroup();
    return r;
}

inline bool peersBuilt() { return executable(kQmlPeer); }
inline bool browserInstalled() { return executable(kChromium); }

}  // namespace bench
