// The folder a user starts Velmo from is none of its business: style sheets (and the pictures
// their url()s name) planted there under the names of the program's own change nothing it shows,
// and the program opens none of them (watched with strace).
#include "ProgramWindows.h"
#include "VelmoCopy.h"
#include "support/ReturningUser.h"
#include "support/X11WindowTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace WorkingFolderStyleTest {

using appx11::VelmoCopy;

// Every sheet the program looked for in its working folder, each painting everything magenta
// and naming a picture beside it.
const char* const kPlantedSheets[] = {
    "res/qss/main.qss",
    "res/qss/CommonWindow.qss",
    "res/qss/FloatPanel.qss",
    "res/qss/JuxInfoBar.qss",
    "res/qss/PinTitle.qss",
    "ThirdParty/JuxConfiguration/res/ConfigurationWindow.qss",
    "ThirdParty/JuxNotification/res/JuxMsgBox.qss",
};
const QRgb kMagenta = qRgb(255, 0, 255);

bool plant(const QString& folder)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(kMagenta);
    if (!picture.save(folder + QStringLiteral("/planted.png"))) {
        return false;
    }
    for (const char* name : kPlantedSheets) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile sheet(path);
        if (!sheet.open(QIODevice::WriteOnly) ||
            sheet.write("* { background-color: #ff00ff; color: #ff00ff; "
                        "background-image: url(planted.png); border-image: url(planted.png); }\n") < 0) {
            return false;
        }
    }
    return true;
}

int magentaPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xffffff) == (kMagenta & 0xffffff) ? 1 : 0;
        }
    }
    return count;
}

int colours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            seen.insert(image.pixel(x, y));
        }
    }
    return seen.size();
}

TEST(WorkingFolder, PlantedStyleSheetsChangeNothingTheProgramShows)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(strace.isEmpty()) << "strace (scripts/deps) is missing";
    QTemporaryDir planted;
    ASSERT_TRUE(plant(planted.path()));
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo::test::seedReturningUser(velmo.programDir());
    velmo.setWorkingDirectory(planted.path());
    // No session bus to start one for: a bus launched for the program would outlive it under strace.
    velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/velmo-no-bus"));
    const QString trace = velmo.tempPath(QStringLiteral("files.trace"));
    ASSERT_TRUE(velmo.start({}, {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), trace,
                                 QStringLiteral("-e"), QStringLiteral("trace=open,openat,stat,newfstatat,access"),
                                 QStringLiteral("--")}));
    ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
    velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.openConfigurationWindow()")});
    const QRect window = appx11::waitWindowTitled(QStringLiteral("Velmo Configuration"));
    ASSERT_TRUE(window.isValid());
    // Painted once it shows more than one colour.
    QImage shot;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shot = velmo::test::rootArea(window);
            return colours(shot) > 8;
        },
        15000));
    EXPECT_EQ(magentaPixels(shot), 0);
    velmo.quitAndReadLog();

    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString calls = QString::fromUtf8(file.readAll());
    // Looked up relative to the working folder, or in it by its full name: the program's own
    // folder holds files of the same names, and may be looked at.
    QStringList names;
    for (const char* name : kPlantedSheets) {
        names << QLatin1String(name);
    }
    names << QStringLiteral("planted.png");
    for (const QString& name : names) {
        const QStringList forms = {QString(QLatin1Char('"') + name + QLatin1Char('"')), QString(QStringLiteral("\"./") + name),
                                   QString(planted.path() + QLatin1Char('/') + name)};
        for (const QString& form : forms) {
            EXPECT_FALSE(calls.contains(form)) << form.toStdString();
        }
    }
}

} // namespace WorkingFolderStyleTest
