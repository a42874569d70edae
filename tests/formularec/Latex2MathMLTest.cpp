// The MathML, Office Math and Word conversions: checked with the tools people read these formats
// with (xmllint, unzip, pandoc, LibreOffice and pdftotext), over the real worker where it is
// installed; what is refused before the worker is asked runs everywhere.
#include "formularec/FormulaMarkup.h"
#include "formularec/JuxLatex2MathML.h"
#include "platform/kits/MathJaxWorker.h"
#include "support/ChildProcess.h"
#include "support/ImportedParts.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QVector>
#include <gtest/gtest.h>

using velmo::kits::MathJaxWorker;
using velmo::kits::TypesetEngine;
using velmo::test::runChild;

namespace {

const char kOmmlNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/math";
const char kMathMLNs[] = "http://www.w3.org/1998/Math/MathML";

QString writeConversionFile(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0) {
        return {};
    }
    return f.fileName();
}

QByteArray conversionFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fakeOmml(const QString& text)
{
    return QStringLiteral("<m:oMath xmlns:m=\"%1\"><m:r><m:t>%2</m:t></m:r></m:oMath>")
        .arg(QLatin1String(kOmmlNs), text.toHtmlEscaped());
}

class FormulaConversion : public ::testing::Test
{
protected:
    void SetUp() override { VELMO_SKIP_WITHOUT_MATHJAX(); }
};

} // namespace

TEST(FormulaMarkup, AcceptsOnlyOneSelfContainedElement)
{
    const QString om = QString::fromLatin1(kOmmlNs);
    struct Row
    {
        QString markup;
        bool accepted;
    };
    const Row rows[] = {
        {fakeOmml(QStringLiteral("x")), true},
        {QStringLiteral("\n  ") + fakeOmml(QStringLiteral("a<b")) + QStringLiteral("\n"), true},
        {QStringLiteral("<!-- note -->") + fakeOmml(QStringLiteral("x")), true},
        {QStringLiteral("<oMath xmlns=\"%1\"/>").arg(om), true},
        // Another name or name space than asked.
        {QStringLiteral("<m:oMathPara xmlns:m=\"%1\"/>").arg(om), false},
        {QStringLiteral("<m:oMath xmlns:m=\"urn:other\"/>"), false},
        {QStringLiteral("<oMath/>"), false},
        // Could not be put inside another document as it stands.
        {fakeOmml(QStringLiteral("x")) + fakeOmml(QStringLiteral("y")), false},
        {QStringLiteral("text") + fakeOmml(QStringLiteral("x")), false},
        {fakeOmml(QStringLiteral("x")) + QStringLiteral("tail"), false},
        {QStringLiteral("<?xml version=\"1.0\"?>") + fakeOmml(QStringLiteral("x")), false},
        {QStringLiteral("<?pi x?>") + fakeOmml(QStringLiteral("x")), false},
        {QStringLiteral("<!DOCTYPE m:oMath [<!ENTITY e \"e\">]><m:oMath xmlns:m=\"%1\">&e;</m:oMath>").arg(om), false},
        {QStringLiteral("<m:oMath xmlns:m=\"%1\"><w:r/></m:oMath>").arg(om), false},
        {QStringLiteral("<m:oMath xmlns:m=\"%1\"><m:r>").arg(om), false},
        {QString(), false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(isSingleXmlElement(r.markup, om, QStringLiteral("oMath"), 4096), r.accepted) << qPrintable(r.markup);
    }
    const QString longOne = fakeOmml(QString(5000, QLatin1Char('x')));
    EXPECT_TRUE(isSingleXmlElement(longOne, om, QStringLiteral("oMath"), longOne.size()));
    EXPECT_FALSE(isSingleXmlElement(longOne, om, QStringLiteral("oMath"), longOne.size() - 1));
}

TEST(WordDocument, RefusedOrFailedWritesLeaveTheOldFile)
{
    QTemporaryDir dir;
    const QString path = writeConversionFile(dir, QStringLiteral("formulas.docx"), QStringLiteral("old"));
    ASSERT_FALSE(path.isEmpty());
    const QList<QStringList> refused = {
        {},
        {fakeOmml(QStringLiteral("a")), QStringLiteral("<p>not office math</p>")},
        {QStringLiteral("<m:oMath xmlns:m=\"%1\">").arg(QLatin1String(kOmmlNs))},
        QStringList(QVector<QString>(JuxLatex2MathML::kMaxDocxFormulas + 1, fakeOmml(QStringLiteral("a"))).toList()),
    };
    for (const QStringList& omml : refused) {
        EXPECT_FALSE(JuxLatex2MathML::OMML2Docx(omml, path)) << omml.size();
        EXPECT_EQ(conversionFileBytes(path), QByteArray("old"));
    }
    EXPECT_FALSE(JuxLatex2MathML::OMML2Docx({fakeOmml(QStringLiteral("a"))}, dir.filePath(QStringLiteral("no/such.docx"))));

    ASSERT_TRUE(JuxLatex2MathML::OMML2Docx({fakeOmml(QStringLiteral("a<b")), fakeOmml(QStringLiteral("c"))}, path));
    const velmo::test::ChildResult listed = runChild(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    ASSERT_EQ(listed.exitCode, 0) << qPrintable(listed.err);
    EXPECT_EQ(listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
                           QStringLiteral("word/document.xml")}));
    const QString document = writeConversionFile(
        dir, QStringLiteral("document.xml"),
        runChild(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("word/document.xml")}).out);
    const velmo::test::ChildResult lint = runChild(QStringLiteral("xmllint"), {QStringLiteral("--noout"), document});
    EXPECT_EQ(lint.exitCode, 0) << qPrintable(lint.err);
    EXPECT_EQ(QString::fromUtf8(conversionFileBytes(document)).count(QStringLiteral("<m:oMathPara>")), 2);
}

