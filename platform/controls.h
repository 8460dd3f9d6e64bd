#pragma once

#include "drawingcontext.h"
#include "font.h"
#include "geometry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class DialogWindow;
class PushButton;

// An edit field whose window exists only between create() and destroy(), like the run-time
// edit controls of a classic dialog. Destroying it uncovers the canvas, so the parent gets a
// full repaint request.
class EditField {
  public:
    struct Style {
        bool readOnly = false;
        bool border = true;
        bool tabStop = true;
        TextAlign align = TextAlign::Left;
        bool takesFocus = true; // false: focus is never kept (it moves to the parent's focus sink)
    };

    EditField() = default;
    ~EditField();
    EditField(const EditField&) = delete;
    EditField& operator=(const EditField&) = delete;

    void create(DialogWindow& parent, const Rect& r, int id, const Style& style);
    void destroy();
    bool exists() const;

    int id() const { return id_; }
    Rect rect() const { return rect_; }
    bool isReadOnly() const;

    std::string text() const; // UTF-8
    void setText(std::string_view utf8);
    // Selection by character positions, clamped to the text; the caret is scrolled into view.
    void setSelection(int start, int end);
    void setFocus();
    bool hasFocus() const;
    // A disabled field is greyed by its colours, read-only and passed by Tab and clicks.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    // Called with every change of the text, typed or set.
    void onTextChanged(std::function<void()> handler);
    // Called for a click on the field while it is disabled, which would otherwise go nowhere.
    void onDisabledClick(std::function<void()> handler);
    // Tab goes from this field to `next`.
    void setTabOrderBefore(const PushButton& next);
    // Brings the field above the canvas, drawn anew with the window's next frame (together with
    // whatever the canvas got meanwhile, rather than one frame of its own per field).
    void bringAboveCanvas();

    void setFont(const Font& font);
    void setColours(Rgb text, Rgb background);
    // What a screen reader calls the field; its value stays the text.
    void setAccessibleName(std::string_view utf8);
    // What a screen reader says for the value while the field is empty (as its description, which
    // Orca reads after the name); a value typed in speaks for itself.
    void setAccessibleEmptyValue(std::string_view utf8);
    // What a screen reader says of the field after its name and value.
    void setAccessibleDescription(std::string_view utf8);

    QLineEdit* widget() const { return edit_; }

  private:
    QPointer<QLineEdit> edit_;
    DialogWindow* parent_ = nullptr;
    Rect rect_{};
    int id_ = 0;
};

// A drop-down list without typing. A sorted list keeps its items in case-insensitive order,
// so an item's index follows from the whole set of items, not from the order of adding.
class DropDownList {
  public:
    DropDownList() = default;
    ~DropDownList();
    DropDownList(const DropDownList&) = delete;
    DropDownList& operator=(const DropDownList&) = delete;

    void create(DialogWindow& parent, const Rect& r, int id, bool sorted);
    void addItem(std::string_view utf8);
    int count() const;
    std::string itemText(int index) const;

    // Selects an item (-1: none) without reporting a change, as a program-made selection does.
    void setCurrentIndex(int index);
    int currentIndex() const;
    void setVisible(bool visible);
    bool isVisible() const;
    // Called when the learner picks an item (not for setCurrentIndex).
    void onSelectionChanged(std::function<void()> handler);
    // The closed box takes the height that suits the font.
    void setFont(const Font& font);
    // What a screen reader calls the box; its value stays the chosen item. On Linux Qt names a
    // box by its chosen item, so the name also goes to a label that is never shown, whose
    // buddy the box is: screen readers read such a label before the box.
    void setAccessibleName(std::string_view utf8);

    QComboBox* widget() const { return box_; }

  private:
    QPointer<QComboBox> box_;
    QPointer<QLabel> label_;
    bool sorted_ = false;
    std::function<void()> changed_;
};

// A plain push button.
class PushButton {
  public:
    PushButton() = default;
    ~PushButton();
    PushButton(const PushButton&) = delete;
    PushButton& operator=(const PushButton&) = delete;

    void create(DialogWindow& parent, const Rect& r, int id, std::string_view utf8);
    bool exists() const { return !button_.isNull(); }
    void setVisible(bool visible);
    bool isVisible() const;
    void onClicked(std::function<void()> handler);
    void setFont(const Font& font);
    // What a screen reader calls it, where its text alone says too little.
    void setAccessibleName(std::string_view utf8);
    // A key sequence ("Ctrl+L") that clicks it while it is shown; screen readers are told of it.
    void setShortcut(std::string_view keys);
    // false: a click leaves the focus where it was, and Tab passes it by.
    void setTakesFocus(bool takesFocus);
    QPushButton* widget() const { return button_; }

  private:
    QPointer<QPushButton> button_;
};

// A small static control that can hold the keyboard focus where no field should.
class FocusSink {
  public:
    FocusSink() = default;
    ~FocusSink();
    FocusSink(const FocusSink&) = delete;
    FocusSink& operator=(const FocusSink&) = delete;

    void create(DialogWindow& parent, const Rect& r, int id);
    void takeFocus();
    bool hasFocus() const;
    QLabel* widget() const { return label_; }

  private:
    QPointer<QLabel> label_;
};

} // namespace platform
