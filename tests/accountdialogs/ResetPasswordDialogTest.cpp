// The password reset window: its size, close button and code link at each pixel ratio, which
// presses drag it, the success page, the ways out, the colour of its rule in each theme, and where
// its style sheets come from.
#include "DialogsFixture.h"

#include "auth/pages/AuthStyleSheet.h"
#include "auth/pages/DeleteAccountDialog.h"
#include "auth/pages/DeviceManageDialog.h"
#include "auth/pages/DialogDragRule.h"
#include "auth/pages/ResetPasswordDialog.h"
#include "auth/pages/ResetPasswordSuccessWidget.h"
#include "auth/pages/ResetPasswordWidget.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "support/ScreenOverride.h"
#include "utils/FileUtils.h"
#include "support/fakes/FakeWindowStateService.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace accountdialogs_test;

namespace {

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A point of `widget` in the dialog's coordinates.
QPoint inDialog(QWidget* dialog, QWidget* widget, const QPoint& offset)
{
    return widget->mapTo(dialog, offset);
}

} // namespace

TEST(ResetPasswordGeometry, WidthMarginAndCloseButtonFollowTheRatio)
{
    // A screen high enough for the form at ratio 1.5: on a lower one the form scrolls.
    velmo::test::ScreenOverride tall(QRect(0, 0, 1920, 1080));
    struct Case
    {
        double ratio;
        int margin, cardWidth, dialogWidth;
        QRect close;
        int iconSize;
    };
    const Case cases[] = {
        {1.0, 24, 400, 448, QRect(380, 36, 32, 32), 16},
        {1.5, 36, 600, 672, QRect(570, 54, 48, 48), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        ResetPasswordDialog dialog(c.ratio);
        EXPECT_EQ(dialog.windowTitle(), "Reset Password");
        EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(dialog.testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(dialog.outerMargin(), c.margin);
        EXPECT_EQ(dialog.centralCard()->width(), c.cardWidth);
        EXPECT_EQ(dialog.width(), c.dialogWidth);
        EXPECT_EQ(dialog.height(), dialog.centralCard()->sizeHint().height() + 2 * c.margin);
        EXPECT_EQ(dialog.closeButton()->geometry(), c.close);
        EXPECT_EQ(dialog.closeButton()->iconChar(), QChar(0xE62E));
        EXPECT_EQ(dialog.closeButton()->iconSize(), c.iconSize);
        EXPECT_EQ(dialog.centralCard()->objectName(), "LoginDialogCentral");
        EXPECT_EQ(dialog.centralCard()->graphicsEffect() != nullptr, true);
    }
}

// The code link's text is sized by the dialog's ratio, as the form's other texts are, and has
// the room it asks for.
TEST(ResetPasswordGeometry, CodeLinkFollowsTheRatio)
{
    velmo::test::ScreenOverride tall(QRect(0, 0, 1920, 1080));
    const auto link = [](ResetPasswordDialog& dialog) { return dialog.form()->form().lblSendCode; };
    ResetPasswordDialog plain(1.0);
    plain.show();
    const QSize base = link(plain)->sizeHint();
    for (const double ratio : {1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        ResetPasswordDialog dialog(ratio);
        dialog.show();
        QLabel* label = link(dialog);
        const QSize hint = label->sizeHint();
        EXPECT_NEAR(double(hint.width()) / base.width(), ratio, 0.15 * ratio);
        EXPECT_NEAR(double(hint.height()) / base.height(), ratio, 0.15 * ratio);
        EXPECT_GE(label->width(), hint.width());
        EXPECT_GE(label->height(), hint.height());
    }
}

TEST(DialogDragRule, ControlsKeepTheirPressesAndTheBackgroundDrags)
{
    QWidget top;
    auto* card = new QWidget(&top);
    auto* label = new QLabel("text", card);
    auto* button = new QPushButton(card);
    auto* buttonChild = new QLabel(button);
    auto* line = new QLineEdit(card);
    auto* text = new QTextEdit(card);
    auto* combo = new QComboBox(card);
    struct Case
    {
        const char* name;
        QWidget* child;
        bool noDrag;
    };
    const Case cases[] = {
        {"background", nullptr, false},
        {"the window itself", &top, false},
        {"card", card, false},
        {"label", label, false},
        {"button", button, true},
        {"label inside a button", buttonChild, true},
        {"line edit", line, true},
        {"text edit viewport", text->viewport(), true},
        {"combo box", combo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JuxAuth::pressStartsNoDrag(c.child, &top), c.noDrag);
    }
}

class ResetPasswordWindow : public AccountDialogs
{
};

TEST_F(ResetPasswordWindow, DraggingMovesTheWindowOnlyFromItsBackground)
{
    ResetPasswordDialog dialog(1.0);
    dialog.setAccount("13800138000");
    dialog.show();
    const QLineEdit* account = dialog.form()->form().edtAccount;
    ASSERT_NE(account, nullptr);
    struct Case
    {
        const char* name;
        std::function<QPoint()> press;
        bool moves;
    };
    const Case cases[] = {
        {"account field", [&] { return inDialog(&dialog, const_cast<QLineEdit*>(account), QPoint(5, 5)); }, false},
        {"close button", [&] { return dialog.closeButton()->geometry().center(); }, false},
        {"shadow margin", [] { return QPoint(4, 200); }, true},
        {"card background", [&] { return inDialog(&dialog, dialog.centralCard(), QPoint(3, 3)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.move(100, 100);
        const QPoint start = dialog.pos();
        const QPoint at = c.press();
        sendMouse(&dialog, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(dialog.isDragging(), c.moves);
        sendMouse(&dialog, QEvent::MouseMove, at + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
        sendMouse(&dialog, QEvent::MouseButtonRelease, at + QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(dialog.isDragging());
        EXPECT_EQ(dialog.pos(), c.moves ? start + QPoint(40, 25) : start);
    }
}

// The toolkit's idea of the window's place may lag behind the window manager's placing; the
// drag goes from where the window system has the window, as the pointer does.
TEST_F(ResetPasswordWindow, ADragStartsFromWhereTheWindowSystemHasTheWindow)
{
    velmo::test::FakeWindowStateService windowSystem;
    ResetPasswordDialog dialog(1.0);
    dialog.setAccount("13800138000");
    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    windowSystem.setScreenPosition(dialog.winId(), QPoint(300, 250));
    const QPoint local = inDialog(&dialog, dialog.centralCard(), QPoint(3, 3));
    const QPoint grip = QPoint(300, 250) + local;
    QMouseEvent press(QEvent::MouseButtonPress, local, grip, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
    QMouseEvent move(QEvent::MouseMove, local + QPoint(40, 25), grip + QPoint(40, 25), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &move);
    EXPECT_EQ(dialog.geometry().topLeft(), QPoint(340, 275));
    QMouseEvent release(QEvent::MouseButtonRelease, local + QPoint(40, 25), grip + QPoint(40, 25),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &release);
}

TEST_F(ResetPasswordWindow, AccountIsFixedAndTheBackLinkCanBeHidden)
{
    ResetPasswordDialog dialog(1.0);
    dialog.setAccount("user@example.com");
    dialog.setBackToSignInVisible(false);
    EXPECT_EQ(dialog.account(), "user@example.com");
    const QLineEdit* account = dialog.form()->form().edtAccount;
    EXPECT_EQ(account->text(), "user@example.com");
    EXPECT_TRUE(account->isReadOnly());
    QWidget* back = dialog.form()->findChild<QWidget*>("lblBackToSignIn");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isVisibleTo(dialog.form()));
}

TEST_F(ResetPasswordWindow, SuccessPageTakesItsOwnHeightAndReturnAccepts)
{
    // A screen high enough for the form at ratio 1.5: on a lower one the form scrolls.
    velmo::test::ScreenOverride tall(QRect(0, 0, 1920, 1080));
    ResetPasswordDialog dialog(1.0);
    dialog.move(200, 150);
    dialog.show();
    const int formHeight = dialog.height();
    emit dialog.form()->sigResetPasswordSuccess();
    EXPECT_EQ(dialog.stack()->currentWidget(), dialog.successPage());
    EXPECT_EQ(dialog.pos(), QPoint(200, 150));
    EXPECT_EQ(dialog.width(), 448);
    EXPECT_EQ(dialog.height(), dialog.centralCard()->sizeHint().height() + 48);
    EXPECT_LT(dialog.height(), formHeight);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.successPage()->returnButton()->click();
    EXPECT_EQ(accepted.size(), 1);
}

TEST_F(ResetPasswordWindow, CloseButtonAndBackLinkReject)
{
    const std::function<void(ResetPasswordDialog&)> ways[] = {
        [](ResetPasswordDialog& d) { d.closeButton()->click(); },
        [](ResetPasswordDialog& d) { emit d.form()->sigBackToSignIn(); },
    };
    for (const auto& way : ways) {
        ResetPasswordDialog dialog(1.0);
        dialog.show();
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        way(dialog);
        EXPECT_EQ(rejected.size(), 1);
    }
}

// The rule between the button and the agreement is drawn in the theme's divider colour, light and
// dark, not in the toolkit's default frame colour.
TEST_F(ResetPasswordWindow, RuleTakesTheThemesDividerColour)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const JuxStyleTheme::ThemeMode previous = theme->mode();
    for (const JuxStyleTheme::ThemeMode mode : {JuxStyleTheme::Light, JuxStyleTheme::Dark}) {
        SCOPED_TRACE(mode == JuxStyleTheme::Light ? "light" : "dark");
        theme->setThemeMode(mode);
        ResetPasswordDialog dialog(1.0);
        dialog.show();
        const QWidget* rule = dialog.form()->form().line;
        ASSERT_NE(rule, nullptr);
        ASSERT_GT(rule->width(), 0);
        ASSERT_GT(rule->height(), 0);
        const QImage drawn = const_cast<QWidget*>(rule)->grab().toImage();
        const QColor divider = theme->getColor(QStringLiteral("divider"));
        ASSERT_TRUE(divider.isValid());
        for (int y = 0; y < drawn.height(); ++y) {
            EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, y).name(), divider.name()) << "row " << y;
        }
    }
    theme->setThemeMode(previous);
}

// Each dialog's sheet, identified by a rule only a test copy holds.
class AccountStyleSheets : public AccountDialogs
{
protected:
    static void writeSheet(const QString& dir, const QString& name, const QByteArray& marker)
    {
        ASSERT_TRUE(QDir().mkpath(dir + "/ThirdParty/JuxAuthOS/res"));
        QFile file(dir + "/ThirdParty/JuxAuthOS/res/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("QWidget#" + marker + " { color: #123456; }\n");
    }

    struct Sheet
    {
        const char* file;
        std::function<QWidget*()> make;
    };
    std::vector<Sheet> sheets()
    {
        return {
            {"LoginWidget.qss", [] { return new DeleteAccountDialog(nullptr); }},
            {"LoginDialog.qss", [] { return new ResetPasswordDialog(1.0); }},
            {"DeviceManageDialog.qss", [] { return new DeviceManageDialog(nullptr); }},
        };
    }
};

TEST_F(AccountStyleSheets, CopiesInTheWorkingDirectoryAreIgnored)
{
    signInAs("13800138000", "", "");
    QTemporaryDir cwd;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.file);
        writeSheet(cwd.path(), sheet.file, "fromWorkingDir");
        EXPECT_EQ(JuxAuth::authStyleSheetPath(sheet.file), QStringLiteral(":/JuxAuthOS/qss/") + sheet.file);
        std::unique_ptr<QWidget> dialog(sheet.make());
        EXPECT_FALSE(dialog->styleSheet().contains("fromWorkingDir"));
        EXPECT_FALSE(dialog->styleSheet().isEmpty());
    }
    QDir::setCurrent(previous);
}

TEST_F(AccountStyleSheets, CopiesBesideTheProgramTakePrecedence)
{
    signInAs("13800138000", "", "");
    // The program's folder as this process has it: the build folder is every test process's.
    const QString programDir = programCopiesFolder();
    const QString thirdParty = programDir + "/ThirdParty";
    ASSERT_FALSE(QFileInfo::exists(thirdParty)) << "left over from another run";
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.file);
        writeSheet(programDir, sheet.file, "besideProgram");
        EXPECT_EQ(JuxAuth::authStyleSheetPath(sheet.file), programDir + "/ThirdParty/JuxAuthOS/res/" + sheet.file);
        std::unique_ptr<QWidget> dialog(sheet.make());
        EXPECT_TRUE(dialog->styleSheet().contains("besideProgram"));
    }
    QDir(thirdParty).removeRecursively();
}

TEST_F(AccountStyleSheets, SheetsFollowTheThemeMode)
{
    signInAs("13800138000", "", "");
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const JuxStyleTheme::ThemeMode previous = theme->mode();
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.file);
        theme->setThemeMode(JuxStyleTheme::Light);
        std::unique_ptr<QWidget> dialog(sheet.make());
        const QString light = dialog->styleSheet();
        theme->setThemeMode(JuxStyleTheme::Dark);
        const QString dark = dialog->styleSheet();
        EXPECT_NE(light, dark);
        std::unique_ptr<QWidget> fresh(sheet.make());
        EXPECT_EQ(dark, fresh->styleSheet());
    }
    // The device sheet's lines tagged for one mode.
    theme->setThemeMode(JuxStyleTheme::Light);
    std::unique_ptr<DeviceManageDialog> devices(new DeviceManageDialog(nullptr));
    EXPECT_TRUE(devices->styleSheet().contains("#b9b9b9"));
    EXPECT_FALSE(devices->styleSheet().contains("#555555"));
    theme->setThemeMode(JuxStyleTheme::Dark);
    EXPECT_TRUE(devices->styleSheet().contains("#555555"));
    EXPECT_FALSE(devices->styleSheet().contains("#b9b9b9"));
    theme->setThemeMode(previous);
}