TEST(WordDocument, AbsentWorkerGivesEmptyResultsAndSaysWhy)
{
    MathJaxWorker absent(MathJaxWorker::findNode(), QStringLiteral("/nonexistent/formula-worker.js"));
    TypesetEngine::setBackendForTest(&absent);
    velmo::test::LogCapture log;
    EXPECT_EQ(JuxLatex2MathML::Latex2MathML(QStringLiteral("x^2"), QStringLiteral("block")), QString());
    EXPECT_EQ(log.count(QStringLiteral("[JuxLatex2MathML::Latex2MathML] The formula worker is not running")), 1);
    EXPECT_EQ(JuxLatex2MathML::MathML2OMML(QStringLiteral("<math xmlns=\"%1\"><mi>x</mi></math>")
                                               .arg(QLatin1String(kMathMLNs))),
              QString());
    EXPECT_EQ(log.count(QStringLiteral("[JuxLatex2MathML::MathML2OMML] The formula worker is not running")), 1);
    TypesetEngine::setBackendForTest(nullptr);
}

TEST_F(FormulaConversion, MathMLIsValidInTheModeAsked)
{
    struct Row
    {
        const char* latex;
        const char* mode;
        const char* display;
        const char* element;
    };
    const Row rows[] = {
        {"\\frac{a}{b}", "block", "block", "<mfrac>"},
        {"x^2", "inline", "inline", "<msup>"},
        {"\\sqrt{2}", "", "inline", "<msqrt>"},
        {"a < b \\& c", "block", "block", "&lt;"},
    };
    QTemporaryDir dir;
    for (const Row& r : rows) {
        const QString mathml = JuxLatex2MathML::Latex2MathML(QString::fromUtf8(r.latex), QString::fromUtf8(r.mode));
        ASSERT_FALSE(mathml.isEmpty()) << r.latex;
        EXPECT_TRUE(mathml.startsWith(QStringLiteral("<math"))) << qPrintable(mathml);
        EXPECT_TRUE(mathml.contains(QStringLiteral("display=\"%1\"").arg(QLatin1String(r.display)))) << qPrintable(mathml);
        EXPECT_TRUE(mathml.contains(QLatin1String(r.element))) << qPrintable(mathml);
        const QString file = writeConversionFile(dir, QStringLiteral("f.mml"), mathml);
        const velmo::test::ChildResult lint = runChild(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
        EXPECT_EQ(lint.exitCode, 0) << r.latex << qPrintable(lint.err);
    }
}

TEST_F(FormulaConversion, WhatCannotBeConvertedGivesEmptyResults)
{
    for (const QString& latex : {QStringLiteral("\\nosuchmacro{x}"), QStringLiteral("\\frac{a}{"), QString(),
                                 QStringLiteral("  \n"), QString(JuxLatex2MathML::kMaxLatexLength + 1, QLatin1Char('x'))}) {
        EXPECT_EQ(JuxLatex2MathML::Latex2MathML(latex, QStringLiteral("block")), QString()) << latex.size();
    }
    for (const QString& mathml : {QStringLiteral("not markup"), QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"),
                                  QStringLiteral("<math xmlns=\"%1\"><mi>").arg(QLatin1String(kMathMLNs)), QString()}) {
        EXPECT_EQ(JuxLatex2MathML::MathML2OMML(mathml), QString()) << qPrintable(mathml);
    }
    // The worker is still there for the next formula.
    EXPECT_FALSE(JuxLatex2MathML::Latex2MathML(QStringLiteral("y"), QStringLiteral("inline")).isEmpty());
}

TEST_F(FormulaConversion, WordDocumentReadsBackInPandocAndLibreOffice)
{
    QStringList omml;
    for (const char* latex : {"\\alpha+\\beta", "\\sqrt{\\gamma}", "\\frac{a}{b}"}) {
        const QString mathml = JuxLatex2MathML::Latex2MathML(QString::fromUtf8(latex), QStringLiteral("block"));
        ASSERT_FALSE(mathml.isEmpty()) << latex;
        const QString one = JuxLatex2MathML::MathML2OMML(mathml);
        ASSERT_TRUE(one.startsWith(QStringLiteral("<m:oMath"))) << qPrintable(one);
        omml << one;
    }
    QTemporaryDir dir;
    const QString docx = dir.filePath(QStringLiteral("formulas.docx"));
    ASSERT_TRUE(JuxLatex2MathML::OMML2Docx(omml, docx));

    const QString document =
        runChild(QStringLiteral("unzip"), {QStringLiteral("-p"), docx, QStringLiteral("word/document.xml")}).out;
    EXPECT_EQ(document.count(QRegularExpression(QStringLiteral("<m:oMath[ >]"))), 3);

    const velmo::test::ChildResult pandoc =
        runChild(QStringLiteral("pandoc"), {QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"),
                                            QStringLiteral("latex"), docx});
    ASSERT_EQ(pandoc.exitCode, 0) << qPrintable(pandoc.err);
    const QString tex = QString(pandoc.out).remove(QLatin1Char(' '));
    for (const char* part : {"\\alpha+\\beta", "\\sqrt{\\gamma}", "\\frac{a}{b}"}) {
        EXPECT_TRUE(tex.contains(QLatin1String(part))) << part << "\n" << qPrintable(pandoc.out);
    }

    // A profile and home of its own: no other LibreOffice of the machine is asked.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    const QString profile = QUrl::fromLocalFile(dir.filePath(QStringLiteral("lo-profile"))).toString();
    const velmo::test::ChildResult office = runChild(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"),
         QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(), docx},
        env, 180000);
    ASSERT_EQ(office.exitCode, 0) << qPrintable(office.err);
    const velmo::test::ChildResult text =
        runChild(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("formulas.pdf")), QStringLiteral("-")});
    ASSERT_EQ(text.exitCode, 0) << qPrintable(text.err);
    for (const QString& symbol : {QStringLiteral("α"), QStringLiteral("β"), QStringLiteral("γ")}) {
        EXPECT_TRUE(text.out.contains(symbol)) << qPrintable(symbol) << "\n" << qPrintable(text.out);
    }
}
