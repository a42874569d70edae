// How the save window looks in light and dark mode: the main buttons' text stands out from their
// background, and the chosen PDF page size, orientation and margins look chosen.
#include "SavingTestSupport.h"

#include "saving/JuxImageNameInput.h"
#include "saving/JuxPdfSettings.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"

#include "support/Readability.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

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
