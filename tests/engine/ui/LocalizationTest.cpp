// Localisation: terms with parameters, language switch, one file per language and area,
// missing terms, bad files, and one table per app.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/os/AssetReader.h"
#include "engine/res/Resources.h"
#include "engine/ui/LanguageTable.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILanguageSwitch.h"
#include "engine/ui/UILocalize.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// A private folder of language files, a table reading it, and the log lines written meanwhile.
class LocalizationTest : public ::testing::Test {
protected:
    // Two areas for each of three languages. Türkçe has no "Best", which the missing-term test
    // relies on, and the English "Best" holds its token twice so that replacing only the first one
    // would show.
    void SetUp() override {
        Write("English", "common", R"({"OK": "OK", "Best": "Best {score} / {score}"})");
        Write("English", "battle", R"({"Level": "Level {level}"})");
        Write("German", "common", R"({"OK": "OK", "Best": "Bestwert {score}"})");
        Write("German", "battle", R"({"Level": "Stufe {level}"})");
        Write("Türkçe", "common", R"({"OK": "Tamam"})");
        Write("Türkçe", "battle", R"({"Level": "Seviye {level}"})");
        // The lines pile up through a whole test, loading included, so a test that counts the
        // errors of one step clears the list just before it.
        Log::SetListener([this](ELogLevel level, std::string_view line) {
            if (level == ELogLevel::Warning) warnings.emplace_back(line);
            if (level == ELogLevel::Error) errors.emplace_back(line);
        });
    }
    // The listener holds this fixture's address. Left in place, a later log line would write into
    // vectors that are already destroyed.
    void TearDown() override { Log::SetListener({}); }
    // Writing the same area again replaces its text, since the stream truncates the file. The
    // temporary stream closes at the end of its statement, so a table may read the file right
    // after the call.
    void Write(const std::string& language, const std::string& area, const std::string& text) {
        std::filesystem::create_directories(dir / language);
        std::ofstream(dir / language / (area + ".json"), std::ios::binary) << text;
    }
    test::TempFolder dir;
    std::vector<std::string> warnings, errors;
};

} // namespace

TEST_F(LocalizationTest, LabelsShowTheirTermWithParametersAndFollowTheLanguage) {
    UILabel* label = nullptr;
    UILocalize* loc = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        // The folder is set before the label gets its UILocalize, so the term is looked up in the
        // test's own files.
        Localization::SetFolder(dir.Path());
        GameObject& o = s.CreateObject("Win/Label-LevelInfo");
        label = &o.AddComponent<UILabel>();
        loc = &o.AddComponent<UILocalize>("Level");
    });
    // With no parameter set yet, the token stays visible as it is written in the file.
    EXPECT_EQ(label->Text(), "Level {level}");
    // No frame runs between this call and the check: a parameter reaches the label at once, while
    // the language switches below are checked after one frame.
    loc->SetParameter("level", "12");
    EXPECT_EQ(label->Text(), "Level 12");
    EXPECT_TRUE(Localization::SetLanguage("Türkçe"));
    test::RunFrames(*app, 1);
    // The "12" was set while English was in use. The component keeps its parameters over a switch,
    // so "Seviye {level}" becomes "Seviye 12" without setting it again.
    EXPECT_EQ(label->Text(), "Seviye 12");
    EXPECT_TRUE(Localization::SetLanguage("German"));
    test::RunFrames(*app, 1);
    EXPECT_EQ(label->Text(), "Stufe 12");
    EXPECT_EQ(Localization::Language(), "German");
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalizationTest, ParametersReplaceEveryOccurrenceAndLeaveUnknownOnesAlone) {
    // Building the table is enough to make it the current one: the static Localization calls below
    // read it without being handed it.
    LanguageTable table({.folder = dir.Path()});
    EXPECT_EQ(Localization::Format("Best", {{"score", "900"}}), "Best 900 / 900");
    EXPECT_EQ(Localization::Format("Best", {}), "Best {score} / {score}");
    // A value holding its own token must not loop.
    EXPECT_EQ(Localization::ApplyParameters("{a}{a}", {{"a", "{a}"}}), "{a}{a}");
    // A parameter whose token is not in the text is ignored: "level" leaves no trace in "99%".
    EXPECT_EQ(Localization::ApplyParameters("{progress}%", {{"progress", "99"}, {"level", "3"}}), "99%");
}

