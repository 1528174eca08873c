// The one reader of shipped files: which folder wins, what it refuses and how it says so.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/os/AssetReader.h"
#include "engine/res/Resources.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Each test gets its own temporary folder holding two sibling folders, and the environment
// variables point the reader at them. A file put straight into `folder` lies outside both, which
// the refusal test relies on.
class AssetReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(generated);
        std::filesystem::create_directories(assets);
        env.Set("SPLITSTONE_GENERATED", generated.c_str());
        env.Set("SPLITSTONE_ASSETS", assets.c_str());
    }
    // The stream is a temporary, so it is closed at the end of its statement and the file is
    // complete before a test reads it back.
    static void Put(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Order matters here: `generated` and `assets` are built from `folder`, so it has to be
    // declared before them.
    test::TempFolder folder;
    std::filesystem::path generated = folder / "generated";
    std::filesystem::path assets = folder / "assets";
    test::ScopedEnv env;
};

} // namespace

TEST_F(AssetReaderTest, GeneratedFilesComeBeforeTheAssetFolderAndSubfoldersWork) {
    // The same name goes into both folders with different contents, so the bytes read tell which
    // folder won. The menu file exists only under `assets`, so reading it shows the fall-through
    // to the second folder.
    Put(generated / "Sounds" / "hit.wav", "made by the build");
    Put(assets / "Sounds" / "hit.wav", "shipped");
    Put(assets / "lang" / "English" / "menu.json", "{}");

    const AssetBytes sound = AssetReader::Read("Sounds/hit.wav");
    EXPECT_TRUE(sound.Ok()) << sound.error;
    EXPECT_EQ(sound.bytes, "made by the build");
    EXPECT_EQ(sound.where, (generated / "Sounds" / "hit.wav").string());
    EXPECT_EQ(AssetReader::Read("lang/English/menu.json").bytes, "{}");
    // A path handed back by Locate reads the same file again.
    EXPECT_EQ(AssetReader::Read(AssetReader::Locate("lang/English/menu.json")).bytes, "{}");
}

TEST_F(AssetReaderTest, RefusedMissingAndOversizedFilesSayWhyAndGiveNoBytes) {
    // This file really exists one level above `assets`, so "../outside.txt" would lead to readable
    // bytes. The refusal therefore has to come from the name, not from a file that isn't there.
    Put(folder / "outside.txt", "secret");
    Put(assets / "big.txt", std::string(2000, 'x'));
    Put(assets / "exact.txt", std::string(1000, 'y'));
    Put(assets / "empty.txt", "");
    std::filesystem::create_directories(assets / "folder.txt");

    struct Case {
        const char* name;
        bool ok;
        const char* reason; // part of the error
        bool tooLarge;
    } cases[] = {
        {"../outside.txt", false, "is not an asset name", false},
        {"art/../../outside.txt", false, "is not an asset name", false},
        {"", false, "is not an asset name", false},
        {"missing.txt", false, "is not in", false},
        {"folder.txt", false, "is not in", false}, // a folder is no file
        {"big.txt", false, "is larger than 1000 bytes", true},
        {"exact.txt", true, "", false},            // the cap itself is allowed
        {"empty.txt", true, "", false},
    };
    for (const Case& c : cases) {
        const AssetBytes read = AssetReader::Read(c.name, 1000);
        EXPECT_EQ(read.Ok(), c.ok) << c.name << ": " << read.error;
        // An empty reason is found at position 0 of any text, so for the two accepted files this
        // line passes whatever the error holds and the Ok() check above carries the case.
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
        EXPECT_EQ(read.tooLarge, c.tooLarge) << c.name;
        if (!c.ok) {
            EXPECT_TRUE(read.bytes.empty()) << c.name;
        }
    }
    EXPECT_EQ(AssetReader::Read("exact.txt", 1000).bytes.size(), 1000u);
    // The missing file's line names the folders looked in.
    EXPECT_NE(AssetReader::Read("missing.txt").error.find(assets.string()), std::string::npos);
}

TEST_F(AssetReaderTest, TextResourcesAreReadThroughTheReaderWithOneLogLineWhenMissing) {
    // The file carries ".json" while the resource is asked for without an extension.
    Put(assets / "defaults_setting.json", R"({"Level": 3})");
    EXPECT_EQ(Resources::LoadText("defaults_setting").value_or(""), R"({"Level": 3})");

    // Capture begins after the successful load, so only the two failing loads below can add to the
    // counts.
    test::LogCapture log;
    EXPECT_FALSE(Resources::LoadText("no_such_resource").has_value());
    EXPECT_FALSE(Resources::LoadText("../outside").has_value());
    EXPECT_EQ(log.Count(ELogLevel::Error, "no_such_resource"), 1);
    EXPECT_EQ(log.Count(ELogLevel::Error, "../outside"), 1);
}
