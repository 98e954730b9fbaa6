// The server program as the run script starts it: it prints where it listens, serves, and ends
// cleanly on SIGTERM.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/backend/demo_server.h"

namespace {

// The path is put together from the build directory that the build passes in as a macro, so the
// tests start the program of their own build.
const std::string kProgram = std::string(OBRIX_BINARY_DIR) + "/backend/obrix_backend_server";

// A started program and the reading end of its standard output. The defaults stand for a failed
// start, which callers catch by asking for a pid above 0. Whoever launches it must wait for the
// pid and close the stream.
struct Child {
    pid_t pid = -1;
    FILE* output = nullptr;
};

// Takes the arguments without the program name, which is put first here. The pointers borrow from
// args and kProgram, so both must live until execv has run.
Child launch(const std::vector<std::string>& args) {
    // Built before fork: the child of a threaded process may only make async-signal-safe calls.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kProgram.c_str()));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        // After the copy, standard output is the pipe and the two original descriptors are spare.
        // A spare writing end would keep the pipe open.
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execv(kProgram.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the parent's exit handlers and its copied
        // stdio buffers, and 127 differs from the codes the tests expect.
        _exit(127);
    }
    // The parent must drop its own writing end. Otherwise a program that died before printing
    // would leave fgets waiting for an end of file that never comes.
    close(pipeFds[1]);
    return {pid, fdopen(pipeFds[0], "r")};
}

// Blocks until the program ends. Death by a signal is given as 128 plus its number, so an
// unhandled SIGTERM gives 128 + 15 = 143 and cannot pass for a clean exit.
int waitExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(BackendServerProgram, PrintsItsPortServesAndStopsOnSigterm) {
    if (!std::filesystem::exists(kProgram)) GTEST_SKIP() << "obrix_backend_server is not built";
    std::string data = obrix_test::freshDir("backend-program");
    // Port 0 lets the system choose a free port, so runs side by side do not collide. The printed
    // line is then the only way to learn it.
    Child child = launch({"--port", "0", "--data", data, "--base-path", "/demo/"});
    ASSERT_GT(child.pid, 0);
    char line[128] = {};
    // Waiting for this line is also the wait for readiness, so no sleep is needed before the first
    // request. Output to a pipe is normally buffered, so the program must flush it.
    ASSERT_NE(std::fgets(line, sizeof line, child.output), nullptr);
    int port = 0;
    ASSERT_EQ(std::sscanf(line, "listening on 127.0.0.1:%d", &port), 1) << line;

    httplib::Client client("127.0.0.1", port);
    auto reply = client.Post("/demo/index.php", "QUERY=Version/ValidarVersion", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(nlohmann::json::parse(reply->body), nlohmann::json({{"VERSION", 51}}));
    EXPECT_TRUE(std::filesystem::exists(data + "/obrix_demo.db"));

    kill(child.pid, SIGTERM);
    // Zero means that the program caught the signal and left by itself.
    EXPECT_EQ(waitExit(child.pid), 0);
    std::fclose(child.output);
}

TEST(BackendServerProgram, RefusesIncompleteArguments) {
    if (!std::filesystem::exists(kProgram)) GTEST_SKIP() << "obrix_backend_server is not built";
    // Each list has one fault: no data folder, no port, a port above 65535, or an unknown option.
    // The first spells out its type because the compiler deduces the element type from it.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--port", "0"}, {"--data", "/tmp/x"},
                                                 {"--port", "70000", "--data", "/tmp/x"}, {"--port", "0", "--data", "/tmp/x", "--what"}}) {
        Child child = launch(args);
        ASSERT_GT(child.pid, 0);
        EXPECT_EQ(waitExit(child.pid), 2) << args.back();
        std::fclose(child.output);
    }
}

}  // namespace
