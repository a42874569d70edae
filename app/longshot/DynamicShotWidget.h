#pragma once

#include <QMap>
#include <QRect>
#include <QString>
#include <QWidget>

// A frameless, always-on-top frame around a fixed capture rectangle. Grabs read the root window
// and X11 cannot keep a window out of them, so the frame is only a band: its inner rectangle is
// cut out of the window's shape and never covers what is captured.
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

protected:
    virtual void onShotRectChanged() {}
    void paintEvent(QPaintEvent* event) override;

private:
    void applyGeometry();

    QRect mShotRect;
    QMap<QString, QString> mVarMap;
    QColor mBorderColor = QColor(255, 255, 255, 1);
};
