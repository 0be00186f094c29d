#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The circumstances a fee estimate weighs, as the drop-down lists of the fee
// screens offer them. Each list's items are in list order; the first item is
// the preset. A weight is a fraction of the base fee.

struct FactorItem {
    QString text;
    double weight;
};

struct FeeFactor {
    QString name;            // the list on the screen, which is also its label
    QList<FactorItem> items; // list order; the first is the preset
    double otherwise = 0;    // weight of a text that is none of the items

    QStringList itemTexts() const;
    // The weight of the list's current text: the first item with that text,
    // else `otherwise`.
    double weightOf(const QString& text) const;
};

// The weight of each factor's current text, in the order of `factors`;
// `textOf` gives the current text of a list by its name.
std::vector<double> SelectedWeights(const QList<FeeFactor>& factors,
                                    const std::function<QString(const QString&)>& textOf);

// Civil litigation agency fee, in the order the weights are added.
const QList<FeeFactor>& CivilLitigationFactors();

// Criminal defence fee, in the order the weights are added.
const QList<FeeFactor>& CriminalDefenseFactors();
// The base fee a criminal defence estimate starts from unless the lawyer
// types another.
inline constexpr double kCriminalDefenseBaseFee = 8000;
// The kinds of offence the criminal defence screen offers. The fee does not
// depend on them, so they carry no weight.
const QStringList& OffenceKinds();

// Legal counsel retainer fee, in the order the weights are added.
const QList<FeeFactor>& CounselRetainerFactors();

// A service priced by a fixed fee or rate: the list of kinds of work, the
// field that shows the price and the price text of each kind.
struct ServicePrice {
    QString item;
    QString price;
};

struct ServiceFeeList {
    QString name;               // the list on the screen, also its label
    QString resultField;        // the field that shows the price, also its label
    QList<ServicePrice> prices; // list order; the first is the empty item

    QStringList itemTexts() const;
    // The price text of the first item equal to `text`; empty when none is.
    QString priceOf(const QString& text) const;
};

// The other services (statement of claim, contract review, lawyer's letter,
// business negotiation), in screen order.
const QList<ServiceFeeList>& OtherServiceFees();
