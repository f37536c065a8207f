#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace bm {

// The languages the game speaks. Japanese is the game as it was made; English stands beside it.
enum class Language { Japanese, English };

// Every text the player sees, by meaning. The code asks for a meaning and draws what the table
// holds in the player's language, so no layer keeps words of its own.
enum class TextId : int {
    // Captions of the menu-button pictures, drawn by the asset generator.
    MenuRecords,
    MenuPrevious,
    MenuRestart,
    MenuNext,
    MenuExit,
    MenuClose,
    MenuMenu,
    // The score bar: each piece stands between two number fields, with its colour codes and
    // blanks, so both languages put the numbers in the same cells.
    ScoreLevel,
    ScorePlays,
    ScoreClears,
    ScoreBest,
    ScoreBlocksLeft,
    ScoreScore,
    // Over the board, in the bitmap font.
    Stuck,
    CannotBeCleared,
    LevelCannotBeCleared,
    NoHint,
    // The three praise lists, word by word in list order ("CheerL_I": list L, index I).
    Cheer1_0,
    Cheer1_1,
    Cheer1_2,
    Cheer1_3,
    Cheer1_4,
    Cheer1_5,
    Cheer1_6,
    Cheer1_7,
    Cheer1_8,
    Cheer1_9,
    Cheer1_10,
    Cheer1_11,
    Cheer1_12,
    Cheer1_13,
    Cheer1_14,
    Cheer1_15,
    Cheer1_16,
    Cheer1_17,
    Cheer1_18,
    Cheer1_19,
    Cheer1_20,
    Cheer2_0,
    Cheer2_1,
    Cheer2_2,
    Cheer2_3,
    Cheer2_4,
    Cheer2_5,
    Cheer3_0,
    Cheer3_1,
    Cheer3_2,
    // The records screen and its question.
    RecordsHeading,
    // The weekdays of the list's dates, Sunday first: the records file keeps the Japanese one.
    Weekday0,
    Weekday1,
    Weekday2,
    Weekday3,
    Weekday4,
    Weekday5,
    Weekday6,
    DeleteTitle,
    DeleteQuestion,
    // Questions and messages of the program.
    SaveFailedTitle,
    SaveFailedQuestion,
    RecordsUnreadable,
    LockUnavailable,
    ScreenUnsupported,
    Yes,
    No,
    // The ending's thirteen lines.
    Ending1,
    Ending2,
    Ending3,
    Ending4,
    Ending5,
    Ending6,
    Ending7,
    Ending8,
    Ending9,
    Ending10,
    Ending11,
    Ending12,
    Ending13,
    // The task bar's name of a window of the game other than the main one ("{}": what it is).
    WindowTitle,
    // The help window: its title, the rules under their heading, and the controls as rows of
    // keys and what they do.
    HelpTitle,
    HelpRulesHeading,
    HelpRule1,
    HelpRule2,
    HelpRule3,
    HelpRule4,
    HelpRule5,
    HelpRule6,
    HelpRule7,
    HelpRule8,
    HelpControlsHeading,
    // The mouse's rows and the one name of the four arrow keys; the other keys are named by
    // their own names (the main window's table of keys).
    HelpKeysClick,
    HelpKeysDrag,
    HelpKeysArrows,
    // What a row of the controls does.
    HelpDoesClick,
    HelpDoesDrag,
    HelpDoesChoose,
    HelpDoesPress,
    HelpDoesUndo,
    HelpDoesRedo,
    HelpDoesHint,
    HelpDoesLevels,
    HelpDoesRestart,
    HelpDoesRecords,
    HelpDoesExit,
    HelpDoesHelp,
    HelpDoesMap,
    // The map of progress: its title, the line of the level pointed at (or its lock), and the
    // totals, which give the levels cleared of 500, or of 500 and of 999 once those are open.
    MapTitle,
    MapFigures,
    MapNoDate,
    MapLocked,
    MapCleared,
    MapClearedAll,
    MapTotals,
    HelpDoesSound,
    // The title strip's menu, its entries, and the About window.
    MenuSettings,
    MenuProgress,
    MenuHelp,
    MenuAbout,
    AboutTitle,
    AboutVersion,
    HelpDoesMenu,
    HelpDoesSettings,
    // The settings window: its title, each setting's name and the words of its choices.
    SettingsTitle,
    SettingSound,
    SettingSize,
    SettingLanguage,
    SettingMarks,
    SettingStart,
    ChoiceOn,
    ChoiceOff,
    ChoiceAutomatic,
    ChoiceJapanese,
    ChoiceEnglish,
    ChoiceResume,
    ChoiceLevel1,
    // The notices of M.
    SoundOff,
    SoundOn,
    Count
};

inline constexpr int kTextCount = static_cast<int>(TextId::Count);
// The help's run of rules: HelpRule1 on.
inline constexpr int kHelpRules = 8;

// The text of a meaning in a language.
std::u16string_view Text(TextId id, Language language);

// The text with "{}" replaced by `detail` (a reason the system gave, a file name).
std::u16string TextWith(TextId id, Language language, std::u16string_view detail);
// The text with each "{}" in turn replaced by the next of `details`.
std::u16string TextWith(TextId id, Language language,
                        std::initializer_list<std::u16string_view> details);

// The meaning `n` places after `first`: the praise lists, the ending lines and the help's lines
// are runs of the table.
constexpr TextId Nth(TextId first, int n) {
    return static_cast<TextId>(static_cast<int>(first) + n);
}

// The name of a meaning as the code spells it ("Stuck"), and back: for the developer tool.
std::string_view TextName(TextId id);
std::optional<TextId> TextNamed(std::string_view name);

// The language of a locale name as gettext reads it ("ja_JP.UTF-8", "C", "en_GB"): Japanese for
// the language code ja (ja, ja_*, ja.*, ja@*), for exactly C, C.* and POSIX, and for no locale at
// all; English for every other name.
Language LanguageOfLocale(std::optional<std::string_view> locale);

}  // namespace bm
