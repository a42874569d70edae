// Usage:
//   configuration_probe save-loop <file>   saves a large configuration over and over; prints
//                                          "ready" after the first save, never ends by itself
//   configuration_probe start <file>       loads like the program at start, prints
//                                          "count=<n> name=<text>", then saves count=42
#include "configuration/ConfStorage.h"

#include <QCoreApplication>
#include <QTextStream>

#include <array>

namespace {

constexpr int kKeys = 1000;

int saveLoop(const QString& file)
{
    ConfStorage* store = ConfStorage::instance();
    store->setLocalSaveFile(file);
    static std::array<QString, kKeys> values;
    static int count = 0;
    for (int i = 0; i < kKeys; ++i) {
        store->registerConf(QStringLiteral("Probe.k%1").arg(i, 4, 10, QLatin1Char('0')), &values[i]);
    }
    store->registerConf(QStringLiteral("Probe.count"), &count);
    store->loadLocalConfFile();

    const QString filler(100, QLatin1Char('x'));
    QTextStream out(stdout);
    for (int round = 1;; ++round) {
        for (int i = 0; i < kKeys; ++i) {
            store->set(QStringLiteral("Probe.k%1").arg(i, 4, 10, QLatin1Char('0')),
                       QStringLiteral("%1-%2").arg(round).arg(filler));
        }
        store->set(QStringLiteral("Probe.count"), round);
        store->saveToLocalConfFile();
        if (round == 1) {
            out << "ready" << Qt::endl;
        }
    }
}

int start(const QString& file)
{
    static int count = 1;
    static QString name = QStringLiteral("default");
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(QStringLiteral("Probe.count"), &count);
    store->registerConf(QStringLiteral("Probe.name"), &name);
    store->setLocalSaveFile(file);
    store->loadLocalConfFile();
    QTextStream(stdout) << "count=" << count << " name=" << name << Qt::endl;
    store->set(QStringLiteral("Probe.count"), 42);
    store->saveToLocalConfFile();
    return store->isDirty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("save-loop")) {
        return saveLoop(args.value(1));
    }
    if (args.value(0) == QLatin1String("start")) {
        return start(args.value(1));
    }
    return 2;
}
