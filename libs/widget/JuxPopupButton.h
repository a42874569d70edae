#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QFrame>
#include <QKeySequence>
#include <QList>
#include <QSet>
#include <QString>

class JuxIconButton;
class JuxPopupDropdownButton;
class QHBoxLayout;

// A compact tool button standing for one value of a short list: a checkable main button shows the
// glyph of the current value; with two or more values an arrow button beside it opens a popup list
// of all values (glyph, title, shortcut) with an "Adjust" entry. Selected means the main button is
// checked; the wheel changes the value without selecting. Blocked values stay visible but every
// attempt to choose one is reported through sigBlockedClicked.
class JUXWIDGET_EXPORT JuxPopupButton : public QFrame
{
    Q_OBJECT
public:
    struct Item
    {
        QChar iconChar;
        // Untranslated, not owned: must outlive the button. Translated in the context "QObject".
        const char* title = nullptr;
        QString shortcutText;
        QString value;
        QKeySequence shortcut;
    };
    struct Params
    {
        QList<Item> items;
        QString value;
        int reserved = -1;
        bool showShortcutInTooltip = true;
    };
    enum PopupDirection
    {
        PopupDown = 0,
        PopupUp = 1,
    };

    JuxPopupButton(Params params, QWidget* parent = nullptr);
    ~JuxPopupButton() override;

    QString getCurrentValue() const;
    bool isSelected() const;
    // Selects a value from code without a signal; false (nothing changed) when no item holds it.
    bool setSelected(const QString& value);
    void setUnSelected();
    void setBlockedValues(const QSet<QString>& values);
    void setPreferredPopupDirection(PopupDirection direction);
    // Clicks the arrow button as a user would.
    void expandMenu();

    JuxIconButton* mainButton() const { return mMainButton; }
    QWidget* dropdownButton() const;

signals:
    void sigUnSelected(QString value);
    void sigSelected(QString value);
    void sigValueChanged(QString value);
    void sigAdjustClicked();
    void sigBlockedClicked(QString value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool isValueBlocked(const QString& value) const;
    void onMainButtonClicked(bool checked);
    void onMenuItemClick(QString value);
    void refreshBlockedVisualState();
    void refreshMainButtonIconAndTooltip();
    void setCurrentValue(const QString& value);
    int indexOf(const QString& value) const;

    JuxIconButton* mMainButton = nullptr;
    JuxPopupDropdownButton* mDropdownButton = nullptr;
    QHBoxLayout* mLayout = nullptr;
    QList<Item> mItems;
    QSet<QString> mBlockedValues;
    bool mShowShortcutInTooltip = true;
};
