// The programs keep their state in module variables, so every test runs in a process of its own.
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Understands one pattern, which is all that is ever passed.
std::vector<std::string> selected_tests(const std::string& pattern) {
    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(name);
        }
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const std::vector<std::string> names = selected_tests(GTEST_FLAG_GET(filter));
    // A listing, a single test or none needs no separate process. Returning here also leaves
    // googletest to report an empty selection.
    if (GTEST_FLAG_GET(list_tests) || names.size() <= 1) return RUN_ALL_TESTS();

    int failed = 0;
    for (const std::string& name : names) {
        // Text still in the buffers would be copied into the child and printed twice.
        std::fflush(nullptr);
        if (fork() == 0) {
            // The child runs just this test, and its return from main ends it before it can reach
            // the loop again.
            GTEST_FLAG_SET(filter, name);
            return RUN_ALL_TESTS();
        }
        int status = 0;
        wait(&status);
        // A test killed by a signal could not report its own failure.
        if (!WIFEXITED(status)) std::printf("[  FAILED  ] %s crashed\n", name.c_str());
        // The status is non-zero for a failed test and for a crashed one alike.
        if (status != 0) ++failed;
    }
    std::printf("%zu passed, %d failed\n", names.size() - failed, failed);
    return failed == 0 ? 0 : 1;
}
