// Windows with a see-through shadow around their body on a real X server with openbox, over a
// desktop of one colour, with and without xcompmgr, light and dark: a tool bar's window shows the
// desktop around its layers' bodies (blended by the compositor, or cut away without one, the
// bodies then square), a speech bubble around its outline, and a frameless dialog and a bar over
// a desktop of their own colour show an edge (their shadow, or without a compositor a frame of
// their own), and no combo list's window shows black. VELMO_CUTWINDOWS_SHOTS names a folder to
// keep the pictures in.
#include "actionsbar/ActionsBar.h"
#include "actionsbar/ActionsBarLayer.h"
#include "actionsbar/AdvancedLabel.h"
#include "style/JuxStyleTheme.h"
#include "support/Backdrop.h"
#include "support/DesktopLook.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"
#include "widget/ComboPopupBackdrop.h"
#include "widget/FloatPanel.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFontComboBox.h"
#include "widget/JuxDialog.h"
#include "widget/MultiSelectComboBox.h"

#include <QAbstractItemView>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainterPath>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace cut_windows_x11_test {

const QColor kDesktop(40, 160, 90);

class CutWindowsX11 : public ::testing::TestWithParam<velmo::test::DesktopLook>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        QString error;
        ASSERT_TRUE(m_look.start(GetParam(), &error)) << error.toStdString();
    }

    // A tool bar of two layers at ratio 1, as the pins' and the editor's are: a window owned by
    // another, below a rectangle of the screen.
    std::unique_ptr<ActionsBar> shownBar()
    {
        m_owner = std::make_unique<QWidget>();
        m_owner->setGeometry(40, 40, 120, 80);
        m_owner->show();
        std::unique_ptr<ActionsBar> bar(ActionsBar::create(1.0, ActionsBarModeOwnedWindow, m_owner.get()));
        for (const QChar glyph : {QChar(0xE61D), QChar(0xE61B), QChar(0xE614), QChar(0xE605)}) {
            bar->addButton(glyph, QStringLiteral("tool"), 0);
        }
        bar->addLayer();
        for (const QChar glyph : {QChar(0xE606), QChar(0xE61D)}) {
            bar->addButton(glyph, QStringLiteral("setting"), 1);
        }
        bar->updateLimitRefRectGlobal(QGuiApplication::primaryScreen()->availableGeometry());
        bar->updatePrimaryRefRectGlobal(QRect(600, 200, 500, 300));
        bar->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        return bar;
    }

    // A frameless dialog of 420 x 260 at ratio 1 in the middle of the screen.
    std::unique_ptr<JuxDialog> shownDialog()
    {
        class Dialog : public JuxDialog
        {
        public:
            using JuxDialog::refreshStyleSheet;
        };
        auto dialog = std::make_unique<Dialog>();
        dialog->setWindowTitle(QStringLiteral("Process name"));
        dialog->refreshStyleSheet(1.0);
        dialog->resize(420, 260);
        dialog->move(700, 400);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // The screen over the window once the window manager has placed it; `place` its place.
    static QImage shoot(const QWidget* window, QRect* place)
    {
        *place = velmo::test::waitForStillPlace(
            [window] { return velmo::test::xwininfoGeometry(QString::number(window->winId())); }, 200, 5000);
        return place->isEmpty() ? QImage() : velmo::test::rootArea(*place);
    }

    void keep(const QImage& shot, const QString& name) const
    {
        const QString review = qEnvironmentVariable("VELMO_CUTWINDOWS_SHOTS");
        if (!review.isEmpty()) {
            shot.save(QDir(review).filePath(GetParam().fileName(name)));
        }
    }

    std::unique_ptr<QWidget> m_owner;
    velmo::test::DesktopLookSession m_look;
};

// The bodies of a bar's layers (inside their shadows), in the bar's pixels.
QList<QRect> bodiesOf(ActionsBar* bar)
{
    QList<QRect> bodies;
    for (int i = 0; i < bar->getLayerCount(); ++i) {
        auto* layer = qobject_cast<ActionsBarLayer*>(bar->getLayer(i));
        const int s = layer->shadowSize();
        bodies << layer->geometry().adjusted(s, s, -s, -s);
    }
    return bodies;
}

