#pragma once
// The stage's widget: paints the scene cropped to the window, turns the mouse into touch id 0 and
// Escape into the back key, and hosts native views (text fields, web and map views) and alerts as
// child widgets above the drawn scene. Internal to the engine.
#include <QRegion>
#include <QWidget>

namespace motor::detail {

class StageView : public QWidget {
public:
    StageView();
    // What the last paint event covered, and how many there were (the tests' view of the damage
    // the window repainted).
    const QRegion& lastPaintRegion() const { return lastPaintRegion_; }
    int paintCount() const { return paintCount_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    bool pressed_ = false;
    QRegion lastPaintRegion_;
    int paintCount_ = 0;
};

// The view, made on first use (hidden until showWindow()). Native views parent themselves to it.
QWidget* stageView();
// Maps stage units to the view's coordinates.
QTransform stageToView();

}  // namespace motor::detail
