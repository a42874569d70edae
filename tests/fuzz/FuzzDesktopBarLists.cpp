// Fuzz target: the desktop bar's key lists and program list as settings, imports and sync hand
// them over. The first line names the catalogue's keys, the rest is a key list and a program
// list. Selected buttons come from the catalogue, each once, in the list's order; split keys are
// trimmed and never blank; the program-list count matches its non-blank parts.
#include "FuzzSupport.h"

#include "desktopbar/DesktopBarKeyLists.h"
#include "desktopbar/DesktopBarProcessList.h"

#include <QSet>
#include <QString>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    const int newline = text.indexOf(QLatin1Char('\n'));
    const QString catalogueLine = newline < 0 ? text : text.left(newline);
    const QString keys = newline < 0 ? QString() : text.mid(newline + 1);

    QList<DesktopBarAction> catalogue;
    QSet<QString> known;
    for (const QString& key : catalogueLine.split(QLatin1Char(','))) {
        catalogue.append({key, key, key, QString(), QString()});
        known.insert(key);
    }

    const QStringList split = DesktopBarKeyLists::split(keys);
    for (const QString& key : split) {
        VELMO_FUZZ_CHECK(!key.isEmpty());
        VELMO_FUZZ_CHECK(key == key.trimmed());
        VELMO_FUZZ_CHECK(!key.contains(QLatin1Char(',')));
    }

    const QList<DesktopBarAction> selected = DesktopBarKeyLists::select(catalogue, keys);
    QSet<QString> seen;
    int lastIndex = -1;
    for (const DesktopBarAction& action : selected) {
        VELMO_FUZZ_CHECK(known.contains(action.key));
        VELMO_FUZZ_CHECK(!seen.contains(action.key));
        seen.insert(action.key);
        const int index = split.indexOf(action.key);
        VELMO_FUZZ_CHECK(index > lastIndex);
        lastIndex = index;
    }
    for (const QString& key : split) {
        VELMO_FUZZ_CHECK(!known.contains(key) || seen.contains(key));
    }

    const int count = DesktopBarProcessList::countEntries(keys);
    VELMO_FUZZ_CHECK(count >= 0);
    VELMO_FUZZ_CHECK(count <= keys.size());
    VELMO_FUZZ_CHECK(DesktopBarProcessList::countEntries(keys + QStringLiteral(";;\n")) == count);
    return 0;
}