// Without a compositor a bar's shadow, its margins and the gap between its layers showed black.
// The desktop shows around the layers (with a compositor beyond their shadows, without one right
// up to the bodies' one-pixel edges), and the bodies' corners are square only without one.
TEST_P(CutWindowsX11, BarShowsTheDesktopAroundItsBodies)
{
    velmo::test::Backdrop below(kDesktop);
    ASSERT_TRUE(below.showOnScreen());
    std::unique_ptr<ActionsBar> bar = shownBar();
    const bool composited = GetParam().compositor;
    const QColor surface = JuxStyleTheme::instance()->getColor(QStringLiteral("surface/surface"));
    QImage shot;
    double around = 0;
    QString rounded;
    const bool expected = QTest::qWaitFor(
        [&] {
            QRect place;
            shot = shoot(bar.get(), &place);
            if (shot.isNull()) {
                return false;
            }
            QRegion outside(shot.rect());
            rounded.clear();
            for (int i = 0; i < bar->getLayerCount(); ++i) {
                const QRect body = bodiesOf(bar.get()).at(i);
                outside -= composited ? bar->getLayer(i)->geometry() : body.adjusted(-1, -1, 1, 1);
                const QPoint corners[] = {body.topLeft(), body.topRight(), body.bottomRight(), body.bottomLeft()};
                for (const QPoint& corner : corners) {
                    if (!shot.rect().contains(corner) || shot.pixelColor(corner) != surface) {
                        rounded += QStringLiteral(" %1,%2").arg(corner.x()).arg(corner.y());
                    }
                }
            }
            around = velmo::test::shareShowing(shot, outside, kDesktop);
            return around > 0.99 && rounded.isEmpty() == !composited;
        },
        5000);
    keep(shot, QStringLiteral("bar"));
    EXPECT_TRUE(expected) << "desktop around the bodies " << around << ", corners not square:" << qPrintable(rounded);
}

// Over a desktop of their own colour (a white dialog over a white window) the dialog's and the
// bar's bodies still show where they end: their shadow does with a compositor; without one,
// where they are cut to their bodies, a frame in the theme's divider colour.
TEST_P(CutWindowsX11, WindowsShowAnEdgeOverADesktopOfTheirColour)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    {
        SCOPED_TRACE("dialog");
        velmo::test::Backdrop below(theme->getColor(QStringLiteral("background/background")));
        ASSERT_TRUE(below.showOnScreen());
        std::unique_ptr<JuxDialog> dialog = shownDialog();
        const QRect body(dialog->container()->mapTo(dialog.get(), QPoint(0, 0)), dialog->container()->size());
        QImage shot;
        QStringList without;
        const bool edged = QTest::qWaitFor(
            [&] {
                QRect place;
                shot = shoot(dialog.get(), &place);
                without = velmo::test::sidesWithoutEdge(shot, body, below.colour(), 3);
                return !shot.isNull() && without.isEmpty();
            },
            5000);
        keep(shot, QStringLiteral("dialog-edge"));
        EXPECT_TRUE(edged) << "no edge: " << qPrintable(without.join(QStringLiteral(", ")));
    }
    {
        SCOPED_TRACE("bar");
        velmo::test::Backdrop below(theme->getColor(QStringLiteral("surface/surface")));
        ASSERT_TRUE(below.showOnScreen());
        std::unique_ptr<ActionsBar> bar = shownBar();
        QImage shot;
        QStringList without;
        const bool edged = QTest::qWaitFor(
            [&] {
                QRect place;
                shot = shoot(bar.get(), &place);
                without.clear();
                for (const QRect& body : bodiesOf(bar.get())) {
                    without += velmo::test::sidesWithoutEdge(shot, body, below.colour(), 3);
                }
                return !shot.isNull() && without.isEmpty();
            },
            5000);
        keep(shot, QStringLiteral("bar-edge"));
        EXPECT_TRUE(edged) << "no edge: " << qPrintable(without.join(QStringLiteral(", ")));
    }
}

