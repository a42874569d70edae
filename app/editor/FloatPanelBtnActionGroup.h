#pragma once

#include "widget/FloatPanel.h"

#include <QList>
#include <QTimer>

class JuxFlatButton;
class JuxIconButton;
class QGridLayout;
struct BtnActionInfo;

// The "more" panel of an action-button row: the buttons that do not stand on the bar, five to a
// row, and an "Adjust" button below them that opens the arrangement dialog. Its group adds and
// removes the buttons.
class FloatPanelBtnActionGroup : public FloatPanel
{
    Q_OBJECT
    Q_PROPERTY(int hSpacing READ hSpacing WRITE setHSpacing)
    Q_PROPERTY(int vSpacing READ vSpacing WRITE setVSpacing)
public:
    static constexpr int kColumns = 5;

    // `infos` is the owning group's list; it must outlive the panel.
    FloatPanelBtnActionGroup(QList<BtnActionInfo*>* infos, QWidget* parent);

    JuxIconButton* addButton(QChar glyph, const QString& toolTip);
    void removeButton(QWidget* button);
    QGridLayout* grid() const { return mGrid; }
    JuxFlatButton* adjustButton() const { return mAdjust; }

    int hSpacing() const { return mHSpacing; }
    void setHSpacing(int spacing);
    int vSpacing() const { return mVSpacing; }
    void setVSpacing(int spacing);

signals:
    // The arrangement changed: the group rebuilds its buttons.
    void sigRefreshActionBar();

public slots:
    void updateQSS() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateSpacing();
    void onAdjust();

    QGridLayout* mGrid = nullptr;
    JuxFlatButton* mAdjust = nullptr;
    QTimer mAdjustTimer;
    QList<BtnActionInfo*>* mInfos = nullptr;
    int mHSpacing = 0;
    int mVSpacing = 0;
};
