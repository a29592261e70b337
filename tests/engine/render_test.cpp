/*
 * Draws small scenes on a host of 200 by 200 pixels and checks colours, covered area, draw calls
 * and logged errors. Strokes given to Draw become an overlay that lives for one frame, which a
 * Step renders and a screenshot returns. Pictures are mostly painted by code and written as
 * finished baked files, so the expected colours follow from the test itself. Tests about redrawing
 * and dropped pieces use a DrawList directly and need no scene.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/host/sdl_window.h"
#include "engine/render/png.h"
#include "engine/scene/overlay.h"
#include "support/engine_test.h"

namespace {

constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

// Passes if the largest channel difference stays below 0.04, about ten of 255 steps. Alpha is not
// compared.
MATCHER_P(Looks, color, "") {
    *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.R, arg.G, arg.B);
    const Color off = arg - color;
    return std::max({std::abs(off.R), std::abs(off.G), std::abs(off.B)}) < 0.04f;
}

Color Grey(float value) {
    return {value, value, value, 1};
}

Bitmap Painted(glm::ivec2 size, const std::function<Color(int, int)>& colorAt) {
    Bitmap bitmap{size};
    for (int i = 0; i < size.x * size.y; ++i) {
        // Pixels run row by row: with a width of 8, index 10 is x = 2, y = 1. The cast below cuts
        // off the fraction, so Grey(0.5f) is stored as 127, and channels must stay within 0 to 1
        // to fit a byte.
        const Color color = colorAt(i % size.x, i / size.x) * 255;
        for (const float channel : {color.R, color.G, color.B, color.A}) bitmap.Pixels.push_back(std::uint8_t(channel));
    }
    return bitmap;
}

/// How much of the screen is red, in pixels.
float RedArea(const Bitmap& screen) {
    // Sums the red channel, so a half covered edge pixel adds half a pixel. White and grey would
    // count too, so use it only where nothing but red has a red part.
    float area = 0;
    for (int i = 0; i < screen.Size.x * screen.Size.y; ++i) area += screen.At(i % screen.Size.x, i / screen.Size.x).R;
    return area;
}

struct Sketch : Overlay {
    std::function<void(DrawList&)> Strokes;
    void Draw(DrawList& list) override { Strokes(list); }
};

class RenderTest : public EngineTest {
protected:
    RenderTest() { host.Size = {200, 200}; }

    Sprite AddPicture(const std::string& name, glm::ivec2 size, const std::function<Color(int, int)>& colorAt) {
        // The svg only gives the size and a scale of 1; the pixels come from the baked file
        // written beside it under the same name.
        WriteContent("art/" + name + ".svg",
                     fmt::format(R"(<svg width="{}" height="{}" data-scale="1"/>)", size.x, size.y));
        BakedPicture::Write(folder.Path() / "content/art" / (name + ".picture"), Painted(size, colorAt));
        return Sprite::Load(name);
    }
    Sprite AddPicture(const std::string& name, glm::ivec2 size, Color color) {
        return AddPicture(name, size, [color](int, int) { return color; });
    }

    Ref<Sketch> AddSketch(std::function<void(DrawList&)> strokes, int order = 0) {
        const Ref<Sketch> sketch = Scene::Create("Sketch")->Add<Sketch>();
        sketch->Strokes = std::move(strokes);
        sketch->SortingOrder = order;
        return sketch;
    }

    Bitmap Draw(std::function<void(DrawList&)> strokes) {
        // A destroyed object is still drawn in the coming frame and gone after it. So the strokes
        // of several calls do not pile up, and they may capture locals of the test by reference.
        AddSketch(std::move(strokes))->Object().Destroy();
        Step();
        return host.Screenshot();
    }
};

TEST_F(RenderTest, APictureIsDescribedByItsRootElement) {
    // The stroke-width and the inner rect must not be taken for the width of the root. The pivot
    // is in viewBox units: x is (-5 + 10) / 20 = 0.25 and y is 40 / 40 = 1.
    WriteContent("art/lamp.svg", R"(<?xml version="1.0"?><svg stroke-width="3" width='40px' height="80"
                                    viewBox="-10 0 20 40" data-pivot="-5, 40"><rect width="7"/></svg>)");
    const Sprite lamp = Sprite::Load("lamp");
    EXPECT_EQ(lamp.Size(), Vec2(40, 80));
    EXPECT_EQ(lamp.Pivot(), Vec2(0.25f, 1));
    EXPECT_EQ(lamp, Sprite::Load("lamp"));
}

TEST_F(RenderTest, ABadPictureIsOneErrorAndDrawsNothing) {
    EXPECT_FALSE(Sprite::Load("nowhere"));
    EXPECT_EQ(TestLog::Take("art/nowhere.svg"), 1);
    WriteContent("art/sizeless.svg", "<svg/>");
    EXPECT_FALSE(Sprite::Load("sizeless"));
    EXPECT_EQ(TestLog::Take("art/sizeless.svg"), 1);

    const Sprite torn = AddPicture("torn", {8, 8}, RED);
    WriteContent("art/torn.picture", "not a picture");
    AddSketch([&](DrawList& list) { list.DrawSprite(torn, {0, 0, 200, 200}); });
    Step();
    EXPECT_EQ(TestLog::Take("torn.picture"), 0) << "nothing is decoded before a screenshot";
    // The second screenshot must not report the same broken file again.
    for (int i = 0; i < 2; ++i) EXPECT_THAT(host.Screenshot().At(100, 100), Looks(BLACK));
    EXPECT_EQ(TestLog::Take("torn.picture"), 1);
}

TEST_F(RenderTest, TheBuildBakesPicturesAtTheirScale) {
    const Sprite picture = Sprite::Load("secret_files/spies");
    EXPECT_EQ(Vec2(BakedPicture::Read(PictureDecoder::BakedFile(picture.Name()), 0).Image.Size), picture.Size() * 1.5f);
    const Sprite logo = Sprite::Load("ui/logo"); // has a data-scale of 1
    EXPECT_EQ(Vec2(BakedPicture::Read(PictureDecoder::BakedFile(logo.Name()), 0).Image.Size), logo.Size());
}

TEST_F(RenderTest, BoxesHaveCrispBordersAndMeetWithoutASeam) {
    const Bitmap screen = Draw([](DrawList& list) {
        // Borders go left, top, right, bottom: red fills x 10 and 11, green y 10 to 13, blue y 69.
        // The radius of 20 rounds the top left corner, which leaves 12, 12 black.
        list.DrawBox({10, 10, 100, 60}, {WHITE, {20, 0, 0, 0}, {2, 4, 0, 1}, {RED, GREEN, RED, BLUE}});
        list.DrawBox({0, 100, 50.5f, 20}, {Grey(1).WithAlpha(0.5f)});
        // The two boxes meet in the middle of pixel 50. Blending half coverage of each in turn
        // would give 0.25 + 0.75 * 0.25 = 0.44, and covering it twice 0.75; both miss 0.5 by more
        // than the tolerance.
        list.DrawBox({50.5f, 100, 50, 20}, {Grey(1).WithAlpha(0.5f), {0, 4, 4, 0}});
    });
    const std::tuple<int, int, Color> pixels[] = {
        {9, 40, BLACK},  {10, 40, RED},    {11, 40, RED},         {12, 40, WHITE},       {60, 13, GREEN},
        {60, 14, WHITE}, {60, 69, BLUE},   {60, 68, WHITE},       {109, 40, WHITE},      {110, 40, BLACK},
        {12, 12, BLACK}, {108, 10, GREEN}, {49, 110, Grey(0.5f)}, {50, 110, Grey(0.5f)}, {51, 110, Grey(0.5f)}};
    for (const auto& [x, y, color] : pixels) EXPECT_THAT(screen.At(x, y), Looks(color)) << x << ", " << y;
}

TEST_F(RenderTest, TurnedEdgesAreSmoothAndCoverTheirTrueArea) {
    const Sprite card = AddPicture("card", {100, 100}, RED);
    const Rect square{-50, -50, 100, 100};
    // Turning must not change the areas: 100 * 100, a circle of 50 * 50 * pi = 7854, and a frame
    // of 10000 - 80 * 80 = 3600. The radius of 999 has to shrink to half the side to give that
    // circle.
    const std::pair<float, std::function<void(DrawList&)>> shapes[] = {
        {10000, [&](DrawList& list) { list.DrawSprite(card, square); }},
        {10000, [&](DrawList& list) { list.DrawBox(square, {RED}); }},
        {7854,
         [&](DrawList& list) {
             list.DrawBox(square, {RED, {999, 999, 999, 999}});
         }},
        {3600, [&](DrawList& list) {
             list.DrawBox(square, {CLEAR, {}, {10, 10, 10, 10}, {RED, RED, RED, RED}});
         }}};
    for (const auto& shape : shapes) {
        const Bitmap screen = Draw([&](DrawList& list) {
            list.Push(Affine::Translation({100, 100}) * Affine::Rotation(7));
            shape.second(list);
        });
        EXPECT_NEAR(RedArea(screen), shape.first, 50);
        // Full red and black have only extreme channel values, so the values between come from
        // smoothed edges.
        EXPECT_GT(std::ranges::count_if(screen.Pixels, [](int value) { return value > 50 && value < 200; }), 100);
    }
}

TEST_F(RenderTest, ClipsNestTurnAndEnd) {
    const Sprite halves = AddPicture("halves", {200, 200}, [](int x, int) { return x < 100 ? GREEN : BLUE; });
    const Bitmap screen = Draw([&](DrawList& list) {
        // Cuts out x 80 to 180. Squeezed into that clip, the picture would change colour at x =
        // 130, and 101, 10 would be green.
        list.PushClip({80, 0, 100, 20});
        list.DrawSprite(halves, {0, 0, 200, 200});
        list.Pop();
        list.PushClip({0, 0, 100, 200});
        // Mirroring reverses the order of a shape's corners, and the clip must still hold. The
        // square of side 60 is centred on the outer clip's edge at x = 100, so half of its 3600
        // pixels remain.
        list.Push(Affine::Translation({100, 100}) * Affine::Rotation(45) * Affine::Scaling({-1, 1}));
        list.PushClip({-30, -30, 60, 60});
        list.DrawBox({-500, -500, 1000, 1000}, {RED});
        list.PopAll();
        list.DrawBox({190, 190, 10, 10}, {GREEN});
    });
    EXPECT_THAT(screen.At(79, 10), Looks(BLACK));
    EXPECT_THAT(screen.At(98, 10), Looks(GREEN)) << "a clipped picture is cut, not squeezed";
    EXPECT_THAT(screen.At(101, 10), Looks(BLUE));
    EXPECT_NEAR(RedArea(screen), 60 * 60 / 2, 50);
    EXPECT_THAT(screen.At(195, 195), Looks(GREEN));
}

TEST_F(RenderTest, NineSliceKeepsItsCornersAndShineKeepsToThePicture) {
    const Sprite frame = AddPicture("frame", {30, 30}, [](int x, int y) { return x < 10 && y < 10 ? RED : BLUE; });
    const Sprite bar = AddPicture("bar", {200, 40}, [](int, int y) { return y < 30 ? Grey(0.4f) : CLEAR; });
    const Bitmap screen = Draw([&](DrawList& list) {
        // Corners of 12 source pixels at a scale of 2 take 24 on screen, of which red fills 20:
        // red at 17, blue at 23. Plain stretching would carry the red to x = 66.
        list.DrawSprite(frame, {0, 0, 200, 100}, {.Slice = {12, 12, 12, 12}, .SliceScale = 2});
        list.DrawSprite(bar, {0, 160, 200, 40}, {.Shine = 0.5f});
    });
    EXPECT_THAT(screen.At(17, 17), Looks(RED));
    EXPECT_THAT(screen.At(23, 5), Looks(BLUE));
    EXPECT_GT(screen.At(100, 180).R, 0.7f);
    EXPECT_THAT(screen.At(10, 180), Looks(Grey(0.4f)));
    EXPECT_THAT(screen.At(90, 195), Looks(BLACK));
}

TEST_F(RenderTest, AFinePatternDrawnSmallIsEven) {
    const Sprite stripes = AddPicture("stripes", {601, 601}, [](int x, int) { return x % 2 ? WHITE : BLACK; });
    for (const float side : {190.0f, 67.0f, 23.0f}) {
        // The picture shrinks 3 to 26 times, so a screen pixel has to average several stripes;
        // picking single ones would give bands. Column 0 is not checked because the picture starts
        // at 0.3 and covers it only in part.
        const Bitmap screen = Draw([&](DrawList& list) { list.DrawSprite(stripes, {0.3f, 0, side, side}); });
        for (int x = 1; x < 20; ++x) EXPECT_THAT(screen.At(x, 5), Looks(Grey(0.5f))) << side;
    }
}

TEST_F(RenderTest, ManyPiecesShareFewCallsAndKeepTheirOrder) {
    const Sprite wall = AddPicture("wall", {1100, 200}, Grey(0.5f));
    std::vector<Sprite> props;
    for (int i = 0; i < 40; ++i)
        props.push_back(AddPicture(fmt::format("prop{}", i), {10, 10 + i}, i % 2 ? RED : BLUE));
    const auto glyph = std::make_shared<const Bitmap>(Painted({4, 4}, [](int, int) { return WHITE; }));

    const Bitmap screen = Draw([&](DrawList& list) {
        list.DrawSprite(wall, {0, 0, 1100, 200});
        for (int i = 0; i < 40; ++i) {
            list.Push(Affine::Translation(Vec2(i % 8, i / 8) * 25.0f));
            list.DrawBox({0, 0, 20, 20}, {BLACK});
            list.DrawSprite(props[i], {0, 0, 10, 10});
            list.DrawBitmap(glyph, {6, 6, 4, 4}, GREEN);
            list.Pop();
        }
        // Lies over the middle of cell 0. Its picture was already used in cell 1, so joining it to
        // that earlier piece to save a call could put it under what was drawn later.
        list.DrawSprite(props[1], {5, 5, 10, 10});
    });
    // 1 + 40 * 3 + 1 = 122 pieces, made of pictures, plain boxes and a bitmap, have to share these
    // calls.
    EXPECT_LE(host.DrawCalls(), 4);
    EXPECT_THAT(screen.At(7, 7), Looks(RED));
    for (int i = 1; i < 40; ++i) {
        EXPECT_THAT(screen.At(i % 8 * 25, i / 8 * 25), Looks(i % 2 ? RED : BLUE)) << i;
        EXPECT_THAT(screen.At(i % 8 * 25 + 7, i / 8 * 25 + 7), Looks(GREEN)) << i;
        EXPECT_THAT(screen.At(i % 8 * 25 + 15, i / 8 * 25 + 15), Looks(BLACK)) << i;
    }
}

TEST_F(RenderTest, PicturesSurviveTheClearingOfFullPages) {
    std::vector<std::pair<Sprite, Color>> shown;
    for (int i = 0; i < 28; ++i) {
        const Color color = Grey(float(i % 7 + 1) / 7);
        shown.emplace_back(AddPicture(fmt::format("poster{}", i), {512, 256}, color), color);
    }
    // Returns to the first group after 21 other posters were drawn, then shows it once more. Each
    // poster lies 20 pixels right of the one before, which leaves a strip of the lower one to
    // sample.
    for (int first : {0, 7, 14, 21, 0, 0}) {
        const Bitmap screen = Draw([&](DrawList& list) {
            for (int i = 0; i < 7; ++i) list.DrawSprite(shown[first + i].first, {float(i * 20), 0, 512, 256});
        });
        for (int i = 0; i < 7; ++i) EXPECT_THAT(screen.At(i * 20 + 5, 5), Looks(shown[first + i].second)) << first + i;
    }
}

TEST_F(RenderTest, OnlyAChangedFrameIsDrawnAndOnlyUndrawnPicturesAreFreed) {
    SdlWindow window(SdlWindow::Kind::Offscreen, "", {200, 200});
    Renderer& renderer = window.GetRenderer();
    const Sprite kept = AddPicture("kept", {8, 8}, RED), dropped = AddPicture("dropped", {8, 8}, RED);
    DrawList list;
    // The result refers to the shared list, so it is valid only until the next call begins that
    // list anew.
    const auto frameOf = [&](const std::vector<Sprite>& sprites) -> const Mesh& {
        list.Begin({200, 200});
        for (const Sprite& sprite : sprites) list.DrawSprite(sprite, {sprite == kept ? 0.0f : 8.0f, 0, 8, 8});
        return list.Triangles();
    };

    EXPECT_TRUE(renderer.Prepare(frameOf({kept, dropped}), renderer.OutputSize(), 0));
    EXPECT_FALSE(renderer.Prepare(frameOf({kept, dropped}), renderer.OutputSize(), 1));
    EXPECT_TRUE(renderer.Prepare(frameOf({kept}), renderer.OutputSize(), 2));
    // Nothing is redrawn, yet kept must count as in use at 100, since the capture at 102 expects
    // it in memory. dropped was last part of a frame at 1.
    EXPECT_FALSE(renderer.Prepare(frameOf({kept}), renderer.OutputSize(), 100));
    renderer.Invalidate();
    EXPECT_TRUE(renderer.Prepare(frameOf({kept}), renderer.OutputSize(), 101));

    // Only a picture that was freed is read again.
    AddPicture("kept", {8, 8}, BLUE);
    AddPicture("dropped", {8, 8}, BLUE);
    const Bitmap screen = renderer.Capture(frameOf({kept, dropped}), {200, 200}, 102);
    // Both files hold blue by now, so red shows that the picture came from memory.
    EXPECT_THAT(screen.At(4, 4), Looks(RED));
    EXPECT_THAT(screen.At(12, 4), Looks(BLUE));
}

TEST_F(RenderTest, OnlyAnOpaqueBoxOverTheWholeScreenDropsWhatLiesUnderIt) {
    const auto piecesLeft = [](const Rect& area, float opacity, const Rect& clip) {
        DrawList list;
        list.Begin({200, 200});
        list.DrawBox({0, 0, 10, 10}, {RED});
        list.Push({}, opacity);
        list.PushClip(clip);
        list.DrawBox(area, {BLUE});
        return list.Triangles().Pieces.size();
    };
    const Rect screen{0, 0, 200, 200};
    // One piece means that the red box was dropped. In the other cases some of it would still
    // show: column 0, a hundredth of its colour, or row 0.
    EXPECT_EQ(piecesLeft(screen, 1, screen), 1);
    EXPECT_EQ(piecesLeft({1, 0, 300, 200}, 1, screen), 2);
    EXPECT_EQ(piecesLeft(screen, 0.99f, screen), 2);
    EXPECT_EQ(piecesLeft(screen, 1, {0, 1, 200, 200}), 2);
}

TEST_F(RenderTest, OverlaysAreDrawnBySortingOrderAndAFailingOneSparesTheRest) {
    const auto fill = [](Color color) { return [color](DrawList& list) { list.DrawBox({0, 0, 200, 200}, {color}); }; };
    AddSketch(fill(GREEN), 5);
    AddSketch(fill(BLUE), 9)->SetEnabled(false);
    AddSketch(fill(RED), 1);
    const Ref<Sketch> failing = AddSketch(
        [](DrawList& list) {
            // The clip is still open when the throw comes. If this empty clip stayed in force, the
            // green fill that follows at order 5 would not show.
            list.PushClip({});
            throw std::runtime_error("ink spilt");
        },
        2);

    const auto file = folder.Path() / "shots/frame.png";
    host.CaptureScreenshot(file);
    Step();
    // Disabled before the second frame, so the single error counted below is that of the first.
    failing->SetEnabled(false);
    Step();
    EXPECT_EQ(TestLog::Take("ink spilt"), 1);
    EXPECT_THAT(Png::Read(file).At(100, 100), Looks(GREEN));
}

} // namespace
