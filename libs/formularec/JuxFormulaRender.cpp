#include "JuxFormulaRender.h"

#include "platform/files/SafeFile.h"
#include "platform/kits/Graphics2D_qt.h"
#include "platform/kits/Graphics2D_qt_svg.h"
#include "platform/kits/LaTeX.h"
#include "platform/kits/TeXRender.h"
#include "utils/FileUtils.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>

#include <vector>

namespace {

// Whether the kit was started; cleared when it went down, so that the next renderer starts it.
bool gKitInitialized = false;

bool isTextCommand(const QString& word)
{
    static const QStringList names{QStringLiteral("text"),    QStringLiteral("mbox"),   QStringLiteral("textnormal"),
                                   QStringLiteral("textrm"),  QStringLiteral("textit"), QStringLiteral("textbf"),
                                   QStringLiteral("operatorname")};
    return names.contains(word);
}

// The name after the first occurrence of `tag` on the line; nullopt-like `ok` false when it has
// no closing brace or is empty.
QString environmentName(const QString& line, int at, int tagLength, bool* ok)
{
    const int start = at + tagLength;
    const int close = line.indexOf(QLatin1Char('}'), start);
    *ok = close > start;
    return *ok ? line.mid(start, close - start) : QString();
}

} // namespace

JuxFormulaRender::JuxFormulaRender(QObject* parent, QString latex) : QObject(parent)
{
    ensureLatexKitInitialized();
    if (!latex.isEmpty()) {
        setLatexFormula(latex);
    }
}

JuxFormulaRender::~JuxFormulaRender()
{
    delete mTeXRender;
    mTeXRender = nullptr;
}

bool JuxFormulaRender::ensureLatexKitInitialized()
{
    if (gKitInitialized && tex::LaTeX::isInited()) {
        return true;
    }
    gKitInitialized = false;
    try {
        tex::LaTeX::init();
        gKitInitialized = true;
    } catch (const std::exception&) {
    }
    return gKitInitialized;
}

std::wstring JuxFormulaRender::qStringToWString(const QString& text) const
{
    std::wstring out;
    out.reserve(size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() == 0) {
            break;
        }
        out.push_back(wchar_t(c.unicode()));
    }
    return out;
}

QString JuxFormulaRender::compactFormulaSpaces(const QString& latex)
{
    QString out;
    out.reserve(latex.size());
    const int n = latex.size();
    int level = 0;
    int textLevel = -1;
    bool afterWord = false;
    bool textPending = false;
    int i = 0;
    while (i < n) {
        const QChar c = latex.at(i);
        if (c == QLatin1Char(' ')) {
            int j = i;
            while (j < n && latex.at(j) == QLatin1Char(' ')) {
                ++j;
            }
            if (textLevel > 0) {
                if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')) && j < n && latex.at(j) != QLatin1Char('}')) {
                    out += QLatin1Char(' ');
                }
            } else if (afterWord && j < n && latex.at(j).isLetter()) {
                out += QLatin1Char(' ');
            }
            i = j;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            afterWord = false;
            if (i + 1 >= n) {
                out += c;
                break;
            }
            const QChar next = latex.at(i + 1);
            if (next == QLatin1Char(' ')) {
                out += QStringLiteral("\\ ");
                i += 2;
                continue;
            }
            if (!next.isLetter()) {
                out += c;
                out += next;
                textPending = false;
                i += 2;
                continue;
            }
            int j = i + 1;
            while (j < n && latex.at(j).isLetter()) {
                ++j;
            }
            const QString word = latex.mid(i + 1, j - i - 1);
            i = j;
            if (word == QLatin1String("nonumber") || word == QLatin1String("notag")) {
                continue;
            }
            out += QLatin1Char('\\');
            out += word;
            textPending = isTextCommand(word);
            afterWord = true;
            continue;
        }
        if (c == QLatin1Char('{')) {
            out += c;
            ++level;
            if (textPending) {
                textLevel = level;
            }
            afterWord = false;
            textPending = false;
            ++i;
            continue;
        }
        if (c == QLatin1Char('}')) {
            out += c;
            if (textLevel == level) {
                textLevel = -1;
            }
            level = qMax(0, level - 1);
            afterWord = false;
            textPending = false;
            ++i;
            continue;
        }
        out += c;
        afterWord = false;
        if (c != QLatin1Char('[') && c != QLatin1Char(']')) {
            textPending = false;
        }
        ++i;
    }
    return out;
}

