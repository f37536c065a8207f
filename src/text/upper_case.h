#pragma once

namespace bm {

// Upper case of one character, as the desktop's case mapping gives it for the scripts a game
// text can hold: ASCII, Latin-1, Greek, Cyrillic, the full-width letters, the small Roman
// numerals and the circled letters. Anything else is unchanged.
char16_t ToUpperCase(char16_t c);

}  // namespace bm
