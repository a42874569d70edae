// How the save window looks in light and dark mode: the main buttons' text stands out from their
// background, and the chosen PDF page size, orientation and margins look chosen.
#include "SavingTestSupport.h"

#include "platform/kits/JuxIconButton.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxPdfSettings.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"

#include "support/Readability.h"
#include "support/WholeTexts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

namespace {

using velmo::test::areaColours;
using velmo::test::AreaColours;

class SaveWindowLook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savingtest::SaveSettings::instance();
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessToast.ShowToast"), false);
    }
    void TearDown() override
    {
        delete window.data();
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Dark);
    }
    JuxSaveDialogWindow* open(JuxStyleTheme::ThemeMode mode)
    {
        delete window.data();
        JuxStyleTheme::instance()->setThemeMode(mode);
        window = new JuxSaveDialogWindow(savingtest::pattern(64, 48), nullptr, QStringLiteral("shot.png"), 80);
        window->setSavePath(dir.path());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        return window;
    }
    static AreaColours looks(QWidget* widget) { return areaColours(widget->grab().toImage(), widget->rect()); }

    QTemporaryDir dir;
    QPointer<JuxSaveDialogWindow> window;
};

void setDpi(qreal value)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, value, value);
    QWindowSystemInterface::flushWindowSystemEvents();
}

const JuxStyleTheme::ThemeMode kModes[] = {JuxStyleTheme::Light, JuxStyleTheme::Dark};

} // namespace

TEST_F(SaveWindowLook, MainButtonTextStandsOutFromTheButton)
{
    for (const auto mode : kModes) {
        open(mode);
        const struct
        {
            QWidget* page;
            QPushButton* button;
        } rows[] = {{window->rightStack()->widget(0), window->settingsPanel()->saveButton()},
                    {window->successPage(), window->openFolderButton()}};
        for (const auto& row : rows) {
            window->rightStack()->setCurrentWidget(row.page);
            const AreaColours colours = looks(row.button);
            // The accent colour, not the near-white of a plain button, and text that reads on it.
            EXPECT_GT(colours.background.saturation(), 120) << qPrintable(row.button->text()) << " in mode " << mode;
            EXPECT_GT(colours.contrasting, 20) << qPrintable(row.button->text()) << " in mode " << mode;
        }
    }
}

TEST_F(SaveWindowLook, ChosenPdfChoicesLookChosen)
{
    for (const auto mode : kModes) {
        open(mode);
        window->settingsPanel()->nameInput()->setFormat(QStringLiteral("pdf"));
        JuxPdfSettings* pdf = window->settingsPanel()->pdfSettings();
        ASSERT_TRUE(QTest::qWaitFor([pdf] { return pdf->isVisible(); }, 5000));
        const struct
        {
            const char* name;
            int group;
            int chosen;
            int other;
        } groups[] = {
            {"page size", JuxPdfSettings::PageSizeGroup, JuxPdfSettings::A4Paper, JuxPdfSettings::A3Paper},
            {"orientation", JuxPdfSettings::OrientationGroup, JuxPdfSettings::Portrait, JuxPdfSettings::Landscape},
            {"margins", JuxPdfSettings::MarginGroup, JuxPdfSettings::MarginNormal, JuxPdfSettings::MarginWide},
        };
        for (const auto& g : groups) {
            QPushButton* chosen = pdf->button(g.group, g.chosen);
            QPushButton* other = pdf->button(g.group, g.other);
            ASSERT_TRUE(chosen && other && chosen->isChecked() && !other->isChecked()) << g.name;
            const QColor a = looks(chosen).background;
            const QColor b = looks(other).background;
            const int apart = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            EXPECT_GT(apart, 30) << g.name << " in mode " << mode << ": " << qPrintable(a.name()) << " and "
                                 << qPrintable(b.name());
        }
    }
}

// The format box ends in its own rounded border: the drop-down part drew a dark line of the
// platform's style across its right end.
TEST_F(SaveWindowLook, TheFormatBoxDrawsNoDarkLineAtItsEnd)
{
    for (const auto mode : kModes) {
        open(mode);
        auto* box = window->findChild<QComboBox*>(QStringLiteral("fileFormatComboBox"));
        ASSERT_NE(box, nullptr);
        const QImage picture = box->grab().toImage();
        const QColor field = looks(box).background;
        // Columns in the right third, inside the border: none strays far from the field's colour
        // over more than half the box's height (the arrow is lower than that).
        QStringList lines;
        for (int x = picture.width() * 2 / 3; x < picture.width() - 2; ++x) {
            int apart = 0;
            for (int y = 2; y < picture.height() - 2; ++y) {
                const QColor c = picture.pixelColor(x, y);
                if (std::abs(c.lightness() - field.lightness()) > 60) {
                    ++apart;
                }
            }
            if (apart > (picture.height() - 4) / 2) {
                lines << QString::number(x);
            }
        }
        EXPECT_TRUE(lines.isEmpty()) << "mode " << mode << ", a line at x " << qPrintable(lines.join(QLatin1Char(' ')))
                                     << " of " << picture.width();
    }
}

