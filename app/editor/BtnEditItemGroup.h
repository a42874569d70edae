#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ActionsBar;
class JuxPopupButton;
class QWidget;

// The annotation tools on a canvas's tool bar: one popup button per group of the stored tool
// order ("Mark.EditItemOrder"), holding the kinds of the group that the kind registry knows and
// can make. At most one tool is selected over all buttons. Parent: the bar.
class BtnEditItemGroup : public QObject
{
    Q_OBJECT
public:
    static const char* const kRecordingBlockedText;

    BtnEditItemGroup(ActionsBar* bar, bool recordMode, bool showShortcutInTooltip);

    QString currentValue() const { return mCurrentValue; }
    // Shows and checks the kind on the first button that holds it; not stored as the group's value.
    void selectValue(const QString& kind);
    void unSelectAll();
    void rebuildButtons();

    const QList<JuxPopupButton*>& buttons() const { return mButtons; }
    // For each button, the index of its group in the stored order.
    const QList<int>& groupIndexes() const { return mGroupIndexes; }
    QWidget* insertAnchor() const;

signals:
    void sigSelected(QString value);
    void sigUnSelected(QString value, QString nextValue);
    void sigRefreshActionBar();

public slots:
    // The tool-order dialog saved a change: a visible bar shows it at once.
    void onConfigChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    JuxPopupButton* createPopupButton(const QJsonObject& group);
    void updateInsertAnchor();
    QWidget* findMainWidget() const;
    void onPopupSelected(const QString& value);
    void onPopupUnSelected(const QString& value);
    void onPopupBlockedClicked(const QString& value);
    void openConfigWidget();

    QList<JuxPopupButton*> mButtons;
    QList<int> mGroupIndexes;
    QPointer<ActionsBar> mBar;
    QPointer<QWidget> mLayer;
    QPointer<QWidget> mMainWidget;
    QPointer<QWidget> mInsertAnchor;
    bool mEventFilterInstalled = false;
    bool mRecordMode = false;
    bool mShowShortcutInTooltip = true;
    QString mCurrentValue;
};
