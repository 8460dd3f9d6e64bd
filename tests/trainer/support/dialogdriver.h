#pragma once

// Drives the real main window of the trainer on the offscreen platform, the way a learner would:
// clicks at client points, keys to whatever has the focus, text typed into a field. Header-only;
// tests link korvina_trainer, matwerk_internal and Qt6::Test.

#include "codenumbers.h"
#include "core/picturebuttons.h"
#include "matwerk_seed.h"
#include "textwerk.h"
#include "trainerdlgaccess.h"
#include "window/trainerdlg.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class DialogDriver {
  public:
    static constexpr std::uint32_t kDefaultSeed = 20240607;

    // pictureDirectory: empty for the program's own directory (where the picture library is
    // built); an empty existing directory starts the trainer without it.
    explicit DialogDriver(std::uint32_t seed = kDefaultSeed, QString pictureDirectory = {}) {
        matwerk::internal::seed(seed);
        dialog_ = std::make_unique<CTrainerDlg>(std::move(pictureDirectory));
        inside_ = std::make_unique<TrainerDlgTestAccess>(*dialog_);
        // The row-reduction page follows the same seed, so its scenes repeat too.
        inside_->session.editRowReduction().restart(seed);
        dialog_->initialise();
        dialog_->activateWindow();
        (void)QTest::qWaitForWindowActive(dialog_.get());
        flush();
    }

    // Only put on the screen: nothing painted or handled yet, as in the first milliseconds after
    // the map.
    struct JustMapped {};
    explicit DialogDriver(JustMapped, QString pictureDirectory = {}) {
        matwerk::internal::seed(kDefaultSeed);
        dialog_ = std::make_unique<CTrainerDlg>(std::move(pictureDirectory));
        inside_ = std::make_unique<TrainerDlgTestAccess>(*dialog_);
        dialog_->initialise();
    }

    // The window as the learner's first input leaves it: complete. Until then it holds only what
    // the main menu shows.
    void complete() {
        dialog_->completeWindow();
        flush();
    }

    CTrainerDlg& dialog() { return *dialog_; }
    // The window's insides, through the tests' peer.
    TrainerDlgTestAccess& inside() { return *inside_; }
    TrainerDlgTestAccess* operator->() { return inside_.get(); }

    // Fixes the engine's random sequence from here on.
    static void seed(std::uint32_t value) { matwerk::internal::seed(value); }

    // Mouse, at client points of the main window. A point covered by a child goes to the child.
    void press(platform::Point p) { mouse(p, true); }
    void release(platform::Point p) { mouse(p, false); }
    void click(platform::Point p) {
        press(p);
        release(p);
        flush();
    }
    void pressAt(platform::Point p, platform::Point releaseAt) {
        press(p);
        release(releaseAt);
        flush();
    }

    // Keys go to the focused widget of the window, or to the window itself.
    void keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyPress(keyTarget(), key, modifiers);
    }
    void keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyRelease(keyTarget(), key, modifiers);
    }
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), key, modifiers);
        flush();
    }
    void enter() { pressKey(Qt::Key_Return); }

    // Types into a field as a learner would (it gets the focus first).
    void type(platform::EditField& field, const std::string& text) {
        if (!field.exists()) {
            return;
        }
        field.setFocus();
        QTest::keyClicks(field.widget(), QString::fromStdString(text));
    }
    // Replaces the field's text directly (no key events).
    static void setText(platform::EditField& field, const std::string& text) {
        field.setText(text);
    }

    // Picks an item of a drop-down list as the learner does, so its change handler runs.
    void choose(platform::DropDownList& box, int index) {
        QComboBox* combo = box.widget();
        if (!combo) {
            return;
        }
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        flush();
    }

    // Runs what is queued: posted events and the coalesced repaint, until nothing is left.
    void flush() {
        for (int round = 0; round < 10; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (!dialog_->isRepaintPending()) {
                return;
            }
            dialog_->flushRepaint();
        }
    }
    // A full repaint now, as after uncovering the restored window.
    void repaint() {
        dialog_->requestFullRepaint();
        flush();
    }

    platform::Rgb pixel(platform::Point p) const { return dialog_->canvasPixel(p); }
    platform::Rgb pixel(int x, int y) const { return dialog_->canvasPixel({x, y}); }

    // Opens a page by clicking its picture button: the exercise pages on the left, 101 .. 103 at
    // the bottom.
    void openPage(Page page) { click(buttonCentre(page)); }
    void openPage(int page) { openPage(asPage(page)); }

    static platform::Point buttonCentre(int page) { return buttonCentre(asPage(page)); }
    static platform::Point buttonCentre(Page page) {
        switch (page) {
        case Page::Hints:
            return {660, 602};
        case Page::Info:
            return {490, 602};
        case Page::Evaluation:
            return {320, 602};
        case Page::Gauss:
        case Page::Prozesse:
            return {85,
                    picturebuttons::pictureButton(picturebuttons::columnButton(page)).place.y + 12};
        default:
            return {85, yButton_Position(number(page) - 1) + 12};
        }
    }
    static constexpr platform::Point Check_Button{830, 512};
    static constexpr platform::Point Quit_Button{830, 602};

    bool ended() const { return dialog_->hasEnded(); }

  private:
    QWidget* keyTarget() {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == dialog_.get() || dialog_->isAncestorOf(focus))) {
            return focus;
        }
        return dialog_.get();
    }

    // The press goes to the widget under the point; the release to the same widget, as the
    // window system's implicit mouse grab does.
    void mouse(platform::Point p, bool down) {
        QWidget* target = down ? nullptr : pressTarget_.data();
        if (!target) {
            QWidget* child = dialog_->childAt(QPoint(p.x, p.y));
            target = child ? child : dialog_.get();
        }
        const QPoint at = target->mapFrom(dialog_.get(), QPoint(p.x, p.y));
        if (down) {
            pressTarget_ = target;
            QTest::mousePress(target, Qt::LeftButton, {}, at);
        } else {
            pressTarget_ = nullptr;
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        }
    }

    std::unique_ptr<CTrainerDlg> dialog_;
    std::unique_ptr<TrainerDlgTestAccess> inside_;
    QPointer<QWidget> pressTarget_;
};
