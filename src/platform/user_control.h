#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/drawing_surface.h"
#include "platform/property_store.h"

namespace bm {

// The base of a custom control (`UcButton`, `UCList`): a drawing surface with a persistent image
// that takes the focus, plus what its host gives it.
//
// Life cycle, driven by the container that holds the control:
//   1. construction (the control's creation step);
//   2. PlaceFresh() for a control newly placed with no stored settings, or LoadSettings(store)
//      for one loaded from its container's stored settings;
//   3. resizes by the host (Move, SetWidth, ...) raise Events().Resize;
//   4. SaveSettings() asks the control to write its settings into a fresh store;
//   5. destruction (the control's destructor).
// Input reaches the control through Events(), like any element: the control connects its own
// handlers there and raises its own events to its container synchronously. With key preview on,
// it sees the keys of its focused parts before they do.
class UserControl : public DrawingSurface {
  public:
    bool CanFocus() const override { return true; }

    void PlaceFresh() { InitProperties(); }
    void LoadSettings(const PropertyStore& store) { ReadProperties(store); }
    PropertyStore SaveSettings() const {
        PropertyStore store;
        WriteProperties(store);
        return store;
    }

    // Called by a property setter: the property changed, so the host will save it. The host
    // remembers the keys (lower case) for the next save.
    void PropertyChanged(std::string_view key);
    const std::set<std::string>& ChangedProperties() const { return changed_; }

  protected:
    UserControl(Element& parent, Rect bounds, Color backColor)
        : DrawingSurface(&parent, bounds, backColor) {}

    // Fresh placement: the control's own defaults.
    virtual void InitProperties() {}
    // Loading: read each key from the store, with its read default.
    virtual void ReadProperties(const PropertyStore&) {}
    // Saving: write each key with its write default.
    virtual void WriteProperties(PropertyStore&) const {}

  private:
    std::set<std::string> changed_;
};

}  // namespace bm
