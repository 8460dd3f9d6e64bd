/*
 * Links the main window's buttons and keys to the progress window and to a review run over the
 * learner's log. Starting a review hands the log's rows and the current time to the run, which
 * names the page to open; each judged answer then goes back to the run, which either ends with a
 * notice or moves on to its next skill. The run exists only after create, which has to come before
 * createHidden, and log and time are asked for through replaceable functions. The progress window
 * is made on first opening and kept from then on.
 */
#include "progress/progresscontrol.h"

#include "core/keyboard.h"
#include "core/skill.h"
#include "dialogwindow.h"
#include "modes/gauss/rules/gaussmodel.h"
#include "modes/prozesse/rules/judgement.h"
#include "progress/answerlog.h"
#include "progress/progresswindow.h"
#include "windowsize.h"
#include "words.h"

#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

using words::Word;

namespace progress {

namespace {

// Stands in for the log when nothing is recorded (a window driven by tests).
class EmptyLog final : public AnswerLog {
  public:
    std::vector<AnswerRow> rows() const override { return {}; }
    std::string unusableReason() const override { return {}; }
    bool recordingOn() const override { return on_; }
    void setRecordingOn(bool on) override { on_ = on; }
    // With nothing stored, starting afresh and deleting have nothing to do and succeed; only the
    // export fails, since there is no table to write.
    bool startAfresh(std::string&) override { return true; }
    bool deleteAll(std::string&) override { return true; }
    bool exportCsv(const std::string& path, std::string& error) const override {
        error = words::fill(Word::CsvCannotWrite, {path, words::word(Word::ProgressNotOpen)});
        return false;
    }

