#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class ActionsBar;
class DotLabelWidthFloatPanel;
class FloatPanelBtnActionGroup;
class QAbstractButton;
class QWidget;
struct BtnActionInfo;

// A row of action buttons made from descriptors: those of the bar area on the bar by their
// order, those of the panel area in a "more" panel behind a dot label (when the group has one),
// hidden ones nowhere. A click reports the descriptor's id. Mode 0 triggers; any other mode
// makes the buttons a selection, and mode 1 adds a bar button standing for the panel button
// chosen last. The parent is the bar.
class BtnActionGroup : public QObject
{
    Q_OBJECT
public:
    static constexpr ushort kTargetGlyph = 0xE61B;

    // `infos` is the caller's and must outlive the group.
    BtnActionGroup(QList<BtnActionInfo*>* infos, ActionsBar* bar, int mode, bool withOverflow);

    void rebuild();
    void refreshButtons();
    void addButton(QAbstractButton* button, const QVariant& value);
    BtnActionInfo* findInfo(const QVariant& value) const;
    QAbstractButton* checkedButton() const;
    void setTargetButton(QAbstractButton* btn);

    const QList<QAbstractButton*>& buttons() const { return mButtons; }
    QAbstractButton* targetButton() const;
    DotLabelWidthFloatPanel* dotLabel() const;
    FloatPanelBtnActionGroup* overflowPanel() const;

    bool buttonsEnabled = true;

signals:
    void sigTriggered(QVariant value, QAbstractButton* btn);
    void sigSelected(QVariant value, QAbstractButton* btn, QAbstractButton* lastSelectBtn);
    void sigUnSelected(QVariant value, QAbstractButton* btn, QAbstractButton* nextSelectBtn);
    void sigRefreshActionBar();

private:
    void onButtonClicked(bool checked);
    void onTargetButtonClicked(bool checked);
    void onOverflowButtonClicked();
    void onOverflowButtonToggled(bool checked);
    QAbstractButton* targetOf() const;

    bool mWithOverflow = false;
    int mMode = 0;
    QPointer<QAbstractButton> mTargetButton;
    QPointer<QWidget> mTargetGapLine;
    QPointer<QWidget> mInsertAnchor;
    QPointer<ActionsBar> mBar;
    QList<QAbstractButton*> mButtons;
    QList<BtnActionInfo*>* mInfos = nullptr;
    QPointer<DotLabelWidthFloatPanel> mDotLabel;
    QPointer<FloatPanelBtnActionGroup> mOverflowPanel;
};
