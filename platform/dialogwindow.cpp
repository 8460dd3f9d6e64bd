#include "dialogwindow.h"

#include "fontpreload.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <cmath>

namespace platform {
namespace {

// A dialog frame with a system menu and a minimise box, but no maximise box; the fixed size
// keeps it from being resized.
constexpr Qt::WindowFlags kDialogFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

Point clientPoint(const QMouseEvent* event) {
    const QPointF p = event->position();
    // Rounds down and not towards zero, so -0.5 becomes -1 and a point just left of the window
    // does not count as column 0.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

DialogWindow::DialogWindow(const QString& caption, QSize clientSize)
    : QWidget(nullptr, kDialogFlags) {
    setWindowTitle(caption);
    setFixedSize(clientSize);
    // The canvas covers every pixel, so the system need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::ArrowCursor);
    makeCanvas();
}

DialogWindow::~DialogWindow() {
    if (initialised_ && qApp) {
        qApp->removeEventFilter(this);
    }
}

void DialogWindow::initialise() {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    qApp->installEventFilter(this);
    onInitDialog();
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    // Nothing before the map lays out text, so the font configuration is read meanwhile.
    awaitFontConfiguration();
    onShown();
}

void DialogWindow::completeWindow() {
    if (completed_ || !initialised_) {
        return;
    }
    completed_ = true;
    onCompleteWindow();
    // Input that comes before the first paint event meets the first page as later input does.
    if (!pagePainted_) {
        repaintPending_ = true;
        runPendingRepaint();
    }
}

DialogResult DialogWindow::exec() {
    initialise();
    // The dialog may already have ended during initialise(). There was no loop to quit then, so
    // one started now would have nothing to stop it.
    if (!ended_) {
        QEventLoop loop;
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }
    return result_;
}

void DialogWindow::endDialog(DialogResult result) {
    // The first result counts: a close that follows an Ok does not turn it into Cancel.
    if (ended_) {
        return;
    }
    ended_ = true;
    result_ = result;
    hide();
    if (loop_) {
        loop_->quit();
    }
}

void DialogWindow::requestFullRepaint() {
    if (repaintPending_) {
        return;
    }
    repaintPending_ = true;
    // Runs once control is back in the event loop, so many requests in one go lead to one
    // onPaint(). If flushRepaint() comes first, the queued call finds the flag cleared and does
    // nothing.
    QMetaObject::invokeMethod(this, &DialogWindow::runPendingRepaint, Qt::QueuedConnection);
}

void DialogWindow::requestRepaintErasing(const Rect& area) {
    eraseOnRepaint_ += QRect(area.x, area.y, area.w, area.h);
    requestFullRepaint();
}

void DialogWindow::flushRepaint() {
    runPendingRepaint();
}

void DialogWindow::runPendingRepaint() {
    if (!repaintPending_) {
        return;
    }
    repaintPending_ = false;
    pagePainted_ = true;
    if (!eraseOnRepaint_.isEmpty()) {
        QPainter& painter = beginCanvasPainting();
        painter.resetTransform();
        for (const QRect& r : eraseOnRepaint_) {
            painter.fillRect(r, Qt::white);
        }
        eraseOnRepaint_ = QRegion();
        endCanvasPainting();
    }
    onPaint();
}

void DialogWindow::canvasChanged() {
    // The first page is painted inside the paint event that shows it.
    if (!paintingFirstPage_) {
        update();
    }
}

qreal DialogWindow::wantedPixelRatio() const {
    return fixedPixelRatio_ > 0.0 ? fixedPixelRatio_ : devicePixelRatioF();
}

void DialogWindow::makeCanvas() {
    const qreal ratio = wantedPixelRatio();
    // Rounded up so that the last column is covered: 801 wide at ratio 1.25 is 1001.25, so 1002
    // pixels. The new canvas is white, so the page has to be painted again afterwards.
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    canvas_ = QImage(pixels, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(ratio);
    canvas_.fill(Qt::white);
}

void DialogWindow::setCanvasPixelRatio(qreal ratio) {
    fixedPixelRatio_ = ratio;
    makeCanvas();
    update();
    requestFullRepaint();
}

Rgb DialogWindow::canvasPixel(Point p) const {
    const qreal ratio = canvas_.devicePixelRatio();
    const int px = static_cast<int>(std::floor(p.x * ratio));
    const int py = static_cast<int>(std::floor(p.y * ratio));
    if (!canvas_.valid(px, py)) {
        return {};
    }
    const QRgb c = canvas_.pixel(px, py);
    return {qRed(c), qGreen(c), qBlue(c)};
}

QPainter& DialogWindow::beginCanvasPainting() {
    // Calls may nest: only the outermost pair opens and closes the painter, and inner ones share
    // its state. Each begin needs its end, or the count stays above zero and the window is not
    // told to update.
    if (canvasPainters_++ == 0) {
        canvasPainter_.begin(&canvas_);
    }
    return canvasPainter_;
}

void DialogWindow::endCanvasPainting() {
    if (--canvasPainters_ == 0) {
        canvasPainter_.end();
        canvasChanged();
    }
}

void DialogWindow::moveFocusToSink() {
    if (focusSink_) {
        focusSink_->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

bool DialogWindow::isOwnWidget(const QObject* object) const {
    if (!object || !object->isWidgetType()) {
        return false;
    }
    const auto* widget = static_cast<const QWidget*>(object);
    // isAncestorOf() stops at window borders, so keys in a separate top-level window, such as a
    // combo box's opened list, are not taken for the dialog's own.
    return widget == this || isAncestorOf(widget);
}

namespace {

// What a learner does: the window is complete before any of these is handled.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!completed_ && isInput(type) && (watched == windowHandle() || isOwnWidget(watched))) {
        completeWindow();
    }
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || dispatchingKey_ || ended_ ||
        !isOwnWidget(watched)) {
        return QWidget::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // A held key repeats its key-down only; the one key-up comes when it is let go.
    const bool repeatedRelease = type == QEvent::KeyRelease && key->isAutoRepeat();
    if (!repeatedRelease) {
        KeyMessage message;
        message.kind = type == QEvent::KeyPress ? KeyMessage::Kind::Down : KeyMessage::Kind::Up;
        message.key = key->key();
        message.modifiers = static_cast<int>(key->modifiers().toInt());
        message.autoRepeat = key->isAutoRepeat();
        if (preTranslateKey(message)) {
            key->accept();
            return true;
        }
    }
    if (ended_) {
        key->accept();
        return true;
    }
    // Deliver it ourselves, so that its way up to the parents does not pass the hook again;
    // whatever no child takes ends in keyPressEvent below.
    dispatchingKey_ = true;
    QApplication::sendEvent(watched, event);
    dispatchingKey_ = false;
    key->accept();
    return true;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        endDialog(DialogResult::Cancel);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        endDialog(DialogResult::Ok);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    if (fixedPixelRatio_ <= 0.0 && !qFuzzyCompare(devicePixelRatioF(), canvasPixelRatio())) {
        // Moved to a screen of another pixel ratio: draw the page anew at the new ratio.
        makeCanvas();
        requestFullRepaint();
    }
    if (!pagePainted_) {
        // The first page is painted here rather than before the map, which need not wait for it;
        // the frame shows it whole.
        repaintPending_ = true;
        paintingFirstPage_ = true;
        runPendingRepaint();
        paintingFirstPage_ = false;
    }
    QPainter painter(this);
    const QRect r = event->rect();
    const qreal ratio = canvasPixelRatio();
    painter.drawImage(r, canvas_,
                      QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    if (!framePainted_) {
        framePainted_ = true;
        // Queued: the frame is flushed to the screen when this handler returns.
        QTimer::singleShot(0, this, [this] { onFirstFrame(); });
    }
}

void DialogWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !ended_) {
        onLeftButtonDown(clientPoint(event));
    }
    event->accept();
}

void DialogWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !ended_) {
        onLeftButtonUp(clientPoint(event));
    }
    event->accept();
}

void DialogWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
            // The whole client area comes back blank and is painted anew.
            requestRepaintErasing({0, 0, width(), height()});
        }
    }
    QWidget::changeEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    endDialog(DialogResult::Cancel);
    event->accept();
}

} // namespace platform
