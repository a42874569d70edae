#include "platform/desktop/ProgramList.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeProcessTable.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenDpi.h"
#include "support/WholeTexts.h"
#include "widget/JuxProcessSelectDialog.h"
#include "style/JuxStyleTheme.h"
#include "widget/ProcessSelectWidgets.h"
#include "widget/RunningProcesses.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using velmo::platform::ProcessEntry;

namespace {

class ProcessPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop.install();
        processes.processes = {
            {10, "editor", "/usr/bin/editor", 1000},
            {11, "editor", "/usr/bin/editor", 1000},
            {12, "editor", "/usr/bin/editor", 1000},
            {20, "Player", "/opt/Player", 1000},
            {21, "player", "/opt/player", 1000},
            {30, "daemon", "/usr/sbin/daemon", 0},
            {40, "kworker-ish", "", 0},
            {50, "", "", 0},
            {60, "toolonly", "/usr/bin/toolonly", 1000},
        };
        auto& w1 = desktop.addWindow(1, QRect(0, 0, 100, 100));
        w1.pid = 11;
        w1.title = QStringLiteral("Text Editor");
        auto& w2 = desktop.addWindow(2, QRect(0, 0, 100, 100));
        w2.pid = 60;
        w2.title = QString();
    }
    void TearDown() override
    {
        // Rows the dialog let go while a signal of theirs ran are deleted from the event loop, and
        // Qt's fade of the search field's clear button frees itself only once it has run.
        QTest::qWait(300);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList selectedRows(JuxProcessSelectDialog& d)
    {
        QStringList list;
        for (auto* w : d.findChildren<SelectedProcessWidget*>()) {
            if (w->parent()) {
                list << w->entry();
            }
        }
        return list;
    }

    ProcessItemWidget* row(JuxProcessSelectDialog& d, const QString& key)
    {
        for (auto* w : d.findChildren<ProcessItemWidget*>()) {
            if (w->info().entryKey() == key) {
                return w;
            }
        }
        return nullptr;
    }

    velmo::test::FakeDesktopModel desktop;
    velmo::test::FakeProcessTable processes;
};

// Fills and accepts the next manual-input dialog.
void typeIntoNextInput(const QString& text)
{
    QTimer::singleShot(20, [text] {
        auto* input = qobject_cast<ManualInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(input, nullptr);
        input->lineEdit()->setText(text);
        input->accept();
    });
}

} // namespace

TEST_F(ProcessPickerTest, EnumerationMergesImagesAndSorts)
{
    const QList<RunningProcessInfo> list = EnumerateRunningProcesses();
    QStringList keys;
    for (const auto& info : list) {
        keys << info.entryKey() + (info.hasVisibleWindow ? "*" : "");
    }
    // One record per image (case-insensitive), windowed first, then by display name; nameless
    // entries dropped; a window without title does not count.
    EXPECT_EQ(keys, (QStringList{"/usr/bin/editor*", "/usr/sbin/daemon", "kworker-ish", "/opt/Player",
                                 "/usr/bin/toolonly"}));
    EXPECT_EQ(list.first().pid, 10u);
    EXPECT_EQ(list.first().description, QString());
    EXPECT_EQ(ProcessDisplayName(list.at(2)), QStringLiteral("kworker-ish"));
    processes.readable = false;
    EXPECT_TRUE(EnumerateRunningProcesses().isEmpty());
}

TEST_F(ProcessPickerTest, InitialListIsNormalised)
{
    JuxProcessSelectDialog d(QStringLiteral(" a.exe,   ,A.EXE,b.exe "));
    EXPECT_EQ(d.processList(), QStringLiteral("a.exe,b.exe"));
    EXPECT_FALSE(d.isChanged());
    EXPECT_EQ(d.findChild<QLabel*>("selectedCountLabel")->text(), QStringLiteral("2 items"));
}

// The dialog reads a stored list as the desktop bar and the ignore lists read it: semicolons,
// full-width commas and line breaks separate entries as commas do.
TEST_F(ProcessPickerTest, StoredListsAreReadAsEveryReaderReadsThem)
{
    const struct
    {
        QString stored;
        QStringList entries;
    } cases[] = {
        {QStringLiteral("a; b,,c\nd"), {"a", "b", "c", "d"}},
        {QStringLiteral("gimp;*/FIREFOX"), {"gimp", "*/FIREFOX"}},
        {QStringLiteral("gimp\uFF0Cinkscape\r\n"), {"gimp", "inkscape"}},
    };
    for (const auto& c : cases) {
        JuxProcessSelectDialog d(c.stored);
        EXPECT_EQ(selectedRows(d), c.entries) << qPrintable(c.stored);
        EXPECT_EQ(d.findChild<QLabel*>("selectedCountLabel")->text(),
                  QStringLiteral("%1 items").arg(c.entries.size()))
            << qPrintable(c.stored);
        EXPECT_EQ(velmo::platform::programListEntries(d.processList()), c.entries) << qPrintable(c.stored);
    }
}

