// SDL_image's SVG rasteriser: each drawing feature the art uses lands the expected colours,
// the stone skins stay inside their ball, and a broken document is one error line and no picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SdlImageSvg.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

struct Sample {
    int x, y;
    std::uint8_t r, g, b, a;
};

struct Feature {
    const char* name;
    const char* body; // inside a 40 × 40 document
    std::vector<Sample> samples;
};

std::string Document(const char* body) {
    return std::string(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)svg") + body + "</svg>";
}

const std::vector<Feature>& Features() {
    static const std::vector<Feature> features = {
        {"rect", R"svg(<rect x="0" y="0" width="20" height="40" fill="#ff0000"/>)svg", {{5, 20, 255, 0, 0, 255}, {35, 20, 0, 0, 0, 0}}},
        {"circle and ellipse",
         R"svg(<circle cx="10" cy="10" r="8" fill="#00ff00"/><ellipse cx="30" cy="30" rx="9" ry="4" fill="#0000ff"/>)svg",
         {{10, 10, 0, 255, 0, 255}, {1, 1, 0, 0, 0, 0}, {30, 30, 0, 0, 255, 255}, {30, 36, 0, 0, 0, 0}}},
        {"path with curves", R"svg(<path d="M0 0 L40 0 Q40 40 0 40 Z" fill="#ffffff"/>)svg", {{5, 5, 255, 255, 255, 255}, {38, 38, 0, 0, 0, 0}}},
        {"stroke only",
         R"svg(<rect x="5" y="5" width="30" height="30" fill="none" stroke="#ff00ff" stroke-width="4"/>)svg",
         {{5, 20, 255, 0, 255, 255}, {20, 20, 0, 0, 0, 0}}},
        // Bounding-box gradients in percentages: the form the art and its generators write.
        {"linear gradient",
         R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ff0000"/>)svg"
         R"svg(<stop offset="1" stop-color="#0000ff"/></linearGradient></defs><rect width="40" height="40" fill="url(#g)"/>)svg",
         {{20, 0, 252, 0, 3, 255}, {20, 20, 126, 0, 129, 255}, {20, 39, 3, 0, 252, 255}}},
        {"radial gradient",
         R"svg(<defs><radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#ffffff"/>)svg"
         R"svg(<stop offset="1" stop-color="#000000"/></radialGradient></defs><rect width="40" height="40" fill="url(#g)"/>)svg",
         {{20, 20, 250, 250, 250, 255}, {20, 10, 128, 128, 128, 255}, {0, 0, 0, 0, 0, 255}}},
        {"rotate transform", R"svg(<rect x="15" y="0" width="10" height="40" fill="#ffff00" transform="rotate(90 20 20)"/>)svg",
         {{2, 20, 255, 255, 0, 255}, {20, 2, 0, 0, 0, 0}}},
        // Straight alpha out, as the renderers take it.
        {"fill opacity", R"svg(<rect width="40" height="40" fill="#ff0000" fill-opacity="0.5"/>)svg", {{20, 20, 255, 0, 0, 128}}},
        {"group opacity", R"svg(<g opacity="0.5"><rect width="40" height="40" fill="#00ff00"/></g>)svg", {{20, 20, 0, 255, 0, 128}}},
    };
    return features;
}

TEST(SdlImageSvgTest, EachFeatureOfTheArtDrawsItsColours) {
    for (const Feature& f : Features()) {
        SCOPED_TRACE(f.name);
        const Image img = DrawSvgWithSdlImage(Document(f.body), 80, 80, f.name);
        ASSERT_TRUE(img.Valid());
        ASSERT_EQ(img.width, 80);
        ASSERT_EQ(img.height, 80);
        for (const Sample& s : f.samples) {
            SCOPED_TRACE(testing::Message() << "at " << s.x << "," << s.y);
            const std::uint8_t* p = img.rgba.data() + (static_cast<size_t>(s.y * 2) * 80u + static_cast<size_t>(s.x * 2)) * 4u;
            EXPECT_NEAR(p[3], s.a, 3);
            if (s.a == 0) continue; // a clear pixel's colour is whatever bled into it
            EXPECT_NEAR(p[0], s.r, 6);
            EXPECT_NEAR(p[1], s.g, 6);
            EXPECT_NEAR(p[2], s.b, 6);
        }
    }
}

TEST(SdlImageSvgTest, APictureOfOtherProportionsIsCentredInItsRaster) {
    // 40 × 40 art into 80 × 100: scaled by 2 and placed 10 pixels down.
    const Image img = DrawSvgWithSdlImage(Document(R"svg(<rect width="40" height="40" fill="#ff0000"/>)svg"), 80, 100, "square");
    ASSERT_TRUE(img.Valid());
    EXPECT_EQ(img.rgba[(5u * 80u + 40u) * 4u + 3u], 0);
    EXPECT_EQ(img.rgba[(15u * 80u + 40u) * 4u + 3u], 255);
    EXPECT_EQ(img.rgba[(95u * 80u + 40u) * 4u + 3u], 0);
}

TEST(SdlImageSvgTest, TheStoneSkinsDrawNothingPastTheirBall) {
    // This renderer ignores clip paths, so a skin's details must end at the ball in the art
    // itself. The ringed planet's ring, the pumpkin's stem and the sun's rays reach past it
    // on purpose.
    const std::set<int> reachOut = {7, 13, 19};
    constexpr int kSide = 128;
    constexpr double kBallEdge = (118.0 + 3.5) / 256.0 * kSide; // the outline's outer edge
    for (int i = 0; i < 20; ++i) {
        if (reachOut.count(i)) continue;
        char name[32];
        std::snprintf(name, sizeof name, "stone_skin_%02d.svg", i);
        SCOPED_TRACE(name);
        std::ifstream in(std::filesystem::path(SPLITSTONE_ASSET_DIR) / "art" / name);
        ASSERT_TRUE(in) << "missing art";
        std::stringstream text;
        text << in.rdbuf();
        const Image img = DrawSvgWithSdlImage(text.str(), kSide, kSide, name);
        ASSERT_TRUE(img.Valid());
        int spilled = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // A pixel and a half of room for the edge's anti-aliasing.
                if (std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0) < kBallEdge + 1.5) continue;
                if (img.rgba[(static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4u + 3u] > 8) ++spilled;
            }
        EXPECT_EQ(spilled, 0);
    }
}

TEST(SdlImageSvgTest, ABrokenDocumentIsOneErrorAndNoPicture) {
    for (const char* text : {"<svg this is not xml", "", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"}) {
        SCOPED_TRACE(text);
        test::LogCapture log(ELogLevel::Warning);
        EXPECT_FALSE(DrawSvgWithSdlImage(text, 16, 16, "broken.svg").Valid());
        EXPECT_EQ(log.Size(), 1u) << log.Dump();
        EXPECT_EQ(log.Count(ELogLevel::Error, "broken.svg"), 1) << log.Dump();
    }
}

} // namespace
