// The texts of resources are read once per app: a scene reload that asks again reads no
// file, and each app keeps its own texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/res/ResourceTextCache.h"
#include "engine/res/Resources.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Points the assets folder at a private one for the test's lifetime.
class ResourceTextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("SPLITSTONE_ASSETS")) saved = old;
        setenv("SPLITSTONE_ASSETS", dir.Path().c_str(), 1);
    }
    void TearDown() override {
        if (saved.empty()) unsetenv("SPLITSTONE_ASSETS");
        else setenv("SPLITSTONE_ASSETS", saved.c_str(), 1);
    }
    void Write(const std::string& text) { std::ofstream(dir / "tuning_probe.json", std::ios::binary) << text; }
    test::TempFolder dir;
    std::string saved;
};

} // namespace

TEST_F(ResourceTextCacheTest, AResourceIsReadOncePerAppAndEachAppReadsItsOwn) {
    Write(R"({"gap_time": 30})");
    ResourceTextCache first;
    EXPECT_EQ(Resources::LoadText("tuning_probe").value_or("<none>"), R"({"gap_time": 30})");
    Write(R"({"gap_time": 45})");
    EXPECT_EQ(Resources::LoadText("tuning_probe").value_or("<none>"), R"({"gap_time": 30})")
        << "asked again, the text comes from memory";
    {
        ResourceTextCache second;
        EXPECT_EQ(Resources::LoadText("tuning_probe").value_or("<none>"), R"({"gap_time": 45})");
    }
    EXPECT_EQ(Resources::LoadText("tuning_probe").value_or("<none>"), R"({"gap_time": 30})");
}

TEST_F(ResourceTextCacheTest, WithoutAnAppEveryCallReadsTheFileAndAMissingOneStaysMissing) {
    Write("one");
    EXPECT_EQ(Resources::LoadText("tuning_probe").value_or("<none>"), "one");
    Write("two");
    EXPECT_EQ(Resources::LoadText("tuning_probe").value_or("<none>"), "two");
    ResourceTextCache cache;
    EXPECT_FALSE(Resources::LoadText("no_such_probe").has_value());
    EXPECT_FALSE(Resources::LoadText("no_such_probe").has_value());
    // A text above the limit is refused however often it is asked, even once it is cached.
    EXPECT_EQ(Resources::LoadText("tuning_probe").value_or("<none>"), "two");
    EXPECT_FALSE(Resources::LoadText("tuning_probe", 2).has_value());
}
