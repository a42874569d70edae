#include "configuration/ZuvConfManage.h"
#include "utils/AppBound.h"

#include "configuration/ConfEditorFactory.h"
#include "configuration/ConfLanguageInstaller.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfWindowHost.h"
#include "configuration/ConfigurationWindow.h"
#include "platform/desktop/LoginAutostart.h"
#include "utils/FileUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace ZuvConf {

namespace {

ConfParams paramsOf(const char* desc, const QString& majorName, const QString& secondName,
                    const QString& thirdName)
{
    ConfParams params;
    params.majorName = majorName;
    params.secondName = secondName;
    params.thirdName = thirdName;
    params.bindToStorage = true;
    params.desc = desc;
    return params;
}

// The standard rows, looked up when a row is made, so an editor set installed after the items
// were declared is still used.
ConfigItemWidget* boolRow(ConfItem* item, QWidget* parent)
{
    return ConfEditorFactory::current().createBoolRow(item, parent);
}
ConfigItemWidget* int32Row(ConfItem* item, QWidget* parent)
{
    return ConfEditorFactory::current().createInt32Row(item, parent);
}
ConfigItemWidget* colorRow(ConfItem* item, QWidget* parent)
{
    return ConfEditorFactory::current().createColorRow(item, parent);
}
ConfigItemWidget* fontRow(ConfItem* item, QWidget* parent)
{
    return ConfEditorFactory::current().createFontRow(item, parent);
}
ConfigItemWidget* keySequenceRow(ConfItem* item, QWidget* parent)
{
    return ConfEditorFactory::current().createKeySequenceRow(item, parent);
}
ConfigItemWidget* languageRow(ConfItem* item, QWidget* parent)
{
    return ConfEditorFactory::current().createLanguageRow(item, parent);
}

WidgetCreateFunc comboboxRow(const QList<const char*>& texts, const QList<int>& values)
{
    return [texts, values](ConfItem* item, QWidget* parent) {
        return ConfEditorFactory::current().createComboboxRow(item, parent, texts, values);
    };
}

const QString kAutorunArgument = QStringLiteral("-autorun");

void applyAutoRun(bool on)
{
    auto& autostart = velmo::platform::LoginAutostart::instance();
    const QString name = QCoreApplication::applicationName();
    const bool ok = on ? autostart.setEntry(name, QCoreApplication::applicationFilePath(), {kAutorunArgument})
                       : autostart.removeEntry(name);
    if (ok) {
        qInfo().noquote() << "[applyAutoRun] start at log-on" << (on ? "on" : "off");
    } else {
        qWarning().noquote() << "[applyAutoRun] could not turn start at log-on" << (on ? "on" : "off");
    }
}

} // namespace

ZuvConfManage* ZuvConfManage::instance()
{
    return AppBound<ZuvConfManage>::get([] { return new ZuvConfManage; });
}

ZuvConfManage::ZuvConfManage(QObject* parent) : QObject(parent) {}

ZuvConfManage::~ZuvConfManage() = default;

template <class T>
ConfItem* ZuvConfManage::addItem(T* variable, const ConfParams& params, const WidgetCreateFunc& factory,
                                 const WidgetCreateFunc& standardRow)
{
    WidgetCreateFunc rowFactory = factory                   ? factory
                                  : params.widgetCreateFunc ? params.widgetCreateFunc
                                                            : standardRow;
    ConfItem item(ConfTypeTraits<T>::tag, params.majorName, params.secondName, params.thirdName,
                  params.fullName, params.desc, params.descTextFunc, std::move(rowFactory));
    item.properties = params.properties;
    if (params.bindToStorage) {
        ConfStorage::instance()->registerConf(item.getFullName(), variable);
    }
    return addConfItem(item);
}

ConfItem* ZuvConfManage::addConfBool(const char* desc, bool* variable, const QString& majorName,
                                     const QString& secondName, const QString& thirdName,
                                     WidgetCreateFunc factory)
{
    return addConfBool(variable, paramsOf(desc, majorName, secondName, thirdName), std::move(factory));
}

ConfItem* ZuvConfManage::addConfBool(bool* variable, const ConfParams& params, WidgetCreateFunc factory)
{
    return addItem(variable, params, factory, boolRow);
}

ConfItem* ZuvConfManage::addConfInt32(const char* desc, int* variable, const QString& majorName,
                                      const QString& secondName, const QString& thirdName,
                                      WidgetCreateFunc factory)
{
    return addConfInt32(variable, paramsOf(desc, majorName, secondName, thirdName), std::move(factory));
}

