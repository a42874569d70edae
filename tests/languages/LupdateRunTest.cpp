// The lupdate run the shipped-languages test relies on: it finds the texts of a folder in the
// contexts the program looks them up in, and reports the texts it cannot place or does not see.
#include "LupdateRun.h"
#include "support/ScratchFolder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using velmo::test::ScratchFolder;

void writeFile(const std::string& path, const QByteArray& text)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString lupdateProgram()
{
    QFile file(velmo::test::TestEnvironment::binDir() + QStringLiteral("/../translation-units.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("lupdate")).toString();
}

TEST(LupdateRun, FindsTextsInTheirContextsAndReportsUnplacedOnes)
{
    const QString lupdate = lupdateProgram();
    ASSERT_FALSE(lupdate.isEmpty());
    ScratchFolder sources("sources");
    ScratchFolder work("work");
    writeFile(sources / "Panel.h",
              "#include <QWidget>\nnamespace Ui {\nclass Panel : public QWidget\n{\n    Q_OBJECT\npublic:\n"
              "    void build();\n};\n}\n");
    writeFile(sources / "Panel.cpp",
              "#include \"Panel.h\"\nnamespace Ui {\nvoid Panel::build()\n{\n    setWindowTitle(tr(\"Settings\"));\n"
              "    const char* kinds[] = {QT_TRANSLATE_NOOP(\"Kinds\", \"Arrow\")};\n}\n}\n");
    // A file-local tr() helper: lupdate cannot tell which context it stands for.
    writeFile(sources / "Helper.cpp",
              "#include <QCoreApplication>\nnamespace {\nQString tr(const char* t) { return "
              "QCoreApplication::translate(\"Helper\", t); }\nvoid show() { tr(\"Lost\"); }\n}\n");

    // A context in a variable: lupdate says nothing and lists nothing.
    writeFile(sources / "Form.cpp",
              "#include <QCoreApplication>\nQString title()\n{\n    const char* form = \"Form\";\n"
              "    return QCoreApplication::translate(\n        form, \"Hidden\");\n}\n");

    const LupdateResult result =
        runLupdate(lupdate, {QStringLiteral("-locations"), QStringLiteral("none")},
                   {QString::fromStdString(sources.path())}, QString::fromStdString(work.path()));
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    QStringList found;
    for (const TsMessage& message : result.catalogue.messages) {
        found << message.context + QLatin1Char('/') + message.source;
        EXPECT_EQ(message.type, QStringLiteral("unfinished"));
    }
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("Kinds/Arrow"), QStringLiteral("Ui::Panel/Settings")}));
    ASSERT_EQ(result.warnings.size(), 1) << result.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(result.warnings.first().contains(QStringLiteral("Helper.cpp:4:")))
        << result.warnings.first().toStdString();
    EXPECT_EQ(textsInComputedContexts(QString::fromStdString(sources.path())),
              QStringList{QString::fromStdString(sources / "Form.cpp") + QStringLiteral(":5")});
}

} // namespace