// A speech bubble of its own window (the pin's mouse-through guide): without a compositor its
// shadow and the corners around the bubble and its arrow showed black. The desktop shows outside
// the bubble (without a compositor right up to its outline; with one beyond its shadow), and the
// bubble itself shows.
TEST_P(CutWindowsX11, BubbleShowsTheDesktopAroundIt)
{
    velmo::test::Backdrop below(kDesktop);
    ASSERT_TRUE(below.showOnScreen());
    QWidget anchor;
    anchor.setGeometry(500, 500, 120, 40);
    anchor.show();
    FloatPanel panel;
    // A tool window of the anchor's, see-through around its bubble, as a guide or a hint is.
    panel.setAttachParentWidget(&anchor);
    panel.setShadowSize(12);
    panel.setArrowSize(12);
    panel.setCentralWidget(new QLabel(QStringLiteral("Press and drag the mouse")));
    panel.setGeometry(500, 300, 320, 140);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const bool composited = GetParam().compositor;
    QImage shot;
    double around = 0;
    bool bubbleShown = false;
    const bool expected = QTest::qWaitFor(
        [&] {
            QRect place;
            shot = shoot(&panel, &place);
            if (shot.isNull()) {
                return false;
            }
            const QPainterPath bubble = panel.bodyPath();
            QRegion outside(shot.rect());
            if (composited) {
                const int band = 12 / 4;
                outside -= QRegion(shot.rect().adjusted(band, band, -band, -band));
                outside -= QRegion(bubble.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2));
            } else {
                // Its outline's pixels blend with what the cut leaves out.
                for (const QRect& r : QRegion(bubble.toFillPolygon().toPolygon())) {
                    outside -= QRegion(r.adjusted(-1, -1, 1, 1));
                }
            }
            around = velmo::test::shareShowing(shot, outside, kDesktop);
            const QPoint middle = bubble.boundingRect().center().toPoint();
            bubbleShown = velmo::test::shareShowing(shot, QRect(middle, QSize(4, 4)), kDesktop) == 0;
            return around > 0.99 && bubbleShown;
        },
        5000);
    keep(shot, QStringLiteral("bubble"));
    EXPECT_TRUE(expected) << "desktop around the bubble " << around << ", bubble shown " << bubbleShown;
}

// A combo box's list is a see-through window whose sheet keeps a band above the list and rounds
// its corners: without a compositor that band and the corners showed black. Every kind of the
// program's combo lists, in the common window sheet: no pixel of the list's window is black.
TEST_P(CutWindowsX11, ComboListsShowNoBlackAroundTheirEntries)
{
    ComboPopupBackdrop::install();
    velmo::test::Backdrop below(kDesktop);
    ASSERT_TRUE(below.showOnScreen());
    struct Kind
    {
        const char* name;
        std::function<QComboBox*(QWidget*)> make;
    };
    const std::vector<Kind> kinds{
        {"JuxComboBox", [](QWidget* parent) { return new JuxComboBox(parent); }},
        {"MultiSelectComboBox", [](QWidget* parent) { return new MultiSelectComboBox(parent); }},
        {"JuxFontComboBox", [](QWidget* parent) { return new JuxFontComboBox(parent); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QWidget window;
        window.setGeometry(300, 200, 360, 120);
        QComboBox* box = kind.make(&window);
        box->setGeometry(20, 20, 240, 32);
        if (box->count() == 0) {
            box->addItems(
                {QStringLiteral("First entry"), QStringLiteral("Second entry"), QStringLiteral("Third")});
        }
        AppleStyleParams style;
        style.withCommonWindowQss = true;
        JuxStyleTheme::instance()->appleStyleTo(&window, style);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        box->showPopup();
        QWidget* list = box->view()->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 5000));
        QImage shot;
        int black = 0;
        const bool clean = QTest::qWaitFor(
            [&] {
                QRect place;
                shot = shoot(list, &place);
                black = 0;
                for (int y = 0; y < shot.height(); ++y) {
                    for (int x = 0; x < shot.width(); ++x) {
                        black += (shot.pixel(x, y) & 0xffffff) == 0;
                    }
                }
                return !shot.isNull() && black == 0;
            },
            5000);
        keep(shot, QStringLiteral("combo-list-%1").arg(QString::fromLatin1(kind.name)));
        EXPECT_TRUE(clean) << black << " black pixels in the list's window";
        box->hidePopup();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, CutWindowsX11, velmo::test::allDesktopLooks(),
                         velmo::test::desktopLookTestName);

} // namespace cut_windows_x11_test
