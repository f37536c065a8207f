// The framework's Yes/No box: its keys and clicks, its modality, where it stands, how it lays
// out its text, and its picture against golden/.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework_fixture.h"
#include "golden_picture.h"
#include "platform/question_box.h"

namespace bm {
namespace {

// The question asked unless a test passes its own. Tests that vary the text or the captions change
// a copy, so the rest of the question stays as here.
const Question kDelete{u"クリアデータの削除", u"クリアデータを削除しますか?",
                       MessageIcon::Information, u"はい", u"いいえ"};

// The owner at (100, 50), 300 x 200, on a 1024 x 768 desktop; questions with no answer queued
// come up in the box.
struct Asking : Framework {
    Asking() { backend.askInBoxes = true; }

    // Asks; when the loop waits, `play` gets the box, queues its input once, and is not called
    // again (a second wait would mean the input did not answer).
    bool Ask(const std::function<void(QuestionBox&)>& play, const Question& question = kDelete) {
        return AskOver(&window, play, question);
    }
    // AskYesNo returns only once the question is answered, so the input cannot be sent after the
    // call. It is sent from inside, by the onIdle hook, which the waiting loop calls; a null owner
    // asks without one.
    bool AskOver(Window* owner, const std::function<void(QuestionBox&)>& play,
                 const Question& question = kDelete) {
        bool played = false;
        // The ASSERT macros return from this lambda alone, not from the test, and need it to
        // return void.
        backend.onIdle = [&] {
            ASSERT_FALSE(played) << "the box is still waiting after its input";
            played = true;
            // The front window is the last in OpenWindows. The cast gives null when that window is
            // not a question box, which the next check reports before play could use it.
            box = dynamic_cast<QuestionBox*>(system.OpenWindows().back());
            ASSERT_NE(box, nullptr) << "no box in front";
            play(*box);
        };
        const bool yes = system.AskYesNo(owner, question);
        // The hook refers to locals of this call, so it must be gone before they are: tests go on
        // to pump the same system.
        backend.onIdle = nullptr;
        box = nullptr;  // gone with the question
        return yes;
    }

    // Works only while play runs, because it dereferences box. The same holds for Click.
    void Key(int code, int shift = 0) {
        backend.PressKey(*box, code, shift);
        backend.ReleaseKey(*box, code, shift);
    }
    // Aims at the button's middle, in the box's own window pixels, so it holds wherever the layout
    // puts the button.
    void Click(const Element& button) {
        const Rect r = button.WindowRect();
        backend.ClickAt(*box, r.left + r.width / 2, r.top + r.height / 2);
    }

