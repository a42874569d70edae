#include "support/KeptWindows.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace velmo::test {

namespace {

struct Source
{
    QString path; // below the tree
    QString text; // comments blanked, lines kept
};

// Comments and string literals blanked with spaces, so that neither names a class or a call.
QString codeOnly(const QString& text)
{
    QString out = text;
    enum class In { Code, Line, Block, String, Char } in = In::Code;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (in) {
        case In::Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                in = In::Line;
                out[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                in = In::Block;
                out[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('"')) {
                in = In::String;
            } else if (c == QLatin1Char('\'')) {
                in = In::Char;
            }
            break;
        case In::Line:
            if (c == QLatin1Char('\n')) {
                in = In::Code;
            } else {
                out[i] = QLatin1Char(' ');
            }
            break;
        case In::Block:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                out[i] = out[i + 1] = QLatin1Char(' ');
                ++i;
                in = In::Code;
            } else if (c != QLatin1Char('\n')) {
                out[i] = QLatin1Char(' ');
            }
            break;
        case In::String:
        case In::Char:
            if (c == QLatin1Char('\\')) {
                out[i] = QLatin1Char(' ');
                if (i + 1 < out.size() && out.at(i + 1) != QLatin1Char('\n')) {
                    out[++i] = QLatin1Char(' ');
                }
            } else if ((in == In::String && c == QLatin1Char('"')) ||
                       (in == In::Char && c == QLatin1Char('\''))) {
                in = In::Code;
            } else if (c != QLatin1Char('\n')) {
                out[i] = QLatin1Char(' ');
            }
            break;
        }
    }
    return out;
}

QList<Source> readSources(const QString& tree)
{
    QList<Source> sources;
    for (const char* layer : {"app", "libs"}) {
        QDirIterator it(tree + QLatin1Char('/') + QLatin1String(layer), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                sources.append({path.mid(tree.size() + 1), codeOnly(QString::fromUtf8(file.readAll()))});
            }
        }
    }
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

// Qt's classes that are windows of their own whatever their parent.
const QSet<QString>& qtWindowClasses()
{
    static const QSet<QString> classes{
        QStringLiteral("QMenu"),        QStringLiteral("QDialog"),       QStringLiteral("QMessageBox"),
        QStringLiteral("QMainWindow"),  QStringLiteral("QFileDialog"),   QStringLiteral("QColorDialog"),
        QStringLiteral("QFontDialog"),  QStringLiteral("QInputDialog"),  QStringLiteral("QSplashScreen"),
        QStringLiteral("QWizard"),      QStringLiteral("QProgressDialog"), QStringLiteral("QErrorMessage")};
    return classes;
}

