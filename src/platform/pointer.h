#pragma once

#include "platform/raster/surface.h"

namespace bm {

// Pointer images by number: 0 means "as the parent shows", 1 to 15 are the standard shapes and 99
// is the element's own picture.
enum class PointerShape : int {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    Icon = 4,
    Size = 5,
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWSE = 8,
    SizeWE = 9,
    UpArrow = 10,
    Hourglass = 11,
    NoDrop = 12,
    ArrowHourglass = 13,
    ArrowQuestion = 14,
    SizeAll = 15,
    Custom = 99,
};

// A custom pointer picture: the pixels of `transparent` colour are not drawn; the hot spot is the
// pixel that points.
struct PointerImage {
    Surface picture;
    Color transparent = kBlack;
    int hotX = 0;
    int hotY = 0;
};

}  // namespace bm
