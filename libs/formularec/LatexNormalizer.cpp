#include "LatexNormalizer.h"

#include "formularec/convert/LatexConvertNode.h"

#include <QHash>

namespace {

const QHash<QString, LatexCommandSpec>& latexCommandTable()
{
    static const QHash<QString, LatexCommandSpec> table = [] {
        QHash<QString, LatexCommandSpec> t;
        const auto add = [&t](std::initializer_list<const char*> names, QVector<LatexArgMode> mandatory,
                              QVector<LatexArgMode> optional, bool star) {
            for (const char* n : names) {
                t.insert(QString::fromLatin1(n), LatexCommandSpec{mandatory, optional, star});
            }
        };
        add({"frac", "dfrac", "tfrac", "cfrac", "binom", "dbinom", "tbinom", "overset", "underset", "stackrel"},
            {LatexArgMode::Math, LatexArgMode::Math}, {}, false);
        add({"sqrt", "smash"}, {LatexArgMode::Math}, {LatexArgMode::Raw}, false);
        add({"overline", "underline", "widehat", "widetilde", "hat", "bar", "vec", "dot", "ddot", "dddot",
             "ddddot", "breve", "check", "acute", "grave", "tilde", "mathring", "mathrm", "mathbf", "mathit",
             "mathsf", "mathtt", "mathcal", "mathbb", "mathfrak", "mathscr", "boldsymbol", "pmb", "phantom",
             "vphantom", "hphantom", "substack"},
            {LatexArgMode::Math}, {}, false);
        add({"left", "right"}, {LatexArgMode::Raw}, {}, false);
        add({"text", "textrm", "textsf", "texttt", "textup", "textit", "textsl", "textsc", "textbf", "textmd",
             "textnormal", "mbox", "hbox", "intertext", "shortintertext"},
            {LatexArgMode::Text}, {}, false);
        add({"operatorname"}, {LatexArgMode::Text}, {}, true);
        add({"textcolor", "colorbox", "href"}, {LatexArgMode::Raw, LatexArgMode::Text}, {}, false);
        add({"fcolorbox"}, {LatexArgMode::Raw, LatexArgMode::Raw, LatexArgMode::Text}, {}, false);
        add({"url"}, {LatexArgMode::Url}, {}, false);
        add({"makebox"}, {LatexArgMode::Text}, {LatexArgMode::Raw, LatexArgMode::Raw}, false);
        add({"includegraphics"}, {LatexArgMode::Raw}, {LatexArgMode::Raw}, false);
        return t;
    }();
    return table;
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

class Normalizer
{
public:
    explicit Normalizer(QVector<LatexToken> tokens) : m_tokens(std::move(tokens)) {}

    QString run()
    {
        QString out;
        parseSequence(LatexArgMode::Math, false, out);
        return out;
    }

private:
    bool atEnd() const { return m_index >= m_tokens.size(); }
    const LatexToken& token() const { return m_tokens.at(m_index); }

    // Past the nesting limit the remaining tokens are copied as they stand (a pasted formula
    // of some ten thousand "{" must not exhaust the stack).
    bool enter(QString& out)
    {
        if (++m_depth <= LatexConvert::kMaxNestingDepth) {
            return true;
        }
        while (!atEnd()) {
            out += token().text;
            ++m_index;
        }
        return false;
    }

    void leave() { --m_depth; }

    void parseSequence(LatexArgMode mode, bool stopAtClose, QString& out)
    {
        if (!enter(out)) {
            leave();
            return;
        }
        while (!atEnd()) {
            if (stopAtClose && token().kind == LatexTokenKind::GroupClose) {
                break;
            }
            parseElement(mode, out);
        }
        leave();
    }

    void parseElement(LatexArgMode mode, QString& out)
    {
        switch (token().kind) {
        case LatexTokenKind::Command:
            parseCommand(mode, out);
            return;
        case LatexTokenKind::GroupOpen:
            parseGroup(mode, out);
            return;
        case LatexTokenKind::Space:
            normalizeSpaceToken(mode, out);
            return;
        default:
            out += token().text;
            ++m_index;
            return;
        }
    }

    void parseGroup(LatexArgMode mode, QString& out)
    {
        out += QLatin1Char('{');
        ++m_index;
        parseSequence(mode, true, out);
        if (!atEnd() && token().kind == LatexTokenKind::GroupClose) {
            out += QLatin1Char('}');
            ++m_index;
        }
    }

    void normalizeSpaceToken(LatexArgMode mode, QString& out)
    {
        const int i = m_index++;
        if (mode != LatexArgMode::Math) {
            out += m_tokens.at(i).text;
            return;
        }
        const bool afterWord = i > 0 && m_tokens.at(i - 1).kind == LatexTokenKind::Command;
        const bool beforeLetter = i + 1 < m_tokens.size() && m_tokens.at(i + 1).kind == LatexTokenKind::Char
                                  && m_tokens.at(i + 1).text.size() == 1 && m_tokens.at(i + 1).text.at(0).isLetter();
        if (afterWord && beforeLetter) {
            out += QLatin1Char(' ');
        }
    }

    static bool isFiller(LatexTokenKind k) { return k == LatexTokenKind::Space || k == LatexTokenKind::Newline || k == LatexTokenKind::Comment; }

    // Index of the next token that is not white space or a comment, or -1.
    int nextSolid() const
    {
        for (int i = m_index; i < m_tokens.size(); ++i) {
            if (!isFiller(m_tokens.at(i).kind)) {
                return i;
            }
        }
        return -1;
    }

    bool nextSolidIsChar(QChar c) const
    {
        const int i = nextSolid();
        return i >= 0 && m_tokens.at(i).kind == LatexTokenKind::Char && m_tokens.at(i).text == QString(c);
    }

    void collectSpaces(LatexArgMode mode, QString& out)
    {
        while (!atEnd() && isFiller(token().kind)) {
            parseElement(mode, out);
        }
    }

    void parseBracketArgument(LatexArgMode mode, QString& out)
    {
        out += QLatin1Char('[');
        ++m_index;
        int count = 1;
        while (!atEnd() && count >= 1) {
            if (token().kind == LatexTokenKind::GroupOpen) {
                parseGroup(mode, out);
                continue;
            }
            if (token().kind == LatexTokenKind::Char && token().text == QLatin1String("[")) {
                ++count;
            } else if (token().kind == LatexTokenKind::Char && token().text == QLatin1String("]")) {
                --count;
            }
            parseElement(mode, out);
        }
    }

    void parseOtherCommandArguments(LatexArgMode mode, QString& out)
    {
        for (;;) {
            const int i = nextSolid();
            if (i < 0) {
                return;
            }
            const LatexToken& t = m_tokens.at(i);
            const bool group = t.kind == LatexTokenKind::GroupOpen;
            const bool bracket = t.kind == LatexTokenKind::Char && t.text == QLatin1String("[");
            if (!group && !bracket) {
                return;
            }
            collectSpaces(mode, out);
            if (group) {
                parseGroup(LatexArgMode::Raw, out);
            } else {
                parseBracketArgument(LatexArgMode::Raw, out);
            }
        }
    }

    void parseCommand(LatexArgMode mode, QString& out)
    {
        const LatexToken& command = token();
        ++m_index;
        out += command.text;
        if (mode == LatexArgMode::Raw || mode == LatexArgMode::Url) {
            return;
        }
        const auto it = latexCommandTable().constFind(command.text.mid(1));
        if (it == latexCommandTable().constEnd()) {
            parseOtherCommandArguments(mode, out);
            return;
        }
        const LatexCommandSpec& spec = it.value();
        if (!enter(out)) {
            leave();
            return;
        }
        if (spec.acceptsStar && nextSolidIsChar(QLatin1Char('*'))) {
            collectSpaces(mode, out);
            out += QLatin1Char('*');
            ++m_index;
        }
        for (LatexArgMode m : spec.optionalModes) {
            if (!nextSolidIsChar(QLatin1Char('['))) {
                break;
            }
            collectSpaces(mode, out);
            parseBracketArgument(m, out);
        }
        for (LatexArgMode m : spec.mandatoryModes) {
            collectSpaces(mode, out);
            if (atEnd() || token().kind == LatexTokenKind::GroupClose) {
                break;
            }
            if (token().kind == LatexTokenKind::GroupOpen) {
                parseGroup(m, out);
            } else {
                parseElement(m, out);
            }
        }
        leave();
    }

    QVector<LatexToken> m_tokens;
    int m_index = 0;
    int m_depth = 0;
};

} // namespace

QVector<LatexToken> tokenizeLatex(const QString& latex)
{
    QVector<LatexToken> tokens;
    tokens.reserve(latex.size());
    const int n = latex.size();
    int i = 0;
    while (i < n) {
        const QChar c = latex.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= n) {
                tokens.push_back({LatexTokenKind::ControlSymbol, QStringLiteral("\\")});
                ++i;
                continue;
            }
            if (!latex.at(i + 1).isLetter()) {
                tokens.push_back({LatexTokenKind::ControlSymbol, latex.mid(i, 2)});
                i += 2;
                continue;
            }
            int j = i + 1;
            while (j < n && latex.at(j).isLetter()) {
                ++j;
            }
            const QString name = latex.mid(i, j - i);
            tokens.push_back({LatexTokenKind::Command, name});
            i = j;
            if (name == QLatin1String("\\verb")) {
                if (i < n && latex.at(i) == QLatin1Char('*')) {
                    tokens.push_back({LatexTokenKind::Char, QStringLiteral("*")});
                    ++i;
                }
                if (i < n && !isLineEnd(latex.at(i))) {
                    const QChar delimiter = latex.at(i);
                    int k = i + 1;
                    while (k < n && latex.at(k) != delimiter && !isLineEnd(latex.at(k))) {
                        ++k;
                    }
                    if (k < n && latex.at(k) == delimiter) {
                        ++k;
                    }
                    tokens.push_back({LatexTokenKind::Verbatim, latex.mid(i, k - i)});
                    i = k;
                }
            }
            continue;
        }
        if (c == QLatin1Char('%')) {
            int j = i;
            while (j < n && !isLineEnd(latex.at(j))) {
                ++j;
            }
            tokens.push_back({LatexTokenKind::Comment, latex.mid(i, j - i)});
            i = j;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            tokens.push_back({LatexTokenKind::Newline, QStringLiteral("\n")});
            ++i;
            continue;
        }
        if (c == QLatin1Char('\r')) {
            const bool pair = i + 1 < n && latex.at(i + 1) == QLatin1Char('\n');
            tokens.push_back({LatexTokenKind::Newline, pair ? QStringLiteral("\r\n") : QStringLiteral("\r")});
            i += pair ? 2 : 1;
            continue;
        }
        if (c.isSpace()) {
            int j = i;
            while (j < n && latex.at(j).isSpace() && !isLineEnd(latex.at(j))) {
                ++j;
            }
            tokens.push_back({LatexTokenKind::Space, latex.mid(i, j - i)});
            i = j;
            continue;
        }
        if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
            tokens.push_back({c == QLatin1Char('{') ? LatexTokenKind::GroupOpen : LatexTokenKind::GroupClose, QString(c)});
            ++i;
            continue;
        }
        tokens.push_back({LatexTokenKind::Char, QString(c)});
        ++i;
    }
    return tokens;
}

QString normalizeLatexSpaces(const QString& latex)
{
    if (latex.isEmpty()) {
        return {};
    }
    return Normalizer(tokenizeLatex(latex)).run();
}