TEST_F(LocalizationTest, AMissingTermShowsItsKeyAndWarnsOncePerKey) {
    LanguageTable table({.folder = dir.Path()});
    EXPECT_EQ(Localization::Get("Label-Nothing"), "Label-Nothing");
    EXPECT_EQ(Localization::Get("Label-Nothing"), "Label-Nothing");
    EXPECT_EQ(Localization::Get("Other"), "Other");
    EXPECT_FALSE(Localization::Exists("Other"));
    EXPECT_TRUE(Localization::Exists("OK"));
    // "OK" comes from common.json and "Level" from battle.json, so finding both needs both files.
    EXPECT_TRUE(Localization::Exists("Level")) << "every area of the language is loaded";
    // Three lookups of two missing keys give two warnings: the repeated "Label-Nothing" adds none,
    // and neither does Exists("Other"), which only asks.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Label-Nothing"), std::string::npos);
    // A term German lacks is missing in German too: it shows its key, it is not mixed in
    // from English.
    table.SetLanguage("Türkçe");
    EXPECT_EQ(Localization::Get("Best"), "Best");
}

TEST_F(LocalizationTest, AWholeLanguageThatCannotBeUsedFallsBackToEnglishWithOneError) {
    LanguageTable table({.folder = dir.Path()});
    for (const char* name : {"Italian" /* no folder */, "Klingon", "../English", ""}) {
        // Each name is counted on its own, so one that logs twice cannot be balanced by one that
        // stays silent.
        errors.clear();
        EXPECT_FALSE(table.SetLanguage(name)) << name;
        // The table reports the language it really uses, not the one asked for. The false above is
        // how a caller learns that the two differ.
        EXPECT_EQ(table.Language(), "English") << name;
        EXPECT_EQ(Localization::Format("Level", {{"level", "2"}}), "Level 2") << name;
        EXPECT_EQ(errors.size(), 1u) << name;
    }
}

TEST_F(LocalizationTest, ABadAreaFileIsReplacedByItsEnglishOneAndTheRestStays) {
    struct Case { const char* why; const char* battle; } cases[] = {
        {"cut short", R"({"Level": )"},
        {"not an object", R"(["Level", "Stufe"])"},
        {"not a text", R"({"Level": 3, "Extra": "x"})"},
    };
    for (const Case& c : cases) {
        // The file is replaced before a new table is built for each case, because a table does not
        // read the language in use a second time.
        Write("German", "battle", c.battle);
        LanguageTable table({.folder = dir.Path()});
        errors.clear();
        // False here does not mean that the switch failed: German is in use, but one of its areas
        // had to come from English.
        EXPECT_FALSE(table.SetLanguage("German")) << c.why;
        EXPECT_EQ(table.Language(), "German") << c.why;
        // The fallback goes by file. "Level" is the English text because battle.json is bad, while
        // "Best" below still comes from the German common.json.
        EXPECT_EQ(Localization::Format("Level", {{"level", "2"}}), "Level 2") << c.why;
        EXPECT_EQ(Localization::Format("Best", {{"score", "7"}}), "Bestwert 7") << c.why;
        // "Extra" is a proper text in the third case, but it shares its file with the number 3,
        // and one wrong value drops the whole file.
        EXPECT_FALSE(table.Exists("Extra")) << c.why << ": nothing of a bad file is kept";
        ASSERT_EQ(errors.size(), 1u) << c.why;
        EXPECT_NE(errors[0].find("battle.json"), std::string::npos) << errors[0];
    }
    // A language missing one of the English areas gets that area in English.
    std::filesystem::remove(dir / "German" / "battle.json");
    LanguageTable table({.folder = dir.Path()});
    errors.clear();
    EXPECT_FALSE(table.SetLanguage("German"));
    EXPECT_EQ(Localization::Get("Level"), "Level {level}");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LocalizationTest, SettingTheLanguageInUseAgainReadsNoFileAndASwitchReadsAfresh) {
    LanguageTable table({.folder = dir.Path()});
    EXPECT_TRUE(table.SetLanguage("German"));
    const std::uint64_t revision = table.Revision();
    // The new text on disk makes a read visible: "Ebene" would show up below if setting German
    // again opened the file.
    Write("German", "battle", R"({"Level": "Ebene {level}"})");
    // Every scene load sets the saved language again: that must cost no file.
    EXPECT_TRUE(table.SetLanguage("German"));
    EXPECT_EQ(table.Get("Level"), "Stufe {level}");
    EXPECT_EQ(table.Revision(), revision) << "nothing changed, so no label needs to refresh";
    // Leaving German and coming back is a real switch, so the file is read again and the text
    // written above appears.
    EXPECT_TRUE(table.SetLanguage("English"));
    EXPECT_TRUE(table.SetLanguage("German"));
    EXPECT_EQ(table.Get("Level"), "Ebene {level}");
    // A name that falls back is remembered as asked: asked again, it neither reads nor logs.
    errors.clear();
    EXPECT_FALSE(table.SetLanguage("Klingon"));
    // The second call still answers false, but the count below stays at one error for both.
    EXPECT_FALSE(table.SetLanguage("Klingon"));
    EXPECT_EQ(table.Language(), "English");
    EXPECT_EQ(errors.size(), 1u);
    // A new folder forgets what was read.
    Write("German", "battle", R"({"Level": "Etage {level}"})");
    table.SetFolder(dir.Path());
    EXPECT_TRUE(table.SetLanguage("German"));
    EXPECT_EQ(table.Get("Level"), "Etage {level}");
}

