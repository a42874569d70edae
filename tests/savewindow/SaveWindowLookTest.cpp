// How the save window looks in light and dark mode: the main buttons' text stands out from their
// background, the chosen PDF page size, orientation and margins look chosen, the quality slider
// shows its handle and the PDF options' headings look like the other headings.
#include "SavingTestSupport.h"

#include "platform/kits/JuxIconButton.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxPdfSettings.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "saving/JuxImageQualityControl.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxSlider.h"

#include "support/Readability.h"
#include "support/WholeTexts.h"

#include <QComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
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

namespace {
int colourDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}
} // namespace

// The dialogs' common sheet gives a slider no handle (a progress bar); the quality slider is one
// to drag, and its handle showed nowhere, at any density, in either mode.
TEST_F(SaveWindowLook, TheQualitySliderShowsItsHandle)
{
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    for (const qreal target : {96.0, 144.0, 192.0}) {
        setDpi(target);
        for (const auto mode : kModes) {
            SCOPED_TRACE(::testing::Message() << "dpi " << target << ", mode " << mode);
            open(mode);
            window->settingsPanel()->nameInput()->setFormat(QStringLiteral("jpg"));
            JuxImageQualityControl* quality = window->settingsPanel()->qualityControl();
            quality->setQuality(50);
            JuxSlider* slider = quality->slider();
            ASSERT_TRUE(slider->isVisible());
            // A high density's window is cut to the screen and its settings scroll.
            window->findChild<QScrollArea*>(QStringLiteral("settingsPanelArea"))->ensureWidgetVisible(slider);
            const QRectF handle = slider->handleRect();
            // A pill a little wider than high, whatever the density.
            EXPECT_GE(handle.width(), handle.height()) << handle.width() << "x" << handle.height();
            EXPECT_GE(handle.height(), slider->height() / 2.0) << handle.height() << " of " << slider->height();
            // Grabbed through the window, so that what lies behind the slider is drawn too.
            const QImage picture = window->grab(QRect(slider->mapTo(window, QPoint(0, 0)), slider->size())).toImage();
            const int y = int(handle.center().y());
            const QColor middle = picture.pixelColor(handle.center().toPoint());
            const QColor filled = picture.pixelColor(int(handle.left()) / 2, y);
            const QColor groove = picture.pixelColor((int(handle.right()) + picture.width()) / 2, y);
            EXPECT_GT(colourDistance(middle, filled), 120)
                << "handle " << qPrintable(middle.name()) << " on the fill " << qPrintable(filled.name());
            // The groove shows against the window's surface too, not a light bar in dark mode.
            const QColor surface = picture.pixelColor(0, 0);
            EXPECT_GT(colourDistance(groove, surface), 20)
                << "groove " << qPrintable(groove.name()) << " on " << qPrintable(surface.name());
            EXPECT_LT(colourDistance(groove, surface), 200)
                << "groove " << qPrintable(groove.name()) << " on " << qPrintable(surface.name());
        }
    }
    setDpi(dpi);
}

// The PDF options' headings (page size, orientation, margins, paging) were drawn in the plain
// text's weight while every other format's headings were bold.
TEST_F(SaveWindowLook, PdfHeadingsLookLikeTheOtherHeadings)
{
    open(JuxStyleTheme::Light);
    JuxSaveSettingsPanel* panel = window->settingsPanel();
    auto* other = panel->findChild<QLabel*>(QStringLiteral("fileNameTitleLabel"));
    ASSERT_NE(other, nullptr);
    panel->nameInput()->setFormat(QStringLiteral("pdf"));
    JuxPdfSettings* pdf = panel->pdfSettings();
    ASSERT_TRUE(QTest::qWaitFor([pdf] { return pdf->isVisible(); }, 5000));
    const struct
    {
        const char* name;
        int group;
    } groups[] = {{"page size", JuxPdfSettings::PageSizeGroup},
                  {"orientation", JuxPdfSettings::OrientationGroup},
                  {"margins", JuxPdfSettings::MarginGroup},
                  {"paging", JuxPdfSettings::PageModeGroup}};
    for (const auto& g : groups) {
        const QList<QLabel*> labels = pdf->block(g.group)->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1) << g.name;
        const QFont font = labels.first()->font();
        EXPECT_EQ(font.weight(), other->font().weight()) << g.name;
        EXPECT_GE(font.weight(), int(QFont::DemiBold)) << g.name;
        EXPECT_EQ(QFontInfo(font).pixelSize(), QFontInfo(other->font()).pixelSize()) << g.name;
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

QRect across(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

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

// The window as a screen's work area of that size and density bounds it.
class SaveWindowOnASmallScreen : public SaveWindowLook, public ::testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        SaveWindowLook::SetUp();
        mDpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setDpi(GetParam().dpi);
        open(JuxStyleTheme::Light);
        window->setFixedSize(GetParam().screen);
    }
    void TearDown() override
    {
        SaveWindowLook::TearDown();
        setDpi(mDpi);
    }

private:
    qreal mDpi = 96;
};

} // namespace

// A screen of 1024x600 at twice the density leaves 512x300 device-independent pixels: the fixed
// settings column and the preview beside it do not fit, and the column was cut at the window's
// edge. There the preview goes above the settings in the one column that scrolls; where the two
// fit side by side they stay so. Either way nothing is cut sideways, the column's scroll bar
// covering none of its controls.
TEST_P(SaveWindowOnASmallScreen, ShowsEveryControlWhole)
{
    QStringList cut;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            cut = cutSideways(window);
            return cut.isEmpty();
        },
        3000);
    EXPECT_TRUE(whole) << qPrintable(cut.join(QStringLiteral("\n  ")));
    EXPECT_EQ(window->isPreviewAboveSettings(), GetParam().previewAbove);
}

// The Save button stands below the scrolling column, whole at every window size: inside the
// column it was cut at the column's edge or scrolled out of view on a low screen.
TEST_P(SaveWindowOnASmallScreen, KeepsTheSaveButtonWholeBelowTheScrollingColumn)
{
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("settingsPanelArea"));
    ASSERT_NE(area, nullptr);
    QPushButton* save = window->settingsPanel()->saveButton();
    EXPECT_FALSE(area->isAncestorOf(save));
    QRect shown;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            shown = save->visibleRegion().boundingRect();
            return save->isVisible() && shown == save->rect() && save->height() >= save->minimumSizeHint().height() &&
                   across(window->rightStack()).contains(across(save));
        },
        3000);
    EXPECT_TRUE(whole) << "shown " << shown.width() << "x" << shown.height() << " of " << save->width() << "x"
                       << save->height();
    EXPECT_GE(across(save).top(), across(area).bottom()) << "over the column";
    // As wide as the settings above it.
    EXPECT_EQ(save->width(), window->settingsPanel()->width());
}

INSTANTIATE_TEST_SUITE_P(Screens, SaveWindowOnASmallScreen,
                         ::testing::Values(ScreenCase{"Small1x", 96, QSize(1024, 600), false},
                                           ScreenCase{"Small15x", 144, QSize(1024, 600), false},
                                           ScreenCase{"Small2x", 192, QSize(1024, 600), true},
                                           ScreenCase{"Large2x", 192, QSize(1920, 1080), false}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });
