#include "widget/JuxPermissionDialog.h"

#include "style/JuxStyleTheme.h"
#include "support/Readability.h"
#include "support/ScopedCatalogue.h"
#include "widget/FloatPanel.h"
#include "widget/JuxFlatButton.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {

QList<JuxPermissionDialog::PermissionItem> items()
{
    return {{1, QChar(0xE6AC), QStringLiteral("Screen Recording"), QStringLiteral("Capture the screen")},
            {2, QChar(0xE6AC), QStringLiteral("Microphone"), QStringLiteral("Record your voice")},
            {3, QChar(0xE6AC), QStringLiteral("Camera"), QStringLiteral("Record the camera")}};
}

int dividers(const JuxPermissionDialog& d)
{
    int n = 0;
    for (QWidget* w : d.findChildren<QWidget*>(QStringLiteral("permissionOtherDivider"))) {
        n += w->isHidden() ? 0 : 1;
    }
    return n;
}

} // namespace

TEST(JuxPermissionDialog, CardsAndDividerBeforeTheFirstCheck)
{
    JuxPermissionDialog both(items(), {1});
    EXPECT_EQ(both.pendingKinds(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(dividers(both), 1);
    EXPECT_EQ(both.permissionName(), QStringLiteral("Screen Recording"));
    JuxPermissionDialog onlyOther(items(), {});
    EXPECT_EQ(dividers(onlyOther), 0);
}

TEST(JuxPermissionDialog, RecheckGrantsAndAcceptsOnTheNextTurn)
{
    JuxPermissionDialog d(items(), {1, 2});
    QSignalSpy accepted(&d, &QDialog::accepted);
    d.show();
    d.onRecheckPermissions();
    EXPECT_EQ(accepted.count(), 0);
    ASSERT_TRUE(accepted.wait(1000));
    EXPECT_EQ(d.permissionName(), QStringLiteral("Accessibility"));
}

TEST(JuxPermissionDialog, WithoutRequiredKindsNeverAccepts)
{
    JuxPermissionDialog d(items(), {});
    QSignalSpy accepted(&d, &QDialog::accepted);
    d.show();
    d.onRecheckPermissions();
    QTest::qWait(50);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(d.pendingKinds().isEmpty());
}

TEST(JuxPermissionDialog, RechecksAreThrottledAndNeedVisibility)
{
    struct Counting : JuxPermissionDialog
    {
        using JuxPermissionDialog::JuxPermissionDialog;
        mutable int queries = 0;
        int queryPermission(int kind) const override
        {
            ++queries;
            return JuxPermissionDialog::queryPermission(kind);
        }
    };
    Counting d(items(), {});
    d.onRecheckPermissions();
    EXPECT_EQ(d.queries, 0);
    d.show();
    d.onRecheckPermissions();
    EXPECT_EQ(d.queries, 3);
    // At once, not after a short wait: a loaded machine can stretch any wait past the second.
    d.onRecheckPermissions();
    EXPECT_EQ(d.queries, 3);
    QTest::qWait(1100);
    d.onRecheckPermissions();
    EXPECT_EQ(d.queries, 6);
}

namespace {

QString picturePath(const char* name, const char* zoom)
{
    return QStringLiteral(":/JuxWidget/JuxPermissionDialog/%1%2x.png")
        .arg(QLatin1String(name), QLatin1String(zoom));
}

FloatPanel* helpPanel(const JuxPermissionDialog& d)
{
    return d.findChild<FloatPanel*>(QStringLiteral("permissionHelpPanel"));
}

// The texts the dialog shows itself, in the order of its tree: (object name, plain text).
QList<QPair<QString, QString>> ownTexts(const JuxPermissionDialog& d)
{
    QList<QPair<QString, QString>> texts{{QStringLiteral("window title"), d.windowTitle()}};
    for (QObject* o : d.findChildren<QObject*>()) {
        const QString name = o->objectName();
        if (name == QLatin1String("permissionCardTitle") ||
            name == QLatin1String("permissionCardDescription") ||
            name == QLatin1String("permissionPathPermissionLabel")) {
            continue; // the caller's texts
        }
        if (auto* label = qobject_cast<QLabel*>(o); label && !label->text().isEmpty()) {
            texts << qMakePair(name, QTextDocumentFragment::fromHtml(label->text()).toPlainText());
        } else if (auto* button = qobject_cast<JuxFlatButton*>(o)) {
            texts << qMakePair(name, button->title());
        }
    }
    return texts;
}

} // namespace

// A click on the help link, or Enter on its anchor reached by Tab, shows the help panel with its
// title, text and picture.
TEST(JuxPermissionDialog, TheHelpLinkOpensTheHelpPanel)
{
    for (const bool byKeyboard : {false, true}) {
        JuxPermissionDialog d(items(), {1});
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        auto* link = d.findChild<QLabel*>(QStringLiteral("permissionHelpLink"));
        ASSERT_NE(link, nullptr);
        FloatPanel* panel = helpPanel(d);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->attachedWidget(), link);
        EXPECT_FALSE(panel->isVisible());
        QSignalSpy activated(link, &QLabel::linkActivated);
        if (byKeyboard) {
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            // In the link, Tab goes to its anchor and Enter follows it.
            link->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(link->hasFocus());
            QTest::keyClick(link, Qt::Key_Tab);
            QTest::keyClick(link, Qt::Key_Return);
        } else {
            QTest::mouseClick(link, Qt::LeftButton, {},
                              QPoint(link->fontMetrics().height(), link->height() / 2));
        }
        EXPECT_EQ(activated.size(), 1) << "by keyboard " << byKeyboard;
        ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }, 5000))
            << "by keyboard " << byKeyboard;
        auto* content = panel->findChild<QWidget*>(QStringLiteral("permissionHelpPanelContent"));
        ASSERT_NE(content, nullptr);
        EXPECT_FALSE(
            content->findChild<QLabel*>(QStringLiteral("permissionHelpPanelTitle"))->text().isEmpty());
        EXPECT_FALSE(
            content->findChild<QLabel*>(QStringLiteral("permissionHelpPanelText"))->text().isEmpty());
        EXPECT_FALSE(content->findChild<QLabel*>(QStringLiteral("permissionHelpPanelImage"))
                         ->pixmap(Qt::ReturnByValue)
                         .isNull());
    }
}

// Each picture exists at the three ratios, drawn (not blank), each variant its 1x size times the ratio.
TEST(JuxPermissionDialog, EveryPictureAtEveryRatio)
{
    for (const char* name : {"MacSettingsMock", "Container"}) {
        const QImage one(picturePath(name, "1"));
        ASSERT_FALSE(one.isNull()) << name;
        for (const auto& [zoom, factor] :
             {std::pair<const char*, double>{"1", 1.0}, {"1.5", 1.5}, {"2", 2.0}}) {
            const QImage image(picturePath(name, zoom));
            ASSERT_FALSE(image.isNull()) << name << zoom;
            EXPECT_EQ(image.size(), QSize(qRound(one.width() * factor), qRound(one.height() * factor)))
                << name << zoom;
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 4) {
                for (int x = 0; x < image.width(); x += 4) {
                    colours.insert(image.pixel(x, y));
                }
            }
            EXPECT_GT(colours.size(), 8) << name << zoom;
        }
    }
}

// The page shows the variant made for the ratio as it is, and another ratio's nearest variant
// above it scaled to the 1x size times the ratio.
TEST(JuxPermissionDialog, ThePicturesFollowThePixelRatio)
{
    JuxPermissionDialog d(items(), {1});
    auto* container = d.findChild<QLabel*>(QStringLiteral("permissionContainerImage"));
    auto* help = d.findChild<QLabel*>(QStringLiteral("permissionHelpPanelImage"));
    ASSERT_NE(container, nullptr);
    ASSERT_NE(help, nullptr);
    const struct
    {
        double ratio;
        const char* variant;
    } cases[] = {{1.0, "1"}, {1.5, "1.5"}, {2.0, "2"}, {1.25, nullptr}, {3.0, nullptr}};
    for (const auto& c : cases) {
        d.applyPixelRatio(c.ratio);
        for (const auto& [label, name] :
             {std::pair<QLabel*, const char*>{container, "Container"}, {help, "MacSettingsMock"}}) {
            const QImage one(picturePath(name, "1"));
            const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
            EXPECT_EQ(shown.size(), QSize(qRound(one.width() * c.ratio), qRound(one.height() * c.ratio)))
                << name << " at " << c.ratio;
            EXPECT_EQ(label->size(), shown.size()) << name << " at " << c.ratio;
            if (c.variant) {
                EXPECT_EQ(
                    shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                    QImage(picturePath(name, c.variant)).convertToFormat(QImage::Format_ARGB32_Premultiplied))
                    << name << " at " << c.ratio;
            }
        }
    }
    // The cards are built again at the new ratio.
    d.applyPixelRatio(2.0);
    for (QWidget* card : d.findChildren<QWidget*>(QStringLiteral("permissionCard"))) {
        if (!card->isHidden() && card->parent()) {
            EXPECT_EQ(card->height(), 192);
        }
    }
}

// Every text the dialog shows itself, its help panel's included, comes from the catalogue.
TEST(JuxPermissionDialog, EveryOwnTextIsTranslated)
{
    JuxPermissionDialog english(items(), {1});
    const QList<QPair<QString, QString>> source = ownTexts(english);
    for (const char* language : {"de-de", "zh-cn"}) {
        const velmo::test::ScopedCatalogue catalogue(language);
        ASSERT_TRUE(catalogue.ok()) << language;
        JuxPermissionDialog d(items(), {1});
        const QList<QPair<QString, QString>> shown = ownTexts(d);
        ASSERT_EQ(shown.size(), source.size()) << language;
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].first, source[i].first);
            EXPECT_FALSE(shown[i].second.isEmpty()) << language << " " << qPrintable(shown[i].first);
            EXPECT_NE(shown[i].second, source[i].second) << language << " " << qPrintable(shown[i].first);
        }
        // Nothing missing: the path names the accessibility permission, in the language too.
        JuxPermissionDialog granted(items(), {});
        granted.show();
        granted.onRecheckPermissions();
        EXPECT_EQ(granted.permissionName(),
                  QCoreApplication::translate("JuxPermissionDialog", "Accessibility"));
        EXPECT_NE(granted.permissionName(), QStringLiteral("Accessibility")) << language;
    }
}

// Every text of the page and of the help panel stands out from what lies behind it, in the light
// and the dark theme.
TEST(JuxPermissionDialog, EveryTextIsReadableInBothThemes)
{
    const JuxStyleTheme::ThemeMode kept = JuxStyleTheme::instance()->mode();
    for (const JuxStyleTheme::ThemeMode mode : {JuxStyleTheme::Light, JuxStyleTheme::Dark}) {
        JuxStyleTheme::instance()->setThemeMode(mode);
        JuxPermissionDialog d(items(), {1});
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        auto* link = d.findChild<QLabel*>(QStringLiteral("permissionHelpLink"));
        ASSERT_NE(link, nullptr);
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->fontMetrics().height(), link->height() / 2));
        FloatPanel* panel = helpPanel(d);
        ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }, 5000));
        int checked = 0;
        for (QWidget* window : {static_cast<QWidget*>(&d), static_cast<QWidget*>(panel)}) {
            const QImage shot = window->grab().toImage();
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || !label->isVisible() || label->window() != window) {
                    continue;
                }
                const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
                const velmo::test::AreaColours colours = velmo::test::areaColours(shot, area, 60);
                EXPECT_GT(colours.contrasting, 10) << qPrintable(label->objectName()) << " in "
                                                   << (mode == JuxStyleTheme::Dark ? "dark" : "light");
                ++checked;
            }
        }
        // Tips, prefix, name, link, divider, three card titles and descriptions, help title and text.
        EXPECT_EQ(checked, 14);
    }
    JuxStyleTheme::instance()->setThemeMode(kept);
}
