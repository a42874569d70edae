// The image pin's menu on a small screen at a high ratio: its entries stay whole within the
// screen's work area.
#include "PinTestSupport.h"

#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenDpi.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>


namespace {

struct ScreenCase
{
    const char* name;
    qreal dpi;
    const char* language; // a catalogue beside the program, or none for English
};

class PinMenuOnScreen : public PinFixture, public ::testing::WithParamInterface<ScreenCase>
{
};

// On the 800x600 test screen at ratio 1.5 the menu, in two columns with the keys beside the
// entries, was wider than the screen; it was cut at the screen's edge with the keys and the
// submenus' arrows of its right column. Every entry now lies within the menu and the menu within
// the work area.
TEST_P(PinMenuOnScreen, EveryEntryLiesWithinTheMenuAndTheMenuWithinTheScreen)
{
    const velmo::test::ScopedScreenDpi dpi(GetParam().dpi);
    const velmo::test::ScopedCatalogue catalogue(GetParam().language);
    ASSERT_TRUE(catalogue.ok());
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QMimeData mime;
    mime.setImageData(image);
    auto* pin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
    ASSERT_NE(pin, nullptr);
    settle();

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect shown;
    QStringList outside;
    bool opened = false;
    // The menu runs its own loop: it is read and closed from within.
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        opened = true;
        shown = menu->geometry();
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator() && !menu->rect().contains(menu->actionGeometry(action))) {
                outside << action->text();
            }
        }
        menu->close();
    });
    reader.start(20);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), pin->mapToGlobal(QPoint(5, 5)));
    pin->popupMenu(&request);
    reader.stop();

    ASSERT_TRUE(opened);
    EXPECT_TRUE(area.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                      << shown.height() << " in " << area.width() << "x" << area.height();
    EXPECT_TRUE(outside.isEmpty()) << "entries cut: " << qPrintable(outside.join(QStringLiteral(", ")));
}

INSTANTIATE_TEST_SUITE_P(Ratios, PinMenuOnScreen,
                         ::testing::Values(ScreenCase{"Ratio1", 96, nullptr}, ScreenCase{"Ratio15", 144, nullptr},
                                           ScreenCase{"GermanRatio1", 96, "de-de"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace
