// Every setting chosen from a list of check boxes (a flags row, the automatic save's types, the
// mouse gestures' keys) says while closed what is chosen: every row the settings register is
// made, and each check list found in it is turned through nothing, each entry alone and all of
// them; its field then shows the checked entries (the whole in its tool tip) or "Nothing".
#include "ConfigTestSupport.h"

#include "configuration/ConfItem.h"
#include "configuration/ZuvConfManage.h"
#include "widget/MultiSelectComboBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

using ZuvConf::ConfItem;

struct CheckList
{
    QString row; // the setting's key
    MultiSelectComboBox* box;
};

// The text of the list's n-th check box.
QString labelOf(MultiSelectComboBox* box, int index)
{
    const QList<QCheckBox*> boxes = box->findChildren<QCheckBox*>();
    return index < boxes.size() ? boxes.at(index)->text() : QString();
}

// The closed field says `expected`: whole, or shortened at its end with the whole in its tool tip.
void expectShows(MultiSelectComboBox* box, const QString& expected, const QString& where)
{
    const QString field = box->summaryEdit()->text();
    const bool whole = field == expected;
    const bool shortened = field.endsWith(QChar(0x2026)) && expected.startsWith(field.chopped(1));
    EXPECT_TRUE(whole || shortened) << qPrintable(where) << ": shows '" << qPrintable(field) << "', chosen '"
                                    << qPrintable(expected) << "'";
    EXPECT_EQ(box->summaryEdit()->toolTip(), expected) << qPrintable(where);
}

TEST(SettingsCheckLists, EachSaysWhatIsChosenWhileClosed)
{
    ensureSchemaRegistered();
    std::vector<std::unique_ptr<QWidget>> rows;
    QList<CheckList> lists;
    for (ZuvConf::MajorConfItem* major : ZuvConf::ZuvConfManage::instance()->majorConfItems()) {
        for (ConfItem* item : ZuvConf::ZuvConfManage::instance()->getConfItemList(major->name)) {
            if (!item->widgetCreateFunc()) {
                continue;
            }
            rows.emplace_back(item->widgetCreateFunc()(item, nullptr));
            if (!rows.back()) {
                continue;
            }
            rows.back()->resize(600, 60);
            for (MultiSelectComboBox* box : rows.back()->findChildren<MultiSelectComboBox*>()) {
                lists.append({item->getFullName(), box});
            }
        }
    }
    // The save page's two rows and the automatic save's types at least.
    ASSERT_GE(lists.size(), 3);
    for (const CheckList& list : lists) {
        MultiSelectComboBox* box = list.box;
        ASSERT_GT(box->count(), 0) << qPrintable(list.row);
        // As the settings window shows it first: the stored choice, whatever it is.
        QStringList stored;
        for (int i = 0; i < box->count(); ++i) {
            bool checked = false;
            QVariant data;
            box->getItemData(i, checked, data);
            if (checked) {
                stored << labelOf(box, i);
            }
        }
        expectShows(box, stored.isEmpty() ? QStringLiteral("Nothing") : stored.join(QStringLiteral(", ")),
                    list.row + QStringLiteral(" as stored"));
        box->ResetSelection();
        expectShows(box, QStringLiteral("Nothing"), list.row + QStringLiteral(" with nothing chosen"));
        QStringList all;
        for (int i = 0; i < box->count(); ++i) {
            box->ResetSelection();
            box->setItemChecked(i, true);
            expectShows(box, labelOf(box, i), list.row + QStringLiteral(" with entry %1").arg(i));
            all << labelOf(box, i);
        }
        for (int i = 0; i < box->count(); ++i) {
            box->setItemChecked(i, true);
        }
        expectShows(box, all.join(QStringLiteral(", ")), list.row + QStringLiteral(" with all chosen"));
        EXPECT_EQ(box->currentText(), all) << qPrintable(list.row);
    }
    QStringList names;
    for (const CheckList& list : lists) {
        names << list.row;
    }
    std::cout << "[ lists    ] " << lists.size() << " check lists in " << rows.size()
              << " settings rows: " << qPrintable(names.join(QStringLiteral(", "))) << std::endl;
    // The stored values go back to their defaults for the next test.
    for (ZuvConf::MajorConfItem* major : ZuvConf::ZuvConfManage::instance()->majorConfItems()) {
        for (ConfItem* item : ZuvConf::ZuvConfManage::instance()->getConfItemList(major->name)) {
            item->restoreDefault();
        }
    }
}

} // namespace
