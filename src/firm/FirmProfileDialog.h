#pragma once
#include "firm/FirmProfile.h"

#include <QDialog>

class QTableWidget;

// "事务所信息": the firm's particulars and its lawyers, one of them the
// default signer. Opens with the profile in use and saves to the user's own
// file (UserFirmProfilePath), which is found first from then on.
class FirmProfileDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirmProfileDialog(QWidget* parent = nullptr);

    FirmProfile profile() const;
    void setProfile(const FirmProfile& profile);

    // "保存": writes the file; on failure says why and stays open.
    void accept() override;

private:
    void addLawyerRow(const FirmLawyer& lawyer);
    void keepOneDefault(int checkedRow);

    QTableWidget* m_lawyers = nullptr;
};

// At the program's first start without a profile: offers the dialog once,
// with "以后再说" to skip. Later starts ask no more (the button on the home
// screen stays). Returns whether it asked.
bool OfferFirmProfileOnce(QWidget* parent);