ConfItem* ZuvConfManage::addConfInt32(int* variable, const ConfParams& params, WidgetCreateFunc factory)
{
    return addItem(variable, params, factory, int32Row);
}

ConfItem* ZuvConfManage::addConfQColor(const char* desc, QColor* variable, const QString& majorName,
                                       const QString& secondName, const QString& thirdName,
                                       WidgetCreateFunc factory)
{
    return addConfQColor(variable, paramsOf(desc, majorName, secondName, thirdName), std::move(factory));
}

ConfItem* ZuvConfManage::addConfQColor(QColor* variable, const ConfParams& params, WidgetCreateFunc factory)
{
    return addItem(variable, params, factory, colorRow);
}

ConfItem* ZuvConfManage::addConfQFont(const char* desc, QFont* variable, const QString& majorName,
                                      const QString& secondName, const QString& thirdName,
                                      WidgetCreateFunc factory)
{
    return addConfQFont(variable, paramsOf(desc, majorName, secondName, thirdName), std::move(factory));
}

ConfItem* ZuvConfManage::addConfQFont(QFont* variable, const ConfParams& params, WidgetCreateFunc factory)
{
    return addItem(variable, params, factory, fontRow);
}

ConfItem* ZuvConfManage::addConfQKeySequence(const char* desc, QKeySequence* variable,
                                             const QString& majorName, const QString& secondName,
                                             const QString& thirdName, WidgetCreateFunc factory)
{
    return addConfQKeySequence(variable, paramsOf(desc, majorName, secondName, thirdName),
                               std::move(factory));
}

ConfItem* ZuvConfManage::addConfQKeySequence(QKeySequence* variable, const ConfParams& params,
                                             WidgetCreateFunc factory)
{
    return addItem(variable, params, factory, keySequenceRow);
}

ConfItem* ZuvConfManage::addConfQString(const char* desc, QString* variable, const QString& majorName,
                                        const QString& secondName, const QString& thirdName,
                                        WidgetCreateFunc factory)
{
    return addItem(variable, paramsOf(desc, majorName, secondName, thirdName), factory, WidgetCreateFunc());
}

ConfItem* ZuvConfManage::addConfInt32WithCombobox(const char* desc, const QList<const char*>& texts,
                                                  int* variable, const QString& majorName,
                                                  const QString& secondName, const QString& thirdName)
{
    return addConfInt32WithCombobox(desc, texts, QList<int>(), variable, majorName, secondName, thirdName);
}

ConfItem* ZuvConfManage::addConfInt32WithCombobox(const char* desc, const QList<const char*>& texts,
                                                  const QList<int>& values, int* variable,
                                                  const QString& majorName, const QString& secondName,
                                                  const QString& thirdName)
{
    return addItem(variable, paramsOf(desc, majorName, secondName, thirdName), comboboxRow(texts, values),
                   {});
}

ConfItem* ZuvConfManage::addConfInt32WithCombobox(int* variable, const ConfParams& params)
{
    return addItem(variable, params, comboboxRow({}, {}), {});
}

ConfItem* ZuvConfManage::addConfStrWithCombobox(const char* desc, const QStringList& texts, QString* variable,
                                                const QString& majorName, const QString& secondName,
                                                const QString& thirdName)
{
    const WidgetCreateFunc row = [texts](ConfItem* item, QWidget* parent) {
        return ConfEditorFactory::current().createStringComboboxRow(item, parent, texts);
    };
    return addItem(variable, paramsOf(desc, majorName, secondName, thirdName), row, {});
}

ConfItem* ZuvConfManage::addConfMouseAction(const char* desc, int* variable, int kind,
                                            const QString& majorName, const QString& secondName,
                                            const QString& thirdName)
{
    const WidgetCreateFunc row = [kind](ConfItem* item, QWidget* parent) {
        return ConfEditorFactory::current().createMouseActionRow(item, parent, kind);
    };
    ConfItem* item = addItem(variable, paramsOf(desc, majorName, secondName, thirdName), row, {});
    item->setFlagSystemIndependent();
    return item;
}

void ZuvConfManage::addConfLanguage(const char* desc, QString* variable, const QString& majorName,
                                    const QString& secondName, const QString& thirdName)
{
    mLanguageItem = addConfQString(desc, variable, majorName, secondName, thirdName, languageRow);
    mLanguageItem->setConfChangedCallback([](const QString&, const ConfValue* value) {
        ConfLanguageInstaller::current().installTranslator(value->get<QString>());
    });
}