TEST_F(ProcessPickerTest, TickingAndUntickingRows)
{
    JuxProcessSelectDialog d{QString()};
    ProcessItemWidget* editor = row(d, "/usr/bin/editor");
    ProcessItemWidget* kernel = row(d, "kworker-ish");
    ASSERT_TRUE(editor && kernel);
    editor->checkBox()->click();
    kernel->checkBox()->click();
    EXPECT_EQ(d.processList(), QStringLiteral("/usr/bin/editor,kworker-ish"));
    EXPECT_EQ(editor->property("itemChecked").toString(), QStringLiteral("true"));
    editor->checkBox()->click();
    EXPECT_EQ(d.processList(), QStringLiteral("kworker-ish"));
    EXPECT_EQ(d.findChild<QLabel*>("selectedCountLabel")->text(), QStringLiteral("1 items"));
    EXPECT_TRUE(d.isChanged());
}

TEST_F(ProcessPickerTest, DeletingARowFromItsOwnButtonIsSafe)
{
    JuxProcessSelectDialog d(QStringLiteral("x.exe,y.exe"));
    auto rows = d.findChildren<SelectedProcessWidget*>();
    ASSERT_EQ(rows.size(), 2);
    rows.first()->deleteButton()->click();
    EXPECT_EQ(d.processList(), QStringLiteral("y.exe"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(selectedRows(d), QStringList{"y.exe"});
}

TEST_F(ProcessPickerTest, ManualInputAddsEachNameOnce)
{
    JuxProcessSelectDialog d(QStringLiteral("x.exe"));
    typeIntoNextInput(QStringLiteral("x.exe, y.exe ,, X.EXE ,y.exe"));
    d.findChild<QPushButton*>("manualInputButton")->click();
    EXPECT_EQ(d.processList(), QStringLiteral("x.exe,y.exe"));
}

TEST_F(ProcessPickerTest, ManualInputSeparatesNamesAsTheListIsRead)
{
    JuxProcessSelectDialog d{QString()};
    typeIntoNextInput(QStringLiteral("gimp;*/FIREFOX"));
    d.findChild<QPushButton*>("manualInputButton")->click();
    EXPECT_EQ(selectedRows(d), (QStringList{"gimp", "*/FIREFOX"}));
    EXPECT_EQ(d.findChild<QLabel*>("selectedCountLabel")->text(), QStringLiteral("2 items"));
}

TEST_F(ProcessPickerTest, EditingEntries)
{
    const struct
    {
        const char* name;
        QString edit;
        QString result;
    } rows[] = {
        {"into another entry collapses", "B.EXE", "b.exe,c.exe"},
        {"into blanks changes nothing", "   ", "a.exe,b.exe,c.exe"},
        {"with a comma becomes two entries in its place", "p.exe,q.exe", "p.exe,q.exe,b.exe,c.exe"},
        {"with a semicolon too", "p.exe; c.exe", "p.exe,b.exe,c.exe"},
    };
    for (const auto& r : rows) {
        JuxProcessSelectDialog d(QStringLiteral("a.exe,b.exe,c.exe"));
        auto* first = d.findChildren<SelectedProcessWidget*>().first();
        ASSERT_EQ(first->entry(), QStringLiteral("a.exe"));
        typeIntoNextInput(r.edit);
        first->editButton()->click();
        EXPECT_EQ(d.processList(), r.result) << r.name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(selectedRows(d).join(QLatin1Char(',')), r.result) << r.name;
    }
}

TEST_F(ProcessPickerTest, OrderCountsForChangeAndCloseAccepts)
{
    JuxProcessSelectDialog d(QStringLiteral("a.exe,b.exe"));
    d.findChildren<SelectedProcessWidget*>().first()->deleteButton()->click();
    typeIntoNextInput(QStringLiteral("a.exe"));
    d.findChild<QPushButton*>("manualInputButton")->click();
    EXPECT_EQ(d.processList(), QStringLiteral("b.exe,a.exe"));
    EXPECT_TRUE(d.isChanged());
    QTimer::singleShot(20, &d, [&d] { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
}

TEST_F(ProcessPickerTest, SearchAndRefresh)
{
    JuxProcessSelectDialog d(QStringLiteral("/USR/BIN/EDITOR"));
    EXPECT_TRUE(row(d, "/usr/bin/editor")->checkBox()->isChecked());
    QSignalSpy refreshed(&d, &JuxProcessSelectDialog::sigRefreshSucceeded);
    EXPECT_EQ(refreshed.count(), 0);
    d.findChild<QLineEdit*>("processSearchInput")->setText(QStringLiteral("  SBIN "));
    d.findChild<QPushButton*>("searchRefreshButton")->click();
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_TRUE(row(d, "/usr/bin/editor")->checkBox()->isChecked());
    EXPECT_TRUE(row(d, "/usr/bin/editor")->isHidden());
    EXPECT_FALSE(row(d, "/usr/sbin/daemon")->isHidden());
    // Selecting another spelling keeps the stored one.
    typeIntoNextInput(QStringLiteral("/usr/bin/Editor"));
    d.findChild<QPushButton*>("manualInputButton")->click();
    EXPECT_EQ(d.processList(), QStringLiteral("/USR/BIN/EDITOR"));
}

namespace {

struct ScreenCase
{
    const char* name;
    qreal dpi;
    // Button texts as long as a long language makes them.
    bool longTexts;
};

// At the case's density, with the program's own sheet, whose narrow scroll bars let the lists be
// low.
class ProcessPickerOnScreen : public ProcessPickerTest, public ::testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        ProcessPickerTest::SetUp();
        m_density = std::make_unique<velmo::test::ScopedScreenDpi>(GetParam().dpi);
        JuxStyleTheme::instance()->loadMainQss();
        ASSERT_TRUE(QTest::qWaitFor([] { return !qApp->styleSheet().isEmpty(); }, 5000));
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        m_density.reset();
        ProcessPickerTest::TearDown();
    }
    std::unique_ptr<velmo::test::ScopedScreenDpi> m_density;
};

} // namespace

// On a screen of 800x600 the dialog kept its 920x780 and reached beyond the screen; at a higher
// density it kept its one-fold size, cutting its buttons. It keeps within the work area with every
// text whole; where its column is too narrow for the two buttons side by side they stand one above
// the other, and the column's title takes two lines. Stacked, the column kept a fixed least width
// narrower than "Manuelle Eingabe" at twice the density on 800 pixels.
TEST_P(ProcessPickerOnScreen, FitsTheScreenWithEveryTextWhole)
{
    const ScreenCase& c = GetParam();
    {
        JuxProcessSelectDialog dialog(QStringLiteral("gimp,*/FIREFOX"));
        if (c.longTexts) {
            dialog.findChild<QPushButton*>(QStringLiteral("selectFromFileButton"))->setText(QStringLiteral("Aus Datei"));
            dialog.findChild<QPushButton*>(QStringLiteral("manualInputButton"))
                ->setText(QStringLiteral("Manuelle Eingabe"));
        }
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(dialog.width(), area.width());
        EXPECT_LE(dialog.height(), area.height());
        QStringList cut;
        const bool whole = QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                cut = velmo::test::cutTexts(&dialog) + velmo::test::widgetsBeyondTheirParent(&dialog);
                return cut.isEmpty();
            },
            3000);
        EXPECT_TRUE(whole) << dialog.width() << "x" << dialog.height() << " on " << area.width() << "x"
                           << area.height() << ":\n  " << qPrintable(cut.join(QStringLiteral("\n  ")));
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ProcessPickerOnScreen,
                         ::testing::Values(ScreenCase{"Ratio1", 96, false}, ScreenCase{"Ratio1Long", 96, true},
                                           ScreenCase{"Ratio15", 144, false}, ScreenCase{"Ratio15Long", 144, true},
                                           ScreenCase{"Ratio2", 192, false}, ScreenCase{"Ratio2Long", 192, true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The manual input over a picker at the screen's right side, in the longest language at each
// density: it stays on the screen with its hints whole. Sized only once shown, it was placed for
// its nominal width and grew past the screen's side with the hints' longer German.
TEST_P(ProcessPickerOnScreen, ManualInputStaysOnTheScreen)
{
    const ScreenCase& c = GetParam();
    {
        const velmo::test::ScopedCatalogue german(c.longTexts ? "de-de" : nullptr);
        ASSERT_TRUE(german.ok());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        JuxProcessSelectDialog picker(QStringLiteral("gimp"));
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        picker.move(area.right() - picker.width() / 2, area.top());
        ManualInputDialog input(&picker);
        input.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&input));
        QStringList cut;
        const bool whole = QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                cut = velmo::test::cutTexts(&input);
                return cut.isEmpty() && area.contains(input.geometry());
            },
            3000);
        // Each hint on one line where the screen has the room for it.
        if (input.width() < area.width()) {
            for (QLabel* hint : input.findChildren<QLabel*>(QStringLiteral("manualInputHint"))) {
                EXPECT_LE(hint->height(), hint->fontMetrics().height() + 1) << qPrintable(hint->text());
            }
        }
        EXPECT_TRUE(whole) << "at " << input.x() << "," << input.y() << " " << input.width() << "x"
                           << input.height() << " on " << area.width() << "x" << area.height() << ":\n  "
                           << qPrintable(cut.join(QStringLiteral("\n  ")));
    }
}
