/*
 * Draws small canvases on a host of fixed size and checks them through screenshots, pointer hits
 * and screen positions. Screenshots count y from the top, while pointer and screen positions count
 * it from the bottom.
 */
#include "engine/scene/canvas/canvas.h"

#include "engine/scene/canvas/canvas_text.h"
#include "engine/scene/canvas/layout_rect.h"
#include "support/engine_test.h"

namespace {

using CanvasTest = EngineTest;

TEST_F(CanvasTest, DrawsAndIsHitWhereItsRectanglesLie) {
    host.Size = {400, 200};
    const auto root = Instantiate(R"({
        "components": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [200, 200]}},
        "children": [
            {"components": {"LayoutRect": {"stretch": true}, "CanvasImage": {"color": "#000000"}}},
            {"name": "Mask", "components": {"LayoutRect": {"box": [20, 10, 100, 40]}, "RectMask": {"padding": [0, 20, 0, 0]},
                                            "CanvasGroup": {"alpha": 0.5}},
             "children": [{"components": {"LayoutRect": {"stretch": true}, "CanvasImage":
                 {"color": "#ff0000", "fill": "Horizontal", "fillOrigin": 1, "fillAmount": 0.25, "pointerTarget": true}}}]}]})");
    // The 200 wide reference on a 400 wide screen gives a scale of 2, so the box spans x 40 to 240
    // and y 20 to 100. The fill keeps the right quarter, from x 190, and the padding cuts 40
    // pixels off the top, which leaves y 60 to 100. Half alpha over black makes red 0.5.
    Step();
    const Bitmap screen = host.Screenshot();
    EXPECT_NEAR(screen.At(215, 80).R, 0.5, 0.02);
    for (const auto& [x, y] : {std::pair(185, 80), {245, 80}, {215, 55}, {215, 105}}) EXPECT_EQ(screen.At(x, y).R, 0);

    // Height 120 from the bottom is row 80 of the screenshot, inside the visible part; 80 is row
    // 120, below the box.
    EXPECT_TRUE(root->Get<Canvas>()->BlocksPointer({215, 120}));
    EXPECT_FALSE(root->Get<Canvas>()->BlocksPointer({215, 80}));

    const auto rect = root->Find("Mask")->Get<LayoutRect>();
    EXPECT_EQ(rect->ScreenPosition(), Vec2(140, 140));
    rect->SetScreenPosition({10, 30});
    EXPECT_EQ(rect->ScreenPosition(), Vec2(10, 30));
}

TEST_F(CanvasTest, TextIsInkedUpToItsLimitAndBoldIsHeavier) {
    host.Size = {400, 100};
    const auto text = Instantiate(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"LayoutRect": {"stretch": true}, "CanvasImage": {"color": "#000000"}}},
        {"components": {"LayoutRect": {"stretch": true}, "CanvasText": {"font": "Courier Prime", "size": 40}}}]})")
                          ->GetInChildren<CanvasText>();
    // Adds up the red of every pixel. The background is black, so only the text contributes.
    const auto ink = [&](const char* markup, int limit) {
        text->SetText(markup);
        text->VisibleCharacters = limit;
        Step();
        const Bitmap screen = host.Screenshot();
        float sum = 0;
        for (int i = 0; i < 400 * 100; ++i) sum += screen.At(i % 400, i / 400).R;
        return sum;
    };
    const float four = ink("ññññ", 4);
    EXPECT_GT(four, 400);
    // The limit counts characters, not bytes: ñ takes two bytes in UTF-8, yet a limit of 1 inks
    // one whole letter, a quarter of four equal ones.
    EXPECT_NEAR(ink("ññññ", 1), four / 4, 5);
    EXPECT_GT(ink("<b>ññññ</b>", 4), four * 1.2f);
}

} // namespace
