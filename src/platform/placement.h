#pragma once

namespace bm {

class Element;
class Window;

// Window placement and dragging for borderless windows, which have no frame to do it for them.

// Moves and sizes a child control in its container's pixels; -1 leaves that value unchanged.
// fontPixels, unless -1, sets the control's font to (fontPixels * 15) / 20 points (integer
// division; 15 twips per pixel at 96 dots per inch). A control without a font is left alone.
void PlaceControl(Element& control, int left, int top, int width, int height, int fontPixels);

// Sizes the window and centres it on the display that holds the pointer; left or top other than
// -1 places it on that axis instead. The top-left never lies above or left of the display it is
// on (or the nearest one), so a window larger than its display keeps its title strip reachable. A
// borderless window's frame is 0 pixels, so addFrame changes nothing here.
void PlaceForm(Window& window, int width, int height, bool addFrame, int left, int top);

// The window follows the pointer until the buttons are released, keeping enough of its title
// strip on the screen to be grabbed again; returns after the move.
void DragWindow(Window& window);

}  // namespace bm
