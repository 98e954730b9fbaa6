// The automation input cut into lines: one answer per line whatever its length and however the
// reads split it, so a broken command never shifts the answers of the commands after it.
#include "motor/automation/line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using motor::automation::LineSplitter;

// Each line as the session answers it: its text, or "<too long>".
std::vector<std::string> answered(LineSplitter& splitter) {
    std::vector<std::string> out;
    while (auto line = splitter.next()) out.push_back(line->tooLong ? "<too long>" : line->text);
    return out;
}

TEST(LineSplitter, EveryLineGetsOneAnswerWhateverItsLengthAndHoweverTheReadsCutIt) {
    struct Case {
        const char* what;
        std::vector<std::string> reads;
        bool inputEnds;
        std::vector<std::string> lines;
    };
    const std::string atLimit(8, 'a');
    const std::string pastLimit(9, 'b');
    const Case cases[] = {
        {"short lines in one read", {"one\ntwo\n"}, false, {"one", "two"}},
        {"a line cut across reads", {"on", "e\ntw", "o\n"}, false, {"one", "two"}},
        {"carriage return dropped", {"one\r\n"}, false, {"one"}},
        {"a line of exactly the limit", {atLimit + "\nnext\n"}, false, {atLimit, "next"}},
        {"too long, arriving with its newline", {pastLimit + "\nnext\n"}, false, {"<too long>", "next"}},
        {"too long, its tail in later reads", {pastLimit, "tail", "more tail\nnext\n"}, false, {"<too long>", "next"}},
        {"too long, a tail that holds the next command", {pastLimit, "x\n{\"a\":1}\n"}, false,
         {"<too long>", "{\"a\":1}"}},
        {"too long, growing read by read", {"bbbbb", "bbbbb", "bbbbb", "bbbbb\nnext\n"}, false, {"<too long>", "next"}},
        {"a last line without its newline", {"one\nlast"}, true, {"one", "last"}},
        {"unfinished line while the input goes on", {"one\nhal"}, false, {"one"}},
        {"too long at the end of the input", {"ok\n", pastLimit}, true, {"ok", "<too long>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineSplitter splitter(8);
        std::vector<std::string> got;
        for (const auto& read : c.reads) {
            splitter.feed(read);
            for (auto& line : answered(splitter)) got.push_back(line);
        }
        if (c.inputEnds) {
            splitter.end();
            for (auto& line : answered(splitter)) got.push_back(line);
        }
        EXPECT_EQ(got, c.lines);
    }
}

}  // namespace
