/*
 * Reads and writes the firm's particulars as a QSettings INI file, and turns a loaded profile into
 * the texts that screens and templates use. Lookup walks FirmProfileFolders in order,
 * FindFirmProfile takes the first file that exists, and ReadFirmProfile fills a FirmProfile,
 * reporting failure through its problem field. Saving builds the INI text with QSettings in a
 * scratch folder, rewrites escaped keys as plain characters, and replaces the target through
 * QSaveFile. The footer, link and placeholder helpers only work on a FirmProfile they are given
 * and read no file.
 */
#include "firm/FirmProfile.h"

#include "datafiles/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// ReadFirmProfile and SaveFirmProfile share these key names, so renaming one makes that particular
// read as empty from files written earlier.
const QString kName = QStringLiteral("事务所名称");
const QString kAddress = QStringLiteral("事务所地址");
const QString kTelephone = QStringLiteral("联系电话");
const QString kEmail = QStringLiteral("电子邮箱");
const QString kWebsite = QStringLiteral("网址");
const QString kBank = QStringLiteral("开户银行");
const QString kAccountName = QStringLiteral("开户名称");
const QString kAccount = QStringLiteral("银行账号");
const QString kDownload = QStringLiteral("下载地址");
const QString kLawyers = QStringLiteral("律师");
const QString kLawyerName = QStringLiteral("姓名");
const QString kLawyerLicence = QStringLiteral("执业证号");
const QString kLawyerPhone = QStringLiteral("电话");
const QString kLawyerDefault = QStringLiteral("默认");

// A profile file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxProfileBytes = 1024 * 1024;

QString Text(const QSettings& settings, const QString& key)
{
    // A value with an unquoted ASCII comma reads as a list: join it back.
    const QVariant value = settings.value(key);
    // Example: the unquoted value "a,b" comes back as the list {"a", "b"} and is joined again into
    // "a,b".
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).trimmed();
    return value.toString().trimmed();
}

// QSettings writes keys outside ASCII as "%UXXXX"; the firm's file keeps them
// as they are named, which QSettings reads just as well.
QString PlainKeys(const QString& written)
{
    static const QRegularExpression escape(QStringLiteral("%U([0-9A-Fa-f]{4})"));
    QStringList lines = written.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // A section line such as "[律师]" is treated as all key, so its name is unescaped too. On
        // any other line the key ends at the first '=', and the value after it is left untouched
        // even if it contains "%U".
        const qsizetype equals = line.startsWith(QLatin1Char('[')) ? line.size() : line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        QString key = line.left(equals);
        QString plain;
        qsizetype last = 0;
        // Each match becomes the one UTF-16 unit its four hex digits give, so "%U0041" becomes
        // "A". Text between matches is copied unchanged.
        for (auto it = escape.globalMatch(key); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            plain += key.mid(last, match.capturedStart() - last);
            plain += QChar(char16_t(match.captured(1).toUShort(nullptr, 16)));
            last = match.capturedEnd();
        }
        plain += key.mid(last);
        line = plain + line.mid(equals);
    }
    return lines.join(QLatin1Char('\n'));
}

QString WithScheme(const QString& address)
{
    if (address.isEmpty() || address.contains(QStringLiteral("://")) || address.startsWith(QStringLiteral("mailto:")))
        return address;
    return QStringLiteral("http://") + address;
}
} // namespace

// A marked lawyer wins even when not first, and with several marked the earliest is taken. An
// empty list gives a FirmLawyer with empty fields and isDefault false.
FirmLawyer FirmProfile::defaultLawyer() const
{
    for (const FirmLawyer& lawyer : lawyers)
        if (lawyer.isDefault)
            return lawyer;
    return lawyers.isEmpty() ? FirmLawyer{} : lawyers.first();
}

