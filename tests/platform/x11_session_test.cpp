// The X error handling the SDL backend installs: SDL wakes its waiting loop by sending an event to
// one of our windows over a connection of its own, and a window closed meanwhile (the records
// screen) makes that send fail; another program may destroy our windows, and our requests about
// them fail until we have closed them too. Needs an X server (the test script starts one).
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

// Ours over the recorder, once per process: ours keeps the handler it found.
void InstallOverRecorder() {
    static const bool installed = [] {
        XSetErrorHandler(RecordError);
        ForgiveErrorsAboutGoneWindows();
        return true;
    }();
    (void)installed;
    handedOn = 0;
}

TEST(ForgiveErrorsAboutGoneWindows, LetsASendToAGoneWindowPassAndHandsOtherErrorsOn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server";
    Display* owner = XOpenDisplay(nullptr);
    Display* sender = XOpenDisplay(nullptr);
    ASSERT_TRUE(owner && sender);
    InstallOverRecorder();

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

// A window of ours destroyed by another program: the requests about it that were on their way,
// and the final destruction, fail harmlessly. Other errors on our connection are still faults.
TEST(ForgiveErrorsAboutGoneWindows, LetsRequestsAboutOurOwnDestroyedWindowPass) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server";
    Display* ours = XOpenDisplay(nullptr);
    Display* other = XOpenDisplay(nullptr);
    ASSERT_TRUE(ours && other);
    InstallOverRecorder();

    const ::Window window =
        XCreateSimpleWindow(ours, DefaultRootWindow(ours), 0, 0, 10, 10, 0, 0, 0);
    const GC gc = XCreateGC(ours, window, 0, nullptr);
    XSync(ours, False);
    XDestroyWindow(other, window);
    XSync(other, False);
    XMapWindow(ours, window);
    XFillRectangle(ours, window, gc, 0, 0, 5, 5);
    XDestroyWindow(ours, window);
    XSync(ours, False);
    EXPECT_EQ(handedOn, 0) << "an error about our own gone window reached the handler before ours";

    XFreeGC(ours, gc);
    const Pixmap neverMade = window;
    XFreePixmap(ours, neverMade);
    XSync(ours, False);
    EXPECT_EQ(handedOn, 1);
    EXPECT_EQ(lastRequest, X_FreePixmap);
    XCloseDisplay(other);
    XCloseDisplay(ours);
}

// SDL's wake-up connection is closed last when SDL quits, and a failed send can surface only
// then: seen as an exit with status 1 after the game had said goodbye.
TEST(ForgiveErrorsAboutGoneWindows, StaysInPlaceAfterTheBackendQuits) {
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