void ZuvConfManage::addConfAutoRun(const char* desc, bool* variable, const QString& majorName,
                                   const QString& secondName, const QString& thirdName)
{
    ConfItem* item = addConfBool(desc, variable, majorName, secondName, thirdName);
    item->setConfChangedCallback(
        [](const QString&, const ConfValue* value) { applyAutoRun(value->get<bool>()); });
}

ConfItem* ZuvConfManage::addConfItem(const ConfItem& item)
{
    addMajorConfItemIfNotExist(item.majorName());
    mConfItems.push_back(std::make_unique<ConfItem>(item));
    return mConfItems.back().get();
}

MajorConfItem* ZuvConfManage::addMajorConfItemIfNotExist(const QString& name)
{
    if (MajorConfItem* existing = getMajorConfItemByName(name)) {
        return existing;
    }
    auto major = std::make_unique<MajorConfItem>();
    major->name = name;
    mMajorConfItems.push_back(std::move(major));
    return mMajorConfItems.back().get();
}

MajorConfItem* ZuvConfManage::getMajorConfItemByName(const QString& name) const
{
    for (const auto& major : mMajorConfItems) {
        if (major->name == name) {
            return major.get();
        }
    }
    return nullptr;
}

QList<ConfItem*> ZuvConfManage::getConfItemList(const QString& name) const
{
    QList<ConfItem*> items;
    if (!getMajorConfItemByName(name)) {
        qWarning().noquote() << "[ZuvConfManage::getConfItemList]"
                             << QStringLiteral("major class not exist: ") + name;
        return items;
    }
    for (const auto& item : mConfItems) {
        if (item->majorName() == name) {
            items.append(item.get());
        }
    }
    return items;
}

QList<MajorConfItem*> ZuvConfManage::majorConfItems() const
{
    QList<MajorConfItem*> majors;
    for (const auto& major : mMajorConfItems) {
        majors.append(major.get());
    }
    return majors;
}

ConfItem* ZuvConfManage::getItemByName(const QString& majorName, const QString& secondName,
                                       const QString& thirdName) const
{
    for (const auto& item : mConfItems) {
        if (item->majorName() == majorName && item->secondName() == secondName &&
            item->thirdName() == thirdName) {
            return item.get();
        }
    }
    return nullptr;
}

void ZuvConfManage::setConfigClassFlag(const QString& name, int flags)
{
    addMajorConfItemIfNotExist(name)->flags = flags;
}

void ZuvConfManage::setMajorWidget(const QString& name, std::function<QWidget*(QWidget*)> factory)
{
    addMajorConfItemIfNotExist(name)->majorWidget = std::move(factory);
}

void ZuvConfManage::setIconMap(const QMap<QString, QChar>& iconMap)
{
    mIconMap = iconMap;
    ConfigurationWindow::mIconMap = iconMap;
}

QMainWindow* ZuvConfManage::ShowWindow(const QString& className)
{
    return ConfWindowHost::current().showWindow(this, className);
}

void ZuvConfManage::closeConfigWindow()
{
    ConfWindowHost::current().closeWindow();
}

void ZuvConfManage::setWindowStayOnTop(bool onTop)
{
    ConfWindowHost::current().setWindowStayOnTop(onTop);
}

void ZuvConfManage::restoreAllDefault()
{
    if (restoreAllDefaultHook) {
        restoreAllDefaultHook();
    }
    for (const auto& item : mConfItems) {
        item->restoreDefault();
    }
}

void ZuvConfManage::saveToFile()
{
    ConfStorage::instance()->saveToLocalConfFile();
}

void ZuvConfManage::loadFromFile(const QString& path)
{
    mConfigFilePath = path;
    const QJsonDocument doc = readJsonFromFile(path);
    const QJsonObject conf = doc.object();
    for (auto member = conf.constBegin(); member != conf.constEnd(); ++member) {
        const QStringList names = member.key().split(QLatin1Char('.'));
        if (names.size() != 2 && names.size() != 3) {
            continue;
        }
        if (ConfItem* item = getItemByName(names[0], names[1], names.value(2))) {
            item->loadFromJsonValue(member.value());
        }
    }
    applyLanguage();
}

void ZuvConfManage::runAfterLoadFromFile()
{
    applyLanguage();
}

void ZuvConfManage::applyLanguage()
{
    if (mLanguageItem) {
        ConfLanguageInstaller::current().installTranslator(mLanguageItem->getValue<QString>());
    }
}

} // namespace ZuvConf
