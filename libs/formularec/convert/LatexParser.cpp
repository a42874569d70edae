#include "LatexParser.h"

#include "formularec/convert/LatexTextPasses.h"

#include <QHash>

namespace LatexConvert {

namespace {

const QChar kNull(0);
bool atEnd(const ParseState& s)
{
    return s.pos >= s.text.size();
}

QChar current(const ParseState& s)
{
    return s.text.at(s.pos);
}

// A formula of some ten thousand "{" must not exhaust the stack: past the limit, the rest of
// the text is one literal.
struct DepthGuard
{
    explicit DepthGuard(ParseState& s) : state(s) { ++state.depth; }
    ~DepthGuard() { --state.depth; }
    bool tooDeep() const { return state.depth > kMaxNestingDepth; }
    ParseState& state;
};

const QHash<QString, QString>& delimiterNames()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("{"), QStringLiteral("{")},         {QStringLiteral("lbrace"), QStringLiteral("{")},
        {QStringLiteral("}"), QStringLiteral("}")},         {QStringLiteral("rbrace"), QStringLiteral("}")},
        {QStringLiteral("langle"), QStringLiteral("<")},    {QStringLiteral("rangle"), QStringLiteral(">")},
        {QStringLiteral("lvert"), QStringLiteral("|")},     {QStringLiteral("rvert"), QStringLiteral("|")},
        {QStringLiteral("vert"), QStringLiteral("|")},      {QStringLiteral("lVert"), QStringLiteral("||")},
        {QStringLiteral("rVert"), QStringLiteral("||")},    {QStringLiteral("Vert"), QStringLiteral("||")},
        {QStringLiteral("|"), QStringLiteral("||")},        {QStringLiteral("lfloor"), QStringLiteral("lfloor")},
        {QStringLiteral("rfloor"), QStringLiteral("rfloor")}, {QStringLiteral("lceil"), QStringLiteral("lceil")},
        {QStringLiteral("rceil"), QStringLiteral("rceil")}};
    return names;
}

Node parseFormulaAt(const QString& text, int depth)
{
    ParseState state;
    state.text = text;
    state.depth = depth;
    Node root(Sequence, QString());
    root.children = parseSequence(state, kNull);
    return root;
}

} // namespace

Node parseFormula(const QString& text)
{
    return parseFormulaAt(text, 0);
}

void skipSpaces(ParseState& state)
{
    while (!atEnd(state) && current(state).isSpace()) {
        ++state.pos;
    }
}

QVector<Node> parseSequence(ParseState& state, QChar terminator)
{
    QVector<Node> list;
    while (!atEnd(state)) {
        const QChar c = current(state);
        if (terminator != kNull && c == terminator) {
            ++state.pos;
            return list;
        }
        if (c.isSpace()) {
            ++state.pos;
            if (!list.isEmpty() && list.back().kind == Literal) {
                list.back().text += QLatin1Char(' ');
            } else {
                list.push_back(Node(Literal, QStringLiteral(" ")));
            }
            continue;
        }
        Node node = parseAtom(state);
        parseScripts(state, node);
        list.push_back(std::move(node));
    }
    return list;
}

Node parseAtom(ParseState& state)
{
    DepthGuard guard(state);
    if (guard.tooDeep()) {
        Node rest(Literal, state.text.mid(state.pos));
        state.pos = state.text.size();
        return rest;
    }
    if (atEnd(state)) {
        return Node(Literal, QString());
    }
    const QChar c = current(state);
    if (c == QLatin1Char('{')) {
        ++state.pos;
        Node group(Group, QString());
        group.children = parseSequence(state, QLatin1Char('}'));
        return group;
    }
    if (c != QLatin1Char('\\')) {
        ++state.pos;
        return Node(Literal, QString(c));
    }
    return parseCommand(state);
}

