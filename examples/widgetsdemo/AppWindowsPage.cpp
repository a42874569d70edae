#include "AppWindowsPage.h"

#include "actionsbar/ActionsBar.h"
#include "desktopbar/EditToolBallActionsDialog.h"
#include "desktopbar/JuxDesktopBarCloseConfirmDialog.h"
#include "desktopbar/ToolBallActionItemWidget.h"
#include "editor/InitMarkEdit.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "tablerec/JuxTableRecDialog.h"
#include "tablerec/XlsxZipPackage.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxStyledComboBox.h"
#include "widget2/ThemeControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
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
    painter.drawText(
        QRect(size.width() / 8 + 20, size.height() / 6 + 20, size.width() / 3 - 40, size.height() / 2),
        Qt::TextWordWrap, QStringLiteral("Quarterly figures\nrevenue 12.4\ncosts 9.1"));
    painter.setBrush(QColor(230, 80, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(size.width() * 3 / 4, size.height() / 2), size.height() / 5,
                        size.height() / 5);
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
    runSteps({[] {}, [shoot] { shoot(QStringLiteral("savewindow-png")); },
              [guard] {
                  if (guard) {
                      guard->settingsPanel()->nameInput()->setFormat(QStringLiteral("pdf"));
                  }
              },
              [] {}, [shoot] { shoot(QStringLiteral("savewindow-pdf")); },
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

namespace {

// A small recognised table: a header row, a merged cell, numbers and East Asian text.
QByteArray sampleTable()
{
    const QStringList rows = {"Item|Qty|Price|Note", "Apple|3|1.5|fresh", "Pear|10|0.25|",
                              "Plum|7|2|\u674e\u5b50", "Total|20||"};
    QString data;
    for (int r = 0; r < rows.size(); ++r) {
        data += QStringLiteral("<row r=\"%1\">").arg(r + 1);
        const QStringList cells = rows.at(r).split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c) {
            if (!cells.at(c).isEmpty()) {
                data += QStringLiteral("<c r=\"%1%2\" t=\"inlineStr\"><is><t>%3</t></is></c>")
                            .arg(QChar('A' + c))
                            .arg(r + 1)
                            .arg(cells.at(c).toHtmlEscaped());
            }
        }
        data += QStringLiteral("</row>");
    }
    const QByteArray rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QList<QPair<QString, QByteArray>> parts;
    parts.append({QStringLiteral("xl/workbook.xml"),
                  "<workbook xmlns:r=\"" + rels +
                      "\"><sheets><sheet name=\"Table\" r:id=\"rId1\"/></sheets></workbook>"});
    parts.append(
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"});
    parts.append(
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         QStringLiteral(
             "<worksheet><sheetData>%1</sheetData><mergeCells><mergeCell ref=\"C5:D5\"/></mergeCells>"
             "</worksheet>")
             .arg(data)
             .toUtf8()});
    return XlsxZipPackage::write(parts);
}

} // namespace

int runTableRecPage(QApplication& app)
{
    const PageArgs page = readArgs();
    applyTheme(page.dark);
    static QTemporaryDir data;
    setAppRootFolder(data.path());
    LocalStorage.init(data.filePath(QStringLiteral("LocalStorage.data")));
    TableRecParams shown;
    shown.image = samplePicture(QSize(900, 420));
    shown.tableData = sampleTable();
    shown.tableFilePath = data.filePath(QStringLiteral("shown.xlsx"));
    auto* window = new JuxTableRecDialog(shown);
    window->show();
    // A table file that cannot be read shows the error face.
    const QString damaged = data.filePath(QStringLiteral("damaged.xlsx"));
    QFile file(damaged);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("not a table");
        file.close();
    }
    TableRecParams broken;
    broken.image = shown.image;
    broken.tableFilePath = damaged;
    auto* failed = new JuxTableRecDialog(broken);
    if (page.shotDir.isEmpty()) {
        failed->show();
        return app.exec();
    }
    QPointer<JuxTableRecDialog> first(window);
    QPointer<JuxTableRecDialog> second(failed);
    runSteps({[] {}, [] {},
              [page, first, second] {
                  if (first) {
                      saveScreenArea(page, QStringLiteral("tablerec"), first->frameGeometry());
                      first->hide();
                  }
                  if (second) {
                      second->show();
                  }
              },
              [] {},
              [page, second] {
                  if (second) {
                      saveScreenArea(page, QStringLiteral("tablerec-error"), second->frameGeometry());
                  }
              }},
             700);
    return app.exec();
}

int runDesktopBarPage(QApplication& app)
{
    const PageArgs page = readArgs();
    applyTheme(page.dark);
    static QTemporaryDir data;
    LocalStorage.init(data.filePath(QStringLiteral("LocalStorage.data")));
    // A desktop behind, so see-through corners show something.
    QScreen* screen = QGuiApplication::primaryScreen();
    auto* desktop = new QLabel;
    desktop->setWindowFlags(Qt::FramelessWindowHint);
    desktop->setPixmap(QPixmap::fromImage(samplePicture(screen->geometry().size())));
    desktop->setGeometry(screen->geometry());
    desktop->show();
    const QRect available = screen->availableGeometry();
    const QRect ball(available.right() - 104, available.center().y(), 104, 104);
    auto* confirm = new JuxDesktopBarCloseConfirmDialog(getPixelRatio(ball.center()), 1, nullptr);
    confirm->showAt(ball);
    static QList<DesktopBarAction> actions = {
        {"screenshot", "Screenshot", "", QString(QChar(0xE69C)), ""},
        {"pin", "Pin", "", QString(QChar(0xE617)), ""},
        {"delayScreenshot", "Delayed Screenshot", "", QString(QChar(0xE69E)), ""},
        {"ocr", "OCR", "", QString(QChar(0xE9CE)), ""},
        {"longScreenshot", "Long Screenshot", "", QString(QChar(0xE61A)), ""},
        {"gif", "Record Screen", "", QString(QChar(0xE7A6)), ""},
        {"translate", "Translate", "", QString(QChar(0xE67A)), ""},
        {"tableRecognition", "Table Recognition", "", QString(QChar(0xE674)), ""},
        {"formulaRecognition", "Formula Recognition", "", QString(QChar(0xE683)), ""}};
    static QString show = QStringLiteral("screenshot,pin,delayScreenshot");
    static QString more = QStringLiteral("ocr,longScreenshot,gif,translate,tableRecognition");
    static QString hide = QStringLiteral("formulaRecognition");
    if (page.shotDir.isEmpty()) {
        return app.exec();
    }
    QPointer<JuxDesktopBarCloseConfirmDialog> first(confirm);
    auto* prompt = new JuxDesktopBarCloseConfirmDialog(getPixelRatio(available.center()), 0, nullptr);
    QPointer<JuxDesktopBarCloseConfirmDialog> second(prompt);
    auto* edit = new EditToolBallActionsDialog(&actions, &show, &more, &hide);
    QPointer<EditToolBallActionsDialog> third(edit);
    runSteps({[] {}, [] {},
              [page, first, second] {
                  if (first) {
                      saveScreenArea(page, QStringLiteral("desktopbar-closeconfirm"), first->frameGeometry());
                  }
                  if (second) {
                      second->showAt(QRect());
                  }
              },
              [] {},
              [page, second, third] {
                  if (second) {
                      saveScreenArea(page, QStringLiteral("desktopbar-upgradeprompt"),
                                     second->frameGeometry());
                      second->reject();
                  }
                  // The customisation dialog runs modally; the next steps come from inside its loop.
                  QTimer::singleShot(0, [third] {
                      if (third) {
                          third->exec();
                      }
                  });
              },
              [] {},
              [page, third] {
                  if (third) {
                      saveScreenArea(page, QStringLiteral("desktopbar-customize"), third->frameGeometry());
                      const auto rows = third->rows();
                      if (rows.size() > 3) {
                          rows.at(3)->visibilityCombo()->showPopup();
                      }
                  }
              },
              [] {},
              [page, third] {
                  if (third) {
                      saveScreenArea(page, QStringLiteral("desktopbar-customize-popup"),
                                     third->frameGeometry().adjusted(0, 0, 0, 120));
                      third->reject();
                  }
              }},
             700);
    return app.exec();
}
