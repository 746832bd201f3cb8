#pragma once

#include <QCborArray>
#include <QCborMap>
#include <QColor>
#include <QDateTime>
#include <QStringList>

#include <optional>

namespace ledgerwick {

/** A volume bar of a phone order row: its colour and width, and the caption beside the others. */
struct GasolineOrderBar
{
    QString type;
    QString volume; // as `number0` writes it
    QColor color;
    double width = 0;
};

/** One shift of the fuel order's options, as its label shows it. */
struct FuelOrderShift
{
    QString shiftnumber;
    QString label;
};

/** One product row of a fuel order: the fuel option and the order product matched to it. */
struct FuelOrderLine
{
    QCborMap fuel;
    std::optional<QCborMap> orderedFuel;
    QString caption;
    QString prompt;
};

/** What a fuel order reply shows; optional members leave their label as it was. */
struct FuelOrderReply
{
    std::optional<QList<FuelOrderShift>> shifts;
    QString status;
    std::optional<QDate> scheduleDate;
    std::optional<QString> number;
    QList<FuelOrderLine> lines;
    QString total;
};

/** The gasoline orders list and the fuel order, as plain functions over their replies. */
namespace gasolineorders {

/**
 * The orders of a list reply under the location asked for, ascending by the text of `orderdate`
 * (ties keep reply order); none when the body is no JSON object or holds no list under that id.
 */
std::optional<QCborArray> readOrders(const QByteArray &body, const QString &locationId);
/** A back-office date and time: "-" read as "/", in local time; invalid when it does not read. */
QDateTime readDateTime(const QString &text);
/** The row to scroll to: the first order dated now or later, else the last; -1 for none. */
int scrollTarget(const QCborArray &orders, const QDateTime &now);
/** The bars of a phone row `rowWidth` wide: products above 0 only, each its share of the strip. */
QList<GasolineOrderBar> bars(const QCborArray &items, double rowWidth);
/** The tablet header's captions: the products of the first order. */
QStringList productCaptions(const QCborArray &orders);
/** The tablet row's volumes, one per product in reply order (zeros too). */
QStringList tabletVolumes(const QCborMap &order);
/** A figure of a reply (number or numeric text) as a number; none for anything else. */
std::optional<double> figure(const QCborValue &value);

/** A fuel order reply read with `today` for the shift times; none when it is no JSON object. */
std::optional<FuelOrderReply> readFuelOrder(const QByteArray &body, const QDate &today);

} // namespace gasolineorders

} // namespace ledgerwick