QString readCommandName(ParseState& state)
{
    if (atEnd(state)) {
        return {};
    }
    const QChar c = current(state);
    if (c.isLetter() || c == QLatin1Char('*')) {
        const int start = state.pos;
        while (!atEnd(state) && (current(state).isLetter() || current(state) == QLatin1Char('*'))) {
            ++state.pos;
        }
        return state.text.mid(start, state.pos - start);
    }
    ++state.pos;
    return QString(c);
}

QString readBracedText(ParseState& state)
{
    skipSpaces(state);
    if (atEnd(state) || current(state) != QLatin1Char('{')) {
        return {};
    }
    ++state.pos;
    const int start = state.pos;
    int depth = 1;
    while (!atEnd(state)) {
        const QChar c = current(state);
        if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}') && --depth == 0) {
            const QString inner = state.text.mid(start, state.pos - start);
            ++state.pos;
            return inner;
        }
        ++state.pos;
    }
    return state.text.mid(start);
}

Node parseGroupUntil(ParseState& state, QChar terminator)
{
    Node group(Group, QString());
    group.children = parseSequence(state, terminator);
    return group;
}

namespace {

// A command's bare argument takes its own scripts (\frac a^2 b), a script's does not: in
// «x^2_i» the "_i" belongs to x, and «x_1_2» replaces the subscript.
Node parseArgumentWithScripts(ParseState& state, bool withScripts)
{
    skipSpaces(state);
    if (atEnd(state)) {
        return Node(Literal, QString());
    }
    if (current(state) == QLatin1Char('{')) {
        ++state.pos;
        return parseGroupUntil(state, QLatin1Char('}'));
    }
    Node node = parseAtom(state);
    if (withScripts) {
        parseScripts(state, node);
    }
    return node;
}

} // namespace

Node parseArgument(ParseState& state)
{
    return parseArgumentWithScripts(state, true);
}

void parseScripts(ParseState& state, Node& node)
{
    bool hasSup = false;
    bool hasSub = false;
    QSharedPointer<Node> sup;
    QSharedPointer<Node> sub;
    for (;;) {
        skipSpaces(state);
        if (atEnd(state)) {
            break;
        }
        const QChar c = current(state);
        if (c != QLatin1Char('_') && c != QLatin1Char('^')) {
            break;
        }
        ++state.pos;
        Node a = parseArgumentWithScripts(state, false);
        if (c == QLatin1Char('_')) {
            hasSub = true;
            sub = QSharedPointer<Node>::create(std::move(a));
        } else {
            hasSup = true;
            sup = QSharedPointer<Node>::create(std::move(a));
        }
    }
    if (!hasSup && !hasSub) {
        return;
    }
    Node scripts(Scripts, QString());
    scripts.children.push_back(node);
    scripts.hasSup = hasSup;
    scripts.hasSub = hasSub;
    scripts.sup = sup;
    scripts.sub = sub;
    node = std::move(scripts);
}

QString parseDelimiter(ParseState& state)
{
    skipSpaces(state);
    if (atEnd(state)) {
        return {};
    }
    const QChar c = current(state);
    ++state.pos;
    if (c != QLatin1Char('\\')) {
        return QString(c);
    }
    const QString name = readCommandName(state);
    const auto it = delimiterNames().constFind(name);
    return it != delimiterNames().constEnd() ? it.value() : QLatin1Char('\\') + name;
}

Node parseLeftRight(ParseState& state)
{
    Node node(Delimited, parseDelimiter(state));
    while (!atEnd(state)) {
        if (current(state) == QLatin1Char('\\')) {
            ParseState probe = state;
            ++probe.pos;
            if (readCommandName(probe) == QLatin1String("right")) {
                state.pos += 6;
                const QString right = parseDelimiter(state);
                node.text += QChar(kDelimiterSeparator);
                node.text += right;
                return node;
            }
        }
        Node atom = parseAtom(state);
        parseScripts(state, atom);
        node.children.push_back(std::move(atom));
    }
    return node;
}

