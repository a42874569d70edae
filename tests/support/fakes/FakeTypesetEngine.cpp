#include "FakeTypesetEngine.h"

#include <QtMath>

namespace velmo::test {

using velmo::kits::TypesetResult;

FakeTypesetEngine::FakeTypesetEngine() = default;
FakeTypesetEngine::~FakeTypesetEngine() = default;

bool FakeTypesetEngine::start()
{
    if (!running && startable) {
        running = true;
        ++starts;
    }
    return running;
}

TypesetResult FakeTypesetEngine::typeset(const velmo::kits::TypesetRequest& request)
{
    requests.append(request);
    TypesetResult r;
    if (dieOnNextTypeset) {
        dieOnNextTypeset = false;
        running = false;
    }
    if (!running) {
        r.status = TypesetResult::Status::EngineDown;
        return r;
    }
    if (!rejectContaining.isEmpty() && request.latex.contains(rejectContaining)) {
        r.status = TypesetResult::Status::FormulaError;
        r.error = QStringLiteral("Undefined control sequence");
        return r;
    }
    const double w = request.latex.size() * request.em / 2;
    const double h = request.em;
    r.status = TypesetResult::Status::Done;
    r.picture.width = qCeil(w + 2 * request.inset);
    r.picture.height = qCeil(h + 2 * request.inset);
    const QByteArray box = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(r.picture.width)
                           + "\" height=\"" + QByteArray::number(r.picture.height) + "\" viewBox=\"0 0 "
                           + QByteArray::number(r.picture.width) + " " + QByteArray::number(r.picture.height)
                           + "\"><rect x=\"" + QByteArray::number(request.inset) + "\" y=\""
                           + QByteArray::number(request.inset) + "\" width=\"" + QByteArray::number(w) + "\" height=\""
                           + QByteArray::number(h) + "\" fill=\"currentColor\"/></svg>";
    r.picture.svg = box;
    r.picture.main = box;
    return r;
}

TypesetResult FakeTypesetEngine::toMathML(const QString& latex, bool display)
{
    TypesetResult r;
    if (!running) {
        return r;
    }
    for (const QString& rejected : {rejectContaining, rejectMathMLContaining}) {
        if (!rejected.isEmpty() && latex.contains(rejected)) {
            r.status = TypesetResult::Status::FormulaError;
            r.error = QStringLiteral("undefined control sequence");
            return r;
        }
    }
    r.status = TypesetResult::Status::Done;
    r.mathml = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\""
               + QByteArray(display ? "block" : "inline") + "\"><mi>" + latex.toHtmlEscaped().toUtf8()
               + "</mi></math>";
    return r;
}

TypesetResult FakeTypesetEngine::toOmml(const QString& mathml)
{
    TypesetResult r;
    if (!running) {
        return r;
    }
    if (!rejectContaining.isEmpty() && mathml.contains(rejectContaining)) {
        r.status = TypesetResult::Status::FormulaError;
        r.error = QStringLiteral("no Office Math");
        return r;
    }
    r.status = TypesetResult::Status::Done;
    r.omml = "<m:oMath xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"><m:r><m:t>"
             + mathml.toHtmlEscaped().toUtf8() + "</m:t></m:r></m:oMath>";
    return r;
}

} // namespace velmo::test
