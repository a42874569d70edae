// Fuzz target: save-path patterns. A pattern gives a path or a reason, never both; a variable's
// value never makes a ".." path part.
#include "FuzzSupport.h"

#include "utils/FormattedPath.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

// Values a capture could bring along: window titles and process names are anybody's text.
QString hostileValue(QString name, bool* found)
{
    static const QStringList values{QStringLiteral(".."),        QStringLiteral("../../etc/passwd"),
                                    QStringLiteral("a/..\\..//b"), QStringLiteral(""),
                                    QStringLiteral("$%%$"),       QStringLiteral("name.with.dots.png"),
                                    QStringLiteral("..\\.."),     QStringLiteral("C:\\Windows")};
    const int index = name.size() == 1 ? name.at(0).unicode() - 'a' : -1;
    if (index >= 0 && index < values.size()) {
        *found = true;
        return values.at(index);
    }
    return defaultVarFunc(name, found);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString pattern = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    QString error;
    const QString path = parseFormattedPath(pattern, hostileValue, &error);
    VELMO_FUZZ_CHECK(path.isEmpty() != error.isEmpty());
    if (path.isEmpty()) {
        return 0;
    }
    // Without a dot in the pattern every dot of the path comes from a variable's value.
    if (!pattern.contains(QLatin1Char('.'))) {
        static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
        VELMO_FUZZ_CHECK(!path.split(separators).contains(QStringLiteral("..")));
    }
    return 0;
}
