#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QString>

class TabWrapRow;
class BuiltInShortcutItem;
class KeySequenceEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ZuvConf {

// The "Built-in Shortcut" page: the in-window shortcuts of the screenshot view, the long
// screenshot, pin windows and each pin kind, one tab per group. A recorded shortcut that others of
// the same window use is taken only after the user agreed to clear them.
class ConfWidgetBuiltInShortcut : public ConfigItemWidget
{
    Q_OBJECT
public:
    struct Row
    {
        QLabel* title = nullptr;
        QPushButton* operation = nullptr;
        QFrame* separator = nullptr;
        KeySequenceEdit* editor = nullptr;
    };

    ConfWidgetBuiltInShortcut(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void retranslateUi() override {}
    void refreshLabelState() override;
    void restoreDefault() override;
    void loadConf() override {}

    QTabWidget* tabs() const { return mTabs; }
    TabWrapRow* tabRow() const { return mTabRow; }
    // "class/id" -> row.
    const QMap<QString, Row>& rows() const { return mRows; }
    static QString rowKey(const QString& className, int id);

    // Whether the editor may take `sequence`: asks to clear the other items that use it.
    bool checkConflicts(KeySequenceEdit* editor, const QKeySequence& sequence);

private:
    void addTab(const QString& title, const QString& className, const QList<BuiltInShortcutItem*>& items);
    void refreshRow(const QString& className, BuiltInShortcutItem* item);
    void onStore(KeySequenceEdit* editor, const QKeySequence& sequence);
    void fitTabHeight();
    BuiltInShortcutItem* itemOf(KeySequenceEdit* editor) const;

    QMap<QString, Row> mRows;
    QTabWidget* mTabs = nullptr;
    TabWrapRow* mTabRow = nullptr;
    double mRatio = 1.0;
};

} // namespace ZuvConf

Q_DECLARE_METATYPE(ZuvConf::ConfWidgetBuiltInShortcut*)
