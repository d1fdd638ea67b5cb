// The main of every test program: the tests run in the process's private home with its one Qt
// application.
#include "TestProcess.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    TestProcess process(argc, argv);
    return RUN_ALL_TESTS();
}