// On a screen of twice the density the window's glyph buttons are twice as large: the path tags'
// add button too (it stayed at its one-fold size).
TEST_F(SaveWindowLook, TheAddTagButtonFollowsTheScreensDensity)
{
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    int sizeAt96 = 0;
    for (const int target : {96, 192}) {
        SCOPED_TRACE(target);
        setDpi(target);
        open(JuxStyleTheme::Dark);
        auto* add = window->findChild<JuxIconButton*>(QStringLiteral("pathTagAddButton"));
        ASSERT_NE(add, nullptr);
        if (target == 96) {
            sizeAt96 = add->iconSize();
        } else {
            EXPECT_EQ(add->iconSize(), 2 * sizeAt96);
            EXPECT_GE(add->width(), 2 * sizeAt96);
        }
    }
    setDpi(dpi);
}

// On a screen too low for the settings column (twice the density, a window cut to the screen's
// height) every row keeps the height it needs: the column scrolls instead of drawing its rows
// over each other.
TEST_F(SaveWindowLook, RowsKeepTheirHeightInALowWindow)
{
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    setDpi(192);
    open(JuxStyleTheme::Light);
    // Lower than the window asks for, as a screen of 540 device-independent pixels keeps it.
    window->setFixedHeight(1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* panel = window->findChild<JuxSaveSettingsPanel*>();
    ASSERT_NE(panel, nullptr);
    QStringList squeezed;
    for (QWidget* row : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (row->isVisible() && row->height() < row->minimumSizeHint().height()) {
            squeezed << QStringLiteral("%1 %2 < %3")
                            .arg(row->objectName())
                            .arg(row->height())
                            .arg(row->minimumSizeHint().height());
        }
    }
    EXPECT_TRUE(squeezed.isEmpty()) << qPrintable(squeezed.join(QStringLiteral(", ")));
    setDpi(dpi);
}

namespace {

struct ScreenCase
{
    const char* name;
    qreal dpi;
    QSize screen;
    bool previewAbove;
};

// What reaches sideways beyond the settings' scrolling column (its scroll bar included) or beyond
// the window's content, and every text cut: the column scrolls up and down, never sideways.
QStringList cutSideways(JuxSaveDialogWindow* window)
{
    QStringList cut = velmo::test::cutTexts(window) + velmo::test::widgetsBeyondTheirParent(window);
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("settingsPanelArea"));
    if (!area) {
        return cut << QStringLiteral("no settings column");
    }
    QWidget* content = window->rightStack()->parentWidget();
    const auto across = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const QRect column = across(area->viewport());
    const QRect inside = across(content);
    for (QWidget* w : content->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0 || w->isAncestorOf(area) || w == area ||
            area->verticalScrollBar()->isAncestorOf(w) || w == area->verticalScrollBar()) {
            continue;
        }
        const QRect r = across(w);
        const QRect bound = area->viewport()->isAncestorOf(w) ? column : inside;
        if (r.left() < bound.left() || r.right() > bound.right()) {
            cut << QStringLiteral("%1 %2 at %3..%4 beyond %5..%6")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                       .arg(r.left())
                       .arg(r.right())
                       .arg(bound.left())
                       .arg(bound.right());
        }
    }
    return cut;
}

class SaveWindowOnASmallScreen : public SaveWindowLook, public ::testing::WithParamInterface<ScreenCase>
{
};

} // namespace

// A screen of 1024x600 at twice the density leaves 512x300 device-independent pixels: the fixed
// settings column and the preview beside it do not fit, and the column was cut at the window's
// edge. There the preview goes above the settings in the one column that scrolls; where the two
// fit side by side they stay so. Either way nothing is cut sideways, the column's scroll bar
// covering none of its controls.
TEST_P(SaveWindowOnASmallScreen, ShowsEveryControlWhole)
{
    const ScreenCase& c = GetParam();
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    setDpi(c.dpi);
    open(JuxStyleTheme::Light);
    // The window as the screen's work area bounds it.
    window->setFixedSize(c.screen);
    QStringList cut;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            cut = cutSideways(window);
            return cut.isEmpty();
        },
        3000);
    EXPECT_TRUE(whole) << qPrintable(cut.join(QStringLiteral("\n  ")));
    EXPECT_EQ(window->isPreviewAboveSettings(), c.previewAbove);
    setDpi(dpi);
}

INSTANTIATE_TEST_SUITE_P(Screens, SaveWindowOnASmallScreen,
                         ::testing::Values(ScreenCase{"Small1x", 96, QSize(1024, 600), false},
                                           ScreenCase{"Small15x", 144, QSize(1024, 600), false},
                                           ScreenCase{"Small2x", 192, QSize(1024, 600), true},
                                           ScreenCase{"Large2x", 192, QSize(1920, 1080), false}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });
