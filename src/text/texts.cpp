/*
 * Holds the game's texts in Japanese and English and hands them out by TextId. The rows stand in
 * enum order, which is checked at compile time, so Entry can use an id as an index; Text, TextName
 * and, through Text, both forms of TextWith rest on that lookup. TextNamed goes the other way,
 * from a row's name to its id, and LanguageOfLocale chooses a language from a locale name. The
 * table is constant and the functions keep no state, so they can be called in any order.
 */
#include "text/texts.h"

#include <array>

namespace bm {
namespace {

// One row of the table. The strings are views of literals, so the whole table is built at compile
// time and allocates nothing.
struct TextEntry {
    // Must equal the row's own position in kTexts, since Entry goes by position and does not
    // compare ids.
    TextId id;
    // What TextName returns and TextNamed looks for. TableComplete checks only that it is not
    // empty; if two rows had the same name, TextNamed would find the first of them.
    std::string_view name;
    // Not for display alone: WeekdaysIn in score_lines.cpp searches the stored dates for the
    // Japanese weekday in brackets, such as "(土)". With a different text in a weekday's row, the
    // dates already stored would no longer match and would keep their Japanese weekday.
    std::u16string_view japanese;
    // Has as many "{}" places as the Japanese text, taking the same details in the same order,
    // because TextWith fills both by position; MapTotals has five in each. The colour codes in the
    // score texts (kColorCodes in glyph_catalogue.h) are the same in both languages too.
    std::u16string_view english;
};

// The bitmap font draws upper case only, and has ’ but not ' or ",": the English texts it draws
// keep to what the glyph sheet holds. Praise and the stamp are drawn at double size: at most
// seven characters fit on the board.
constexpr std::array<TextEntry, kTextCount> kTexts = {{
    {TextId::MenuRecords, "MenuRecords", u"スコア", u"Scores"},
    {TextId::MenuPrevious, "MenuPrevious", u"前へ", u"Back"},
    {TextId::MenuRestart, "MenuRestart", u"再挑戦", u"Retry"},
    {TextId::MenuNext, "MenuNext", u"次へ", u"Next"},
    {TextId::MenuExit, "MenuExit", u"終了", u"Quit"},
    {TextId::MenuClose, "MenuClose", u"閉じる", u"Close"},
    {TextId::MenuMenu, "MenuMenu", u"メニュー", u"Menu"},

    {TextId::ScoreLevel, "ScoreLevel", u"レベル:Ⅱ", u"Lvl:Ⅱ"},
    {TextId::ScorePlays, "ScorePlays", u"Σ　挑戦回数:Ⅴ", u"Σ Play:Ⅴ"},
    {TextId::ScoreClears, "ScoreClears", u"Σ  クリア数:Ⅳ", u"Σ Clear:Ⅳ"},
    {TextId::ScoreBest, "ScoreBest", u"Σ　記録:Ⅲ", u"Σ Hi:Ⅲ"},
    {TextId::ScoreBlocksLeft, "ScoreBlocksLeft", u"　　　　　　　　　　　　　　　　 Σブロック数:Ⅵ",
     u"　　　　　　　　　　 ΣBlocks left:Ⅵ"},
    // The blocks-left field always starts with a blank (a board holds at most 88 blocks).
    {TextId::ScoreScore, "ScoreScore", u" Σ得点:Ⅵ", u" ΣPt:Ⅵ"},

    {TextId::Stuck, "Stuck", u"手づまり", u"Stuck!"},
    {TextId::CannotBeCleared, "CannotBeCleared", u"クリアできません", u"Cannot be cleared"},
    {TextId::LevelCannotBeCleared, "LevelCannotBeCleared", u"このレベルはクリアできません",
     u"This level cannot be cleared"},
    {TextId::NoHint, "NoHint", u"ヒントなし", u"No hint"},

    {TextId::Cheer1_0, "Cheer1_0", u"おっ", u"Oh!"},
    {TextId::Cheer1_1, "Cheer1_1", u"わぉ", u"Wow"},
    {TextId::Cheer1_2, "Cheer1_2", u"すごい", u"Great"},
    {TextId::Cheer1_3, "Cheer1_3", u"げっ", u"Yikes"},
    {TextId::Cheer1_4, "Cheer1_4", u"ビックリ!", u"Whoa!"},
    {TextId::Cheer1_5, "Cheer1_5", u"ぐふ", u"Heh"},
    {TextId::Cheer1_6, "Cheer1_6", u"なかなか", u"Not bad"},
    {TextId::Cheer1_7, "Cheer1_7", u"ビックリ!", u"Whoa!"},
    {TextId::Cheer1_8, "Cheer1_8", u"ところで", u"Anyway"},
    {TextId::Cheer1_9, "Cheer1_9", u"おぉっ!", u"Ooh!"},
    {TextId::Cheer1_10, "Cheer1_10", u"うーん", u"Hmm"},
    {TextId::Cheer1_11, "Cheer1_11", u"おー!", u"Oh-ho!"},
    {TextId::Cheer1_12, "Cheer1_12", u"まじ!?", u"Really?"},
    {TextId::Cheer1_13, "Cheer1_13", u"ほぉー", u"Well!"},
    {TextId::Cheer1_14, "Cheer1_14", u"えらい!", u"Bravo!"},
    {TextId::Cheer1_15, "Cheer1_15", u"日本一!", u"No. 1!"},
    {TextId::Cheer1_16, "Cheer1_16", u"おっと", u"Oops"},
    {TextId::Cheer1_17, "Cheer1_17", u"うわぁ", u"Gosh"},
    {TextId::Cheer1_18, "Cheer1_18", u"いいねぇ", u"Nice!"},
    {TextId::Cheer1_19, "Cheer1_19", u"やるねぇ", u"Smooth"},
    {TextId::Cheer1_20, "Cheer1_20", u"やるぅ", u"Yeah!"},
    {TextId::Cheer2_0, "Cheer2_0", u"みごと", u"Superb"},
    {TextId::Cheer2_1, "Cheer2_1", u"すばらしい", u"Amazing"},
    {TextId::Cheer2_2, "Cheer2_2", u"信じられません", u"Unreal!"},
    {TextId::Cheer2_3, "Cheer2_3", u"やりました", u"Did it!"},
    {TextId::Cheer2_4, "Cheer2_4", u"なんと", u"Oh my!"},
    {TextId::Cheer2_5, "Cheer2_5", u"おめでとう", u"Hooray!"},
    {TextId::Cheer3_0, "Cheer3_0", u"クリアです", u"Cleared"},
    {TextId::Cheer3_1, "Cheer3_1", u"クリアだ!", u"Clear!"},
    {TextId::Cheer3_2, "Cheer3_2", u"次の面へ!", u"Onward!"},

    // The list draws a byte to a cell: both headings take the same 34 cells.
    {TextId::RecordsHeading, "RecordsHeading", u"ﾚﾍﾞﾙ [回数][ｸﾘｱ][ﾊｲｽｺｱ][ﾊｲｽｺｱ日付]",
     u"Lvl. [Play][Clr][Score][Best date]"},
    // An English weekday takes the two cells of the full-width Japanese one.
    {TextId::Weekday0, "Weekday0", u"日", u"Su"},
    {TextId::Weekday1, "Weekday1", u"月", u"Mo"},
    {TextId::Weekday2, "Weekday2", u"火", u"Tu"},
    {TextId::Weekday3, "Weekday3", u"水", u"We"},
    {TextId::Weekday4, "Weekday4", u"木", u"Th"},
    {TextId::Weekday5, "Weekday5", u"金", u"Fr"},
    {TextId::Weekday6, "Weekday6", u"土", u"Sa"},
    {TextId::DeleteTitle, "DeleteTitle", u"クリアデータの削除", u"Reset the clear count"},
    {TextId::DeleteQuestion, "DeleteQuestion", u"クリアデータを削除しますか?",
     u"Set this level's clear count back to 0?"},

    {TextId::SaveFailedTitle, "SaveFailedTitle", u"記録の保存", u"Saving the records"},
    {TextId::SaveFailedQuestion, "SaveFailedQuestion",
     u"記録を保存できませんでした。({}) もう一度試しますか?",
     u"The records could not be saved. ({}) Try again?"},
    {TextId::RecordsUnreadable, "RecordsUnreadable",
     u"記録ファイルを読めないため、起動できません。",
     u"The records file cannot be read, so the game does not start."},
    {TextId::LockUnavailable, "LockUnavailable",
     u"記録ファイルのロックを取れないため、起動できません。",
     u"The records file cannot be locked, so the game does not start."},
    {TextId::ScreenUnsupported, "ScreenUnsupported",
     u"この画面の色では表示できないため、起動できません。",
     u"This screen's colours cannot show the game, so the game does not start."},
    {TextId::Yes, "Yes", u"はい", u"Yes"},
    {TextId::No, "No", u"いいえ", u"No"},

    {TextId::Ending1, "Ending1", u"おめでとう ついに全面クリア",
     u"Congratulations! Every stage is cleared at last"},
    {TextId::Ending2, "Ending2", u"よくやった　お疲れ様でした",
     u"Well done. You have earned a rest"},
    {TextId::Ending3, "Ending3", u"粘り、耐え、努力、落ち着き、観察力",
     u"Grit, patience, effort, calm and a keen eye"},
    {TextId::Ending4, "Ending4", u"君は、このゲームで様々な力を得たはずだ",
     u"This game must have given you all of them"},
    {TextId::Ending5, "Ending5", u"この経験を生かし、今後の人生に役立てよう!",
     u"Make good use of them in the rest of your life!"},
    {TextId::Ending6, "Ending6", u"そして、ありがとう、ありがとう、ありがとう",
     u"And thank you, thank you, thank you"},
    {TextId::Ending7, "Ending7", u"このゲームは、君によって、命を得た",
     u"You are the one who brought this game to life"},
    {TextId::Ending8, "Ending8", u"・・・・・・", u"......"},
    {TextId::Ending9, "Ending9", u"というわけで・・・・", u"And so...."},
    {TextId::Ending10, "Ending10", u"あと、499ステージ追加しよう", u"here are 499 more stages"},
    {TextId::Ending11, "Ending11", u"・・・・・・", u"......"},
    {TextId::Ending12, "Ending12", u"もう、エンディングは、出ない",
     u"There will be no ending after them, though"},
    {TextId::Ending13, "Ending13", u"ごめんね", u"Sorry!"},

    {TextId::WindowTitle, "WindowTitle", u"Brindlemoss – {}", u"Brindlemoss – {}"},
    {TextId::HelpTitle, "HelpTitle", u"ヘルプ", u"Help"},
    {TextId::HelpRulesHeading, "HelpRulesHeading", u"遊び方", u"How to play"},
    {TextId::HelpRule1, "HelpRule1",
     u"ブロックをクリックすると、同じ行にある同じブロックがすべて消えます。",
     u"Click a block: every block like it in the same row breaks."},
    {TextId::HelpRule2, "HelpRule2",
     u"同じ行に2個以上あれば消え、隣り合っていなくてもかまいません。",
     u"It takes two or more in the row; they need not stand together."},
    {TextId::HelpRule3, "HelpRule3",
     u"一度に消すブロックは1個目が1点、2個目が2点…。まとめて消すほど高得点です。",
     u"The blocks of one click score 1, 2, 3, ... each: break many at once."},
    {TextId::HelpRule4, "HelpRule4", u"盤面を空にするとクリアで、次のレベルへ進みます。",
     u"Empty the board to clear the level; the next level follows."},
    {TextId::HelpRule5, "HelpRule5",
     u"もう空にできない盤面には「手づまり」と出て、それ以上は押せません。",
     u"When the board can no longer be emptied, it says Stuck! and locks."},
    {TextId::HelpRule6, "HelpRule6",
     u"そのときは「再挑戦」でやり直すか、手を戻すか、別のレベルへどうぞ。",
     u"Then press Retry, take a move back, or go to another level."},
    {TextId::HelpRule7, "HelpRule7", u"「前へ」「次へ」でレベル1～500を自由に行き来できます。",
     u"Back and Next move freely between levels 1 and 500."},
    {TextId::HelpRule8, "HelpRule8", u"500面すべてを一度ずつクリアすると、501～999が遊べます。",
     u"Clear all 500 at least once to open levels 501 to 999."},
    {TextId::HelpControlsHeading, "HelpControlsHeading", u"操作", u"Controls"},
    {TextId::HelpKeysClick, "HelpKeysClick", u"左クリック", u"Left click"},
    {TextId::HelpKeysDrag, "HelpKeysDrag", u"タイトル帯をドラッグ", u"Drag the title strip"},
    {TextId::HelpKeysArrows, "HelpKeysArrows", u"矢印キー", u"Arrow keys"},
    {TextId::HelpDoesClick, "HelpDoesClick", u"ブロックを消す", u"break blocks"},
    {TextId::HelpDoesDrag, "HelpDoesDrag", u"ウィンドウを動かす", u"move the window"},
    {TextId::HelpDoesChoose, "HelpDoesChoose", u"ブロックを選ぶ", u"choose a block"},
    {TextId::HelpDoesPress, "HelpDoesPress", u"選んだブロックを消す", u"break the chosen block"},
    {TextId::HelpDoesUndo, "HelpDoesUndo", u"一手戻す", u"take a move back"},
    {TextId::HelpDoesRedo, "HelpDoesRedo", u"戻した手をやり直す", u"redo the move taken back"},
    {TextId::HelpDoesHint, "HelpDoesHint", u"ヒント", u"hint"},
    {TextId::HelpDoesLevels, "HelpDoesLevels", u"前へ、次へ", u"Back, Next"},
    {TextId::HelpDoesRestart, "HelpDoesRestart", u"再挑戦", u"Retry"},
    {TextId::HelpDoesRecords, "HelpDoesRecords", u"スコア(記録の一覧)",
     u"Scores (the records of every level)"},
    {TextId::HelpDoesExit, "HelpDoesExit", u"終了(記録は保存されます)",
     u"Quit (the records are saved)"},
    {TextId::HelpDoesHelp, "HelpDoesHelp", u"このヘルプ(Escapeで閉じる)",
     u"this help (Escape closes it)"},
    {TextId::HelpDoesMap, "HelpDoesMap", u"進み具合(全レベルの地図)",
     u"Progress (a map of every level)"},

    {TextId::MapTitle, "MapTitle", u"進み具合", u"Progress"},
    {TextId::MapFigures, "MapFigures",
     u"レベル {}　挑戦 {} 回　クリア {} 回　記録 {} ({})　最終 {}",
     u"Level {}  Attempts {}  Clears {}  Best {} ({})  Last played {}"},
    {TextId::MapNoDate, "MapNoDate", u"-", u"-"},
    {TextId::MapLocked, "MapLocked",
     u"レベル {}　まだ遊べません(1～500をすべてクリアすると開きます)",
     u"Level {}  locked: clearing every level from 1 to 500 opens it"},
    {TextId::MapCleared, "MapCleared", u"クリア {} / 500", u"Cleared {}/500"},
    {TextId::MapClearedAll, "MapClearedAll", u"クリア {} / 500 ({} / 999)",
     u"Cleared {}/500 ({}/999)"},
    {TextId::MapTotals, "MapTotals",
     u"{}　エンディングまで残り {}　挑戦 {}　クリア {}　記録合計 {}",
     u"{}  {} left to the ending  Attempts {}  Clears {}  Best total {}"},
    {TextId::HelpDoesSound, "HelpDoesSound", u"サウンドのオン、オフ", u"sound on or off"},
    {TextId::MenuSettings, "MenuSettings", u"設定…", u"Settings…"},
    {TextId::MenuProgress, "MenuProgress", u"進み具合", u"Progress"},
    {TextId::MenuHelp, "MenuHelp", u"ヘルプ", u"Help"},
    {TextId::MenuAbout, "MenuAbout", u"このゲームについて", u"About"},
    {TextId::AboutTitle, "AboutTitle", u"このゲームについて", u"About"},
    {TextId::AboutVersion, "AboutVersion", u"バージョン {}", u"Version {}"},
    {TextId::HelpDoesMenu, "HelpDoesMenu", u"メニュー", u"the menu"},
    {TextId::HelpDoesSettings, "HelpDoesSettings", u"設定", u"settings"},
    {TextId::SettingsTitle, "SettingsTitle", u"設定", u"Settings"},
    {TextId::SettingSound, "SettingSound", u"サウンド", u"Sound"},
    {TextId::SettingSize, "SettingSize", u"大きさ", u"Size"},
    {TextId::SettingLanguage, "SettingLanguage", u"言語", u"Language"},
    {TextId::SettingMarks, "SettingMarks", u"ブロックの印", u"Block marks"},
    {TextId::SettingStart, "SettingStart", u"始めるとき", u"Start"},
    {TextId::ChoiceOn, "ChoiceOn", u"オン", u"On"},
    {TextId::ChoiceOff, "ChoiceOff", u"オフ", u"Off"},
    {TextId::ChoiceAutomatic, "ChoiceAutomatic", u"自動", u"Automatic"},
    {TextId::ChoiceJapanese, "ChoiceJapanese", u"日本語", u"日本語"},
    {TextId::ChoiceEnglish, "ChoiceEnglish", u"English", u"English"},
    {TextId::ChoiceResume, "ChoiceResume", u"続きから", u"Where I left off"},
    {TextId::ChoiceLevel1, "ChoiceLevel1", u"レベル1から", u"Level 1"},
    {TextId::SoundOff, "SoundOff", u"サウンド オフ", u"Sound off"},
    {TextId::SoundOn, "SoundOn", u"サウンド オン", u"Sound on"},
}};

// Every meaning has its row, in enum order, with a name and a text in both languages.
constexpr bool TableComplete() {
    // The array has kTextCount elements however many rows are written. If one is left out, the
    // elements at the end are value-initialised, with empty strings, and fail the test below; a
    // row too many does not compile.
    for (int i = 0; i < kTextCount; ++i) {
        const TextEntry& entry = kTexts[static_cast<std::size_t>(i)];
        // The position test finds rows that are swapped or left out in the middle: without the row
        // for id 5, element 5 holds id 6 and the check stops there.
        if (static_cast<int>(entry.id) != i || entry.name.empty() || entry.japanese.empty() ||
            entry.english.empty()) {
            return false;
        }
    }
    return true;
}
// Evaluated by the compiler, so a row out of place or a blank text stops the build, and the
// lookups need no test of their own at run time. When ids are reordered in the enum, their rows
// have to move with them.
static_assert(TableComplete(), "every text needs its row, in order, in both languages");

// Finds the row in one step, without a search, because TableComplete has proved that element n
// holds id n. The index itself is not range-checked, so `id` must be one of the enumerators; a
// number cast to TextId has to be checked before it gets here.
const TextEntry& Entry(TextId id) {
    return kTexts[static_cast<std::size_t>(id)];
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run and can be kept without
// a copy. Only English is tested for: any other Language value gets the Japanese text. A text with
// "{}" places comes back with them unfilled, which is what TextWith starts from.
std::u16string_view Text(TextId id, Language language) {
    const TextEntry& entry = Entry(id);
    return language == Language::English ? entry.english : entry.japanese;
}

std::u16string TextWith(TextId id, Language language, std::u16string_view detail) {
    // The braces choose the overload that takes a list. Passing plain `detail` would call this
    // same function again without end.
    return TextWith(id, language, {detail});
}

// Fills the "{}" places from left to right, one detail each, and returns a string of its own, so
// the details need to live only as long as the call. The details carry no names or numbers: their
// order in the list must be the order of the places in the text. In MapFigures, for example, the
// first is the level and the last is the date last played.
std::u16string TextWith(TextId id, Language language,
                        std::initializer_list<std::u16string_view> details) {
    std::u16string text(Text(id, language));
    // Where the search for the next place begins; everything before it is finished and is not
    // looked at again.
    std::size_t from = 0;
    for (const std::u16string_view detail : details) {
        // With "Cleared {}/500 ({}/999)" and the details "12" and "12", the first place is found
        // at 8 and `from` becomes 10. The second is then found at 16, which gives "Cleared 12/500
        // (12/999)".
        const std::size_t at = text.find(u"{}", from);
        // More details than places: the rest are dropped without an error. In the opposite case
        // the loop runs out of details first, and the places left over stay in the text as "{}".
        if (at == std::u16string::npos) break;
        // The 2 is the length of "{}". The detail may be longer, shorter or empty, and the text
        // grows or shrinks around it.
        text.replace(at, 2, detail);
        // A detail may hold "{}" itself: the next place is looked for after it.
        from = at + detail.size();
    }
    return text;
}

// The name is the same in every language and does not depend on the row's position, so it still
// finds its text through TextNamed after ids have been reordered, where a stored number would not.
std::string_view TextName(TextId id) {
    return Entry(id).name;
}

// The reverse of TextName. It compares whole names, case included, so "menunext" does not find
// MenuNext. An empty name finds nothing, since TableComplete allows no row without a name.
std::optional<TextId> TextNamed(std::string_view name) {
    // Names are in no sorted order, so this goes through the rows one by one, unlike the direct
    // lookup by id.
    for (const TextEntry& entry : kTexts) {
        if (entry.name == name) return entry.id;
    }
    // An unknown name is an ordinary result for the caller to handle, not an error that throws.
    return std::nullopt;
}

// Maps a locale name to one of the two languages. Japanese is chosen for a Japanese locale and
// where no language is named at all; a locale that names any other language gets English, so
// "fr_FR.UTF-8" does as well as "en_US.UTF-8".
Language LanguageOfLocale(std::optional<std::string_view> locale) {
    if (!locale) return Language::Japanese;
    // A locale name is language[_territory][.codeset][@modifier]: only its whole language code
    // counts ("jam" is no Japanese). "C" and "POSIX" name no language: the game as it was made.
    const std::string_view language = locale->substr(0, locale->find_first_of("_.@"));
    // "ja", "ja_JP.UTF-8" and "ja.UTF-8" are all cut to "ja" here. When the name has none of the
    // separators, find_first_of returns npos and substr keeps the whole name. The comparison is
    // case-sensitive.
    if (language == "ja") return Language::Japanese;
    // Cut at the codeset alone, so that "C.UTF-8" counts as "C". The territory stays in, which
    // means that a name such as "C_X" is not taken for the plain "C" locale, as it would be if
    // `language` were compared.
    const std::string_view beforeCodeset = locale->substr(0, locale->find('.'));
    if (beforeCodeset == "C" || *locale == "POSIX") return Language::Japanese;
    // Also reached by a locale that is present but empty: its language code is empty, which is
    // neither "ja" nor "C". Only a missing locale, tested at the top, counts as unset.
    return Language::English;
}

}  // namespace bm