    // Set by the hook just before play runs and null again once the question is answered.
    QuestionBox* box = nullptr;
};

// Asking is kept apart from testing::Test so that the parameterized picture test, which has
// another base, can create one as a local.
struct QuestionBoxTest : testing::Test, Asking {};

struct KeyCase {
    const char* name;
    std::vector<std::pair<int, int>> keys;  // code, shift
    bool yes;
};

// Each case asks anew and so starts with Yes focused. The answer shows where the focus ended: Tab,
// Tab, Return goes Yes, No, Yes and answers true.
TEST_F(QuestionBoxTest, KeysAnswerWithTheFocusedButtonAndEscapeSaysNo) {
    const KeyCase cases[] = {
        {"Return on Yes, focused when shown", {{key::kReturn, 0}}, true},
        {"Space on Yes", {{key::kSpace, 0}}, true},
        {"Escape", {{key::kEscape, 0}}, false},
        {"Escape with No focused", {{key::kTab, 0}, {key::kEscape, 0}}, false},
        {"Tab to No", {{key::kTab, 0}, {key::kReturn, 0}}, false},
        {"Tab twice wraps to Yes", {{key::kTab, 0}, {key::kTab, 0}, {key::kReturn, 0}}, true},
        {"Shift+Tab", {{key::kTab, kShiftKey}, {key::kReturn, 0}}, false},
        {"Right", {{key::kRight, 0}, {key::kReturn, 0}}, false},
        {"Left", {{key::kLeft, 0}, {key::kReturn, 0}}, false},
        {"Down then Up", {{key::kDown, 0}, {key::kUp, 0}, {key::kReturn, 0}}, true},
        {"Space on No", {{key::kRight, 0}, {key::kSpace, 0}}, false},
        {"other keys do nothing", {{'Y', 0}, {key::kDelete, 0}, {key::kReturn, 0}}, true},
    };
    for (const KeyCase& c : cases) {
        const bool yes = Ask([&](QuestionBox&) {
            // The whole sequence is queued in one go. Its last key has to answer, or the loop
            // waits a second time and the check in AskOver fails.
            for (const auto& [code, shift] : c.keys) Key(code, shift);
        });
        EXPECT_EQ(yes, c.yes) << c.name;
    }
}

// Only the focus and the look count here, so the answer is not checked; the closing Escape just
// ends the question.
TEST_F(QuestionBoxTest, YesIsFocusedWhenShownAndTabShowsTheFocusOnNo) {
    Ask([&](QuestionBox& b) {
        EXPECT_TRUE(b.cmdYes.HasFocus());
        const Rect yes = b.cmdYes.WindowRect();
        const Rect no = b.cmdNo.WindowRect();
        // The focused button's black frame; the other keeps its white highlight.
        EXPECT_EQ(b.Screen().Pixel(yes.left, yes.top), kBlack);
        EXPECT_EQ(b.Screen().Pixel(no.left, no.top), kWhite);
        backend.PressKey(b, key::kTab);
        // Pumping inside play handles the Tab at once, so the focus and the redrawn frames can be
        // read while the box is still up.
        system.Pump();
        EXPECT_TRUE(b.cmdNo.HasFocus());
        EXPECT_EQ(b.Screen().Pixel(yes.left, yes.top), kWhite);
        EXPECT_EQ(b.Screen().Pixel(no.left, no.top), kBlack);
        Key(key::kEscape);
    });
}

TEST_F(QuestionBoxTest, AClickOnAButtonAnswersWithIt) {
    EXPECT_TRUE(Ask([&](QuestionBox& b) { Click(b.cmdYes); }));
    EXPECT_FALSE(Ask([&](QuestionBox& b) { Click(b.cmdNo); }));
    // Pressed on Yes and let go outside it: no answer; the press gave Yes the focus.
    EXPECT_FALSE(Ask([&](QuestionBox& b) {
        // Tab first puts the focus on No. The press and the release 20 pixels above the button
        // must then leave the question open; had they answered Yes, the Escape would come too late
        // to make it No.
        Key(key::kTab);
        const Rect r = b.cmdYes.WindowRect();
        backend.PressButton(b, r.left + 5, r.top + 5);
        backend.ReleaseButton(b, r.left + 5, r.top - 20);
        Key(key::kEscape);
    }));
    EXPECT_TRUE(Ask([&](QuestionBox& b) {
        // The same input but ended with Return, which answers with the focused button. Tab had
        // moved the focus to No, so a Yes shows that the press brought it back.
        Key(key::kTab);
        const Rect r = b.cmdYes.WindowRect();
        backend.PressButton(b, r.left + 5, r.top + 5);
        backend.ReleaseButton(b, r.left + 5, r.top - 20);
        Key(key::kReturn);
    }));
    // A press on the title strip or the text leaves the focus where it was.
    EXPECT_FALSE(Ask([&](QuestionBox& b) {
        // With No focused beforehand, a Return that answers No shows that neither click moved the
        // focus back to Yes.
        Key(key::kTab);
        backend.ClickAt(b, 20, 10);
        backend.ClickAt(b, 20, b.lbText[0]->Top() + 2);
        Key(key::kReturn);
    }));
}

TEST_F(QuestionBoxTest, TheOwnerHearsNothingWhileTheBoxIsUpAndIsInFrontAfterwards) {
    // A second open window, so that finding the owner last in OpenWindows afterwards means
    // something.
    Window other{system, {600, 50, 100, 100}};
    other.Show();
    PictureBox pic{window, {0, 0, 300, 200}};
    Record(window, "window");
    Record(pic, "pic");
    const bool yes = Ask([&](QuestionBox&) {
        // The owner's input is queued ahead of the Return, so the loop meets it while the box is
        // still up. It has to be dropped, not kept until the box has gone.
        backend.ClickAt(window, 50, 50);
        backend.PressKey(window, 'A');
        backend.TurnWheel(window, 50, 50, 1);
        Key(key::kReturn);
    });
    EXPECT_TRUE(yes);
    // Google Test evaluates the streamed part only when the check fails, so front is not called on
    // an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(system.OpenWindows().back(), &window);
    EXPECT_EQ(system.OpenWindows().size(), 2u) << "the box has gone";
    // And hears again.
    backend.ClickAt(window, 50, 50);
    system.Pump();
    EXPECT_FALSE(log.empty());
}

// The player who closes the program means to leave now: the question is answered No before the
// keys typed after the request, and the asker goes on with that answer before the program quits.
TEST_F(QuestionBoxTest, ACloseRequestAnswersNoAndQuitsOnceTheAskerHasGoneOn) {
    std::vector<std::string> order;
    system.QuitRequested.Connect([&] { order.push_back("quit"); });
    const bool yes = Ask([&](QuestionBox&) {
        backend.RequestQuit();
        // With Yes focused this Return would answer Yes, so a No shows that the earlier close
        // request was handled first.
        Key(key::kReturn);
    });
    order.push_back(yes ? "yes" : "no");
    // The answer is already in the list here. Had QuitRequested fired while the question was still
    // open, "quit" would stand before "no".
    system.Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"no", "quit"}));
}

