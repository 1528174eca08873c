/*
 * Loads pictures through WebRequest from files in a scratch folder and checks when a request ends
 * and with what. PhotoLoader waits for its request inside a coroutine and copies the result into
 * fields that the tests read after running a number of frames. The last test polls a request
 * directly instead. Frames have to be run for a request to finish, and failures arrive as an error
 * text with no texture.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/image/ImageEncoder.h"
#include "engine/image/WebRequest.h"
#include "engine/image/ImageFixtures.h"
#include "support/TestApp.h"

using engine::WebRequest;

namespace {

// Loads one address the way the game's photo loaders do and records what it saw.
class PhotoLoader : public engine::Cloneable<PhotoLoader, engine::Behaviour> {
public:
    explicit PhotoLoader(std::string url) : url(std::move(url)) {}
    std::string url;
    // -1 means that the step has not been reached; real frame numbers replace it when the load
    // starts and ends.
    int startedFrame = -1, endedFrame = -1;
    bool done = false;
    std::string error;
    engine::TexturePtr texture;

    void Start() override { StartCoroutine(Load()); }
    engine::Routine Load() {
        startedFrame = engine::Time::FrameCount();
        auto request = WebRequest::GetTexture(url);
        // The coroutine sleeps here until the request has ended, well or badly. `request` is a
        // local of the coroutine, so it stays alive during the wait.
        co_await *request;
        endedFrame = engine::Time::FrameCount();
        done = request->IsDone();
        error = request->Error();
        texture = request->Texture();
    }
};

// Holds the folder for one test. The name is the same for every Fixture in a process and FreshDir
// empties it, so two of them must not be alive at once.
struct Fixture {
    std::filesystem::path dir = test::FreshDir("web");
    Fixture() {
        test::WriteBytes(dir / "image0.jpg", engine::ImageEncoder::EncodeJpg(test::Gradient(30, 20)).bytes);
        // Ends in the middle of a segment's two-byte length, so it begins like a JPEG but is cut
        // off.
        test::WriteBytes(dir / "broken.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00});
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

// What a loader saw after `frames` frames of a fresh app.
struct Outcome {
    bool done = false;
    std::string error;
    engine::TexturePtr texture;
};
Outcome LoadIn(const std::string& url, int frames) {
    PhotoLoader* loader = nullptr;
    auto app = test::MakeApp([&](engine::Scene& s) { loader = &s.CreateObject("loader").AddComponent<PhotoLoader>(url); });
    test::RunFrames(*app, frames);
    // The fields are copied into the result before `app`, and the loader with it, is destroyed on
    // return.
    return {loader->done, loader->error, loader->texture};
}

} // namespace

TEST(WebRequest, StepSequenceGetsThePictureOnALaterFrame) {
    Fixture f;
    auto app = test::MakeApp([&](engine::Scene& s) {
        s.CreateObject("loader").AddComponent<PhotoLoader>("file://" + (f.dir / "image0.jpg").string());
    });
    // This frame runs Start, which begins the load.
    test::RunFrames(*app, 1);
    auto* loader = engine::GameObject::Find("loader")->GetComponent<PhotoLoader>();
    EXPECT_FALSE(loader->done) << "a load never ends in the frame that started it";
    test::RunFrames(*app, 2);
    ASSERT_TRUE(loader->done);
    // The end must fall in a later frame than the start, even for a small local file.
    EXPECT_GT(loader->endedFrame, loader->startedFrame);
    EXPECT_EQ(loader->error, "");
    ASSERT_NE(loader->texture, nullptr);
    EXPECT_EQ(loader->texture->Width(), 30);
    EXPECT_EQ(loader->texture->Height(), 20);
}

TEST(WebRequest, RefusedAndFailedLoadsEndWithAnErrorText) {
    Fixture f;
    const std::string folder = f.dir.string();
    struct Case {
        std::string url;
        const char* expect;
    };
    // The ".." case leads back to a picture that exists, so it is the climb that gets refused and
    // not a missing file. The last case gives the length 15 explicitly, because a plain C string
    // would stop at the NUL and name the good picture.
    const Case cases[] = {
        {"file://" + folder + "/missing.jpg", "no picture file"},
        {"file://" + folder + "/broken.jpg", "cut off"},
        {"file://" + folder + "/../" + f.dir.filename().string() + "/image0.jpg", "climbs out"},
        {"file://relative/image0.jpg", "not an absolute"},
        {"http://example.invalid/image0.jpg", "only file://"},
        {std::string("file://") + folder + std::string("/image0.jpg\0.png", 15), "NUL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const Outcome loader = LoadIn(c.url, 3);
        ASSERT_TRUE(loader.done);
        EXPECT_NE(loader.error.find(c.expect), std::string::npos) << loader.error;
        // The error text and the texture exclude each other: a failed load leaves no texture
        // behind.
        EXPECT_EQ(loader.texture, nullptr);
    }
}

TEST(WebRequest, PollingSeesDoneOnlyAfterTheStartingFrame) {
    Fixture f;
    auto app = test::MakeApp();
    test::RunFrames(*app, 1);
    // Made between frames and without a coroutine, so the state changes only through the frame run
    // below.
    auto request = WebRequest::GetTexture("file://" + (f.dir / "image0.jpg").string());
    EXPECT_FALSE(request->IsDone());
    // Asking for the texture too early is allowed and gives null.
    EXPECT_EQ(request->Texture(), nullptr);
    test::RunFrames(*app, 1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_NE(request->Texture(), nullptr);
}
