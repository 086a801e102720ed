/*
 * Checks that libcurl is loaded at run time: Load must fail with a telling reason for a library
 * that is absent or lacks the needed functions, while the shared instance from Get must be usable.
 */
#include "platform/net/CurlLibrary.h"

#include <gtest/gtest.h>

#include <string>

using platform::CurlLibrary;

// A library that cannot serve as libcurl, and the reason its load gives.
struct UnusableLibrary {
    const char* soname;
    // Matched as a part of the error, so the message may hold further detail.
    const char* reason;
};

class CurlLibraryLoad : public ::testing::TestWithParam<UnusableLibrary> {};

TEST_P(CurlLibraryLoad, FailsWithTheReason) {
    CurlLibrary library{};
    std::string error;
    EXPECT_FALSE(CurlLibrary::Load(GetParam().soname, library, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Unusable, CurlLibraryLoad,
                         ::testing::Values(UnusableLibrary{"libcurl-absent.so.4", "cannot load libcurl-absent.so.4"},
                                           // A library that loads but is not libcurl.
                                           UnusableLibrary{"libz.so.1", "libcurl has no curl_global_init"}));

TEST(CurlLibrary, TheProcessLibraryLoadsWithEveryFunction) {
    const CurlLibrary* library = CurlLibrary::Get();
    ASSERT_NE(library, nullptr) << CurlLibrary::LoadError();
    EXPECT_TRUE(CurlLibrary::LoadError().empty());
    // Creating a handle calls through the loaded library; the same library must also free it.
    CURL* easy = library->easy_init();
    ASSERT_NE(easy, nullptr);
    library->easy_cleanup(easy);
}
