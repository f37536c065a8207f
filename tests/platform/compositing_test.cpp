#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "framework_fixture.h"
#include "platform/label.h"
#include "platform/raster/raster.h"
#include "platform/shape.h"

namespace bm {
namespace {

// Colours hold red in the lowest byte and blue in the highest.
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;
constexpr Color kGreen = 0x00FF00;

// The main window's layout in small: a board surface with the score bar lying over its top rows.
struct Compositing : FrameworkFixture {
    // Rectangles are left, top, width and height. The board covers rows 48 to 147 and the score
    // bar rows 24 to 71, so they share rows 48 to 71. The score bar is created later and therefore
    // lies on top.
    PictureBox board{window, {16, 48, 200, 100}, kBlack};
    PictureBox scoreBar{window, {0, 24, 300, 48}, kBlue};

    // Refreshing the board last does not bring it to the front; the order of the elements decides,
    // not the order of drawing.
    Compositing() {
        scoreBar.Refresh();
        board.Refresh();
    }
    Color At(int x, int y) const { return window.Screen().Pixel(x, y); }
};

TEST_F(Compositing, ALowerElementsRefreshNeverPaintsOverAHigherSibling) {
    board.Image().Fill(kRed);
    board.Refresh();
    EXPECT_EQ(At(20, 60), kBlue) << "the score bar covers the board's top rows";
    EXPECT_EQ(At(20, 71), kBlue);
    // The score bar ends at row 71 (24 + 48 - 1), so this is the first row of the board that can
    // be seen.
    EXPECT_EQ(At(20, 72), kRed);
    EXPECT_EQ(At(215, 147), kRed);
    EXPECT_EQ(At(216, 147), kBlack) << "the window's background";
}

TEST_F(Compositing, DrawingIntoThePersistentImageShowsOnlyAfterARefresh) {
    FillBox(board.Image(), 0, 30, 10, 10, kGreen);
    EXPECT_EQ(At(16, 78), kBlack);
    board.Refresh();
    EXPECT_EQ(At(16, 78), kGreen);
}

TEST_F(Compositing, DrawingStraightToTheScreenShowsUntilTheNextRefresh) {
    // The painter sees the area alone, its top-left pixel at (0, 0).
    board.DrawOnScreen({0, 30, 10, 10}, [](Surface& area) { FillBox(area, 0, 0, 10, 10, kGreen); });
    EXPECT_EQ(At(16, 78), kGreen);
    EXPECT_EQ(At(25, 87), kGreen);
    EXPECT_EQ(At(26, 78), kBlack);
    EXPECT_EQ(board.Image().Pixel(0, 30), kBlack) << "the persistent image is untouched";
    board.DrawOnScreen({10, 30, 10, 10}, [](Surface& area) { FillBox(area, 0, 0, 10, 10, kRed); });
    EXPECT_EQ(At(16, 78), kGreen) << "later areas draw beside the earlier ones";
    EXPECT_EQ(At(26, 78), kRed);
    // Drawing into the image while straight drawing shows changes nothing on the screen yet.
    FillBox(board.Image(), 0, 30, 20, 10, kBlue);
    // This painter draws nothing. The call shows that straight drawing in one place does not bring
    // in image changes waiting in another.
    board.DrawOnScreen({40, 30, 10, 10}, [](Surface&) {});
    EXPECT_EQ(At(16, 78), kGreen);
    EXPECT_EQ(At(26, 78), kRed);
    // Drawing straight to the screen under the score bar stays hidden beneath it.
    board.DrawOnScreen({0, 0, 10, 10}, [](Surface& area) { FillBox(area, 0, 0, 10, 10, kGreen); });
    EXPECT_EQ(At(16, 48), kBlue);
    board.Refresh();
    EXPECT_EQ(At(16, 78), kBlue) << "the image as drawn meanwhile";
    EXPECT_EQ(At(26, 78), kBlue);
    // The blue box in the image is 20 wide and ends at window column 35, so the black image shows
    // again from here.
    EXPECT_EQ(At(36, 78), kBlack);
}

TEST_F(Compositing, StraightDrawingStartsFromWhatTheScreenShows) {
    board.Image().Fill(kRed);
    board.Refresh();
    // Animation frames on one area: each frame receives the last one.
    for (int frame = 0; frame < 3; ++frame) {
        board.DrawOnScreen({20, 30, 30, 10}, [frame](Surface& area) {
            // Frame 0 paints the pixel at (0, 0) green. The later frames paint further right and
            // must find it still green.
            EXPECT_EQ(area.Pixel(0, 0), frame == 0 ? kRed : kGreen);
            FillBox(area, 10 * frame, 0, 10, 10, kGreen);
        });
    }
    EXPECT_EQ(At(36, 78), kGreen);
    EXPECT_EQ(At(65, 87), kGreen);
    // An area overlapping an earlier one starts from that drawing, and the image elsewhere.
    board.DrawOnScreen({40, 35, 20, 10}, [](Surface& area) {
        // The earlier area covers board pixels 20 to 49 by 30 to 39. This one starts at (40, 35),
        // so they share 10 columns and 5 rows; (10, 0) and (0, 5) are the first pixels outside
        // that part.
        EXPECT_EQ(area.Pixel(0, 0), kGreen);
        EXPECT_EQ(area.Pixel(10, 0), kRed);
        EXPECT_EQ(area.Pixel(0, 5), kRed);
        FillBox(area, 5, 0, 10, 10, kBlue);
    });
    EXPECT_EQ(At(56, 83), kGreen);
    EXPECT_EQ(At(61, 83), kBlue);
    EXPECT_EQ(At(70, 92), kBlue);
    EXPECT_EQ(At(75, 92), kRed);
}

TEST_F(Compositing, StraightDrawingStaysWithinTheSurface) {
    // The board's last pixel is window pixel (215, 147); beyond it lies the window's background.
    board.DrawOnScreen({190, 90, 20, 20},
                       [](Surface& area) { FillBox(area, 0, 0, 20, 20, kGreen); });
    EXPECT_EQ(At(215, 147), kGreen);
    EXPECT_EQ(At(216, 147), kBlack);
    EXPECT_EQ(At(215, 148), kBlack);
    board.DrawOnScreen({-5, -5, 0, 10}, [](Surface&) { ADD_FAILURE() << "an empty area paints"; });
}

// While held, changes are composed at once but presented together when the hold ends, as the
// areas that changed: apart ones apart, overlapping ones merged, also when a later area bridges
// two earlier ones.
TEST_F(Compositing, AHoldPresentsTheChangedAreasTogetherMergingTheOverlappingOnes) {
    std::vector<std::vector<Rect>> presents;
    backend.onPresent = [&](Window&, std::span<const Rect> areas) {
        presents.emplace_back(areas.begin(), areas.end());
    };
    {
        const Window::PresentHold hold(window);
        {
            const Window::PresentHold inner(window);
            FillBox(scoreBar.Image(), 10, 30, 20, 10, kRed);
            scoreBar.Refresh();
        }
        for (const Rect& box : {Rect{100, 80, 10, 10}, Rect{102, 92, 14, 4}}) {
            FillBox(board.Image(), box.left, box.top, box.width, box.height, kGreen);
            board.Refresh();
        }
        // Beside the first green box and over the second: merged with the second, it overlaps
        // the first.
        FillBox(board.Image(), 114, 82, 4, 12, kRed);
        board.Refresh();
        EXPECT_TRUE(presents.empty()) << "nothing goes while a hold lives";
        EXPECT_EQ(At(131, 131), kRed) << "but the screen image has it";
    }
    ASSERT_EQ(presents.size(), 1u);
    std::vector<Rect> areas = presents.front();
    std::ranges::sort(areas, {}, [](const Rect& r) { return std::pair{r.top, r.left}; });
    EXPECT_EQ(areas, (std::vector<Rect>{{10, 54, 20, 10}, {116, 128, 18, 16}}));
    backend.onPresent = nullptr;
}

TEST_F(Compositing, ZOrderVisibilityAndMovesRecompose) {
    board.Image().Fill(kRed);
    // No Refresh follows the fill: changing the order recomposes the window and shows the image as
    // it is now.
    board.ZOrder(ZPosition::Front);
    EXPECT_EQ(At(20, 60), kRed);
    board.SetVisible(false);
    // Hiding the board uncovers the score bar here and the window's background further down.
    EXPECT_EQ(At(20, 60), kBlue);
    EXPECT_EQ(At(20, 100), kBlack);
    board.SetVisible(true);
    board.Move(100, 48, 200, 100);
    EXPECT_EQ(At(20, 100), kBlack) << "the old place shows what lies below";
    EXPECT_EQ(At(100, 100), kRed);
}

TEST_F(Compositing, ChildrenAreClippedToTheirContainer) {
    // The place is relative to the score bar, so the child starts at window row 24 + 40 = 64 and
    // would reach row 93, but the bar ends at row 71.
    PictureBox child{scoreBar, {290, 40, 30, 30}, kGreen};
    child.Refresh();
    EXPECT_EQ(At(295, 70), kGreen);
    EXPECT_EQ(At(295, 72), kBlack) << "below the score bar the child is cut off";
}

TEST_F(Compositing, AShapeFrameInvertsWhatLiesBelowIt) {
    Shape frame{window, {50, 100, 10, 5}};
    frame.SetBorderColor(0xFFFFFF);
    EXPECT_EQ(At(50, 100), 0xFFFFFF) << "black inverted";
    EXPECT_EQ(At(59, 104), 0xFFFFFF);
    EXPECT_EQ(At(51, 101), kBlack) << "the inside stays";
    board.Image().Fill(kRed);
    board.Refresh();
    // The border is worked out anew from what lies below: 0x0000FF inverted is 0xFFFF00. Inverting
    // the pixels already on the screen would give a wrong colour after each refresh.
    EXPECT_EQ(At(50, 100), 0xFFFF00) << "red inverted";
    frame.SetVisible(false);
    EXPECT_EQ(At(50, 100), kRed);
}

TEST_F(Compositing, ResizingKeepsTheImageAndFillsTheNewPartWithTheBackground) {
    scoreBar.Image().SetPixel(0, 0, kRed);
    // The bar grows from 300×48 to 310×50, so column 305 and row 49 are new, while the red pixel
    // must survive.
    scoreBar.Move(0, 24, 310, 50);
    EXPECT_EQ(scoreBar.Image().Pixel(0, 0), kRed);
    EXPECT_EQ(scoreBar.Image().Pixel(305, 10), kBlue);
    EXPECT_EQ(scoreBar.Image().Pixel(10, 49), kBlue);
}

TEST_F(Compositing, LabelsDrawTheirCaptionOverTheirBackground) {
    // The label starts at row 150, just below the board, so only the window's background can show
    // through once it is transparent.
    Label label{window, {200, 150, 40, 20}};
    label.SetBackColor(kBlue);
    label.SetForeColor(kRed);
    label.Font().SetSize(10);
    label.SetCaption(u"ab");
    EXPECT_EQ(At(200, 150), kRed);   // the first box of the test font
    EXPECT_EQ(At(204, 150), kBlue);  // the gap between characters
    EXPECT_EQ(At(239, 169), kBlue);
    label.SetTransparent(true);
    EXPECT_EQ(At(239, 169), kBlack);
}

// A surface makes its image only when first drawn on; until then it must look and grow exactly
// as one whose image was made at once.
TEST(UnmadeImage, LooksAndGrowsLikeAMadeOne) {
    using Steps = std::function<void(PictureBox&)>;
    // Both boxes go through the same steps, and only their equality is checked, not which colour a
    // step should give.
    const std::vector<std::pair<const char*, Steps>> cases = {
        {"untouched", [](PictureBox&) {}},
        {"new back colour, not cleared", [](PictureBox& p) { p.SetBackColor(kRed); }},
        {"new back colour, cleared",
         [](PictureBox& p) {
             p.SetBackColor(kRed);
             p.Cls();
         }},
        {"grown", [](PictureBox& p) { p.Move(p.Left(), p.Top(), 80, 60); }},
        {"grown in a new back colour",
         [](PictureBox& p) {
             p.SetBackColor(kGreen);
             p.Move(p.Left(), p.Top(), 80, 60);
         }},
        {"cleared, then grown in another colour",
         [](PictureBox& p) {
             p.SetBackColor(kRed);
             p.Cls();
             p.SetBackColor(kGreen);
             p.Move(p.Left(), p.Top(), 80, 60);
         }},
        {"shrunk", [](PictureBox& p) { p.Move(p.Left(), p.Top(), 20, 10); }},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        Framework f;
        PictureBox made{f.window, {0, 0, 50, 40}, kBlue};
        PictureBox unmade{f.window, {150, 0, 50, 40}, kBlue};
        // Called only for its effect: it makes the image before the steps run, while the other box
        // goes through them without one.
        made.Image();
        steps(made);
        steps(unmade);
        made.Refresh();
        unmade.Refresh();
        // The scan is larger than the biggest box, 80×60, so it also catches drawing outside the
        // edges. The boxes start 150 columns apart and never overlap.
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(f.window.Screen().Pixel(150 + x, y), f.window.Screen().Pixel(x, y))
                    << x << "," << y;
        }
        // This must come after the screen comparison, because asking for the image makes it.
        EXPECT_EQ(unmade.Image(), made.Image());
    }
}

}  // namespace
}  // namespace bm
