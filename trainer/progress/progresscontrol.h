#pragma once

// The ways from the main window to the learner's progress: "Lernstand …" on the main menu and
// the evaluation page, "Wiederholen" on the main menu, their keys, and the review itself. The
// window is made when first asked for, so a session that never opens it pays nothing for it.
//
// A review opens the page of the most overdue skill and wishes that skill of the session; after
// each answer it wishes the next due one. When that lies on another page, "Weiter wiederholen"
// appears beside the feedback, so the learner still reads the verdict before the page changes.

#include "controls.h"
#include "core/review.h"
#include "core/reviewrun.h"
#include "core/session.h"
#include "geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class DialogWindow;
}

namespace progress {

class AnswerLog;
class ProgressWindow;

// The main menu's left column ends at y 364 and "Arbeitsblatt …" starts at y 545: the two
// buttons stand in the white between. The evaluation page draws nothing there either.
inline constexpr platform::Rect kReviewPlace{10, 475, 150, 26};
inline constexpr platform::Rect kProgressPlace{10, 510, 150, 26};
// Beside the verdict picture (which ends at x 535) and left of "Lösungsweg" (x 755), below the
// board and its feedback (y 480): white on every exercise page.
inline constexpr platform::Rect kGoOnPlace{575, 545, 160, 26};

struct ProgressControlIds {
    int progress;
    int review;
    int goOn;
};

class ProgressControl final : public SessionListener {
  public:
    using OpenPage = std::function<void(Page page)>;
    using Clock = std::function<std::int64_t()>;

    ProgressControl();
    ~ProgressControl() override;
    ProgressControl(const ProgressControl&) = delete;
    ProgressControl& operator=(const ProgressControl&) = delete;

    // "Lernstand …" and "Wiederholen", shown: the main menu's first frame shows them, so they
    // are made once the window is on the screen (their texts and names tell screen readers).
    void create(platform::DialogWindow& parent, Session& session, ProgressControlIds ids,
                OpenPage openPage);
    // "Weiter wiederholen", hidden, in `font`: no first page shows it, so it is made when the
    // window completes itself.
    void createHidden(const platform::Font& font);
    // Where the learner's log is; it may give null (nothing recorded), and the window then shows
    // no answers.
    void setLogSource(std::function<AnswerLog*()> source) { logSource_ = std::move(source); }
    // "Lernstand …" and "Wiederholen".
    void setFont(const platform::Font& font);
    // Tests fix "now".
    void setClock(Clock clock);

    // The page now shown: the buttons that belong to it appear, the others go.
    void follow(Page page);
    // A page switch begins: every button goes until the new page shows its own.
    void hide();

    // "Lernstand …" and its key.
    void openWindow();
    // "Wiederholen", "Weiter wiederholen" and their key: starts a review, or goes on with it.
    void review();

    bool reviewing() const;
    // The skill the review asks for now; empty outside a review.
    const std::string& reviewSkill() const;
    // What the review last told the learner (nothing due, and when the next falls due).
    const std::string& notice() const { return notice_; }

    void exerciseShown(const Exercise&) override {}
    void answerJudged(const JudgedAnswer& judged) override;

    // Null until first opened.
    ProgressWindow* window() const { return window_.get(); }
    const platform::PushButton& progressButton() const { return progressButton_; }
    const platform::PushButton& reviewButton() const { return reviewButton_; }
    const platform::PushButton& goOnButton() const { return goOnButton_; }

  private:
    // After any judged answer: the window shows it, and a review goes on to its next skill.
    void afterAnswer(Page page, const std::string& skill, bool right);
    void startReview();
    void goOn();
    void tell(const std::string& notice);
    std::int64_t now() const;
    AnswerLog& log() const;
    void giveReviewKeys(platform::PushButton& button) const;

    platform::PushButton progressButton_;
    platform::PushButton reviewButton_;
    platform::PushButton goOnButton_;
    platform::DialogWindow* parent_ = nullptr;
    int goOnId_ = 0;
    Session* session_ = nullptr;
    std::function<AnswerLog*()> logSource_;
    OpenPage openPage_;
    Clock clock_;
    std::unique_ptr<AnswerLog> emptyLog_;
    std::unique_ptr<ProgressWindow> window_;

    // Made with the session.
    std::unique_ptr<core::ReviewRun> run_;
    std::string notice_;
};

} // namespace progress
