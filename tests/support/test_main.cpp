// One main for every test program: offscreen Qt, a private data folder, then GoogleTest.
#include <gtest/gtest.h>

#include "tests/support/environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    obrix_test::initProcess(argc, argv);
    const int result = RUN_ALL_TESTS();
    obrix_test::finishProcess();
    return result;
}
