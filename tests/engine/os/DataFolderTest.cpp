// The data folder as the player names it: a relative name (on the command line or in
// XDG_DATA_HOME) is made absolute once at start, because the photo loader takes only
// absolute file addresses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/image/ImageEncoder.h"
#include "engine/image/ImageFixtures.h"
#include "engine/image/WebRequest.h"
#include "engine/os/DataFolder.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace {

// `path` as seen from the working folder ("../../tmp/splitstone-test-x/data").
std::string RelativeToHere(const std::filesystem::path& path) {
    return std::filesystem::relative(path, std::filesystem::current_path()).string();
}

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(DataFolderTest, ARelativeDataFolderIsMadeAbsoluteSoABossPhotoInItLoads) {
    test::TempFolder folder;
    const std::string relative = RelativeToHere(folder / "data");
    ASSERT_FALSE(std::filesystem::path(relative).is_absolute());
    engine::AppDef def;
    def.headless = true;
    def.dataDir = relative;
    def.scenes.push_back({"test", {}});
    engine::App app(std::move(def));
    ASSERT_TRUE(app.Ok()) << app.ErrorText();
    const std::filesystem::path& used = engine::Application::PersistentDataPath();
    EXPECT_TRUE(used.is_absolute()) << used;
    EXPECT_EQ(used, used.lexically_normal()) << "no '..' for the loader to refuse";
    EXPECT_TRUE(std::filesystem::equivalent(used, folder / "data")) << used;
    EXPECT_EQ(app.DataFolder(), used);

    // The address the boss panels build for a photo in the data folder.
    test::WriteBytes(folder / "data" / "image0.jpg", engine::ImageEncoder::EncodeJpg(test::Gradient(30, 20)).bytes);
    auto request = engine::WebRequest::GetTexture("file://" + engine::Application::PersistentDataPath().string() + "/image0.jpg");
    for (int i = 0; i < 50 && !request->IsDone(); ++i) app.RunFrame();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "");
    EXPECT_NE(request->Texture(), nullptr);
}

TEST(DataFolderTest, ARelativePerUserFolderIsMadeAbsoluteToo) {
    test::TempFolder folder;
    const ScopedEnv xdg("XDG_DATA_HOME", RelativeToHere(folder / "share"));
    const engine::DataFolderResult result = engine::ResolveDataFolder("");
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.folder.is_absolute()) << result.folder;
    EXPECT_EQ(result.folder, result.folder.lexically_normal()) << result.folder;
    EXPECT_TRUE(std::filesystem::equivalent(result.folder, folder / "share" / "splitstone")) << result.folder;
}
