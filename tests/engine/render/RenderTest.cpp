/*
 * Draws small scenes in memory and compares single pixels, batch counts and uploads with values
 * worked out by hand. Some tests place objects before a camera and capture the screen; others fill
 * a DrawList, which begin empties and sizes, and hand it to an OffscreenTarget or SdlBackend.
 * Pixels count rows from the top while rectangles and screen points count y from the bottom, so
 * expected rows are mirrored. Targets and backends keep texture copies between draws, which the
 * tests of edits and of limited room rely on.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StoredPicture.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace vesper {
namespace {

constexpr Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

/// Forty pixels square: red, but for a green top-left quarter.
AssetPtr<Sprite> markedSprite() {
    Pixels pixels(40, 40, red);
    // Walks 20 columns by 20 rows: i = 39 is column 19 of row 1.
    for (int i = 0; i < 400; ++i) pixels.at(i % 20, i / 20) = green;
    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(pixels));
    // Makes the sprite 40 units wide, so that at the origin of the test screen it covers pixels 30
    // to 69 each way.
    sprite->pixelsPerUnit = 1;
    return sprite;
}

// Tests that draw a texture leave the colour out and expect the picture's own colours, so the
// default must not tint.
Mesh quad(const Rect& area, Color32 color = {}) {
    Mesh mesh;
    mesh.addQuad(area, color);
    return mesh;
}

/// A screen of 100 by 100 pixels, one to the unit, with the world's origin in its middle.
class Render : public EngineTest {
protected:
    Render() {
        engine().setScreenSize({100, 100});
        // The size is half the height in view: 50 units up and 50 down fill the 100 pixels.
        camera->setOrthographicSize(50);
    }

    static Ref<SpriteRenderer> addSprite() {
        const auto renderer = Object::create("Sprite")->add<SpriteRenderer>();
        renderer->setSprite(markedSprite());
        return renderer;
    }
    // Shows the scene as it stands, so a test can change an object and look again without stepping
    // the engine.
    static Pixels screen() { return engine().get<Renderer>().capture(); }

    Ref<Camera> camera = Object::create("Camera")->add<Camera>();
};

TEST_F(Render, SpritesAreUprightFlippableAndSorted) {
    const auto first = addSprite();
    EXPECT_EQ(screen().at(35, 35), green);
    EXPECT_EQ(screen().at(35, 65), red);
    EXPECT_EQ(screen().at(25, 35), black);

    const auto second = addSprite();
    // Moves the green quarter to the top right. At pixel (65, 35) the second sprite is now green
    // where the first is red, which tells which one is on top.
    second->setFlipX(true);
    first->object().setActive(false);
    first->object().setActive(true);
    EXPECT_EQ(screen().at(65, 35), green) << "the later sibling is on top, whichever was enabled last";
    first->setSortingOrder(1);
    EXPECT_EQ(screen().at(65, 35), red);
    // The layer outranks the order: the first sprite still has order 1 against 0.
    second->setSortingLayerName("Effect");
    EXPECT_EQ(screen().at(65, 35), green);

    // The area starts 60 from the bottom and is 5 high, which is rows 35 to 39 from the top, so
    // its first pixel is screen pixel (60, 35). It reaches to x = 120, and what lies past the
    // screen's edge comes out black.
    const auto part = engine().get<Renderer>().capture({60, 60, 60, 5})->pixels();
    EXPECT_EQ(part->at(0, 0), green);
    EXPECT_EQ(part->at(59, 0), black);
}

TEST_F(Render, StoredPicturesReachTheScreenBandByBandAtEveryReduction) {
    // Eighty by eight hundred: each band red, green or blue in turn.
    const Color32 colours[] = {red, green, blue};
    Pixels pixels(80, 800);
    for (int row = 0; row < pixels.height; ++row) {
        for (int column = 0; column < pixels.width; ++column)
            pixels.at(column, row) = colours[row / StoredPicture::bandRows % 3];
    }
    const std::string stored = StoredPicture::encode(pixels);
    struct Case {
        float pixelsPerUnit;
        /// Screen rows, and the picture's rows that they show.
        std::vector<std::pair<int, int>> rows;
    };
    // The picture is centred, so its row 400 is at screen row 50. At 1 pixel to the unit, screen
    // row n shows row 350 + n; at 4 it shows 200 + 4n, as in 20 to 280; at 8 the whole height fits
    // and it shows 8n, as in 99 to 792.
    const Case cases[] = {
        {1, {{0, 350}, {50, 400}, {95, 445}}},
        {4, {{0, 200}, {20, 280}, {50, 400}, {80, 520}}},
        {8, {{8, 64}, {24, 192}, {40, 320}, {56, 448}, {72, 576}, {88, 704}, {99, 792}}},
    };
    for (const Case& test : cases) {
        int reads = 0;
        // The loader counts its calls in a variable of this round, so the object that can call it
        // must be gone before the round ends.
        const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>([&] { return ++reads, stored; }));
        sprite->pixelsPerUnit = test.pixelsPerUnit;
        const auto drawn = Object::create("Tall")->add<SpriteRenderer>();
        drawn->setSprite(sprite);
        const Pixels shown = screen();
        for (const auto& [screenRow, pictureRow] : test.rows) {
            // The row divided by the band height gives the band, and the remainder by 3 its
            // colour. A band that is missing, shifted or drawn twice therefore shows the wrong
            // colour.
            EXPECT_EQ(shown.at(50, screenRow), colours[pictureRow / StoredPicture::bandRows % 3])
                << "row " << screenRow << " at " << test.pixelsPerUnit << " pixels to the unit";
        }
        EXPECT_EQ(reads, 2) << "its size, then its bands";
        drawn->object().destroy();
    }
}

TEST_F(Render, CameraConvertsBetweenSpaces) {
    camera->transform().setPosition({10, 0});
    // The upper half of the screen, 100 by 50 pixels. With 50 units up and down, it shows 100
    // units to each side of the camera.
    camera->setViewport({0, 0.5f, 1, 0.5f});
    EXPECT_EQ(camera->aspect(), 2);
    // The point is 20 units right of the camera at half a pixel to the unit: x is 50 + 10. Its
    // height is the middle of the upper half, 50 + 25.
    EXPECT_EQ(camera->worldToScreenPoint({30, 0}), Vec2(60, 75));
    // The lower right corner of the view: 10 + 100 across and 50 below the camera.
    EXPECT_EQ(camera->viewportToWorldPoint({1, 0}), Vec2(110, -50));
}

TEST_F(Render, AMeshRepeatsItsPictureAtAnyOffset) {
    const auto renderer = Object::create("Mist")->add<MeshRenderer>();
    renderer->setSprite(markedSprite());
    renderer->transform().setLocalScale({40, 40});
    // Seven whole pictures and a half to the left, so the halves change places. Pixel 35 had u of
    // about 0.14, now -7.36, which wraps to 0.64 in the red half; pixel 65 goes from 0.89 to -6.61
    // and wraps to 0.39, in the green one.
    for (Vertex& vertex : renderer->mesh().vertices) vertex.uv0.x -= 7.5f;
    EXPECT_EQ(screen().at(35, 35), red);
    EXPECT_EQ(screen().at(65, 35), green);
}

TEST(DrawLists, AMeshJoinsAnEarlierBatchUnlessItOverlapsALaterOne) {
    DrawList list;
    list.begin({30, 10}, Color::black());
    list.add(quad({0, 0, 10, 10}, red), nullptr, {});
    list.add(quad({10, 0, 10, 10}), markedSprite()->texture, {});
    // Only touches the textured quad at x = 20, so it can be drawn before it, together with the
    // red one.
    list.add(quad({20, 0, 10, 10}, green), nullptr, {});
    EXPECT_EQ(list.batches().size(), 2u);
    // Covers part of the textured quad and must be drawn after it. Joining the first batch would
    // put it underneath, and pixel 15 would not be blue.
    list.add(quad({5, 0, 15, 10}, blue), nullptr, {});
    EXPECT_EQ(list.batches().size(), 3u);

    const Pixels pixels = OffscreenTarget().draw(list);
    EXPECT_EQ(pixels.at(2, 5), red);
    EXPECT_EQ(pixels.at(15, 5), blue);
    EXPECT_EQ(pixels.at(25, 5), green);
}

TEST(DrawLists, BlendClipAndBatch) {
    DrawList list;
    list.begin({30, 10}, Color{0, 0, 1, 1});
    // Over the blue background this gives 0.6 x 255 = 153 of red and leaves 0.4 x 255 = 102 of
    // blue.
    list.add(quad({0, 0, 10, 10}, red), nullptr, {}, Color::white().withAlpha(0.6f));
    // Adds red and keeps the whole blue, so the result is 255 in both.
    list.add(quad({10, 0, 10, 10}, red), nullptr, {}, Color::white(), Blend::Additive);
    // Starts at x = 40, outside the list's width of 30, so nothing of it can be seen.
    list.add(quad({40, 0, 10, 10}), markedSprite()->texture, {});
    // Clips count y from the bottom as well: the lower 5 of 10 rows stay open, so row 8 turns
    // green and row 2 keeps the background.
    list.pushClip({20, 0, 10, 5});
    list.add(quad({0, 0, 30, 10}, green), nullptr, {});
    list.popClip();
    // What adds nothing takes no draw call, and does not need its texture.
    list.add(quad({0, 0, 30, 10}, {255, 0, 0, 0}), markedSprite()->texture, {});
    // Black adds 0 to each channel whatever its alpha is, so this one is dropped although it is
    // not transparent.
    list.add(quad({0, 0, 30, 10}, {0, 0, 0, 128}), markedSprite()->texture, {}, Color::white(), Blend::Additive);
    EXPECT_EQ(list.batches().size(), 2u);

    const Pixels pixels = OffscreenTarget().draw(list);
    EXPECT_EQ(pixels.at(5, 8), (Color32{153, 0, 102, 255}));
    EXPECT_EQ(pixels.at(15, 8), (Color32{255, 0, 255, 255}));
    EXPECT_EQ(pixels.at(25, 8), green);
    EXPECT_EQ(pixels.at(25, 2), blue);
}

TEST(DrawLists, WhatAnOpaqueCoverHidesIsLeftOut) {
    // Counts the batches with a texture, to tell whether the first picture is still in the list.
    const auto textures = [](const DrawList& list) {
        return static_cast<int>(
            std::ranges::count_if(list.batches(), [](const auto& batch) { return batch.texture != nullptr; }));
    };
    DrawList list;
    list.begin({30, 10}, Color::black());
    list.add(quad({0, 0, 10, 10}), markedSprite()->texture, {});
    // Three that come close follow: an alpha of 254 lets a little through, a width of 29 leaves a
    // column open, and additive black hides nothing.
    list.add(quad({0, 0, 30, 10}, {0, 0, 0, 254}), nullptr, {});
    list.add(quad({0, 0, 29, 10}, black), nullptr, {});
    list.pushClip({0, 0, 30, 10});
    list.add(quad({0, 0, 30, 10}, black), nullptr, {}, Color::white(), Blend::Additive);
    list.popClip();
    EXPECT_EQ(textures(list), 1) << "nothing yet covers all of it";

    // Larger than the list on every side and fully opaque, so what was added before it can go,
    // leaving one batch.
    list.add(quad({-5, -5, 40, 20}, black), nullptr, {});
    EXPECT_EQ(textures(list), 0);
    EXPECT_EQ(list.batches().size(), 1u);
    // A cover hides only what came before it; this picture must show.
    list.add(quad({10, 0, 10, 10}), markedSprite()->texture, {});
    const Pixels pixels = OffscreenTarget().draw(list);
    EXPECT_EQ(pixels.at(5, 5), black);
    EXPECT_EQ(pixels.at(15, 8), red);
}

TEST(DrawLists, FineDetailDrawnSmallIsAveraged) {
    Pixels stripes(64, 64, black);
    // The width of 64 is a multiple of 4, so the red pixels line up as every fourth column.
    // Averaged over the four texels behind a pixel, that is 255 / 4, about 64, where picking one
    // texel would give 0 or 255.
    for (int i = 0; i < 64 * 64; i += 4) stripes.data[i] = red;
    DrawList list;
    list.begin({16, 16}, Color::black());
    list.add(quad({0, 0, 16, 16}), std::make_shared<Texture>(stripes), {});
    EXPECT_NEAR(OffscreenTarget().draw(list).at(8, 8).r, 64, 3);
}

TEST(DrawLists, EditedRowsOfATextureReachTheScreen) {
    const auto texture = std::make_shared<Texture>(Pixels(8, 8, red));
    DrawList list;
    list.begin({8, 8}, Color::black());
    list.add(quad({0, 0, 8, 8}), texture, {});
    // One target serves both draws. A new one would copy the whole texture afresh and hide an
    // edited row that was not sent.
    OffscreenTarget target;
    target.draw(list);
    // The row range excludes its end, so this edits row 5 alone. A second, separate row is edited
    // before the next draw, and neither may displace the other.
    texture->edit({5, 6}).at(0, 5) = green;
    texture->edit({2, 3}).at(1, 2) = blue;
    EXPECT_EQ(target.draw(list).data, texture->pixels()->data);
}

TEST(DrawLists, APageOfCoverageLooksTheSameInOneChannel) {
    // As 37 is odd, any 256 pixels in a row take each alpha value once, so the comparison covers
    // the full range.
    const auto alphaAt = [](std::size_t i) { return static_cast<std::uint8_t>(i * 37 % 256); };
    Pixels pixels(64, 64, Color32{255, 255, 255, 0});
    Coverage coverage(64, 64);
    for (std::size_t i = 0; i < pixels.data.size(); ++i) pixels.data[i].a = coverage.data[i] = alphaAt(i);
    const auto plain = std::make_shared<Texture>(pixels);
    const auto marked = std::make_shared<Texture>(pixels);
    // Still made from four channels of white, but now allowed to be kept in one; the page below
    // has one channel from the start.
    marked->markCoverage();
    const auto page = std::make_shared<Texture>(coverage);
    EXPECT_EQ(page->pixels()->data, pixels.data);
    // A page has no colours to edit; its changes go through editCoverage.
    EXPECT_THROW(page->edit({0, 1}), std::logic_error);

    const auto draw = [](OffscreenTarget& target, const AssetPtr<Texture>& texture) {
        DrawList list;
        // The tinted background and quad make a wrong alpha or a lost colour visible, as white on
        // black might not.
        list.begin({96, 64}, Color(0.1f, 0.3f, 0.5f));
        list.add(quad({0, 0, 64, 64}, {200, 120, 40, 255}), texture, {});
        // Drawn at a quarter of its size, from the most reduced copy.
        list.add(quad({72, 8, 16, 16}), texture, {});
        return target.draw(list).data;
    };
    // A target each, so that no copy made for one texture can serve another, and each is used
    // again after the edits below.
    OffscreenTarget plainTarget, markedTarget, pageTarget;
    const auto expected = draw(plainTarget, plain);
    EXPECT_EQ(draw(markedTarget, marked), expected);
    EXPECT_EQ(draw(pageTarget, page), expected);

    // The same pixel is changed in both textures. The small quad must follow too, so the reduced
    // copies have to be made again as well.
    plain->edit({10, 12}).at(5, 11).a = 255;
    page->editCoverage({10, 12}).at(5, 11) = 255;
    EXPECT_EQ(draw(pageTarget, page), draw(plainTarget, plain));
}

TEST(DrawLists, APictureStoredAsBlocksIsDrawnAsItDecodes) {
    Pixels pixels(64, 64);
    for (int i = 0; i < 64 * 64; ++i) {
        // Red follows the column and green the row, four to the step, up to 252 at the far edge.
        pixels.data[i] = {static_cast<std::uint8_t>(i % 64 * 4), static_cast<std::uint8_t>(i / 64 * 4), 90, 255};
    }
    const std::string stored = StoredPicture::encode(pixels, StoredPicture::Encoding::blocksWhenOpaque);
    // Stops here if the encoder chose another form, as the rest would then pass without testing
    // blocks.
    ASSERT_TRUE(StoredPicture(stored).isBlocks());
    const Pixels decoded = StoredPicture(stored).decode();
    DrawList list;
    list.begin({80, 64}, Color::black());
    const auto texture = std::make_shared<Texture>([&] { return stored; });
    list.add(quad({0, 0, 64, 64}), texture, {});
    // And at a quarter of its size, from a copy reduced from its decoding.
    list.add(quad({64, 48, 16, 16}), texture, {});
    const Pixels drawn = OffscreenTarget().draw(list);
    for (const auto& [x, y] : {std::pair{0, 0}, {13, 40}, {63, 63}, {31, 7}}) {
        const Color32 want = decoded.at(x, y), got = drawn.at(x, y);
        // The screen is compared with the decoded blocks and not with the original picture, so the
        // loss of encoding does not count. The tolerance of 2 is for rounding.
        EXPECT_NEAR(got.r, want.r, 2) << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 2) << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 2) << x << "," << y;
    }
    // The small quad lies at the top right, so this pixel is 8 in and 8 down. At four texels to
    // the pixel that is texel (32, 32), where red and green are 32 x 4 = 128.
    EXPECT_NEAR(drawn.at(72, 8).r, 128, 20);
    EXPECT_NEAR(drawn.at(72, 8).g, 128, 20);

    // An edit, which blocks cannot take, makes the copy anew.
    const auto edited = std::make_shared<Texture>([&] { return stored; });
    list.begin({64, 64}, Color::black());
    list.add(quad({0, 0, 64, 64}), edited, {});
    OffscreenTarget target;
    // Makes the copy in blocks first, so that the edit has one to replace.
    target.draw(list);
    edited->edit({5, 6}).at(3, 5) = {255, 255, 255, 255};
    EXPECT_EQ(target.draw(list).at(3, 5), (Color32{255, 255, 255, 255}));
}

TEST(DrawLists, StoredTexturesThatComeTogetherAreDecodedTogether) {
    const auto stored = [](Color32 color) {
        // The picture is encoded when the texture is made, but the loader first runs while
        // drawing, so both are waiting in the same draw. Swapped results would show as swapped
        // colours.
        return std::make_shared<Texture>([png = Pixels(4, 4, color).encodePng()] { return png; });
    };
    DrawList list;
    list.begin({8, 4}, Color::black());
    list.add(quad({0, 0, 4, 4}), stored(red), {});
    list.add(quad({4, 0, 4, 4}), stored(blue), {});
    const Pixels drawn = OffscreenTarget().draw(list);
    EXPECT_EQ(drawn.at(1, 1), red);
    EXPECT_EQ(drawn.at(6, 1), blue);
}

TEST(SdlBackends, SkipUnchangedFramesAndFreeTextures) {
    // Declared first, so it is there before the window is created and goes after it. The renderer
    // and the backends follow in the order in which each needs the one before, and are destroyed
    // in reverse.
    const OffscreenTarget startsVideo;
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(SDL_CreateWindow("", 0, 0, 16, 16, 0),
                                                                    SDL_DestroyWindow);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateRenderer(window.get(), -1, 0),
                                                                          SDL_DestroyRenderer);
    SdlBackend backend(renderer.get());
    auto texture = std::make_shared<Texture>(Pixels(8, 8, red));
    DrawList list;
    list.begin({16, 16}, Color::black());
    list.add(quad({0, 0, 16, 16}), texture, {});
    EXPECT_TRUE(backend.draw(list));
    // Nothing changed, so nothing is drawn. After the edit below the list is still the same, so
    // the backend must also notice changes inside a texture.
    EXPECT_FALSE(backend.draw(list));
    texture->edit({2, 3}).at(0, 2) = green;
    EXPECT_TRUE(backend.draw(list));
    // The edit updated the copy in place and did not add a second one.
    EXPECT_EQ(backend.textureCount(), 1u);

    // The list still refers to the texture, so it is freed only once begin has emptied the list.
    texture.reset();
    list.begin({16, 16}, Color::black());
    EXPECT_TRUE(backend.draw(list));
    EXPECT_EQ(backend.textureCount(), 0u);

    int reads = 0;
    const auto stored = std::make_shared<Texture>([&] { return ++reads, Pixels(4, 4, red).encodePng(); });
    backend.prepare(stored);
    // Finds the copy made by the first call, so the loader is not asked again.
    backend.prepare(stored);
    EXPECT_EQ(reads, 1);

    // With room for two, the one that was shown longest ago goes, but never one that is on the screen.
    SdlBackend small(renderer.get(), 2 * 8 * 8 * sizeof(Color32));
    std::vector<AssetPtr<Texture>> textures;
    for (int i = 0; i < 3; ++i) textures.push_back(std::make_shared<Texture>(Pixels(8, 8, red)));
    struct Frame {
        std::vector<int> shown;
        bool uploads;
    };
    // By turns: 0 and 1 fill the room, showing 0 again makes 1 the older, and 2 then pushes 1 out.
    // With all three on the screen, 1 is loaded beyond the limit and none is dropped, so the last
    // frame loads nothing.
    const Frame frames[] = {{{0}, true},     {{1}, true},       {{0}, false},      {{2}, true},
                            {{0, 2}, false}, {{0, 1, 2}, true}, {{2, 1, 0}, false}};
    for (const auto& frame : frames) {
        list.begin({16, 16}, Color::black());
        for (const int index : frame.shown) list.add(quad({0, 0, 16, 16}), textures[index], {});
        // True when the list needed a copy that the backend did not hold. The message gives the
        // frame's index.
        EXPECT_EQ(small.upload(list), frame.uploads) << &frame - frames;
    }

    // A page of coverage is kept in one channel, so four take the room of one.
    SdlBackend narrow(renderer.get(), 8 * 8 * sizeof(Color32));
    std::vector<AssetPtr<Texture>> pages;
    for (int i = 0; i < 4; ++i) {
        pages.push_back(std::make_shared<Texture>(Pixels(8, 8, Color32{255, 255, 255, 128})));
        pages.back()->markCoverage();
        list.begin({16, 16}, Color::black());
        list.add(quad({0, 0, 16, 16}), pages.back(), {});
        EXPECT_TRUE(narrow.upload(list));
    }
    list.begin({16, 16}, Color::black());
    list.add(quad({0, 0, 16, 16}), pages.front(), {});
    // The first page was shown longest ago, so it would be the one missing if the four had not
    // fitted.
    EXPECT_FALSE(narrow.upload(list));

    // A stored picture that is only drawn small gets only its small copy, so two fit where one at full size would
    // not, and a larger copy is made when a list asks for it.
    const std::size_t smallBytes = 16 * 16 * sizeof(Color32);
    // A full copy is 64 by 64, sixteen small ones, and the limit is two of those.
    SdlBackend sparing(renderer.get(), 2 * smallBytes);
    const std::vector<AssetPtr<Texture>> pictures{
        std::make_shared<Texture>([png = Pixels(64, 64, red).encodePng()] { return png; }),
        std::make_shared<Texture>([png = Pixels(64, 64, blue).encodePng()] { return png; })};
    const Frame smallFrames[] = {{{0}, true}, {{1}, true}, {{0}, false}, {{1}, false}};
    for (const auto& frame : smallFrames) {
        list.begin({16, 16}, Color::black());
        // Eight texels to the pixel each way: from the copy of a sixteenth of the size.
        for (const int index : frame.shown) list.add(quad({0, 0, 8, 8}), pictures[index], {});
        EXPECT_EQ(sparing.upload(list), frame.uploads) << &frame - smallFrames;
    }
    // Drawn one to one, the picture needs its full size, so the small copy that is already held
    // does not do.
    list.begin({64, 64}, Color::black());
    list.add(quad({0, 0, 64, 64}), pictures[0], {});
    EXPECT_TRUE(sparing.upload(list));

    // A kept copy stays, and the others make room.
    SdlBackend keeping(renderer.get(), 2 * 8 * 8 * sizeof(Color32));
    textures[0]->keepCopy();
    // At the third frame, 0 is the oldest, yet 1 has to go because 0 is kept. So 0 then needs no
    // upload, and 1 is loaded again in place of 2.
    const Frame keptFrames[] = {{{0}, true}, {{1}, true}, {{2}, true}, {{0}, false}, {{1}, true}};
    for (const auto& frame : keptFrames) {
        list.begin({16, 16}, Color::black());
        for (const int index : frame.shown) list.add(quad({0, 0, 16, 16}), textures[index], {});
        EXPECT_EQ(keeping.upload(list), frame.uploads) << &frame - keptFrames;
    }
}

TEST(Textures, EncodeAndDecodeOnlyWhenAsked) {
    Pixels pixels(3, 2, {10, 20, 30, 40});
    pixels.at(2, 0) = red;
    int reads = 0;
    const Texture stored([&] { return ++reads, pixels.encodePng(); });
    // Making the texture reads nothing; even its size is found only when asked for.
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(stored.width(), 3);
    // The alpha of 40 and the colours under it come back exactly. The JPEG below loses a little
    // and is given a tolerance.
    EXPECT_EQ(stored.pixels()->data, pixels.data);
    EXPECT_NEAR(Pixels::decode(Pixels(16, 16, red).encodeJpeg()).at(8, 8).r, 255, 4);
    EXPECT_THROW(Pixels::decode("no picture"), std::runtime_error);
}

TEST_F(Render, ParticlesAreBornByRateAndBurstWithoutTouchingTheGamesChance) {
    // One number is laid out for the game's own chance. Emitters must draw from elsewhere, so it
    // is still there at the end.
    engine().random().script({0.5f});
    ParticleEmitter emitter;
    emitter.delay = 0.5f;
    emitter.rate = 10;
    emitter.bursts = {{0, 5}, {1, 7}};
    emitter.lifetime = {3, 3};
    emitter.start();
    emitter.advance(0.4f);
    EXPECT_TRUE(emitter.particles().empty());
    emitter.advance(2);
    // The bursts give 5 + 7 and the rate 10, so emitting stops one second after the delay although
    // 1.9 seconds have passed by then. With lives of 3 seconds none has died yet.
    EXPECT_EQ(emitter.particles().size(), 22u);
    emitter.advance(3);
    // 5.4 seconds in all: the last particles were born by 1.5 and are gone at 4.5.
    EXPECT_FALSE(emitter.isAlive());
    EXPECT_EQ(engine().random().scriptedDrawsLeft(), 1u);
}

TEST_F(Render, ParticlesSteppedByHandAreNotSteppedByTheFrame) {
    const auto parent = Object::create("Parent")->add<ParticleSystem>();
    const auto child = Object::create("Child", &parent->object())->add<ParticleSystem>();
    child->emitter().bursts = {{0, 1}};
    // Called on the parent, it carries the child along.
    parent->simulate(0.01f);
    parent->simulate(0.5f);
    // Four frames that must add nothing, as the system has been moved by hand.
    step(4);
    EXPECT_NEAR(child->emitter().particles().at(0).age, 0.5f, 1e-4);
    child->play();
    step(4);
    // After play the frames count again: four of them add 0.2.
    EXPECT_NEAR(child->emitter().particles().at(0).age, 0.7f, 1e-4);
}

}  // namespace
}  // namespace vesper
