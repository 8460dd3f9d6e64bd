#include "accessibility/accessibility.h"

#include "accessibility/accessiblehost.h"
#include "accessibility/spokenverdict.h"
#include "accessiblefocusorder.h"
#include "accessiblenotice.h"
#include "accessibletext.h"
#include "controls.h"
#include "core/accessiblebuttons.h"
#include "core/session.h"
#include "core/spokenboard.h"
#include "core/spokenpage.h"
#include "dialogwindow.h"
#include "exercise/codes.h"
#include "modes/pagerules.h"
#include "words.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using words::Word;

namespace accessibility {

namespace ab = accessiblebuttons;

class DialogAccessible;

namespace {

// A child that exists only as painting: no object of its own, always under the dialog.
class PaintedChild : public QAccessibleInterface {
  public:
    explicit PaintedChild(DialogAccessible& owner) : owner_(owner) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    QRect screenRect(const platform::Rect& r) const;

    DialogAccessible& owner_;
};

class ButtonChild final : public PaintedChild, public QAccessibleActionInterface {
  public:
    ButtonChild(DialogAccessible& owner, int key) : PaintedChild(owner), key_(key) {}

    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return screenRect(ab::buttonPlace(key_)); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    bool reacts() const;

    int key_;
};

// Its words are its description and its text as well: a review of the window, such as Orca's
// flat review, reads the text and the names of the objects on the screen, not their
// descriptions.
class BoardChild final : public PaintedChild, public platform::ReadOnlyText {
  public:
    using PaintedChild::PaintedChild;
    using platform::ReadOnlyText::text;

    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return screenRect(ab::kBoardPlace); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : nullptr;
    }

  protected:
    QString shownText() const override;
    QRect textPlace() const override { return rect(); }
};

// Watches the dialog's paint events: every change on the page ends in one, after the handler
// that made it has finished, so this is where the tree is compared with what was last told.
class PaintWatcher final : public QObject {
  public:
    explicit PaintWatcher(DialogAccessible& owner) : owner_(owner) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DialogAccessible& owner_;
};

} // namespace

// The dialog's own tree; it reads the session and the fields, which the dialog keeps private.
class DialogAccessible final : public QAccessibleWidget {
  public:
    explicit DialogAccessible(AccessibleHost& host);
    ~DialogAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    AccessibleHost& host() const { return host_; }
    platform::DialogWindow& dialog() const { return dialog_; }
    const Session& session() const { return host_.shownSession(); }
    std::uint32_t shownButtons() const {
        return ab::shownButtons(session().page(), session().exercise().detKind);
    }
    bool boardShown() const { return ab::boardShown(session().page()); }
    QString boardDescription() const;
    ab::TreeState currentState() const;
    // Sends the events for what changed since the last call.
    void notifyChanges();
    // Read out over the board, until the learner leaves the page. Words given while one handler
    // runs are read out together once it has finished: the notice reads its text when the
    // screen reader gets to it, so two shows in a row would read the last words twice.
    void announce(const std::string& words);
    void readOutAnnounced();

  private:
    // A client reads the whole window at once: the first time it asks for the children, the
    // window completes itself, once the query has been answered.
    void completeWhenRead() const;
    // The board stands in the tree where it is read on the screen: right after the page's title
    // and instruction, before the fields on it. -1 while no board is shown.
    int boardIndex() const;
    // The other painted children, after the real widgets: the buttons in reading order, then
    // the notice.
    int paintedCount() const;
    QAccessibleInterface* paintedChild(int index) const;
    void send(QAccessibleInterface* iface, QAccessible::Event type);
    // The chosen result form where the page has a box for it, otherwise ResultForm::None.
    ResultForm boxForm() const;
    std::string boxFormWords() const;

    AccessibleHost& host_;
    platform::DialogWindow& dialog_;
    std::array<ButtonChild*, ab::kKeyCount> buttons_{};
    BoardChild* board_ = nullptr;
    // By id, not pointer: when the cache is torn down at exit it may have deleted them first.
    std::array<QAccessible::Id, ab::kKeyCount + 1> childIds_{};
    std::unique_ptr<PaintWatcher> watcher_;
    ab::TreeState told_;
    std::unique_ptr<platform::AccessibleNotice> notice_;
    Page noticePage_ = Page::MainMenu;
    ResultForm toldForm_ = ResultForm::None;
    std::vector<std::string> announced_;
    mutable bool completionAsked_ = false;
};

namespace {

// The tree of the one main window, while a client has asked for it.
DialogAccessible* liveTree = nullptr;

// ---- PaintedChild

bool PaintedChild::isValid() const {
    return owner_.isValid();
}

QWindow* PaintedChild::window() const {
    return owner_.window();
}

QAccessibleInterface* PaintedChild::parent() const {
    return &owner_;
}

QRect PaintedChild::screenRect(const platform::Rect& r) const {
    return {owner_.dialog().mapToGlobal(QPoint(r.x, r.y)), QSize(r.w, r.h)};
}

// ---- ButtonChild

QString ButtonChild::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? QString::fromStdString(ab::buttonName(key_)) : QString();
}

bool ButtonChild::reacts() const {
    return isValid() && ab::isShown(owner_.shownButtons(), key_) &&
           !ab::isSelected(key_, owner_.session().page());
}

QAccessible::State ButtonChild::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.invisible = !ab::isShown(owner_.shownButtons(), key_);
    s.checkable = ab::isCheckable(key_);
    // The page's own button shows it is selected and takes no click.
    s.checked = s.disabled = ab::isSelected(key_, owner_.session().page());
    return s;
}

void* ButtonChild::interface_cast(QAccessible::InterfaceType t) {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
}

QStringList ButtonChild::actionNames() const {
    return reacts() ? QStringList{pressAction()} : QStringList{};
}

QStringList ButtonChild::keyBindingsForAction(const QString& actionName) const {
    const std::string keys = ab::buttonShortcut(key_);
    if (actionName != pressAction() || keys.empty()) {
        return {};
    }
    return {QString::fromStdString(keys)};
}

void ButtonChild::doAction(const QString& actionName) {
    platform::DialogWindow& dialog = owner_.dialog();
    // A press can come over the bus before the first input event.
    dialog.completeWindow();
    if (actionName != pressAction() || !reacts() || dialog.hasEnded()) {
        return;
    }
    // A press and release at the button's centre, so the click is the program's own.
    const platform::Point p = ab::Press_Point(key_);
    owner_.host().press(p);
}

// ---- BoardChild

QString BoardChild::text(QAccessible::Text t) const {
    if (!isValid()) {
        return {};
    }
    switch (t) {
    case QAccessible::Name:
        return QString::fromUtf8(words::word(Word::BoardName).data(),
                                 static_cast<qsizetype>(words::word(Word::BoardName).size()));
    case QAccessible::Description:
        return owner_.boardDescription();
    default:
        return {};
    }
}

QString BoardChild::shownText() const {
    return isValid() && owner_.boardShown() ? owner_.boardDescription() : QString();
}

QAccessible::State BoardChild::state() const {
    QAccessible::State s;
    s.invalid = !isValid();
    s.readOnly = true;
    s.invisible = s.invalid || !owner_.boardShown();
    return s;
}

// ---- PaintWatcher

bool PaintWatcher::eventFilter(QObject*, QEvent* event) {
    // Only a client that asked for the tree made this watcher, so someone is listening.
    if (event->type() == QEvent::Paint) {
        owner_.notifyChanges();
    }
    return false;
}

} // namespace

// ---- DialogAccessible

DialogAccessible::DialogAccessible(AccessibleHost& host)
    // A window, not a dialog: Orca puts a dialog's name and loose texts before every notice
    // read out in it.
    : QAccessibleWidget(&host.dialogWindow(), QAccessible::Window), host_(host),
      dialog_(host.dialogWindow()) {
    // The cache owns interfaces without an object once they are registered; they go with this
    // one (see the destructor).
    for (std::size_t key = 0; key < buttons_.size(); ++key) {
        buttons_[key] = new ButtonChild(*this, static_cast<int>(key));
        childIds_[key] = QAccessible::registerAccessibleInterface(buttons_[key]);
    }
    board_ = new BoardChild(*this);
    childIds_.back() = QAccessible::registerAccessibleInterface(board_);

    // What a client reads from here on is current; only later changes need telling.
    notice_ = std::make_unique<platform::AccessibleNotice>(*this);
    liveTree = this;
    told_ = currentState();
    toldForm_ = boxForm();
    watcher_ = std::make_unique<PaintWatcher>(*this);
    dialog_.installEventFilter(watcher_.get());
}

DialogAccessible::~DialogAccessible() {
    if (liveTree == this) {
        liveTree = nullptr;
    }
    for (QAccessible::Id id : childIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int DialogAccessible::boardIndex() const {
    if (!boardShown()) {
        return -1;
    }
    int after = -1;
    for (const platform::EditField* line : {&host_.titleField(), &host_.instructionField()}) {
        // Null for a line not made yet, as before the window is complete.
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(line->widget())) {
            after = std::max(after, QAccessibleWidget::indexOfChild(iface));
        }
    }
    return after >= 0 ? after + 1 : QAccessibleWidget::childCount();
}

int DialogAccessible::paintedCount() const {
    return std::popcount(shownButtons()) + (notice_->isShown() ? 1 : 0);
}

QAccessibleInterface* DialogAccessible::paintedChild(int index) const {
    const std::uint32_t shown = shownButtons();
    for (int key : ab::kReadingOrder) {
        if (ab::isShown(shown, key) && index-- == 0) {
            return buttons_[static_cast<std::size_t>(key)];
        }
    }
    // The notice comes last: it repeats what the board and the buttons already said.
    return index == 0 && notice_->isShown() ? notice_->interface() : nullptr;
}

void DialogAccessible::completeWhenRead() const {
    if (!dialog_.isComplete() && !completionAsked_) {
        completionAsked_ = true;
        QTimer::singleShot(0, &dialog_, [dialog = &dialog_] { dialog->completeWindow(); });
    }
}

int DialogAccessible::childCount() const {
    completeWhenRead();
    return QAccessibleWidget::childCount() + (boardShown() ? 1 : 0) + paintedCount();
}

QAccessibleInterface* DialogAccessible::child(int index) const {
    completeWhenRead();
    const int board = boardIndex();
    if (board >= 0 && index >= board) {
        if (index == board) {
            return board_;
        }
        --index;
    }
    const int widgets = QAccessibleWidget::childCount();
    return index < widgets ? QAccessibleWidget::child(index) : paintedChild(index - widgets);
}

int DialogAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) {
        return -1;
    }
    const int board = boardIndex();
    if (child == board_) {
        return board;
    }
    int index = -1;
    if (child->object()) {
        index = QAccessibleWidget::indexOfChild(child);
    } else {
        const int widgets = QAccessibleWidget::childCount();
        for (int i = 0, n = paintedCount(); i < n && index < 0; ++i) {
            index = paintedChild(i) == child ? widgets + i : -1;
        }
    }
    return index >= 0 && board >= 0 && index >= board ? index + 1 : index;
}

QAccessibleInterface* DialogAccessible::childAt(int x, int y) const {
    // The board lies under the grid cells and the answer buttons: it is hit only where they
    // are not.
    const QPoint p(x, y);
    for (int i = 0, n = childCount(); i < n; ++i) {
        QAccessibleInterface* c = child(i);
        if (c && c != board_ && c != notice_->interface() && c->isValid() &&
            !c->state().invisible && c->rect().contains(p)) {
            return c;
        }
    }
    return boardShown() && board_->rect().contains(p) ? board_ : nullptr;
}

QString DialogAccessible::boardDescription() const {
    const Session& shown = session();
    if (shown.page() == Page::Hints) {
        return QString::fromStdString(spokenboard::hintsInWords());
    }
    if (shown.page() == Page::Evaluation) {
        return QString::fromStdString(spokenboard::scoresInWords(shown.scores()));
    }
    return QString::fromStdString(spokenverdict::boardWords(shown));
}