QStringList FirmProfileFolders()
{
    QStringList folders;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!config.isEmpty())
        folders << config;
    const QDir executable(QCoreApplication::applicationDirPath());
    folders << executable.path();
    folders << QDir::cleanPath(executable.filePath(QStringLiteral("../share/quillmere")));
    // removeDuplicates keeps the first occurrence, so the search order holds when two entries name
    // the same folder.
    folders.removeDuplicates();
    return folders;
}

QString UserFirmProfilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return config.isEmpty() ? QString() : QDir(config).filePath(kFirmProfileFileName);
}

QString FindFirmProfile()
{
    for (const QString& folder : FirmProfileFolders()) {
        const QString path = QDir(folder).filePath(kFirmProfileFileName);
        // exists() is true for any entry of that name, so the first folder holding one decides.
        // Later folders are not tried even if that entry then cannot be read.
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

FirmProfile LoadFirmProfile()
{
    const QString path = FindFirmProfile();
    return path.isEmpty() ? FirmProfile{} : ReadFirmProfile(path);
}

FirmProfile ReadFirmProfile(const QString& path)
{
    FirmProfile profile;
    // The path is set before any check, so a failed read still reports found() and can name the
    // file in problem.
    profile.path = path;
    // Checked before QSettings opens it: a folder, a pipe or a huge file of
    // that name is refused without being read.
    const RegularFileBytes file = ReadRegularFile(path, kMaxProfileBytes);
    if (!file.problem.isEmpty()) {
        profile.problem = QStringLiteral("“%1”未能读取：%2").arg(QDir::toNativeSeparators(path), file.problem);
        return profile;
    }
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        profile.problem = QStringLiteral("“%1”的格式有误，未能读取，请在“事务所信息”中重新填写。")
                              .arg(QDir::toNativeSeparators(path));
        return profile;
    }
    profile.name = Text(settings, kName);
    profile.address = Text(settings, kAddress);
    profile.telephone = Text(settings, kTelephone);
    profile.email = Text(settings, kEmail);
    profile.website = Text(settings, kWebsite);
    profile.bank = Text(settings, kBank);
    profile.accountName = Text(settings, kAccountName);
    profile.account = Text(settings, kAccount);
    profile.downloadAddress = Text(settings, kDownload);
    // beginReadArray returns the section's "size" entry; a missing section gives zero and no
    // lawyers.
    const int count = settings.beginReadArray(kLawyers);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        FirmLawyer lawyer{Text(settings, kLawyerName), Text(settings, kLawyerLicence), Text(settings, kLawyerPhone),
                          settings.value(kLawyerDefault).toBool()};
        // Nameless rows are dropped, together with any default mark they carried.
        if (!lawyer.name.isEmpty())
            profile.lawyers << lawyer;
    }
    settings.endArray();
    return profile;
}

