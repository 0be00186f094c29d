// The firm's file 事务所信息.ini: read as a firm writes it by hand, written so
// that a firm can read and edit it, found in its order, and the texts made
// from it (the footer line, the templates' placeholders).
#include "firm/FirmProfile.h"
#include "support/FirmProfileFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace firmfixture;

namespace {
QString BesideProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(kFirmProfileFileName);
}

void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}
} // namespace

class FirmProfileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup()
    {
        Profile::remove();
        QFile::remove(BesideProgram());
    }

    void readsTheFileAsAFirmWritesIt()
    {
        Profile firm;
        const FirmProfile profile = LoadFirmProfile();
        QCOMPARE(profile.path, UserFirmProfilePath());
        QVERIFY(profile.problem.isEmpty());
        QCOMPARE(profile.name, kName);
        QCOMPARE(profile.address, kAddress);
        QCOMPARE(profile.telephone, kTelephone);
        QCOMPARE(profile.email, kEmail);
        QCOMPARE(profile.website, kWebsite);
        QCOMPARE(profile.bank, kBank);
        QCOMPARE(profile.accountName, kAccountName);
        QCOMPARE(profile.account, kAccount); // as entered, in groups of four
        QCOMPARE(profile.lawyers.size(), 2);
        // The one marked 默认, not the first.
        QCOMPARE(profile.defaultLawyer().name, kLawyer);
        QCOMPARE(profile.defaultLawyer().licence, kLawyerLicence);
        QCOMPARE(profile.defaultLawyer().phone, kLawyerPhone);
    }

    // Saved and read back unchanged, values that the INI format treats
    // specially included; the keys stand in the file as they are named.
    void savesWhatItReadsWithKeysAsNamed()
    {
        Profile none(Profile::None);
        FirmProfile profile;
        profile.name = QStringLiteral("北京A&B律师事务所");
        profile.address = QStringLiteral("北京市东城区某路1号, 2层; \"东门\" = 入口");
        profile.telephone = QStringLiteral("010-1234 5678");
        profile.account = QStringLiteral("0101 2345 6789 0123 456");
        profile.lawyers = {{QStringLiteral("甲律师"), QStringLiteral("1"), QString(), false},
                           {QStringLiteral("乙律师"), QStringLiteral("2"), QStringLiteral("139"), true}};
        QCOMPARE(SaveFirmProfile(profile, UserFirmProfilePath()), QString());

        QFile file(UserFirmProfilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char* key : {"事务所名称=", "事务所地址=", "银行账号=", "[律师]", "1\\姓名=", "2\\默认=true"})
            QVERIFY2(text.contains(QString::fromUtf8(key)), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("%U")));

        const FirmProfile read = ReadFirmProfile(UserFirmProfilePath());
        QCOMPARE(read.name, profile.name);
        QCOMPARE(read.address, profile.address);
        QCOMPARE(read.telephone, profile.telephone);
        QCOMPARE(read.account, profile.account);
        QCOMPARE(read.lawyers.size(), 2);
        QCOMPARE(read.defaultLawyer().name, QStringLiteral("乙律师"));
    }

    // The user's own file first, then the firm's copy beside the program.
    void userFileBeforeTheCopyBesideTheProgram()
    {
        Profile none(Profile::None);
        QCOMPARE(FindFirmProfile(), QString());
        WriteFile(BesideProgram(), "[General]\n事务所名称=北京共享律师事务所\n");
        QCOMPARE(LoadFirmProfile().name, QStringLiteral("北京共享律师事务所"));
        Profile::write(ProfileText());
        QCOMPARE(LoadFirmProfile().name, kName);
        QCOMPARE(FirmProfileFolders().first(), QFileInfo(UserFirmProfilePath()).absolutePath());
    }

    // Something that is not a file under the name: a message naming it, an
    // empty profile, no crash.
    void folderOfTheNameIsReported()
    {
        Profile none(Profile::None);
        QVERIFY(QDir().mkpath(UserFirmProfilePath()));
        const FirmProfile profile = LoadFirmProfile();
        QDir(UserFirmProfilePath()).removeRecursively();
        QVERIFY(profile.name.isEmpty());
        QVERIFY2(profile.problem.contains(kFirmProfileFileName), qPrintable(profile.problem));
    }

    void footerLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("footer");
        QTest::newRow("made-up firm") << ProfileText()
                                      << QStringLiteral(
                                             "本工具由%1%2律师提供，内容仅供参考，\n欲知更多，请登录%3 电话：%4")
                                             .arg(kName, kLawyer, kWebsite, kTelephone);
        QTest::newRow("name only") << QByteArray("[General]\n事务所名称=北京某所\n")
                                   << QStringLiteral("本工具由北京某所提供，内容仅供参考，");
        QTest::newRow("telephone only, address with scheme")
            << QByteArray("[General]\n联系电话=010-1\n网址=https://www.a.cn/\n")
            << QStringLiteral("本工具内容仅供参考，\n欲知更多，请登录www.a.cn 电话：010-1");
        QTest::newRow("no profile") << QByteArray() << QStringLiteral("本工具内容仅供参考，");
    }
    void footerLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, footer);
        Profile none(Profile::None);
        if (!file.isEmpty())
            Profile::write(file);
        QCOMPARE(FirmFooterText(LoadFirmProfile()), footer);
    }

    // Without a profile every particular asks to be filled in; no sample
    // value stands anywhere.
    void placeholdersWithoutProfileAsk()
    {
        for (const auto& [placeholder, text] : FirmPlaceholders(FirmProfile{}))
            QCOMPARE(text, kFirmNotFilledIn);
        Profile firm;
        QStringList texts;
        for (const auto& [placeholder, text] : FirmPlaceholders(LoadFirmProfile()))
            texts << placeholder + QLatin1Char('=') + text;
        QVERIFY(texts.contains(QStringLiteral("{事务所名称}=") + kName));
        QVERIFY(texts.contains(QStringLiteral("{银行账号}=") + kAccount));
        QVERIFY(texts.contains(QStringLiteral("{默认律师}=") + kLawyer));
    }
};

QTEST_GUILESS_MAIN(FirmProfileTest)
#include "tst_firm_profile.moc"
