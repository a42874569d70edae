#include "SourceScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace sourcescan {

namespace {

struct Pattern
{
    const char* kind;
    QRegularExpression re;
};

const QList<Pattern>& patterns()
{
    static const QList<Pattern> list = {
        {"message box", QRegularExpression(QStringLiteral("\\bJuxMsgBox\\s+\\w+\\s*[({;]"))},
        {"message box", QRegularExpression(QStringLiteral("\\bnew\\s+JuxMsgBox\\b"))},
        {"message box",
         QRegularExpression(QStringLiteral("\\bJuxMsgBox::(?:information|warning|critical|question)\\s*\\("))},
        {"Qt message box", QRegularExpression(QStringLiteral("\\bQMessageBox\\s+\\w+\\s*[({;]"))},
        {"Qt message box", QRegularExpression(QStringLiteral("\\bnew\\s+QMessageBox\\b"))},
        {"Qt message box",
         QRegularExpression(
             QStringLiteral("\\bQMessageBox::(?:information|warning|critical|question|about|aboutQt)\\s*\\("))},
        {"close question", QRegularExpression(QStringLiteral("\\b(?:ConfirmOnClose|ConfirmWithTitle)\\s*\\("))},
        {"close question", QRegularExpression(QStringLiteral("\\bsetCloseQuestion\\s*\\("))},
        {"settings question", QRegularExpression(QStringLiteral("\\bConfDialogs::current\\(\\)\\s*\\.\\s*question\\s*\\("))},
        {"warning box", QRegularExpression(QStringLiteral("\\bshowWarningBox\\s*\\("))},
        {"notice", QRegularExpression(QStringLiteral("\\bJuxNotificationShow\\s*\\("))},
        {"notice", QRegularExpression(QStringLiteral("\\bshowNotification\\s*\\("))},
    };
    return list;
}

// A template's arguments taken out: "std::function<bool(int)> A::b =" reads "std::function A::b =".
QString withoutTemplateArguments(QString line)
{
    static const QRegularExpression innermost(QStringLiteral("<[^<>]*>"));
    for (int round = 0; round < 8 && line.contains(innermost); ++round) {
        line.remove(innermost);
    }
    return line;
}

QString codeOf(const QString& line)
{
    const int comment = line.indexOf(QLatin1String("//"));
    return comment < 0 ? line : line.left(comment);
}

bool startsDefinition(const QString& line)
{
    if (line.isEmpty() || line.at(0).isSpace() || line.startsWith(QLatin1Char('#')) ||
        line.startsWith(QLatin1Char('}')) || line.startsWith(QLatin1String("//")) ||
        line.startsWith(QLatin1String("namespace")) || line.startsWith(QLatin1String("class ")) ||
        line.startsWith(QLatin1String("struct ")) || line.startsWith(QLatin1String("using "))) {
        return false;
    }
    return !codeOf(line).trimmed().endsWith(QLatin1Char(';'));
}

const QRegularExpression& windowType()
{
    static const QRegularExpression re(
        QStringLiteral("Qt::(?:Window|Tool|Popup|Dialog|SplashScreen|ToolTip|Sheet|Drawer)\\b(?!\\w)"));
    return re;
}

} // namespace

QString enclosingFunction(const QStringList& lines, int index)
{
    static const QRegularExpression name(QStringLiteral("((?:\\w+::)*~?\\w+)\\s*(?:\\(|=(?!=))"));
    for (int i = index; i >= 0; --i) {
        if (!startsDefinition(lines.at(i))) {
            continue;
        }
        const QRegularExpressionMatch m = name.match(withoutTemplateArguments(codeOf(lines.at(i))));
        if (m.hasMatch()) {
            return m.captured(1);
        }
    }
    return QString();
}

QList<Site> sitesIn(const QString& path, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<Site> sites;
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = codeOf(lines.at(i));
        for (const Pattern& p : patterns()) {
            if (!p.re.match(code).hasMatch()) {
                continue;
            }
            const QString key = path + QLatin1Char(':') + enclosingFunction(lines, i);
            auto it = std::find_if(sites.begin(), sites.end(), [&](const Site& s) { return s.key == key; });
            if (it == sites.end()) {
                sites.append({key, {}, 0});
                it = sites.end() - 1;
            }
            if (!it->kinds.contains(QLatin1String(p.kind))) {
                it->kinds << QLatin1String(p.kind);
            }
            ++it->constructions;
        }
    }
    return sites;
}

namespace {

template<typename Visit>
void eachSource(const QString& sourceRoot, const QStringList& filters, Visit visit)
{
    for (const char* folder : {"app", "libs"}) {
        QDirIterator it(sourceRoot + QLatin1Char('/') + QLatin1String(folder), filters, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            if (f.open(QIODevice::ReadOnly)) {
                visit(QDir(sourceRoot).relativeFilePath(file), QString::fromUtf8(f.readAll()));
            }
        }
    }
}

} // namespace

QMap<QString, Site> questionSites(const QString& sourceRoot)
{
    QMap<QString, Site> all;
    eachSource(sourceRoot, {QStringLiteral("*.cpp")}, [&](const QString& path, const QString& text) {
        for (const Site& site : sitesIn(path, text)) {
            all.insert(site.key, site);
        }
    });
    return all;
}

