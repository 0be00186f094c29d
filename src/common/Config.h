#pragma once
#include <QString>

// The firm's own values, kept in one place. The web address is a reserved
// example domain so that nothing real is opened by accident.
namespace Config {
inline const QString WebAddress = QStringLiteral("http://www.example.com");
inline const QString WebAddressShown = QStringLiteral("www.example.com");
inline const QString DownloadAddress = QStringLiteral("http://www.example.com/download/quillmere.zip");
inline const QString FirmName = QStringLiteral("北京Orvanta律师事务所");
inline const QString DefaultLawyerName = QStringLiteral("陈立");
inline const QString Telephone = QStringLiteral("010-00000000");
inline const QString ContactEmail = QStringLiteral("contact@example.com");
inline const QString FooterCredit = QStringLiteral("本工具由北京Orvanta律师事务所陈立律师提供，内容仅供参考，");
inline const QString BankAccountName = QStringLiteral("北京Orvanta律师事务所");
inline const QString BankName = QStringLiteral("中国工商银行北京示例支行");
inline const QString BankAccountNumber = QStringLiteral("0200 0000 0000 0000 000");
// Footer line 2: "欲知更多，请登录" + address + telephone.
inline QString FooterText()
{
    return FooterCredit + QStringLiteral("\n欲知更多，请登录") + WebAddressShown + QStringLiteral(" 电话：") +
           Telephone;
}
} // namespace Config
