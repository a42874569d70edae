#include "AppWindowsPage.h"

#include "actionsbar/ActionsBar.h"
#include "editor/InitMarkEdit.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "style/JuxStyleTheme.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget2/ThemeControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

struct PageArgs
{
    bool dark = false;
    QString shotDir;
};

PageArgs readArgs()
{
    const QStringList args = QCoreApplication::arguments();
    PageArgs page;
    page.dark = args.contains(QStringLiteral("--dark"));
    const int shot = args.indexOf(QStringLiteral("--shot-dir"));
    if (shot > 0 && shot + 1 < args.size()) {
        page.shotDir = args.at(shot + 1);
        QDir().mkpath(page.shotDir);
    }
    return page;
}

void applyTheme(bool dark)
{
    JuxStyleTheme::instance()->setThemeMode(dark ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    JuxWidget2::ThemeControl::instance()->setThemeMode(dark ? JuxWidget2::ThemeControl::Dark
                                                            : JuxWidget2::ThemeControl::Light);
}

// A picture with shapes and text, as a screenshot might hold.
QImage samplePicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(240, 240, 235));
    painter.fillRect(image.rect(), sky);
    painter.fillRect(QRect(size.width() / 8, size.height() / 6, size.width() / 3, size.height() / 2),
                     QColor(250, 250, 250));
    painter.setPen(QColor(30, 30, 30));
    QFont font = painter.font();
    font.setPixelSize(size.height() / 14);
    painter.setFont(font);
    painter.drawText(QRect(size.width() / 8 + 20, size.height() / 6 + 20, size.width() / 3 - 40, size.height() / 2),
                     Qt::TextWordWrap, QStringLiteral("Quarterly figures\nrevenue 12.4\ncosts 9.1"));
    painter.setBrush(QColor(230, 80, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(size.width() * 3 / 4, size.height() / 2), size.height() / 5, size.height() / 5);
    return image;
}

// The screen's pixels over the rectangle (with a margin), as a compositor or its absence shows it.
void saveScreenArea(const PageArgs& page, const QString& name, QRect area)
{
    area.adjust(-12, -12, 12, 12);
    const QPixmap pixels =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    pixels.save(QStringLiteral("%1/%2-%3.png")
                    .arg(page.shotDir, name, page.dark ? QStringLiteral("dark") : QStringLiteral("light")));
}

// Runs the steps one after the other, `gapMs` apart, then quits.
void runSteps(const QList<std::function<void()>>& steps, int gapMs)
{
    auto* index = new int(0);
    auto* timer = new QTimer(qApp);
    timer->setInterval(gapMs);
    QObject::connect(timer, &QTimer::timeout, [steps, index, timer] {
        if (*index >= steps.size()) {
            timer->stop();
            delete index;
            QApplication::exit(0);
            return;
        }
        steps.at((*index)++)();
    });
    timer->start();
}

} // namespace

int runSaveWindowPage(QApplication& app)
{
    const PageArgs page = readArgs();
    applyTheme(page.dark);
    QTemporaryDir data;
    setAppRootFolder(data.path());
    LocalStorage.init(data.filePath(QStringLiteral("LocalStorage.data")));
    LocalStorage.set(QStringLiteral("SaveDialog.LastSavePath"), data.path());

    auto* window = new JuxSaveDialogWindow(samplePicture(QSize(960, 600)), nullptr, QString(), 90);
    window->addPathTag(QStringLiteral("Pictures"), data.path());
    window->show();
    if (page.shotDir.isEmpty()) {
        return app.exec();
    }
    QPointer<JuxSaveDialogWindow> guard(window);
    auto shoot = [page, guard](const QString& name) {
        if (guard) {
            saveScreenArea(page, name, guard->frameGeometry());
        }
    };
    runSteps({[] {},
              [shoot] { shoot(QStringLiteral("savewindow-png")); },
              [guard] {
                  if (guard) {
                      guard->settingsPanel()->nameInput()->setFormat(QStringLiteral("pdf"));
                  }
              },
              [] {},
              [shoot] { shoot(QStringLiteral("savewindow-pdf")); },
              [guard] {
                  if (guard) {
                      guard->rightStack()->setCurrentWidget(guard->successPage());
                  }
              },
              [shoot] { shoot(QStringLiteral("savewindow-success")); }},
             700);
    return app.exec();
}

int runImageEditPage(QApplication& app)
{
    const PageArgs page = readArgs();
    applyTheme(page.dark);
    QTemporaryDir data;
    setAppRootFolder(data.path());
    LocalStorage.init(data.filePath(QStringLiteral("LocalStorage.data")));
    initMarkEdit();
    auto* window = new ImageEditWindow(samplePicture(QSize(1100, 700)));
    if (page.shotDir.isEmpty()) {
        return app.exec();
    }
    QPointer<ImageEditWindow> guard(window);
    auto shoot = [page, guard](const QString& name) {
        if (!guard) {
            return;
        }
        QRect area = guard->frameGeometry();
        if (ActionsBar* bar = guard->actionsBar()) {
            area |= bar->frameGeometry();
        }
        saveScreenArea(page, name, area);
    };
    runSteps({[] {}, [] {}, [shoot] { shoot(QStringLiteral("imageedit")); }}, 700);
    return app.exec();
}
