#include "QRCodesPage.h"

#include "DemoShot.h"

#include "editor/TrigerGraphicScene.h"
#include "platform/kits/QRCodeResult.h"
#include "screenshot/QRCodeLayer.h"
#include "screenshot/QRCodeWidget.h"
#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

QImage desktopImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient desktop(0, 0, size.width(), size.height());
    desktop.setColorAt(0, QColor(52, 92, 140));
    desktop.setColorAt(1, QColor(24, 40, 70));
    painter.fillRect(image.rect(), desktop);
    painter.fillRect(QRect(size.width() / 12, size.height() / 10, size.width() / 3, size.height() / 2),
                     QColor(235, 235, 240));
    painter.fillRect(QRect(size.width() / 2, size.height() / 6, size.width() / 3, size.height() / 2),
                     QColor(250, 250, 250));
    return image;
}

void addCode(QRCodeResult& result, const QString& text, const QRect& r)
{
    QRCodeResult::Code code;
    code.type = QRCodeResult::QRCode;
    code.corners = {QPointF(r.topLeft()), QPointF(r.topRight()), QPointF(r.bottomRight()), QPointF(r.bottomLeft())};
    result.append(text, code);
}

} // namespace

int runQRCodesPage(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    JuxStyleTheme::instance()->setThemeMode(args.contains(QStringLiteral("--dark")) ? JuxStyleTheme::Dark
                                                                                      : JuxStyleTheme::Light);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QImage desktop = desktopImage(area.size());

    auto* view = new QGraphicsView;
    // The overlay's own kind of scene, which its proxy widgets expect.
    auto* scene = new TrigerGraphicScene(view);
    view->setScene(scene);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(area.size())));
    scene->addPixmap(QPixmap::fromImage(desktop));
    view->setWindowFlags(Qt::FramelessWindowHint);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setGeometry(area);

    const int w = area.width();
    const int h = area.height();
    const QRect web(w / 8, h / 5, 90, 90);
    const QRect longText(w / 8, h * 3 / 5, 90, 90);
    const QRect plain(w / 2 + 40, h / 4, 90, 90);
    const QRect edge(w - 110, h / 2, 90, 90);
    for (const QRect& r : {web, longText, plain, edge}) {
        scene->addRect(r, QPen(Qt::NoPen), QBrush(QColor(20, 20, 20)))->setZValue(1);
        scene->addRect(r.adjusted(12, 12, -60, -60), QPen(Qt::NoPen), QBrush(Qt::white))->setZValue(2);
    }
    QRCodeResult result;
    addCode(result, QStringLiteral("https://example.org/velmo/download?from=qr"), web);
    addCode(result,
            QStringLiteral("WIFI:T:WPA;S:Office network on the third floor;P:a long pass phrase that does not fit "
                           "on one line of the card, and goes on for a while so that the text box has to scroll "
                           "to show all of it, which it does with its thin scroll bar;H:false;;"
                           " More lines follow here to make sure. And more still, more still, more still. The"
                           " card shows at most 150 pixels of it; the rest is a scroll away, as in a long text"
                           " that a code may carry: a contact card, a message or a whole paragraph of notes."),
            longText);
    addCode(result, QStringLiteral("Plain text"), plain);
    addCode(result, QStringLiteral("https://example.org/near-the-edge"), edge);

    auto* layer = new QRCodeLayer(nullptr, view);
    layer->setResultJson(result.toJson());
    layer->setDetectEnable(true);
    layer->setDisplayRect(QRect(QPoint(0, 0), area.size()));
    view->show();
    QTimer::singleShot(300, &app, [layer, web] {
        layer->onHover(QPointF(web.center()));
        for (int i : {1, 3}) {
            if (QRCodeWidget* indicator = layer->indicator(i)) {
                indicator->showPopup();
            }
        }
    });

    scheduleScreenShot(app);
    return app.exec();
}
