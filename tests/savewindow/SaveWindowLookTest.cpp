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

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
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