void DialogAccessible::send(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

ab::TreeState DialogAccessible::currentState() const {
    ab::TreeState state{session().page(), shownButtons(), {}};
    if (boardShown()) {
        state.board = boardDescription().toStdString();
    }
    return state;
}

ResultForm DialogAccessible::boxForm() const {
    return hasFormBox(session().page()) ? session().exercise().resultForm : ResultForm::None;
}

std::string DialogAccessible::boxFormWords() const {
    const platform::DropDownList& box =
        session().page() == Page::Product ? host_.productFormBox() : host_.formBox();
    return spokenpage::formInWords(box.itemText(boxIndexOf(boxForm())));
}

void DialogAccessible::announce(const std::string& words) {
    if (announced_.empty()) {
        AccessibleHost* host = &host_;
        // The dialog is the context, so a call left over when it closes is dropped; the tree
        // may have gone before it.
        QMetaObject::invokeMethod(
            &dialog_,
            [host] {
                if (isHeard(*host)) {
                    liveTree->readOutAnnounced();
                }
            },
            Qt::QueuedConnection);
    }
    announced_.push_back(words);
}

void DialogAccessible::readOutAnnounced() {
    const std::string words = spokenpage::joined(announced_);
    announced_.clear();
    if (words.empty() || !isValid()) {
        return;
    }
    noticePage_ = session().page();
    const platform::Rect& r = ab::kBoardPlace;
    notice_->show(QString::fromStdString(words),
                  {dialog_.mapToGlobal(QPoint(r.x, r.y)), QSize(r.w, r.h)});
}

void DialogAccessible::notifyChanges() {
    if (!isValid()) {
        return;
    }
    if (session().page() != noticePage_) {
        notice_->withdraw();
    }
    ab::TreeState now = currentState();
    // A new page is read out by its title, instruction and exercise; a new result form (the
    // program sets one with each page) by the box's name and item.
    const bool newPage = now.page != told_.page;
    if (newPage) {
        announce(
            spokenpage::pageInWords(host_.titleField().text(), host_.instructionField().text()));
        // The first exercise as the later ones are heard after an answer.
        if (isExercisePage(session().page())) {
            announce(spokenverdict::exerciseWords(session()));
        }
    }
    const ResultForm form = boxForm();
    if (form != ResultForm::None && (newPage || form != toldForm_)) {
        announce(boxFormWords());
    }
    toldForm_ = form;
    for (const ab::Change& change : ab::changesBetween(told_, now)) {
        QAccessibleInterface* iface = change.key == ab::kBoardKey
                                          ? static_cast<QAccessibleInterface*>(board_)
                                          : buttons_[static_cast<std::size_t>(change.key)];
        switch (change.kind) {
        case ab::Change::Kind::Shown:
            send(iface, QAccessible::ObjectShow);
            break;
        case ab::Change::Kind::Hidden:
            send(iface, QAccessible::ObjectHide);
            break;
        case ab::Change::Kind::Selection: {
            QAccessible::State changed;
            changed.checked = changed.disabled = true;
            QAccessibleStateChangeEvent event(iface, changed);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case ab::Change::Kind::Description:
            send(iface, QAccessible::DescriptionChanged);
            break;
        }
    }
    told_ = std::move(now);
}

namespace {

// Whether a client has turned accessibility on (the watcher below).
bool isAccessibilityOn();

QAccessibleInterface* dialogFactory(const QString&, QObject* object) {
    // Only the finished main window: while it is being built or torn down the cast fails and
    // the plain widget interface serves. So it does while nobody listens (the window's show asks
    // for its interface all the same): the tree is built once a client turns accessibility on.
    if (!isAccessibilityOn()) {
        return nullptr;
    }
    if (auto* host = dynamic_cast<AccessibleHost*>(object)) {
        return new DialogAccessible(*host);
    }
    return nullptr;
}

} // namespace

bool isHeard(const AccessibleHost& host) {
    return liveTree && &liveTree->host() == &host;
}

void announce(AccessibleHost& host, const std::string& words) {
    if (isHeard(host)) {
        liveTree->announce(words);
    }
}

namespace {

// Tells when a client turns accessibility on or off, and then swaps the main window's plain
// interface for its tree.
class ActivationWatcher final : public QAccessible::ActivationObserver {
  public:
    ActivationWatcher() { QAccessible::installActivationObserver(this); }

    void watch(AccessibleHost& host) {
        dialog_ = &host.dialogWindow();
        host_ = &host;
    }
    // Qt knows where it has a bridge; where it has none (offscreen), only its observers are told.
    bool isOn() const { return on_ || QAccessible::isActive(); }

    void accessibilityActiveChanged(bool active) override {
        on_ = active;
        if (active && dialog_) {
            replacePlainTree(*host_);
        }
    }

  private:
    // The window's pointer tells whether the host is still there.
    QPointer<platform::DialogWindow> dialog_;
    AccessibleHost* host_ = nullptr;
    bool on_ = false;
};

// Made at load, so that it hears a client that turns accessibility on before any window exists;
// it lives as long as the program.
ActivationWatcher& activationWatcher() {
    static auto* const watcher = new ActivationWatcher;
    return *watcher;
}
[[maybe_unused]] const ActivationWatcher& watcherAtLoad = activationWatcher();

bool isAccessibilityOn() {
    return activationWatcher().isOn();
}

} // namespace

void install(AccessibleHost& host) {
    QAccessible::installFactory(&dialogFactory);
    platform::tellFocusBeforeCaret();
    activationWatcher().watch(host);
}

void replacePlainTree(AccessibleHost& host) {
    if (!isAccessibilityOn()) {
        return;
    }
    // A screen reader may have been handed the plain interface while the window was built or
    // before it listened; dropping it makes the next query ask the factory.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&host.dialogWindow());
    if (iface && !dynamic_cast<DialogAccessible*>(iface)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

} // namespace accessibility