QString SaveFirmProfile(const FirmProfile& profile, const QString& path)
{
    const auto failure = [&path](const QString& reason) {
        return QStringLiteral("事务所信息未能保存到“%1”：%2。").arg(QDir::toNativeSeparators(path), reason);
    };
    if (path.isEmpty())
        return QStringLiteral("事务所信息未能保存：找不到用户的配置文件夹。");
    if (const QString reason = NotRegularFileReason(path); !reason.isEmpty())
        return failure(reason);

    // QSettings does the quoting and escaping of the values; its text is
    // then written over the file in one step.
    QTemporaryDir scratch;
    // QTemporaryDir removes the scratch folder and the draft at every return.
    if (!scratch.isValid())
        return failure(QStringLiteral("无法建立临时文件"));
    const QString draft = scratch.filePath(kFirmProfileFileName);
    {
        // The block ends the QSettings object before the draft is reopened, so the text read back
        // is what sync() wrote.
        QSettings settings(draft, QSettings::IniFormat);
        settings.setValue(kName, profile.name);
        settings.setValue(kAddress, profile.address);
        settings.setValue(kTelephone, profile.telephone);
        settings.setValue(kEmail, profile.email);
        settings.setValue(kWebsite, profile.website);
        settings.setValue(kBank, profile.bank);
        settings.setValue(kAccountName, profile.accountName);
        settings.setValue(kAccount, profile.account);
        settings.setValue(kDownload, profile.downloadAddress);
        settings.beginWriteArray(kLawyers, static_cast<int>(profile.lawyers.size()));
        for (int i = 0; i < profile.lawyers.size(); ++i) {
            settings.setArrayIndex(i);
            const FirmLawyer& lawyer = profile.lawyers[i];
            settings.setValue(kLawyerName, lawyer.name);
            settings.setValue(kLawyerLicence, lawyer.licence);
            settings.setValue(kLawyerPhone, lawyer.phone);
            settings.setValue(kLawyerDefault, lawyer.isDefault);
        }
        settings.endArray();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return failure(QStringLiteral("无法写入临时文件"));
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("无法读取临时文件"));
    // Only keys are rewritten, and values stay as QSettings quoted them, so the saved file uses
    // the same plain key names as a hand-written one.
    const QByteArray content = PlainKeys(QString::fromUtf8(written.readAll())).toUtf8();

    // On a first save the user's config folder may not exist yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(QStringLiteral("无法建立文件夹"));
    QSaveFile target(path);
    // QSaveFile replaces the target only on commit(), so a failed or short write leaves the old
    // file whole.
    if (!target.open(QIODevice::WriteOnly) || target.write(content) != content.size() || !target.commit())
        return failure(target.errorString());
    return {};
}

QString OrNotFilledIn(const QString& text)
{
    return text.trimmed().isEmpty() ? kFirmNotFilledIn : text;
}

QString FirmFooterText(const FirmProfile& profile)
{
    // Example: name "甲所" with default lawyer "乙" gives "本工具由甲所乙律师提供，内容仅供参考，"; without a lawyer
    // nothing stands between the name and "提供".
    const QString lawyer = profile.defaultLawyer().name;
    QString footer = profile.name.isEmpty()
                         ? QStringLiteral("本工具内容仅供参考，")
                         : QStringLiteral("本工具由%1%2提供，内容仅供参考，")
                               .arg(profile.name, lawyer.isEmpty() ? QString() : lawyer + QStringLiteral("律师"));
    QString second;
    if (!profile.website.isEmpty())
        second = QStringLiteral("欲知更多，请登录") + WebsiteShown(profile);
    if (!profile.telephone.isEmpty())
        second += (second.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("电话：") + profile.telephone;
    if (!second.isEmpty())
        footer += QLatin1Char('\n') + second;
    return footer;
}

QString WebsiteShown(const FirmProfile& profile)
{
    QString shown = profile.website;
    shown.remove(QRegularExpression(QStringLiteral("^[A-Za-z]+://")));
    while (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return shown;
}

QString WebsiteUrl(const FirmProfile& profile)
{
    return WithScheme(profile.website);
}

QString DownloadUrl(const FirmProfile& profile)
{
    return WithScheme(profile.downloadAddress);
}

QList<std::pair<QString, QString>> FirmPlaceholders(const FirmProfile& profile)
{
    // The default lawyer is picked once, so the three lawyer placeholders describe the same
    // person. With no lawyers, all three read kFirmNotFilledIn.
    const FirmLawyer lawyer = profile.defaultLawyer();
    const auto entry = [](const char* name, const QString& value) {
        return std::pair{QLatin1Char('{') + QString::fromUtf8(name) + QLatin1Char('}'), OrNotFilledIn(value)};
    };
    return {
        entry("事务所名称", profile.name),      entry("事务所地址", profile.address),
        entry("联系电话", profile.telephone),   entry("电子邮箱", profile.email),
        entry("网址", WebsiteShown(profile)),   entry("开户银行", profile.bank),
        entry("开户名称", profile.accountName), entry("银行账号", profile.account),
        entry("默认律师", lawyer.name),         entry("默认律师执业证号", lawyer.licence),
        entry("默认律师电话", lawyer.phone),
    };
}
