// The X error handling the SDL backend installs: SDL wakes its waiting loop by sending an event to
// one of our windows over a connection of its own, and a window closed meanwhile (the records
// screen) makes that send fail. Needs an X server (the test script starts one).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_backend.h"
#include "platform/ttf/ttf_font_engine.h"

// After GoogleTest and our headers: Xlib's macros (None, Bool) would break their declarations.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "platform/sdl/x11_session.h"

namespace bm {
namespace {

// Stands for the handler that was there before ours (Xlib's, which ends the process).
int handedOn = 0;
int lastRequest = 0;
int RecordError(Display*, XErrorEvent* error) {
    ++handedOn;
    lastRequest = error->request_code;
    return 0;
}

TEST(ForgiveSendsToClosedWindows, LetsASendToAGoneWindowPassAndHandsOtherErrorsOn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server";
    Display* owner = XOpenDisplay(nullptr);
    Display* sender = XOpenDisplay(nullptr);
    ASSERT_TRUE(owner && sender);
    XSetErrorHandler(RecordError);
    ForgiveSendsToClosedWindows();

    const ::Window gone =
        XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(owner, gone);
    XSync(owner, False);
    XEvent wakeUp{};
    wakeUp.xclient.type = ClientMessage;
    wakeUp.xclient.window = gone;
    wakeUp.xclient.format = 32;
    XSendEvent(sender, gone, False, NoEventMask, &wakeUp);
    XSync(sender, False);
    EXPECT_EQ(handedOn, 0) << "the failed send reached the handler before ours";

    XMapWindow(sender, gone);
    XSync(sender, False);
    EXPECT_EQ(handedOn, 1);
    EXPECT_EQ(lastRequest, X_MapWindow);
    XCloseDisplay(sender);
    XCloseDisplay(owner);
}

// SDL's wake-up connection is closed last when SDL quits, and a failed send can surface only
// then: seen as an exit with status 1 after the game had said goodbye.
TEST(ForgiveSendsToClosedWindows, StaysInPlaceAfterTheBackendQuits) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server";
    {
        const TtfFontEngine fonts;
        const SdlBackend backend(fonts, 800, 600);
    }
    Display* display = XOpenDisplay(nullptr);
    ASSERT_TRUE(display);
    const XErrorHandler current = XSetErrorHandler(nullptr);
    XSetErrorHandler(current);
    ASSERT_NE(current, nullptr);
    XErrorEvent failedSend{};
    failedSend.display = display;
    failedSend.request_code = X_SendEvent;
    failedSend.error_code = BadWindow;
    // Xlib's own handler would print the error and end this test with status 1 here.
    EXPECT_EQ(current(display, &failedSend), 0);
    XCloseDisplay(display);
}

}  // namespace
}  // namespace bm
