#include "utils/JuxDeviceInfo.h"
#include "utils/JuxLocalStorage.h"

#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/StoreFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::test::copyHelperProgram;
using velmo::test::envForCopiedProgram;
using velmo::test::LogCapture;
using velmo::test::runChild;

namespace {

JuxDeviceInfo::MachineIdSource machineId(const QString& id)
{
    return [id] { return id; };
}

bool isUuidText(const QString& text, bool braces)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QString core = braces ? text.mid(1, text.size() - 2) : text;
    if (braces && !(text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}')))) {
        return false;
    }
    return uuid.match(core).hasMatch();
}

class DeviceInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_storeFile = m_dir.path() + QStringLiteral("/LocalStorage.data");
        LocalStorage.init(m_storeFile);
    }

    velmo::test::StoreFolder m_dir;
    QString m_storeFile;
};

} // namespace

TEST_F(DeviceInfo, MachineIdOfFullLengthIsUsedUnchanged)
{
    const QString windowsLike = QStringLiteral("4C4C4544-0042-3510-8052-B4C04F564433");
    EXPECT_EQ(JuxDeviceInfo(machineId(windowsLike)).devID(), windowsLike);
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("devID")));
}

TEST_F(DeviceInfo, UnusableMachineIdsFallBackToStoreThenNewId)
{
    const QString stored = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    const QString cases[] = {
        QString(),
        QStringLiteral("4C4C4544-0042-3510-8052-B4C04F56443"), // 35 characters
        QStringLiteral("00000000-0000-0000-0000-000000000000"),
        QStringLiteral("00000000000000000000000000000000"), // an all-zero Linux machine id
        QStringLiteral("not-hex-and-short"),
    };
    for (const QString& id : cases) {
        SCOPED_TRACE(id.toStdString());
        LocalStorage.set(QStringLiteral("devID"), stored);
        {
            LogCapture log;
            EXPECT_EQ(JuxDeviceInfo(machineId(id)).devID(), stored);
            EXPECT_TRUE(log.contains(QStringLiteral(
                "[JuxDeviceInfo::JuxDeviceInfo] MachineUniqueId is invalid, use local storage devID")));
            EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("1111")));
        }
        LocalStorage.remove(QStringLiteral("devID"));
        const QString fresh = JuxDeviceInfo(machineId(id)).devID();
        EXPECT_TRUE(isUuidText(fresh, true)) << fresh.toStdString();
        EXPECT_EQ(LocalStorage.get(QStringLiteral("devID"), QString()).toString(), fresh);
    }
}

// On Linux the machine id is confidential: the device id is the application-specific UUID that
// systemd derives, the same for the same machine and different from the machine id itself.
TEST_F(DeviceInfo, LinuxMachineIdBecomesApplicationSpecificUuid)
{
    const QString raw = QStringLiteral("3d1219c7c4c5404aaa1f6d2a48adfda4");
    LogCapture log;
    const QString id = JuxDeviceInfo(machineId(raw)).devID();
    EXPECT_TRUE(isUuidText(id, false)) << id.toStdString();
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(id.at(14), QLatin1Char('4'));
    EXPECT_FALSE(QString(id).remove(QLatin1Char('-')).contains(raw));
    EXPECT_EQ(JuxDeviceInfo(machineId(raw.toUpper())).devID(), JuxDeviceInfo(machineId(raw)).devID());
    EXPECT_NE(JuxDeviceInfo(machineId(QStringLiteral("3d1219c7c4c5404aaa1f6d2a48adfda5"))).devID(),
              JuxDeviceInfo(machineId(raw)).devID());
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("devID")));
    EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(raw));

    // The same derivation as sd_id128_get_machine_app_specific(): HMAC-SHA256 keyed by the machine
    // id over the application id, cut to 16 bytes, marked as a version-4 UUID.
    const auto py =
        runChild(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import hmac,hashlib,sys,uuid;"
                                 "d=bytearray(hmac.new(bytes.fromhex(sys.argv[1]),bytes.fromhex(sys.argv[2]),"
                                 "hashlib.sha256).digest()[:16]);d[6]=d[6]&15|64;d[8]=d[8]&63|128;print(uuid."
                                 "UUID(bytes=bytes(d)))"),
                  raw, QStringLiteral("969748d1fbda415fbe333b18528cac72")});
    EXPECT_EQ(JuxDeviceInfo(machineId(raw)).devID(), py.out.trimmed()) << py.err.toStdString();
}

TEST_F(DeviceInfo, IdLogLinesCarryOnlyAHash)
{
    const QString windowsLike = QStringLiteral("4C4C4544-0042-3510-8052-B4C04F564433");
    LogCapture log;
    JuxDeviceInfo info(machineId(windowsLike));
    const QString all = log.lines().join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QStringLiteral("B4C04F564433")));
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxDeviceInfo::JuxDeviceInfo] init uuid: \"idHash=")));
    EXPECT_TRUE(log.contains(QStringLiteral("length=36")));
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxDeviceInfo::JuxDeviceInfo] system version:")));

    log.clear();
    JuxDeviceInfo none(machineId(QString()));
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxDeviceInfo::JuxDeviceInfo] init uuid: \"empty\"")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("[JuxDeviceInfo::JuxDeviceInfo] generated new devID: \"idHash=")));
    EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(none.devID().mid(1, 8)));
}

// Without a machine id the first run generates an id; once the store reached the disk the next
// run (a new process) keeps it.
TEST_F(DeviceInfo, GeneratedIdSurvivesARestart)
{
    const QString first = JuxDeviceInfo(machineId(QString())).devID();
    LocalStorage.save();
    LocalStorage.init(m_dir.path() + QStringLiteral("/other.data"));
    LocalStorage.init(m_storeFile);
    EXPECT_EQ(JuxDeviceInfo(machineId(QString())).devID(), first);
    QFile file(m_storeFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("devID="));
}

TEST_F(DeviceInfo, PackageKindAndSystem)
{
    JuxDeviceInfo info(machineId(QStringLiteral("4C4C4544-0042-3510-8052-B4C04F564433")));
    EXPECT_EQ(info.system(), QStringLiteral("linux"));
    EXPECT_EQ(info.systemArch(), QSysInfo::currentCpuArchitecture());
    JuxDeviceInfo copy = info;
    EXPECT_EQ(copy.devID(), info.devID());
    EXPECT_EQ(JuxDeviceInfo::instance(), JuxDeviceInfo::instance());
}

// The package kind follows the program's folder and is looked at on every call.
TEST(DevicePackage, UninstallerMakesAnInstalledCopy)
{
    QTemporaryDir dir;
    const QString probe = copyHelperProgram(QStringLiteral("utils_probe"), dir.path());
    ASSERT_FALSE(probe.isEmpty());
    const auto package = [&] {
        const auto r = runChild(probe, {QStringLiteral("package")}, envForCopiedProgram());
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r.out.trimmed();
    };
    EXPECT_EQ(package(), QStringLiteral("2 .zip"));
    QFile marker(dir.path() + QStringLiteral("/unins000.exe"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(package(), QStringLiteral("1 .exe"));
}
