// A combo box's list shows each entry whole, whatever the sheet pads its entries with and however
// narrow the box: the list widens to its entries, inside the screen.
#include "widget/ComboPopupWidth.h"
#include "widget/JuxComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ComboListCase
{
    const char* name;
    const char* sheet;
    int entries; // more than the list shows at once: it scrolls
    int boxWidth;
    const char* longest;
    bool ownList; // Qt's list as it comes, or the program's framed one
};

// As the theme's sheet has it: the list in a larger font than the box, its entries padded.
const char* const kPadded =
    "QComboBox { font: 9pt; } QComboBox QAbstractItemView { font: 15pt; padding: 4px; "
    "margin-top: 6px; } QComboBox QAbstractItemView::item { padding: 4px 6px; }";

TEST(ComboPopupWidth, EveryEntryOfTheListShowsWhole)
{
    ComboPopupWidth::install();
    const ComboListCase cases[] = {
        {"no sheet, narrow box", "", 4, 60, "Mittlerer Doppelklick", true},
        {"no sheet, narrow box, framed list", "", 4, 60, "Mittlerer Doppelklick", false},
        {"padded entries", kPadded, 4, 120, "X1 (Zur\u00fcck) Doppelklick", true},
        {"padded entries, framed list", kPadded, 4, 120, "X1 (Zur\u00fcck) Doppelklick", false},
        {"padded entries, scrolling", kPadded, 30, 120, "X1 (Zur\u00fcck) Doppelklick", false},
        {"wider than the screen", "", 3, 80, nullptr, false},
    };
    for (const ComboListCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QString longest =
            c.longest ? QString::fromUtf8(c.longest) : QString(screen.width() / 4, QLatin1Char('W'));
        JuxComboBox box(nullptr, 0, c.ownList);
        box.setStyleSheet(QString::fromLatin1(c.sheet));
        for (int i = 0; i + 1 < c.entries; ++i) {
            box.addItem(QStringLiteral("Entry %1").arg(i));
        }
        box.addItem(longest);
        box.setFixedWidth(c.boxWidth);
        box.move(screen.center());
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        QWidget* list = box.view()->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
        const QModelIndex last = box.model()->index(c.entries - 1, 0);
        box.view()->scrollTo(last);
        const int need = box.view()->sizeHintForIndex(last).width();
        if (c.longest) {
            // What of the entry the list shows: a list view gives an entry its whole width and
            // would scroll, but a combo's list shows no sideways bar.
            const QRect shown = box.view()->visualRect(last).intersected(box.view()->viewport()->rect());
            EXPECT_GE(shown.width(), need)
                << "list " << list->width() << " px wide for a box of " << c.boxWidth;
        } else {
            EXPECT_LE(list->width(), screen.width());
        }
        EXPECT_TRUE(screen.contains(list->geometry()))
            << list->x() << "," << list->y() << " " << list->width() << "x" << list->height();
        box.hidePopup();
    }
}

} // namespace