TEST_F(LocalizationTest, ATermInTwoAreasKeepsTheFirstAreaInNameOrderAndLogs) {
    Write("English", "zoo", R"({"OK": "Okay", "Zebra": "Zebra"})");
    // The errors are not cleared after this line, so the single one expected below covers the
    // table's first load and the SetLanguage call together.
    LanguageTable table({.folder = dir.Path()});
    EXPECT_TRUE(table.SetLanguage("English")) << "a clash is the files' fault, not a fallback";
    EXPECT_EQ(table.Get("OK"), "OK"); // common.json comes before zoo.json
    // The clash costs zoo.json only the term it shares; its other terms are kept.
    EXPECT_EQ(table.Get("Zebra"), "Zebra");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("common.json"), std::string::npos);
    EXPECT_NE(errors[0].find("zoo.json"), std::string::npos);
}

// A package cannot list its folders, so the index is what says which files there are: an
// area it leaves out is not read even when its file is there.
TEST_F(LocalizationTest, TheIndexSaysWhichAreasThereAreAndABadOneListsTheFolderWithOneError) {
    auto writeIndex = [&](const std::string& text) { std::ofstream(dir / "index.json", std::ios::binary) << text; };
    // German leaves out battle although SetUp wrote that file. English lists only common too, so
    // German lacks no English area and its switch below returns true.
    writeIndex(R"({"English": ["common"], "German": ["common"], "Türkçe": ["battle", "common"]})");
    {
        LanguageTable table({.folder = dir.Path()});
        EXPECT_EQ(table.Areas("Türkçe"), (std::vector<std::string>{"battle", "common"})) << "sorted";
        // A language the index does not name has no areas. Asking for them is no error, as the
        // empty list at the end of this block shows.
        EXPECT_EQ(table.Areas("Italian"), std::vector<std::string>{});
        EXPECT_TRUE(table.SetLanguage("German"));
        EXPECT_EQ(table.Get("OK"), "OK");
        EXPECT_FALSE(table.Exists("Level")) << "battle.json of German is not in the index";
        EXPECT_TRUE(table.SetLanguage("Türkçe"));
        EXPECT_EQ(table.Get("Level"), "Seviye {level}");
        EXPECT_TRUE(errors.empty());
    }
    // In order: broken JSON, a list at the top, areas that are no list, an area that is no text,
    // an area with a path in it, and one starting with a dot. In the last two the English entry is
    // fine, yet the index as a whole is dropped.
    const char* bad[] = {
        "not json",
        R"(["English", "German"])",
        R"({"English": "common"})",
        R"({"English": ["common", 3]})",
        R"({"English": ["common"], "German": ["../English/common"]})",
        R"({"English": ["common"], "German": [".hidden"]})",
    };
    for (const char* text : bad) {
        writeIndex(text);
        LanguageTable table({.folder = dir.Path()});
        errors.clear();
        // False even though each German text is then found by listing the folder: a bad index
        // alone is enough to report trouble.
        EXPECT_FALSE(table.SetLanguage("German")) << text;
        EXPECT_EQ(table.Get("Level"), "Stufe {level}") << text << ": the folder's own files are read";
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("index.json"), std::string::npos) << errors[0];
    }
}

