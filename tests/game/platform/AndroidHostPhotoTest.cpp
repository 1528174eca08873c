// The device activity's photo desk and photo files against a real VM: each request gets
// exactly one answer whatever the threads do, unusable names are refused, photos are
// written whole or not at all, sized for a texture and turned upright.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/java/Java.h"
#include "engine/java/JavaTestVm.h"
#include "support/TempFolder.h"

namespace {

using engine::Java;
using engine::JavaRef;

using test::Int;
using test::Text;

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using PhotoDesk = test::JavaTest;

TEST_F(PhotoDesk, EachRequestIsAnsweredOnceAndALateResultIsDropped) {
    const JavaRef desk = Java::New("com.splitstone.test.PhotoProbe");
    const int first = Int(desk, "open", {std::string("Bridge"), std::string("image3.jpg"), true});
    const int second = Int(desk, "open", {std::string("Bridge"), std::string("image3.jpg"), false});
    ASSERT_GE(first, 0);
    ASSERT_NE(second, first);
    // The older request is answered the moment the newer one replaces it.
    EXPECT_EQ(Text(desk, "takeAnswers"), "Bridge onImagePath Fail: replaced by a newer photo request");
    EXPECT_EQ(Text(desk, "result", {first, std::string("image3.jpg")}), "dropped");
    EXPECT_EQ(Text(desk, "result", {second, std::string("image3.jpg")}), "taken");
    EXPECT_EQ(Text(desk, "result", {second, std::string("image3.jpg")}), "dropped");
    EXPECT_EQ(Text(desk, "launchFails", {std::string("no gallery app")}), "nothing open");
    EXPECT_EQ(Text(desk, "takeAnswers"), "Bridge onImagePath image3.jpg");

    // A launch that fails answers at once and leaves nothing open for a result to find.
    const int third = Int(desk, "open", {std::string("Bridge"), std::string("image4.jpg"), true});
    EXPECT_EQ(Text(desk, "launchFails", {std::string("no camera app")}), "failed");
    EXPECT_EQ(Text(desk, "result", {third, std::string("image4.jpg")}), "dropped");
    EXPECT_EQ(Text(desk, "takeAnswers"), "Bridge onImagePath Fail: no camera app");
}

TEST_F(PhotoDesk, AnUnusableFileNameIsAnsweredAtOnce) {
    const JavaRef desk = Java::New("com.splitstone.test.PhotoProbe");
    struct Case {
        std::string name;
        const char* refusal;
    };
    const Case cases[] = {
        {"image0.jpg", ""},
        {"image12.jpg", ""},
        {"", "no file name"}, // the stand-alone camera screen asks with no name
        {"../shared_prefs/x.jpg", "file name ../shared_prefs/x.jpg leaves the data folder"},
        {"photos/image0.jpg", "file name photos/image0.jpg leaves the data folder"},
        {".jpg", "file name .jpg leaves the data folder"},
        {"image0.png", "file name image0.png is not a .jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(desk, "refusal", {c.name}), c.refusal) << c.name;
        const int code = Int(desk, "open", {std::string("Bridge"), c.name, true});
        const std::string answers = Text(desk, "takeAnswers");
        if (*c.refusal == '\0') {
            EXPECT_GE(code, 0) << c.name;
            EXPECT_EQ(Text(desk, "result", {code, c.name}), "taken");
            EXPECT_EQ(Text(desk, "takeAnswers"), "Bridge onImagePath " + c.name);
        } else {
            EXPECT_EQ(code, -1) << c.name;
            EXPECT_EQ(answers, "Bridge onImagePath Fail: " + std::string(c.refusal));
        }
    }
}

TEST_F(PhotoDesk, ThreadsThatMeetOverARequestNeitherLoseNorDoubleItsAnswer) {
    const JavaRef desk = Java::New("com.splitstone.test.PhotoProbe");
    EXPECT_EQ(Text(desk, "race", {std::int32_t{20000}}), "requests=20000 unanswered=0 doubled=0");
}

using PhotoFile = test::JavaTest;

TEST_F(PhotoFile, APhotoIsWrittenWholeOrNotAtAll) {
    const JavaRef probe = Java::New("com.splitstone.test.PhotoProbe");
    test::TempFolder dir;
    const std::string folder = dir.Path().string();

    EXPECT_EQ(Text(probe, "store", {folder, std::string("image0.jpg"), std::string("first picture"), std::int32_t{-1}}), "stored");
    EXPECT_EQ(Slurp(dir.Path() / "image0.jpg"), "first picture");

    // The camera's picture breaks off: nothing of it is left, the older photo is untouched.
    EXPECT_EQ(Text(probe, "store", {folder, std::string("image0.jpg"), std::string("second picture"), std::int32_t{6}}),
              "camera picture ended early");
    EXPECT_EQ(Slurp(dir.Path() / "image0.jpg"), "first picture");
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"image0.jpg"}));

    EXPECT_EQ(Text(probe, "store", {folder, std::string("image0.jpg"), std::string("second picture"), std::int32_t{-1}}), "stored");
    EXPECT_EQ(Slurp(dir.Path() / "image0.jpg"), "second picture");

    // A folder that is not there fails with a reason instead of throwing past the worker.
    EXPECT_NE(Text(probe, "store", {folder + "/missing", std::string("image1.jpg"), std::string("x"), std::int32_t{-1}}), "stored");
}

TEST_F(PhotoFile, AFullCameraPictureIsDecodedAtTextureSizeAndTurnedUpright) {
    const JavaRef probe = Java::New("com.splitstone.test.PhotoProbe");
    struct Size {
        int width, height, sample;
    };
    const Size sizes[] = {
        {4032, 3024, 4}, // 12 MP: 1008 x 756
        {3024, 4032, 4}, {1024, 768, 1}, {1025, 10, 2}, {8000, 6000, 8}, {640, 480, 1}, {0, 0, 1},
    };
    for (const Size& s : sizes) {
        EXPECT_EQ(Int(probe, "sampleSize", {s.width, s.height, std::int32_t{1024}}), s.sample) << s.width << "x" << s.height;
    }
    // EXIF orientation 1 to 8, and an unknown one.
    const std::map<int, std::string> turns = {{1, "0"},           {2, "0 mirrored"}, {3, "180"},
                                              {4, "180 mirrored"}, {5, "90 mirrored"}, {6, "90"},
                                              {7, "270 mirrored"}, {8, "270"},         {0, "0"}};
    for (const auto& [orientation, turn] : turns) {
        EXPECT_EQ(Text(probe, "turn", {std::int32_t{orientation}}), turn) << orientation;
    }
}

} // namespace