// The index just past the bracket that closes the one at `open`; the text's size if none does.
int closing(const QString& text, int open, QChar opening, QChar closingChar)
{
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        if (text.at(i) == opening) {
            ++depth;
        } else if (text.at(i) == closingChar && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// Whether one of the class's constructors gives the widget window flags of its own: in its
// body on itself, or in its initialiser list.
struct ConstructorAt
{
    const Source* source;
    int parameters; // the index of its parameter list's '('
};

// Every constructor defined in the sources, by class.
QHash<QString, QList<ConstructorAt>> constructors(const QList<Source>& sources)
{
    static const QRegularExpression definition(QStringLiteral("\\b(\\w+)::(\\w+)\\s*\\("));
    QHash<QString, QList<ConstructorAt>> found;
    for (const Source& s : sources) {
        if (!s.path.endsWith(QLatin1String(".cpp"))) {
            continue;
        }
        auto matches = definition.globalMatch(s.text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            if (m.captured(1) == m.captured(2)) {
                found[m.captured(1)].append({&s, m.capturedEnd() - 1});
            }
        }
    }
    return found;
}

bool ownConstructorMakesAWindow(const QList<ConstructorAt>& definitions)
{
    static const QRegularExpression ownFlags(QStringLiteral("(?<![>.\\w])setWindowFlags?\\s*\\("));
    static const QRegularExpression windowFlag(
        QStringLiteral("Qt::(Popup|Tool|Window|ToolTip|Dialog|SplashScreen)\\b"));
    for (const ConstructorAt& at : definitions) {
        const Source& s = *at.source;
        {
            const int afterParameters = closing(s.text, at.parameters, QLatin1Char('('), QLatin1Char(')'));
            // The body: the first brace at the list's own level that follows a closing
            // parenthesis or the parameters (a member's brace initialiser follows its name).
            int body = afterParameters;
            int depth = 0;
            for (; body < s.text.size(); ++body) {
                const QChar c = s.text.at(body);
                if (c == QLatin1Char('(')) {
                    ++depth;
                } else if (c == QLatin1Char(')')) {
                    --depth;
                } else if (c == QLatin1Char(';') && depth == 0) {
                    body = -1;
                    break;
                } else if (c == QLatin1Char('{') && depth == 0) {
                    const QString before = s.text.mid(afterParameters, body - afterParameters).trimmed();
                    if (before.isEmpty() || before.endsWith(QLatin1Char(')')) ||
                        before.endsWith(QLatin1String("override")) || before.endsWith(QLatin1String("noexcept"))) {
                        break;
                    }
                    body = closing(s.text, body, QLatin1Char('{'), QLatin1Char('}')) - 1;
                }
            }
            if (body < 0) {
                continue;
            }
            const QString initialisers = s.text.mid(afterParameters, body - afterParameters);
            const int end = closing(s.text, body, QLatin1Char('{'), QLatin1Char('}'));
            if (windowFlag.match(initialisers).hasMatch() ||
                ownFlags.match(s.text.mid(body, end - body)).hasMatch()) {
                return true;
            }
        }
    }
    return false;
}

// The function around `at`: this code base opens and closes its functions at the line's start.
QString functionAround(const QString& text, int at)
{
    const int open = text.lastIndexOf(QStringLiteral("\n{"), at);
    const int close = text.indexOf(QStringLiteral("\n}"), at);
    return text.mid(open < 0 ? 0 : open, (close < 0 ? text.size() : close) - (open < 0 ? 0 : open));
}

// What keeps the window a construction makes; empty when it is made for one use.
QString holderOf(const Source& s, int at)
{
    const int lineStart = s.text.lastIndexOf(QLatin1Char('\n'), at) + 1;
    const QString statement = s.text.mid(lineStart, at - lineStart);
    static const QRegularExpression member(
        QStringLiteral("\\b(m[A-Z_]\\w*|m_\\w+|s[A-Z]\\w*)\\s*(=|\\()\\s*$"));
    static const QRegularExpression accessor(QStringLiteral("\\w+\\(\\)\\s*=\\s*$"));
    static const QRegularExpression local(QStringLiteral("\\b(\\w+)\\s*=\\s*$"));
    if (statement.contains(QRegularExpression(QStringLiteral("\\bstatic\\b")))) {
        return QStringLiteral("static");
    }
    if (const QRegularExpressionMatch m = member.match(statement); m.hasMatch()) {
        return m.captured(1);
    }
    if (accessor.match(statement).hasMatch()) {
        return QStringLiteral("static");
    }
    if (statement.contains(QRegularExpression(QStringLiteral("\\breturn\\b")))) {
        return QStringLiteral("returned");
    }
    const QRegularExpressionMatch m = local.match(statement);
    if (!m.hasMatch()) {
        return QString();
    }
    const QString v = QRegularExpression::escape(m.captured(1));
    const QString function = functionAround(s.text, at);
    if (function.contains(QRegularExpression(QStringLiteral("\\breturn\\s+%1\\s*;").arg(v)))) {
        return QStringLiteral("returned");
    }
    if (function.contains(
            QRegularExpression(QStringLiteral("\\b(setMenu|addMenu|setPanel)\\s*\\(\\s*%1\\b").arg(v)))) {
        return QStringLiteral("attached");
    }
    if (const QRegularExpressionMatch stored =
            QRegularExpression(QStringLiteral("\\b(m[A-Z_]\\w*|m_\\w+|s[A-Z]\\w*)\\s*=\\s*%1\\s*;").arg(v))
                .match(function);
        stored.hasMatch()) {
        return stored.captured(1);
    }
    // A name declared static in the function or the file.
    if (s.text.contains(QRegularExpression(QStringLiteral("\\bstatic\\s+[\\w:<>\\*&\\s]*\\b%1\\s*[;=({]").arg(v)))) {
        return QStringLiteral("static");
    }
    return QString();
}

} // namespace

QStringList windowKinds(const QString& tree)
{
    const QList<Source> sources = readSources(tree);
    const QHash<QString, QList<ConstructorAt>> defined = constructors(sources);
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*class\\s+(?:\\w+_EXPORT\\s+)?(\\w+)\\s*(?:final\\s*)?:\\s*([^{;]+)"),
        QRegularExpression::MultilineOption);
    QHash<QString, QStringList> bases;
    for (const Source& s : sources) {
        auto matches = declaration.globalMatch(s.text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            for (QString base : m.captured(2).split(QLatin1Char(','))) {
                base = base.trimmed().section(QLatin1Char(' '), -1).section(QLatin1Char('<'), 0, 0);
                bases[m.captured(1)] << base.section(QStringLiteral("::"), -1);
            }
        }
    }
    QHash<QString, bool> known;
    for (const QString& c : qtWindowClasses()) {
        known.insert(c, true);
    }
    std::function<bool(const QString&, int)> isWindow = [&](const QString& c, int depth) {
        if (known.contains(c)) {
            return known.value(c);
        }
        if (depth > 32) {
            return false;
        }
        bool window = false;
        for (const QString& base : bases.value(c)) {
            window = window || isWindow(base, depth + 1);
        }
        window = window || ownConstructorMakesAWindow(defined.value(c));
        known.insert(c, window);
        return window;
    };
    QStringList kinds;
    for (auto it = bases.cbegin(); it != bases.cend(); ++it) {
        if (isWindow(it.key(), 0)) {
            kinds << it.key();
        }
    }
    for (const QString& c : qtWindowClasses()) {
        kinds << c;
    }
    kinds.removeDuplicates();
    kinds.sort();
    return kinds;
}

QList<KeptWindow> keptWindows(const QString& tree)
{
    const QStringList kindList = windowKinds(tree);
    const QSet<QString> kinds(kindList.begin(), kindList.end());
    static const QRegularExpression construction(QStringLiteral("\\bnew\\s+((?:\\w+::)*\\w+)\\s*[({;]"));
    QList<KeptWindow> kept;
    QSet<QString> seen;
    for (const Source& s : readSources(tree)) {
        if (!s.path.endsWith(QLatin1String(".cpp"))) {
            continue;
        }
        auto matches = construction.globalMatch(s.text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            const QString made = m.captured(1).section(QStringLiteral("::"), -1);
            if (!kinds.contains(made)) {
                continue;
            }
            const QString holder = holderOf(s, m.capturedStart());
            if (holder.isEmpty() || seen.contains(s.path + QLatin1Char(' ') + made)) {
                continue;
            }
            seen.insert(s.path + QLatin1Char(' ') + made);
            kept.append({s.path, int(s.text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1, made, holder});
        }
    }
    return kept;
}

QStringList madeAheadFunctions(const QString& tree)
{
    static const QRegularExpression definition(QStringLiteral("^[\\w:<>\\*& ]*\\b(\\w+)::(prepare\\w*Ahead)\\s*\\("),
                                               QRegularExpression::MultilineOption);
    QStringList functions;
    for (const Source& s : readSources(tree)) {
        auto matches = definition.globalMatch(s.text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            functions << m.captured(1) + QStringLiteral("::") + m.captured(2);
        }
    }
    functions.removeDuplicates();
    return functions;
}

} // namespace velmo::test