TEST_F(LocalizationTest, EachAppHasItsOwnTableAndTheSwitchComponentAppliesItsName) {
    UILanguageSwitch* sw = nullptr;
    auto first = test::MakeApp([&](Scene& s) {
        Localization::SetFolder(dir.Path());
        sw = &s.CreateObject("Dialog-LanguageSetting").AddComponent<UILanguageSwitch>();
    });
    // Setting the name changes nothing by itself; ApplyLanguage makes the switch and returns
    // whether it worked.
    sw->language = "Türkçe";
    EXPECT_TRUE(sw->ApplyLanguage());
    EXPECT_EQ(Localization::Language(), "Türkçe");
    {
        // The second app's table is the current one while that app lives. When the block ends, the
        // first app's table takes over again with its language untouched, hence "Tamam" below.
        auto second = test::MakeApp([&](Scene&) { Localization::SetFolder(dir.Path()); });
        EXPECT_EQ(Localization::Language(), "English") << "a new app starts in English";
        EXPECT_EQ(&second->Languages(), LanguageTable::Current());
    }
    EXPECT_EQ(&first->Languages(), LanguageTable::Current());
    EXPECT_EQ(Localization::Get("OK"), "Tamam");
}

TEST(ShippedLanguagesTest, EveryLanguageHasEveryAreaWithTheSameTermsAsEnglish) {
    LanguageTable table;
    int errors = 0;
    // These tests do not use the fixture, so they set their own listener. It refers to a local
    // counter and must be removed before the test returns.
    Log::SetListener([&](ELogLevel level, std::string_view) { errors += level == ELogLevel::Error; });
    const std::filesystem::path folder = Resources::AssetDir() / "lang";
    const std::vector<std::string> areas = table.Areas("English");
    EXPECT_NE(std::find(areas.begin(), areas.end(), "common"), areas.end());
    // Reads the files directly and not through the table, which would fill a bad area from English
    // and hide the gap. A file that is absent or broken gives an empty set, which then differs
    // from the English terms.
    auto termsOf = [&](const std::string& language, const std::string& area) {
        std::ifstream in(folder / language / (area + ".json"), std::ios::binary);
        std::set<std::string> terms;
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_object())
            for (const auto& [term, value] : doc.items()) terms.insert(term);
        return terms;
    };
    // The number is fixed on purpose: adding or dropping a language has to be matched here.
    EXPECT_EQ(Localization::KnownLanguages().size(), 11u);
    for (const std::string& name : Localization::KnownLanguages()) {
        // True means that nothing fell back to English, neither the language nor one of its areas.
        EXPECT_TRUE(table.SetLanguage(name)) << name;
        EXPECT_EQ(table.Areas(name), areas) << name;
        for (const std::string& area : areas) EXPECT_EQ(termsOf(name, area), termsOf("English", area)) << name << "/" << area;
    }
    EXPECT_TRUE(table.SetLanguage("Chinese"));
    EXPECT_EQ(table.Get("Cancel"), "取消");
    Log::SetListener({});
    EXPECT_EQ(errors, 0);
}

