#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The firm's own particulars: its name on the footer line, in the letters'
// signature block, the contracts' firm and bank details and the defaults of
// the lawyer fields. They live in the firm's file "事务所信息.ini" (UTF-8, in
// QSettings' INI format), never in the program, so that every firm can use
// it under its own name:
//
//   [General]
//   事务所名称=北京某某律师事务所
//   事务所地址=…   联系电话=…   电子邮箱=…   网址=…
//   开户银行=…     开户名称=…   银行账号=…   下载地址=…
//   [律师]
//   1\姓名=…  1\执业证号=…  1\电话=…  1\默认=true
//   size=1
//
// The file is read each time a screen needs it, so an edit counts at the next
// screen opened.

struct FirmLawyer {
    QString name;    // 姓名
    QString licence; // 执业证号
    QString phone;   // 电话
    bool isDefault = false;
};

struct FirmProfile {
    QString name;            // 事务所名称
    QString address;         // 事务所地址
    QString telephone;       // 联系电话
    QString email;           // 电子邮箱
    QString website;         // 网址
    QString bank;            // 开户银行
    QString accountName;     // 开户名称
    QString account;         // 银行账号, as entered
    QString downloadAddress; // 下载地址
    QList<FirmLawyer> lawyers;

    QString path;    // the file it was read from; empty when there is none
    QString problem; // why the file found could not be read, naming it

    bool found() const { return !path.isEmpty(); }
    // The lawyer marked as default signer, else the first; empty when none.
    FirmLawyer defaultLawyer() const;
};

inline const QString kFirmProfileFileName = QStringLiteral("事务所信息.ini");
// What stands where a particular of the firm is asked for but not entered.
inline const QString kFirmNotFilledIn = QStringLiteral("（请在“事务所信息”中填写）");

// Where the file is looked for, in order: the user's config folder
// (QStandardPaths::AppConfigLocation, where the program writes it), the
// folder beside the executable (a firm-wide copy on a shared drive), the
// installed share folder.
QStringList FirmProfileFolders();
// The user's own file, written by the program (its folder may not exist yet).
QString UserFirmProfilePath();
// The first file found in FirmProfileFolders(); empty when none is there.
QString FindFirmProfile();

// Reads the first profile found; without one, an empty profile.
FirmProfile LoadFirmProfile();
// Reads the profile at `path`; a file that cannot be read gives an empty
// profile with `problem` set (and `path`).
FirmProfile ReadFirmProfile(const QString& path);
// Writes the profile to `path`, replacing the file whole or not at all, with
// its keys readable as they are named. Returns the reason when it cannot.
QString SaveFirmProfile(const FirmProfile& profile, const QString& path);

// The text itself, or kFirmNotFilledIn when it is empty.
QString OrNotFilledIn(const QString& text);

// The two lines at the foot of every tool screen; the second is left out
// when the firm has given neither web address nor telephone.
QString FirmFooterText(const FirmProfile& profile);
// The web address as shown ("www.firm.cn") and as opened ("http://www.firm.cn").
QString WebsiteShown(const FirmProfile& profile);
QString WebsiteUrl(const FirmProfile& profile);
QString DownloadUrl(const FirmProfile& profile);

// The placeholders a template may use for the firm's particulars, each with
// its text (kFirmNotFilledIn for what is not entered): {事务所名称},
// {事务所地址}, {联系电话}, {电子邮箱}, {网址}, {开户银行}, {开户名称}, {银行账号},
// {默认律师}, {默认律师执业证号}, {默认律师电话}.
QList<std::pair<QString, QString>> FirmPlaceholders(const FirmProfile& profile);
