// What the Android SDK would check of the app's manifest and resources, as far as the JDK's
// XML parser can read them: well-formed files, references that resolve, the manifest's
// activity, permissions and photo provider, and the app's name in every game language.

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/java/Java.h"
#include "engine/java/JavaTestVm.h"

namespace {

using engine::Java;
using engine::JavaRef;

using test::Text;

using AndroidApp = test::JavaTest;

// Checks the Android app's source folder through one Java checker that the tests share. It is
// created on first use, inside a test, because a Java object needs a running VM. Each query takes
// the folder and returns plain text, which the tests compare whole or split into lines. Expected
// values come partly from the Java probe and the game's asset folder, so the app's files must keep
// in step with both.
const JavaRef& Resources() {
    static const JavaRef checker = Java::New("com.splitstone.test.AndroidResources");
    return checker;
}

TEST_F(AndroidApp, ManifestAndResourcesAreWellFormedAndEveryReferenceResolves) {
    EXPECT_EQ(Text(Resources(), "check", {std::string(SPLITSTONE_ANDROID_APP_DIR)}), "");
}

TEST_F(AndroidApp, TheManifestDeclaresThePortraitActivityItsPermissionsAndThePhotoProvider) {
    const JavaRef probe = Java::New("com.splitstone.test.PhotoProbe");
    // The whole text is compared, so an added permission fails as well. The applicationId
    // placeholder stays literal because this is the source manifest, before the build fills it in.
    // FileProvider itself refuses to run when exported or without URI grants.
    EXPECT_EQ(Text(Resources(), "manifest", {std::string(SPLITSTONE_ANDROID_APP_DIR)}),
              "permission android.permission.VIBRATE\n"
              "permission android.permission.ACCESS_NETWORK_STATE\n"
              "activity com.splitstone.game.SplitstoneActivity orientation=portrait launcher=true\n"
              "provider androidx.core.content.FileProvider authority=${applicationId}" +
                  Text(probe, "authoritySuffix") + " exported=false grant=true paths=@xml/photo_paths");
    // FileProvider hands out only files under its declared paths, so this folder must match the
    // one that the probe reports for captures.
    EXPECT_EQ(Text(Resources(), "providerPaths", {std::string(SPLITSTONE_ANDROID_APP_DIR)}),
              "cache-path " + Text(probe, "captureFolder") + "/");
    // To an XML check the activity's name is just text; this ties it to a source file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(SPLITSTONE_ANDROID_APP_DIR) /
                                                 "src/main/java/com/splitstone/game/SplitstoneActivity.java"));
}

TEST_F(AndroidApp, TheAppIsNamedInEveryLanguageOfTheGame) {
    // The game's language folders and the Android locale each one is.
    const std::map<std::string, std::string> locales = {
        {"Chinese", "values-zh"},  {"Dutch", "values-nl"},      {"English", "values"},     {"French", "values-fr"},
        {"German", "values-de"},   {"Italian", "values-it"},    {"Japanese", "values-ja"}, {"Portuguese", "values-pt"},
        {"Russian", "values-ru"},  {"Spanish", "values-es"},    {"Türkçe", "values-tr"},
    };
    std::set<std::string> expected;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(SPLITSTONE_ASSET_DIR) / "lang")) {
        const auto it = locales.find(e.path().filename().string());
        ASSERT_NE(it, locales.end()) << "no Android locale for the game's language " << e.path().filename();
        expected.insert(it->second);
    }
    // The loop rejects a game language missing from the table. Eleven results, one per table row,
    // show that no row lacks its language folder.
    EXPECT_EQ(expected.size(), 11u);

    std::istringstream names(Text(Resources(), "appNames", {std::string(SPLITSTONE_ANDROID_APP_DIR)}));
    std::map<std::string, std::string> byFolder;
    for (std::string line; std::getline(names, line);) {
        // Splitting at the first space keeps a name that contains spaces whole: "values
        // Splitstone" gives "values" and "Splitstone".
        const auto space = line.find(' ');
        byFolder[line.substr(0, space)] = line.substr(space + 1);
    }
    std::set<std::string> folders;
    for (const auto& [folder, name] : byFolder) folders.insert(folder);
    EXPECT_EQ(folders, expected);
    // Indexing would insert an empty name if the folder were absent, so the folder sets are
    // compared before this.
    EXPECT_EQ(byFolder["values"], "Splitstone");
    std::set<std::string> distinct;
    for (const auto& [folder, name] : byFolder) distinct.insert(name);
    // Two folders sharing a name would leave ten distinct names for eleven folders.
    EXPECT_EQ(distinct.size(), byFolder.size()) << "a language left with another's name";
}

} // namespace