// Each language speaks to the player in one register everywhere (informal "ты", "tu",
// "du", "tú", "tu", "je", "sen" and "你"; "você" in Portuguese); the forms of the other
// register stand out by these pieces. Japanese, polite throughout, is kept by review.
TEST(ShippedLanguagesTest, EachLanguageAddressesThePlayerInOneRegister) {
    // The pieces are matched as plain, case-sensitive text, so some are listed in both cases.
    // Spaces or punctuation around short ones keep them from matching inside longer words.
    const std::pair<const char*, std::vector<std::string>> otherRegister[] = {
        {"Russian", {"ите ", "ите,", "ите!", "ите.", "итесь", "йте", " вы ", "Вы ", " вас", "ваш", "Ваш"}},
        {"French", {"vous", "Vous", "votre", "Votre", " vos ", "ez ", "ez !", "ez,"}},
        {"German", {"Sie ", " Ihr", "Ihnen"}},
        {"Spanish", {"usted", "Usted"}},
        {"Italian", {" Lei ", " Suo ", " Sua ", " Suoi "}},
        {"Portuguese", {" tu ", "Tu ", " teu", " tua", "Teu", "Tua"}},
        {"Dutch", {" u ", "U ", " uw ", "Uw "}},
        {"Türkçe", {"iniz", "ınız", "unuz", "ünüz"}},
        {"Chinese", {"您"}},
    };
    const std::filesystem::path folder = Resources::AssetDir() / "lang";
    for (const auto& [language, pieces] : otherRegister) {
        int texts = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder / language)) {
            std::ifstream in(file.path(), std::ios::binary);
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            ASSERT_TRUE(doc.is_object()) << file.path();
            for (const auto& [term, value] : doc.items()) {
                // The added space lets a piece that ends in one match at the end of a text too: a
                // text ending in "Sie" is caught by "Sie ". A value that is no text throws here
                // and fails the test.
                const std::string text = value.get<std::string>() + " ";
                ++texts;
                for (const std::string& piece : pieces)
                    EXPECT_EQ(text.find(piece), std::string::npos) << language << " " << term << ": \"" << text << "\" has \"" << piece << "\"";
            }
        }
        // Without a minimum, a folder with hardly any texts would pass, as there would be nothing
        // to search.
        EXPECT_GT(texts, 50) << language;
    }
}

// The build writes the index of the shipped texts; a file added or left out of it would be
// a language that works on the desktop and not on a phone.
TEST(ShippedLanguagesTest, TheBuildsIndexListsExactlyTheAreaFilesOfEachLanguageFolder) {
    const AssetBytes text = AssetReader::Read("lang/index.json");
    ASSERT_TRUE(text.Ok()) << text.error;
    const nlohmann::json index = nlohmann::json::parse(text.bytes, nullptr, false);
    ASSERT_TRUE(index.is_object());
    std::set<std::string> folders;
    for (const auto& language : std::filesystem::directory_iterator(Resources::AssetDir() / "lang")) {
        // Skips plain files lying next to the language folders.
        if (!language.is_directory()) continue;
        const std::string name = language.path().filename().string();
        folders.insert(name);
        std::set<std::string> onDisk, indexed;
        for (const auto& file : std::filesystem::directory_iterator(language.path()))
            if (file.path().extension() == ".json") onDisk.insert(file.path().stem().string());
        // This has to stop the test: reading a key that is absent from a const json object with []
        // is undefined.
        ASSERT_TRUE(index.contains(name)) << name;
        for (const auto& area : index[name]) indexed.insert(area.get<std::string>());
        EXPECT_EQ(indexed, onDisk) << name;
    }
    // The loop above starts from the folders on disk, so a language that only the index names is
    // noticed only by this comparison.
    std::set<std::string> languages;
    for (const auto& [name, areas] : index.items()) languages.insert(name);
    EXPECT_EQ(languages, folders);
}

// The shipped texts go by asset name: the index from the generated root, the texts from the
// asset root, and nothing the index does not name, as inside a package.
TEST(ShippedLanguagesTest, TheShippedTablesAreReadByAssetNameThroughTheIndex) {
    test::TempFolder root;
    auto put = [](const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    };
    // The index lies only under one root and the texts only under the other, so looking in the
    // wrong root finds nothing. It leaves out extra, which is there on disk.
    put(root / "generated" / "lang" / "index.json", R"({"English": ["common"], "German": ["common"]})");
    put(root / "assets" / "lang" / "English" / "common.json", R"({"OK": "OK"})");
    put(root / "assets" / "lang" / "English" / "extra.json", R"({"Extra": "Extra"})");
    put(root / "assets" / "lang" / "German" / "common.json", R"({"OK": "Gut"})");
    test::ScopedEnv env;
    // Both roots are set before the table is built, as the table is given no folder and finds its
    // files through them.
    env.Set("SPLITSTONE_GENERATED", (root / "generated").c_str());
    env.Set("SPLITSTONE_ASSETS", (root / "assets").c_str());
    int errors = 0;
    Log::SetListener([&](ELogLevel level, std::string_view) { errors += level == ELogLevel::Error; });
    LanguageTable table;
    EXPECT_TRUE(table.SetLanguage("German"));
    EXPECT_EQ(table.Get("OK"), "Gut");
    EXPECT_FALSE(table.Exists("Extra"));
    Log::SetListener({});
    EXPECT_EQ(errors, 0);
}
