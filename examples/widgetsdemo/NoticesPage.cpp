#include "NoticesPage.h"

#include "notification/JuxFeatureGuidePanel.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxNotification.h"
#include "notification/JuxNotificationWindow.h"
#include "notification/JuxToastsMessage.h"
#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// Stripes of light and dark under the notices: a card that lets them through is plain to see.
class StripedBackdrop : public QWidget
{
public:
    StripedBackdrop() { setWindowFlags(Qt::FramelessWindowHint); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor colours[] = {QColor(250, 250, 250), QColor(20, 20, 24), QColor(230, 80, 40),
                                  QColor(40, 120, 220)};
        const int band = 23;
        for (int x = -height(), i = 0; x < width(); x += band, ++i) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours[i % 4]);
            const QPolygon stripe({QPoint(x, 0), QPoint(x + band, 0), QPoint(x + band + height(), height()),
                                   QPoint(x + height(), height())});
            painter.drawPolygon(stripe);
        }
    }
};

struct Shot
{
    QString name;
    QPointer<QWidget> window;
};

void saveShots(const QString& folder, const QString& mode, const QList<Shot>& shots)
{
    QDir().mkpath(folder);
    QScreen* screen = QGuiApplication::primaryScreen();
    for (const Shot& shot : shots) {
        if (!shot.window || !shot.window->isVisible()) {
            qWarning("no %s on the screen", qPrintable(shot.name));
            continue;
        }
        // Read back from the screen, so that what a compositor (or its absence) makes of the
        // window is in the picture, with a margin of what lies around it.
        const QWidget* w = shot.window;
        const QRect frame = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint()), w->size());
        const QRect r = frame.adjusted(-12, -12, 12, 12);
        const QPixmap pixels = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height());
        pixels.save(QStringLiteral("%1/%2-%3.png").arg(folder, shot.name, mode));
    }
}

} // namespace

int runNoticesPage(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    const bool dark = args.contains(QStringLiteral("--dark"));
    JuxStyleTheme::instance()->setThemeMode(dark ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();

    StripedBackdrop backdrop;
    backdrop.setGeometry(screen->geometry());
    backdrop.show();

    // A toast that belongs to a window: inside a panel of the backdrop, away from the others.
    auto* panel = new QWidget(&backdrop);
    panel->setGeometry(area.right() - 640, area.bottom() - 360, 600, 300);
    panel->setAutoFillBackground(true);
    panel->show();
    JuxToastsMessage::Params inside;
    inside.type = JuxToastsMessage::ToastWarning;
    inside.text = QObject::tr("The folder cannot be written");
    inside.displayTime = 0;
    auto* insideToast = new JuxToastsMessage(inside, panel);
    insideToast->popup();

    JuxToastsMessage::Params alone;
    alone.type = JuxToastsMessage::ToastSuccess;
    alone.text = QObject::tr("Copied to clipboard");
    alone.displayTime = 0;
    auto* toast = new JuxToastsMessage(alone, nullptr);
    toast->popup();

    JuxNotificationParams note;
    note.title = QObject::tr("Save Failed");
    note.text = QObject::tr("The file could not be written to the folder you chose.");
    note.displayTime = 600000;
    note.mainButtonText = QObject::tr("Open folder");
    note.onMainButtonClicked = [] {};
    note.noAskAgainKey = QStringLiteral("WidgetsDemo");
    JuxNotificationShow(note);
    if (JuxNotificationWindow* card = JuxNotificationWindow::sharedWindow()) {
        card->noAskAgainBox()->setVisible(true);
    }

    auto* anchor = new QPushButton(QObject::tr("Long screenshot"), &backdrop);
    anchor->move(area.left() + 80, area.bottom() - 340);
    anchor->show();
    auto* guide = new JuxFeatureGuidePanel;
    guide->setAnchorWidgets(anchor, anchor);
    guide->setTitleText(QObject::tr("Scroll to capture"));
    guide->setDescriptionText(QObject::tr("Captures a page longer than the screen while it scrolls."));
    guide->setHighlightText(QObject::tr("Press Alt+1 to scroll by itself."));
    guide->setNoShowText(QObject::tr("Don't show again"), QString());
    guide->setButtonTexts(QObject::tr("Try it"), QObject::tr("Later"));

    auto* box = new JuxMsgBox(&backdrop);
    box->setTitle(QObject::tr("Close Confirmation"));
    box->setMessage(QObject::tr("Exit the screenshot?"));
    box->setButton(JuxMsgBox::ButtonConfirm, QObject::tr("Yes"), JuxMsgBox::ButtonColorMain);
    box->setButton(JuxMsgBox::ButtonCancel, QObject::tr("No"), JuxMsgBox::ButtonColorNone);
    box->setNotAskAgainVisible(true);
    box->setNotAskAgainText(QObject::tr("Don't ask again"));

    QTimer::singleShot(200, box, [box] { box->exec(); });
    QTimer::singleShot(300, guide, [guide] {
        guide->present();
        guide->show();
    });

    const int shotIndex = args.indexOf(QStringLiteral("--shot-dir"));
    if (shotIndex > 0 && shotIndex + 1 < args.size()) {
        const QString folder = args.at(shotIndex + 1);
        const QString mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
        QTimer::singleShot(2500, &app, [=] {
            saveShots(folder, mode,
                      {{QStringLiteral("msgbox"), box},
                       {QStringLiteral("notice-card"), JuxNotificationWindow::sharedWindow()},
                       {QStringLiteral("toast"), toast},
                       {QStringLiteral("toast-in-window"), insideToast},
                       {QStringLiteral("feature-guide"), guide}});
            QApplication::exit(0);
        });
    }
    const int quitIndex = args.indexOf(QStringLiteral("--quit-after"));
    if (quitIndex > 0 && quitIndex + 1 < args.size()) {
        QTimer::singleShot(args.at(quitIndex + 1).toInt(), &app, [] { QApplication::exit(0); });
    }
    return app.exec();
}
