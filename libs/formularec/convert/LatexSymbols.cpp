#include "LatexSymbols.h"

#include <QMap>
#include <initializer_list>
#include <utility>

namespace LatexConvert {

namespace {

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

QMap<QString, QString> pairs(Pairs list)
{
    QMap<QString, QString> map;
    for (const auto& p : list) {
        map.insert(QString::fromUtf8(p.first), QString::fromUtf8(p.second));
    }
    return map;
}

const QMap<QString, QString>& asciiFirst()
{
    static const QMap<QString, QString> table = pairs({
        {"alpha", "alpha"}, {"beta", "beta"}, {"gamma", "gamma"}, {"delta", "delta"},
        {"epsilon", "epsilon"}, {"varepsilon", "varepsilon"}, {"zeta", "zeta"}, {"eta", "eta"},
        {"theta", "theta"}, {"vartheta", "vartheta"}, {"iota", "iota"}, {"kappa", "kappa"},
        {"lambda", "lambda"}, {"mu", "mu"}, {"nu", "nu"}, {"xi", "xi"}, {"pi", "pi"}, {"rho", "rho"},
        {"sigma", "sigma"}, {"tau", "tau"}, {"upsilon", "upsilon"}, {"phi", "phi"}, {"varphi", "varphi"},
        {"chi", "chi"}, {"psi", "psi"}, {"omega", "omega"}, {"Gamma", "Gamma"}, {"Delta", "Delta"},
        {"Theta", "Theta"}, {"Lambda", "Lambda"}, {"Xi", "Xi"}, {"Pi", "Pi"}, {"Sigma", "Sigma"},
        {"Phi", "Phi"}, {"Psi", "Psi"}, {"Omega", "Omega"}, {"varDelta", "Delta"}, {"varTheta", "Theta"},
        {"varLambda", "Lambda"}, {"varXi", "Xi"}, {"varPi", "Pi"}, {"varSigma", "Sigma"},
        {"varUpsilon", "Upsilon"}, {"varPhi", "Phi"}, {"varPsi", "Psi"}, {"varOmega", "Omega"},
        {"exponentialE", "e"}, {"imaginaryI", "i"}, {"imaginaryJ", "j"}, {"infty", "oo"}, {"R", "RR"},
        {"N", "NN"}, {"Z", "ZZ"}, {"Q", "QQ"}, {"C", "CC"}, {"emptyset", "O/"}, {"varnothing", "O/"},
        {"linebreak", "\n"}, {"quad", " "}, {"qquad", " "}, {",", " "}, {";", " "}, {":", " "}, {"!", " "}
    });
    return table;
}

const QMap<QString, QString>& asciiSecond()
{
    static const QMap<QString, QString> table = pairs({
        {"pm", "+-"}, {"mp", "-+"}, {"colon", " : "}, {"sum", " sum "}, {"prod", " prod "},
        {"bigcap", " nnn "}, {"bigcup", " uuu "}, {"int", " int "}, {"oint", " oint "}, {"ge", ">="},
        {"geq", ">="}, {"geqslant", ">="}, {"le", "<="}, {"leq", "<="}, {"leqslant", "<="}, {"ne", "!="},
        {"neq", "!="}, {"lt", "<"}, {"gt", ">"}, {"gets", "<-"}, {"leftarrow", "<-"}, {"to", "->"},
        {"rightarrow", "->"}, {"Rightarrow", "rArr"}, {"Leftarrow", "lArr"}, {"Leftrightarrow", "hArr"},
        {"leftrightarrow", "<->"}, {"land", " and "}, {"lor", " or "}, {"lnot", " not "},
        {"forall", " AA "}, {"exists", " EE "}, {"in", " in "}, {"notin", " !in "}, {"mapsto", "|->"},
        {"implies", "=>"}, {"iff", "<=>"}, {"cdot", " * "}, {"cdotp", " * "}, {"times", " * "},
        {"ast", " ** "}, {"star", " *** "}, {"div", " -: "}, {"ltimes", " |>< "}, {"rtimes", " ><| "},
        {"bowtie", " |><| "}, {"circ", "@"}, {"approx", "~~"}, {"sim", "~"}, {"equiv", "-="},
        {"subset", "sub"}, {"subseteq", "sube"}, {"cup", "uu"}, {"cap", "nn"}, {"parallel", "||"},
        {"perp", "_|_"}, {"angle", "/_"}, {"therefore", ":."}, {"because", ":'"}, {"ldots", "..."},
        {"cdots", "..."}, {"prime", "'"}, {"lim", "lim"}, {"exp", "exp"}, {"sin", "sin"}, {"cos", "cos"},
        {"tan", "tan"}, {"cot", "cot"}, {"sec", "sec"}, {"csc", "csc"}, {"arcsin", "arcsin"},
        {"arccos", "arccos"}, {"arctan", "arctan"}, {"sinh", "sinh"}, {"cosh", "cosh"}, {"tanh", "tanh"},
        {"log", "log"}, {"ln", "ln"}, {"arg", "arg"}, {"max", "max"}, {"min", "min"}, {"det", "det"},
        {"gcd", "gcd"}, {"sup", "sup"}, {"inf", "inf"}
    });
    return table;
}

const QMap<QString, QString>& typstFirst()
{
    static const QMap<QString, QString> table = pairs({
        {"alpha", "alpha"}, {"beta", "beta"}, {"gamma", "gamma"}, {"delta", "delta"},
        {"epsilon", "epsilon.alt"}, {"varepsilon", "epsilon"}, {"zeta", "zeta"}, {"eta", "eta"},
        {"theta", "theta.alt"}, {"vartheta", "theta"}, {"iota", "iota"}, {"kappa", "kappa"},
        {"lambda", "lambda"}, {"mu", "mu"}, {"nu", "nu"}, {"xi", "xi"}, {"pi", "pi"}, {"rho", "rho"},
        {"sigma", "sigma"}, {"tau", "tau"}, {"upsilon", "upsilon"}, {"phi", "phi.alt"}, {"varphi", "phi"},
        {"chi", "chi"}, {"psi", "psi"}, {"omega", "omega"}, {"Gamma", "Gamma"}, {"Delta", "Delta"},
        {"Theta", "Theta"}, {"Lambda", "Lambda"}, {"Xi", "Xi"}, {"Pi", "Pi"}, {"Sigma", "Sigma"},
        {"Phi", "Phi"}, {"Psi", "Psi"}, {"Omega", "Omega"}, {"varDelta", "Delta"}, {"varTheta", "Theta"},
        {"varLambda", "Lambda"}, {"varXi", "Xi"}, {"varPi", "Pi"}, {"varSigma", "Sigma"},
        {"varUpsilon", "Upsilon"}, {"varPhi", "Phi"}, {"varPsi", "Psi"}, {"varOmega", "Omega"},
        {"exponentialE", "e"}, {"imaginaryI", "i"}, {"imaginaryJ", "j"}, {"infty", "infinity"}, {"R", "RR"},
        {"N", "NN"}, {"Z", "ZZ"}, {"Q", "QQ"}, {"C", "CC"}, {"emptyset", "emptyset"},
        {"varnothing", "nothing"}, {"vert", " | "}, {"Vert", " || "}, {"mid", " divides "},
        {"lbrack", " bracket.l "}, {"rbrack", " bracket.r "}, {"lbrace", " brace.l "},
        {"rbrace", " brace.r "}, {"lparen", " paren.l "}, {"rparen", " paren.r "}, {"langle", " angle.l "},
        {"rangle", " angle.r "}, {"differentialD", " dif "}, {"diamond", " diamond.stroked.small "},
        {"square", " square.stroked.small "}, {"lceil", " ceil.l "}, {"rceil", " ceil.r "},
        {"lfloor", " floor.l "}, {"rfloor", " floor.r "}, {"aleph", " aleph "}, {"bet", " bet "},
        {"gimel", " gimel "}, {"dalet", " dalet "}, {"mod", " mod "}, {"subsetneq", " subset.neq "},
        {"supsetneq", " supset.neq "}, {"supsetneqq", " supset.neq "}, {"nsubset", " subset.not "},
        {"nsupset", " supset.not "}, {"nsubseteq", " subset.eq.not "}, {"nsupseteq", " supset.eq.not "},
        {"uparrow", " arrow.t "}, {"downarrow", " arrow.b "}, {"longmapsto", " mapsto.long "},
        {"longmapsfrom", " arrow.l.bar.long "}, {"quad", "space.quad"}, {"qquad", "space.quad space.quad"},
        {"enskip", "space.en"}, {"enspace", "space.en"}, {",", " thin "}, {":", " med "}, {">", " med "},
        {";", " thick "}, {"!", " #h(-1em/6) "}, {"/", "\\/"}, {"&", "&"}, {"linebreak", "\\"}
    });
    return table;
}

const QMap<QString, QString>& typstSecond()
{
    static const QMap<QString, QString> table = pairs({
        {"pm", "plus.minus"}, {"mp", "minus.plus"}, {"colon", " : "}, {"sum", " sum "},
        {"prod", " product "}, {"bigcap", " inter.big "}, {"bigcup", " union.big "}, {"int", " integral "},
        {"iint", " integral.double "}, {"iiint", " integral.triple "}, {"intop", " integral "},
        {"oint", " integral.cont "}, {"oiint", " integral.surf "}, {"oiiint", " integral.vol "},
        {"setminus", " without "}, {"vdots", " dots.v "}, {"ddots", " dots.down "}, {"ge", ">="},
        {"geq", ">="}, {"geqslant", ">="}, {"le", "<="}, {"leq", "<="}, {"leqslant", "<="}, {"ne", "!="},
        {"neq", "!="}, {"lt", "<"}, {"gt", ">"}, {"gets", "<-"}, {"leftarrow", " arrow.l "}, {"to", "->"},
        {"rightarrow", " arrow.r "}, {"longrightarrow", " arrow.r.long "},
        {"longleftarrow", " arrow.l.long "}, {"land", " and "}, {"lor", " or "}, {"lnot", " not "},
        {"forall", " forall "}, {"exists", " exists "}, {"in", " in "}, {"notin", " in.not "},
        {"mapsto", "|->"}, {"implies", "==>"}, {"iff", "<==>"}, {"cdot", " dot.op "}, {"times", " times "},
        {"ast", " * "}, {"star", " star.op "}, {"div", " div "}, {"ltimes", " times.l "},
        {"rtimes", " times.r "}, {"circ", " circle.stroked.small "}, {"approx", " approx "},
        {"sim", " tilde.op "}, {"equiv", " equiv "}, {"subset", " subset "}, {"supset", " supset "},
        {"subseteq", " subset.eq "}, {"supseteq", " supset.eq "}, {"cup", " union "}, {"cap", " sect "},
        {"ldots", " dots.h "}, {"cdots", " dots.c "}
    });
    return table;
}

QString lookUp(const QString& name, const QMap<QString, QString>& first, const QMap<QString, QString>& second)
{
    const QString key = name.startsWith(QLatin1Char('\\')) ? name.mid(1) : name;
    auto it = first.constFind(key);
    if (it != first.constEnd()) {
        return it.value();
    }
    it = second.constFind(key);
    return it != second.constEnd() ? it.value() : key;
}

} // namespace

QString asciiMathSymbol(const QString& name)
{
    return lookUp(name, asciiFirst(), asciiSecond());
}

QString typstSymbol(const QString& name)
{
    return lookUp(name, typstFirst(), typstSecond());
}

} // namespace LatexConvert
