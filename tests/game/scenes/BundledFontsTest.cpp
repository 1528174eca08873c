// The game's text needs no font of the machine: the main scene with the build's bundled
// fonts as the only ones there are draws Latin, Cyrillic and CJK; with its fonts gone it
// still runs, with one line that says what is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UILabel.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "game/player/GameSceneFixture.h"

namespace {

class BundledFontsTest : public test::GameSceneTest {
protected:
    // The build's generated files (sounds, fonts) copied to a folder of the test's own.
    void UseGeneratedCopy(bool withFonts) {
        std::filesystem::copy(SPLITSTONE_GENERATED_DIR, generated, std::filesystem::copy_options::recursive);
        if (!withFonts) std::filesystem::remove_all(generated / "fonts");
        env.Set("SPLITSTONE_GENERATED", generated.c_str());
        env.Set("SPLITSTONE_FONT", nullptr);
        env.Set("SPLITSTONE_FALLBACK_FONT", nullptr);
    }
    void TearDown() override {
        test::GameSceneTest::TearDown();
        env.Restore();
        engine::FontLibrary::Current().Reset();
    }
    static std::vector<engine::UILabel*> ShownLabels() {
        std::vector<engine::UILabel*> labels;
        engine::Engine::Current().ForEachActiveComponent([&](engine::Component& c) {
            if (auto* label = dynamic_cast<engine::UILabel*>(&c); label && !label->Text().empty()) labels.push_back(label);
        });
        return labels;
    }

    std::filesystem::path generated = folder / "generated";
    test::ScopedEnv env;
};

} // namespace

TEST_F(BundledFontsTest, TheMainSceneDrawsEveryScriptWithOnlyTheBundledFonts) {
    UseGeneratedCopy(true);
    test::LogCapture log;
    Start();
    Run(3);
    ASSERT_EQ(engine::FontLibrary::Current().ChainLength(), 2);
    EXPECT_EQ(engine::FontLibrary::Current().FontFile(false).parent_path(), generated / "fonts");

    const std::vector<engine::UILabel*> labels = ShownLabels();
    ASSERT_FALSE(labels.empty());
    for (engine::UILabel* label : labels) {
        EXPECT_EQ(engine::TextRenderer::MissingGlyphs(label->Text(), label->bold), 0) << label->Text();
        EXPECT_GT(label->PrintedSize().x, 0.0f) << label->Text();
    }
    // One label of the real menu with a line in three scripts.
    engine::UILabel& label = *labels.front();
    const float latinWidth = (label.SetText("Stone"), Run(1), label.PrintedSize().x);
    label.SetText("Stone Камень 石头分裂");
    Run(1);
    EXPECT_EQ(engine::TextRenderer::MissingGlyphs(label.Text(), label.bold), 0);
    EXPECT_GT(label.PrintedSize().x, latinWidth * 2.0f);
    EXPECT_EQ(log.Count(engine::ELogLevel::Error), 0);
}

TEST_F(BundledFontsTest, WithoutItsFontsTheGameRunsOnAndSaysWhichFileIsMissing) {
    UseGeneratedCopy(false);
    test::LogCapture log;
    Start();
    Run(30);
    EXPECT_FALSE(engine::FontLibrary::Current().Available());
    EXPECT_EQ(app->FramesRun(), 30);
    EXPECT_EQ(log.Count(engine::ELogLevel::Error, "fonts/NotoSansCJK-Regular.otf is not in"), 1);
}
