#include "tutorial/lessons/TranslationAnimation.h"

#include "tutorial/pieces/PhraseImage.h"
#include "tutorial/pieces/ResultWindow.h"
#include "tutorial/pieces/TranslatedImage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDynamicPropertyChangeEvent>
#include <QFile>
#include <QLocale>

namespace {

const char* const kEnglishPhrase = QT_TRANSLATE_NOOP("TranslationAnimation", "Every moment is\na fresh beginning.");

// The interface language as a locale: "AppLanguage" lower-cased with "-" for "_", "en-us" when
// empty, and "zh-cht" read as Taiwan's traditional Chinese.
QLocale interfaceLocale()
{
    QString code = qApp->property("AppLanguage").toString().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (code.isEmpty()) {
        code = QStringLiteral("en-us");
    }
    return QLocale(code == QLatin1String("zh-cht") ? QStringLiteral("zh_TW") : code);
}

QString targetLanguageName(const QLocale& locale)
{
    if (locale.language() == QLocale::Chinese) {
        return locale.script() == QLocale::TraditionalHanScript
                   ? QCoreApplication::translate("Language", "Traditional Chinese")
                   : QCoreApplication::translate("Language", "Simplified Chinese");
    }
    const QLocale::Language language = locale.language() == QLocale::C ? QLocale::English : locale.language();
    return QCoreApplication::translate("Language", QLocale::languageToString(language).toUtf8().constData());
}

} // namespace

TranslationAnimation::TranslationAnimation(QWidget* parent)
    : TranslationAnimation(new PhraseImage, new TranslatedImage, parent)
{
}

TranslationAnimation::TranslationAnimation(PhraseImage* source, TranslatedImage* result, QWidget* parent)
    : RecognitionAnimation(source, result, QChar(0xE67A),
                           {QPointF(0, 30), QPointF(0, 30), QPointF(306, 112), QPointF(196, 182), QPointF(236, 184),
                            QPointF(330, 346), QPointF(330, 346), QPointF(330, 346)},
                           parent),
      m_phrase(source), m_image(result)
{
    resultWindow()->setCopyVisible(false);
    resultWindow()->setContentMargins(QMarginsF(16, 8, 16, 8));
    qApp->installEventFilter(this);
    retranslate();
    initializeRecognition(stepTitles(), {0, 1500, 2740, 4460});
}

const QString& TranslationAnimation::japaneseSample()
{
    // Read once per process; function-local statics are initialised thread-safely.
    static const QString sample = []() {
        QFile file(QStringLiteral(":/VelmoTutorial/Animation/translation-source-ja.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "[TranslationAnimation::japaneseSample] Cannot read Japanese sample";
            return QString();
        }
        return QString::fromUtf8(file.readAll()).trimmed();
    }();
    return sample;
}

QStringList TranslationAnimation::stepTitles()
{
    return {QCoreApplication::translate("TranslationAnimation", "Translate"),
            QCoreApplication::translate("TranslationAnimation", "Detect"),
            QCoreApplication::translate("TranslationAnimation", "Replace"),
            QCoreApplication::translate("TranslationAnimation", "Done")};
}

void TranslationAnimation::setText(const QString& source, const QString& translated)
{
    m_customText = true;
    applyTexts(source, translated);
}

QString TranslationAnimation::sourceText() const
{
    return m_source;
}

QString TranslationAnimation::translatedText() const
{
    return m_translated;
}

void TranslationAnimation::applyTexts(const QString& source, const QString& translated)
{
    if (source == m_source && translated == m_translated) {
        return;
    }
    m_source = source;
    m_translated = translated;
    m_phrase->setPhrase(source);
    m_image->setText(source, translated);
    refreshScene();
    emit sigTextChanged(source, translated);
}

void TranslationAnimation::retranslate()
{
    const QLocale locale = interfaceLocale();
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    m_image->setTargetLanguageName(targetLanguageName(locale));
    if (!m_customText) {
        const QString phrase = QString::fromLatin1(kEnglishPhrase);
        if (english) {
            applyTexts(japaneseSample(), phrase);
        } else {
            applyTexts(phrase, tr(kEnglishPhrase));
        }
    }
    setResultTitle(tr("Image translation"));
    setStepNames(stepTitles());
}

void TranslationAnimation::updateResult(double stage, double emphasis)
{
    Q_UNUSED(emphasis);
    m_image->setStage(stage);
}

QPointF TranslationAnimation::resultPosition() const
{
    return QPointF(RecognitionAnimation::resultPosition().x(), 18);
}

QPointF TranslationAnimation::resultCopyCenter() const
{
    return resultWindow()->contentOrigin() + m_image->copyCenter();
}

bool TranslationAnimation::eventFilter(QObject* object, QEvent* event)
{
    if (object == qApp && event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "AppLanguage") {
        retranslate();
    }
    return RecognitionAnimation::eventFilter(object, event);
}

void TranslationAnimation::changeEvent(QEvent* event)
{
    RecognitionAnimation::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}