  private:
    bool on_ = true;
};

} // namespace

ProgressControl::ProgressControl()
    : clock_([] { return QDateTime::currentSecsSinceEpoch(); }),
      emptyLog_(std::make_unique<EmptyLog>()) {}

ProgressControl::~ProgressControl() = default;

void ProgressControl::create(platform::DialogWindow& parent, Session& session,
                             ProgressControlIds ids, OpenPage openPage) {
    parent_ = &parent;
    session_ = &session;
    // Until this run exists, reviewing() is false and startReview does nothing.
    run_ = std::make_unique<core::ReviewRun>(
        session, [](std::int64_t t) { return localTimeText(t).toStdString(); });
    openPage_ = std::move(openPage);
    goOnId_ = ids.goOn;
    progressButton_.create(parent, kProgressPlace, ids.progress, words::word(Word::ProgressButton));
    progressButton_.setAccessibleName(words::word(Word::ProgressButtonName));
    progressButton_.onClicked([this] { openWindow(); });
    reviewButton_.create(parent, kReviewPlace, ids.review, words::word(Word::ReviewButton));
    reviewButton_.setAccessibleName(words::word(Word::ReviewButtonName));
    reviewButton_.onClicked([this] { review(); });
    // Each button carries its key, so a screen reader names it; the key acts the same either way.
    if (const auto progressKeys = keyboard::shortcutOf({keyboard::Action::OpenProgress, 0})) {
        progressButton_.setShortcut(*progressKeys);
    }
    giveReviewKeys(reviewButton_);
    for (platform::PushButton* b : {&progressButton_, &reviewButton_}) {
        b->setTakesFocus(false);
    }
}

void ProgressControl::createHidden(const platform::Font& font) {
    // The button needs the parent that create stores; without it nothing is made.
    if (!parent_) {
        return;
    }
    goOnButton_.create(*parent_, kGoOnPlace, goOnId_, words::word(Word::ReviewGoOnButton));
    goOnButton_.setAccessibleName(words::word(Word::ReviewGoOnName));
    goOnButton_.onClicked([this] { review(); });
    giveReviewKeys(goOnButton_);
    goOnButton_.setTakesFocus(false);
    goOnButton_.setFont(font);
    goOnButton_.setVisible(false);
}

void ProgressControl::giveReviewKeys(platform::PushButton& button) const {
    if (const auto reviewKeys = keyboard::shortcutOf({keyboard::Action::Review, 0})) {
        button.setShortcut(*reviewKeys);
    }
}

void ProgressControl::setFont(const platform::Font& font) {
    // The go-on button is left out, as it gets its font when it is made in createHidden.
    for (platform::PushButton* b : {&progressButton_, &reviewButton_}) {
        b->setFont(font);
    }
}

void ProgressControl::setClock(Clock clock) {
    clock_ = std::move(clock);
    // An open window has a clock of its own and must be given the new one; a window made later
    // gets it in openWindow. The review run needs none, because the time is passed with each call.
    if (window_) {
        window_->setClock(clock_);
    }
}

std::int64_t ProgressControl::now() const {
    return clock_();
}

AnswerLog& ProgressControl::log() const {
    // Asked anew on each call, so the source may start or stop giving a log; both no source and a
    // null result lead to the empty log.
    AnswerLog* log = logSource_ ? logSource_() : nullptr;
    return log ? *log : *emptyLog_;
}

void ProgressControl::follow(Page page) {
    progressButton_.setVisible(page == Page::MainMenu || page == Page::Evaluation);
    reviewButton_.setVisible(page == Page::MainMenu);
    // Hidden on every page change, even during a review: only the next judged answer can offer it
    // again.
    goOnButton_.setVisible(false);
}

void ProgressControl::hide() {
    for (platform::PushButton* b : {&progressButton_, &reviewButton_, &goOnButton_}) {
        b->setVisible(false);
    }
}

void ProgressControl::openWindow() {
    const bool first = !window_;
    if (first) {
        // The review runs in the main window, so that comes to the front; this window stays
        // open behind it (or beside it), following each answer, where the learner left it.
        window_ = std::make_unique<ProgressWindow>(
            log(),
            [this] {
                review();
                if (parent_) {
                    windowsize::returnToMain(*parent_);
                }
            },
            parent_);
        window_->setClock(clock_);
    }
    // afterAnswer skips a hidden window, so answers given in the meantime are caught up here on
    // each opening.
    window_->refresh();
    // Placed once; afterwards it opens where the learner left it.
    if (first && parent_) {
        const QRect main = parent_->frameGeometry();
        const QRect available = parent_->screen()->availableGeometry();
        const windowsize::RoomBeside room = windowsize::roomBeside(main, available);
        // The room is measured with the window frame, the fitted width without it: with 500 free
        // on the right, 300 on the left and a frame of 16, the window gets 500 - 16 = 484. Fitting
        // comes before moving, because the place is computed from the fitted size.
        const int frame = windowsize::framedLike(*parent_, {}).width();
        window_->fitBeside(std::max(room.right, room.left) - frame);
        window_->move(windowsize::placeBeside(
            main, windowsize::framedLike(*parent_, window_->size()), available));
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool ProgressControl::reviewing() const {
    return run_ && run_->active();
}

const std::string& ProgressControl::reviewSkill() const {
    // A static string, so the returned reference stays valid when there is no run.
    static const std::string none;
    return run_ ? run_->skill() : none;
}

void ProgressControl::review() {
    // Goes on only when the wished skill lies on another page than the one shown. In every other
    // case, also during a review whose page is already open, a new run is started from the log.
    if (reviewing() && run_->page() != session_->page()) {
        goOn();
    } else {
        startReview();
    }
}

void ProgressControl::startReview() {
    // Without pictures there are no pages to review on.
    if (!run_ || session_->page() == Page::ResourceError) {
        return;
    }
    // A start that fails has nothing to ask; the run's notice tells the learner why, and the
    // current page stays.
    if (!run_->start(log().rows(), now())) {
        goOnButton_.setVisible(false);
        tell(run_->notice());
        return;
    }
    // Clears the notice of an earlier review, so notice() does not report it during this one; an
    // empty text shows no message.
    tell({});
    goOn();
}

void ProgressControl::goOn() {
    goOnButton_.setVisible(false);
    openPage_(run_->page());
}

void ProgressControl::tell(const std::string& notice) {
    // Kept before anything is shown, so notice() gives the same text whether it appears in the
    // window, in a box or not at all.
    notice_ = notice;
    if (notice.empty()) {
        return;
    }
    if (window_ && window_->isVisible()) {
        window_->messageLabel()->setText(QString::fromStdString(notice));
        return;
    }
    // The box is not modal and this call returns at once, so the box deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::Information,
                                QString::fromUtf8(words::word(Word::ReviewButton)),
                                QString::fromStdString(notice), QMessageBox::Ok, parent_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void ProgressControl::answerJudged(const JudgedAnswer& judged) {
    afterAnswer(judged.page,
                judged.rowReduction ? rowReductionSkill(judged.rowReduction->exercise)
                : judged.process    ? prozesse::skillOf(judged.process->exercise)
                                    : skillOf(*judged.exercise),
                judged.right);
}

void ProgressControl::afterAnswer(Page page, const std::string& skill, bool right) {
    // Comes before the review check, because a visible window follows answers given outside a
    // review too.
    if (window_ && window_->isVisible()) {
        window_->refresh();
    }
    if (!reviewing()) {
        return;
    }
    run_->afterAnswer(page, skill, right, now());
    // The answer just passed on may have ended the review, so the state is asked again before the
    // button is offered.
    if (!run_->active()) {
        goOnButton_.setVisible(false);
        tell(run_->notice());
        return;
    }
    goOnButton_.setVisible(run_->goOnOffered());
}

} // namespace progress
