#pragma once

#include <string>

namespace bm {

// An error box of its own, for failures before or without the game's windows; returns when the
// player has closed it. The box lives in a child process that ends with the game: killing the
// game never leaves the box behind.
void ShowErrorBox(const std::string& text);

}  // namespace bm
