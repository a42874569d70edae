// Fuzz target: the check that the formula worker's MathML and Office Math are single elements
// before they go into the clipboard or a Word document. Whatever it accepts must stay well-formed
// when put inside another element, as the Word document does with it.
#include "FuzzSupport.h"
#include "formularec/FormulaMarkup.h"

#include <QXmlStreamReader>

#include <utility>

namespace {

bool wellFormedInside(const QString& fragment)
{
    QXmlStreamReader xml(QStringLiteral("<w:body xmlns:w=\"urn:w\">") + fragment + QStringLiteral("</w:body>"));
    while (!xml.atEnd()) {
        xml.readNext();
    }
    return !xml.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (velmo_fuzz::silenceQtMessages(), true);
    Q_UNUSED(quiet);
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    for (const auto& [ns, name] :
         {std::pair<const char*, const char*>{"http://schemas.openxmlformats.org/officeDocument/2006/math", "oMath"},
          std::pair<const char*, const char*>{"http://www.w3.org/1998/Math/MathML", "math"}}) {
        if (isSingleXmlElement(text, QLatin1String(ns), QLatin1String(name), 4096)) {
            VELMO_FUZZ_CHECK(text.size() <= 4096);
            VELMO_FUZZ_CHECK(wellFormedInside(text));
        }
    }
    return 0;
}
