#pragma once

namespace bm {

// The full-width form of one character: space to the ideographic space, ASCII ! to ~ to the
// full-width forms, half-width katakana and voicing marks to their full-width forms; anything
// else unchanged. One character at a time, so a kana and a following voicing mark stay two.
char16_t ToFullWidth(char16_t c);
// The narrow (half-width) form of one character, the reverse of ToFullWidth: the ideographic
// space, the full-width ASCII forms and the katakana without voicing marks; anything else
// unchanged (a voiced kana would need two characters and stays as it is).
char16_t ToHalfWidth(char16_t c);

}  // namespace bm
