/*
 * Wraps Qt widgets in small handles that the program can create, drop and create again at run
 * time. Each handle holds its widget in a QPointer, because the dialog window is the widget's Qt
 * parent and may delete it first; methods that act on a widget test that pointer and do nothing,
 * or return an empty answer, when it is null. What is set on a widget (font, names, connections)
 * goes with it, so it has to be set again after another create(). Three event filters, owned by
 * the widgets they watch, delay fonts, turn focus away and catch clicks on disabled fields.
 */
#include "controls.h"

#include "accessibledropdown.h"
#include "accessibleedit.h"
#include "dialogwindow.h"

#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <optional>

namespace platform {
namespace {

QString toQString(std::string_view utf8) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QRect toQRect(const Rect& r) {
    return QRect(r.x, r.y, r.w, r.h);
}

Qt::Alignment toAlignment(TextAlign align) {
    switch (align) {
    case TextAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::Left:
        // Left shares the final return, which also catches a value outside the enum. Qt wants both
        // directions named, hence AlignVCenter in each result.
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Controls repaint themselves whole, so they can keep their text smooth at every size.
QFont smoothed(const Font& font) {
    QFont f = font.qfont();
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

// Measuring a face loads it, which costs time and memory at start-up. A control that is hidden,
// or whose window is not shown yet, gets its font when it is first shown; until then the font
// waits here. A later font replaces a waiting one.
class FontOnShow : public QObject {
  public:
    // Sets the font now if the widget is visible, else leaves it with a keeper for the Show event.
    // isVisible() is also false while a parent is hidden, so a control that was told to show
    // inside an unshown window still waits. `afterwards` runs right after the font is set, for
    // work that has to measure it.
    static void apply(QWidget* widget, const Font& font, std::function<void()> afterwards) {
        FontOnShow* keeper = keeperOf(widget);
        if (widget->isVisible()) {
            if (keeper != nullptr) {
                // Drops an older waiting font, which a later Show would otherwise put over this
                // one.
                keeper->waiting_.reset();
            }
            setNow(widget, font, afterwards);
            return;
        }
        if (keeper == nullptr) {
            keeper = new FontOnShow(widget);
        }
        keeper->waiting_ = font;
        // Replaced together with the font, so only the last pair given before the Show takes
        // effect.
        keeper->afterwards_ = std::move(afterwards);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent() && waiting_) {
            // Copied first, since reset() destroys the stored font. With waiting_ empty, later
            // Show events, such as after hiding and showing again, change nothing.
            const Font font = *waiting_;
            waiting_.reset();
            setNow(static_cast<QWidget*>(watched), font, afterwards_);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    explicit FontOnShow(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    // Finds the keeper among the widget's children, so a widget has one at most and no separate
    // table is needed. The class has no Q_OBJECT macro, so dynamic_cast is used rather than
    // qobject_cast.
    static FontOnShow* keeperOf(QWidget* widget) {
        for (QObject* child : widget->children()) {
            if (auto* keeper = dynamic_cast<FontOnShow*>(child)) {
                return keeper;
            }
        }
        return nullptr;
    }

    static void setNow(QWidget* widget, const Font& font, const std::function<void()>& afterwards) {
        widget->setFont(smoothed(font));
        if (afterwards) {
            afterwards();
        }
    }

    std::optional<Font> waiting_;
    std::function<void()> afterwards_;
};

// Hands the focus on to the window's focus sink whenever a field that must not keep it gets it.
class FocusRefuser : public QObject {
  public:
    FocusRefuser(DialogWindow& window, QObject* parent) : QObject(parent), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The NoFocus policy stops Tab and clicks only; a setFocus() call still gets through and
        // is caught here.
        if (event->type() == QEvent::FocusIn) {
            window_.moveFocusToSink();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    DialogWindow& window_;
};

// Clicks on a disabled field go to the handler instead of nowhere.
class DisabledClicks : public QObject {
  public:
    DisabledClicks(std::function<void()> handler, QWidget* field)
        : QObject(field), handler_(std::move(handler)) {
        field->installEventFilter(this);
    }

  protected:
    // Filters see an event before the widget does, so a press arrives here although a disabled
    // widget ignores it. Presses on an enabled field pass through untouched. The second press of a
    // double click comes as MouseButtonDblClick, so both types count as a click.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) {
            return false;
        }
        const auto* field = static_cast<QWidget*>(watched);
        if (field->isEnabled()) {
            return false;
        }
        handler_();
        return true;
    }

  private:
    std::function<void()> handler_;
};

} // namespace

// --- EditField ---

EditField::~EditField() {
    // Asks for no repaint, unlike destroy(), and leaves parent_ alone. If the window has already
    // deleted the field, the pointer is null and delete does nothing.
    delete edit_.data();
}

void EditField::create(DialogWindow& parent, const Rect& r, int id, const Style& style) {
    // Has to come before the members are overwritten: destroy() asks the old parent to erase the
    // old rectangle.
    destroy();
    parent_ = &parent;
    rect_ = r;
    id_ = id;
    auto* edit = new QLineEdit(&parent);
    makeValueReadable(*edit);
    edit->setGeometry(toQRect(r));
    edit->setReadOnly(style.readOnly);
    edit->setFrame(style.border);
    edit->setAlignment(toAlignment(style.align));
    edit->setCursor(Qt::ArrowCursor);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    if (!style.takesFocus) {
        edit->setFocusPolicy(Qt::NoFocus);
        edit->installEventFilter(new FocusRefuser(parent, edit));
    } else {
        // ClickFocus lets the mouse reach the field while Tab passes it by.
        edit->setFocusPolicy(style.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (style.readOnly) {
        // Read-only fields sit on the window's white like static text.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, Qt::white);
        edit->setPalette(palette);
    }
    edit_ = edit;
    edit->show();
}

void EditField::destroy() {
    QLineEdit* edit = edit_.data();
    // Cleared before the delete, so exists() already says no to anything that runs while the
    // widget is going.
    edit_ = nullptr;
    if (!edit) {
        return;
    }
    // Gone at once, as the program expects. A key that the window's key hook consumes is not
    // delivered further, so the hook may destroy the very field that received it.
    delete edit;
    if (parent_) {
        parent_->requestRepaintErasing(rect_);
    }
}

bool EditField::exists() const {
    return !edit_.isNull();
}

bool EditField::isReadOnly() const {
    return edit_ && edit_->isReadOnly();
}

std::string EditField::text() const {
    return edit_ ? edit_->text().toStdString() : std::string();
}

void EditField::setText(std::string_view utf8) {
    if (edit_) {
        edit_->setText(toQString(utf8));
    }
}

// Positions count QString's UTF-16 units. With the text "hello", (1, 99) is clamped to (1, 5) and
// selects 4 characters from position 1. (4, 1) gives a length of -3, which selects backwards and
// leaves the caret at 1. Equal ends only place the caret, so (7, 9) puts it at 5.
void EditField::setSelection(int start, int end) {
    if (!edit_) {
        return;
    }
    const int length = static_cast<int>(edit_->text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    if (start == end) {
        edit_->deselect();
        edit_->setCursorPosition(start);
    } else {
        edit_->setSelection(start, end - start);
    }
}

void EditField::setFocus() {
    if (edit_) {
        // A field created with takesFocus false hands this straight on to the sink through
        // FocusRefuser.
        edit_->setFocus(Qt::OtherFocusReason);
    }
}

bool EditField::hasFocus() const {
    return edit_ && edit_->hasFocus();
}

void EditField::setEnabled(bool enabled) {
    if (!edit_) {
        return;
    }
    edit_->setReadOnly(!enabled);
    edit_->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    edit_->setEnabled(enabled);
}

bool EditField::isEnabled() const {
    return edit_ && edit_->isEnabled();
}

void EditField::onTextChanged(std::function<void()> handler) {
    if (edit_) {
        // The field is the connection's context, so the handler goes when the field does. Further
        // calls add handlers rather than replace one.
        QObject::connect(edit_, &QLineEdit::textChanged, edit_, std::move(handler));
    }
}

void EditField::onDisabledClick(std::function<void()> handler) {
    if (edit_) {
        // The field owns the filter, so nothing is kept here. The filter installed last runs first
        // and consumes the click, so a second handler takes over from the first.
        new DisabledClicks(std::move(handler), edit_);
    }
}

void EditField::setTabOrderBefore(const PushButton& next) {
    if (edit_ && next.widget()) {
        QWidget::setTabOrder(edit_, next.widget());
    }
}

void EditField::bringAboveCanvas() {
    if (edit_) {
        edit_->raise();
        edit_->update();
    }
}

void EditField::setFont(const Font& font) {
    if (edit_ && font.isValid()) {
        // Applied at once, without the wait for the first Show that lists and buttons get.
        edit_->setFont(smoothed(font));
    }
}

void EditField::setColours(Rgb text, Rgb background) {
    if (!edit_) {
        return;
    }
    QPalette palette = edit_->palette();
    // The disabled group is set too, or a disabled field would fall back to the style's own grey.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, QColor(text.r, text.g, text.b));
        palette.setColor(group, QPalette::Base, QColor(background.r, background.g, background.b));
    }
    edit_->setPalette(palette);
}

void EditField::setAccessibleName(std::string_view utf8) {
    if (edit_) {
        edit_->setAccessibleName(toQString(utf8));
    }
}

void EditField::setAccessibleEmptyValue(std::string_view utf8) {
    if (!edit_) {
        return;
    }
    QLineEdit* edit = edit_;
    // Captures the widget, not this object, and is connected with the widget as context, so it
    // cannot run after the field is gone. If the empty value is "blank", an empty field is
    // described as "blank"; typing "a" clears that, and "ab" finds it clear already and makes no
    // call.
    auto describe = [edit, empty = toQString(utf8)] {
        const QString description = edit->text().isEmpty() ? empty : QString();
        // Every call tells screen readers of a change, so only a real one is made.
        if (edit->accessibleDescription() != description) {
            edit->setAccessibleDescription(description);
        }
    };
    describe();
    QObject::connect(edit, &QLineEdit::textChanged, edit, describe);
}

void EditField::setAccessibleDescription(std::string_view utf8) {
    if (edit_) {
        // Meant for fields without setAccessibleEmptyValue(), whose handler writes this same
        // description when the text changes.
        edit_->setAccessibleDescription(toQString(utf8));
    }
}

// --- DropDownList ---

DropDownList::~DropDownList() {
    // The label is a child of the window, not of the box, so it needs its own delete.
    delete label_.data();
    delete box_.data();
}

void DropDownList::create(DialogWindow& parent, const Rect& r, int id, bool sorted) {
    // The label goes with the old box, its buddy; setAccessibleName() makes another. The handler
    // in changed_ stays and serves the new box too.
    delete label_.data();
    delete box_.data();
    sorted_ = sorted;
    auto* box = new QComboBox(&parent);
    box->setObjectName(QStringLiteral("DropDownList%1").arg(id));
    makeChoiceReadable(*box);
    box->setEditable(false);
    // The rectangle's height is that of the opened list; the closed box keeps its own height.
    box->setGeometry(r.x, r.y, r.w, box->sizeHint().height());
    // With a height of 120 and a box 25 high, 120 / 25 shows 4 rows before scrolling. The inner
    // max avoids a division by zero, and the outer one keeps a row when the rectangle is lower
    // than the box. The count rests on the font at this point; setFont() leaves it as it is.
    box->setMaxVisibleItems(std::max(1, r.h / std::max(1, box->sizeHint().height())));
    // Tab reaches it too, so that a learner without a mouse finds it and hears its choice.
    box->setFocusPolicy(Qt::StrongFocus);
    // activated comes only from the user's choice, even of the item already chosen, and not from
    // setCurrentIndex(). changed_ is read at that moment, so the handler may be set before or
    // after create().
    QObject::connect(box, &QComboBox::activated, box, [this](int) {
        if (changed_) {
            changed_();
        }
    });
    box_ = box;
    box->show();
}

void DropDownList::addItem(std::string_view utf8) {
    if (!box_) {
        return;
    }
    const QString item = toQString(utf8);
    int at = box_->count();
    if (sorted_) {
        at = 0;
        // Steps past items that sort before or equal to the new one, so equal items keep the order
        // of adding. With "apple" and "Pear" in the list, "banana" passes "apple", stops at "Pear"
        // and goes in at 1.
        while (at < box_->count() &&
               QString::compare(box_->itemText(at), item, Qt::CaseInsensitive) <= 0) {
            ++at;
        }
    }
    const QSignalBlocker quiet(box_.data());
    // Read before the insertion, because Qt selects the first item put into an empty box by
    // itself. Afterwards none stays none, and a choice at or behind the new item moves up by one:
    // if "Pear" was chosen at 1 and "banana" goes in there, the choice becomes 2.
    const int current = box_->currentIndex();
    box_->insertItem(at, item);
    // A list box keeps its selection when an item is added; it selects nothing by itself.
    box_->setCurrentIndex(current < 0 ? -1 : (current >= at ? current + 1 : current));
}

int DropDownList::count() const {
    return box_ ? box_->count() : 0;
}

std::string DropDownList::itemText(int index) const {
    return box_ ? box_->itemText(index).toStdString() : std::string();
}

void DropDownList::setCurrentIndex(int index) {
    if (box_) {
        const QSignalBlocker quiet(box_.data());
        // An index past the end clears the choice: with 3 items, 3 becomes -1.
        box_->setCurrentIndex(index < box_->count() ? index : -1);
    }
}

int DropDownList::currentIndex() const {
    return box_ ? box_->currentIndex() : -1;
}

void DropDownList::setVisible(bool visible) {
    if (box_) {
        box_->setVisible(visible);
    }
}

// False as well while the window itself is hidden, whatever setVisible() was told.
bool DropDownList::isVisible() const {
    return box_ && box_->isVisible();
}

void DropDownList::onSelectionChanged(std::function<void()> handler) {
    changed_ = std::move(handler);
}

void DropDownList::setFont(const Font& font) {
    if (box_ && font.isValid()) {
        QComboBox* box = box_;
        // The height is measured in the callback, since sizeHint() would load the face that
        // FontOnShow is putting off. The keeper is a child of the box, so the captured pointer
        // lasts as long as the callback.
        FontOnShow::apply(box, font,
                          [box] { box->resize(box->width(), box->sizeHint().height()); });
    }
}

void DropDownList::setAccessibleName(std::string_view utf8) {
    if (!box_) {
        return;
    }
    const QString name = toQString(utf8);
    box_->setAccessibleName(name);
    // Made once for each box; later calls only change its text.
    if (!label_) {
        label_ = new QLabel(box_->parentWidget());
        label_->setBuddy(box_);
        label_->hide();
    }
    label_->setText(name);
}

// --- PushButton ---

PushButton::~PushButton() {
    delete button_.data();
}

namespace {

// Its shortcut clicks it at once: Qt's buttons show a 100 ms press first, a delay the learner
// would wait through before anything happens.
class ImmediateButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    bool event(QEvent* event) override {
        // A disabled button leaves the event to Qt's own handling.
        if (event->type() == QEvent::Shortcut && isEnabled()) {
            click();
            return true;
        }
        return QPushButton::event(event);
    }
};

} // namespace

void PushButton::create(DialogWindow& parent, const Rect& r, int id, std::string_view utf8) {
    delete button_.data();
    auto* button = new ImmediateButton(toQString(utf8), &parent);
    button->setObjectName(QStringLiteral("PushButton%1").arg(id));
    button->setGeometry(toQRect(r));
    // An auto-default button takes Enter as its click while focused. Without that, Enter can go on
    // to the window, which ends the dialog with Ok.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button_ = button;
    button->show();
}

void PushButton::setVisible(bool visible) {
    if (button_) {
        button_->setVisible(visible);
    }
}

bool PushButton::isVisible() const {
    return button_ && button_->isVisible();
}

void PushButton::onClicked(std::function<void()> handler) {
    if (button_) {
        QObject::connect(button_.data(), &QPushButton::clicked, button_.data(),
                         [handler = std::move(handler)] {
                             // An empty handler is accepted and simply does nothing.
                             if (handler) {
                                 handler();
                             }
                         });
    }
}

void PushButton::setFont(const Font& font) {
    if (button_ && font.isValid()) {
        FontOnShow::apply(button_, font, {});
    }
}

void PushButton::setAccessibleName(std::string_view utf8) {
    if (button_) {
        button_->setAccessibleName(toQString(utf8));
    }
}

void PushButton::setShortcut(std::string_view keys) {
    if (button_) {
        // PortableText reads names such as "Ctrl" the same way in any language. The sequence
        // replaces a shortcut that an ampersand in the button's text has set.
        button_->setShortcut(QKeySequence(toQString(keys), QKeySequence::PortableText));
    }
}

void PushButton::setTakesFocus(bool takesFocus) {
    if (button_) {
        button_->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// --- FocusSink ---

FocusSink::~FocusSink() {
    delete label_.data();
}

void FocusSink::create(DialogWindow& parent, const Rect& r, int id) {
    delete label_.data();
    auto* label = new QLabel(&parent);
    label->setObjectName(QStringLiteral("FocusSink%1").arg(id));
    label->setGeometry(toQRect(r));
    label->setAlignment(Qt::AlignCenter);
    // Holds the focus only when the program puts it there.
    label->setFocusPolicy(Qt::NoFocus);
    label_ = label;
    // Registers the label as the place moveFocusToSink() sends the focus to; without a sink the
    // window takes it itself.
    parent.setFocusSink(label);
    label->show();
}

void FocusSink::takeFocus() {
    if (label_) {
        // Works despite the NoFocus policy, which bars Tab and clicks but not a direct call.
        label_->setFocus(Qt::OtherFocusReason);
    }
}

bool FocusSink::hasFocus() const {
    return label_ && label_->hasFocus();
}

} // namespace platform
