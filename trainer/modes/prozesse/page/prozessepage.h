#pragma once

// The process page in the window: it gathers the answer's cells from their fields, hands them
// to the session through its host and paints what the session's model holds: the graph or the
// given matrix and vector, the fields, and once judged the correct solution under them with
// every wrong entry marked. The fields exist only while the page is shown.

#include "controls.h"
#include "font.h"
#include "modes/prozesse/page/processhost.h"

#include <array>
#include <optional>
#include <string>

namespace prozessepage {

// Control ids of the page's fields and its box.
inline constexpr int kKindBoxId = 22000;
inline constexpr int kFirstCellFieldId = 22010;

struct ProcessFonts {
    platform::Font value;
    platform::Font field;
    platform::Font convention;
    platform::Font message;
};

class ProzessePage {
  public:
    // The host outlives the page.
    explicit ProzessePage(ProcessHost& host);
    ProzessePage(const ProzessePage&) = delete;
    ProzessePage& operator=(const ProzessePage&) = delete;

    const prozesse::ProzesseModel& model() const { return host_.processes(); }

    // Opening the page: the exercise on the board gets its fields and the page is painted. The
    // window has drawn the board and the buttons.
    void open();
    // Everything of the page on the board and below it, from the model (every repaint).
    void paint();
    // The fields and the message go, as every page switch removes the answer input.
    void removeInput();
    // Enter and the check button: the cells are judged; after a verdict, the next exercise.
    void check();
    // The learner's choice of kind, by the box or by Page Up (-1) / Page Down (+1); said aloud.
    void chooseKind(std::optional<prozesse::Kind> kind);
    // False past either end of the choice.
    bool stepKind(int step);

    // The fields, for tests and the screen reader's checks.
    platform::EditField& cellField(int row, int column);
    platform::DropDownList& kindBox() { return kindBox_; }
    // What the message area says now.
    std::string message() const;

  private:
    void createFields();
    void destroyFields();
    void colourFields();
    std::vector<std::string> cellTexts();

    ProcessHost& host_;
    ProcessFonts fonts_;
    std::array<platform::EditField, 9> cells_;
    platform::DropDownList kindBox_;
};

} // namespace prozessepage
