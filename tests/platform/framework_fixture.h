/*
 * Sets up a headless window system for tests and turns what its elements hear into text. A test
 * queues input on the backend, lets the system pump it, and can compare log with the events it
 * expects in order. Framework holds the whole setup without being a test itself, so it can also
 * serve as a base for other helpers; FrameworkFixture joins it to GoogleTest.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/picture_box.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace bm {

// A headless window system with one open window at (100, 50), and a log of what elements hear.
struct Framework {
    // The order matters: the backend is built on the fonts, the system on the backend and the
    // window on the system, and they are destroyed in the reverse order.
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window window{system, {100, 50, 300, 200}};
    std::vector<std::string> log;

    Framework() { window.Show(); }

    static std::string Mouse(const MouseArgs& a) {
        return "(" + std::to_string(a.button) + "," + std::to_string(a.x) + "," +
               std::to_string(a.y) + ")";
    }

    // Logs every event of the element as "name:Event(args)".
    void Record(Element& e, const std::string& name) {
        // The handlers keep their own copy of name, so the caller's string may go, but they reach
        // the log through this, so the Framework must outlive their last call.
        ElementEvents& ev = e.Events();
        ev.MouseDown.Connect(
            [this, name](const MouseArgs& a) { log.push_back(name + ":Down" + Mouse(a)); });
        ev.MouseUp.Connect(
            [this, name](const MouseArgs& a) { log.push_back(name + ":Up" + Mouse(a)); });
        ev.MouseMove.Connect(
            [this, name](const MouseArgs& a) { log.push_back(name + ":Move" + Mouse(a)); });
        ev.Click.Connect([this, name] { log.push_back(name + ":Click"); });
        ev.DblClick.Connect([this, name] { log.push_back(name + ":DblClick"); });
        // Key arguments come by non-const reference; the log only reads them, so recording does
        // not change them.
        ev.KeyDown.Connect([this, name](KeyArgs& k) {
            log.push_back(name + ":KeyDown(" + std::to_string(k.keyCode) + ")");
        });
        ev.KeyUp.Connect([this, name](KeyArgs& k) {
            log.push_back(name + ":KeyUp(" + std::to_string(k.keyCode) + ")");
        });
        ev.KeyPress.Connect([this, name](CharArgs& c) {
            log.push_back(name + ":KeyPress(" + std::to_string(c.keyAscii) + ")");
        });
        ev.GotFocus.Connect([this, name] { log.push_back(name + ":GotFocus"); });
        ev.LostFocus.Connect([this, name] { log.push_back(name + ":LostFocus"); });
        ev.DragOver.Connect([this, name](const DragArgs& d) {
            log.push_back(name + ":DragOver(" + std::to_string(d.x) + "," + std::to_string(d.y) +
                          "," + std::to_string(static_cast<int>(d.state)) + ")");
        });
        ev.DragDrop.Connect([this, name](const DragArgs& d) {
            log.push_back(name + ":DragDrop(" + std::to_string(d.x) + "," + std::to_string(d.y) +
                          ")");
        });
    }
};

struct FrameworkFixture : testing::Test, Framework {};

}  // namespace bm
