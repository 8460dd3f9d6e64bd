#pragma once

#include "geometry.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

class QEventLoop;

namespace platform {

// A key message as the window's key hook sees it, before any child handles it.
struct KeyMessage {
    enum class Kind { Down, Up };
    Kind kind = Kind::Down;
    int key = 0;       // a Qt::Key value
    int modifiers = 0; // the Qt::KeyboardModifiers held with it
    bool autoRepeat = false;
};

// Result codes with which a dialog ends.
enum class DialogResult { None = 0, Ok = 1, Cancel = 2 };

// A fixed-size dialog window: the client area cannot be resized or maximised, only minimised.
// Everything the program paints goes into a backing canvas at the screen's device-pixel ratio;
// the paint event only shows that canvas, and the child widgets lie above it.
//
// The program derives from this class and overrides the hooks, much as a dialog class of a
// classic framework does.
class DialogWindow : public QWidget {
    Q_OBJECT

  public:
    DialogWindow(const QString& caption, QSize clientSize);
    ~DialogWindow() override;

    // Runs the initialisation hook once and shows the window (tests drive it from here).
    void initialise();
    // Runs the completion hook now, unless it has run. The window completes itself before it
    // handles its first input event; a path that needs what the first frame does not show (another
    // page, a screen reader reading the whole window) calls this before it. Until then the window
    // holds no more than its first page, however long the learner looks at it.
    void completeWindow();
    bool isComplete() const { return completed_; }
    bool hasPaintedFirstFrame() const { return framePainted_; }
    // initialise(), then runs the event loop until endDialog(); returns the result.
    DialogResult exec();
    void endDialog(DialogResult result);
    bool hasEnded() const { return ended_; }
    DialogResult result() const { return result_; }

    // Asks for one full repaint (onPaint) after the current handler has returned. Requests
    // made before it runs are merged into one.
    void requestFullRepaint();
    // The same, after the area has been cleared to the window's white background, as when a
    // child window that covered it is destroyed.
    void requestRepaintErasing(const Rect& area);
    // Runs a pending full repaint now, if there is one (tests).
    void flushRepaint();
    bool isRepaintPending() const { return repaintPending_; }

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }
    qreal canvasPixelRatio() const { return canvas_.devicePixelRatio(); }
    // Called by every drawing context when it is released.
    void canvasChanged();
    // Pins the canvas to a device-pixel ratio (0: follow the screen). The canvas starts white
    // again and a full repaint is requested.
    void setCanvasPixelRatio(qreal ratio);
    // The colour of one canvas pixel at a logical client point (its top-left device pixel).
    Rgb canvasPixel(Point p) const;

    // The child that receives the focus whenever a field that must not keep it gets it.
    void setFocusSink(QWidget* sink) { focusSink_ = sink; }
    void moveFocusToSink();

  protected:
    // The hooks. onInitDialog runs once before the window first shows: only what the map needs.
    virtual void onInitDialog() {}
    // Once, right after the window has been put on the screen and before its first frame: the
    // controls that frame shows, with their texts. Each text and name tells screen readers of the
    // change, which before the map would make it wait for the accessibility bridge.
    virtual void onShown() {}
    // Once, when the window completes itself (see completeWindow): the controls, fonts and names
    // that the first frame does not show.
    virtual void onCompleteWindow() {}
    // The page's full repaint: the first paint event, restore from minimised, after child fields
    // were destroyed.
    virtual void onPaint() {}
    // Once, right after the first frame is on the screen: work that must not delay it.
    virtual void onFirstFrame() {}
    virtual void onLeftButtonDown(Point) {}
    virtual void onLeftButtonUp(Point) {}
    // Sees every key event of the window and its children first; true consumes it. Keys it
    // does not consume get the standard dialog handling: Escape ends with Cancel, Enter with Ok,
    // Tab moves between the child fields.
    virtual bool preTranslateKey(const KeyMessage&) { return false; }

    // QWidget
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class DrawingContext;

    void runPendingRepaint();
    void makeCanvas();
    qreal wantedPixelRatio() const;
    bool isOwnWidget(const QObject* object) const;
    // Drawing contexts nest (a page routine calls drawing routines that take their own), and a
    // canvas can have only one active painter, so they share this one.
    QPainter& beginCanvasPainting();
    void endCanvasPainting();

    QImage canvas_;
    QRegion eraseOnRepaint_;
    QPainter canvasPainter_;
    int canvasPainters_ = 0;
    qreal fixedPixelRatio_ = 0.0;
    QPointer<QWidget> focusSink_;
    QEventLoop* loop_ = nullptr;
    bool initialised_ = false;
    bool completed_ = false;
    bool pagePainted_ = false;
    bool paintingFirstPage_ = false;
    bool framePainted_ = false;
    bool repaintPending_ = false;
    bool dispatchingKey_ = false;
    bool ended_ = false;
    DialogResult result_ = DialogResult::None;
};

} // namespace platform