bool JuxFormulaRender::passesTextualChecks(const QString& candidate)
{
    int braces = 0;
    int brackets = 0;
    for (const QChar c : candidate) {
        if (c == QLatin1Char('{')) {
            ++braces;
        } else if (c == QLatin1Char('}')) {
            --braces;
        } else if (c == QLatin1Char('[')) {
            ++brackets;
        } else if (c == QLatin1Char(']')) {
            --brackets;
        }
        if (braces < 0 || brackets < 0) {
            return false;
        }
    }
    const QString beginTag = QStringLiteral("\\begin{");
    const QString endTag = QStringLiteral("\\end{");
    const bool hasBegin = candidate.contains(beginTag);
    const bool hasEnd = candidate.contains(endTag);
    if (hasBegin != hasEnd) {
        return false;
    }
    static const QRegularExpression openAtEnd[] = {
        QRegularExpression(QStringLiteral("\\\\begin\\{([^}]*)$")),
        QRegularExpression(QStringLiteral("\\\\end\\{([^}]*)$")),
        QRegularExpression(QStringLiteral("\\\\begin\\{[^}]*(?:\\n|$)")),
        QRegularExpression(QStringLiteral("\\\\end\\{[^}]*(?:\\n|$)")),
    };
    if (hasBegin || hasEnd) {
        for (const QRegularExpression& re : openAtEnd) {
            if (re.match(candidate).hasMatch()) {
                return false;
            }
        }
    }
    const QStringList lines = candidate.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        if (t.endsWith(QLatin1String("\\begin{case")) || t.endsWith(QLatin1String("\\end{case"))) {
            return false;
        }
    }
    std::vector<QString> stack;
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        const int b = t.indexOf(beginTag);
        if (b >= 0) {
            bool ok = false;
            const QString name = environmentName(t, b, beginTag.size(), &ok);
            if (!ok) {
                return false;
            }
            stack.push_back(name);
        }
        const int e = t.indexOf(endTag);
        if (e >= 0) {
            bool ok = false;
            const QString name = environmentName(t, e, endTag.size(), &ok);
            if (!ok || stack.empty() || stack.back() != name) {
                return false;
            }
            stack.pop_back();
        }
    }
    if (!stack.empty()) {
        return false;
    }
    const int cases = candidate.indexOf(QLatin1String("\\begin{cases}"));
    if (cases >= 0 && candidate.indexOf(QLatin1String("\\end{cases}"), cases) < 0) {
        return false;
    }
    return true;
}

bool JuxFormulaRender::setLatexFormula(const QString& latex)
{
    const QString candidate = compactFormulaSpaces(latex);
    if (candidate == mLatexFormula) {
        return true;
    }
    if (candidate.isEmpty()) {
        return false;
    }
    tex::TeXRender* made = nullptr;
    try {
        if (!passesTextualChecks(candidate)) {
            return false;
        }
        // Never hand a text to a kit that is not running.
        if (!gKitInitialized || !tex::LaTeX::isInited()) {
            gKitInitialized = false;
            return false;
        }
        const double r = mPixelRatio;
        made = tex::LaTeX::parse(qStringToWString(candidate), qRound(400 * r), float(20 * r),
                                 float(10.0 / 3.0 * r), 0);
        if (!made) {
            return false;
        }
        if (made->getWidth() < 1 || made->getHeight() < 1) {
            delete made;
            return false;
        }
    } catch (const tex::ex_parse&) {
        delete made;
        return false;
    } catch (...) {
        delete made;
        // The kit went down: the next renderer starts it again.
        gKitInitialized = tex::LaTeX::isInited();
        return false;
    }
    emit sigLatexFormulaAboutToChange();
    delete mTeXRender;
    mTeXRender = made;
    mLatexFormula = candidate;
    emit sigLatexFormulaChanged();
    return true;
}

bool JuxFormulaRender::refreshRender()
{
    if (mLatexFormula.trimmed().isEmpty()) {
        return false;
    }
    const QString stored = mLatexFormula;
    mLatexFormula.clear();
    const bool ok = setLatexFormula(stored);
    if (!ok) {
        // The old rendering stays, so its text stays with it.
        mLatexFormula = stored;
    }
    return ok;
}

void JuxFormulaRender::render(QPainter* painter)
{
    if (!mTeXRender || !painter || mTeXRender->getWidth() < 1 || mTeXRender->getHeight() < 1) {
        return;
    }
    try {
        mTeXRender->setForeground(painter->pen().color().rgba());
        tex::Graphics2D_qt g2(painter);
        mTeXRender->draw(g2, 0, 0);
    } catch (...) {
    }
}

QSize JuxFormulaRender::renderSize() const
{
    if (!mTeXRender) {
        return QSize(-1, -1);
    }
    return QSize(mTeXRender->getWidth(), mTeXRender->getHeight());
}

bool JuxFormulaRender::renderToSvg(const QString& path, QString* failure) const
{
    if (!mTeXRender) {
        return false;
    }
    try {
        const int w = mTeXRender->getWidth();
        const int h = mTeXRender->getHeight();
        if (w < 1 || h < 1) {
            return false;
        }
        velmo::platform::SafeFile file(path);
        const auto failed = [&file, failure]() {
            if (failure && file.error() != QFileDevice::NoError) {
                *failure = SaveFailureText(file);
            }
            return false;
        };
        if (!file.open(QIODevice::WriteOnly)) {
            return failed();
        }
        QString described = mLatexFormula;
        described.replace(QLatin1Char('&'), QLatin1String("&amp;"))
            .replace(QLatin1Char('<'), QLatin1String("&lt;"))
            .replace(QLatin1Char('>'), QLatin1String("&gt;"))
            .replace(QLatin1Char('"'), QLatin1String("&quot;"))
            .replace(QLatin1Char('\''), QLatin1String("&apos;"));
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        // CSS pixels: readers show the drawing at its size in pixels.
        generator.setResolution(96);
        generator.setSize(QSize(w, h));
        generator.setViewBox(QRect(0, 0, w, h));
        generator.setTitle(tr("LaTeX Formula"));
        generator.setDescription(tr("Generated by Velmo - Formula: %1").arg(described));
        QPainter painter;
        if (!painter.begin(&generator)) {
            return false;
        }
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setPen(Qt::black);
        mTeXRender->setForeground(painter.pen().color().rgba());
        tex::Graphics2D_qt_svg g2(&painter);
        mTeXRender->draw(g2, 0, 0);
        if (!painter.end() || !file.commit()) {
            return failed();
        }
        return true;
    } catch (...) {
        return false;
    }
}
