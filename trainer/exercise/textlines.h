#pragma once

// Where the trainer's words sit in the text library. A page's texts are the section of its page
// code; a few sections beyond the pages hold words that several pages share.

// Lines of a page's section.
inline constexpr int kTitleLine = 0;
inline constexpr int kInstructionLine = 1;
// Page 5: the instruction for an exercise answered with the buttons.
inline constexpr int kButtonInstructionLine = 2;
// Page 7: the sentence of special kind k ("ist eine Nullmatrix!") is line kFirstKindLine + k.
inline constexpr int kFirstKindLine = 2;
// The error page: its one line, the message.
inline constexpr int kErrorMessageLine = 0;
// The hints page: its body, one line each.
inline constexpr int kFirstHintLine = 2;
inline constexpr int kLastHintLine = 13;

// The mode names, one line per exercise page.
inline constexpr int kModeNamesSection = 98;
// The words "nicht definiert".
inline constexpr int kNotDefinedSection = 99;
// The reason code that asks Text_nicht for ", nicht".
inline constexpr int kNegationReason = 99;
