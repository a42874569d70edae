#pragma once

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

// A frameless, always-on-top frame around a fixed capture rectangle. Grabs read the root window
// and X11 cannot keep a window out of them, so the frame is only a band: its inner rectangle is
// cut out of the window's shape and never covers what is captured.
class ActionsBar;

class DynamicShotWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DynamicShotWidget(const QRect& shotRect, bool normalWindow = false, QWidget* parent = nullptr);

    QRect shotRect() const { return mShotRect; }
    void setShotRect(const QRect& rect);
    // The variables of file-name patterns ("title", "process", the size ...).
    QMap<QString, QString>& varMap() { return mVarMap; }
    virtual QString fileNameVariable(const QString& name, bool* found) const;
    void setBorderColor(const QColor& color);
    static constexpr int kBand = 3;
    // The bar of commands beside the frame; null when the window has none or it is gone.
    ActionsBar* actionBar() const;
    // Moves the frame to the window position `target`, kept so that the capture rectangle stays on
    // the desktop; the bar travels by the same offset.
    virtual void clampMoveTarget(QPoint target);
    // The union of the screens; an empty rectangle when no screen is known.
    static QRect desktopRect();

protected:
    void setActionBar(ActionsBar* bar);
    virtual void onShotRectChanged() {}
    void paintEvent(QPaintEvent* event) override;

private:
    void applyGeometry();

    QRect mShotRect;
    QPointer<ActionsBar> mActionBar;
    QMap<QString, QString> mVarMap;
    QColor mBorderColor = QColor(255, 255, 255, 1);
};
