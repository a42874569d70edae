#include "base/seams/TranslationSeam.h"

#include "base/seams/PinSeam.h"
#include "translation/JuxTranslate.h"
#include "translation/TranslateDialogLauncher.h"

#include <QFont>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

bool TranslationSeam::translateClipboard(const QMimeData* data, int mode)
{
    if (mode != 2) {
        bool handled = false;
        const bool opened = TranslateDialogLauncher::translateClipboardData(data, &handled);
        if (handled) {
            return opened;
        }
    }
    return translateClipboardInPin(data);
}

bool TranslationSeam::translateClipboardInPin(const QMimeData* data)
{
    bool handled = false;
    QObject* pin = PinSeam::current().loadFromMimeData(data, &handled);
    return pin && QMetaObject::invokeMethod(pin, "translate", Q_ARG(bool, true));
}

namespace {

// A line of dark text on white: something for a provider to recognise and translate.
QPixmap ownKeyTestPicture()
{
    QPixmap picture(240, 60);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Hello world"));
    return picture;
}

} // namespace

void TranslationSeam::verifyOwnKey(QObject* context, std::function<void(const QString& error)> finished)
{
    auto* translate = new JuxTranslate(context, 1);
    QObject::connect(translate, &JuxTranslate::sigTranslateFinished, translate, [translate, finished]() {
        const QString error = translate->errorString;
        translate->deleteLater();
        if (finished) {
            finished(error);
        }
    });
    translate->translateImage(ownKeyTestPicture(), QStringLiteral("zh-cn"), QStringLiteral("auto"));
}

bool TranslationSeam::translateText(QObject* context, const QString& html, const QString& text, const QString& to,
                                   const QString& from, TextFinished finished)
{
    auto* translate = new JuxTranslate(context, 0);
    QObject::connect(translate, &JuxTranslate::sigTranslateFinished, translate, [translate, finished]() {
        const QString error = translate->errorString;
        const QString translatedHtml = translate->translatedHtml;
        const QString translatedText = translate->translatedText;
        translate->deleteLater();
        if (finished) {
            finished(error, translatedHtml, translatedText);
        }
    });
    translate->translateText(html, text, to, from);
    return true;
}

bool TranslationSeam::openTextTranslateDialog(const QString& text, const QString& to, const QString& fallback)
{
    return TranslateDialogLauncher::openTextTranslation(text, to, fallback) != nullptr;
}