TEST_F(QuestionBoxTest, TheWindowManagersCloseOnTheBoxSaysNoAndQuitsNothing) {
    std::vector<std::string> order;
    system.QuitRequested.Connect([&] { order.push_back("quit"); });
    const bool yes = Ask([&](QuestionBox& asked) { backend.RequestClose(asked); });
    order.push_back(yes ? "yes" : "no");
    // Gives a quit request left in the queue the chance to be heard, so the list with "no" alone
    // rules one out.
    system.Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"no"}));
}

TEST_F(QuestionBoxTest, TheTitleStripDragsTheBox) {
    Ask([&](QuestionBox& b) {
        // Read before the drag. The pointer goes from (30, 10) to (50, 5), so the box must move by
        // 20 and -5.
        const Point at{b.Left(), b.Top()};
        backend.PressButton(b, 30, 10);
        backend.MovePointer(b, 50, 5);
        backend.ReleaseButton(b, 50, 5);
        system.Pump();
        EXPECT_EQ(Point(b.Left(), b.Top()), (Point{at.x + 20, at.y - 5}));
        Key(key::kEscape);
    });
}

struct PlaceCase {
    const char* name;
    Rect owner;    // empty: no owner
    Point centre;  // the box's centre, or where its corner is held on the desktop
    // True when the desktop's edge decides. A centre with x = 0 is then compared with the top left
    // corner, any other with the bottom right.
    bool corner;
};

TEST_F(QuestionBoxTest, TheBoxStandsCentredOnItsOwnerAndOnTheDesktop) {
    const PlaceCase cases[] = {
        {"on the owner", {100, 50, 300, 200}, {250, 150}, false},
        {"on a large owner", {10, 20, 800, 600}, {410, 320}, false},
        {"without an owner: on the desktop", {}, {512, 384}, false},
        {"an owner past the right and bottom: the box ends at the desktop's",
         {900, 700, 300, 200},
         {1024, 768},
         true},
        {"an owner past the left and top: the box starts at the desktop's",
         {-250, -150, 300, 200},
         {0, 0},
         true},
    };
    for (const PlaceCase& c : cases) {
        // Built for the case without an owner too, but then neither shown nor passed on.
        Window owner{system, c.owner};
        if (!c.owner.Empty()) owner.Show();
        AskOver(c.owner.Empty() ? nullptr : &owner, [&](QuestionBox& b) {
            const Rect r = b.Bounds();
            if (!c.corner) {
                // One pixel of play, since halving an odd size rounds. In the first case the
                // owner's middle is 100 + 300 / 2 = 250 across and 50 + 200 / 2 = 150 down.
                EXPECT_LE(std::abs(r.left + r.width / 2 - c.centre.x), 1) << c.name;
                EXPECT_LE(std::abs(r.top + r.height / 2 - c.centre.y), 1) << c.name;
            } else if (c.centre.x == 0) {
                EXPECT_EQ(Point(r.left, r.top), c.centre) << c.name;
            } else {
                // The owner's middle, (1050, 800), lies beyond the 1024 x 768 desktop, so a
                // centred box would stick out and is held at the right and bottom edges.
                EXPECT_EQ(Point(r.Right(), r.Bottom()), c.centre) << c.name;
            }
            Key(key::kEscape);
        });
    }
}

struct TextCase {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> lines;
};