QVector<QVector<QString>> splitEnvironmentBody(const QString& body)
{
    QVector<QVector<QString>> rows;
    QVector<QString> row;
    QString cell;
    int braces = 0;
    int brackets = 0;
    const int n = body.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('\\') && i + 1 < n && body.at(i + 1) == QLatin1Char('\\') && braces == 0
            && brackets == 0) {
            row.push_back(cell);
            rows.push_back(row);
            row.clear();
            cell.clear();
            ++i;
            continue;
        }
        if (c == QLatin1Char('&') && braces == 0 && brackets == 0) {
            row.push_back(cell);
            cell.clear();
            continue;
        }
        if (c == QLatin1Char('{')) {
            ++braces;
        } else if (c == QLatin1Char('}') && braces > 0) {
            --braces;
        } else if (c == QLatin1Char('[')) {
            ++brackets;
        } else if (c == QLatin1Char(']') && brackets > 0) {
            --brackets;
        }
        cell += c;
    }
    row.push_back(cell);
    rows.push_back(row);
    return rows;
}

Node parseEnvironment(ParseState& state)
{
    const QString name = readBracedText(state);
    const QString endTag = QStringLiteral("\\end{") + name + QLatin1Char('}');
    const int end = state.text.indexOf(endTag, state.pos);
    QString body;
    if (end >= 0) {
        body = state.text.mid(state.pos, end - state.pos);
        state.pos = end + endTag.size();
    } else {
        body = state.text.mid(state.pos);
        state.pos = state.text.size();
    }
    Node node(Environment, name);
    for (const QVector<QString>& cells : splitEnvironmentBody(body)) {
        QVector<Node> row;
        row.reserve(cells.size());
        for (const QString& cell : cells) {
            row.push_back(parseFormulaAt(markFunctionNames(stripMathDelimiters(cell)), state.depth));
        }
        node.rows.push_back(std::move(row));
    }
    return node;
}

Node parseCommand(ParseState& state)
{
    ++state.pos; // the backslash
    const QString name = readCommandName(state);
    if (name == QLatin1String("\\")) {
        return Node(Symbol, QStringLiteral("linebreak"));
    }
    if (name == QLatin1String("left")) {
        return parseLeftRight(state);
    }
    if (name == QLatin1String("begin")) {
        return parseEnvironment(state);
    }
    if (name == QLatin1String("frac") || name == QLatin1String("dfrac") || name == QLatin1String("tfrac")) {
        Node node(Fraction, QString());
        node.args.push_back(parseArgument(state));
        node.args.push_back(parseArgument(state));
        return node;
    }
    if (name == QLatin1String("sqrt")) {
        Node node(Radical, QString());
        skipSpaces(state);
        if (!atEnd(state) && current(state) == QLatin1Char('[')) {
            ++state.pos;
            node.args.push_back(parseGroupUntil(state, QLatin1Char(']')));
        }
        node.args.push_back(parseArgument(state));
        return node;
    }
    if (name == QLatin1String("text")) {
        return Node(Text, readBracedText(state));
    }
    if (name == QLatin1String("operatorname") || name == QLatin1String("operatorname*")
        || name == QLatin1String("mathrm")) {
        return Node(Literal, readBracedText(state));
    }
    if (name == QLatin1String("mathbb")) {
        Node a = parseArgument(state);
        const QString flat = flattenText(a);
        if (flat == QLatin1String("R") || flat == QLatin1String("N") || flat == QLatin1String("Z")
            || flat == QLatin1String("Q") || flat == QLatin1String("C")) {
            return Node(Symbol, flat);
        }
        Node node(Command, name);
        node.args.push_back(std::move(a));
        return node;
    }
    if (isTwoArgCommand(name)) {
        Node node(Command, name);
        node.args.push_back(parseArgument(state));
        node.args.push_back(parseArgument(state));
        return node;
    }
    if (isOneArgCommand(name)) {
        Node node(Command, name);
        node.args.push_back(parseArgument(state));
        return node;
    }
    return Node(Symbol, name);
}

} // namespace LatexConvert
