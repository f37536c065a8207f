/*
 * Tests custom controls through Counter, a small control with one stored property and a child
 * part. PlaceFresh gives the property its initial value, LoadSettings and SaveSettings carry it
 * through a PropertyStore, and SetStep marks it as changed. The other tests cover key handling
 * shared with the part, and an array that creates its elements by a factory.
 */
#include "platform/user_control.h"

#include "framework_fixture.h"
#include "platform/control_array.h"

namespace bm {
namespace {

// A small custom control: one persisted property and a part of its own.
class Counter final : public UserControl {
  public:
    explicit Counter(Element& parent)
        : UserControl(parent, {0, 0, 40, 20}, 0xC0C0C0), part_(*this, {5, 5, 10, 10}) {
        // Lets the control's own KeyDown handler see keys pressed while its part has the focus.
        SetKeyPreview(true);
        Events().KeyDown.Connect([this](KeyArgs& k) {
            if (k.keyCode == key::kUp) SetStep(step_ + 1);
        });
        Events().MouseDown.Connect([this](const MouseArgs&) { Clicked.Raise(step_); });
    }
    int Step() const { return step_; }
    void SetStep(int step) {
        step_ = step;
        PropertyChanged("Step");
    }
    PictureBox& Part() { return part_; }
    Event<int> Clicked;

  protected:
    // 5 differs from the member's 0 and the stored default 1, so a test can tell where the value
    // came from.
    void InitProperties() override { step_ = 5; }
    void ReadProperties(const PropertyStore& store) override { step_ = ReadLong(store, "Step", 1); }
    // This default must equal the one in ReadProperties: a step of 1 is not stored, and reading
    // then has to supply the 1.
    void WriteProperties(PropertyStore& store) const override { store.Write("Step", step_, 1); }

  private:
    int step_ = 0;
    PictureBox part_;
};

TEST_F(FrameworkFixture, ACustomControlGoesThroughItsLifeCycle) {
    Counter fresh{window};
    fresh.PlaceFresh();
    EXPECT_EQ(fresh.Step(), 5);
    const PropertyStore saved = fresh.SaveSettings();
    // Written as "Step" and found as "step": the case of the name does not matter. The fallback 0
    // would show a missing entry.
    EXPECT_EQ(ReadLong(saved, "step", 0), 5);

    Counter loaded{window};
    loaded.LoadSettings(saved);
    EXPECT_EQ(loaded.Step(), 5);
    loaded.SetStep(1);
    EXPECT_EQ(loaded.ChangedProperties(), (std::set<std::string>{"step"}));
    EXPECT_TRUE(loaded.SaveSettings().Entries().empty()) << "the write default is not stored";
}

TEST_F(FrameworkFixture, ACustomControlSeesTheKeysOfItsPartsFirst) {
    Counter counter{window};
    Record(counter.Part(), "part");
    counter.Part().SetFocus();
    backend.PressKey(window, key::kUp);
    system.Pump();
    EXPECT_EQ(counter.Step(), 1);
    // The preview does not swallow the key; the part still gets its own KeyDown.
    EXPECT_EQ(log, (std::vector<std::string>{"part:GotFocus", "part:KeyDown(38)"}));
}

TEST_F(FrameworkFixture, AControlArrayCreatesElementsOnDemandAndNumbersThem) {
    ControlArray<Counter> counters([this](int) { return std::make_unique<Counter>(window); });
    std::vector<int> clicked;
    for (int i = 0; i < 3; ++i) {
        Counter& c = counters.Load(i);
        // The elements start at x 0, 50 and 100, each 40 wide. A click at x 130 falls in element 2
        // and one at x 30 in element 0, both clear of the inner part.
        c.Move(50 * i, 100, 40, 20);
        c.Clicked.Connect([&clicked, &c](int) { clicked.push_back(c.Index()); });
    }
    EXPECT_EQ(&counters.Load(1), &counters[1]) << "loading an existing index keeps the element";
    backend.ClickAt(window, 130, 115);
    backend.ClickAt(window, 30, 115);
    system.Pump();
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
    counters.Unload(2);
    EXPECT_FALSE(counters.Exists(2));
    // Unlike Load, the index operator does not create a missing element.
    EXPECT_THROW(counters[2], std::out_of_range);
}

}  // namespace
}  // namespace bm
