#include "TranslationDemo.h"

#include "network/JuxNetwork.h"
#include "style/JuxStyleTheme.h"
#include "translation/ImageTranslateResultWidget.h"
#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateLanguages.h"


#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QJsonArray>
#include <QPainter>
#include <QScreen>
#include <QTcpServer>
#include <QTimer>

namespace {

// A picture of three lines of English and the result of their translation into French.
QImage demoImage()
{
    QImage image(760, 300, QImage::Format_RGB32);
    image.fill(QColor(246, 243, 232));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(34);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(QPoint(40, 70), QStringLiteral("Hello world"));
    painter.setPen(QColor(150, 20, 30));
    painter.drawText(QPoint(40, 150), QStringLiteral("Translate this picture"));
    painter.fillRect(QRect(30, 190, 680, 80), QColor(30, 50, 110));
    painter.setPen(Qt::white);
    painter.drawText(QPoint(40, 245), QStringLiteral("White text on a dark band"));
    return image;
}

QJsonObject block(const QString& id, const QRect& r, const QString& source, const QString& translated,
                  const QString& foreground, const QString& background)
{
    return QJsonObject{{"id", id},
                       {"type", "text"},
                       {"status", "ok"},
                       {"box", QJsonArray{QJsonArray{r.left(), r.top()}, QJsonArray{r.right(), r.top()},
                                          QJsonArray{r.right(), r.bottom()}, QJsonArray{r.left(), r.bottom()}}},
                       {"sourceText", source},
                       {"translatedText", translated},
                       {"averageLineThickness", r.height()},
                       {"foregroundColor", foreground},
                       {"backgroundColor", background}};
}

QJsonObject demoImageResult()
{
    const QJsonArray blocks{
        block("part-0-block-0", QRect(36, 36, 220, 44), "Hello world", "Bonjour le monde", "#ff282828", "#fff6f3e8"),
        block("part-0-block-1", QRect(36, 116, 420, 44), "Translate this picture", "Traduisez cette image",
              "#ff96141e", "#fff6f3e8"),
        block("part-0-block-2", QRect(36, 210, 480, 44), "White text on a dark band",
              "Texte blanc sur une bande sombre", "#ffffffff", "#ff1e326e")};
    return QJsonObject{{"version", "v3"},
                       {"coordinateSpace", "logical"},
                       {"srcLang", "en"},
                       {"dstLang", "fr-fr"},
                       {"sourceLang", "auto"},
                       {"targetLang", "fr-fr"},
                       {"blocks", blocks},
                       {"sourceText", "Hello world\nTranslate this picture\nWhite text on a dark band"},
                       {"translatedText", "Bonjour le monde\nTraduisez cette image\nTexte blanc sur une bande sombre"}};
}

} // namespace

int runTranslationDemo(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    if (args.contains(QStringLiteral("--dark"))) {
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Dark);
    }
    setTranslateLanguageCodes(defaultTranslateLanguageCodes());
    const QString face = args.value(args.indexOf(QStringLiteral("--translation")) + 1);
    JuxTranslateDialog* dialog = nullptr;
    if (face == QLatin1String("image")) {
        TranslateResultParams params;
        params.image = demoImage();
        params.result = demoImageResult();
        params.targetLanguage = QStringLiteral("fr-fr");
        dialog = new JuxTranslateDialog(params);
    } else if (face == QLatin1String("error") || face == QLatin1String("waiting")) {
        if (face == QLatin1String("waiting")) {
            // A local listener that never answers keeps the request pending.
            auto* silent = new QTcpServer(&app);
            silent->listen(QHostAddress::LocalHost);
            JuxNetwork::EndpointInfo info;
            info.url = QStringLiteral("http://127.0.0.1:%1/translate").arg(silent->serverPort());
            JuxNetwork::instance()->registerEndpoint(QStringLiteral("TranslateTextAI"), info);
        }
        TranslateTextParams params;
        params.text = QStringLiteral("Hello world");
        params.targetLanguage = QStringLiteral("fr-fr");
        dialog = new JuxTranslateDialog(params);
    } else {
        TranslateResultParams params;
        params.result = QJsonObject{{"sourceText", "Hello world.\nThis window shows the source beside its translation."},
                                    {"translatedText", "Bonjour le monde.\nCette fenêtre montre la source à côté de sa "
                                                       "traduction."},
                                    {"srcLang", "en"},
                                    {"dstLang", "fr-fr"},
                                    {"sourceLang", "auto"},
                                    {"targetLang", "fr-fr"}};
        params.targetLanguage = QStringLiteral("fr-fr");
        dialog = new JuxTranslateDialog(params);
    }
    dialog->show();
    const int zoomIndex = args.indexOf(QStringLiteral("--zoom"));
    if (zoomIndex > 0 && dialog->resultView()) {
        const double scale = args.value(zoomIndex + 1).toDouble() / 100.0;
        QTimer::singleShot(300, dialog, [dialog, scale] {
            dialog->resultView()->scaleAtPoint(dialog->resultView()->visualCenter(), scale);
        });
    }
    if (args.contains(QStringLiteral("--print-geometry"))) {
        QTimer::singleShot(1200, dialog, [dialog] {
            for (QWidget* w : dialog->findChildren<QWidget*>()) {
                if (!w->objectName().isEmpty() && w->isVisible()) {
                    qInfo().noquote() << w->objectName() << w->geometry() << "min" << w->minimumSize() << "max"
                                      << w->maximumSize() << "hint" << w->sizeHint();
                }
            }
            qInfo() << "dialog" << dialog->geometry() << dialog->minimumSize();
        });
    }
    const int shotIndex = args.indexOf(QStringLiteral("--shot"));
    if (shotIndex > 0 && shotIndex + 1 < args.size()) {
        const QString path = args.at(shotIndex + 1);
        const int delay = 1500;
        QTimer::singleShot(delay, &app, [path, dialog] {
            QGuiApplication::primaryScreen()->grabWindow(0, dialog->frameGeometry().x(), dialog->frameGeometry().y(),
                                                         dialog->frameGeometry().width(),
                                                         dialog->frameGeometry().height())
                .save(path);
            QApplication::quit();
        });
    }
    return app.exec();
}