void readClasses(const QString& path, const QString& text, QMap<QString, ClassInfo>* classes)
{
    static const QRegularExpression declaration(QStringLiteral(
        "\\bclass\\s+(?:[A-Z_0-9]+_EXPORT\\s+)?(\\w+)\\s*(?:final\\s*)?:\\s*([^{;]*)\\{"));
    static const QRegularExpression access(QStringLiteral("\\b(?:public|protected|private|virtual)\\b"));
    QRegularExpressionMatchIterator it = declaration.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        ClassInfo& info = (*classes)[m.captured(1)];
        info.name = m.captured(1);
        if (info.file.isEmpty() || path.endsWith(QLatin1String(".h"))) {
            info.file = path;
        }
        for (QString base : withoutTemplateArguments(m.captured(2)).split(QLatin1Char(','))) {
            base = base.remove(access).trimmed().section(QStringLiteral("::"), -1);
            if (!base.isEmpty() && !info.bases.contains(base)) {
                info.bases << base;
            }
        }
    }
    if (!path.endsWith(QLatin1String(".cpp"))) {
        return;
    }
    // A call on the object itself (no "->" or "." before it) in a function of the class that
    // names a window type (the flags may be put together first); or a window type handed to the
    // base in its constructor's list.
    static const QRegularExpression ownFlags(
        QStringLiteral("(?:^|[^\\w>.])(?:setWindowFlags|setWindowFlag|overrideWindowFlags)\\s*\\("));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (!ownFlags.match(codeOf(lines.at(i))).hasMatch()) {
            continue;
        }
        int first = i;
        while (first > 0 && !startsDefinition(lines.at(first))) {
            --first;
        }
        int last = i + 1;
        while (last < lines.size() && !startsDefinition(lines.at(last))) {
            ++last;
        }
        bool typed = false;
        for (int j = first; j < last && !typed; ++j) {
            typed = codeOf(lines.at(j)).contains(windowType());
        }
        if (!typed) {
            continue;
        }
        const QString function = enclosingFunction(lines, i);
        const QString owner = function.section(QStringLiteral("::"), -2, -2);
        if (!owner.isEmpty()) {
            (*classes)[owner].name = owner;
            (*classes)[owner].ownWindowType = true;
        }
    }
    // A constructor's list, from its first line at the margin to its body's brace there.
    static const QRegularExpression constructor(QStringLiteral("^(?:\\w+::)*(\\w+)::(\\w+)\\s*\\("));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = constructor.match(lines.at(i));
        if (!m.hasMatch() || m.captured(1) != m.captured(2)) {
            continue;
        }
        QString head;
        for (int j = i; j < lines.size() && j < i + 20 && !lines.at(j).startsWith(QLatin1Char('{')); ++j) {
            head += codeOf(lines.at(j)) + QLatin1Char('\n');
        }
        if (head.contains(windowType())) {
            (*classes)[m.captured(1)].name = m.captured(1);
            (*classes)[m.captured(1)].ownWindowType = true;
        }
    }
}

QSet<QString> windowClasses(const QMap<QString, ClassInfo>& classes)
{
    static const QSet<QString> qtWindows = {
        QStringLiteral("QDialog"),      QStringLiteral("QMainWindow"),   QStringLiteral("QMessageBox"),
        QStringLiteral("QMenu"),        QStringLiteral("QFileDialog"),   QStringLiteral("QColorDialog"),
        QStringLiteral("QFontDialog"),  QStringLiteral("QPrintDialog"),  QStringLiteral("QSplashScreen"),
        QStringLiteral("QWizard"),      QStringLiteral("QInputDialog"),  QStringLiteral("QProgressDialog"),
        QStringLiteral("QErrorMessage"), QStringLiteral("QPageSetupDialog"), QStringLiteral("QPrintPreviewDialog"),
    };
    QSet<QString> windows;
    bool grew = true;
    while (grew) {
        grew = false;
        for (const ClassInfo& info : classes) {
            if (windows.contains(info.name)) {
                continue;
            }
            const bool window = info.ownWindowType ||
                                std::any_of(info.bases.begin(), info.bases.end(), [&](const QString& base) {
                                    return qtWindows.contains(base) || windows.contains(base);
                                });
            if (window) {
                windows.insert(info.name);
                grew = true;
            }
        }
    }
    return windows;
}

QMap<QString, ClassInfo> classesIn(const QString& sourceRoot)
{
    QMap<QString, ClassInfo> classes;
    eachSource(sourceRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
               [&](const QString& path, const QString& text) { readClasses(path, text, &classes); });
    return classes;
}

bool reachedThroughDerived(const QString& name, const QSet<QString>& reached,
                           const QMap<QString, ClassInfo>& classes)
{
    QSet<QString> seen;
    QStringList todo{name};
    while (!todo.isEmpty()) {
        const QString at = todo.takeFirst();
        if (reached.contains(at)) {
            return true;
        }
        seen.insert(at);
        for (const ClassInfo& info : classes) {
            if (info.bases.contains(at) && !seen.contains(info.name)) {
                todo << info.name;
            }
        }
    }
    return false;
}

} // namespace sourcescan
