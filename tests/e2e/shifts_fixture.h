#pragma once
// What the end-to-end cases of the shift screens share: the app's local store read back, and the
// worker's road through the shift list to a detail.
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "tests/e2e/app_session.h"

namespace e2e {

// Rows of a table of the app's local store, each as its columns' texts.
inline std::vector<std::map<std::string, std::string>> storeTable(const std::string& dataDir, const std::string& table) {
    std::vector<std::map<std::string, std::string>> rows;
    sqlite3* db = nullptr;
    const std::string path = dataDir + "/documents/ObrixT.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* query = nullptr;
    // The table's name is one of this file's own constants.
    const std::string sql = "SELECT * FROM " + table + " ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW) {
            std::map<std::string, std::string> row;
            for (int i = 0; i < sqlite3_column_count(query); ++i) {
                const auto* text = sqlite3_column_text(query, i);
                row[sqlite3_column_name(query, i)] = text ? reinterpret_cast<const char*>(text) : "";
            }
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

class Shifts : public EndToEndTest {
protected:
    static constexpr const char* kListRoute = "ServicioDisponibilidad/ConsultarServiciosActivosVidizuv";
    // The detail's map asks the demo back end for its tiles, never an outside server.
    Launch launch() {
        Launch l = EndToEndTest::launch();
        l.sets.push_back("map.tiles=http://127.0.0.1:" + std::to_string(backend.port()) + "/tiles/{z}/{x}/{y}.png");
        return l;
    }
    std::unique_ptr<AppSession> start() { return EndToEndTest::start(launch()); }
    using EndToEndTest::start;
    // The location the phone gives: a fixed position in Bogotá.
    Launch withPosition() {
        Launch l = launch();
        l.sets.push_back("location.source=fixed:4.66803,-74.05329");
        return l;
    }

    // From the home's "Turnos" tab to the list drawn from its reply ("Confirmados").
    bool openList(AppSession& app) {
        // The home may still be drawing itself anew from the record it asked for.
        if (!app.waitUntil([&] { return onHome(app) && app.showsId("turnos") && !loading(app); })) return false;
        const int asked = backend.answered(kListRoute);
        return app.tapId("turnos") && listAnswered(app, asked);
    }
    // The list's frame is up before its request has even gone (the reachability probe comes
    // first): the rows are there once the back end has answered one more list request and the
    // app has drawn the answer.
    bool listAnswered(AppSession& app, int answeredBefore) {
        return app.waitUntil([&] { return backend.answered(kListRoute) > answeredBefore; }) && settle(app) &&
               app.waitUntil([&] { return onShiftList(app); });
    }
    static bool tabOpen(AppSession& app, const std::string& label) {
        const auto found = app.find({{"text", label}});
        return found && (*found)["object"].value("fill", std::string()) == "#FFFFFF";
    }
    // A tab tapped once the tabs answer (800 ms after the list opened).
    bool openTab(AppSession& app, const std::string& label) {
        // The list's last reply drawn first: until then the loading overlay would take the tap.
        if (!settle(app) || !app.waitUntil([&] { return onShiftList(app); })) return false;
        const int asked = backend.answered(kListRoute);
        return app.tapId("pestana_" + label) && listAnswered(app, asked) && tabOpen(app, label);
    }
    static std::string count(AppSession& app, const std::string& label) {
        const auto found = app.find({{"id", "conteo_" + label}});
        return found ? (*found)["object"].value("text", std::string()) : std::string();
    }
    // Row n of the open tab to its detail. The rows come with the list's reply, which on a busy
    // machine may still be on its way when the list's frame is up.
    static bool openRow(AppSession& app, int n, const std::string& code) {
        const std::string row = std::to_string(n);
        return app.waitUntil([&] { return app.showsId(row); }) && app.tapId(row) &&
               app.waitUntil([&] { return onShiftDetail(app, code); });
    }
    // A shift's action set (or state) changed on the server.
    void setShift(const Json& change) { ASSERT_EQ(backend.admin("/admin/shift", change).value("ok", false), true) << change.dump(); }
    // A row below the scroll area's window dragged into it.
    static bool scrollTo(AppSession& app, const std::string& id) {
        for (int i = 0; i < 8 && !app.showsId(id); ++i)
            app.must({{"cmd", "drag"}, {"x0", 384}, {"y0", 600}, {"x1", 384}, {"y1", 350}, {"steps", 10}});
        return app.showsId(id);
    }
    // The detail of 9221, the first confirmed shift, from the home.
    bool openConfirmed(AppSession& app) { return openList(app) && openRow(app, 1, "9221"); }
};

}  // namespace e2e
