// Localisation: terms with parameters, language switch, missing terms and bad files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILanguageSwitch.h"
#include "engine/ui/UILocalize.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// A private folder of language files, and a count of the log lines written meanwhile.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("splitstone_lang_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        Write("English", R"({"Level": "Level {level}", "Best": "Best {score} / {score}", "OK": "OK"})");
        Write("German", R"({"Level": "Stufe {level}", "OK": "OK"})");
        Write("Türkçe", R"({"Level": "Seviye {level}"})");
        Localization::SetFolder(dir_);
        Log::SetListener([this](ELogLevel level, std::string_view line) {
            if (level == ELogLevel::Warning) warnings.emplace_back(line);
            if (level == ELogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetListener({});
        Localization::SetFolder({});
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& language, const std::string& text) {
        std::ofstream(dir_ / (language + ".json"), std::ios::binary) << text;
    }
    std::filesystem::path dir_;
    std::vector<std::string> warnings, errors;
};

} // namespace

TEST_F(LocalizationTest, LabelsShowTheirTermWithParametersAndFollowTheLanguage) {
    UILabel* label = nullptr;
    UILocalize* loc = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& o = s.CreateObject("Win/Label-LevelInfo");
        label = &o.AddComponent<UILabel>();
        loc = &o.AddComponent<UILocalize>("Level");
    });
    EXPECT_EQ(label->Text(), "Level {level}");
    loc->SetParameter("level", "12");
    EXPECT_EQ(label->Text(), "Level 12");
    EXPECT_TRUE(Localization::SetLanguage("Türkçe"));
    test::RunFrames(*app, 1);
    EXPECT_EQ(label->Text(), "Seviye 12");
    EXPECT_TRUE(Localization::SetLanguage("German"));
    test::RunFrames(*app, 1);
    EXPECT_EQ(label->Text(), "Stufe 12");
    EXPECT_EQ(Localization::Language(), "German");
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalizationTest, ParametersReplaceEveryOccurrenceAndLeaveUnknownOnesAlone) {
    EXPECT_EQ(Localization::Format("Best", {{"score", "900"}}), "Best 900 / 900");
    EXPECT_EQ(Localization::Format("Best", {}), "Best {score} / {score}");
    // A value holding its own token must not loop.
    EXPECT_EQ(Localization::ApplyParameters("{a}{a}", {{"a", "{a}"}}), "{a}{a}");
    EXPECT_EQ(Localization::ApplyParameters("{progress}%", {{"progress", "99"}, {"level", "3"}}), "99%");
}

TEST_F(LocalizationTest, AMissingTermShowsItsKeyAndWarnsOncePerKey) {
    EXPECT_EQ(Localization::Get("Label-Nothing"), "Label-Nothing");
    EXPECT_EQ(Localization::Get("Label-Nothing"), "Label-Nothing");
    EXPECT_EQ(Localization::Get("Other"), "Other");
    EXPECT_FALSE(Localization::Exists("Other"));
    EXPECT_TRUE(Localization::Exists("OK"));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Label-Nothing"), std::string::npos);
}

TEST_F(LocalizationTest, BadOrUnknownLanguagesFallBackToEnglishWithOneError) {
    Write("French", R"({"Level": )");                  // cut short
    Write("Spanish", R"(["Level", "Nivel"])");          // not an object
    Write("Dutch", R"({"Level": 3})");                   // not a text
    struct Case { const char* name; } cases[] = {{"French"}, {"Spanish"}, {"Dutch"}, {"Italian"} /* no file */,
                                                 {"Klingon"}, {"../English"}, {""}};
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_FALSE(Localization::SetLanguage(c.name)) << c.name;
        EXPECT_EQ(Localization::Language(), "English") << c.name;
        EXPECT_EQ(Localization::Format("Level", {{"level", "2"}}), "Level 2") << c.name;
        EXPECT_EQ(errors.size(), 1u) << c.name;
    }
}

TEST_F(LocalizationTest, ALanguageSwitchComponentAppliesItsName) {
    UILanguageSwitch* sw = nullptr;
    auto app = test::MakeApp([&](Scene& s) { sw = &s.CreateObject("Dialog-LanguageSetting").AddComponent<UILanguageSwitch>(); });
    sw->language = "Türkçe";
    EXPECT_TRUE(sw->ApplyLanguage());
    EXPECT_EQ(Localization::Language(), "Türkçe");
}

TEST(ShippedLanguagesTest, EveryKnownLanguageHasAFileWithTheToolkitTerms) {
    Localization::SetFolder({});
    int errors = 0;
    Log::SetListener([&](ELogLevel level, std::string_view) { errors += level == ELogLevel::Error; });
    for (const std::string& name : Localization::KnownLanguages()) {
        EXPECT_TRUE(Localization::SetLanguage(name)) << name;
        for (const char* term : {"OK", "Cancel", "Loading"}) EXPECT_TRUE(Localization::Exists(term)) << name << " " << term;
    }
    EXPECT_EQ(Localization::KnownLanguages().size(), 11u);
    EXPECT_TRUE(Localization::SetLanguage("Chinese"));
    EXPECT_EQ(Localization::Get("Cancel"), "取消");
    Localization::SetLanguage("English");
    Log::SetListener({});
    EXPECT_EQ(errors, 0);
}
