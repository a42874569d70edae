#include "JuxLatex2MathML.h"

#include "formularec/FormulaMarkup.h"
#include "platform/files/SafeFile.h"
#include "platform/kits/TypesetEngine.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QBuffer>
#include <QDebug>
#include <private/qzipwriter_p.h>

namespace JuxLatex2MathML {

namespace {

using velmo::kits::TypesetEngine;
using velmo::kits::TypesetResult;

const QString kMathMLNs = QStringLiteral("http://www.w3.org/1998/Math/MathML");
const QString kOmmlNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/math");

// Says why in one line; `what` is ours, never the formula.
bool engineReady(const char* where)
{
    if (TypesetEngine::instance().start()) {
        return true;
    }
    qWarning().noquote() << QStringLiteral("[JuxLatex2MathML::%1] The formula worker is not running").arg(QLatin1String(where));
    return false;
}

QString checkedAnswer(const TypesetResult& r, const QByteArray& text, const QString& ns, const QString& name,
                      const char* where)
{
    if (r.status != TypesetResult::Status::Done) {
        qInfo().noquote() << QStringLiteral("[JuxLatex2MathML::%1] Not converted").arg(QLatin1String(where))
                          << (r.status == TypesetResult::Status::EngineDown ? "(worker down)" : "(formula error)");
        return {};
    }
    const QString out = QString::fromUtf8(text);
    if (!isSingleXmlElement(out, ns, name, kMaxMarkupLength)) {
        qWarning().noquote() << QStringLiteral("[JuxLatex2MathML::%1] The worker answered with unreadable markup, bytes:")
                                    .arg(QLatin1String(where))
                             << text.size();
        return {};
    }
    return out.trimmed();
}

QByteArray documentXml(const QStringList& omml)
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"><w:body>";
    for (const QString& one : omml) {
        xml += "<w:p><m:oMathPara>" + one.trimmed().toUtf8() + "</m:oMathPara></w:p>";
    }
    xml += "<w:sectPr/></w:body></w:document>";
    return xml;
}

const char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";

const char kPackageRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";

} // namespace

QString Latex2MathML(const QString& latex, const QString& mode)
{
    if (latex.trimmed().isEmpty()) {
        return {};
    }
    if (latex.size() > kMaxLatexLength) {
        qInfo() << "[JuxLatex2MathML::Latex2MathML] Formula too long, characters:" << latex.size();
        return {};
    }
    if (!engineReady("Latex2MathML")) {
        return {};
    }
    const TypesetResult r = TypesetEngine::instance().toMathML(latex, mode == QLatin1String("block"));
    return checkedAnswer(r, r.mathml, kMathMLNs, QStringLiteral("math"), "Latex2MathML");
}

QString MathML2OMML(const QString& mathml)
{
    if (!isSingleXmlElement(mathml, kMathMLNs, QStringLiteral("math"), kMaxMarkupLength)) {
        qInfo() << "[JuxLatex2MathML::MathML2OMML] Not one MathML formula, characters:" << mathml.size();
        return {};
    }
    if (!engineReady("MathML2OMML")) {
        return {};
    }
    const TypesetResult r = TypesetEngine::instance().toOmml(mathml);
    return checkedAnswer(r, r.omml, kOmmlNs, QStringLiteral("oMath"), "MathML2OMML");
}

bool OMML2Docx(const QStringList& omml, const QString& path, QString* failure)
{
    if (omml.isEmpty() || omml.size() > kMaxDocxFormulas) {
        qWarning() << "[JuxLatex2MathML::OMML2Docx] No document for this many formulas:" << omml.size();
        return false;
    }
    for (const QString& one : omml) {
        if (!isSingleXmlElement(one, kOmmlNs, QStringLiteral("oMath"), kMaxMarkupLength)) {
            qWarning() << "[JuxLatex2MathML::OMML2Docx] A formula is not one Office Math element";
            return false;
        }
    }
    QBuffer package;
    package.open(QIODevice::WriteOnly);
    {
        QZipWriter zip(&package);
        zip.setCompressionPolicy(QZipWriter::AlwaysCompress);
        zip.addFile(QStringLiteral("[Content_Types].xml"), QByteArray(kContentTypes));
        zip.addFile(QStringLiteral("_rels/.rels"), QByteArray(kPackageRels));
        zip.addFile(QStringLiteral("word/document.xml"), documentXml(omml));
        zip.close();
        if (zip.status() != QZipWriter::NoError) {
            qWarning() << "[JuxLatex2MathML::OMML2Docx] Packing failed";
            return false;
        }
    }
    velmo::platform::WriteFailure written;
    if (!velmo::platform::SafeFile::writeAll(path, package.data(), &written)) {
        qWarning().noquote() << "[JuxLatex2MathML::OMML2Docx] Cannot write" << describePathForLog(path)
                             << written.detail;
        if (failure) {
            *failure = SaveFailureText(written, path);
        }
        return false;
    }
    return true;
}

} // namespace JuxLatex2MathML
