#pragma once
// A made-up firm's profile (事务所信息.ini) written where the program looks
// first, the user's config folder (QStandardPaths' test location, never the
// real one), and removed again; or no profile at all.
#include "firm/FirmProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace firmfixture {

// The made-up firm, as a test expects to find it in screens and documents.
inline const QString kName = QStringLiteral("北京衡远律师事务所");
inline const QString kAddress = QStringLiteral("北京市海淀区知春路99号衡远大厦8层");
inline const QString kTelephone = QStringLiteral("010-62345678");
inline const QString kEmail = QStringLiteral("office@hengyuan-law.cn");
inline const QString kWebsite = QStringLiteral("www.hengyuan-law.cn");
inline const QString kBank = QStringLiteral("招商银行北京知春路支行");
inline const QString kAccountName = QStringLiteral("北京衡远律师事务所");
inline const QString kAccount = QStringLiteral("1109 1234 5678 9012");
inline const QString kLawyer = QStringLiteral("周明远");
inline const QString kLawyerLicence = QStringLiteral("11101201510012345");
inline const QString kLawyerPhone = QStringLiteral("13901234567");

// What must never show: the sample firm the program once had built in, an
// example domain, the placeholder telephone and account.
inline const QStringList kForbidden = {QStringLiteral("Orvanta"),     QStringLiteral("example.com"),
                                       QStringLiteral("example.org"), QStringLiteral("010-00000000"),
                                       QStringLiteral("0200 0000"),   QStringLiteral("示例支行"),
                                       QStringLiteral("陈立")};

// The file as a firm writes it by hand: keys as named, UTF-8; the second
// lawyer is the default signer.
inline QByteArray ProfileText()
{
    return QStringLiteral("[General]\n"
                          "事务所名称=%1\n事务所地址=%2\n联系电话=%3\n电子邮箱=%4\n网址=%5\n"
                          "开户银行=%6\n开户名称=%7\n银行账号=%8\n下载地址=http://%5/download/\n\n"
                          "[律师]\n1\\姓名=李华\n1\\执业证号=11101201810054321\n1\\电话=13800000000\n1\\默认=false\n"
                          "2\\姓名=%9\n2\\执业证号=%10\n2\\电话=%11\n2\\默认=true\nsize=2\n")
        .arg(kName, kAddress, kTelephone, kEmail, kWebsite, kBank, kAccountName, kAccount, kLawyer)
        .arg(kLawyerLicence, kLawyerPhone)
        .toUtf8();
}

class Profile {
public:
    enum Kind { MadeUpFirm, None };
    explicit Profile(Kind kind = MadeUpFirm)
    {
        QStandardPaths::setTestModeEnabled(true);
        remove();
        if (kind == MadeUpFirm)
            write(ProfileText());
    }
    ~Profile() { remove(); }
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    static void write(const QByteArray& text)
    {
        const QString path = UserFirmProfilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }
    static void remove() { QFile::remove(UserFirmProfilePath()); }
};

} // namespace firmfixture