TEST_F(QuestionBoxTest, TheTextIsBrokenIntoLinesNoWiderThanTheLimit) {
    // The fixed-cell font: a full-width character is 9 pixels, a half-width one 4; a line takes
    // at most 400 pixels, so 44 full-width or 100 half-width characters.
    const std::u16string full44(44, u'あ');
    const std::u16string half99(99, u'a');
    // 44 full-width characters take 396 pixels and a 45th would make 405. 99 half-width ones and a
    // space take exactly 400, so "bb" goes to the next line. In "a " with 98 b's the line is full
    // at 400; breaking at the space would leave 98 * 4 + 9 = 401 for the rest, hence the break
    // before the last character.
    const TextCase cases[] = {
        {"one short line", u"消しますか?", {u"消しますか?"}},
        {"its own line breaks", u"一行目\r\n二行目\n", {u"一行目", u"二行目", u""}},
        {"full-width: before the character that does not fit", full44 + u"いう", {full44, u"いう"}},
        {"at the last space, the space dropped", half99 + u" bb cc", {half99, u"bb cc"}},
        {"where the rest after the space would not fit either: before the character",
         u"a " + std::u16string(98, u'b') + u"あ",
         {u"a " + std::u16string(98, u'b'), u"あ"}},
        {"the text of a failed save",
         u"記録を保存できませんでした。(" + std::u16string(60, u'a') + u") もう一度試しますか?",
         {u"記録を保存できませんでした。(" + std::u16string(60, u'a') + u")",
          u"もう一度試しますか?"}},
    };
    for (const TextCase& c : cases) {
        Question question = kDelete;
        question.text = c.text;
        Ask(
            [&](QuestionBox& b) {
                std::vector<std::u16string> lines;
                for (const auto& label : b.lbText) {
                    lines.push_back(label->Caption());
                    // The labels' right ends must leave a margin of 14 pixels inside the box.
                    EXPECT_LE(label->Bounds().Right(), b.Width() - 14) << c.name;
                }
                EXPECT_EQ(lines, c.lines) << c.name;
                Key(key::kEscape);
            },
            question);
    }
}

TEST_F(QuestionBoxTest, TheCallerNamesTheButtonsAndTheirWidthFollowsTheLongerCaption) {
    Question question = kDelete;
    question.yes = u"Yes, reset the count";
    question.no = u"No";
    Ask(
        [&](QuestionBox& b) {
            EXPECT_EQ(b.cmdYes.Caption(), question.yes);
            EXPECT_EQ(b.cmdNo.Caption(), u"No");
            EXPECT_EQ(b.Caption(), question.title);
            EXPECT_EQ(b.cmdYes.Width(), b.cmdNo.Width());
            // The longer caption has 20 half-width characters of 4 pixels, 80 in all, and 16 are
            // added for the space around it. The short "No" gets the same width.
            EXPECT_GE(b.cmdYes.Width(), 20 * 4 + 16);
            EXPECT_LE(b.cmdNo.Bounds().Right(), b.Width() - 14);
            Key(key::kEscape);
        },
        question);
}

TEST_F(QuestionBoxTest, ScriptedAnswersComeFirstAndEveryQuestionIsRecorded) {
    // One answer for two questions: the first uses it up, so the second has to come up in the box.
    backend.answers = {true};
    EXPECT_TRUE(system.AskYesNo(&window, kDelete)) << "scripted, no box";
    EXPECT_FALSE(Ask([&](QuestionBox&) { Key(key::kEscape); }));
    ASSERT_EQ(backend.questions.size(), 2u);
    // Index 1 is the question answered in the box, so recording is not limited to scripted ones.
    EXPECT_EQ(backend.questions[1].yes, u"はい");
    EXPECT_EQ(backend.questions[1].no, u"いいえ");
}

struct PictureCase {
    const char* name;
    Question question;
    std::vector<int> keys;
};

// Google Test finds this overload by argument-dependent lookup and prints the name instead of the
// parameter's raw bytes.
void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

class QuestionBoxPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(QuestionBoxPicture, MatchesTheStoredPicture) {
    const PictureCase& c = GetParam();
    Asking test;
    Surface shown;
    test.Ask(
        [&](QuestionBox& b) {
            for (int code : c.keys) test.backend.PressKey(b, code);
            // The keys must be handled before the picture is taken, or the second case would still
            // show Yes focused.
            test.system.Pump();
            // Kept in a Surface outside the lambda, because the box no longer exists when Ask
            // returns.
            shown = b.Screen();
            test.Key(key::kEscape);
        },
        c.question);
    bool rewrote = false;
    const std::string difference = MatchGolden(shown, BM_GOLDEN_PICTURES, c.name, rewrote);
    // A picture just rewritten has been compared with nothing, so the test counts as skipped, not
    // passed.
    if (rewrote) GTEST_SKIP() << "rewrote the picture of " << c.name;
    EXPECT_TRUE(difference.empty()) << c.name << ": " << difference;
}

// The name serves both as the test's suffix and as the picture's name, so it must be unique and
// keep to letters, digits and underscores. The second case adds the warning icon, a long text and
// the focus on No.
INSTANTIATE_TEST_SUITE_P(
    Box, QuestionBoxPicture,
    testing::Values(PictureCase{"question_box", kDelete, {}},
                    PictureCase{"question_box_no_focused",
                                {u"Saving the records",
                                 u"The records could not be saved. (No space left on device: "
                                 u"the disk that holds the records is full) Try again?",
                                 MessageIcon::Warning, u"Yes", u"No"},
                                {key::kTab}}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bm
