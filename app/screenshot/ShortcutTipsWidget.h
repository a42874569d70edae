#pragma once

#include <QFrame>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QRect>

class JuxScreen;
class QFormLayout;
class QLabel;
class QKeyLabel;
class ScreenShotView;

// The panel in the bottom-left corner of the screen under the cursor listing the overlay's keys
// that apply in its current state. It steps aside (hides) when the selection, the action bar,
// the cursor or the loupe would be under it.
class ShortcutTipsWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ShortcutTipsWidget(ScreenShotView* view);
    ~ShortcutTipsWidget() override;

    // Kind 0: the selection, kind 1: the action bar; global coordinates.
    void setAvoidRect(int kind, QRect rect);
    // Where the loupe stands (global), null while there is none: the loupe keeps clear of the
    // panel where it can, and where it cannot the panel gives way.
    void setLoupeRect(QRect rect);
    void updateStatus(int status);
    void setSerialTipsVisible(bool visible);
    void updateSelectModeText();
    void updateVisibility();
    bool reposition();

    QRect panelRect() const { return mPanelRect; }
    double scale() const { return mScale; }
    QFormLayout* form() const { return mForm; }
    // The description texts of the rows now shown, top to bottom.
    QStringList visibleDescriptions() const;

private:
    struct Row
    {
        QKeyLabel* keys = nullptr;
        QLabel* text = nullptr;
        int showStatus = 0;
    };
    int addRow(const QList<QKeySequence>& keys, const QString& text, int showStatus);
    void applyStatus(int status);
    void applyStyle(double scale);
    void fitInto(QSize room);

    QPointer<ScreenShotView> mView;
    QString mStyleSource;
    double mPixelRatio = -1.0;
    // The panel's sizes as a part of the ratio's: below 1 where its rows would not fit the screen.
    double mScale = 1.0;
    bool mFitStale = true;
    const JuxScreen* mLastScreen = nullptr;
    QRect mAvoidRects[2];
    QRect mLoupeRect;
    QRect mPanelRect;
    bool mSerialMode = false;
    int mSelectModeRow = -1;
    int mSerialRow = -1;
    QFormLayout* mForm = nullptr;
    QList<Row> mRows;
};
