#include "configuration/ConfWidgetLanguage.h"

#include "configuration/ConfItem.h"
#include "configuration/ZuvConfManage.h"
#include "systemutils/SystemLanguage.h"
#include "utils/LogSafe.h"
#include "widget/JuxComboBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QHBoxLayout>
#include <QPointer>
#include <QTranslator>

namespace ZuvConf {

namespace {

const QString kAuto = QStringLiteral("auto");
const QString kSourceLanguage = QStringLiteral("en-us");

struct LanguageState
{
    QString programFolderOverride;
    QStringList supported;
    QString lastCode;
    bool hasLastCode = false;
    QPointer<QTranslator> appTranslator;
    QPointer<QTranslator> qtTranslator;
};

LanguageState& state()
{
    static LanguageState s;
    return s;
}

QString programFolder()
{
    const QString& folder = state().programFolderOverride;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

const QList<QPair<QString, QString>>& displayNames()
{
    static const QList<QPair<QString, QString>> names = {
        {QStringLiteral("zh-cn"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-cht"), QStringLiteral("繁體中文")},
        {QStringLiteral("en-us"), QStringLiteral("English")},
        {QStringLiteral("ja-jp"), QStringLiteral("日本語")},
        {QStringLiteral("ko-kr"), QStringLiteral("한국어")},
        {QStringLiteral("fr-fr"), QStringLiteral("Français (France)")},
        {QStringLiteral("de-de"), QStringLiteral("Deutsch (Deutschland)")},
        {QStringLiteral("es-es"), QStringLiteral("Español (España)")},
        {QStringLiteral("pt-pt"), QStringLiteral("Português (Portugal)")},
        {QStringLiteral("de-at"), QStringLiteral("Deutsch (Österreich)")},
        {QStringLiteral("de-ch"), QStringLiteral("Deutsch (Schweiz)")},
        {QStringLiteral("ru-ru"), QStringLiteral("Русский (Россия)")},
        {QStringLiteral("pt-br"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("it-it"), QStringLiteral("Italiano (Italia)")},
        {QStringLiteral("ar-eg"), QStringLiteral("العربية (مصر)")},
        {QStringLiteral("hi-in"), QStringLiteral("हिन्दी (भारत)")},
        {QStringLiteral("nl-nl"), QStringLiteral("Nederlands (Nederland)")},
        {QStringLiteral("tr-tr"), QStringLiteral("Türkçe (Türkiye)")},
        {QStringLiteral("pl-pl"), QStringLiteral("Polski (Polska)")},
        {QStringLiteral("sv-se"), QStringLiteral("Svenska (Sverige)")},
    };
    return names;
}

} // namespace

QString ConfWidgetLanguage::displayName(const QString& code)
{
    for (const auto& entry : displayNames()) {
        if (entry.first == code) {
            return entry.second;
        }
    }
    return QString();
}

QStringList& ConfWidgetLanguage::loadSupportLanguageCode()
{
    QStringList& list = state().supported;
    if (!list.isEmpty()) {
        return list;
    }
    list << kAuto << kSourceLanguage;
    const QDir folder(programFolder() + QStringLiteral("/language/"));
    // Filtered by hand: QDir's name filters are regular expressions, run at every start.
    const QStringList files = folder.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files) {
        if (!file.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive)) {
            continue;
        }
        const QString code = file.section(QLatin1Char('.'), 0, 0).toLower();
        // A catalogue of the source language adds nothing: it is listed already.
        if (!code.isEmpty() && !list.contains(code)) {
            list << code;
        }
    }
    return list;
}

QString ConfWidgetLanguage::getVaildLanguageCode(const QString& code)
{
    return getVaildLanguageCode(code, getPreferredLanguages());
}

QString ConfWidgetLanguage::getVaildLanguageCode(const QString& code, const QStringList& preferredLanguages)
{
    const QStringList& supported = loadSupportLanguageCode();
    if (code != kAuto && supported.contains(code)) {
        return code;
    }
    for (QString name : preferredLanguages) {
        if (name == QLatin1String("zh-Hans-CN")) {
            name = QStringLiteral("zh-cn");
        }
        name = name.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
        if (supported.contains(name)) {
            return name;
        }
    }
    return kSourceLanguage;
}

void ConfWidgetLanguage::installTranslator(QString code)
{
    LanguageState& s = state();
    if (s.hasLastCode && code == s.lastCode) {
        return;
    }
    s.lastCode = code;
    s.hasLastCode = true;

    if (code == kAuto) {
        code = getSystemConfigLanguage();
    }
    if (!loadSupportLanguageCode().contains(code) || code == kAuto) {
        // Without a catalogue for it the interface shows the source texts, so say so.
        qInfo().noquote() << "[ConfWidgetLanguage::installTranslator] no catalogue for the language, using"
                          << kSourceLanguage;
        code = kSourceLanguage;
    }
    if (!s.appTranslator) {
        s.appTranslator = new QTranslator(QCoreApplication::instance());
    }
    if (!s.qtTranslator) {
        s.qtTranslator = new QTranslator(QCoreApplication::instance());
    }
    if (code == kSourceLanguage) {
        QCoreApplication::removeTranslator(s.appTranslator);
        QCoreApplication::removeTranslator(s.qtTranslator);
    } else {
        const QString appPath = programFolder() + QStringLiteral("/language/") + code + QStringLiteral(".qm");
        if (s.appTranslator->load(appPath)) {
            QCoreApplication::installTranslator(s.appTranslator);
        } else {
            qWarning().noquote() << "[ConfWidgetLanguage::installTranslator] Unable to load QTranslator";
        }
        const QString qtPath = programFolder() + QStringLiteral("/language_qt/") + QStringLiteral("qt_") +
                               code + QStringLiteral(".qm");
        if (s.qtTranslator->load(qtPath)) {
            QCoreApplication::installTranslator(s.qtTranslator);
        } else {
            qWarning().noquote() << "[ConfWidgetLanguage::installTranslator]"
                                 << QStringLiteral("Unable to load Qt office QTranslator : ") +
                                        describePathForLog(qtPath);
        }
    }
    qInfo().noquote() << "[ConfWidgetLanguage::installTranslator]"
                      << QStringLiteral("App Language set to: ") + code;
    QCoreApplication::instance()->setProperty("AppLanguage", code);
    emit ZuvConfManage::instance()->sigLanguageChange();
}

void ConfWidgetLanguage::setProgramFolderForTest(const QString& folder)
{
    LanguageState& s = state();
    if (s.appTranslator) {
        QCoreApplication::removeTranslator(s.appTranslator);
        delete s.appTranslator;
    }
    if (s.qtTranslator) {
        QCoreApplication::removeTranslator(s.qtTranslator);
        delete s.qtTranslator;
    }
    s.programFolderOverride = folder;
    s.supported.clear();
    s.lastCode.clear();
    s.hasLastCode = false;
}

ConfWidgetLanguage::ConfWidgetLanguage(ConfItem* item, QWidget* parent) : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    mCombo = new JuxComboBox(this, 1, false);
    for (const QString& code : loadSupportLanguageCode()) {
        const QString text = code == kAuto ? tr("Follow the system") : displayName(code);
        if (text.isEmpty()) {
            // No name to show it by; the entry's code travels as item data, so skipping it
            // leaves every other entry pointing at its own code.
            continue;
        }
        mCombo->addItem(text, code);
    }
    mCombo->setMinimumWidth(int(200 * mPixelRatio));
    mCombo->setMaximumWidth(int(300 * mPixelRatio));
    mCombo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addWidget(mCombo, 0, Qt::AlignLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    loadConf();
    connect(mCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { onCurrentIndexChanged(index); });
}

ConfigItemWidget* ConfWidgetLanguage::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetLanguage(item, parent);
}

void ConfWidgetLanguage::loadConf()
{
    const QString stored = mItem->getValue<QString>();
    const int index = mCombo->findData(stored);
    mCombo->setCurrentIndex(index >= 0 ? index : 0);
    refreshLabelState();
}

void ConfWidgetLanguage::onCurrentIndexChanged(int index)
{
    if (index == mCombo->currentIndex()) {
        const QString code = mCombo->itemData(index).toString();
        if (code.isEmpty() || code == mItem->getValue<QString>()) {
            return;
        }
        ConfStorage::instance()->set<QString>(mItem->getFullName(), code);
    } else {
        mCombo->setCurrentIndex(index);
    }
    refreshLabelState();
}

} // namespace ZuvConf
