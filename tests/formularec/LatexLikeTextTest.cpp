// Which copied texts read as a LaTeX formula, and the private folders documents are handed
// over in.
#include "formularec/FormulaPrivateFolder.h"
#include "formularec/JuxLatex2MathML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(LatexLikeText, FormulasYesProsePathsAndAddressesNo)
{
    struct Case
    {
        const char* text;
        bool latex;
    };
    const Case cases[] = {
        {"$$\\frac{a}{b}$$", true},
        {"\\frac{a}{b}", true},
        {"  \\sqrt{x^2+1}\n", true},
        {"\\alpha + \\beta = \\gamma", true},
        {"x^{2} + y^{2}", true},
        {"a_{ij}", true},
        {"\\begin{pmatrix} 1 & 0 \\\\ 0 & 1 \\end{pmatrix}", true},
        {"$x$", true},
        {"$a+b$", true},
        {"$$ E = mc^2 $$", true},
        {"", false},
        {"   ", false},
        {"hello world", false},
        {"x^2", false},
        {"$", false},
        {"$$", false},
        {"$$$$", false},
        {"$5 and $10", false},
        {"costs $5 and $", false},
        {"$HOME and $PATH$", false},
        {"C:\\Users\\alpha\\frac", false},
        {"d:/data/x^{2}", false},
        {"\\\\server\\share\\sum", false},
        {"https://example.com/?q=\\frac{a}{b}", false},
        {"printf(\"%d\\n\", x);", false},
        {"\\section{Introduction}", false},
        {"\\textbf{bold}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JuxLatex2MathML::isLatexLike(QString::fromLatin1(c.text)), c.latex);
    }
}

TEST(FormulaPrivateFolder, ReusedWhilePrivateAndMadeAgainOtherwise)
{
    QString folder;
    const QString first = FormulaPrivateFolder::reuse(&folder);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(folder, first);
    EXPECT_TRUE(FormulaPrivateFolder::isPrivate(first));
    EXPECT_EQ(QFileInfo(first).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    EXPECT_EQ(FormulaPrivateFolder::reuse(&folder), first);

    // Opened up to others, it is left and a new one is made.
    ASSERT_EQ(::chmod(QFile::encodeName(first).constData(), 0755), 0);
    EXPECT_FALSE(FormulaPrivateFolder::isPrivate(first));
    const QString second = FormulaPrivateFolder::reuse(&folder);
    EXPECT_NE(second, first);
    EXPECT_TRUE(FormulaPrivateFolder::isPrivate(second));

    // A link in its place does not count, even to a private folder.
    QTemporaryDir links;
    const QString link = links.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(second, link));
    EXPECT_FALSE(FormulaPrivateFolder::isPrivate(link));
    EXPECT_FALSE(FormulaPrivateFolder::isPrivate(links.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(FormulaPrivateFolder::isPrivate(QString()));

    EXPECT_TRUE(QDir().rmdir(first));
    EXPECT_TRUE(QDir().rmdir(second));
}
